#include "east_asian/ziwei/sibi_keisan.h"

#include <cmath>
#include <cstddef>

#include "east_asian/month_table_range.h"
#include "east_asian/sexagenary.h"
#include "platform/rtl/checked.h"

namespace TEV64sibi1 {

const std::array<std::string, 13> PalaceName = {
    "", "命　", "父母", "福徳", "田宅", "官禄", "奴僕", "遷移", "疾厄", "財帛", "子女", "夫妻", "兄弟"};

const std::array<std::string, 69> StarPlainName = {
    "",
    "紫微", "天機", "太陽", "武曲", "天同", "廉貞", "天府", "太陰", "貪狼", "巨門", "天相", "天梁", "七殺", "破軍",
    "文昌", "文曲", "地劫", "天空", "火星", "鈴星", "左輔", "右弼", "天刑", "天姚", "天馬", "天月", "陰殺", "禄存",
    "羊刃", "陀羅", "天魁", "天鉞", "天哭", "天虚", "紅鸞", "天喜", "天傷", "天使", "台輔", "封誥", "解神", "天巫",
    "三台", "八座", "恩光", "天貴", "天官", "天福", "竜池", "鳳閣", "孤辰", "寡宿", "蜚廉", "破砕", "天才", "天壽",
    "博士", "力士", "青竜", "小耗", "将軍", "奉書", "飛廉", "喜神", "病符", "大耗", "伏兵", "官府"};

const std::array<std::string, 25> RingName = {
    "",
    "将星", "攀鞍", "歳駅", "息神", "華蓋", "劫殺", "災殺", "天殺", "指背", "咸池", "月殺", "亡神",
    "歳建", "晦気", "喪門", "貫索", "官符", "小耗", "大耗", "竜徳", "白虎", "天徳", "弔客", "病符"};

const std::array<std::string, 8> BrightnessLabel = {"　", "廟", "旺", "得", "利", "平", "不", "陥"};

TMonthTable SibiMonthTable{};
int32_t FY = 0;
int32_t SibiSex = 0;
TSibiResult Sibi;

namespace {

// Element bureau by year-stem pair (rows 甲己, 乙庚, 丙辛, 丁壬, 戊癸) and life-palace pair
// (columns 子丑, 寅卯, 辰巳, 午未, 申酉, 戌亥): 2 water, 3 wood, 4 metal, 5 earth, 6 fire.
constexpr std::array<int32_t, 30> BureauTable = {
    2, 6, 3, 5, 4, 6,  6, 5, 4, 3, 2, 5,  5, 3, 2, 4, 6, 3,  3, 4, 6, 2, 5, 4,  4, 2, 5, 6, 3, 2};

// Branch of 紫微 by bureau 2..6 and old-calendar day 1..30.
constexpr std::array<std::array<int32_t, 30>, 5> ZiweiTable = {{
    {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 1, 1, 2, 2, 3, 3, 4, 4, 5},
    {5, 2, 3, 6, 3, 4, 7, 4, 5, 8, 5, 6, 9, 6, 7, 10, 7, 8, 11, 8, 9, 12, 9, 10, 1, 10, 11, 2, 11, 12},
    {12, 5, 2, 3, 1, 6, 3, 4, 2, 7, 4, 5, 3, 8, 5, 6, 4, 9, 6, 7, 5, 10, 7, 8, 6, 11, 8, 9, 7, 12},
    {7, 12, 5, 2, 3, 8, 1, 6, 3, 4, 9, 2, 7, 4, 5, 10, 3, 8, 5, 6, 11, 4, 9, 6, 7, 12, 5, 10, 7, 8},
    {10, 7, 12, 5, 2, 3, 11, 8, 1, 6, 3, 4, 12, 9, 2, 7, 4, 5, 1, 10, 3, 8, 5, 6, 2, 11, 4, 9, 6, 7},
}};

using TBy12 = std::array<int32_t, 12>;
using TBy10 = std::array<int32_t, 10>;

// Month stars, by old-calendar month 1..12.
constexpr TBy12 TenmaByMonth = {9, 6, 3, 12, 9, 6, 3, 12, 9, 6, 3, 12};      // 25 天馬
constexpr TBy12 TengetsuByMonth = {11, 6, 5, 3, 8, 4, 12, 8, 3, 7, 11, 3};   // 26 天月
constexpr TBy12 InsatsuByMonth = {3, 1, 11, 9, 7, 5, 3, 1, 11, 9, 7, 5};     // 27 陰殺
constexpr TBy12 KaishinByMonth = {9, 9, 11, 11, 1, 1, 3, 3, 5, 5, 7, 7};     // 41 解神
constexpr TBy12 TenfuByMonth = {6, 9, 3, 12, 6, 9, 3, 12, 6, 9, 3, 12};      // 42 天巫

// Stem stars, by year stem 甲..癸.
constexpr TBy10 RokusonByStem = {3, 4, 6, 7, 6, 7, 9, 10, 12, 1};   // 28 禄存
constexpr TBy10 YoujinByStem = {4, 5, 7, 8, 7, 8, 10, 11, 1, 2};    // 29 羊刃
constexpr TBy10 DaraByStem = {2, 3, 5, 6, 5, 6, 8, 9, 11, 12};      // 30 陀羅
constexpr TBy10 TenkaiByStem = {2, 1, 12, 12, 2, 1, 2, 7, 4, 4};    // 31 天魁
constexpr TBy10 TenetsuByStem = {8, 9, 10, 10, 8, 9, 8, 3, 6, 6};   // 32 天鉞
constexpr TBy10 TenkanByStem = {8, 5, 6, 3, 4, 10, 12, 10, 11, 7};  // 47 天官
constexpr TBy10 TenpukuByStem = {10, 9, 1, 12, 4, 3, 7, 6, 7, 6};   // 48 天福

// Year-branch stars, by year branch 子..亥.
constexpr TBy12 KoshinByBranch = {3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12, 3};   // 51 孤辰
constexpr TBy12 KashukuByBranch = {11, 11, 2, 2, 2, 5, 5, 5, 8, 8, 8, 11};  // 52 寡宿
constexpr TBy12 HirenByBranch = {9, 10, 11, 6, 7, 8, 3, 4, 5, 12, 1, 2};    // 53 蜚廉
constexpr TBy12 HasaiByBranch = {6, 2, 10, 6, 2, 10, 6, 2, 10, 6, 2, 10};   // 54 破砕

// 火星 and 鈴星 offsets from the hour by year-branch group 子辰申, 丑巳酉, 寅午戌, 卯未亥.
constexpr std::array<std::array<int32_t, 2>, 4> FireBellOffset = {{{2, 10}, {3, 10}, {1, 3}, {9, 10}}};

// Stars taking 化禄, 化権, 化科, 化忌 by year stem.
constexpr std::array<std::array<int32_t, 4>, 10> TransformStars = {{
    {6, 14, 4, 3}, {2, 12, 1, 8}, {5, 2, 15, 6}, {8, 5, 2, 10}, {9, 8, 22, 2},
    {4, 9, 12, 16}, {3, 4, 8, 5}, {10, 3, 16, 15}, {12, 1, 21, 4}, {14, 10, 8, 9},
}};
constexpr std::array<const char*, 4> TransformSuffix = {"化禄", "化権", "化科", "化忌"};

// Brightness label numbers by the star's own branch 子..亥; stars not listed have none.
struct TBrightnessRow {
    int32_t Star;
    TBy12 ByBranch;
};
constexpr TBrightnessRow BrightnessTable[] = {
    {1, {5, 1, 2, 2, 3, 2, 1, 1, 2, 2, 3, 2}},  {2, {1, 7, 3, 2, 4, 5, 1, 7, 3, 2, 4, 5}},
    {3, {7, 6, 2, 1, 2, 2, 2, 3, 3, 5, 6, 7}},  {4, {2, 1, 3, 4, 1, 5, 2, 1, 3, 4, 1, 5}},
    {5, {2, 6, 4, 5, 5, 1, 7, 6, 2, 5, 5, 1}},  {6, {5, 4, 1, 5, 4, 7, 5, 4, 1, 5, 4, 7}},
    {7, {1, 1, 1, 3, 1, 3, 2, 1, 3, 2, 1, 3}},  {8, {1, 1, 2, 7, 7, 7, 6, 6, 4, 2, 2, 1}},
    {9, {2, 1, 5, 4, 1, 7, 2, 1, 5, 4, 1, 7}},  {10, {2, 6, 1, 1, 7, 2, 2, 6, 1, 1, 7, 2}},
    {11, {1, 1, 1, 7, 3, 3, 1, 3, 1, 7, 3, 3}}, {12, {1, 2, 1, 1, 1, 7, 1, 2, 7, 3, 1, 7}},
    {13, {2, 1, 1, 2, 1, 5, 2, 1, 1, 2, 1, 5}}, {14, {1, 2, 3, 7, 2, 5, 1, 2, 3, 7, 2, 5}},
    {15, {3, 1, 7, 4, 3, 1, 7, 4, 3, 1, 7, 4}}, {16, {3, 1, 5, 2, 3, 1, 7, 2, 3, 1, 7, 2}},
    {17, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}}, {18, {7, 1, 1, 7, 7, 1, 1, 7, 7, 1, 0, 7}},
    {19, {7, 3, 1, 4, 7, 3, 1, 4, 7, 3, 1, 4}}, {20, {7, 3, 1, 4, 7, 3, 1, 4, 7, 3, 1, 4}},
    {24, {5, 7, 5, 1, 5, 5, 5, 7, 5, 1, 1, 1}}, {28, {1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1}},
    {29, {7, 1, 0, 7, 1, 0, 7, 1, 0, 7, 1, 0}}, {30, {0, 1, 7, 0, 1, 7, 0, 1, 7, 0, 1, 7}},
    {33, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, {34, {0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}},
    {35, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1}}, {36, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    {48, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0}}, {53, {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0}},
    {56, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
};

// Day count of the table's first day (first day of lunar year 1600) minus one, from day 0 of
// the modified Julian day count.
constexpr double MonthTableEpoch = 94509.0;
// The day begins at 23:00 local mean time: one hour forward, as the chart has always rounded it.
constexpr double HourShiftDays = 0.041667;

}  // namespace

int32_t Wrap(int32_t x, int32_t n) noexcept
{
    return static_cast<int32_t>(EastAsian::ModFloor(x - 1, n)) + 1;
}

TOldDate MonthTableWalk(const TMonthTable& table, double d) noexcept
{
    size_t i = 0;
    double sum = 0;
    int32_t c = 1;
    int32_t leap = 0;
    for (;;) {
        int32_t v = table[i];
        leap = 0;
        if (v == 0 && i + 1 < table.size()) {
            ++i;
            v = table[i];
            --c;
            leap = 1;
        }
        // Stop at the last month (or at an empty table, all zeros) rather than run off the end.
        if (v <= 0 || i + 1 >= table.size() || d - sum - v < 1) break;
        sum += v;
        ++c;
        ++i;
    }
    TOldDate r;
    // Floored, not cut towards zero: a table that opens with a leap marker repeats the month
    // before its first one, the twelfth month of the year before (c = 0), not a month 0.
    const int32_t yearsPast = static_cast<int32_t>(std::floor((c - 1) / 12.0));
    r.Year = 1600 + yearsPast;
    r.Month = c - 12 * yearsPast;
    // A day count no chart reaches (NaN, or beyond the table by billions of days) gives day 0,
    // which the chart shows without a Zi Wei star, instead of an undefined conversion.
    if (!rtl::CheckedTrunc(d - sum, r.Day))
        r.Day = 0;
    r.Leap = leap;
    return r;
}

bool MonthTableCovers(const TMonthTable& table, double T, double lonDeg) noexcept
{
    const double d = T + lonDeg / 360.0 + HourShiftDays + MonthTableEpoch;
    // Day count 1 is the table's first day; the last is the sum of its month lengths.
    return d >= 1.0 && d < static_cast<double>(EastAsian::MonthTableDays(table)) + 1.0;
}

EastAsian::TMonthTableRange SibiRangeMessage(const TMonthTable& table, double lonDeg, double zone)
{
    return EastAsian::MonthTableRangeMessage(EastAsian::MonthTableDays(table), [&](double date, double time) {
        return MonthTableCovers(table, TEV64vmqxcommA1::DYDTtoJuliandays(date, time, zone, 0), lonDeg);
    });
}

TSibiResult SibiCompute(double T, double lonDeg, int32_t sex, int32_t flowYear, const TMonthTable& table)
{
    TSibiResult r;
    // Without an old-calendar date there is no month, day or year to place a star by.
    if (!MonthTableCovers(table, T, lonDeg)) return r;
    r.InTable = true;
    for (size_t s = 1; s < r.StarName.size(); ++s) r.StarName[s] = StarPlainName[s];

    // Old-calendar date and hour branch in local mean time.
    const double t = T + lonDeg / 360.0 + HourShiftDays;
    const TOldDate od = MonthTableWalk(table, t + MonthTableEpoch);
    r.Yl = od.Year;
    r.M = od.Month;
    r.D = od.Day;
    r.Leap = od.Leap;
    if (!rtl::CheckedTrunc(std::floor((t - std::floor(t)) * 12.0 + 1.0), r.H))
        r.H = 1;
    if (r.H >= 13) r.H = 1;
    const int32_t M = r.M, D = r.D, H = r.H;

    // Year: 1924 is 甲子, cycle number 1.
    r.V = Wrap(r.Yl - 1923, 60);
    r.S = Wrap(r.V, 10);
    r.Yb = Wrap(r.V, 12);
    const int32_t S = r.S, Yb = r.Yb;

    // Palaces: life palace from 寅 forward by the month and back by the hour.
    r.B = Wrap(M - H + 3, 12);
    const int32_t B = r.B;
    for (int32_t k = 1; k <= 12; ++k) r.PalaceOfBranch[k] = Wrap(k - B + 1, 12);
    r.Body = Wrap(H + M + 1, 12);
    const int32_t a = 2 * Wrap(r.V, 5);
    for (int32_t k = 3; k <= 14; ++k) r.StemOfBranch[Wrap(k, 12)] = Wrap(a + k + 8, 10);
    auto palaceBranch = [B](int32_t p) { return Wrap(B + p - 1, 12); };

    r.Bureau = BureauTable[6 * (Wrap(r.V, 5) - 1) + (B - 1) / 2];

    auto& x = r.StarBranch;
    r.Z = (D >= 1 && D <= 30) ? ZiweiTable[r.Bureau - 2][D - 1] : 0;
    if (r.Z != 0) {
        const int32_t Z = r.Z;
        x[1] = Z;
        x[2] = Wrap(Z + 11, 12);
        x[3] = Wrap(Z + 9, 12);
        x[4] = Wrap(Z + 8, 12);
        x[5] = Wrap(Z + 7, 12);
        x[6] = Wrap(Z + 4, 12);
        const int32_t F = Wrap(18 - Z, 12);
        x[7] = F;
        constexpr int32_t FuSteps[] = {1, 2, 3, 4, 5, 6, 10};  // 太陰 … 破軍 from 天府
        for (int32_t i = 0; i < 7; ++i) x[8 + i] = Wrap(F + FuSteps[i], 12);
    }

    // Hour stars.
    x[15] = Wrap(24 - H, 12);
    x[16] = Wrap(H + 4, 12);
    x[17] = Wrap(H + 11, 12);
    x[18] = 13 - H;
    x[39] = Wrap(H + 6, 12);
    x[40] = Wrap(H + 2, 12);
    const auto& fb = FireBellOffset[Wrap(Yb, 4) - 1];
    x[19] = Wrap(H + fb[0], 12);
    x[20] = Wrap(H + fb[1], 12);

    // Month stars.
    x[21] = Wrap(M + 4, 12);
    x[22] = Wrap(24 - M, 12);
    x[23] = Wrap(M + 9, 12);
    x[24] = Wrap(M + 1, 12);
    x[25] = TenmaByMonth[M - 1];
    x[26] = TengetsuByMonth[M - 1];
    x[27] = InsatsuByMonth[M - 1];
    x[41] = KaishinByMonth[M - 1];
    x[42] = TenfuByMonth[M - 1];

    // Day stars, counted from the month and hour stars.
    x[43] = Wrap(x[21] + D - 1, 12);
    x[44] = Wrap(x[22] - D + 1, 12);
    x[45] = Wrap(x[15] + D - 2, 12);
    x[46] = Wrap(x[16] + D - 2, 12);

    // Year-stem stars.
    x[28] = RokusonByStem[S - 1];
    x[29] = YoujinByStem[S - 1];
    x[30] = DaraByStem[S - 1];
    x[31] = TenkaiByStem[S - 1];
    x[32] = TenetsuByStem[S - 1];
    x[47] = TenkanByStem[S - 1];
    x[48] = TenpukuByStem[S - 1];

    // Year-branch stars.
    x[33] = Wrap(20 - Yb, 12);
    x[34] = Wrap(Yb + 6, 12);
    x[35] = Wrap(17 - Yb, 12);
    x[36] = Wrap(23 - Yb, 12);
    x[49] = Wrap(Yb + 4, 12);
    x[50] = Wrap(-Yb, 12);
    x[51] = KoshinByBranch[Yb - 1];
    x[52] = KashukuByBranch[Yb - 1];
    x[53] = HirenByBranch[Yb - 1];
    x[54] = HasaiByBranch[Yb - 1];
    x[55] = Wrap(B + Yb - 1, 12);
    x[56] = Wrap(r.Body + Yb - 1, 12);
    x[37] = palaceBranch(6);
    x[38] = palaceBranch(8);

    // The 博士 ring runs back from 禄存 for a yin-stem man or a yang-stem woman, forward otherwise
    // (sex 2 included).
    const bool ringBack = (S % 2 == 0 && sex == 0) || (S % 2 == 1 && sex == 1);
    for (int32_t k = 0; k < 12; ++k) x[57 + k] = Wrap(ringBack ? x[28] - k : x[28] + k, 12);

    // Four transformations of the year stem.
    for (size_t i = 0; i < 4; ++i) r.StarName[TransformStars[S - 1][i]] += TransformSuffix[i];

    // Brightness by the star's own branch.
    for (const auto& row : BrightnessTable) {
        const int32_t b = x[row.Star];
        r.Brightness[row.Star] = b >= 1 ? row.ByBranch[b - 1] : 0;
    }

    // Decade periods: forward for a yang-stem man or a yin-stem woman; sex 2 counts backward.
    const bool decadeForward = (S % 2 == 1 && sex == 0) || (S % 2 == 0 && sex == 1);
    r.DecadeAge[B] = r.Bureau;
    for (int32_t p = 2; p <= 12; ++p)
        r.DecadeAge[palaceBranch(p)] = decadeForward ? r.Bureau + 10 * (p - 1) : r.Bureau + 130 - 10 * p;

    // Minor periods.
    const int32_t g = Wrap(Yb, 4);
    constexpr int32_t WomanStart[] = {12, 9, 6, 3};
    for (int32_t b = 1; b <= 12; ++b)
        r.MinorAge[b] = sex == 1 ? Wrap(WomanStart[g - 1] - b, 12) : Wrap(b + 3 * g - 1, 12);

    // Flow year: 1900 is a 子 year.
    r.Yf = Wrap(flowYear - 1899, 12);
    r.Doukun = Wrap(r.Yf + Wrap(H - M + 1, 12) - 1, 12);
    for (int32_t b = 1; b <= 12; ++b) r.FlowMonth[b] = Wrap(b - r.Doukun + 1, 12);
    std::array<int32_t, 25> ringAt{};
    constexpr int32_t RingStart[] = {1, 10, 7, 4};
    for (int32_t j = 1; j <= 12; ++j) ringAt[j] = Wrap(RingStart[Wrap(r.Yf, 4) - 1] + j - 1, 12);
    for (int32_t j = 13; j <= 24; ++j) ringAt[j] = Wrap(r.Yf + j - 13, 12);

    // Per-branch texts.
    for (int32_t s = 1; s <= 68; ++s) {
        const int32_t b = x[s];
        if (b < 1 || b > 12 || r.StarLineCount[b] >= StarLineMax) continue;
        r.StarLines[b][r.StarLineCount[b]++] = BrightnessLabel[r.Brightness[s]] + " " + r.StarName[s];
    }
    for (int32_t j = 1; j <= 24; ++j) {
        std::string& text = r.RingText[ringAt[j]];
        if (!text.empty()) text += "　";
        text += RingName[j];
    }
    return r;
}

void SibiKeisan(double T, double lon)
{
    Sibi = SibiCompute(T, lon, SibiSex, FY, SibiMonthTable);
}

}  // namespace TEV64sibi1
