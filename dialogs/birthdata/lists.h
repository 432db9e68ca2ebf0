#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

// What the birth-data windows show in their lists, without the windows: record sort orders,
// record list lines, the file list's entries, widths and sort.

namespace TEV64vmqxcommC1 {

using TEV64vmqxcommA1::NatalDataRecord;

/// Captions of the record sort orders 0..10 (the selection dialog's sort button).
extern const std::array<const char*, 11> NatalSortCaption;

/// Compares two texts as strings of UTF-16 code units, ordinally (no locale, case-sensitive,
/// a prefix first): negative, 0 or positive.
[[nodiscard]] int32_t NatalTextCompare(const std::string& a, const std::string& b) noexcept;
/// Sorts records in place by a record sort order (0 none; 1/2 name; 3/4 date and time; 5/6 month,
/// day, year; 7/8 remark; 9 sex 2,1,0; 10 sex 0,1,2) into the order of the selection sort whose
/// tie rule the lists show: a later record replaces the candidate only when strictly before it
/// (see record_order.h; O(n log n), each key computed once per record).
void NatalDataSort(std::span<NatalDataRecord> records, int32_t order);
/// The permutation NatalDataSort applies: place k of the sorted records holds records[result[k]]
/// (file order for 0 and for orders outside 1..10).
[[nodiscard]] std::vector<uint32_t> NatalDataOrder(std::span<const NatalDataRecord> records, int32_t order);

/// Widths of the record list's columns: 1 + the greatest byte length (code page) of the names
/// and of the places (1 and 1 for no records).
void NatalDataWidths(std::span<const NatalDataRecord> records, int32_t& w1, int32_t& w2);
/// One line of a record list: the trimmed name, or (detail) name, local date and time, zone name,
/// place, latitude, longitude and remark in columns. maintenance picks that window's spacing.
[[nodiscard]] std::string NatalDataListLine(const NatalDataRecord& r, bool detail, int32_t w1, int32_t w2,
                                            const std::string& zoneName, bool maintenance);

/// One entry of a birth-data file list.
struct TNatalFileEntry {
    std::string Name;  // file name in the folder
    int32_t Size = 0;  // size in bytes, low 32 bits
    int32_t Time = 0;  // last write, packed date-time (local time, two-second steps)
};
/// The packed date-time of a moment: (year - 1980) << 25 | month << 21 | day << 16 | hour << 11 |
/// minute << 5 | second / 2, in local time.
[[nodiscard]] int32_t PackedFileTime(int64_t unixSeconds) noexcept;
/// The regular files of a folder (hidden ones left out) that pass the selection dialog's lenient
/// check (strict false) or the maintenance window's strict one (strict true), in name order.
[[nodiscard]] std::vector<TNatalFileEntry> NatalFileScan(const std::string& folder, bool strict);
/// The file list's column widths: name bytes (at most 255) + 1 and the digits of the largest size.
void NatalFileWidths(const std::vector<TNatalFileEntry>& files, int32_t& lenName, int32_t& lenSize);
/// Sorts the file list by key (0 none, 1 name, 2 size, 3 time) and direction (0 ascending,
/// 1 descending), with the same selection sort; sizes and times compare as signed numbers.
void NatalFileSort(std::vector<TNatalFileEntry>& files, int32_t key, int32_t direction);
/// One step of the file sort button's cycle none, name up, name down, size up, size down,
/// time up, time down, none.
/// @return the common text index of the new caption (85..91); -1 for a state outside the cycle,
/// which is left as it is
int32_t NatalFileSortStep(int32_t& key, int32_t& direction) noexcept;
/// One line of the file list: the name, or (detail) name column, size and last-write time.
[[nodiscard]] std::string NatalFileListLine(const TNatalFileEntry& f, bool detail, int32_t lenName, int32_t lenSize);

}  // namespace TEV64vmqxcommC1
