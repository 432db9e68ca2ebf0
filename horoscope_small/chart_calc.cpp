/*
 * Computes one chart from the globals ChartData and BaseSettei: ChartCalc turns the record into an
 * ephemeris time, reads the raw points through ReadingPlanetPoint, fills the house cusps with
 * HOUSE and derives each point's rounded coordinates into ChartPoints. Every failed ephemeris read
 * goes through ReportReadFailure, which counts it in ChartReadFailures and shows only the first
 * message while a TCommandScope is open; nested scopes share one count and one message because
 * only the outermost one resets them. TChartChange keeps the whole chart state with KeepChart, so
 * that Settle can restore it with PutBackChart. The solar ingress and lunation searches take
 * fixed-rate correction steps on the read longitudes and feed JumpMoment and ChartJump, which
 * rewrite ChartData's moment and title and then recompute. ASPECT and CheckEclips work only on
 * points that have already been computed.
 */
#include "horoscope_small/chart_calc.h"

#include <cmath>
#include <exception>

#include "core/angles.h"
#include "core/lunar_series.h"
#include "core/missing_file_texts.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/houses.h"

namespace TEV64horon001 {

using namespace TEV64vmqxcommA1;

// True only when the last ChartCalc's read returned 0; PutBackChart also restores this flag
// together with the points.
bool ChartPointsValid = false;
int32_t ChartReadFailures = 0;

namespace {

constexpr double Micro = 1000000.0;
constexpr double TwoPi = 6.283185307179586;
constexpr double Rad = 57.29577951308232;
constexpr double TropicalYear = 31556926.0;   // seconds
constexpr double SynodicMonth = 2551443.0;    // seconds, the jump off a lunation
constexpr double SynodicMonthShort = 2551392.0;

// CommandDepth counts the open TCommandScope objects; MessageShown records whether the outermost
// command has already shown a failure message.
int32_t CommandDepth = 0;
bool MessageShown = false;

// A moment outside the file names the days the file covers, a damaged file says so and a file not
// set or not there is named; an unreadable one keeps the old text.
std::string ReadFailureText(int64_t et, const std::string& fileName)
{
    // An empty text means the explained-failure call named no reason, and the fixed message is
    // used instead.
    const std::string text = EphemerisExplainedFailureText(fileName, et, BaseSettei.ddu);
    return text.empty() ? std::string(EphemerisMissingMessage) : text;
}

void ReportReadFailure(int64_t et, const std::string& fileName)
{
    // The failure is counted even when no message follows, so JumpMoment can find failed reads by
    // comparing the count before and after.
    ++ChartReadFailures;
    // Outside a command every failing read is its own command.
    if (CommandDepth > 0 && MessageShown) return;
    MessageShown = true;
    // With no message callback set, the failure is still counted and marked as shown, but nothing
    // appears.
    if (ShowChartMessage == nullptr) return;
    ShowChartMessage(ReadFailureText(et, fileName));
}

double round6(double x) noexcept { return Marume(x, Micro); }

// Round: nearest integer, halves to the even neighbour.
int64_t RoundEven(double x) noexcept { return static_cast<int64_t>(std::nearbyint(x)); }

// Angle between two ecliptic points in degrees, by the spherical law of cosines; for example (0,
// 0) and (90, 0) give c = 0 and 90 degrees. The clamp keeps rounding just past ±1 for identical or
// opposite points from giving acos a NaN.
double Separation(double l1, double b1, double l2, double b2) noexcept
{
    const double c = std::cos(b1 / Rad) * std::cos(b2 / Rad) * std::cos((l1 - l2) / Rad) +
                     std::sin(b1 / Rad) * std::sin(b2 / Rad);
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * Rad;
}

}  // namespace

TCommandScope::TCommandScope() noexcept
{
    // Only the outermost scope resets the flag and the count, so a JumpMoment run inside ChartJump
    // shares one message and one count with it.
    if (CommandDepth++ == 0) {
        MessageShown = false;
        ChartReadFailures = 0;
    }
}

TCommandScope::~TCommandScope()
{
    --CommandDepth;
}

double FoldLatitude(double lat) noexcept
{
    // A latitude beyond ±90 is first brought into the DC180 range and then mirrored over the pole:
    // 100 becomes 180 − 100 = 80, and −100 becomes −180 + 100 = −80.
    if (std::fabs(lat) >= 90) lat = DC180(lat);
    if (lat > 90) lat = 180 - lat;
    if (lat < -90) lat = -180 - lat;
    return lat;
}

double SiderealAngleOfMoment(int64_t et, double lon) noexcept
{
    // Delta T is taken off et to get days; only the fractional turn of s is kept, and floor keeps
    // that fraction in [0, 1) even for a negative s.
    const double d = static_cast<double>(et - EphmerisTimeToEphmerisTimeDeltaTime(et)) / 86400.0;
    const double s = (d - 40000.0) * 1.002737909 + lon / 360.0 + 0.671262;
    return (s - std::floor(s)) * TwoPi;
}

bool IsQuadrantSystem(int32_t system) noexcept
{
    // Systems 5, 6, 7 and anything above 9 or below 0 are not quadrant-like.
    return (system >= 0 && system < 5) || system == 8 || system == 9;
}

int32_t ReadingPlanetPoint(int64_t et, double lon, double lat, const std::string& fileName, uint8_t type,
                           uint8_t kind, uint8_t flag, int64_t epoch, PlanetPoints& points)
{
    // Starts at 2 so that the exception path reports as a damaged file.
    int32_t r = 2;
    try {
        r = PlanetPointDataRead(et, lon, lat, fileName, type, kind, flag, epoch, points);
    } catch (const std::exception&) {
        r = 2;  // a damaged or unreadable file
    }
    // Any nonzero result is reported, and the points stay as the reader left them.
    if (r != 0) ReportReadFailure(et, fileName);
    return r;
}

PlanetPointData ReadingPlanetPoint2(int64_t et, double lon, double lat, int32_t index)
{
    int32_t status = 2;
    PlanetPointData p{};
    try {
        p = PlanetPointDataRead2(et, lon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, NOD, SIS, SyunbuntenTime,
                                 index, status);
    } catch (const std::exception&) {
        status = 2;
    }
    if (status != 0) {
        ReportReadFailure(et, BaseSettei.EPHEMERIS);
        // After a failure only LP, DC and DR are zeroed; the other fields are kept as the reader
        // returned them.
        p.LP = 0;
        p.DC = 0;
        p.DR = 0;
    }
    return p;
}

void HOUSE(int64_t et, double lon, double lat, int32_t system)
{
    lat = FoldLatitude(lat);
    // fallBack changes both the local system and the global THO, and ChartCalc passes THO to
    // HOUSE, so later charts also start from Equal houses.
    auto fallBack = [&] {
        system = 5;
        THO = 5;
    };
    if (IsQuadrantSystem(system) && std::fabs(lat) >= TEV64nptKZ001chartnpt::HouseFallbackLatitude) fallBack();

    // Systems 8 and 9 use the longitude alone as the angle; the others use the local sidereal
    // angle of the moment.
    const double theta = (system == 8 || system == 9) ? lon / 360.0 * TwoPi : SiderealAngleOfMoment(et, lon);
    const double eps = EA(et);
    // Floors of the sign systems: the reader gives [-180, 180) in the fixed-epoch mode.
    const double asc = DC360(RawPoints[10].LP), sun = DC360(RawPoints[0].LP);

    double rows[25];
    for (int i = 0; i < 25; ++i) rows[i] = HouseCusps[static_cast<std::size_t>(i)];
    // The second call after fallBack runs with system 5, and its result is not checked.
    if (!TEV64nptKZ001chartnpt::HouseRows(system, theta, eps, lat, asc, sun, rows)) {
        // A Placidus or Koch cusp that does not exist (circumpolar between the polar circle and
        // 76 degrees): Equal houses, as at 76 degrees.
        fallBack();
        (void)TEV64nptKZ001chartnpt::HouseRows(system, theta, eps, lat, asc, sun, rows);
    }
    // Only with BUNTEN 4 and a quadrant-like system is the SaisaKeisan difference between et and
    // SyunbuntenTime added to every cusp; otherwise the shift is 0.
    const double precession = (BaseSettei.BUNTEN == 4 && IsQuadrantSystem(system))
                                  ? TEV64nptKZ001chartnpt::SaisaKeisan(static_cast<double>(et),
                                                                       static_cast<double>(SyunbuntenTime))
                                  : 0.0;
    for (int i = 0; i < 25; ++i)
        HouseCusps[static_cast<std::size_t>(i)] = round6(DC360(rows[i] + precession));
}

std::string ChartFailureText() { return ReadFailureText(ChartET, BaseSettei.EPHEMERIS); }

void ChartCalc()
{
    const TCommandScope command;
    const TEphemerisBatch batch;
    const double lat = FoldLatitude(ChartData.Dlat);
    ChartET = DYDTtoEphmerisTime(ChartData.Dymd, ChartData.Dhms, BaseSettei.ddu, 0);
    RAMC = SiderealAngleOfMoment(ChartET, ChartData.Dlon);
    // HOUSE runs even after a failed read, and then RawPoints[10] and RawPoints[0] still hold
    // whatever they held before.
    ChartPointsValid = ReadingPlanetPoint(ChartET, ChartData.Dlon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, NOD,
                                          SIS, SyunbuntenTime, RawPoints) == 0;
    HOUSE(ChartET, ChartData.Dlon, lat, THO);
    // With BUNTEN 4 the horizon frame is built at the fixed epoch SyunbuntenTime instead of at the
    // chart's moment.
    const int64_t t = BaseSettei.BUNTEN == 4 ? SyunbuntenTime : ChartET;
    const THorizonFrame frame = HorizonFrame(t, RAMC, lat);
    for (std::size_t k = 0; k < ChartPoints.size(); ++k) {
        const PlanetPointData& s = RawPoints[k];
        PlanetPointData& d = ChartPoints[k];
        d.LP = round6(s.LP);
        d.DC = round6(s.DC);
        // DR is copied without rounding, unlike the other fields.
        d.DR = s.DR;
        d.DX = round6(s.DX);
        double ra = 0, bp = 0, hx = 0, hz = 0;
        LpDcToRaBpHHxHHz(d.LP, d.DC, frame, ra, bp, hx, hz);
        d.RA = round6(ra);
        d.BP = round6(bp);
        d.HX = round6(hx);
        d.HZ = round6(hz);
    }
}

TKeptChart KeepChart()
{
    TKeptChart k;
    k.Data = ChartData;
    k.ET = ChartET;
    k.Ramc = RAMC;
    k.Raw = RawPoints;
    k.Points = ChartPoints;
    k.Cusps = HouseCusps;
    k.Houses = THO;
    k.Epoch = SyunbuntenTime;
    k.Settei = BaseSettei;
    k.Valid = ChartPointsValid;
    return k;
}

void PutBackChart(const TKeptChart& kept)
{
    ChartData = kept.Data;
    ChartET = kept.ET;
    RAMC = kept.Ramc;
    RawPoints = kept.Raw;
    ChartPoints = kept.Points;
    HouseCusps = kept.Cusps;
    THO = kept.Houses;
    SyunbuntenTime = kept.Epoch;
    BaseSettei = kept.Settei;
    ChartPointsValid = kept.Valid;
}

TChartChange::TChartChange() : kept_(KeepChart()) {}

bool TChartChange::Settle()
{
    // True also when the kept chart was not valid either; the kept chart is restored only when the
    // new read failed and the old one had succeeded.
    if (ChartPointsValid || !kept_.Valid) return true;
    PutBackChart(kept_);
    return false;
}

void TChartChange::PutBack() const { PutBackChart(kept_); }

Aspects ASPECT(const PlanetPointData& p1, const PlanetPointData& p2, int32_t mode, const OrbTable& orbs,
               const AspectUseTable& use) noexcept
{
    // Mode 2 reads Zahyodata fields 2 and 3, mode 4 reads fields 4 and 5, and every other mode
    // reads fields 0 and 1.
    const int32_t lonSel = (mode == 2 || mode == 4) ? mode : 0;
    const double l1 = TEV64nptKZ001chartnpt::Zahyodata(p1, lonSel), b1 = TEV64nptKZ001chartnpt::Zahyodata(p1, lonSel + 1);
    const double l2 = TEV64nptKZ001chartnpt::Zahyodata(p2, lonSel), b2 = TEV64nptKZ001chartnpt::Zahyodata(p2, lonSel + 1);
    // v is the DC180-wrapped speed difference, and w is its negated magnitude, so w < 0 whenever
    // the speeds differ and w = 0 when they are equal.
    const double v = DC180(p2.DX - p1.DX);
    // The faster point; with equal speeds the first counts as the faster one.
    const bool secondFaster = v > 0;
    const double lF = secondFaster ? l2 : l1, bF = secondFaster ? b2 : b1;
    const double lS = secondFaster ? l1 : l2, bS = secondFaster ? b1 : b2;
    const double w = -std::fabs(v);

    Aspects a;
    // Parallel when the latitudes differ by less than orbs[8], contraparallel when their sum does;
    // orbs[9] marks either one as tight.
    const double par = std::fabs(DC180(bS - bF));
    if (par < orbs[8]) {
        a.Ppp = 24;
        a.pop = par;
        a.Ppt = par < orbs[9] ? 1 : 0;
    }
    const double con = std::fabs(DC180(bS + bF));
    if (con < orbs[8]) {
        a.Ppc = 25;
        a.poc = con;
        a.Pct = con < orbs[9] ? 1 : 0;
    }
    const double sep = DC360(lS - lF);
    // A later index that falls within its orb overwrites an earlier one, so the highest matching
    // index in the table wins.
    for (std::size_t i = 0; i < 24; ++i) {
        if (use[i] != 0) continue;
        const double R = DC180(sep + AspectAngle[i]);
        // R must be within 20 degrees whatever the orbs, so any orb above 20 acts as 20.
        if (!(std::fabs(R) < 20)) continue;
        const int32_t motion = (R < 0 && w < 0) ? 1 : 0;
        // The orb column is base + motion for the wide orb and base + 2 + motion for the tight
        // one; for example, a class-2 aspect with motion 1 uses orbs[5] and orbs[7].
        const std::size_t base = AspectClass[i] == 2 ? 4 : 0;
        const double wide = orbs[base + static_cast<std::size_t>(motion)];
        const double tight = orbs[base + 2 + static_cast<std::size_t>(motion)];
        if (std::fabs(R) < wide) {
            a.Asp = static_cast<int32_t>(i);
            a.Aor = R;
            a.Aas = motion;
            if (std::fabs(R) < tight) a.Ast = 1;
        }
    }
    return a;
}

int64_t SunIngress(int64_t et, double target)
{
    const TEphemerisBatch batch;
    const double lon = ChartData.Dlon, lat = FoldLatitude(ChartData.Dlat);
    double lambda = ReadingPlanetPoint2(et, lon, lat, 0).LP;
    // If the Sun is already within 0.005 degrees of the target, the start moves a tropical year
    // later for 360 or earlier for 0, so the search finds the next or previous ingress.
    if (std::fabs(DC180(lambda - target)) < 0.005) {
        if (target == 360) et += static_cast<int64_t>(TropicalYear);
        if (target == 0) et -= static_cast<int64_t>(TropicalYear);
    }
    double k = 0;
    for (int32_t step = 0; step < 11; ++step) {
        lambda = ReadingPlanetPoint2(et, lon, lat, 0).LP;
        const double e = DC180(lambda - target);
        k = e * 87658.2;  // seconds per degree of the Sun
        // Each step moves et back by the error times the Sun's seconds per degree, rounded
        // half-even; for example, e = 0.01 gives k ≈ 876.6, so et moves back 877 s. There are at
        // most 11 steps.
        et -= RoundEven(k);
        if (std::fabs(e) < 1e-9) break;
    }
    // When the last correction was negative, one second is added to the result.
    return k < 0 ? et + 1 : et;
}

int64_t GETSUREI(int64_t et, double target)
{
    const TEphemerisBatch batch;
    const double lon = ChartData.Dlon, lat = FoldLatitude(ChartData.Dlat);
    auto elongation = [&](int64_t t) {
        const double s = ReadingPlanetPoint2(t, lon, lat, 0).LP;
        const double m = ReadingPlanetPoint2(t, lon, lat, 1).LP;
        return m - s;
    };
    double q = elongation(et);
    // This tests q itself, not q − target, so the shift by a synodic month happens only when the
    // Moon and Sun start near conjunction.
    if (std::fabs(DC180(q)) < 0.002) {
        if (target == 360) et += static_cast<int64_t>(SynodicMonth);
        if (target == 0) et -= static_cast<int64_t>(SynodicMonth);
    }
    for (int32_t step = 0; step < 16; ++step) {
        // For example, 1 degree of error moves et back 7087 s; there are at most 16 steps,
        // stopping below 1e-5 degrees.
        et -= RoundEven(DC180(q - target) * 7087.3408);  // seconds per degree of elongation
        q = elongation(et);
        if (std::fabs(DC180(q - target)) < 1e-5) break;
    }
    return et;
}

std::string CheckEclips(const std::string& title, const ChartPointTable& points)
{
    const PlanetPointData& s = points[0];
    const PlanetPointData& m = points[1];
    const double a = std::fabs(DC180(s.LP - m.LP));
    // The test goes on only near conjunction (under 1.614 degrees) or opposition (over 178.4
    // degrees); otherwise the title comes back unchanged.
    if (!(a < 1.614) && !(a > 178.4)) return title;
    const bool solar = a < 1.614;
    // For a lunar case the Moon's antipode (LP − 180, −BP) is compared with the Sun.
    const double d = solar ? Separation(s.LP, s.BP, m.LP, m.BP) : Separation(s.LP, s.BP, m.LP - 180.0, -m.BP);
    const double rM = TrueMoonPositionRR(ChartET);
    const double T = (static_cast<double>(ChartET) / 86400.0 - 51544.5) / 36525.0;
    // T counts centuries of 36525 days from day 51544.5 of ChartET's day count; rS is the Sun's
    // distance in km as a cosine series in T.
    const double rS =
        149597870.0 * (1.00014 + 0.016706 * std::cos(628.302 * T + 3.09848) + 0.000139 * std::cos(1256.6 * T + 3.05433) -
                       0.000042 * T * std::cos(628.301 * T + 3.10669) + 0.000031 * std::cos(7771.38 * T + 5.20108) +
                       0.000016 * std::cos(575.33 * T + 1.18682) + 0.000016 * std::cos(786.061 * T + 2.86234) +
                       0.000005 * std::cos(393.031 * T + 4.06662) + 0.000005 * std::cos(588.49 * T + 3.94444));
    const double L = rS * 6378.0 / 689622.0;  // length of the Earth's shadow cone, km
    // The Moon's angular radius (1738 km over rM) plus a shadow term that uses L + rM for solar
    // and L − rM for lunar eclipses; the eclipse text appears when the separation is below this
    // limit.
    const double limit = std::atan(1738.0 / rM) * Rad + std::atan((solar ? L + rM : L - rM) * 6378.0 / L / rM) * Rad;
    if (d < limit) return LanguageDataStr2[solar ? SolarEclipseText : LunarEclipseText];
    return title;
}

bool EclipseTestApplies(const std::string& title)
{
    // An empty title never qualifies, even if a table text were empty.
    return !title.empty() && (title == LanguageDataStr2[NewMoonTitleText] || title == LanguageDataStr2[FullMoonTitleText]);
}

void OrbDefault()
{
    // ASPECT reads indices 0 to 3 for aspects not of class 2, 4 to 7 for class 2, and 8 and 9 for
    // the parallels.
    Orbs = {6, 6, 3, 3, 3, 3, 1, 1, 1, 1};
}

int64_t JumpMoment(TJump jump, int64_t et, bool& failed)
{
    const TCommandScope command;
    // The nested scope does not reset the count, so any change from before means a read in this
    // jump failed.
    const int32_t before = ChartReadFailures;
    auto within1s = [&](int64_t r) { return r - et <= 1 && et - r <= 1; };
    int64_t r = et;
    switch (jump) {
    case TJump::Spring:
        r = SunIngress(et, 0);
        // When the search lands within 1 s of et (the chart already sits on the equinox), it
        // restarts one tropical year earlier and searches twice from there.
        if (within1s(r)) r = SunIngress(SunIngress(RoundEven(static_cast<double>(r) - 31556926.08), 0), 0);
        break;
    case TJump::Summer: r = SunIngress(et, 90); break;
    case TJump::Autumn: r = SunIngress(et, 180); break;
    case TJump::Winter: r = SunIngress(et, 270); break;
    case TJump::NextSpring:
        r = SunIngress(et, 360);
        if (within1s(r)) r = SunIngress(SunIngress(RoundEven(static_cast<double>(r) + 31556926.08), 0), 0);
        break;
    case TJump::NewMoon:
        r = GETSUREI(et, 0);
        // Same rule for the new moon: a result on et restarts the search SynodicMonthShort seconds
        // earlier.
        if (within1s(r)) r = GETSUREI(et - static_cast<int64_t>(SynodicMonthShort), 0);
        break;
    case TJump::FirstQuarter: r = GETSUREI(et, 90); break;
    case TJump::FullMoon: r = GETSUREI(et, 180); break;
    case TJump::LastQuarter: r = GETSUREI(et, 270); break;
    case TJump::NextNewMoon:
        r = GETSUREI(et, 360);
        if (within1s(r)) r = GETSUREI(et + static_cast<int64_t>(SynodicMonthShort), 0);
        break;
    }
    failed = ChartReadFailures != before;
    // On a failure et comes back unchanged.
    return failed ? et : r;
}

std::string JumpTitle(TJump jump)
{
    switch (jump) {
    case TJump::Spring:
    case TJump::NextSpring: return "春分";
    case TJump::Summer: return "夏至";
    case TJump::Autumn: return "秋分";
    case TJump::Winter: return "冬至";
    case TJump::NewMoon:
    case TJump::NextNewMoon: return LanguageDataStr2[NewMoonTitleText];
    case TJump::FirstQuarter: return LanguageDataStr2[491];
    case TJump::FullMoon: return LanguageDataStr2[FullMoonTitleText];
    case TJump::LastQuarter: return LanguageDataStr2[493];
    }
    return {};
}

bool ChartJump(TJump jump)
{
    const TCommandScope command;
    // The start is recomputed from ChartData rather than taken from ChartET, so the jump starts
    // from the record as it stands.
    const int64_t et = DYDTtoEphmerisTime(ChartData.Dymd, ChartData.Dhms, BaseSettei.ddu, 0);
    bool failed = false;
    const int64_t r = JumpMoment(jump, et, failed);
    if (failed) return false;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Only Dymd and Dhms are kept; the six separate values are discarded.
    EphmerisTimeToYYMMDDHHMSSCDYDT(r, BaseSettei.ddu, 0, y, mo, d, h, mi, s, ChartData.Dymd, ChartData.Dhms);
    ChartData.Dnam = JumpTitle(jump);
    ChartCalc();
    return true;
}

}  // namespace TEV64horon001
