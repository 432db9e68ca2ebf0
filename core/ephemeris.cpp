#include "core/ephemeris.h"

#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "core/angles.h"
#include "core/calendar.h"
#include "core/chart_angles.h"
#include "core/ephemeris_block.h"
#include "core/light_time.h"
#include "core/lunar_series.h"
#include "core/nutation.h"
#include "core/parallax.h"
#include "core/timescale.h"
#include "core/unit_state.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/recordfile.h"

namespace TEV64vmqxcommA1 {

const PlanetPoints Plants{};

namespace {
constexpr double Unit = 11900000.0;  // file integers per degree
constexpr int32_t BlockInts = 256;
constexpr int32_t BlockBytes = 1024;

using TBlock = TEphemerisBlock;

// ---- The file and its block cache ---------------------------------------------------------
//
// Module state, one copy per thread (so that searches on several threads need no locking): the
// identity of the file last read (path, device, inode, size, modification time to the
// nanosecond), the file kept open, up to CacheSlots of its decoded blocks (each judged whole as
// it entered), and whether a block of it was found damaged. Every call stats the file (inside a
// TEphemerisBatch only its first read of a path does); any change of that identity closes the
// file and drops the cached blocks and that finding, so a cached read returns exactly what a
// fresh read gives.

constexpr int32_t CacheSlots = 32;  // enough for the three-block windows of a whole chart tab

struct TFileKey {
    std::string Path;
    dev_t Dev = 0;
    ino_t Ino = 0;
    off_t Size = -1;
    int64_t MtimeSec = 0;
    int64_t MtimeNsec = 0;
};

struct TBlockCache {
    TFileKey Key;
    std::string Resolved;  // the file's name on disk (separators and letter case resolved)
    bool Valid = false;
    bool Checked = false;  // the identity was checked in the current batch
    bool DamageFound = false;  // a block read from this file was out of its place or damaged inside
    int32_t First = 0;     // F: TT day number of block 0
    int64_t Blocks = 0;    // whole blocks in the file
    std::optional<rtl::TRecordFile> File;  // open while Valid; closed when the identity changes
    std::array<int64_t, CacheSlots> Index{};  // block number held in each slot, -1 none
    std::array<uint64_t, CacheSlots> Used{};  // Clock at the slot's last use: the oldest is replaced
    uint64_t Clock = 0;
    std::array<TBlock, CacheSlots> Data{};
};

thread_local TBlockCache Cache;
thread_local int32_t BatchDepth = 0;

void Decode(const std::byte* bytes, TBlock& block) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(block.data(), bytes, BlockBytes);
        return;
    }
    for (int32_t i = 0; i < BlockInts; ++i) {
        const auto b = [&](int32_t k) { return static_cast<uint32_t>(std::to_integer<uint8_t>(bytes[4 * i + k])); };
        block[i] = static_cast<int32_t>(b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24));
    }
}

// The file steps run checked: a failure throws rtl::EInOutError with the runtime's code.
void ReadBlock(rtl::TRecordFile& file, int64_t k, TBlock& out)
{
    std::array<std::byte, BlockBytes> bytes;
    file.Seek(k);
    file.Read(bytes);
    Decode(bytes.data(), out);
}

// Opens path only to let the record file report why it cannot be read (always throws for a
// missing or unreadable file).
void ReportUnreadable(const std::string& path)
{
    rtl::TRecordFile file(BlockBytes, rtl::TIoMode::Checked);
    file.AssignFile(path);
    file.Reset(true);
    TBlock unused{};
    ReadBlock(file, 0, unused);
}

// Block k of the cached file, opening the file when it is not open.
void ReadCachedFileBlock(int64_t k, TBlock& out)
{
    TBlockCache& c = Cache;
    if (!c.File || !c.File->IsOpen()) {
        c.File.emplace(BlockBytes, rtl::TIoMode::Checked);
        c.File->AssignFile(c.Resolved);
        c.File->Reset(true);
    }
    ReadBlock(*c.File, k, out);
}

enum class TOpen { Ok, Missing };

