/*
 * Holds the chart tables that drawing and inspection share, and wraps every ephemeris read so that
 * a failure becomes fallback values plus at most one report. ReadingPlanetPoint, ReadChartPoint
 * and ReadingPlanetPoint2 each catch rtl::EInOutError, substitute values on failure and call
 * ReportFailure. ReportFailure counts the failure, keeps the first failed moment, stops the timer
 * and tells the text only once until ChartReadClear resets the shown flag. While a
 * TChartDrawingReads lives, DrawingDepth is above zero, and a text ShownFailures has already seen
 * is not told again. SetPlanetsPointsLPRAHH and SetPlanetsPointsLPRAHH2 copy a read into a points
 * table through CopyRing, which adds horizon coordinates and the ring's user point.
 */
#include "horoscope/chart/chart_tables.h"

#include <cmath>

#include "core/angles.h"
#include "core/missing_file_texts.h"
#include "core/shown_failures.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_change.h"
#include "platform/rtl/errors.h"

namespace TEV64nptKZ001chartnpt {

using namespace TEV64vmqxcommA1;

PlanetPointNPT NPTPoints{};
PlanetPoints PP{};
PlanetPoints ppk{};
houseDegree Ghouse{};
Aspects Tasp;
int64_t Etnatal = 0, Etnatal2 = 0, Etprogr = 0, Etprogr2 = 0, Ettrans = 0;
double r3H = 0;
double r3Hlat = 0;
std::array<std::array<double, 201>, 48> cPPL{};
std::array<std::array<double, 201>, 48> cPPD{};
double Lp = 0, Dc = 0, Ra = 0, Bp = 0, HHx = 0, HHz = 0;
int64_t GouseiMoment = 0;
double GouseiDymd = 0, GouseiDhms = 0;
int32_t ChartReadFailures = 0;
bool ChartFailureShown = false;
TRangeArray<bool, 1, 4> ChartPaneValid;
int64_t ChartFailedMoment = 0;
TRangeArray<int64_t, 1, 4> ChartPaneFailedMoment;
void (*ChartStopTimer)() = nullptr;
void (*ChartMessage)(const std::string& text) = nullptr;

namespace {

constexpr double Micro = 1000000.0;

}  // namespace

// Takes the first non-empty text: the explained failure, then language text 164, then the plain
// file-read text.
std::string ChartEphemerisFailureText(const std::string& ephemerisFile, int64_t et, double zone)
{
    if (std::string text = EphemerisExplainedFailureText(ephemerisFile, et, zone); !text.empty()) return text;
    if (!LanguageDataStr[164].empty()) return LanguageDataStr[164];
    return EphemerisFileReadFailedText(ephemerisFile);
}

std::string ChartPaneFailureText(int32_t pane)
{
    // A pane outside 1..4 falls back to the first failed moment of the whole computation.
    const int64_t et = pane >= 1 && pane <= 4 ? ChartPaneFailedMoment[pane] : ChartFailedMoment;
    return ChartEphemerisFailureText(BaseSettei.EPHEMERIS, et, BaseSettei.ddu);
}

bool ChartPanePositionsRead(int32_t pane, bool& told)
{
    // A pane outside 1..4 never counts as read, so it always goes on to the report path.
    if (pane >= 1 && pane <= 4 && ChartPaneValid[pane]) return true;
    if (!told) {
        told = true;
        if (ChartMessage != nullptr) ChartMessage(ChartPaneFailureText(pane));
    }
    return false;
}

namespace {

// The faults already told: drawing the same chart again (a resize, the start-up's second
// drawing) does not tell them again.
TShownEphemerisFailures ShownFailures;
// Number of live TChartDrawingReads objects; nested drawings add up, and zero means no drawing is
// in progress.
int32_t DrawingDepth = 0;

void ReportFailure(int64_t et, const std::string& ephemerisFile)
{
    // The post-increment makes only the first failure since ChartReadClear set ChartFailedMoment;
    // later failures only count. The timer is stopped at every failure.
    if (ChartReadFailures++ == 0) ChartFailedMoment = et;
    if (ChartStopTimer != nullptr) ChartStopTimer();
    if (!ChartFailureShown) {
        ChartFailureShown = true;
        if (ChartMessage == nullptr) return;
        const std::string text = ChartEphemerisFailureText(ephemerisFile, et, BaseSettei.ddu);
        // FirstTime is evaluated before DrawingDepth, so it sees every reported text. Outside a
        // drawing the text is always told; inside one, only when FirstTime returns true.
        if (ShownFailures.FirstTime(ephemerisFile, et, text) || DrawingDepth == 0) ChartChangeTell(text);
    }
}

// With BUNTEN 4 every ring uses SyunbuntenTime. Otherwise ring 0 is natal, ring 1 progressed and
// any other ring transit. second selects the second person's time, which the transit ring does not
// have.
int64_t RingEpoch(int32_t ring, bool second)
{
    if (BaseSettei.BUNTEN == 4) return SyunbuntenTime;
    if (ring == 0) return second ? Etnatal2 : Etnatal;
    if (ring == 1) return second ? Etprogr2 : Etprogr;
    return Ettrans;
}

void CopyRing(int32_t ring, int32_t pane, const PlanetPoints& points, PlanetPointNPT& table, int32_t offset,
              int32_t userEntry)
{
    // A non-zero offset (24) marks the second person's half of the table.
    const int64_t epoch = RingEpoch(ring, offset != 0);
    const auto r = static_cast<std::size_t>(ring);
    const THorizonFrame frame = HorizonFrame(epoch, r3H, r3Hlat);  // one obliquity and latitude for the ring
    // The 24 points go through the horizon conversion together (the batch form gives each
    // point the single form's values).
    static_assert(HorizonBatchSize >= 24);
    // LP and DC are rounded before they enter the batch, so the horizon values come from the
    // stored, rounded positions.
    double lp[24], dc[24], ra[24], bp[24], hx[24], hz[24];
    for (std::size_t k = 0; k < 24; ++k) {
        const PlanetPointData& s = points[k];
        PlanetPointData& d = table[k + static_cast<std::size_t>(offset)][r][pane];
        d.LP = lp[k] = Marume(s.LP, Micro);
        d.DC = dc[k] = Marume(s.DC, Micro);
        d.DX = Marume(s.DX, Micro);
        d.DR = s.DR;
    }
    // One batch call converts all 24 points with the single frame built above.
    LpDcToRaBpHHxHHz(lp, dc, 24, frame, ra, bp, hx, hz);
    for (std::size_t k = 0; k < 24; ++k) {
        PlanetPointData& d = table[k + static_cast<std::size_t>(offset)][r][pane];
        d.RA = Marume(ra[k], Micro);
        d.BP = Marume(bp[k], Micro);
        d.HX = Marume(hx[k], Micro);
        d.HZ = Marume(hz[k], Micro);
    }
    // The shared results keep the last point's values, as after a point-by-point pass.
    Ra = ra[23];
    // Lp and Dc are not touched here; only the four horizon scratch values follow the last point.
    Bp = bp[23];
    HHx = hx[23];
    HHz = hz[23];
    // userEntry is 2*ring for the first person (0, 2, 4) and 2*ring+1 for the second (1, 3).
    if (userEntry < 0 || userEntry > 4) return;
    const auto u = static_cast<std::size_t>(userEntry);
    // Kind 0 means no user point. Kind 1 takes the stored longitude and latitude; kinds 2 to 4
    // take the point opposite point 10, 15 or 12, with latitude 0.
    const int32_t kind = UserPointT[u];
    if (kind == 0) return;
    double lon = 0, lat = 0;
    switch (kind) {
    case 1: lon = UserPoint[u]; lat = UserPointB[u]; break;
    case 2: lon = DC360(points[10].LP + 180); break;
    case 3: lon = DC360(points[15].LP + 180); break;
    case 4: lon = DC360(points[12].LP + 180); break;
    default: return;
    }
    // The user point overwrites slot 23 (or 47 for the second person), replacing what the loops
    // stored there.
    PlanetPointData& d = table[23 + static_cast<std::size_t>(offset)][r][pane];
    // This call overwrites the scratch Ra and Dc with the user point's equatorial values.
    LPBPTORADC(lon, lat, epoch, Ra, Dc);
    d.LP = Marume(lon, Micro);
    d.DC = Marume(Dc, Micro);
    d.RA = Marume(Ra, Micro);
    d.BP = Marume(lat, Micro);
    // The horizon conversion runs on the rounded LP and DC, so the scratch values end up holding
    // the user point's values.
    LpDcToRaBpHHxHHz(d.LP, d.DC, frame, Ra, Bp, HHx, HHz);
    d.HX = Marume(HHx, Micro);
    d.HZ = Marume(HHz, Micro);
    // Only a user-entered point gets DR 2; the derived kinds keep the DR of source point 23.
    if (kind == 1) d.DR = 2;
}

}  // namespace

TChartDrawingReads::TChartDrawingReads() noexcept { ++DrawingDepth; }
TChartDrawingReads::~TChartDrawingReads() { --DrawingDepth; }

// After this, the next drawing tells every fault again, even one already shown.
void ChartToldFailuresForget() noexcept { ShownFailures.Forget(); }

// Leaves ShownFailures and the per-pane arrays as they are.
void ChartReadClear() noexcept
{
    ChartReadFailures = 0;
    ChartFailureShown = false;
    ChartFailedMoment = 0;
}

int32_t ReadingPlanetPoint(int64_t et, double lon, double lat, const std::string& ephemerisFile, uint8_t equinoxMode,
                           uint8_t nodeMode, uint8_t parallax, int64_t epoch, PlanetPoints& points)
{
    // r starts as failure, so a throw before assignment still reports.
    int32_t r = 1;
    try {
        r = PlanetPointDataRead(et, lon, lat, ephemerisFile, equinoxMode, nodeMode, parallax, epoch, points);
    } catch (const rtl::EInOutError&) {
        r = 1;  // an empty or damaged file reads as no file at all
    }
    if (r != 0) {
        // The whole set is replaced by ppk, so no partly read values are kept.
        points = ppk;
        ReportFailure(et, ephemerisFile);
    }
    return r;
}

int32_t ReadChartPoints(int64_t et, double lon, double lat, PlanetPoints& points)
{
    return ReadingPlanetPoint(et, lon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, nodemode, sisa, SyunbuntenTime,
                              points);
}

int32_t ReadChartPoint(int64_t et, double lon, double lat, int32_t point, PlanetPointData& p)
{
    int32_t r = 1;
    try {
        r = PlanetPointDataReadOne(et, lon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, nodemode, sisa,
                                   SyunbuntenTime, point, p);
    } catch (const rtl::EInOutError&) {
        r = 1;  // an empty or damaged file reads as no file at all
    }
    if (r != 0) {
        // A point outside 0..47 has no ppk entry and gets a default-constructed value.
        p = point >= 0 && point <= 47 ? ppk[static_cast<std::size_t>(point)] : PlanetPointData{};
        ReportFailure(et, BaseSettei.EPHEMERIS);
    }
    return r;
}

PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t point, int32_t extra, int32_t& status)
{
    PlanetPointData p;
    status = 1;
    try {
        p = PlanetPointDataRead2(et, lon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, nodemode, sisa,
                                 SyunbuntenTime, point, status);
    } catch (const rtl::EInOutError&) {
        status = 1;
    }
    if (status != 0) {
        // Only LP, DC and DR are zeroed; the other fields keep what the read returned, or their
        // defaults after a throw.
        p.LP = 0;
        p.DC = 0;
        p.DR = 0;
        ReportFailure(et, BaseSettei.EPHEMERIS);
    }
    return p;
}

PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t point, int32_t extra)
{
    // The status is discarded; the failure is still counted and reported inside the call.
    int32_t status = 0;
    return ReadingPlanetPoint2(et, lon, lat, point, extra, status);
}

void SetPlanetsPointsLPRAHH(int32_t ring, int32_t pane, const PlanetPoints& points, PlanetPointNPT& table)
{
    // Accepts rings 0..2 and panes 1..4 and silently ignores anything else.
    if (ring < 0 || ring > 2 || pane < 1 || pane > 4) return;
    CopyRing(ring, pane, points, table, 0, 2 * ring);
}

void SetPlanetsPointsLPRAHH2(int32_t ring, int32_t pane, const PlanetPoints& points, PlanetPointNPT& table)
{
    // The second person has only the natal and progressed rings.
    if (ring < 0 || ring > 1 || pane < 1 || pane > 4) return;
    CopyRing(ring, pane, points, table, 24, 2 * ring + 1);
}

double Zahyodata(const PlanetPointData& p, int32_t selector) noexcept
{
    switch (selector) {
    case 0: return p.LP;
    case 1: return p.DC;
    case 2: return p.RA;
    case 3: return p.BP;
    case 4: return p.HX;
    case 5: return p.HZ;
    case 6: return p.VX;
    case 7: return p.VY;
    case 8: return p.TH;
    case 9: return p.DX;
    default: return 0;
    }
}

