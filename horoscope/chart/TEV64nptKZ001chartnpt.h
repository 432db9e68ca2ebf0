#pragma once
// The chart window's unit of the full horoscope program, computation side: chart state, computed
// chart tables, aspect test, house cusps, progressions, returns, chart points, eclipse and
// discovery checks, the moment searches, and the geometry of the chart picture.
#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_change.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_points.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/houses.h"
#include "horoscope/chart/progressions.h"
#include "horoscope/chart/returns.h"
#include "horoscope/chart/searches.h"
#include "horoscope/chart/table_texts.h"
