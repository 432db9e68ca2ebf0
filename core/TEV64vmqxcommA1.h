#pragma once
// The shared astronomy and calendar core: settings and language readers, calendars and time
// scales, eras, angles, the ephemeris reader, chart angles, light time, lunar series, nutation,
// the home place of the installation, the present moment in the zone of the base settings, the
// births re-expressed in a changed zone.
#include "core/angles.h"
#include "core/calendar.h"
#include "core/chart_angles.h"
#include "core/ephemeris.h"
#include "core/ephemeris_block.h"
#include "core/era.h"
#include "core/home_place.h"
#include "core/language.h"
#include "core/light_time.h"
#include "core/lunar_series.h"
#include "core/natal_record.h"
#include "core/nutation.h"
#include "core/parallax.h"
#include "core/places.h"
#include "core/present_moment.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/timescale.h"
#include "core/typed_input.h"
#include "core/unit_state.h"
#include "core/zone_change.h"
