#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/birthdata/lists.h"
#include "dialogs/birthdata/record_order.h"
#include "dialogs/natal_records_gen.h"
#include "platform/rtl/numbers.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using namespace TEV64vmqxcommC1;

// The lists' first sort, kept as the oracle of the order: a selection sort that, for each place,
// exchanges in the first strictly least (greatest) of the rest, comparing the keys afresh each time.
template <typename T, typename Before>
void OracleSelectionSort(std::vector<T>& items, Before before)
{
    if (items.size() < 2)
        return;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        size_t cand = i;
        for (size_t j = i + 1; j < items.size(); ++j)
            if (before(items[j], items[cand]))
                cand = j;
        std::swap(items[i], items[cand]);
    }
}

double OracleDateKey(const NatalDataRecord& r)
{
    return r.Dymd + r.Dhms / 1000000;
}

double OracleMonthDayKey(const NatalDataRecord& r)
{
    const double year = rtl::Int(r.Dymd / 10000);
    return (r.Dymd - year * 10000) * 1000 + year + r.Dhms / 1000000;
}

void OracleNatalDataSort(std::vector<NatalDataRecord>& records, int32_t order)
{
    using R = NatalDataRecord;
    auto text = [&](auto field, bool asc) {
        OracleSelectionSort(records, [&](const R& x, const R& y) {
            const int32_t c = NatalTextCompare(x.*field, y.*field);
            return asc ? c < 0 : c > 0;
        });
    };
    auto number = [&](auto key, bool asc) {
        OracleSelectionSort(records, [&](const R& x, const R& y) { return asc ? key(x) < key(y) : key(x) > key(y); });
    };
    auto sex = [](const R& r) { return static_cast<double>(r.Dsex); };
    switch (order) {
    case 1: text(&R::Dnam, true); break;
    case 2: text(&R::Dnam, false); break;
    case 3: number(OracleDateKey, true); break;
    case 4: number(OracleDateKey, false); break;
    case 5: number(OracleMonthDayKey, true); break;
    case 6: number(OracleMonthDayKey, false); break;
    case 7: text(&R::Dnay, true); break;
    case 8: text(&R::Dnay, false); break;
    case 9: number(sex, false); break;
    case 10: number(sex, true); break;
    default: break;
    }
}

// The records numbered in file order (in Dlon), so that an order shows which record went where.
std::vector<NatalDataRecord> Numbered(std::vector<NatalDataRecord> v)
{
    for (size_t i = 0; i < v.size(); ++i)
        v[i].Dlon = static_cast<double>(i);
    return v;
}

std::vector<double> Tags(const std::vector<NatalDataRecord>& v)
{
    std::vector<double> t;
    for (const NatalDataRecord& r : v)
        t.push_back(r.Dlon);
    return t;
}

// Every record sort order on generated files of several sizes: the same records in the same
// places as the first sort, equal keys included.
TEST(NatalDataSort, GivesTheSelectionSortOrderOnGeneratedFiles)
{
    struct TFileCase { size_t Count; uint32_t Seed; };
    const TFileCase files[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 5}, {60, 6}, {500, 7}, {1500, 8}};
    for (const TFileCase& f : files) {
        const std::vector<NatalDataRecord> file = Numbered(MakeNatalRecords(f.Count, f.Seed, true));
        for (int32_t order = 0; order <= 11; ++order) {
            SCOPED_TRACE(testing::Message() << f.Count << " records, order " << order);
            std::vector<NatalDataRecord> want = file;
            OracleNatalDataSort(want, order);
            std::vector<NatalDataRecord> got = file;
            NatalDataSort(got, order);
            ASSERT_EQ(Tags(got), Tags(want));
        }
    }
}

// A plain stable sort would give "A B/1st B/2nd": the selection sort's exchange of place 0 puts
// the first B behind the second, and so must the new order.
TEST(NatalDataSort, KeepsTheExchangeOfEqualKeys)
{
    std::vector<NatalDataRecord> v(3);
    v[0].Dnam = "B", v[0].Dnay = "1st";
    v[1].Dnam = "B", v[1].Dnay = "2nd";
    v[2].Dnam = "A";
    NatalDataSort(v, 1);
    EXPECT_EQ(v[0].Dnam + v[1].Dnay + v[2].Dnay, "A2nd1st");
}

// Dates that compare with nothing (NaN) and signed zeros: the first sort leaves a NaN candidate
// in its place and never lets a NaN replace one; the new order must do the same.
TEST(NatalDataSort, NumbersThatDoNotCompareStayAsTheFirstSortLeftThem)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {nan, 0.0, -0.0, 1, 19700101, -inf, inf, nan, 1, 0.0};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        std::vector<NatalDataRecord> file = Numbered(MakeNatalRecords(40, seed));
        for (size_t i = 0; i < file.size(); ++i) {
            if ((i * seed) % 3 == 0)
                file[i].Dymd = values[(i + seed) % std::size(values)];
            if ((i + seed) % 7 == 0)
                file[i].Dhms = nan;
        }
        for (int32_t order = 3; order <= 6; ++order) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", order " << order);
            std::vector<NatalDataRecord> want = file;
            OracleNatalDataSort(want, order);
            std::vector<NatalDataRecord> got = file;
            NatalDataSort(got, order);
            EXPECT_EQ(Tags(got), Tags(want));
        }
    }
}

