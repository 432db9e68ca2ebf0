/*
 * Converts between a fixed-equinox epoch moment or date and the three epoch scroll bars, and
 * formats the date shown beside them. Every conversion goes through the calendar routines at
 * BaseSettei.ddu in calendar EPT, so a change to either setting changes the bars and texts.
 */
#include "horoscope/settings/epoch.h"

#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/working_copies.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

namespace {

// The year, month and day are joined with the common texts 420, 421 and 422, in that order, with
// no padding.
std::string DateText(double year, double month, double day)
{
    return rtl::FloatToStr(year) + cs::LanguageDataStr2[420] + rtl::FloatToStr(month) + cs::LanguageDataStr2[421] +
           rtl::FloatToStr(day) + cs::LanguageDataStr2[422];
}

}  // namespace

TEpochBars EpochBarsOfDate(double year, double month) noexcept
{
    // floor, not truncation, keeps negative years right: -50 / 100 = -0.5 floors to -1, and -50 -
    // 100 × -1 gives year bar 50.
    const double century = std::floor(year / 100);
    TEpochBars bars;
    bars.Century = static_cast<int32_t>(std::clamp(century, double(EpochCenturyMin), double(EpochCenturyMax)));
    // The year bar uses the unclamped century, so year 10150 gives century 100 (clamped from 101)
    // and year bar 50.
    bars.Year = static_cast<int32_t>(std::clamp(year - 100 * century, 0.0, 99.0));
    bars.Month = static_cast<int32_t>(std::clamp(month, 1.0, 12.0));
    return bars;
}

TEpochBars EpochBarsOf(int64_t ephemerisTime) noexcept
{
    double y, m, d, h, mi, s, date, time;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(ephemerisTime, cs::BaseSettei.ddu, cs::EPT, y, m, d, h, mi, s, date,
                                                     time);
    return EpochBarsOfDate(y, m);
}

double EpochDayNumber(const TEpochBars& bars) noexcept
{
    return TEV64vmqxcommA1::DYDTtoJuliandays(EpochPackedDate(bars.Century, bars.Year, bars.Month), 0,
                                             cs::BaseSettei.ddu, cs::EPT);
}

std::string EpochText(const TEpochBars& bars)
{
    double y, m, d, h, mi, s, date, time;
    TEV64vmqxcommA1::JuliandaystoDYDT(EpochDayNumber(bars), cs::BaseSettei.ddu, cs::EPT, y, m, d, h, mi, s, date, time);
    // The day is fixed at 1 whatever the calendar returns, since the bars always stand for a
    // month's first day.
    return DateText(y, m, 1);
}

std::string EpochTextOf(int64_t ephemerisTime)
{
    double y, m, d, h, mi, s, date, time;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(ephemerisTime, cs::BaseSettei.ddu, cs::EPT, y, m, d, h, mi, s, date,
                                                     time);
    // Unlike EpochText, this keeps the moment's real day.
    return DateText(y, m, d);
}

}  // namespace TEV64nptKZ701settei
