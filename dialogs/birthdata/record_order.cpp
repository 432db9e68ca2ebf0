#include "dialogs/birthdata/record_order.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>

#include "dialogs/birthdata/lists.h"

namespace TEV64vmqxcommC1 {

namespace {

// Ranks from a stable sort of the indices: equal keys share a rank.
template <typename Key, typename Less>
std::vector<uint32_t> RankBy(std::span<const Key> keys, std::vector<uint32_t> idx, Less less)
{
    std::vector<uint32_t> rank(keys.size(), UnorderedRank);
    std::stable_sort(idx.begin(), idx.end(), [&](uint32_t a, uint32_t b) { return less(keys[a], keys[b]); });
    uint32_t r = 0;
    for (size_t k = 0; k < idx.size(); ++k) {
        if (k > 0 && less(keys[idx[k - 1]], keys[idx[k]]))
            ++r;
        rank[idx[k]] = r;
    }
    return rank;
}

bool SameRecord(const TEV64vmqxcommA1::NatalDataRecord& a, const TEV64vmqxcommA1::NatalDataRecord& b)
{
    return a.Dymd == b.Dymd && a.Dhms == b.Dhms && a.Dlon == b.Dlon && a.Dlat == b.Dlat && a.Dnam == b.Dnam &&
           a.Dnat == b.Dnat && a.Dnay == b.Dnay && a.Dsex == b.Dsex && a.Dcan == b.Dcan;
}

}  // namespace

TNatalSortMemo NatalDataSortMemo;

std::vector<uint32_t> SelectionOrder(std::span<const uint32_t> rank)
{
    const size_t n = rank.size();
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    if (n < 2)
        return order;
    // at[p]: rank of the item now at place p. The heap holds (rank, place) of every place from i
    // on, least first, ties to the lower place; entries whose place has since changed its item
    // (or lies before i) are stale and dropped when they come to the top.
    std::vector<uint32_t> at(rank.begin(), rank.end());
    using TEntry = uint64_t;  // rank << 32 | place
    auto entry = [](uint32_t r, size_t p) { return (static_cast<TEntry>(r) << 32) | static_cast<TEntry>(p); };
    std::vector<TEntry> start(n);
    for (size_t p = 0; p < n; ++p)
        start[p] = entry(at[p], p);
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> heap(std::greater<>{}, std::move(start));
    for (size_t i = 0; i + 1 < n; ++i) {
        // An unordered item at place i stays: nothing is strictly before it.
        if (at[i] == UnorderedRank)
            continue;
        for (;;) {
            const TEntry top = heap.top();
            const auto p = static_cast<size_t>(top & 0xFFFFFFFFu);
            if (p >= i && at[p] == static_cast<uint32_t>(top >> 32))
                break;
            heap.pop();
        }
        // The first least item from i on. An unordered one is never chosen: place i's own entry,
        // ordered, is still in the heap and comes first.
        const auto cand = static_cast<size_t>(heap.top() & 0xFFFFFFFFu);
        if (cand != i) {
            std::swap(order[i], order[cand]);
            at[cand] = at[i];
            heap.push(entry(at[cand], cand));
        }
    }
    return order;
}

std::vector<uint32_t> RankTexts(std::span<const std::u16string> keys, bool descending)
{
    std::vector<uint32_t> idx(keys.size());
    std::iota(idx.begin(), idx.end(), 0u);
    if (descending)
        return RankBy(keys, std::move(idx), [](const std::u16string& a, const std::u16string& b) { return b < a; });
    return RankBy(keys, std::move(idx), [](const std::u16string& a, const std::u16string& b) { return a < b; });
}

std::vector<uint32_t> RankNumbers(std::span<const double> keys, bool descending)
{
    std::vector<uint32_t> idx;
    idx.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        if (!std::isnan(keys[i]))
            idx.push_back(static_cast<uint32_t>(i));
    if (descending)
        return RankBy(keys, std::move(idx), [](double a, double b) { return b < a; });
    return RankBy(keys, std::move(idx), [](double a, double b) { return a < b; });
}

bool TNatalSortMemo::Sort(std::span<TEV64vmqxcommA1::NatalDataRecord> records, int32_t order)
{
    if (order < 1 || order > 10)
        return false;
    if (valid_ && order == order_ && input_.size() == records.size() &&
        std::equal(records.begin(), records.end(), input_.begin(), SameRecord)) {
        ApplyOrder(records, std::span<const uint32_t>(result_));
        return false;
    }
    input_.assign(records.begin(), records.end());
    result_ = NatalDataOrder(records, order);
    order_ = order;
    valid_ = true;
    ApplyOrder(records, std::span<const uint32_t>(result_));
    return true;
}

void TNatalSortMemo::Clear() noexcept
{
    input_.clear();
    result_.clear();
    valid_ = false;
}

}  // namespace TEV64vmqxcommC1