// Every list of up to seven ranks drawn from 0, 1, 2 and unordered: SelectionOrder places the
// items as the selection sort does.
TEST(SelectionOrder, MatchesTheSelectionSortOnEveryShortList)
{
    const uint32_t pool[] = {0, 1, 2, UnorderedRank};
    for (size_t n = 0; n <= 7; ++n) {
        size_t combos = 1;
        for (size_t k = 0; k < n; ++k)
            combos *= std::size(pool);
        for (size_t c = 0; c < combos; ++c) {
            std::vector<uint32_t> rank(n);
            for (size_t k = 0, x = c; k < n; ++k, x /= std::size(pool))
                rank[k] = pool[x % std::size(pool)];
            std::vector<std::pair<uint32_t, uint32_t>> want;  // (rank, input index)
            for (uint32_t k = 0; k < n; ++k)
                want.emplace_back(rank[k], k);
            OracleSelectionSort(want, [](const auto& x, const auto& y) {
                return x.first != UnorderedRank && y.first != UnorderedRank && x.first < y.first;
            });
            std::vector<uint32_t> wantOrder;
            for (const auto& w : want)
                wantOrder.push_back(w.second);
            ASSERT_EQ(SelectionOrder(rank), wantOrder) << "list " << c << " of length " << n;
        }
    }
}

// The file list: names, sizes and times (negative ones too) with duplicates, both directions.
TEST(NatalFileSort, GivesTheSelectionSortOrder)
{
    const std::vector<NatalDataRecord> names = MakeNatalRecords(300, 11, true);
    std::vector<TNatalFileEntry> files;
    for (size_t i = 0; i < names.size(); ++i)
        files.push_back({names[i].Dnam + ".nat", static_cast<int32_t>(i % 17) - 3,
                         static_cast<int32_t>((i * 7919) % 23) * (i % 2 ? 1 : -10000000)});
    for (int32_t key = 0; key <= 3; ++key)
        for (int32_t direction = 0; direction <= 1; ++direction) {
            SCOPED_TRACE(testing::Message() << "key " << key << ", direction " << direction);
            using F = TNatalFileEntry;
            const bool asc = direction == 0;
            std::vector<F> want = files;
            if (key == 1)
                OracleSelectionSort(want, [&](const F& x, const F& y) {
                    const int32_t c = NatalTextCompare(x.Name, y.Name);
                    return asc ? c < 0 : c > 0;
                });
            if (key == 2)
                OracleSelectionSort(want, [&](const F& x, const F& y) { return asc ? x.Size < y.Size : x.Size > y.Size; });
            if (key == 3)
                OracleSelectionSort(want, [&](const F& x, const F& y) { return asc ? x.Time < y.Time : x.Time > y.Time; });
            std::vector<F> got = files;
            NatalFileSort(got, key, direction);
            for (size_t i = 0; i < got.size(); ++i)
                ASSERT_TRUE(got[i].Name == want[i].Name && got[i].Size == want[i].Size && got[i].Time == want[i].Time)
                    << "place " << i;
        }
}

// The memo sorts only when the records or the order changed, and always leaves the order of
// the first sort.
TEST(TNatalSortMemo, SortsOnlyWhenTheRecordsOrTheOrderChanged)
{
    const std::vector<NatalDataRecord> file = Numbered(MakeNatalRecords(200, 21, true));
    std::vector<NatalDataRecord> edited = file;
    edited[150].Dnam += "x";
    std::vector<NatalDataRecord> moved = file;
    std::swap(moved[3], moved[4]);
    std::vector<NatalDataRecord> shorter(file.begin(), file.end() - 1);
    struct TStep { const char* Name; const std::vector<NatalDataRecord>* Records; int32_t Order; bool Sorts; };
    const TStep steps[] = {
        {"first load", &file, 1, true},
        {"same file again", &file, 1, false},
        {"same file, other order", &file, 2, true},
        {"one name changed", &edited, 2, true},
        {"two records exchanged in the file", &moved, 2, true},
        {"one record less", &shorter, 2, true},
        {"no sort keeps file order", &shorter, 0, false},
        {"back to the first file", &file, 7, true},
        {"and again", &file, 7, false},
    };
    TNatalSortMemo memo;
    for (const TStep& s : steps) {
        SCOPED_TRACE(s.Name);
        std::vector<NatalDataRecord> want = *s.Records;
        OracleNatalDataSort(want, s.Order);
        std::vector<NatalDataRecord> got = *s.Records;
        EXPECT_EQ(memo.Sort(got, s.Order), s.Sorts);
        EXPECT_EQ(Tags(got), Tags(want));
        EXPECT_EQ(got.back().Dnam, want.back().Dnam);
    }
    memo.Clear();
    std::vector<NatalDataRecord> again = file;
    EXPECT_TRUE(memo.Sort(again, 7)) << "a cleared memo sorts anew";
}

}  // namespace
