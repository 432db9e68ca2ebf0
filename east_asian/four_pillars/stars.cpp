// Special stars (神殺) of the Four Pillars chart.
#include <initializer_list>

#include "east_asian/four_pillars/chart.h"
#include "east_asian/sexagenary.h"

namespace TEV64sichu1 {

using namespace EastAsian;
namespace {

using TTable12 = int32_t[12];
using TTable10 = int32_t[10];
// ByBranch and GoodByStem return on any negative key, so a No cell in a table adds nothing to any
// column.
constexpr int32_t No = -1;  // a key that matches nothing

enum TSide : uint8_t { Good, Bad };

// Each list holds at most 57 stars per side; once one is full, further stars of that side are
// dropped without notice.
void Add(TStarList& list, TSide side, int32_t star) noexcept
{
    if (side == Good) {
        if (list.GoodCount < 57) list.Good[list.GoodCount++] = star;
    } else if (list.BadCount < 57) {
        list.Bad[list.BadCount++] = star;
    }
}

// Appends star to every listed column whose branch equals key.
void ByBranch(TSichuChart& c, TSide side, int32_t key, int32_t star, std::initializer_list<int> columns) noexcept
{
    if (key < 0) return;
    for (int col : columns)
        if (c.Branch[col] == key) Add(c.Stars[col], side, star);
}

// Appends a favourable star to every pillar (columns 0-3) whose stem equals key.
void GoodByStem(TSichuChart& c, int32_t key, int32_t star) noexcept
{
    if (key < 0) return;
    for (int col = 0; col < 4; ++col)
        if (c.Stem[col] == key) Add(c.Stars[col], Good, star);
}

// Columns 0 to 3 are the year, month, day and hour pillars, and 4 is the 命宮 column. NoHour leaves
// out column 3 and NoMonth leaves out column 1.
constexpr std::initializer_list<int> All = {0, 1, 2, 3, 4};
constexpr std::initializer_list<int> NoHour = {0, 1, 2, 4};
constexpr std::initializer_list<int> NoMonth = {0, 2, 3, 4};

bool In(int32_t n, std::initializer_list<int32_t> values) noexcept
{
    for (int32_t v : values)
        if (v == n) return true;
    return false;
}

// Month-branch stars on the branches other than the hour: one or more tables by month branch.
struct TMonthRule {
    int32_t Star;
    // Only rows 0 to Count-1 of T are read; the remaining rows stay zero and are never looked at.
    int32_t Count;
    int32_t T[4][12];
};

// Every rule is Bad and goes on the non-hour columns. For example, 金鎖 with month branch 2 has key
// 8, so each of columns 0, 1, 2 and 4 whose branch is 8 gets star 9.
constexpr TMonthRule MonthBadRules[] = {
    {9, 1, {{0, 1, 8, 9, 10, 11, 0, 1, 8, 9, 10, 11}}},       // 金鎖
    {10, 1, {{0, 11, 2, 3, 8, 1, 10, 9, 4, 5, 6, 7}}},        // 断橋
    {11, 1, {{8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7}}},        // 血災
    {12, 1, {{6, 11, 1, 7, 2, 8, 3, 9, 4, 10, 5, 2}}},        // 血刀
    {13, 1, {{8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6}}},        // 天耗
    {14, 1, {{5, 7, 9, 11, 1, 3, 5, 7, 9, 11, 1, 3}}},        // 地耗
    {15, 3, {{2, 2, 7, 10, 11, 0, 0, 0, 1, 1, 1, 2},          // 暴敗
             {3, 3, 7, 10, 11, 4, 4, 4, 8, 8, 8, 3},
             {6, 6, 7, 10, 11, 5, 5, 5, 9, 9, 9, 6}}},
    {16, 4, {{0, 0, 0, 0, 0, 5, 5, 5, 1, 1, 1, 0},            // 下情
             {6, 6, 1, 1, 1, 10, 10, 10, 8, 8, 8, 6},
             {No, No, 2, 2, 2, 11, 11, 10, No, No, No, No},
             {No, No, 9, 9, 9, No, No, No, No, No, No, No}}},
    {17, 2, {{1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 1},         // 隔角
             {2, 2, 5, 5, 5, 8, 8, 8, 11, 11, 11, 2}}},
    {18, 1, {{1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10, 1}}},       // 浴盆
    {19, 2, {{7, 7, 2, 2, 2, 7, 7, 7, 3, 3, 3, 7},            // 深水
             {11, 11, 8, 8, 8, No, No, No, 9, 9, 9, 11}}},
    {20, 3, {{5, 5, 4, 4, 4, 0, 0, 0, 1, 1, 1, 5},            // 将軍
             {8, 8, 9, 9, 9, 3, 3, 3, 2, 2, 2, 8},
             {11, 11, 10, 10, 10, 7, 7, 7, 6, 6, 6, 11}}},
};

// Day-stem stars on the branches.
struct TStemRule {
    int32_t Star;
    TSide Side;
    // True selects NoHour, false selects All.
    bool WithoutHour;
    int32_t T[10];
};

// Rows are indexed by day stem. For example, 干禄 with day stem 0 has key 2, which marks every
// column whose branch is 2.
constexpr TStemRule DayStemRules[] = {
    {23, Good, true, {7, 4, 5, 9, 10, 3, 11, 8, 2, 6}},    // 天官貴人
    {24, Good, true, {0, 1, 0, 9, 8, 7, 6, 5, 4, 4}},      // 福生貴人
    {25, Good, false, {11, 10, 8, 7, 8, 7, 5, 4, 2, 1}},   // 暗禄
    {26, Good, false, {2, 3, 5, 6, 5, 6, 8, 9, 10, 0}},    // 干禄
    {27, Good, false, {5, 6, 5, 6, 8, 9, 11, 0, 2, 3}},    // 天厨貴人
    {28, Good, false, {4, 5, 6, 7, 8, 9, 0, 1, 2, 3}},     // 天財
    {29, Good, false, {5, 6, 8, 9, 8, 9, 6, 0, 2, 3}},     // 文星貴人
    {30, Good, false, {5, 7, 5, 7, 5, 7, 11, 1, 11, 1}},   // 節度貴人
    {31, Good, false, {4, 5, 7, 8, 7, 8, 10, 11, 1, 2}},   // 金與禄
    {32, Bad, false, {3, 4, 6, 7, 6, 7, 9, 10, 0, 1}},     // 羊刃
    {33, Bad, false, {9, 10, 0, 1, 0, 1, 3, 4, 6, 7}},     // 飛刃
    {34, Good, false, {8, 6, 2, 7, 4, 4, 10, 9, 0, 8}},    // 紅艶
    {35, Good, false, {9, 8, 0, 11, 3, 2, 6, 5, 1, 4}},    // 天福貴人
    {36, Bad, false, {9, 10, 7, 8, 5, 6, 4, 3, 11, 2}},    // 流霞
    {37, Bad, false, {11, 6, 2, 9, 2, 9, 5, 0, 8, 3}},     // 恒城
    {38, Good, false, {0, 11, 3, 2, 6, 5, 6, 5, 9, 8}},    // 学士
};

// Stars counted from the year branch and again from the day branch.
struct TBranchRule {
    int32_t Star;
    TSide Side;
    int32_t T[12];
};

// Each rule is applied once keyed by the year branch and once by the day branch. When both give
// the same target, a matching column receives the star twice.
constexpr TBranchRule YearDayRules[] = {
    {46, Bad, {9, 6, 3, 0, 9, 6, 3, 0, 9, 6, 3, 0}},          // 桃花
    {47, Bad, {2, 11, 8, 5, 2, 11, 8, 5, 2, 11, 8, 5}},       // 駅馬
    {48, Good, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 10}},       // 天喜
    {49, Good, {3, 2, 1, 0, 11, 10, 9, 8, 7, 6, 5, 4}},       // 紅鸞
    {50, Bad, {11, 8, 5, 2, 11, 8, 5, 2, 11, 8, 5, 2}},       // 亡神
    {51, Bad, {6, 3, 0, 9, 6, 3, 0, 9, 6, 3, 0, 9}},          // 囚獄
    {52, Bad, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11}},        // 血刃
    {53, Bad, {2, 2, 5, 5, 5, 8, 8, 8, 11, 11, 11, 2}},       // 孤辰
    {54, Bad, {10, 10, 1, 1, 1, 4, 4, 4, 7, 7, 7, 10}},       // 寡宿
    {55, Bad, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}},        // 喪門
    {56, Bad, {4, 0, 7, 10, 4, No, 7, 6, 4, 1, 7, 10}},       // 黄磐
};

