#pragma once
// The compatibility program's positions: natal charts of the two persons A and B, their
// progressed charts for one common moment, the transit chart of the start-up day, the azimuths of
// the natal points, Placidus cusps and the aspect classifier of every tab.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ephemeris.h"
#include "core/natal_record.h"
#include "core/settings.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::PlanetPoints;

inline constexpr int32_t AisyouPointCount = 24;
inline constexpr int32_t AisyouSetCount = 5;
/// Sets of AisyouPoints.
enum : int32_t { SetNatalA = 0, SetNatalB = 1, SetProgressA = 2, SetProgressB = 3, SetTransit = 4 };
/// The aspect number AspectClass gives when no aspect is found.
inline constexpr int32_t NoAspect = 15;
/// Epoch of the equinox mode 4 reads (seconds of ephemeris time).
inline constexpr int64_t AisyouEpoch = 6912000000;
/// The message of a failed ephemeris read when the file is missing or cannot be read.
inline constexpr const char* EphemerisRangeMessage = "天文暦の範囲外です。";

/// Base settings in force (EPHEMERIS and BUNTEN are read here).
extern TEV64vmqxcommA1::UvmqxBaseSettei BaseSettei;
/// The two persons, date and time local at Zone.
extern NatalDataRecord PersonA, PersonB;
/// Zone offset in days, east positive.
extern double Zone;
/// Per person (0 A, 1 B): birth moment as ephemeris time and as universal-time day number.
extern std::array<int64_t, 2> BirthET;
extern std::array<double, 2> BirthDay;
/// Universal-time day number to which both persons are progressed.
extern double ProgressDay;
/// Moment of the transit chart (fixed at start-up).
extern int64_t TransitET;

/// Work tables of the moment last read.
extern std::array<double, AisyouPointCount> WorkLP, WorkDC;
extern std::array<int32_t, AisyouPointCount> WorkDR;
/// Whether the work tables hold a successful read of the moment last asked for.
extern bool WorkValid;
/// One progressed chart while it is assembled.
struct TProgressedPoints {
    std::array<double, AisyouPointCount> LP{}, DC{};
    std::array<int32_t, AisyouPointCount> DR{};
    bool Valid = false;
};
extern TProgressedPoints ProgressedPoints;

/// Longitudes (rounded to 0.001 degree) by point and set.
extern std::array<std::array<double, AisyouSetCount>, AisyouPointCount> AisyouPoints;
/// Whether a set comes from successful reads; an invalid set holds zeros and is not drawn.
extern std::array<bool, AisyouSetCount> AisyouSetValid;
/// Azimuths (prime-vertical angles) of the natal points by point and person.
extern std::array<std::array<double, 2>, AisyouPointCount> PointAzimuth;
/// Entries 0..11 the cusps of houses 1..12, entry 12 repeats entry 0.
extern std::array<double, 25> AisyouCusps;
/// Set by AisyouHouse when a Placidus cusp does not exist and Equal houses were given.
extern bool AisyouHouseEqualFallback;

/// Receives the failure message: at most once per AisyouKeisan (or per TAisyouRedraw), and a fault
/// already told (the same text; for a moment outside the file, the same moment) not again until a
/// redraw reads everything or AisyouReset.
using TAisyouMessage = void (*)(const std::string& text);
extern TAisyouMessage ShowAisyouMessage;
/// The message of a failed read of the moment et: for a moment outside the ephemeris file of the
/// base settings it names the dates the file covers, otherwise it is EphemerisRangeMessage.
[[nodiscard]] std::string AisyouReadFailureText(int64_t et);
/// Failed ephemeris reads since the current redraw began.
extern int32_t AisyouReadFailures;

/// One redraw: the failure message is shown at most once while the outermost scope lives.
class TAisyouRedraw {
public:
    TAisyouRedraw() noexcept;
    ~TAisyouRedraw();
    TAisyouRedraw(const TAisyouRedraw&) = delete;
    TAisyouRedraw& operator=(const TAisyouRedraw&) = delete;
};

/// Every table to its start-up state (persons, moments and settings are kept); every read
/// failure is told again.
void AisyouReset();
/// ProgressDay and TransitET to local midnight (at Zone) of the packed date today (yyyymmdd).
void AisyouStartMoments(double today);

/// Local mean sidereal angle in radians, [0, 2pi), of a universal-time day number and east
/// longitude in degrees.
[[nodiscard]] double AisyouSidereal(double day, double lon) noexcept;
/// Mean obliquity in radians, linear in time.
[[nodiscard]] double AisyouObliquity(double day) noexcept;

/// Birth moments of both persons, all five sets and the natal azimuths.
void AisyouKeisan();
/// AisyouKeisan for the persons and moments as they are now, telling whether every set that was
/// valid before (AisyouSetValid) still is. When one is lost its failed read was told, and the
/// caller puts its inputs back and computes again.
[[nodiscard]] bool AisyouKeisanKeeps();
/// One change of the charts' inputs by a command (a step of the progression, a restart after the
/// base settings): change() moves the base settings, the persons, the zone or the moments, and the
/// charts are computed for them. When a set that was valid before change() is lost (its failed
/// read was told), the base settings, persons, zone and moments as they were come back with their
/// charts, and the result is false. The caller draws either way.
bool AisyouChange(const std::function<void()>& change);
/// The 24 points of one moment and place into the work tables. Returns the reader's result
/// (2 for a damaged file); on a failure the work tables are cleared and marked invalid.
int32_t AisyouPositions(int64_t et, double lon, double lat);
/// One progressed chart into ProgressedPoints.
void AisyouProgress(double day, double birthDay, double lon, double lat);
/// Chart angles 10..14 of a universal-time day number into WorkLP (the lot of Fortune from the
/// Sun and Moon the work tables hold).
void AisyouASCE(double day, double lon, double lat);
/// House cusps into AisyouCusps (system 0 Placidus; a missing cusp gives Equal houses).
void AisyouHouse(double day, double lon, double lat, int32_t system);
/// The work tables into set s (and the azimuths for s = 0 and 1).
void AisyouStore(int32_t s);
/// Classifies an angular distance (degrees, 0..180) into aspect 0..6 (0, 30, ..., 180 degrees) or
/// NoAspect; tightFlag 1 when within the tight orb of the matching angle.
void AspectClass(double distance, double wide, double tight, int32_t& aspect, int32_t& tightFlag) noexcept;

}  // namespace TEV64aisyou1
