#include "east_asian/four_pillars/chart.h"

#include <cmath>

#include "east_asian/four_pillars/colors.h"
#include "east_asian/sexagenary.h"
#include "platform/rtl/checked.h"
#include "platform/rtl/numbers.h"

namespace TEV64sichu1 {

using namespace EastAsian;

using namespace TEV64vmqxcommA1;

TSichuChart Chart;
int32_t FlowYear = 2000;
int32_t StartAgeSwitch = 0;
TSichuInputs ChartInputs;

namespace {
// Degrees of the Sun's mean motion in three days: one year of age on the luck pillars.
constexpr double ThreeDaysDeg = 2.956942;
}  // namespace

int32_t StartAge(double e, int32_t direction, int32_t startSwitch) noexcept
{
    double years = 0;
    if (startSwitch == 0)
        years = direction > 0 ? std::floor((30 - e) / ThreeDaysDeg + 1) : std::floor(e / ThreeDaysDeg) + 1;
    else
        years = direction > 0 ? std::floor((30 - e) / 3 + 0.5) : std::floor(e / 3 + 0.5);
    int32_t age = 0;  // an arc that is no number (a longitude the ephemeris could not give) starts at 0
    return rtl::CheckedTrunc(years, age) ? age : 0;
}

std::array<int32_t, 11> GodColours(int32_t pattern, const std::array<int32_t, 11>& n, int32_t G, int32_t B,
                                   int32_t line) noexcept
{
    // Gods: 0 比肩 1 劫財 2 食神 3 傷官 4 偏財 5 正財 6 偏官 7 正官 8 偏印 9 印綬.
    std::array<int32_t, 11> c;
    c.fill(line);
    auto set = [&c](int32_t colour, std::initializer_list<int32_t> gods) {
        for (int32_t g : gods) c[g] = colour;
    };
    switch (pattern) {
    case 0:
        set(G, {2});
        if (n[0] > 2 && n[2] == 1) {
            set(B, {2, 0});
            if (n[7] > 1) set(G, {2, 0});
        }
        set(B, {3});
        if (n[0] + n[1] > 2) set(G, {0, 1, 3});
        set(G, {7});
        set(B, {9});
        if (n[4] + n[5] > 0) set(G, {9, 4, 5});
        break;
    case 1:
        set(B, {0, 1});
        if (n[6] + n[7] > 0) set(G, {0, 1});
        set(B, {3});
        if (n[4] + n[5] > 0) set(G, {3, 4, 5});
        set(B, {9});
        if (n[6] + n[7] > 0) set(G, {9, 6, 7});
        break;
    case 2:
        set(G, {0, 1});
        set(B, {8});
        if (n[8] > 0) {
            set(B, {2});
            if (n[4] > 0) set(G, {2, 4, 8});
        }
        if (n[2] > 2) {
            set(B, {2});
            if (n[8] > 0) set(G, {2, 8});
        }
        break;
    case 3:
        set(G, {4, 5, 9});
        set(B, {1});
        if (n[6] > 0) set(G, {1, 6});
        break;
    case 4:
    case 5:
        set(G, {2, 3, 6, 7});
        set(B, {0, 1});
        if (n[6] + n[7] > 0) set(G, {0, 1});
        if (pattern == 5 && n[4] + n[5] > 3) set(B, {4, 5});
        break;
    case 6:
        set(G, {2, 9});
        set(B, {5, 7});
        if (n[2] + n[9] > 3) set(B, {2, 9});
        if (n[0] + n[1] > 0) set(G, {0, 1, 5});
        if (n[0] + n[2] + n[3] > 0) set(G, {0, 2, 3, 7});
        break;
    case 7:
        set(G, {4, 5, 9});
        set(B, {2, 3, 7});
        if (n[4] + n[5] + n[9] > 0) set(G, {2, 3});
        set(B, {6});
        if (n[9] > 0) set(G, {6});
        break;
    case 8:
        set(G, {3, 4, 5});
        set(B, {2, 6, 9, 8});
        if (n[3] > 0) set(G, {6});
        break;
    case 9:
        set(G, {6, 7});
        set(B, {5});
        if (n[0] + n[1] > 0) set(G, {5, 0, 1});
        if (n[6] + n[7] > 3) set(B, {6, 7});
        break;
    default:
        break;
    }
    c[10] = line;
    return c;
}

TSichuChart SichuChart(int64_t moment, const TSichuInput& in)
{
    TSichuChart c;
    c.FirstFlowYear = in.FlowYear - 5;
    SunReadFailures = 0;
    SunReadDamaged = false;

    const TPillars p = SichuPillars(moment, in.Lon, 0);
    for (int i = 0; i < 4; ++i) {
        c.Number[i] = p.P[i].Number;
        c.Stem[i] = p.P[i].Stem;
        c.Branch[i] = p.P[i].Branch;
        c.Star[i] = p.P[i].Star;
    }
    c.Descending = p.Descending;
    c.Branch[4] = Mod12(5 - c.Branch[1] - c.Branch[3]);

    // Hidden stems: the year's by the days since 立春 on a 31-day scale of the whole year, the
    // month's by the days since the month's opening term; the others take the main stem.
    const double lambda = SunLongitude(moment);
    const double b = DC360(lambda - 315);
    const double e = b - 30 * std::floor(b / 30);
    c.Hidden[0] = ZoukanIndex(b / 360 * 31, c.Branch[0]);
    c.Hidden[1] = ZoukanIndex(e / 30 * 31, c.Branch[1]);
    for (int i = 2; i < 5; ++i) c.Hidden[i] = ZoukanIndex(31, c.Branch[i]);

    // Luck pillars run forward for a yang year and a man or a yin year and a woman.
    const int32_t yearStem = c.Stem[0];
    c.Direction = ((yearStem % 2 == 0 && in.Sex == 0) || (yearStem % 2 == 1 && in.Sex == 1)) ? 1 : -1;
    c.StartAge = StartAge(e, c.Direction, in.StartSwitch);
    for (int i = 0; i < 12; ++i) {
        c.Luck[i].Stem = Mod10(c.Stem[1] + c.Direction * i);
        c.Luck[i].Branch = Mod12(c.Branch[1] + c.Direction * i);
        c.Luck[i].Star = NineUp(c.Star[1] - c.Direction * i - 1);
    }

    const int32_t day = c.Stem[2];
    for (int i = 0; i < 4; ++i) {
        c.StemGod[i] = TenGod(c.Stem[i], day);
        c.HiddenGod[i] = TenGod(c.Hidden[i], day);
    }
    c.StemGod[2] = 10;
    for (auto& n : c.Number) n = static_cast<int32_t>(ModFloor(n, 60));
    for (int i = 0; i < 5; ++i) c.Stage[i] = TwelveStage(c.Branch[i], day);

    const int32_t yearStar = c.Star[0];
    for (auto& r : c.Luck) {
        r.God = TenGod(r.Stem, day);
        r.Stage = TwelveStage(r.Branch, day);
        r.Palace = PalaceOf(yearStar, r.Star);
    }
    // Flow years: 1804 is a 甲子 year.
    for (int i = 0; i < 12; ++i) {
        const int32_t y = c.FirstFlowYear + i;
        c.FlowYear[i] = {TenGod(Mod10(y - 4), day), TwelveStage(Mod12(y - 4), day), NineUp(yearStar + y - 7)};
    }
    // Flow months from the 寅 month of the flow year to the 丑 month of the next January.
    c.FlowMonthBase = static_cast<int32_t>(ModFloor(static_cast<int64_t>(in.FlowYear) * 12 + 134, 180));
    for (int i = 0; i < 12; ++i) {
        const int32_t n = c.FlowMonthBase + i;
        c.FlowMonth[i] = {TenGod(Mod10(n), day), TwelveStage(Mod12(n), day), NineUp(yearStar + n + 3)};
    }

    c.Void = 10 - 2 * (c.Number[2] / 10);
    c.CycleOrigin = Mod12(c.Void + Mod12(c.Branch[0]) % 2);

    auto notCentre = [&c](int32_t palace) { return palace == 5 ? (c.Descending == 1 ? 4 : 6) : palace; };
    c.Tilt = notCentre(NineUp(yearStar - c.Star[1] + 4));
    c.Body = notCentre(NineUp(yearStar - c.Star[2] + 4));

    ShinsatuSet(c);

    c.GodCount.fill(0);
    for (int i = 0; i < 4; ++i) {
        ++c.GodCount[c.StemGod[i]];
        ++c.GodCount[c.HiddenGod[i]];
    }
    c.GodColour = GodColours(c.HiddenGod[1], c.GodCount, in.Good, in.Bad, in.Line);
    // Every step above that read the Sun (立春, the 節, the solstice of the day star, the hidden
    // stems and the luck pillars' start) needs a position the file holds.
    c.InEphemeris = SunReadFailures == 0;
    return c;
}

int32_t SichuCalc(int64_t moment)
{
    TSichuInput in;
    in.Lon = SichuPerson.Dlon;
    in.Sex = SichuPerson.Dsex;
    in.FlowYear = FlowYear;
    in.StartSwitch = StartAgeSwitch;
    in.Good = ColorSet.Daikichi;
    in.Bad = ColorSet.Daikyou;
    in.Line = ColorSet.Line;
    const TSichuChart computed = SichuChart(moment, in);
    if (computed.InEphemeris) {
        Chart = computed;
        ChartInputs = {SichuPerson, moment, FlowYear, StartAgeSwitch};
        return ChartComputed;
    }
    if (!Chart.InEphemeris) {
        // Nothing before to keep: no value of the failed read is kept either.
        Chart = TSichuChart{};
        return ChartNone;
    }
    SichuPerson = ChartInputs.Person;
    FlowYear = ChartInputs.FlowYear;
    StartAgeSwitch = ChartInputs.StartSwitch;
    return ChartRefused;
}

bool HasSichuChart() noexcept { return Chart.InEphemeris; }

namespace {

std::string RangeText()
{
    const std::array<std::string, 2> lines = SichuRangeLines();
    return lines[1].empty() ? lines[0] : lines[0] + "\r" + lines[1];
}

}  // namespace

std::string SichuRefusedText(const TEV64vmqxcommA1::NatalDataRecord& person)
{
    const std::string when =
        rtl::FormatFloat("00000000", person.Dymd) + " " + rtl::FormatFloat("000000", person.Dhms);
    return (person.Dnam.empty() ? when : person.Dnam + "  " + when) + "\r" + RangeText() + "\r" +
           "命式は前のままにします。";
}

std::string SichuNoChartText() { return "命式がありません。\r" + RangeText(); }

}  // namespace TEV64sichu1
