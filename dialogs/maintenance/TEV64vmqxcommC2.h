#pragma once
// Unit TEV64vmqxcommC2: the birth-data maintenance window with its files, records and backups.
#include "dialogs/birthdata/birthdata.h"
#include "dialogs/maintenance/maintenance_window.h"