// Element (0 木 1 火 2 土 3 金 4 水) of the nayin of a sexagenary number.
int32_t NayinElement(int32_t n) noexcept
{
    static constexpr int32_t First[12] = {3, 1, 0, 2, 3, 1, 4, 2, 3, 0, 4, 2};
    // Consecutive numbers share a nayin: n / 2 picks the pair, and the code expects k in 0..14.
    // For example, n = 25 gives k = 12, which is 火 (1); n = 7 gives First[3], which is 土 (2).
    const int32_t k = static_cast<int32_t>(ModFloor(n / 2, 15));
    if (k == 14) return 4;
    if (k == 13) return 0;
    if (k == 12) return 1;
    return First[k];
}

}  // namespace

void ShinsatuSet(TSichuChart& c) noexcept
{
    // All lists are emptied first, so each call rebuilds every column. Stars enter in the order of
    // the steps below, and that order is the order they are drawn in.
    for (auto& l : c.Stars) l.GoodCount = l.BadCount = 0;
    // mb indexes every twelve-entry month table below, so it must be 0..11.
    const int32_t mb = Mod12(c.Branch[1]);
    const bool cardinal = mb % 3 == 0;  // 子 卯 午 酉

    static constexpr TTable12 Chuju = {2, 1, 0, 11, 11, 9, 10, 11, 0, 1, 2, 3};
    // Only the 命宮 column can get 注受. For example, month branch 0 requires 命宮 branch 2.
    if (c.Branch[4] == Chuju[mb]) Add(c.Stars[4], Good, 1);  // 注受

    static constexpr TTable12 TentokuStem = {No, 6, 3, No, 8, 7, No, 0, 9, No, 2, 1};
    static constexpr TTable12 TentokuGouStem = {No, 1, 8, No, 3, 2, No, 5, 4, No, 7, 6};
    // In cardinal months 天徳 matches a branch on all five columns, and in the others it matches a
    // stem on the four pillars. That is why the stem tables hold No at 0, 3, 6 and 9. For example,
    // mb = 3 marks branch 8, while mb = 1 marks stem 6.
    if (cardinal) ByBranch(c, Good, TTable12{5, No, No, 8, No, No, 11, No, No, 2, No, No}[mb], 2, All);
    else GoodByStem(c, TentokuStem[mb], 2);                                     // 天徳貴人
    // Only the first four cells of these ten-cell temporaries are read, because mb % 4 groups
    // months whose branches differ by 4. For example, mb = 5 gives index 1, which is stem 6.
    GoodByStem(c, TTable10{8, 6, 2, 0}[mb % 4], 3);                            // 月徳貴人
    if (cardinal) ByBranch(c, Good, TTable12{8, No, No, 5, No, No, 2, No, No, 10, No, No}[mb], 4, All);
    else GoodByStem(c, TentokuGouStem[mb], 4);                                  // 天徳合
    GoodByStem(c, TTable10{3, 1, 7, 5}[mb % 4], 5);                            // 月徳合
    ByBranch(c, Good, TTable10{4, 1, 10, 7}[mb % 4], 6, All);                  // 華蓋
    GoodByStem(c, TTable10{2, 0, 8, 6}[mb % 4], 7);                            // 月空
    // 白衣 leaves out the month column, the column whose branch is the key.
    ByBranch(c, Bad, TTable12{9, 4, 5, 0, 1, 8, 3, 10, 11, 6, 7, 2}[mb], 8, NoMonth);  // 白衣
    for (const auto& r : MonthBadRules)
        for (int32_t t = 0; t < r.Count; ++t) ByBranch(c, Bad, r.T[t][mb], r.Star, NoHour);

    const int32_t ds = Mod10(c.Stem[2]);
    // 太極人 on the year branch; the third table is looked at twice.
    static constexpr TTable10 Taikyoku[3] = {{0, 0, 3, 3, 1, 1, 2, 2, 5, 5},
                                             {6, 6, 9, 9, 4, 4, 11, 11, 8, 8},
                                             {No, No, No, No, 10, 10, No, No, No, No}};
    // Row 2 holds a branch only for day stems 4 and 5. With those stems, a year branch of 10 gets
    // star 21 twice.
    for (int t : {0, 1, 2, 2}) ByBranch(c, Good, Taikyoku[t][ds], 21, {0});
    static constexpr TTable10 TenotsuYin = {7, 8, 9, 11, 1, 0, 1, 2, 3, 5};
    static constexpr TTable10 TenotsuYang = {1, 0, 11, 9, 7, 8, 7, 6, 5, 3};
    // Descending equal to 1 selects the yin table; any other value selects the yang table.
    ByBranch(c, Good, (c.Descending == 1 ? TenotsuYin : TenotsuYang)[ds], 22, All);  // 天乙貴人
    for (const auto& r : DayStemRules) {
        ByBranch(c, r.Side, r.T[ds], r.Star, r.WithoutHour ? NoHour : All);
        // For day stems 0 and 2, 福生貴人 also goes on branch 2. For example, day stem 0 marks
        // branches 0 and 2.
        if (r.Star == 24 && (ds == 0 || ds == 2)) ByBranch(c, Good, 2, 24, NoHour);
    }

    for (int32_t key : {Mod12(c.Branch[0]), Mod12(c.Branch[2])})
        for (const auto& r : YearDayRules) ByBranch(c, r.Side, r.T[key], r.Star, All);

    const int32_t dayNo = c.Number[2];
    const int32_t hourNo = c.Number[3];
    // Each call tests the given pillar's sexagenary number and adds to that one column only.
    auto byNumber = [&c](int col, int32_t n, TSide side, int32_t star, std::initializer_list<int32_t> values) {
        if (In(n, values)) Add(c.Stars[col], side, star);
    };
    // The same number set is tested once for the day column and once for the hour column; each
    // adds to its own column.
    byNumber(2, dayNo, Bad, 39, {27, 34, 49, 50, 51, 53, 55, 56});   // 淫欲殺
    byNumber(3, hourNo, Bad, 39, {27, 34, 49, 50, 51, 53, 55, 56});
    byNumber(2, dayNo, Bad, 40, {34, 46, 16, 28});                   // 魁ｺｳ
    byNumber(3, hourNo, Good, 41, {18, 29});                         // 禄馬同郷
    byNumber(2, dayNo, Good, 41, {18, 29});
    byNumber(2, dayNo, Bad, 42, {48, 18, 24, 54, 57, 45, 15, 21});   // 妨害殺
    byNumber(3, hourNo, Bad, 42, {48, 18, 24, 54, 57, 45, 15, 21});
    byNumber(2, dayNo, Good, 43, {23, 29, 33, 39});                  // 日貴
    byNumber(2, dayNo, Good, 44, {4, 16, 50, 52, 58});               // 日徳
    byNumber(2, dayNo, Bad, 57, {42, 48, 54});                       // 日刃

    // 正桃華 by the element of the year's nayin.
    static constexpr int32_t Peach[5][2] = {{3, 11}, {0, 8}, {6, 10}, {5, 11}, {6, 10}};
    const int32_t el = NayinElement(c.Number[0]);
    // Each element gives two branches on the non-hour columns. For example, 火 (1) marks branches 0
    // and 8.
    for (int32_t key : Peach[el]) ByBranch(c, Good, key, 45, NoHour);
}

}  // namespace TEV64sichu1
