/*
 * Turns the settings window's clicks and buttons into changes of the live point flags, aspect
 * choices and orbs. It also converts the fixed-equinox epoch between ephemeris time and three bar
 * positions, at the zone of the base settings. Pixel positions become indexes by floor division.
 * Every toggle refuses an index outside its table, so callers may pass any position straight in.
 */
#include "horoscope_small/settings_rules.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/timescale.h"
#include "east_asian/typed_input.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/wheel_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64horon701settei {

using namespace TEV64horon001;

namespace {

constexpr int32_t PointCount = 24;
constexpr int32_t AspectCount = 26;

// Rounds toward minus infinity, unlike integer division. For x 20, (20 - 28) / 18 gives -1 here
// where / would give 0, which would put a label-column click on aspect 0.
int32_t FloorDiv(int32_t a, int32_t b) noexcept
{
    return static_cast<int32_t>(std::floor(static_cast<double>(a) / b));
}

std::string DateText(double year, double month, double day)
{
    return rtl::FloatToStr(year) + LanguageDataStr2[420] + rtl::FloatToStr(month) + LanguageDataStr2[421] +
           rtl::FloatToStr(day) + LanguageDataStr2[422];
}

}  // namespace

// x 0..20 is column 0 and gives -1; x 45 is column 2 and gives point 1. Positions right of column
// 24 are held to point 23.
int32_t PointAt(int32_t x) noexcept
{
    const int32_t k = std::min(FloorDiv(x, PointCellWidth) - 1, PointCount - 1);
    return k < 0 ? -1 : k;
}

bool PointFlagToggle(int32_t k) noexcept
{
    if (k < 0 || k >= PointCount) return false;
    const auto i = static_cast<std::size_t>(k);
    // Hiding a point also takes its aspect lines away, and showing it brings them back.
    PLT[i] = PLT[i] == 0 ? 1 : 0;
    AST[i] = PLT[i];
    return true;
}

bool LineFlagToggle(int32_t k) noexcept
{
    if (k < 0 || k >= PointCount) return false;
    const auto i = static_cast<std::size_t>(k);
    const uint8_t before = AST[i];
    AST[i] = AST[i] == 0 ? 1 : 0;
    // A hidden point keeps AST 1, so the click changes nothing and returns false.
    if (PLT[i] == 1 && AST[i] == 0) AST[i] = 1;
    return AST[i] != before;
}

void PointGridButton(int32_t number) noexcept
{
    for (std::size_t k = 0; k < PLT.size(); ++k) {
        const bool upper = k >= 12;  // points 12..23: Vertex onwards
        switch (number) {
        // Buttons 1..3 set display and lines together. Buttons 4..6 touch only the lines: 4 makes
        // them follow the display, and 5 also takes the lines from points 12 on.
        case 1: PLT[k] = AST[k] = 0; break;
        case 2: PLT[k] = AST[k] = upper ? 1 : 0; break;
        case 3: PLT[k] = AST[k] = 1; break;
        case 4: AST[k] = PLT[k] == 1 ? 1 : 0; break;
        case 5: AST[k] = upper ? 1 : (PLT[k] == 1 ? 1 : 0); break;
        case 6: AST[k] = 1; break;
        default: return;
        }
    }
}

bool AspectGridClick(int32_t x) noexcept
{
    const int32_t c = FloorDiv(x - AspectLabelWidth, AspectCellWidth);
    // x 0..27 gives -2 or -1, the label column: every aspect is set to 1, not looked for.
    if (c == -1 || c == -2) {
        AspectUse.fill(1);
        return true;
    }
    return AspectToggle(c);
}

bool AspectToggle(int32_t k) noexcept
{
    if (k < 0 || k >= AspectCount) return false;
    auto& u = AspectUse[static_cast<std::size_t>(k)];
    u = u == 0 ? 1 : 0;
    return true;
}

