// The moments the lunation, season, personal-chart, re-placing and return commands find, against
// Swiss Ephemeris over 1980-2020: the command's packed local moment is turned into UT by the core
// and compared with the elongation root, Sun or Moon crossing that Swiss Ephemeris finds near it.
// Over these years the two Delta T tables agree to about a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/moment_commands.h"
#include "tests/core/swe_reference.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using SweReference::TWorst;
using TEV64vmqxcommA1::DC180;
using TEV64vmqxcommA1::DC360;

// The ephemeris file holds geometric positions with nutation: Swiss Ephemeris without light
// time, aberration and deflection.
constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;

// Starting moments (ephemeris time) spread over 1980-2019 with varied phases and seasons.
int64_t StartOf(int k) { return 3830000000LL + k * 88888888LL + (k % 5) * 777777LL; }
constexpr int Starts = 14;

int64_t MomentOf(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::DYDTtoEphmerisTime(r.Dymd, r.Dhms, BaseSettei.ddu, EPT);
}
void SetMoment(NatalDataRecord& r, int64_t et)
{
    double y, mo, d, h, mi, s;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
}
/// Julian day (UT) of a record's local moment, by the core's calendar.
double JdUT(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::DYDTtoJuliandays(r.Dymd, r.Dhms, BaseSettei.ddu, EPT) + 2400000.5;
}
double LonUT(double jdUT, int32_t body)
{
    double xx[6] = {};
    char err[AS_MAXCH] = {};
    EXPECT_GE(swe_calc_ut(jdUT, body, Frame, xx, err), 0) << err;
    return xx[0];
}
double LonTT(double jdTT, int32_t body)
{
    double xx[6] = {};
    EXPECT_TRUE(SweReference::Calc(jdTT, body, Frame & ~SEFLG_SWIEPH, xx));
    return xx[0];
}
/// Julian day (UT) near jdUT when DC180(Moon - Sun - target) = 0 (Newton on swe_calc_ut).
double ElongationRootUT(double target, double jdUT)
{
    for (int i = 0; i < 30; ++i) {
        double m[6], s[6];
        swe_calc_ut(jdUT, SE_MOON, Frame | SEFLG_SPEED, m, nullptr);
        swe_calc_ut(jdUT, SE_SUN, Frame | SEFLG_SPEED, s, nullptr);
        const double f = DC180(m[0] - s[0] - target);
        jdUT -= f / (m[3] - s[3]);
        if (std::fabs(f) < 1e-10) break;
    }
    return jdUT;
}
/// Julian day (TT) near jdTT when the Moon - Sun elongation equals target (Newton on swe_calc).
double ElongationRootTT(double target, double jdTT)
{
    for (int i = 0; i < 30; ++i) {
        double m[6], s[6];
        SweReference::Calc(jdTT, SE_MOON, (Frame & ~SEFLG_SWIEPH) | SEFLG_SPEED, m);
        SweReference::Calc(jdTT, SE_SUN, (Frame & ~SEFLG_SWIEPH) | SEFLG_SPEED, s);
        const double f = DC180(m[0] - s[0] - target);
        jdTT -= f / (m[3] - s[3]);
        if (std::fabs(f) < 1e-10) break;
    }
    return jdTT;
}
double SolCross(double lon, double jdUT)
{
    char err[AS_MAXCH] = {};
    const double r = swe_solcross_ut(DC360(lon), jdUT, Frame, err);
    EXPECT_GT(r, jdUT) << err;
    return r;
}
double MoonCross(double lon, double jdUT)
{
    char err[AS_MAXCH] = {};
    const double r = swe_mooncross_ut(DC360(lon), jdUT, Frame, err);
    EXPECT_GT(r, jdUT) << err;
    return r;
}

class MomentReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SweReference::Init();
        ChartStateReset();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        ChartV[0].TIHOUSE = 5;
        ChartV[0].TIPROG = 0;  // day for a year
        ChartV[0].NData1[0] = {19750523, 174500, 139.7667, 35.6833, "n", "", "", 1, false};
        ChartV[0].TData = {20000101, 0, 135.5, 34.7, "t", "", "", 0, false};
    }
    static void Draw() { ASSERT_EQ(CulculatePoint(0, 1), 0); }
    static void Run(const char* item) { ASSERT_EQ(RunMomentCommand(*FindMomentCommand(item)), 0) << item; }
    static void Natal(int64_t et)
    {
        SetMoment(ChartV[0].NData1[0], et);
        Draw();
    }
};