// Makes the cache describe the file at path as it is now. Missing is returned only when no
// regular file is found (a stored path may use "\" or another letter case: the runtime's path
// resolution finds it, and the resolved name is kept so that a hit costs one stat and no
// allocation); every other failure throws.
TOpen Refresh(const std::string& path)
{
    TBlockCache& c = Cache;
    if (BatchDepth > 0 && c.Checked && c.Valid && c.Key.Path == path) return TOpen::Ok;
    const bool known = c.Valid && c.Key.Path == path;
    struct stat st {};
    if (::stat(known ? c.Resolved.c_str() : path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string resolved = rtl::ResolvePath(path);
        if (::stat(resolved.c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) return TOpen::Missing;
            ReportUnreadable(resolved);
        }
        if (!S_ISREG(st.st_mode)) return TOpen::Missing;
        if (!known || resolved != c.Resolved) c.Valid = false;
        if (!c.Valid) c.Resolved = resolved;
    } else if (!known) {
        c.Valid = false;
        c.Resolved = path;
    }
    const bool same = c.Valid && c.Key.Path == path && c.Key.Dev == st.st_dev && c.Key.Ino == st.st_ino &&
                      c.Key.Size == st.st_size && c.Key.MtimeSec == st.st_mtim.tv_sec &&
                      c.Key.MtimeNsec == st.st_mtim.tv_nsec;
    if (!same) {
        c.Valid = false;
        c.DamageFound = false;
        c.File.reset();  // another file, or this one rewritten: open it afresh
        c.Index.fill(-1);
        TBlock block0{};
        ReadCachedFileBlock(0, block0);  // an empty file fails here
        const int64_t blocks = st.st_size / BlockBytes;
        // The first and the last block must name their own places before the span they give is
        // believed: a file of zeros or of random bytes, or one cut or padded in copying, fails
        // here, whatever moment is asked for.
        TBlock last = block0;
        if (blocks > 1) ReadCachedFileBlock(blocks - 1, last);
        if (!EphemerisBlockInPlace(block0, 0, block0[255]) || !EphemerisBlockInPlace(last, blocks - 1, block0[255]))
            rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::ReadFault, c.Resolved);
        c.Key = {path, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
        c.First = block0[255];
        c.Blocks = blocks;
        // Their samples are judged as every block's are, when a read needs them.
        c.Valid = true;
    }
    c.Checked = BatchDepth > 0;
    return TOpen::Ok;
}

// Whether block k of the cached file, just read into b, stands in its place with samples as the
// writer leaves them (core/ephemeris_block.h). Where the block alone cannot vouch for Chiron, its
// neighbours are read from the file as well (a few blocks in the whole file).
bool BlockWhole(int64_t k, const TBlock& b)
{
    const TBlockCache& c = Cache;
    if (!EphemerisBlockInPlace(b, k, c.First) || !EphemerisBlockSamplesWhole(b)) return false;
    if (!EphemerisBlockNeedsNeighbours(b)) return true;
    TBlock before{}, after{};
    const auto neighbour = [&](int64_t j, TBlock& out) -> const TBlock* {
        if (j < 0 || j >= c.Blocks) return nullptr;
        ReadCachedFileBlock(j, out);
        return EphemerisBlockInPlace(out, j, c.First) && EphemerisBlockSamplesWhole(out) ? &out : nullptr;
    };
    return EphemerisChironSmooth(neighbour(k - 1, before), b, neighbour(k + 1, after));
}

const TBlock& CachedBlock(int64_t k)
{
    TBlockCache& c = Cache;
    size_t slot = 0;
    for (size_t i = 0; i < CacheSlots; ++i) {
        if (c.Index[i] == k) {
            c.Used[i] = ++c.Clock;
            return c.Data[i];
        }
        if (c.Used[i] < c.Used[slot]) slot = i;
    }
    // The blocks just used by this window carry the newest stamps and are never the oldest.
    c.Index[slot] = -1;  // stays empty if the read throws
    ReadCachedFileBlock(k, c.Data[slot]);
    // Every block is judged once, as it enters the cache: one that does not stand where its day
    // belongs (zeros or other bytes over it, blocks out of order) would give positions of another
    // time or none at all, and one whose samples are not those of real bodies (a page of zeros
    // inside it, other bytes over some samples) would give wrong positions without a word.
    if (!BlockWhole(k, c.Data[slot])) {
        c.DamageFound = true;
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::ReadFault, c.Resolved);
    }
    c.Index[slot] = k;
    c.Used[slot] = ++c.Clock;
    return c.Data[slot];
}