int32_t Hmode(int32_t viewMode) noexcept
{
    switch (viewMode) {
    case 0: case 1: case 2: case 5: case 8: return 0;
    case 3: case 6: return 1;
    case 4: case 7: return 2;
    default: return 3;
    }
}

int32_t Hmode3(int32_t viewMode) noexcept
{
    switch (viewMode) {
    case 3: case 7: return 1;
    case 4: return 2;
    default: return 0;
    }
}

double SaisaKeisan(double a, double b) noexcept
{
    // General precession in longitude, 50.3878"/year at J2000 growing linearly with time
    // (1314900 = 3600 x 365.25 turns arc-seconds per day into degrees per day).
    const double da = a / 86400.0;
    const double db = b / 86400.0;
    // The rate term grows with the mean of the two days. For a = 0 and b = one Julian year (365.25
    // days) it gives about 50.381 arc-seconds per year times 365.25 days, divided by 1314900, or
    // roughly 0.0140 degrees. The sign follows b - a.
    return ((da + db - 103089.0) * 6.707734e-8 + 50.3878) * (db - da) / 1314900.0;
}

double SiderealAngleOfDay(double dayUT, double lonDeg) noexcept
{
    // Mean sidereal time in turns: 0.671262 turns at MJD 40000.0, 1.002737909 turns per UT day.
    const double x = (dayUT - 40000.0) * 1.002737909 + lonDeg / 360.0 + 0.671262;
    // Because floor is used, a negative x still gives a fraction in [0, 1). For example, x = 1.25
    // keeps 0.25 of a turn, a quarter of ChartTwoPi.
    return (x - std::floor(x)) * ChartTwoPi;
}

double SiderealAngle(int64_t et, double lonDeg) noexcept
{
    // Subtracting Delta T gives universal seconds, and dividing by 86400 turns them into the day
    // count SiderealAngleOfDay takes.
    const double d = static_cast<double>(et - EphmerisTimeToEphmerisTimeDeltaTime(et)) / 86400.0;
    return SiderealAngleOfDay(d, lonDeg);
}

}  // namespace TEV64nptKZ001chartnpt
