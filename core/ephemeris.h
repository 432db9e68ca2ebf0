#pragma once
// The ephemeris file and the position reader.
//
// The file is a sequence of 1024-byte blocks, nothing before, between or after them; a shorter
// remainder at the end is ignored. Block k holds 256 little-endian int32 (numbered 0-255) for the
// 10 days starting at TT day number F + 10k, F being integer 255 of block 0:
//   0-9      Sun: 5 samples at days 0, 2, 4, 6, 8 of the block
//   10-129   Moon: 60 samples every 4 hours from day 0
//   130-179  Mercury, Venus, Mars, Jupiter, Saturn: 10 integers each, 5 samples at days 0-8 step 2
//   180-251  18 slots of 2 samples at days 0 and 5: Uranus, Neptune, Pluto, lunar node, lunar
//            apogee, points 17-23; slots 12-17 unused
//   252-253  unused
//   254      first day of the block as the decimal number yyyymmdd
//   255      TT day number (MJD) of the block's first day, F + 10k
// A block whose day number is not F + 10k, whose date is not the Gregorian date of that day or
// that holds a declination beyond 90 degrees is out of its place; one whose samples are not those
// of real bodies (a run of zeros or other bytes inside it, see core/ephemeris_block.h) is damaged
// inside. Either way the file is damaged and a read that needs the block fails.
// A sample is two integers, ecliptic longitude then declination, in units of 1/11,900,000 degree:
// geometric geocentric positions referred to the mean equinox of date. Consecutive longitudes may
// jump by 360 degrees (the interpolation takes differences modulo 360).
#include <array>
#include <cstdint>
#include <string>

namespace rtl {
class EInOutError;
}