// The three blocks around a moment, in the cache. Result 3 when the moment is outside the
// file: the count of whole blocks is checked before anything is read.
struct TWindow {
    const TBlock* B[3] = {};
    double D = 0;  // days since the first day of the first block, in [10, 20)
};

int32_t LoadWindow(int64_t moment, TWindow& w)
{
    const double t = static_cast<double>(moment) / 86400.0;
    const double first = Cache.First;
    const double nReal = std::floor((t - first) / 10.0) - 1.0;
    // n >= 0 and block n + 2 must exist; compared as doubles, so no cast of a huge value.
    if (!(nReal >= 0.0) || nReal + 2.0 >= static_cast<double>(Cache.Blocks)) return 3;
    const auto n = static_cast<int64_t>(nReal);
    for (int32_t k = 0; k < 3; ++k) w.B[k] = &CachedBlock(n + k);
    w.D = t - (first + 10.0 * nReal);
    return 0;
}

// Whether a read of the moment fails on a block out of its place or damaged inside. The read that
// failed may not have left its finding in this cache (another thread, or another file read
// since), so the moment's blocks are read again to tell.
bool MomentBlocksDamaged(const std::string& path, int64_t moment)
{
    try {
        if (Refresh(path) == TOpen::Missing) return false;
        Cache.DamageFound = false;  // what this read meets, not what an earlier one met
        TWindow w;
        (void)LoadWindow(moment, w);
    } catch (const rtl::EInOutError&) {
        return Cache.DamageFound;
    }
    return false;
}

// ---- Interpolation ------------------------------------------------------------------------

struct TCubic {
    double Value = 0;
    double Motion = 0;  // per sample interval
};

TCubic Cubic(double v0, double v1, double v2, double v3, double x, double h) noexcept
{
    const double d1 = DC180(v1 - v0), d2 = DC180(v2 - v1), d3 = DC180(v3 - v2);
    const double dd = d2 - d1;
    const double ddd = (d3 - d2) - dd;
    const double p = x / h;
    TCubic c;
    c.Value = v0 + p * d1 + p * (p - 1) / 2 * dd + p * (p - 1) * (p - 2) / 6 * ddd;
    c.Motion = d1 - dd / 2 + ddd / 3 + p * (dd - ddd) + p * p * ddd / 2;
    return c;
}

int32_t Direction(double motionPerInterval) noexcept
{
    if (std::fabs(motionPerInterval) < 0.0001) return 2;
    return motionPerInterval < 0 ? 1 : 0;
}

// The longitude cubic with a nutation already evaluated (PP3LPEX evaluates it itself).
void LongitudeCubic(const double v[4], double x, double h, double nutation, PlanetPointData& p) noexcept
{
    const TCubic c = Cubic(v[0], v[1], v[2], v[3], x, h);
    p.LP = DC360(c.Value + nutation);
    p.DR = Direction(c.Motion);
    p.DX = c.Motion / h;
}

// Where the samples of a point lie in a block: first integer, samples per block, interval (days).
struct TLayout {
    int32_t Offset = 0;
    int32_t PerBlock = 0;
    double H = 0;
};

TLayout LayoutOf(int32_t point) noexcept
{
    if (point == 0) return {0, 5, 2.0};
    if (point == 1) return {10, 60, 1.0 / 6.0};
    if (point >= 2 && point <= 6) return {130 + 10 * (point - 2), 5, 2.0};
    if (point >= 7 && point <= 9) return {180 + 4 * (point - 7), 2, 5.0};
    if (point == 15 || point == 16) return {180 + 4 * (point - 12), 2, 5.0};
    return {180 + 4 * (point - 12), 2, 5.0};  // 17-23: slots 5-11
}

// Interpolates one point from the window; d is the (light-time shifted) time since the first
// day of the window.
void InterpolatePoint(const TWindow& w, int32_t point, double d, double nutation, PlanetPointData& p) noexcept
{
    const TLayout l = LayoutOf(point);
    const int32_t samples = 3 * l.PerBlock;
    auto m = static_cast<int32_t>(std::floor(d / l.H - 1.0));
    // Inside the file d lies in [10, 20) less at most a light time, which keeps m and m + 3
    // within the three blocks; the clamp only guards the rounding at the ends.
    if (m < 0) m = 0;
    if (m > samples - 4) m = samples - 4;
    const double x = d - m * l.H;
    double lon[4], dec[4];
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t j = m + k;
        const TBlock& b = *w.B[j / l.PerBlock];
        const int32_t i = l.Offset + 2 * (j % l.PerBlock);
        lon[k] = b[i] / Unit;
        dec[k] = b[i + 1] / Unit;
    }
    LongitudeCubic(lon, x, l.H, nutation, p);
    const TCubic c = Cubic(dec[0], dec[1], dec[2], dec[3], x, l.H);
    p.DC = DC180(c.Value);
}

