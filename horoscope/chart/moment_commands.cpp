#include "horoscope/chart/moment_commands.h"

#include <cmath>
#include <limits>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_points.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/searches.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

namespace {

using S = TMomentSearch;

constexpr TMomentCommand MomentTable[] = {
    // Natal lunations. N215 names the data as N211 does and also clears the return kind.
    {"N211", false, S::Lunation, 0, false, true, 46},
    {"N212", false, S::Lunation, 90, false, true, 47},
    {"N213", false, S::Lunation, 180, false, true, 48},
    {"N214", false, S::Lunation, 270, false, true, 49},
    {"N215", false, S::Lunation, 360, true, true, 46},
    // Transit lunations.
    {"N311", true, S::Lunation, 0, true, true, 490},
    {"N312", true, S::Lunation, 90, true, true, 491},
    {"N313", true, S::Lunation, 180, true, true, 492},
    {"N314", true, S::Lunation, 270, true, true, 493},
    {"N315", true, S::Lunation, 360, true, true, 490},
    // Progressed lunations.
    {"N360", true, S::ProgressedLunation, 0, true, false, 271},
    {"N361", true, S::ProgressedLunation, 90, true, false, 272},
    {"N362", true, S::ProgressedLunation, 180, true, false, 273},
    {"N363", true, S::ProgressedLunation, 270, true, false, 274},
    {"N364", true, S::ProgressedLunation, 360, true, false, 275},
    // Seasons of the natal moment. The next equinox asks for 360: asked for 0 from a moment a
    // year after an equinox, the search would take the year back and stay on the same equinox.
    {"N221", false, S::Season, 0, false, false, 52},
    {"N222", false, S::Season, 90, false, false, 53},
    {"N223", false, S::Season, 180, false, false, 54},
    {"N224", false, S::Season, 270, false, false, 55},
    {"N225", false, S::NextSeason, 360, false, false, 52},
    // Seasons of the transit moment.
    {"N321", true, S::Season, 0, true, false, 52},
    {"N322", true, S::Season, 90, true, false, 53},
    {"N323", true, S::Season, 180, true, false, 54},
    {"N324", true, S::Season, 270, true, false, 55},
    {"N325", true, S::NextSeason, 360, true, false, 52},
    // Personal seasons and lunations: the transit Sun or Moon at the natal Sun + target.
    {"N341", true, S::PersonalIngress, 0, true, false, 91},
    {"N342", true, S::PersonalIngress, 90, true, false, 92},
    {"N343", true, S::PersonalIngress, 180, true, false, 93},
    {"N344", true, S::PersonalIngress, 270, true, false, 94},
    {"N345", true, S::PersonalIngress, 360, true, false, 91},
    {"N346", true, S::PersonalLunation, 0, true, false, 96},
    {"N347", true, S::PersonalLunation, 90, true, false, 97},
    {"N348", true, S::PersonalLunation, 180, true, false, 98},
    {"N349", true, S::PersonalLunation, 270, true, false, 99},
    {"N350", true, S::PersonalLunation, 360, true, false, 96},
};

// Lunar returns step 28 days: a little over a sidereal month, so that "forward" from just before
// a return still reaches past it and the exact search then settles the nearest one.
constexpr TReturnCommand ReturnTable[] = {
    {"N331", 1, 0, 0, 31556926, 1e-4, 1e-4, false, 495},
    {"N332", 1, 0, 0, 31556926, 1e-4, 1e-4, true, 495},
    {"N335", 2, 0, 1, 31556926, 1e-4, 1e-4, false, 496},
    {"N336", 2, 0, 1, 31556926, 1e-4, 1e-4, true, 496},
    {"N333", 3, 1, 0, 2419200, 3e-4, 0, false, 497},
    {"N334", 3, 1, 0, 2419200, 3e-4, 4e-5, true, 497},
    {"N337", 4, 1, 1, 2419200, 3e-4, 0, false, 498},
    {"N338", 4, 1, 1, 2419200, 3e-4, 0, true, 498},
};

bool TabOk() noexcept { return ChartTabNumber >= 0 && ChartTabNumber <= 100; }

int64_t MomentOf(const NatalDataRecord& r) noexcept
{
    return DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
}

// Writes an ephemeris time into a record's packed date and time through the command scratch.
void WriteMoment(NatalDataRecord& r, int64_t et) noexcept
{
    ET = et;
    EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, YY, MM, DD, HH, MS, SC, r.Dymd, r.Dhms);
    YYMMDD = r.Dymd;
    HHMMSS = r.Dhms;
}

const std::string& ProgramText(int32_t n) { return LanguageDataStr[static_cast<std::size_t>(n)]; }
const std::string& CommonText(int32_t n) { return LanguageDataStr2[static_cast<std::size_t>(n)]; }

