#pragma once
// The aspect time table's own files without its window: the settings file "TEV64TimeAspect.ivm"
// (25 lines, CR LF, code page; numbers right-aligned in fixed widths so that each is preceded by
// at least one blank) and the transit place file "NatPTemp.tmp" (longitude, latitude, place,
// remark).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace TEV64timeasp1 {

inline constexpr const char* TimeAspSetteiFileName = "TEV64TimeAspect.ivm";
inline constexpr const char* NatPTempFileName = "NatPTemp.tmp";

/// Number of point rows (N, P, T, RP, RT) and of points per row (24 chart points + the user point).
inline constexpr int32_t PointRows = 5;
inline constexpr int32_t PointCells = 25;
/// Number of pair kinds of the search and of aspect columns (13 aspects, parallel, contra-parallel).
inline constexpr int32_t PairKinds = 14;
inline constexpr int32_t AspectColumns = 15;

/// Everything the settings file holds. In both tables 0 means chosen (used) and 1 not.
struct TTimeAspSettei {
    std::array<std::array<int32_t, PointCells>, PointRows> Points{};      // [row][point]
    std::array<std::array<int32_t, AspectColumns>, PairKinds> Aspects{};  // [pair kind][aspect]
    int32_t Ingress = 0;      // 0 search sign ingresses, 1 not
    int32_t FileOut = 0;      // 1 write the time-table file
    int32_t ShortForm = 0;    // 0 append the positions to event lines, 1 not
    int32_t Method = 0;       // progression method 0..9
    int32_t Bunten = 2;       // equinox mode 0..4 (4 the fixed epoch)
    int32_t NodeMode = 1;     // 0 true-mean, 1 true, 2 mean
    int32_t Parallax = 0;     // 1 topocentric Moon
    int64_t EquinoxX = 0;     // ephemeris time of the fixed epoch
    int32_t UserSign = 0;     // 0 user point unused, 1..12 its sign (Aries = 1)
    double UserDegree = 0;    // 0..29, inside the sign
    double HN = 1;            // harmonic number
    int32_t HNKind = 0;       // 0 K harmonic, 1 A harmonic
    int32_t Dh = -1;          // divided-harmonic point 0..23, -1 none
    std::string PeriodStart = "20000101";
    std::string PeriodEnd = "20001231";
    std::string OutputName = "timeasp";
    int32_t PeriodMode = 0;   // 0 dates, 1 ages
    int32_t OrbOption = 0;    // 1 search orb entries and exits
    double Orb = 0.1;         // degrees, 0.1 .. 3.0
};

/// The settings of a fresh installation: rows N and P with points 0..9 chosen, the first two
/// aspect rows (N-P and N-T) with aspects 0..4, the copied kinds 5 and 6 likewise, the rest
/// off; the scalar defaults of TTimeAspSettei.
[[nodiscard]] TTimeAspSettei DefaultTimeAspSettei();

/// The 25 lines of the settings file (UTF-8, without line ends).
[[nodiscard]] std::vector<std::string> TimeAspSetteiLines(const TTimeAspSettei& settei);

/// The lines of the settings file.
inline constexpr size_t TimeAspSetteiLineCount = 25;

/// Results of TimeAspSetteiReadFile.
enum : int32_t { SetteiRead = 0, SetteiMissing = 1, SetteiIncomplete = 2, SetteiUnreadable = 3, SetteiCannotOpen = 4 };

/// Reads the settings file into settei, field by field in the order of the file. Reading stops at
/// the first field that is missing, is no number or lies outside its range (a method beyond 9,
/// a sign beyond 12, an orb beyond 3 degrees, ...): the fields read before keep their new values,
/// that field and the rest keep the values settei had. No message, no exception.
/// @return SetteiRead; SetteiMissing when there is no file (settei unchanged);
///         SetteiUnreadable when the file is there but cannot be read, its first number is not
///         there (empty, other bytes, another encoding) or it holds another number of lines than
///         TimeAspSetteiLineCount (a line repeated or lost would shift every later field into
///         the place of another); settei unchanged, and cause (when given) says which in words
///         without a full stop;
///         SetteiCannotOpen when a folder stands under its name or the file may not be read
///         (settei unchanged; cause: rtl::UnreadableCause);
///         SetteiIncomplete when reading stopped later
[[nodiscard]] int32_t TimeAspSetteiReadFile(const std::string& path, TTimeAspSettei& settei,
                                            std::string* cause = nullptr);
/// Writes the settings file through a temporary file renamed over it, so a failed write leaves
/// the previous file whole. @return 0 written; otherwise the input/output error code
[[nodiscard]] int32_t TimeAspSetteiWriteFile(const std::string& path, const TTimeAspSettei& settei);

/// The transit place: longitude and latitude in degrees (east and north positive), place name, remark.
struct TTransitPlace {
    double Dlon = 0;
    double Dlat = 0;
    std::string Dnat;
    std::string Dnay;
};

/// Reads the transit place file. A missing file gives the home place of the installation;
/// a file cut short keeps what was read and leaves the rest 0 or empty. Longitudes outside
/// -180..180 and latitudes outside -90..90 read as 0.
/// @return true when the file was there and complete
bool NatPTempRead(const std::string& path, TTransitPlace& place);
/// Writes the transit place file (longitude and latitude at least 4 wide with 3 decimals, place
/// name, remark) through a temporary file and a rename.
/// @return 0 written; otherwise the input/output error code (the old file is then unchanged)
[[nodiscard]] int32_t NatPTempWrite(const std::string& path, const TTransitPlace& place);

}  // namespace TEV64timeasp1