bool AddsNutation(uint8_t mode) noexcept { return mode == 0 || mode == 2; }
bool AddsLightTime(uint8_t mode) noexcept { return mode == 2 || mode == 3; }

int32_t DirectionOfChange(double before, double after) noexcept
{
    const double delta = DC180(after - before);
    if (std::fabs(delta) < 1e-8) return 2;
    return delta < 0 ? 1 : 0;
}

double ApogeeLongitude(int64_t t) noexcept
{
    double lat = 0;
    return TrueMoonEnchiten(t, lat);
}

// Node (15) and apogee (16) from the lunar series (source 1) or the mean elements (source 2).
void NodeOrApogee(int64_t moment, int32_t point, uint8_t mode, uint8_t nodeSource, double nutationTT,
                  double nutationUT, bool directions, PlanetPointData& p) noexcept
{
    if (nodeSource == 1) {
        if (point == 15) {
            p.LP = TrueMoonPositionND(moment);
            p.BP = 0;
            if (AddsNutation(mode)) p.LP = DC360(p.LP + nutationTT);
            if (directions) p.DR = DirectionOfChange(TrueMoonPositionND(moment - 1), TrueMoonPositionND(moment + 1));
        } else {
            p.LP = TrueMoonEnchiten(moment, p.BP);
            if (AddsNutation(mode)) p.LP = DC360(p.LP + nutationUT);
            if (directions) p.DR = DirectionOfChange(ApogeeLongitude(moment - 1), ApogeeLongitude(moment + 1));
        }
    } else {
        const double u = static_cast<double>(moment - EphmerisTimeToEphmerisTimeDeltaTime(moment)) / 86400.0 - 51544.5;
        const double T = u / 36525.0;
        const double node = DC360(125.044555 - (DC360(0.05295376277 * u) - 0.0020756 * T * T));
        if (point == 15) {
            p.LP = node;
            p.BP = 0;
            p.DR = 1;  // the mean node always moves backwards
        } else {
            p.LP = DC360(DC360(0.11140352 * u) - 0.0103217 * T * T + 263.353243);
            p.BP = 5.15668983 * std::sin((p.LP - node) / rad);
            p.DR = 0;
        }
    }
    double ra = 0;
    LPBPTORADC(p.LP, p.BP, moment, ra, p.DC);
}

struct TRequest {
    TLightTimeSun Sun;  // the light-time series' Sun at the moment (modes 2 and 3)
    int64_t Moment = 0;
    double Lon = 0, Lat = 0;
    uint8_t Mode = 0, NodeSource = 0, Parallax = 0;
    int64_t Epoch = 0;
    bool Directions = true;  // the node's and apogee's direction of motion (two more series each)
};

// One of the points 0-9 and 15-23 as the reader computes it.
void ComputePoint(const TWindow& w, const TRequest& r, int32_t point, double nutationBody, double nutationTT,
                  double nutationUT, PlanetPointData& p) noexcept
{
    const bool nodeOrApogee = point == 15 || point == 16;
    if (nodeOrApogee && r.NodeSource != 0) {
        if (r.NodeSource == 1 || r.NodeSource == 2)
            NodeOrApogee(r.Moment, point, r.Mode, r.NodeSource, nutationTT, nutationUT, r.Directions, p);
    } else {
        double d = w.D;
        if (AddsLightTime(r.Mode) && !nodeOrApogee) d -= DistanceP(r.Sun, point);
        InterpolatePoint(w, point, d, AddsNutation(r.Mode) ? nutationBody : 0.0, p);
        if (point == 1 && r.Parallax == 1) SisaKeisan(r.Moment, r.Lon, r.Lat, p.LP, p.DC);
    }
    if (r.Mode == 4) SaisaKeisan(r.Moment, r.Epoch, p.LP);
}