// Longitude of point (0 Sun, 1 Moon) in ring of pane 1.
double PaneLon(int32_t point, int32_t ring)
{
    return NPTPoints[static_cast<std::size_t>(point)][static_cast<std::size_t>(ring)][1].LP;
}

int64_t WholeYear() noexcept { return std::llround(SeasonYearSeconds); }

}  // namespace

std::span<const TMomentCommand> MomentCommands() noexcept { return MomentTable; }

const TMomentCommand* FindMomentCommand(std::string_view item) noexcept
{
    for (const TMomentCommand& c : MomentTable)
        if (c.Item == item) return &c;
    return nullptr;
}

int32_t RunMomentCommand(const TMomentCommand& command)
{
    if (!TabOk()) return 1;
    ChartVal& tab = ChartV[ChartTabNumber];
    NatalDataRecord& moved = command.Transit ? tab.TData : tab.NData1[0];
    const int64_t start = MomentOf(moved);
    const double natalSun = PaneLon(0, 0);  // read before anything changes
    const uint8_t titran = tab.TITRAN;
    int64_t found = start;
    switch (command.Search) {
    case S::Lunation:
        found = GETSUREI(start, command.Target);
        break;
    case S::ProgressedLunation:
        // The search recomputes the chart at each estimate: a return kind would move the
        // transit moment under it.
        tab.TITRAN = 0;
        found = GETSUREIP(start, command.Target);
        break;
    case S::Season:
        found = SunIngress(start, command.Target);
        if (!ChartSearchFailed && command.Target == 0 && std::llabs(start - found) < 1) {
            // The moment is the equinox itself: take the one a year before. Starting two days
            // short of it keeps the search clear of its own "standing on it" rule, which would
            // take one more year off.
            found = SunIngress(found - WholeYear() - 2 * 86400, 0);
        }
        break;
    case S::NextSeason:
        found = SunIngress(start + WholeYear(), command.Target);
        break;
    case S::PersonalIngress:
        found = PersonalSunIngress(start, natalSun, command.Target);
        break;
    case S::PersonalLunation:
        found = tukiichi(start, natalSun, command.Target);
        break;
    }
    if (ChartSearchFailed) {
        tab.TITRAN = titran;
        return 1;
    }
    WriteMoment(moved, found);
    moved.Dnam = command.CommonText ? CommonText(command.TextNo) : ProgramText(command.TextNo);
    if (!command.Transit) moved.Dnay.clear();
    if (command.ResetsTitran) tab.TITRAN = 0;
    return 0;
}

int32_t ReplacePhase(bool forward)
{
    if (!TabOk()) return 1;
    ChartVal& tab = ChartV[ChartTabNumber];
    const NatalDataRecord saved = tab.TData;
    const NatalDataRecord& natal = tab.NData1[0];
    const int64_t natalEt = MomentOf(natal);
    ChartReadClear();
    int32_t moonStatus = 0, sunStatus = 0;
    const double moon = ReadingPlanetPoint2(natalEt, natal.Dlon, natal.Dlat, 1, 0, moonStatus).LP;
    const double sun = ReadingPlanetPoint2(natalEt, natal.Dlon, natal.Dlat, 0, 0, sunStatus).LP;
    if (moonStatus != 0 || sunStatus != 0) return 1;
    double b = DC360(moon - sun);
    if (forward && std::fabs(b) < 1e-5) b = 360;
    if (!forward && b == 0) b = 360;
    // The lunation search treats exactly 0 and 360 as "new moon, the previous or the next one",
    // which here would skip one new moon forward or none back. A phase of 0 is asked as a plain
    // phase, like every other, a hair past the new moon.
    if (b == 360) b = 1e-9;
    const int64_t t1 = GETSUREI(MomentOf(tab.TData), b);
    if (ChartSearchFailed) return 1;
    const int64_t t = GETSUREI(forward ? t1 + 2592000 : t1 - 2505600, b);
    if (ChartSearchFailed) {
        tab.TData = saved;
        return 1;
    }
    WriteMoment(tab.TData, t);
    tab.TITRAN = 0;
    tab.TData.Dnam = ProgramText(179);
    return 0;
}

int64_t ProgressedPhaseEstimate(int64_t h, double natalPhase, double progressedPhase, bool forward) noexcept
{
    const auto cycle = static_cast<int64_t>(ProgressedPhaseCycle);
    const double near = DC180(progressedPhase - natalPhase);
    const double x = DC360(progressedPhase - natalPhase) / 360.0;
    if (!forward) {
        if (near >= 0 && near < 0.02) return h - cycle;  // just reached: the one a cycle before
        return h - static_cast<int64_t>(std::trunc(x * ProgressedPhaseCycle));
    }
    if (near >= 0 && near < 0.002) return h + cycle;
    return h + static_cast<int64_t>(std::trunc((1.0 - x) * ProgressedPhaseCycle));
}