TEST_F(MomentReference, LunationsAndPhaseReplacing)
{
    // The search stops within 1e-6 degree of elongation and stores whole seconds; the file's
    // Moon and Sun add about 1e-5 degree (0.1 s). Tolerance 2 s.
    struct Row { const char* Item; bool Transit; double Target; };
    const Row rows[] = {
        {"N211", false, 0}, {"N212", false, 90}, {"N213", false, 180}, {"N214", false, 270}, {"N215", false, 0},
        {"N311", true, 0},  {"N312", true, 90},  {"N313", true, 180},  {"N314", true, 270},  {"N315", true, 0},
    };
    TWorst worst{"lunations N211-N315"}, replaced{"phase re-placing N316/N317"};
    for (int k = 0; k < Starts; ++k) {
        for (const Row& r : rows) {
            NatalDataRecord& moved = r.Transit ? ChartV[0].TData : ChartV[0].NData1[0];
            SetMoment(moved, StartOf(k));
            Run(r.Item);
            const double jd = JdUT(moved);
            const double e = (jd - ElongationRootUT(r.Target, jd)) * 86400;
            worst.Add(e, jd);
            EXPECT_LT(std::fabs(e), 2.0) << r.Item << " from " << StartOf(k);
        }
        // Re-placing: the transit phase equals the natal one.
        Natal(StartOf(Starts - 1 - k) - 500 * 86400LL);
        const double natalJd = JdUT(ChartV[0].NData1[0]);
        const double b = DC360(LonUT(natalJd, SE_MOON) - LonUT(natalJd, SE_SUN));
        for (bool forward : {false, true}) {
            SetMoment(ChartV[0].TData, StartOf(k));
            ASSERT_EQ(ReplacePhase(forward), 0);
            const double jd = JdUT(ChartV[0].TData);
            const double e = (jd - ElongationRootUT(b, jd)) * 86400;
            replaced.Add(e, jd);
            EXPECT_LT(std::fabs(e), 2.0) << (forward ? "N317" : "N316") << " from " << StartOf(k);
        }
    }
    worst.Print("s", 2);
    replaced.Print("s", 2);
}

TEST_F(MomentReference, SeasonsAndPersonalCharts)
{
    // Ingresses stop within 1e-9 degree and come at or after the moment within the second; the
    // personal searches stop within 1e-6 (Sun) and 1e-4 degree (Moon, then one more step), and
    // the natal Sun of the file differs from Swiss Ephemeris by about 1e-5 degree (1 s of Sun,
    // 0.1 s of Moon). Tolerance 2 s.
    struct Row { const char* Item; bool Transit; double Target; };
    const Row seasons[] = {
        {"N221", false, 0}, {"N222", false, 90}, {"N223", false, 180}, {"N224", false, 270}, {"N225", false, 0},
        {"N321", true, 0},  {"N322", true, 90},  {"N323", true, 180},  {"N324", true, 270},  {"N325", true, 0},
    };
    const Row personal[] = {
        {"N341", true, 0}, {"N342", true, 90}, {"N343", true, 180}, {"N344", true, 270}, {"N345", true, 0},
        {"N346", true, 0}, {"N347", true, 90}, {"N348", true, 180}, {"N349", true, 270}, {"N350", true, 0},
    };
    TWorst season{"seasons N221-N325"}, sun{"personal ingresses N341-N345"}, moon{"personal lunations N346-N350"};
    for (int k = 0; k < Starts; ++k) {
        for (const Row& r : seasons) {
            NatalDataRecord& moved = r.Transit ? ChartV[0].TData : ChartV[0].NData1[0];
            SetMoment(moved, StartOf(k));
            Run(r.Item);
            const double jd = JdUT(moved);
            const double e = (jd - SolCross(r.Target, jd - 3)) * 86400;
            season.Add(e, jd);
            EXPECT_LT(std::fabs(e), 2.0) << r.Item << " from " << StartOf(k);
        }
        // Standing on the equinox: N221 and N321 go a year back, N225 and N325 a year forward.
        for (const char* item : {"N221", "N225", "N321", "N325"}) {
            NatalDataRecord& moved = item[1] == '2' ? ChartV[0].NData1[0] : ChartV[0].TData;
            SetMoment(moved, StartOf(k));
            Run(item[1] == '2' ? "N221" : "N321");
            const double on = JdUT(moved);
            Run(item);
            const double jd = JdUT(moved);
            EXPECT_NEAR((jd - on) / 365.2422, std::string_view(item).ends_with('1') ? -1.0 : 1.0, 0.001) << item;
            const double e = (jd - SolCross(0, jd - 3)) * 86400;
            season.Add(e, jd);
            EXPECT_LT(std::fabs(e), 2.0) << item << " on the equinox from " << StartOf(k);
        }
        Natal(StartOf(Starts - 1 - k) - 3000 * 86400LL);
        const double natalSun = LonUT(JdUT(ChartV[0].NData1[0]), SE_SUN);
        for (const Row& r : personal) {
            SetMoment(ChartV[0].TData, StartOf(k));
            Run(r.Item);
            const double jd = JdUT(ChartV[0].TData);
            const bool isMoon = std::string_view(r.Item) >= "N346";
            const double ref = isMoon ? MoonCross(natalSun + r.Target, jd - 1) : SolCross(natalSun + r.Target, jd - 3);
            const double e = (jd - ref) * 86400;
            (isMoon ? moon : sun).Add(e, jd);
            EXPECT_LT(std::fabs(e), 2.0) << r.Item << " from " << StartOf(k);
        }
    }
    season.Print("s", 2);
    sun.Print("s", 2);
    moon.Print("s", 2);
}