double UtDayNumber(int64_t moment) noexcept
{
    return static_cast<double>(moment - EphmerisTimeToEphmerisTimeDeltaTime(moment)) / 86400.0;
}
}  // namespace

void PP3LPEX(double v0, double v1, double v2, double v3, double x, double h, double dayNumber, int32_t mode,
             double& longitude, int32_t& direction, double& dailyMotion) noexcept
{
    const double v[4] = {v0, v1, v2, v3};
    PlanetPointData p;
    LongitudeCubic(v, x, h, (mode == 0 || mode == 2) ? PP4(dayNumber) : 0.0, p);
    longitude = p.LP;
    direction = p.DR;
    dailyMotion = p.DX;
}

void PP3LP(double v0, double v1, double v2, double v3, double x, double h, double dayNumber, int32_t mode,
           double& longitude, int32_t& direction) noexcept
{
    double motion = 0;
    PP3LPEX(v0, v1, v2, v3, x, h, dayNumber, mode, longitude, direction, motion);
}

void PP3DC(double v0, double v1, double v2, double v3, double x, double h, double& declination) noexcept
{
    declination = DC180(Cubic(v0, v1, v2, v3, x, h).Value);
}

void EphemerisCacheClear() noexcept
{
    Cache.Valid = false;
    Cache.DamageFound = false;
    Cache.Checked = false;
    Cache.File.reset();
    Cache.Index.fill(-1);
}

int32_t EphemerisSpan(const std::string& path, int64_t& first, int64_t& end)
{
    if (Refresh(path) == TOpen::Missing) return 1;
    // The reader takes the three blocks from the one before the moment's: the first and the
    // last block only ever serve as neighbours.
    first = (static_cast<int64_t>(Cache.First) + 10) * 86400;
    end = (static_cast<int64_t>(Cache.First) + 10 * (Cache.Blocks - 1)) * 86400;
    return 0;
}

TEphemerisFileState EphemerisFileState(const std::string& path)
{
    try {
        // A block damaged inside the file fails the reads that need it, not the file's other
        // moments: it is told for the computation that met it (EphemerisFailureMessage,
        // IsEphemerisDamage), never for a later one.
        if (Refresh(path) == TOpen::Missing) return TEphemerisFileState::Missing;
        return TEphemerisFileState::Whole;
    } catch (const rtl::EInOutError& e) {
        // Shorter than one block (an empty or cut copy) or blocks out of their places.
        if (IsEphemerisDamage(e)) return TEphemerisFileState::Damaged;
        return TEphemerisFileState::Unreadable;
    }
}

std::string EphemerisDamagedText(const std::string& path)
{
    return "天文暦ファイル " + path + " が壊れています";
}

std::string EphemerisDamagedMessage(const std::string& path)
{
    return EphemerisDamagedText(path) + "。" + EphemerisDamagedAdvice + "。";
}

bool WholeLocalDays(int64_t first, int64_t end, double zone, double& firstDate, double& lastDate)
{
    if (end <= first) return false;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, pd = 0, pt = 0;
    // The first day: the one first falls on, unless its midnight lies before first.
    EphmerisTimeToYYMMDDHHMSSCDYDT(first, zone, 0, y, mo, d, h, mi, s, pd, pt);
    int64_t from = YYMMDDHHMSSCtoEphmerisTime(y, mo, d, 0, 0, 0, zone, 0);
    if (from < first) from = YYMMDDHHMSSCtoEphmerisTime(y, mo, d + 1, 0, 0, 0, zone, 0);
    // The last day: the one the last second falls on, unless the midnight after it lies past end.
    EphmerisTimeToYYMMDDHHMSSCDYDT(end - 1, zone, 0, y, mo, d, h, mi, s, pd, pt);
    int64_t to = YYMMDDHHMSSCtoEphmerisTime(y, mo, d + 1, 0, 0, 0, zone, 0);  // midnight after the last day
    if (to > end) to = YYMMDDHHMSSCtoEphmerisTime(y, mo, d, 0, 0, 0, zone, 0);
    if (to <= from) return false;
    EphmerisTimeToYYMMDDHHMSSCDYDT(from, zone, 0, y, mo, d, h, mi, s, firstDate, pt);
    EphmerisTimeToYYMMDDHHMSSCDYDT(to - 1, zone, 0, y, mo, d, h, mi, s, lastDate, pt);
    return true;
}

