#pragma once
// The suite menu: the menu file, the known programs, the icons, the state and the window.
#include "menu/form1.h"
#include "menu/known_programs.h"
#include "menu/menu_file.h"
#include "menu/program_icons.h"
#include "menu/unit_state.h"
