/*
 * Edits the maintenance window's record table BornDataS and its temporary store BornDataT in
 * memory. maxnatnumber counts the live entries and TempNumber counts the store's records. Each
 * command tests maxnatnumber first, so a negative value (no readable file) leaves both tables
 * unchanged. Delete compacts the table and clears the freed tail, move shifts the records between
 * two places, and copy and paste pass whole records between the two tables.
 */
#include "dialogs/birthdata/maintenance_records.h"

#include <algorithm>

#include "dialogs/birthdata/selection_state.h"

namespace TEV64vmqxcommC2 {

using TEV64vmqxcommC1::BornDataS;
using TEV64vmqxcommC1::BornDataT;
using TEV64vmqxcommC1::NatalDataMax;
using TEV64vmqxcommC1::NatalStoreMax;

bool NatalDataAppend(const TEV64vmqxcommA1::NatalDataRecord& r)
{
    if (maxnatnumber < 0 || maxnatnumber >= NatalDataMax)
        return false;
    BornDataS[maxnatnumber] = r;
    // Dcan is cleared, so an appended record never starts accepted, whatever the source record
    // carried.
    BornDataS[maxnatnumber].Dcan = false;
    ++maxnatnumber;
    return true;
}

int32_t NatalDataDeleteLines(const std::vector<int32_t>& lines)
{
    if (maxnatnumber <= 0)
        return 0;
    // Marked by index, not by a special date, so that no real record can be taken for a mark.
    std::vector<bool> gone(static_cast<size_t>(maxnatnumber), false);
    for (const int32_t i : lines)
        if (i >= 0 && i < maxnatnumber)
            gone[static_cast<size_t>(i)] = true;
    int32_t kept = 0;
    for (int32_t i = 0; i < maxnatnumber; ++i) {
        if (gone[static_cast<size_t>(i)])
            continue;
        if (kept != i)
            BornDataS[kept] = std::move(BornDataS[i]);
        ++kept;
    }
    const int32_t removed = maxnatnumber - kept;
    for (int32_t i = kept; i < maxnatnumber; ++i)
        BornDataS[i] = {};
    maxnatnumber = kept;
    return removed;
}

int32_t NatalDataMoveRecord(int32_t from, int32_t target)
{
    if (maxnatnumber < 1 || from < 0 || from >= maxnatnumber)
        return -1;
    if (target < 0 || target >= maxnatnumber)
        target = maxnatnumber - 1;
    TEV64vmqxcommA1::NatalDataRecord moving = std::move(BornDataS[from]);
    // E.g. from 1 to target 3: entries 2 and 3 move down to 1 and 2, and the moving record lands
    // at 3.
    if (target > from)
        std::move(BornDataS.begin() + from + 1, BornDataS.begin() + target + 1, BornDataS.begin() + from);
    else if (target < from)
        std::move_backward(BornDataS.begin() + target, BornDataS.begin() + from, BornDataS.begin() + from + 1);
    BornDataS[target] = std::move(moving);
    ListBoxLastNumber = target;
    return target;
}

int32_t NatalStoreCopy(const std::vector<int32_t>& lines)
{
    std::vector<int32_t> ordered = lines;
    std::sort(ordered.begin(), ordered.end());
    for (const int32_t i : ordered) {
        if (TempNumber >= NatalStoreMax)
            break;
        if (i >= 0 && i < maxnatnumber)
            BornDataT[TempNumber++] = BornDataS[i];
    }
    return TempNumber;
}

bool NatalStorePaste()
{
    if (maxnatnumber < 0 || maxnatnumber + TempNumber > NatalDataMax)
        return false;
    for (int32_t i = 0; i < TempNumber; ++i)
        BornDataS[maxnatnumber + i] = BornDataT[i];
    maxnatnumber += TempNumber;
    return true;
}

}  // namespace TEV64vmqxcommC2
