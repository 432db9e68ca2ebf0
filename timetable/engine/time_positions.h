#pragma once
// Chart computations of the aspect time table: the positions of the 24 chart points for a moment
// and place, the chart angles from a sidereal time, the natal chart of one person or the mean chart
// of a group, and the ten progression and direction methods. No Qt here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ephemeris.h"
#include "core/natal_record.h"

namespace TEV64timeasp {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommA1::PlanetPointData;

constexpr int32_t ChartPointCount = 24;
/// The member tables hold at most this many persons; the hand-over reader stops there.
constexpr int32_t MaxGroupMembers = 201;

/// Longitudes and declinations (degrees) and motion flags of the 24 chart points.
struct TCurrentChart {
    std::array<double, ChartPointCount> Lon{};
    std::array<double, ChartPointCount> Dec{};
    /// The reader's direction flags; the searches need none, so the true node and apogee of
    /// the lunar series are read without theirs (0).
    std::array<int32_t, ChartPointCount> Motion{};
};

/// What the ephemeris readers are given, and the progression method.
struct TPositionSettings {
    std::string Ephemeris;        // ephemeris file
    uint8_t Equinox = 2;          // equinox mode of the reader (the window's choice)
    uint8_t NodeMode = 1;         // 0 from the file, 1 true, 2 mean
    uint8_t Parallax = 0;         // 1 topocentric Moon
    int64_t EquinoxMoment = 0;    // X: the fixed epoch in mode 4, else today 0:00 local time
    double Zone = 0.375;          // ddu, days east
    int32_t Calendar = 0;         // 0 Gregorian
    int32_t Method = 1;           // progression method 0..9
};

/// Names of the ten progression methods, as the method list shows them.
extern const std::array<const char*, 10> ProgressMethodNames;

/// The birth moment (ephemeris time) of a record in local time at the zone.
[[nodiscard]] int64_t BirthMoment(const NatalDataRecord& r, double zone, int32_t calendar) noexcept;

/// The sidereal angle (radians, [0, 2 pi)) of the chart formulas for a day number d and a
/// longitude in degrees.
[[nodiscard]] double SiderealAngle(double d, double lon) noexcept;

/// Circular mean of angles in degrees, in (-180, 180]; 0 for an empty list.
[[nodiscard]] double CircularMean(const double* angles, int32_t count) noexcept;

/// The program's current chart and everything its chart routines read.
class TTimeAspCharts {
public:
    TPositionSettings Settings;
    /// Persons: entry 0 the person (or the group's first member); more than one entry is a group.
    /// Entries past MaxGroupMembers are not used.
    std::vector<NatalDataRecord> Persons;
    /// Called with 0 when TimeAspPositions fails ("天文暦の範囲外です。") and with 112 when
    /// ReadingPlanetPoint2 fails; the failing routine yields zeros.
    std::function<void(int32_t text)> OnReadFailure;
    /// After a failed read: the message naming the ephemeris file's dates when the moment lay
    /// outside the file; empty when the file itself is missing or damaged.
    std::string OutsideText;

    TCurrentChart Chart;  // the current chart every routine leaves its result in
    int64_t Birth = 0;    // B of the first person

    /// Positions, declinations and motions of points 0..23 at t and the place into Chart.
    /// False (and zeros) when the ephemeris cannot give them.
    bool TimeAspPositions(int64_t t, double lon, double lat);
    /// One point of one moment; a failure reports text 112 and gives LP, DC, DR 0.
    PlanetPointData ReadingPlanetPoint2(int64_t t, double lon, double lat, int32_t index, bool* ok = nullptr);
    /// Points 10..14 of Chart from the sidereal time of t; the lot of Fortune uses the Sun and
    /// Moon already in Chart.
    void TimeAspAngles(int64_t t, double lon, double lat);
    /// The natal chart (one person, or the group mean) into Chart, and Birth. False on a failed read.
    bool TimeAspNatalSet();
    /// The progressed chart of the first person for a sample moment t into Chart.
    bool CulculatePointProgress(int64_t t);
    /// The progressed chart of the group (circular means of the members) for t into Chart.
    bool cCulculatePointProgress(int64_t t);

    [[nodiscard]] bool IsGroup() const noexcept { return Persons.size() > 1; }
    [[nodiscard]] int32_t MemberCount() const noexcept;

private:
    bool NatalOf(int32_t member, TCurrentChart& natal);
    bool ProgressMember(int32_t member, int64_t t, TCurrentChart& out);
    void MeanInto(const std::vector<TCurrentChart>& members);
    void NoteFailure(int64_t t);

    // Natal charts of the members, computed once per set of inputs.
    std::vector<TCurrentChart> NatalCache_;
    std::vector<bool> NatalCached_;
    std::string CacheKey_;
    void CheckCache();
};

}  // namespace TEV64timeasp
