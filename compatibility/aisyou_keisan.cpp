/*
 * Computes the five position sets of the compatibility charts in shared tables. AisyouKeisan reads
 * each person's natal positions into the work tables through AisyouPositions, and AisyouStore
 * files them with their azimuths. It then builds the progressed chart in ProgressedPoints, copies
 * it back into the work tables and stores it, and finally reads and stores the transit at A's
 * place. Each store uses whatever the step before it left in the work tables, so the order of
 * these calls matters. AisyouChange and AisyouKeisanKeeps compare set validity before and after a
 * computation to detect a set that was lost.
 */
#include "compatibility/aisyou_keisan.h"

#include <cmath>
#include <exception>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/missing_file_texts.h"
#include "core/shown_failures.h"
#include "core/timescale.h"
#include "horoscope/chart/houses.h"

namespace TEV64aisyou1 {

using namespace TEV64vmqxcommA1;

TEV64vmqxcommA1::UvmqxBaseSettei BaseSettei;
NatalDataRecord PersonA, PersonB;
double Zone = 0;
std::array<int64_t, 2> BirthET{};
std::array<double, 2> BirthDay{};
double ProgressDay = 0;
int64_t TransitET = 0;
std::array<double, AisyouPointCount> WorkLP{}, WorkDC{};
std::array<int32_t, AisyouPointCount> WorkDR{};
bool WorkValid = false;
TProgressedPoints ProgressedPoints;
std::array<std::array<double, AisyouSetCount>, AisyouPointCount> AisyouPoints{};
std::array<bool, AisyouSetCount> AisyouSetValid{};
std::array<std::array<double, 2>, AisyouPointCount> PointAzimuth{};
std::array<double, 25> AisyouCusps{};
bool AisyouHouseEqualFallback = false;
TAisyouMessage ShowAisyouMessage = nullptr;
int32_t AisyouReadFailures = 0;

namespace {

constexpr double Rad = 180.0 / 3.14159265358979323846;
constexpr double TwoPi = 2.0 * 3.14159265358979323846;

// RedrawDepth counts nested TAisyouRedraw scopes; MessageShown records whether a failure has
// already reached the message path in the current outermost scope.
int32_t RedrawDepth = 0;
bool MessageShown = false;
// The faults already told: a redraw of the same charts (a resize, another tab) does not tell them
// again.
TShownEphemerisFailures ShownFailures;

// Every failure is counted. Inside a redraw only the first goes on, but at depth 0 each failure
// may report again. With no callback the failure is only counted and flagged, and ShownFailures
// then holds back a text already told for the same ephemeris and moment.
void ReportReadFailure(int64_t et)
{
    ++AisyouReadFailures;
    if (RedrawDepth > 0 && MessageShown) return;
    MessageShown = true;
    if (ShowAisyouMessage == nullptr) return;
    const std::string text = AisyouReadFailureText(et);
    if (ShownFailures.FirstTime(BaseSettei.EPHEMERIS, et, text)) ShowAisyouMessage(text);
}

const NatalDataRecord& Person(int32_t p) { return p == 0 ? PersonA : PersonB; }

}  // namespace

TAisyouRedraw::TAisyouRedraw() noexcept
{
    // Only the outermost scope clears the flag and the count, so nested redraws share a single
    // message.
    if (RedrawDepth++ == 0) {
        MessageShown = false;
        AisyouReadFailures = 0;
    }
}

TAisyouRedraw::~TAisyouRedraw()
{
    // An outermost redraw that read everything forgets the faults it has told, so a fault that
    // comes back later is told again.
    if (--RedrawDepth == 0 && AisyouReadFailures == 0) ShownFailures.Forget();
}

// ProgressDay, TransitET, Zone, the persons and BaseSettei are left as they are.
void AisyouReset()
{
    BirthET = {};
    BirthDay = {};
    WorkLP = {};
    WorkDC = {};
    WorkDR = {};
    WorkValid = false;
    ProgressedPoints = {};
    AisyouPoints = {};
    AisyouSetValid = {};
    PointAzimuth = {};
    AisyouCusps = {};
    AisyouHouseEqualFallback = false;
    AisyouReadFailures = 0;
    ShownFailures.Forget();
}

void AisyouStartMoments(double today)
{
    ProgressDay = DYDTtoJuliandays(today, 0, Zone, 0);
    TransitET = DYDTtoEphmerisTime(today, 0, Zone, 0);
}

double AisyouSidereal(double day, double lon) noexcept
{
    const double s = (day - 40000.0) * 1.002737909 + lon / 360.0 + 0.671262;
    // floor rather than trunc keeps the fraction in [0, 1) even for days before the base, before
    // it is scaled to radians.
    return (s - std::floor(s)) * TwoPi;
}

double AisyouObliquity(double day) noexcept
{
    return (23.43928 - (day - 51545.5) * 0.01301 / 36525.0) / Rad;
}

std::string AisyouReadFailureText(int64_t et)
{
    // A damaged file or a moment outside it is named; a file not set or not there is no moment
    // out of range.
    const std::string text = TEV64vmqxcommA1::EphemerisExplainedFailureText(BaseSettei.EPHEMERIS, et, Zone);
    // An empty explanation falls back to the fixed range message.
    return text.empty() ? std::string(EphemerisRangeMessage) : text;
}

int32_t AisyouPositions(int64_t et, double lon, double lat)
{
    PlanetPoints points{};
    // Starting at 2 makes an exception take the same failure path as a damaged file.
    int32_t r = 2;
    try {
        r = PlanetPointDataRead(et, lon, lat, BaseSettei.EPHEMERIS, BaseSettei.BUNTEN, 0, 0, AisyouEpoch, points);
    } catch (const std::exception&) {
        r = 2;  // a damaged or unreadable file
    }
    if (r != 0) {
        // No stale positions: the previous moment's values are not passed on as this one's.
        WorkLP = {};
        WorkDC = {};
        WorkDR = {};
        WorkValid = false;
        ReportReadFailure(et);
        return r;
    }
    for (int32_t i = 0; i < AisyouPointCount; ++i) {
        const auto& p = points[static_cast<std::size_t>(i)];
        WorkLP[static_cast<std::size_t>(i)] = p.LP;
        WorkDC[static_cast<std::size_t>(i)] = p.DC;
        WorkDR[static_cast<std::size_t>(i)] = p.DR;
    }
    WorkValid = true;
    return 0;
}

void AisyouASCE(double day, double lon, double lat)
{
    const double t = AisyouSidereal(day, lon);
    const double e = AisyouObliquity(day);
    const double f = lat / Rad;
    const double st = std::sin(t), ct = std::cos(t), se = std::sin(e), ce = std::cos(e);
    const double sf = std::sin(f), cf = std::cos(f);
    const double asc = DC360(std::atan2(cf * ct, -sf * se - cf * st * ce) * Rad);
    WorkLP[10] = asc;
    WorkLP[11] = DC360(std::atan2(st, ct * ce) * Rad);
    WorkLP[12] = DC360(std::atan2(-sf * ct, -cf * se + sf * st * ce) * Rad);
    WorkLP[13] = DC360(std::atan2(ct, -st * ce) * Rad);
    // Slot 14 is the Ascendant plus slot 1 minus slot 0, using whatever the work tables hold at
    // the time; for example 100 + 50 - 20 gives 130.
    WorkLP[14] = DC360(asc + WorkLP[1] - WorkLP[0]);
}

void AisyouProgress(double day, double birthDay, double lon, double lat)
{
    const double elapsed = day - birthDay;
    // Planets: one day of life per year.
    const double t2 = birthDay + elapsed / 365.2422;
    // Turns the day number into seconds, adds the delta time for the same day and rounds to whole
    // seconds.
    const auto et = static_cast<int64_t>(
        std::nearbyint(t2 * 86400.0 + static_cast<double>(JulianDaysToAtomicdaysDeltaTime(t2))));
    ProgressedPoints.Valid = AisyouPositions(et, lon, lat) == 0;
    for (int32_t i = 0; i < AisyouPointCount; ++i) {
        // Slots 10..14 are left out here because they are filled below from AisyouASCE at the
        // angle moment t1, not from this read.
        if (i >= 10 && i <= 14) continue;
        const auto k = static_cast<std::size_t>(i);
        ProgressedPoints.LP[k] = WorkLP[k];
        ProgressedPoints.DC[k] = WorkDC[k];
        ProgressedPoints.DR[k] = WorkDR[k];
    }
    // Angles: 1/365.2422 day of sidereal rotation per year of life. The lot of Fortune takes the
    // progressed Sun and Moon just read (not the natal ones).
    const double t1 = birthDay + elapsed / 133401.8647;
    AisyouASCE(t1, lon, lat);
    for (std::size_t k = 10; k <= 14; ++k) {
        // An invalid progressed chart gets zero angles, so the set it is stored into holds only
        // zeros.
        ProgressedPoints.LP[k] = ProgressedPoints.Valid ? WorkLP[k] : 0.0;
        ProgressedPoints.DC[k] = 0;
        ProgressedPoints.DR[k] = 0;
    }
}

void AisyouHouse(double day, double lon, double lat, int32_t system)
{
    const double theta = AisyouSidereal(day, lon);
    const double eps = AisyouObliquity(day);
    const double f = lat / Rad;
    const double asc = std::atan2(std::cos(f) * std::cos(theta),
                                  -std::sin(f) * std::sin(eps) - std::cos(f) * std::sin(theta) * std::cos(eps)) *
                       Rad;
    double rows[25] = {};
    // The flag is cleared on each call, so it only describes the most recent cusps.
    AisyouHouseEqualFallback = false;
    if (!TEV64nptKZ001chartnpt::HouseRows(system, theta, eps, lat, asc, 0, rows)) {
        // A cusp that does not exist at this latitude: Equal houses from the Ascendant.
        AisyouHouseEqualFallback = true;
        (void)TEV64nptKZ001chartnpt::HouseRows(5, theta, eps, lat, asc, 0, rows);
    }
    // All 25 rows are reduced, including the ones beyond the twelve cusps.
    for (std::size_t i = 0; i < 25; ++i) AisyouCusps[i] = DC360(rows[i]);
    AisyouCusps[12] = AisyouCusps[0];  // exactly (Equal rows give it as Ascendant + 360)
}

void AisyouStore(int32_t s)
{
    const auto set = static_cast<std::size_t>(s);
    // The progressed sets take their validity from ProgressedPoints.Valid, which AisyouProgress
    // set from its own read.
    const bool valid = s == SetProgressA || s == SetProgressB ? ProgressedPoints.Valid : WorkValid;
    AisyouSetValid[set] = valid;
    for (std::size_t i = 0; i < AisyouPointCount; ++i) AisyouPoints[i][set] = valid ? Marume(WorkLP[i], 1000) : 0.0;
    if (s != SetNatalA && s != SetNatalB) return;
    // SetNatalA and SetNatalB equal 0 and 1, so s also serves as the person index here.
    const NatalDataRecord& p = Person(s);
    const double lst = AisyouSidereal(BirthDay[set], p.Dlon);
    for (std::size_t i = 0; i < AisyouPointCount; ++i) {
        double ra = 0, bp = 0, hx = 0, hz = 0;
        // Only the hx output is kept as the azimuth; an invalid set leaves it 0.
        if (valid) LpDcToRaBpHHxHHz(WorkLP[i], WorkDC[i], BirthET[set], lst, p.Dlat, ra, bp, hx, hz);
        PointAzimuth[i][set] = hx;
    }
}

void AisyouKeisan()
{
    // The whole computation runs as one redraw, so at most one failure message is shown for it.
    const TAisyouRedraw redraw;
    for (int32_t p = 0; p < 2; ++p) {
        const auto k = static_cast<std::size_t>(p);
        const NatalDataRecord& r = Person(p);
        BirthET[k] = DYDTtoEphmerisTime(r.Dymd, r.Dhms, Zone, 0);
        BirthDay[k] = static_cast<double>(BirthET[k] - EphmerisTimeToEphmerisTimeDeltaTime(BirthET[k])) / 86400.0;
        (void)AisyouPositions(BirthET[k], r.Dlon, r.Dlat);
        AisyouStore(p == 0 ? SetNatalA : SetNatalB);
        // The progression must follow the natal store because it overwrites the work tables.
        AisyouProgress(ProgressDay, BirthDay[k], r.Dlon, r.Dlat);
        // The progressed values are copied back into the work tables because AisyouStore only
        // reads from the work tables.
        for (std::size_t i = 0; i < AisyouPointCount; ++i) {
            WorkLP[i] = ProgressedPoints.LP[i];
            WorkDC[i] = ProgressedPoints.DC[i];
            WorkDR[i] = ProgressedPoints.DR[i];
        }
        AisyouStore(p == 0 ? SetProgressA : SetProgressB);
    }
    // The transit chart at A's place.
    (void)AisyouPositions(TransitET, PersonA.Dlon, PersonA.Dlat);
    AisyouStore(SetTransit);
}

bool AisyouKeisanKeeps()
{
    // A set counts as lost only when it was valid before; a set that was already invalid may stay
    // invalid.
    const std::array<bool, AisyouSetCount> before = AisyouSetValid;
    AisyouKeisan();
    for (std::size_t s = 0; s < before.size(); ++s)
        if (before[s] && !AisyouSetValid[s]) return false;
    return true;
}

bool AisyouChange(const std::function<void()>& change)
{
    // These inputs are saved so they can be put back if change() loses a set.
    const TEV64vmqxcommA1::UvmqxBaseSettei settei = BaseSettei;
    const NatalDataRecord a = PersonA, b = PersonB;
    const double zone = Zone, progressDay = ProgressDay;
    const int64_t transitET = TransitET;
    const std::array<bool, AisyouSetCount> valid = AisyouSetValid;
    if (change) change();
    // The validity before the change counts: a change may compute (and lose) the sets itself.
    AisyouKeisan();
    bool kept = true;
    for (std::size_t s = 0; s < valid.size(); ++s)
        if (valid[s] && !AisyouSetValid[s]) kept = false;
    if (kept) return true;
    BaseSettei = settei;
    PersonA = a;
    PersonB = b;
    Zone = zone;
    ProgressDay = progressDay;
    TransitET = transitET;
    // Computing again makes the tables match the restored inputs again.
    AisyouKeisan();
    return false;
}

void AspectClass(double distance, double wide, double tight, int32_t& aspect, int32_t& tightFlag) noexcept
{
    aspect = NoAspect;
    tightFlag = 0;
    // All seven angles are tried and a later match overrides an earlier one. With wide 15 and
    // distance 15, both 0 and 30 lie 15 away, and the result is aspect 1. Distance 95 with wide 6
    // and tight 3 gives aspect 3 with tightFlag 0.
    for (int32_t i = 0; i <= 6; ++i) {
        const double d = std::fabs(DC180(distance - 30.0 * i));
        if (d < 30 && wide >= d) {
            aspect = i;
            if (tight >= d) tightFlag = 1;
        }
    }
}

}  // namespace TEV64aisyou1
