#pragma once
// The shared astronomy and calendar core: settings and language readers, calendars and time
// scales, eras, angles, the ephemeris reader, chart angles, light time, lunar series, nutation.
#include "core/calendar.h"
#include "core/era.h"
#include "core/timescale.h"