std::string LocalDayRangeText(double firstDate, double lastDate)
{
    const auto date = [](double packed) {
        const double a = std::fabs(packed);
        const double y = std::floor(a / 10000) * (packed < 0 ? -1 : 1);
        char text[48];
        std::snprintf(text, sizeof text, "%.0f年%02.0f月%02.0f日", y, std::floor(std::fmod(a, 10000) / 100),
                      std::fmod(a, 100));
        return std::string(text);
    };
    return date(firstDate) + "～" + date(lastDate);
}

std::string EphemerisSpanText(const std::string& path, double zone)
{
    int64_t first = 0, end = 0;
    try {
        if (EphemerisSpan(path, first, end) != 0) return {};
    } catch (const rtl::EInOutError&) {
        return {};  // the reader reports the damaged file itself
    }
    double firstDate = 0, lastDate = 0;
    if (!WholeLocalDays(first, end, zone, firstDate, lastDate)) return {};
    return LocalDayRangeText(firstDate, lastDate);
}

std::string EphemerisRangeMessage(const std::string& path, double zone)
{
    if (EphemerisFileState(path) == TEphemerisFileState::Damaged) return EphemerisDamagedMessage(path);
    const std::string span = EphemerisSpanText(path, zone);
    return span.empty() ? std::string("天文暦の範囲外です") : "天文暦の範囲外です（" + span + "）";
}

bool EphemerisMomentOutside(const std::string& path, int64_t et)
{
    int64_t first = 0, end = 0;
    try {
        if (EphemerisSpan(path, first, end) != 0 || end <= first) return false;
    } catch (const rtl::EInOutError&) {
        return false;
    }
    return et < first || et >= end;
}

std::string EphemerisFailureMessage(const std::string& path, int64_t et, double zone)
{
    // The cause of this moment's failure: a file damaged as a whole has no span to name; a moment
    // outside the span is told with the span, whatever blocks were found damaged before; a moment
    // inside it fails on its own blocks.
    if (EphemerisFileState(path) == TEphemerisFileState::Damaged) return EphemerisDamagedMessage(path);
    if (EphemerisMomentOutside(path, et)) return EphemerisRangeMessage(path, zone);
    return MomentBlocksDamaged(path, et) ? EphemerisDamagedMessage(path) : std::string{};
}

bool IsEphemerisDamage(const rtl::EInOutError& e) noexcept
{
    return e.ErrorCode == rtl::ioerr::ReadFault || e.ErrorCode == rtl::ioerr::ReadBeyondEnd;
}

TEphemerisBatch::TEphemerisBatch() noexcept
{
    if (BatchDepth++ == 0) Cache.Checked = false;
}

TEphemerisBatch::~TEphemerisBatch()
{
    --BatchDepth;
}

namespace {

int32_t ReadAllPoints(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                      uint8_t nodeSource, uint8_t parallax, int64_t epoch, bool directions, PlanetPoints& points)
{
    if (Refresh(path) == TOpen::Missing) return 1;
    TWindow w;
    if (LoadWindow(moment, w) == 3) return 3;

    const TRequest r{AddsLightTime(mode) ? LightTimeSun(moment) : TLightTimeSun{},
                     moment,
                     lon,
                     lat,
                     mode,
                     nodeSource,
                     parallax,
                     epoch,
                     directions};
    // One nutation serves every interpolated body (evaluated at the TT day number); the apogee
    // from the lunar series takes it at the day number of universal time.
    const double t = static_cast<double>(moment) / 86400.0;
    const bool nut = AddsNutation(mode);
    const double nutationTT = nut ? PP4(t) : 0.0;
    const double nutationUT = nut && nodeSource == 1 ? PP4(UtDayNumber(moment)) : 0.0;

    PlanetPoints result = Plants;
    for (int32_t point = 0; point <= 9; ++point) ComputePoint(w, r, point, nutationTT, nutationTT, nutationUT, result[point]);
    for (int32_t point = 15; point <= 23; ++point) ComputePoint(w, r, point, nutationTT, nutationTT, nutationUT, result[point]);
    ASCE(moment, lon, lat, epoch, mode, result);
    points = result;
    return 0;
}

}  // namespace

int32_t PlanetPointDataRead(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                            uint8_t nodeSource, uint8_t parallax, int64_t epoch, PlanetPoints& points)
{
    return ReadAllPoints(moment, lon, lat, path, mode, nodeSource, parallax, epoch, true, points);
}

