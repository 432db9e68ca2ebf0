#pragma once
// Unit TEV64vmqxcommC1: the birth-data selection dialog, its record tables, hand-over and history.
#include "dialogs/birthdata/birthdata.h"
#include "dialogs/selection/selection_window.h"