int32_t ReplaceProgressedPhase(bool forward)
{
    if (!TabOk()) return 1;
    const int32_t tabNo = ChartTabNumber;
    ChartVal& tab = ChartV[tabNo];
    const NatalDataRecord saved = tab.TData;
    const uint8_t titran = tab.TITRAN;
    tab.TITRAN = 0;
    const double b = DC360(PaneLon(1, 0) - PaneLon(0, 0));
    const double d = DC360(PaneLon(1, 1) - PaneLon(0, 1));
    int64_t estimate = ProgressedPhaseEstimate(MomentOf(tab.TData), b, d, forward);
    int64_t best = estimate;
    double bestError = std::numeric_limits<double>::infinity();
    for (int32_t round = 0; round < ProgressedReplaceRounds; ++round) {
        WriteMoment(tab.TData, estimate);
        if (CulculatePoint(tabNo, 1) != 0) {
            tab.TData = saved;
            tab.TITRAN = titran;
            return 1;
        }
        // DC180 compares across 0/360: a natal phase of 359.99995 is met by 0.00002.
        const double error = DC180(DC360(PaneLon(1, 1) - PaneLon(0, 1)) - b);
        if (std::fabs(error) < bestError) {
            bestError = std::fabs(error);
            best = estimate;
        }
        if (std::fabs(error) <= 1e-4) break;
        estimate -= static_cast<int64_t>(std::trunc(error / 360.0 * ProgressedPhaseCycle));
    }
    WriteMoment(tab.TData, best);
    tab.TITRAN = 0;
    tab.TData.Dnam = ProgramText(forward ? 199 : 198);
    return 0;
}

std::span<const TReturnCommand> ReturnCommands() noexcept { return ReturnTable; }

const TReturnCommand* FindReturnCommand(std::string_view item) noexcept
{
    for (const TReturnCommand& c : ReturnTable)
        if (c.Item == item) return &c;
    return nullptr;
}

int64_t ReturnEstimate(const TReturnCommand& command, int64_t et, double movingLon, double referenceLon) noexcept
{
    const auto period = static_cast<int64_t>(command.Period);
    if (std::fabs(DC180(movingLon - referenceLon)) < command.Tolerance)
        return command.Forward ? et + period : et - period;
    // Time since the latest return at the mean rate.
    const auto since = static_cast<int64_t>(
        std::trunc(DC360(movingLon - referenceLon + command.Offset) / 360.0 * command.Period));
    return command.Forward ? et - since + period : et - since - period;
}

void RunReturnCommand(const TReturnCommand& command)
{
    if (!TabOk()) return;
    ChartVal& tab = ChartV[ChartTabNumber];
    const int64_t estimate = ReturnEstimate(command, MomentOf(tab.TData), PaneLon(command.Body, 2),
                                            PaneLon(command.Body, command.ReferenceRing));
    WriteMoment(tab.TData, estimate);
    tab.TITRAN = command.Titran;
    tab.TData.Dnam = CommonText(command.TextNo);
}

TReturnList ReturnListRows(int32_t tabNo)
{
    TReturnList list;
    if (tabNo < -1 || tabNo > 100) return list;
    const ChartVal& tab = ChartV[tabNo];
    const int32_t kind = tab.TITRAN;
    if (kind == 0) return list;
    const double s = kind > 4 ? 1.0 : -1.0;
    const double period = (kind == 1 || kind == 2 || kind == 5 || kind == 6) ? 365.2425 : 27.322;
    const int32_t k = (kind == 1 || kind == 4) ? 2 : 1;
    const double jd = DYDTtoJuliandays(tab.TData.Dymd, tab.TData.Dhms, BaseSettei.ddu, EPT);
    for (int32_t i = 0; i < 24; ++i) {
        if (i == 10 || i == 11) continue;  // the Ascendant and the Midheaven
        const double p = PaneLon(i, 2);
        // Pairs of cusp rows within the first person's rows 0..24: twelve pairs when every
        // second row is taken.
        for (int32_t j = 0; k * (j + 1) <= 24; ++j) {
            const double u = Ghouse[static_cast<std::size_t>(k * j)][2];
            const double v = Ghouse[static_cast<std::size_t>(k * (j + 1))][2];
            const double e1 = DC180(u - p);
            const double e2 = DC180(v - p);
            if (!(e1 < 0 && 0 < e2)) continue;
            const double moment = jd + s * DC180(e1) / DC180(e2 - e1) * period;
            TReturnListRow& row = list.Rows[static_cast<std::size_t>(list.Count++)];
            row.Point = i;
            double y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
            (void)JuliandaystoDYDT(moment, BaseSettei.ddu, EPT, y, mo, d, h, mi, sec, row.Dymd, row.Dhms);
            break;
        }
    }
    return list;
}

}  // namespace TEV64nptKZ001chartnpt
