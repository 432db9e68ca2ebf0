#pragma once
// The birth-data layer of the selection unit (TEV64vmqxcommC1) and the maintenance unit
// (TEV64vmqxcommC2) without their windows: record tables, file forms, readers, the writer,
// backups, hand-over and history files, the order of the lists.
#include "dialogs/birthdata/backups.h"
#include "dialogs/birthdata/geometry.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/birthdata/lists.h"
#include "dialogs/birthdata/maintenance_files.h"
#include "dialogs/birthdata/maintenance_records.h"
#include "dialogs/birthdata/maintenance_state.h"
#include "dialogs/birthdata/natal_format.h"
#include "dialogs/birthdata/record_order.h"
#include "dialogs/birthdata/selection_files.h"
#include "dialogs/birthdata/selection_state.h"