void Aspect1syuSet() noexcept
{
    // 0 means looked for, so every aspect whose class is not 2 is on.
    for (std::size_t k = 0; k < AspectUse.size(); ++k) AspectUse[k] = AspectClass[k] != 2 ? 0 : 1;
}

const char* AspectLabelMark(int32_t k) noexcept
{
    if (k >= 1 && k <= 11) return "d";
    if (k >= 13 && k <= 23) return "s";
    return " ";
}

void AspectButton(int32_t number) noexcept
{
    switch (number) {
    case 15: AspectUse.fill(0); break;
    case 16: Aspect1syuSet(); break;
    case 17: AspectUse.fill(1); break;
    case 18:
        // The twelfth-harmonic set: the first kind plus the semi-sextiles and quincunxes.
        Aspect1syuSet();
        for (std::size_t k : {1u, 11u, 13u, 23u}) AspectUse[k] = 0;
        break;
    default: break;
    }
}

bool OrbFromText(const std::string& text, double& orb) noexcept
{
    return TypedInput::ReadNumber(text, 0, MaxTypedOrb, orb);
}

void OrbButton(int32_t number) noexcept
{
    switch (number) {
    // The ten orbs run in the order of the orb fields: major wide approaching and separating,
    // major tight, minor wide, minor tight, then the parallels wide and tight. So 19 keeps only
    // approaching orbs and 20 only separating ones.
    case 19: Orbs = {3, 0, 1, 0, 1, 0, 1, 0, 0, 0}; break;
    case 20: Orbs = {0, 3, 0, 1, 0, 1, 0, 1, 0, 0}; break;
    case 24: Orbs = {6, 6, 3, 3, 3, 3, 1, 1, 1, 1}; break;
    case 34: OrbDefault(); break;
    default: break;
    }
}

TEpochBars EpochBarsOf(int64_t epoch) noexcept
{
    double y, m, d, h, mi, s, date, time;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(epoch, BaseSettei.ddu, 0, y, m, d, h, mi, s, date, time);
    // Floor keeps the year in the century within 0..99 for negative years: year -50 gives century
    // -1 and year 50, and 1987 gives 19 and 87.
    const double century = std::floor(y / 100);
    TEpochBars bars;
    bars.Century = static_cast<int32_t>(std::clamp(century, double(EpochCenturyMin), double(EpochCenturyMax)));
    bars.Year = static_cast<int32_t>(std::clamp(y - 100 * century, 0.0, 99.0));
    bars.Month = static_cast<int32_t>(std::clamp(m, 1.0, 12.0));
    return bars;
}

double EpochPackedDate(const TEpochBars& bars) noexcept
{
    const double year = 100.0 * bars.Century + bars.Year;
    // Century 19, year 87, month 4 give 19870401; century -1, year 50, month 1 give year -50 and
    // -500101.
    const double packed = std::fabs(year) * 10000 + bars.Month * 100 + 1;
    return bars.Century < 0 ? -packed : packed;
}

int64_t EpochMoment(const TEpochBars& bars) noexcept
{
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(EpochPackedDate(bars), 0, BaseSettei.ddu, 0);
}

std::string EpochText(const TEpochBars& bars)
{
    double y, m, d, h, mi, s, date, time;
    // The packed date goes through Julian days and back, so the label shows the year and month as
    // the calendar reads that date.
    const double day = TEV64vmqxcommA1::DYDTtoJuliandays(EpochPackedDate(bars), 0, BaseSettei.ddu, 0);
    TEV64vmqxcommA1::JuliandaystoDYDT(day, BaseSettei.ddu, 0, y, m, d, h, mi, s, date, time);
    return DateText(y, m, 1);
}

std::string EpochTextOf(int64_t epoch)
{
    double y, m, d, h, mi, s, date, time;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(epoch, BaseSettei.ddu, 0, y, m, d, h, mi, s, date, time);
    return DateText(y, m, d);
}

}  // namespace TEV64horon701settei