namespace TEV64vmqxcommA1 {

/// One chart point. Angles in degrees, DX in degrees per day.
struct PlanetPointData {
    double LP = 0;  // ecliptic longitude, [0, 360) ([-180, 180) in equinox mode 4)
    double BP = 0;  // ecliptic latitude
    double RA = 0;  // right ascension
    double DC = 0;  // declination
    double HX = 0;  // prime-vertical angle: 0 east point, 90 nadir, 180 west point, 270 zenith
    double HZ = 0;  // distance from the prime vertical, north positive
    double DX = 0;  // daily motion in longitude
    double TH = 0;  // set by the chart programs
    int32_t DR = 0;  // direction: 0 direct, 1 retrograde, 2 stationary
    int32_t VX = 0;  // drawing coordinates of the chart programs
    int32_t VY = 0;
};

/// Chart points by number: 0 Sun, 1 Moon, 2-9 Mercury to Pluto, 10 Ascendant, 11 Midheaven,
/// 12 Vertex, 13 East Point, 14 Part of Fortune, 15 lunar node, 16 lunar apogee, 17-23 further
/// bodies of the file, 24-47 free for the programs.
using PlanetPoints = std::array<PlanetPointData, 48>;

/// All zero; every successful PlanetPointDataRead starts by copying it over the caller's array.
extern const PlanetPoints Plants;

/// Fills points 0 to 23 for a moment (ephemeris time) and place (degrees, east and north
/// positive) from the ephemeris file at path.
/// mode (equinox): 0 nutation; 1 mean of date; 2 nutation and light time; 3 light time;
/// 4 moved to the equinox of epoch; any other value as 1.
/// nodeSource: 0 node and apogee from the file; 1 true values from the lunar series; 2 mean
/// values; any other value leaves them zero. parallax: 1 makes the Moon topocentric.
/// @return 0 filled; 1 the file does not exist; 2 an input/output error was left pending (not
/// produced by this implementation, whose file steps throw); 3 the moment is outside the file.
/// With any result but 0 the array is left as it was.
/// @throws rtl::EInOutError when the file cannot be opened or read (an empty or damaged file; a
/// block out of its place or damaged inside throws with ioerr::ReadFault).
[[nodiscard]] int32_t PlanetPointDataRead(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                                          uint8_t nodeSource, uint8_t parallax, int64_t epoch, PlanetPoints& points);

/// As PlanetPointDataRead, for searches that want positions only: the true node and apogee of
/// the lunar series (nodeSource 1) get no direction of motion (DR stays 0), which saves the four
/// series evaluations it takes. Every other field is the same.
[[nodiscard]] int32_t PlanetPointPositionsRead(int64_t moment, double lon, double lat, const std::string& path,
                                               uint8_t mode, uint8_t nodeSource, uint8_t parallax, int64_t epoch,
                                               PlanetPoints& points);

/// One point exactly as PlanetPointDataRead gives it in its array (PlanetPointDataRead2 differs
/// in the nutation), for the searches that follow one body: points 0-9 and 15-23 are computed
/// alone, any other point is taken from a whole read. Results as PlanetPointDataRead; with any
/// result but 0, out is left as it was.
[[nodiscard]] int32_t PlanetPointDataReadOne(int64_t moment, double lon, double lat, const std::string& path,
                                             uint8_t mode, uint8_t nodeSource, uint8_t parallax, int64_t epoch,
                                             int32_t point, PlanetPointData& out);

/// One point (0 to 23) as PlanetPointDataRead computes it; status receives 0, 2 or 3 as above
/// and with 3 the record is all zero. A missing file throws rtl::EInOutError.
[[nodiscard]] PlanetPointData PlanetPointDataRead2(int64_t moment, double lon, double lat, const std::string& path,
                                                   uint8_t mode, uint8_t nodeSource, uint8_t parallax, int64_t epoch,
                                                   int32_t point, int32_t& status);

/// The moments (ephemeris time, seconds TT) the file at path gives positions for: first up to, not
/// including, end; that is the day numbers F + 10 to F + 10 (N - 1) of a file of N whole blocks
/// whose block 0 begins on day F.
/// @return 0 the span is set; 1 the file does not exist (first and end left as they were)
/// @throws rtl::EInOutError when the file cannot be opened or read, as the reader does.
[[nodiscard]] int32_t EphemerisSpan(const std::string& path, int64_t& first, int64_t& end);

/// What is found at the path of an ephemeris file: a file whose first and last blocks stand in
/// their places (Whole); none (Missing); one that is shorter than a block, or whose first or last
/// block does not hold its own day number, the Gregorian date of that day and declinations
/// within 90 degrees, as a file of zeros or of random bytes (Damaged); one the system refuses to
/// read (Unreadable). The readers throw rtl::EInOutError for a damaged file (ioerr::ReadFault).
/// A block damaged inside a Whole file fails only the reads that need it: that is the cause of
/// their computation (EphemerisFailureMessage, IsEphemerisDamage), not of any other.
enum class TEphemerisFileState : uint8_t { Whole, Missing, Damaged, Unreadable };
[[nodiscard]] TEphemerisFileState EphemerisFileState(const std::string& path);

/// "天文暦ファイル <path> が壊れています", the first part of EphemerisDamagedMessage.
[[nodiscard]] std::string EphemerisDamagedText(const std::string& path);
/// What the user can do about a damaged file.
inline constexpr const char* EphemerisDamagedAdvice = "インストールし直すか、ファイルをコピーし直してください";
/// "天文暦ファイル <path> が壊れています。インストールし直すか、ファイルをコピーし直してください。"
[[nodiscard]] std::string EphemerisDamagedMessage(const std::string& path);

/// The first and the last local civil day (Gregorian, at the zone offset in days, east positive)
/// every second of which lies in [first, end) of ephemeris time, as packed dates yyyymmdd; false
/// when no whole day lies there. A day only partly inside is not named: a moment of it may fail.
[[nodiscard]] bool WholeLocalDays(int64_t first, int64_t end, double zone, double& firstDate, double& lastDate);
/// Two packed dates as "1800年01月12日～2399年12月26日".
[[nodiscard]] std::string LocalDayRangeText(double firstDate, double lastDate);

/// The whole local days (at the zone offset in days) of the moments the ephemeris file at path
/// gives positions for, "1800年01月12日～2399年12月26日" at +09:00; empty when the file is
/// missing, damaged or cannot be read.
[[nodiscard]] std::string EphemerisSpanText(const std::string& path, double zone);

/// The text that says a moment lies outside the ephemeris file at path and names the local days
/// the file covers: "天文暦の範囲外です（1800年01月12日～2399年12月26日）". Without a readable file
/// it says only that: "天文暦の範囲外です"; a damaged file gets EphemerisDamagedMessage.
[[nodiscard]] std::string EphemerisRangeMessage(const std::string& path, double zone);

/// Whether the moment et (ephemeris time, seconds TT) lies outside the span of the readable file at
/// path. false when the file is missing or cannot be read: that fault is not the moment's.
[[nodiscard]] bool EphemerisMomentOutside(const std::string& path, int64_t et);

/// The text for a read of the moment et that failed, when the file explains it: the range message
/// when et lies outside the file (whatever other moments met), the damaged-file message when the
/// file is damaged as a whole or the blocks that et needs are out of their places or damaged
/// inside; empty otherwise (a missing or unreadable file: the program keeps its own text).
[[nodiscard]] std::string EphemerisFailureMessage(const std::string& path, int64_t et, double zone);

/// Whether a read failure the readers threw is the file's damage (a block out of its place or
/// damaged inside, a file shorter than a block), for a computation of many reads to tell its own
/// cause: the damaged file rather than the range.
[[nodiscard]] bool IsEphemerisDamage(const rtl::EInOutError& e) noexcept;

/// Newton forward-difference cubic through four longitudes v0..v3 spaced h days apart, at x days
/// after v0; adds the nutation PP4(dayNumber) in modes 0 and 2. Gives the longitude in [0, 360),
/// the direction (2 when the motion per interval is below 0.0001 degree, 1 retrograde, 0 direct)
/// and the daily motion.
void PP3LPEX(double v0, double v1, double v2, double v3, double x, double h, double dayNumber, int32_t mode,
             double& longitude, int32_t& direction, double& dailyMotion) noexcept;
/// PP3LPEX without the daily motion.
void PP3LP(double v0, double v1, double v2, double v3, double x, double h, double dayNumber, int32_t mode,
           double& longitude, int32_t& direction) noexcept;
/// The same cubic for four declinations; the result is reduced into [-180, 180).
void PP3DC(double v0, double v1, double v2, double v3, double x, double h, double& declination) noexcept;

/// Forgets the blocks the reader keeps of the last file it read, and any block it found out of
/// its place, and closes it (this thread's copy). The reader checks the file's size, modification time and identity on every call (see
/// TEphemerisBatch), so this is never needed for correct results; tests use it to compare a cold
/// read with a warm one.
void EphemerisCacheClear() noexcept;

/// While one exists on this thread, the readers check the file's identity only at the first read
/// of each path instead of at every call: a computation of many reads (a chart tab, a search)
/// then reads one file throughout and saves a file-system look-up per read. Nests; a file
/// replaced during the batch is noticed at the first read after the outermost batch ends.
class TEphemerisBatch {
public:
    TEphemerisBatch() noexcept;
    ~TEphemerisBatch();
    TEphemerisBatch(const TEphemerisBatch&) = delete;
    TEphemerisBatch& operator=(const TEphemerisBatch&) = delete;
};

}  // namespace TEV64vmqxcommA1
