#pragma once
// Unit TEV64aisyou1: the compatibility program's computations, files, drawings and window.
#include "compatibility/aisyou_files.h"
#include "compatibility/aisyou_halfsum.h"
#include "compatibility/aisyou_keisan.h"
#include "compatibility/aisyou_score.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/window/form1.h"
#include "compatibility/window/window_rules.h"
