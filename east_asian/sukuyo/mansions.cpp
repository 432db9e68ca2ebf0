#include "east_asian/sukuyo/mansions.h"

#include <cmath>
#include <iterator>

#include "east_asian/month_table_range.h"
#include "east_asian/sexagenary.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/errors.h"

namespace TEV64syuku1 {

// The 27 mansions start at 婁, the mansion of the vernal point in the Sukuyō-kyō ordering;
// the 28-mansion system adds 牛 after 斗.
const std::array<const char*, 28> SyukuName27 = {
    "", "婁", "胃", "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫", "角",
    "亢", "氏", "房", "心", "尾", "箕", "斗", "女", "虚", "危", "室", "壁", "奎"};
const std::array<const char*, 28> SyukuYomi27 = {
    "", "ろう", "い", "ぼう", "ひつ", "し", "しん", "せい", "き", "りゅう", "せい", "ちょう", "よく", "しん", "かく",
    "こう", "てい", "ぼう", "しん", "び", "き", "とう", "じょ", "きょ", "き", "しつ", "へき", "けい"};
const std::array<const char*, 29> SyukuName28 = {
    "", "婁", "胃", "昴", "畢", "觜", "参", "井", "鬼", "柳", "星", "張", "翼", "軫", "角",
    "亢", "氏", "房", "心", "尾", "箕", "斗", "牛", "女", "虚", "危", "室", "壁", "奎"};
const std::array<const char*, 29> SyukuYomi28 = {
    "", "ろう", "い", "ぼう", "ひつ", "し", "しん", "せい", "き", "りゅう", "せい", "ちょう", "よく", "しん", "かく",
    "こう", "てい", "ぼう", "しん", "び", "き", "とう", "ぎゅう", "じょ", "きょ", "き", "しつ", "へき", "けい"};

// 三九の秘法: three rounds of nine (命・業・胎 open each round).
const std::array<const char*, 28> SyukuRelation = {
    "", "命", "栄", "衰", "安", "危", "成", "壊", "友", "親", "業", "栄", "衰", "安", "危",
    "成", "壊", "友", "親", "胎", "栄", "衰", "安", "危", "成", "壊", "友", "親"};
const std::array<const char*, 28> SyukuWheelMark = {
    "", "☆", "◎", "○", "×", "△", "△", "×", "○", "◎", "☆", "◎", "○", "×", "△",
    "△", "×", "○", "◎", "☆", "◎", "○", "×", "△", "△", "×", "○", "◎"};
const std::array<const char*, 28> SyukuCalMark = {
    "", "☆", "◎", "△", "　", "△", "○", "×", "○", "◎", "●", "●", "●", "●", "●",
    "●", "●", "○", "◎", "☆", "◎", "△", "　", "△", "○", "×", "○", "◎"};
const std::array<const char*, 28> SyukuSpecial = {
    "", "命", "", "", "意", "", "", "", "", "", "事", "", "", "克", "",
    "", "聚", "", "", "", "同", "", "", "", "", "", "", ""};

int32_t SyukuCount = 27;
int32_t SyukuMethod = 0;
double SyukuLon = 0;
double SyukuLat = 0;
TEV64vmqxcommA1::UvmqxBaseSettei SyukuSettei;
TLunarMonthTable LunarMonths{};
int32_t SyukuNo = 0;
double SyukuMoonLon = 0;
TKyuDate SyukuKyu;
int32_t SyukuOutside = 0;
bool SyukuEphemerisDamaged = false;

namespace {

// Mansion of day 1 of each old-calendar month (the 宿曜経 table: 正月 室, 二月 奎, 三月 胃 ...),
// minus one so that mansion = start + day.
constexpr int32_t MonthStart27[12] = {24, 26, 1, 3, 5, 7, 10, 13, 15, 17, 20, 22};
constexpr int32_t MonthStart28[12] = {25, 27, 1, 2, 5, 8, 10, 13, 16, 18, 20, 23};

// Widths of the mansions in parts of a 366-part circle, from 婁 on.
constexpr int32_t Widths27[27] = {13, 14, 11, 16, 1, 10, 30, 3, 14, 7, 19, 19, 19, 13,
                                  9, 16, 5, 5, 17, 10, 26, 16, 10, 18, 17, 10, 18};
constexpr int32_t Widths28[28] = {13, 14, 11, 16, 1, 10, 30, 3, 14, 7, 19, 19, 19, 13,
                                  9, 16, 5, 5, 17, 10, 23, 8, 11, 10, 18, 17, 10, 18};

// The lunar month table's day 1 is the first day of lunar year 1600: day count 0 falls on the
// modified Julian day -94509 (1600-02-14).
constexpr double TableDayOffset = 94509.0;

// The month table's day count of moment T (seconds since day 0) at SyukuLon: local mean time of
// the place, one hour ahead, so that the day begins at 23:00 (子の刻).
double TableDayCount(int64_t T) noexcept
{
    return static_cast<double>(T) / 86400.0 + TableDayOffset + SyukuLon / 360.0 + 1.0 / 24.0;
}

}  // namespace

const char* SyukuNameOf(int32_t m, int32_t count) noexcept
{
    if (count == 28) return m >= 1 && m <= 28 ? SyukuName28[static_cast<size_t>(m)] : "";
    return m >= 1 && m <= 27 ? SyukuName27[static_cast<size_t>(m)] : "";
}

const char* SyukuYomiOf(int32_t m, int32_t count) noexcept
{
    if (count == 28) return m >= 1 && m <= 28 ? SyukuYomi28[static_cast<size_t>(m)] : "";
    return m >= 1 && m <= 27 ? SyukuYomi27[static_cast<size_t>(m)] : "";
}

int32_t Syuku27(int64_t a) noexcept
{
    return static_cast<int32_t>(EastAsian::ModFloor(a - 1, 27) + 1);
}

int32_t Syuku28(int64_t a) noexcept
{
    return static_cast<int32_t>(EastAsian::ModFloor(a - 1, 28) + 1);
}

int32_t SyukuPosition(int32_t m, int32_t n) noexcept
{
    return Syuku27(static_cast<int64_t>(m) - n + 1);
}

int32_t KyuDateOfDayCount(double d, const TLunarMonthTable& table, TKyuDate& date) noexcept
{
    double sum = 0;
    int32_t c = 1;
    int32_t leap = 0;
    size_t i = 0;
    for (;;) {
        if (i >= table.size())
            return 1;
        int32_t v = table[i];
        leap = 0;
        if (v == 0) {
            ++i;
            if (i >= table.size())
                return 1;
            v = table[i];
            --c;
            leap = 1;
        }
        if (v <= 0)
            return 1;  // a damaged or empty table
        if (d - sum - v < 1)
            break;
        sum += v;
        ++c;
        ++i;
    }
    const double f = d - sum;
    if (f < 1)
        return 1;  // before the first month of the table
    date.Year = 1600 + (c - 1) / 12;
    date.Month = c - 12 * ((c - 1) / 12);
    date.Day = static_cast<int32_t>(std::trunc(f));
    date.Leap = leap;
    date.Fraction = f;
    return 0;
}

int32_t SyukuOfKyuDate(const TKyuDate& date, int32_t count) noexcept
{
    const int32_t m = date.Month - 1;
    if (m < 0 || m > 11)
        return 0;
    if (count != 28)
        return Syuku27(static_cast<int64_t>(date.Day) + MonthStart27[m]);
    int32_t s = MonthStart28[m];
    // 牛 has no day of its own in three months: the start moves by one part-way through them.
    // The comparisons are strict, so f = 17.5 exactly keeps the first start.
    if (date.Month == 5 && date.Fraction > 17.5)
        s = 6;
    else if (date.Month == 7 && date.Fraction > 12.5)
        s = 9;
    else if (date.Month == 11 && date.Fraction > 3.5)
        s = 21;
    return Syuku28(static_cast<int64_t>(date.Day) + s);
}

int32_t SyukuOfEqualDivision(double lonDeg, int32_t count) noexcept
{
    const int32_t n = count == 28 ? 28 : 27;
    int32_t part = 0;  // a longitude that is no number falls in the first mansion
    if (!rtl::CheckedTrunc(lonDeg * n / 360.0, part))
        part = 0;
    const int32_t k = part + 1;
    return k < 1 ? 1 : (k > n ? n : k);
}

int32_t SyukuOfWidths(double lonDeg, int32_t count) noexcept
{
    const int32_t* widths = count == 28 ? Widths28 : Widths27;
    const int32_t n = count == 28 ? 28 : 27;
    int32_t w = 0;  // a longitude that is no number falls in the first mansion
    if (!rtl::CheckedTrunc(lonDeg * 366.0 / 360.0, w))
        w = 0;
    int32_t upper = 0;
    for (int32_t k = 0; k < n; ++k) {
        upper += widths[k];
        if (w < upper)
            return k + 1;
    }
    return n;
}

void SyukuKeisan(int64_t T)
{
    const int32_t count = SyukuCount == 28 ? 28 : 27;
    if (SyukuMethod == 1 || SyukuMethod == 2) {
        // A moment the file does not hold, or a file that cannot be read, gives no Moon and so no
        // mansion: the drawing says so instead of placing the Moon at 0 degrees.
        int32_t status = 0;
        bool damaged = false;
        TEV64vmqxcommA1::PlanetPointData moon;
        try {
            moon = TEV64vmqxcommA1::PlanetPointDataRead2(T, SyukuLon, SyukuLat, SyukuSettei.EPHEMERIS,
                                                         SyukuSettei.BUNTEN, 0, 0, T, 1, status);
        } catch (const rtl::EInOutError& e) {
            status = 1;
            damaged = TEV64vmqxcommA1::IsEphemerisDamage(e);
        }
        SyukuEphemerisDamaged = damaged;
        if (status != 0) {
            SyukuMoonLon = 0;
            SyukuNo = 0;
            SyukuOutside = 2;
            return;
        }
        SyukuOutside = 0;
        SyukuMoonLon = moon.LP;
        SyukuNo = SyukuMethod == 1 ? SyukuOfEqualDivision(SyukuMoonLon, count) : SyukuOfWidths(SyukuMoonLon, count);
        return;
    }
    const double d = TableDayCount(T);
    TKyuDate date;
    if (KyuDateOfDayCount(d, LunarMonths, date) != 0) {
        SyukuKyu = TKyuDate{};
        SyukuNo = 0;
        SyukuOutside = 1;
        return;
    }
    SyukuOutside = 0;
    SyukuKyu = date;
    SyukuNo = SyukuOfKyuDate(date, count);
}

TSyukuRangeLines SyukuRangeLines()
{
    if (SyukuOutside == 2) {
        namespace A1 = TEV64vmqxcommA1;
        const std::string& path = SyukuSettei.EPHEMERIS;
        // (the cause of that moment: a damaged block it met, not one met before it)
        if (SyukuEphemerisDamaged || A1::EphemerisFileState(path) == A1::TEphemerisFileState::Damaged)
            return {A1::EphemerisDamagedText(path), A1::EphemerisDamagedAdvice};
        return {"天文暦の範囲外です", A1::EphemerisSpanText(path, SyukuSettei.ddu)};
    }
    const EastAsian::TMonthTableRange m =
        EastAsian::MonthTableRangeMessage(EastAsian::MonthTableDays(LunarMonths), SyukuTableCovers);
    return {m.Head, m.Dates};
}

bool SyukuTableCovers(double packedDate, double packedTime)
{
    namespace A1 = TEV64vmqxcommA1;
    const double zone = SyukuSettei.ddu;
    const int64_t et = A1::DYDTtoEphmerisTime(packedDate, packedTime, zone, 0);
    const auto ut = static_cast<int64_t>(std::trunc(A1::DYDTtoJuliandays(packedDate, packedTime, zone, 0) * 86400.0));
    TKyuDate date;
    return KyuDateOfDayCount(TableDayCount(et), LunarMonths, date) == 0 &&
           KyuDateOfDayCount(TableDayCount(ut), LunarMonths, date) == 0;
}

}  // namespace TEV64syuku1