TEST_F(MomentReference, ReturnsAfterTheRedrawSettlesThem)
{
    // The return search stops within 2e-5 degree of the Sun (0.9 s) and 6e-5 of the Moon (0.4 s)
    // on whole seconds; with the file's interpolation 4 s holds both. Progressed references are
    // Swiss Ephemeris' Sun or Moon at N + delta / 365.2422 days.
    TWorst natal{"returns N331-N334"}, progressed{"progressed returns N335-N338"};
    for (int k = 0; k < Starts; ++k) {
        Natal(StartOf(Starts - 1 - k) - 4000 * 86400LL);
        const int64_t natalEt = MomentOf(ChartV[0].NData1[0]);
        const double natalJd = JdUT(ChartV[0].NData1[0]);
        for (const TReturnCommand& c : ReturnCommands()) {
            SetMoment(ChartV[0].TData, StartOf(k));
            ChartV[0].TITRAN = 0;
            Draw();
            RunReturnCommand(c);
            Draw();
            const int32_t body = c.Body == 0 ? SE_SUN : SE_MOON;
            const double jd = JdUT(ChartV[0].TData);
            double target = LonUT(natalJd, body);
            if (c.ReferenceRing == 1) {
                const double delta = static_cast<double>(MomentOf(ChartV[0].TData) - natalEt) / 86400.0;
                target = LonTT(SweReference::JdOf(natalEt) + delta / ProgressYearDays, body);
            }
            const double ref = body == SE_SUN ? SolCross(target, jd - 5) : MoonCross(target, jd - 2);
            const double e = (jd - ref) * 86400;
            (c.ReferenceRing == 0 ? natal : progressed).Add(e, jd);
            EXPECT_LT(std::fabs(e), 4.0) << c.Item << " from " << StartOf(k);
        }
    }
    natal.Print("s", 4);
    progressed.Print("s", 4);
}

TEST_F(MomentReference, ProgressedLunationsAndReplacing)
{
    // The progressed elongation is that of Swiss Ephemeris at N + delta / 365.2422 days: its root
    // in progressed time, carried back to transit time. The progressed-lunation search cuts its
    // moment down to whole ten minutes, so it lies up to 10 minutes before the root; the chart
    // engine rounds the progressed moment to the second, which is 365 s of transit time, so the
    // elongation it sees steps by about 1.4e-4 degree and the root it finds can stand 3 minutes
    // off either way: the window is [-13.1, 3.1] minutes. The re-placing stops within 1e-4
    // degree of progressed elongation, about 4.3 minutes (tolerance 5 min).
    TWorst lunation{"progressed lunations N360-N364"}, replaced{"progressed re-placing N318/N319"};
    const double targets[] = {0, 90, 180, 270, 360};
    const char* items[] = {"N360", "N361", "N362", "N363", "N364"};
    auto rootMinutes = [](int64_t natalEt, int64_t found, double target) {
        const double natalTT = SweReference::JdOf(natalEt);
        const double progressedTT = natalTT + static_cast<double>(found - natalEt) / 86400.0 / ProgressYearDays;
        const double root = ElongationRootTT(target, progressedTT);
        const double rootEt = static_cast<double>(natalEt) + (root - natalTT) * ProgressYearDays * 86400.0;
        return (static_cast<double>(found) - rootEt) / 60.0;
    };
    for (int k = 0; k < 6; ++k) {
        Natal(StartOf(2 * k) - 20 * 365 * 86400LL);
        const int64_t natalEt = MomentOf(ChartV[0].NData1[0]);
        for (int i = 0; i < 5; ++i) {
            SetMoment(ChartV[0].TData, StartOf(2 * k + 1));
            ChartV[0].TITRAN = (i % 2) ? 3 : 0;  // from a lunar return chart too
            Run(items[i]);
            const int64_t found = MomentOf(ChartV[0].TData);
            const double e = rootMinutes(natalEt, found, DC360(targets[i]));
            lunation.Add(e, SweReference::JdOf(found));
            EXPECT_GT(e, -13.1) << items[i] << " from " << StartOf(2 * k + 1);
            EXPECT_LT(e, 3.1) << items[i] << " from " << StartOf(2 * k + 1);
        }
        const double natalTT = SweReference::JdOf(natalEt);
        const double b = DC360(LonTT(natalTT, SE_MOON) - LonTT(natalTT, SE_SUN));
        for (bool forward : {false, true}) {
            SetMoment(ChartV[0].TData, StartOf(2 * k + 1));
            Draw();
            ASSERT_EQ(ReplaceProgressedPhase(forward), 0);
            const int64_t found = MomentOf(ChartV[0].TData);
            const double e = rootMinutes(natalEt, found, b);
            replaced.Add(e, SweReference::JdOf(found));
            EXPECT_LT(std::fabs(e), 5.0) << (forward ? "N319" : "N318") << " from " << StartOf(2 * k + 1);
        }
    }
    lunation.Print("min", 13.1);
    replaced.Print("min", 5);
}

}  // namespace
