#pragma once
// The settings unit of the full horoscope program, Qt-free side: settings slot files and factory
// defaults, working copies and apply, colour presets, and the menu shortcut files. The chart
// window calls at start-up:
//   Dhoro3nptInsRead(Dhoro3nptInsNumber);  Dhoro3nptInsCaptionRead();
//   readshotcut(ShortcutFileName);  then sets each menu item from ShortcutAssignments().
// The chart state these routines read and write is that of the chart unit TEV64nptKZ001chartnpt.
#include "horoscope/settings/access_code.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope/settings/color_rules.h"
#include "horoscope/settings/epoch.h"
#include "horoscope/settings/grid_rules.h"
#include "horoscope/settings/keyed_lines.h"
#include "horoscope/settings/shortcuts.h"
#include "horoscope/settings/slot_files.h"
#include "horoscope/settings/user_points.h"
#include "horoscope/settings/working_copies.h"
