#pragma once
// The chart window's unit of the full horoscope program, drawing side: the primitives, the wheel
// frames and degree labels, and the wheel layouts of the triple, single and double wheels.
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/drawing/captions.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/drawing/point_rows.h"
#include "horoscope/drawing/side_tables.h"
#include "horoscope/drawing/wheel_frames.h"
#include "horoscope/drawing/wheels.h"
