#pragma once
// The basic settings unit: its state, the base settings writer, the language list, the zone
// tables, the ephemeris range probe and the symbol font installation. The dialog itself is in
// the window library (dialogs/settings/form92.h).
#include "dialogs/settings/ephemeris_range.h"
#include "dialogs/settings/language_list.h"
#include "dialogs/settings/settings_writer.h"
#include "dialogs/settings/startup.h"
#include "dialogs/settings/symbol_font.h"
#include "dialogs/settings/time_zones.h"
#include "dialogs/settings/unit_state.h"
