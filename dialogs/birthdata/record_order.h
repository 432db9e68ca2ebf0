#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/natal_record.h"

// The order of the record and file lists. The lists are ordered as a selection sort leaves them:
// for each place i in turn, the first of the items from i on whose key is strictly the least (or
// the greatest) is exchanged into place i, even when it is the item already there. That is not a
// stable order: the exchange can move an item behind others with an equal key. The routines
// here give exactly that order in O(n log n), from keys computed once per item.

namespace TEV64vmqxcommC1 {

/// Rank of an item whose key compares neither less nor greater than any other (a NaN number):
/// it never takes the place of the candidate, and a candidate with it is never replaced.
inline constexpr uint32_t UnorderedRank = UINT32_MAX;

/// The order the selection sort gives to items with these ranks (smaller rank first; equal ranks
/// are equal keys). @return for each place of the sorted list, the index of its item in the input
[[nodiscard]] std::vector<uint32_t> SelectionOrder(std::span<const uint32_t> rank);

/// Ranks of texts compared by code units, ordinally (descending: the greatest text rank 0).
[[nodiscard]] std::vector<uint32_t> RankTexts(std::span<const std::u16string> keys, bool descending);
/// Ranks of numbers (descending: the greatest rank 0); a NaN gets UnorderedRank.
[[nodiscard]] std::vector<uint32_t> RankNumbers(std::span<const double> keys, bool descending);

/// Puts the items in the order of the permutation (order[k] = input index of place k).
template <typename T>
void ApplyOrder(std::span<T> items, std::span<const uint32_t> order)
{
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (const uint32_t k : order)
        sorted.push_back(std::move(items[k]));
    std::move(sorted.begin(), sorted.end(), items.begin());
}

/// Remembers the records a list sorted last, in file order, with the sort order and the result,
/// so that a list that reads the same records again under the same order puts the remembered
/// result back instead of sorting again. The records end exactly as NatalDataSort leaves them.
class TNatalSortMemo {
public:
    /// Sorts the records by a record sort order, as NatalDataSort.
    /// @return true when it sorted anew; false when the records and the order were those of the
    /// last call (or the order keeps file order) and nothing was sorted
    bool Sort(std::span<TEV64vmqxcommA1::NatalDataRecord> records, int32_t order);
    /// Forgets the last records.
    void Clear() noexcept;

private:
    std::vector<TEV64vmqxcommA1::NatalDataRecord> input_;  // the last records, in file order
    std::vector<uint32_t> result_;                         // their order
    int32_t order_ = 0;
    bool valid_ = false;
};

/// The selection dialog's record list order: its record list sorts through it on each view, so
/// the file read again unchanged under the same order is not sorted again (kept for the process).
extern TNatalSortMemo NatalDataSortMemo;

}  // namespace TEV64vmqxcommC1
