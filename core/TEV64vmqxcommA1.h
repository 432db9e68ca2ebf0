#pragma once
// The shared astronomy and calendar core: settings and language readers, calendars and time
// scales, eras, angles, the ephemeris reader, chart angles, light time, lunar series, nutation.
#include "core/language.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/unit_state.h"