int32_t PlanetPointPositionsRead(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                                 uint8_t nodeSource, uint8_t parallax, int64_t epoch, PlanetPoints& points)
{
    return ReadAllPoints(moment, lon, lat, path, mode, nodeSource, parallax, epoch, false, points);
}

int32_t PlanetPointDataReadOne(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                               uint8_t nodeSource, uint8_t parallax, int64_t epoch, int32_t point, PlanetPointData& out)
{
    if (!((point >= 0 && point <= 9) || (point >= 15 && point <= 23))) {
        // The chart angles and the Part of Fortune come from the whole set.
        PlanetPoints all{};
        const int32_t r = PlanetPointDataRead(moment, lon, lat, path, mode, nodeSource, parallax, epoch, all);
        if (r == 0 && point >= 0 && point <= 47) out = all[static_cast<std::size_t>(point)];
        return r;
    }
    if (Refresh(path) == TOpen::Missing) return 1;
    TWindow w;
    if (LoadWindow(moment, w) == 3) return 3;
    // Everything below as PlanetPointDataRead does it for this point.
    const bool needsSun = AddsLightTime(mode) && point != 15 && point != 16;
    const TRequest r{needsSun ? LightTimeSun(moment) : TLightTimeSun{}, moment, lon, lat, mode, nodeSource,
                     parallax, epoch};
    const double t = static_cast<double>(moment) / 86400.0;
    const bool nut = AddsNutation(mode);
    const double nutationTT = nut ? PP4(t) : 0.0;
    const double nutationUT = nut && nodeSource == 1 && point == 16 ? PP4(UtDayNumber(moment)) : 0.0;
    PlanetPointData p{};
    ComputePoint(w, r, point, nutationTT, nutationTT, nutationUT, p);
    out = p;
    return 0;
}

PlanetPointData PlanetPointDataRead2(int64_t moment, double lon, double lat, const std::string& path, uint8_t mode,
                                     uint8_t nodeSource, uint8_t parallax, int64_t epoch, int32_t point, int32_t& status)
{
    PlanetPointData p{};
    if (point >= 10 && point <= 13) {
        status = 0;
        return ASCE2(moment, lon, lat, epoch, mode, point);
    }
    if (point == 14) {
        int32_t s = 0;
        const PlanetPointData asc = PlanetPointDataRead2(moment, lon, lat, path, mode, nodeSource, parallax, epoch, 10, s);
        if (s != 0) {
            status = s;
            return p;
        }
        const PlanetPointData moon = PlanetPointDataRead2(moment, lon, lat, path, mode, nodeSource, parallax, epoch, 1, s);
        if (s != 0) {
            status = s;
            return p;
        }
        const PlanetPointData sun = PlanetPointDataRead2(moment, lon, lat, path, mode, nodeSource, parallax, epoch, 0, s);
        if (s != 0) {
            status = s;
            return p;
        }
        const double eps = EA(moment);
        p.LP = DC360(asc.LP + moon.LP - sun.LP);
        const double l = p.LP / rad;
        p.DC = std::atan2(std::sin(l) * std::sin(eps), std::hypot(std::sin(l) * std::cos(eps), std::cos(l))) * rad;
        p.DR = 0;
        status = 0;
        return p;
    }
    if (Refresh(path) == TOpen::Missing) ReportUnreadable(path);  // throws: no such file
    TWindow w;
    if (LoadWindow(moment, w) == 3) {
        status = 3;
        return p;
    }
    const TRequest r{AddsLightTime(mode) ? LightTimeSun(moment) : TLightTimeSun{}, moment, lon, lat, mode, nodeSource,
                     parallax, epoch};
    const double t = static_cast<double>(moment) / 86400.0;
    const bool nut = AddsNutation(mode);
    const double nutationTT = nut ? PP4(t) : 0.0;
    const double nutationUT = nut ? PP4(UtDayNumber(moment)) : 0.0;
    // The single-point reader evaluates the nutation of the bodies at TT for the Sun and at UT
    // for the others (a difference below 1e-6 degree).
    ComputePoint(w, r, point, point == 0 ? nutationTT : nutationUT, nutationTT, nutationUT, p);
    status = 0;
    return p;
}

}  // namespace TEV64vmqxcommA1
