#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "platform/rtl/errors.h"

namespace {
using namespace TEV64vmqxcommA1;

constexpr double Unit = 11900000.0;
constexpr int32_t First = 51500;  // F of the synthetic files (TT day number)

// Longitude and declination of a point (0-9, 15-23) at a day since F; a linear motion makes the
// cubic exact, so the reader's result can be stated without restating its algorithm.
using TTrack = std::function<std::pair<double, double>(int32_t point, double day)>;

std::pair<double, double> LinearTrack(int32_t point, double day)
{
    // The slot points move as slowly as distant bodies do: the reader refuses a block whose two
    // samples of a slot lie further apart than such a body moves in five days.
    const double rate = point == 1 ? 13.2 : point == 15 ? -0.053 : point <= 6 ? 0.9 + 0.1 * point : 0.01 * (point - 6);
    return {std::fmod(10.0 * point + 3.3 + rate * day, 360.0), -20.0 + point + 0.01 * day};
}

int32_t Fixed(double deg)
{
    const double reduced = deg - 360.0 * std::floor((deg + 180.0) / 360.0);
    return static_cast<int32_t>(std::lround(reduced * Unit));
}

// The date field of a block beginning on a day number: yyyymmdd of the Gregorian calendar, day
// number 0 being 1858-11-17.
int32_t GregorianDate(int32_t dayNumber)
{
    using namespace std::chrono;
    const year_month_day ymd{sys_days{year{1858} / November / 17} + days{dayNumber}};
    return static_cast<int32_t>(ymd.year()) * 10000 + static_cast<int32_t>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

std::vector<int32_t> MakeBlocks(int32_t blocks, const TTrack& track, int32_t first = First)
{
    std::vector<int32_t> ints(static_cast<size_t>(blocks) * 256, 0);
    const int32_t slotPoints[12] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int32_t k = 0; k < blocks; ++k) {
        int32_t* b = &ints[static_cast<size_t>(k) * 256];
        const double day0 = 10.0 * k;
        auto put = [&](int32_t index, int32_t point, double day) {
            const auto [lon, dec] = track(point, day);
            b[index] = Fixed(lon);
            b[index + 1] = Fixed(dec);
        };
        for (int i = 0; i < 5; ++i) put(2 * i, 0, day0 + 2 * i);
        for (int i = 0; i < 60; ++i) put(10 + 2 * i, 1, day0 + i / 6.0);
        for (int p = 2; p <= 6; ++p)
            for (int i = 0; i < 5; ++i) put(130 + 10 * (p - 2) + 2 * i, p, day0 + 2 * i);
        for (int s = 0; s < 12; ++s)
            for (int i = 0; i < 2; ++i) put(180 + 4 * s + 2 * i, slotPoints[s], day0 + 5 * i);
        b[254] = GregorianDate(static_cast<int32_t>(static_cast<uint32_t>(first) + 10u * static_cast<uint32_t>(k)));
        b[255] = static_cast<int32_t>(static_cast<uint32_t>(first) + 10u * static_cast<uint32_t>(k));  // wraps for the damaged-file cases
    }
    return ints;
}

void WriteInts(const std::string& path, const std::vector<int32_t>& ints, size_t extraBytes = 0)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    for (int32_t v : ints) {
        const auto u = static_cast<uint32_t>(v);
        const char bytes[4] = {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                               static_cast<char>(u >> 24)};
        f.write(bytes, 4);
    }
    for (size_t i = 0; i < extraBytes; ++i) f.put('\x7f');
}

int64_t MomentAt(double day) { return std::llround((First + day) * 86400.0); }

class EphemerisFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir = std::filesystem::path(::testing::TempDir()) /
              ("eph_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(Dir);
        Path = (Dir / "eph.dat").string();
        WriteInts(Path, MakeBlocks(4, LinearTrack));  // moments from F + 10 to before F + 30
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    PlanetPoints Read(double day, uint8_t mode = 1, uint8_t nodeSource = 0, int32_t* result = nullptr)
    {
        PlanetPoints p = Sentinel();
        const int32_t r = PlanetPointDataRead(MomentAt(day), 139.7, 35.7, Path, mode, nodeSource, 0, MomentAt(0), p);
        if (result) *result = r;
        return p;
    }
    static PlanetPoints Sentinel()
    {
        PlanetPoints p{};
        for (auto& e : p) e.LP = 123.0;
        return p;
    }
    std::filesystem::path Dir;
    std::string Path;
};

TEST_F(EphemerisFile, RangeLimitsAndBlockSelection)
{
    struct TCase {
        const char* Name;
        double Day;
        int32_t Want;
    };
    const TCase cases[] = {
        {"first block is not readable", 9.99, 3},
        {"start of second block", 10.0, 0},
        {"inside the last-but-one block", 29.99, 0},
        {"last block", 30.0, 3},
        {"far before", -1e6, 3},
        {"far after", 1e7, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int32_t r = -1;
        const PlanetPoints p = Read(c.Day, 1, 0, &r);
        EXPECT_EQ(r, c.Want);
        if (r != 0) {
            EXPECT_EQ(p[0].LP, 123.0) << "the array must stay untouched";
        }
    }
}

TEST_F(EphemerisFile, LinearMotionIsReproducedExactly)
{
    // Moments on and between samples, in each of the three blocks' positions.
    for (double day : {10.0, 12.0, 13.37, 19.999, 24.5, 29.9}) {
        SCOPED_TRACE(day);
        int32_t r = -1;
        const PlanetPoints p = Read(day, 1, 0, &r);
        ASSERT_EQ(r, 0);
        for (int32_t point : {0, 1, 2, 6, 7, 9, 15, 16, 17, 23}) {
            SCOPED_TRACE(point);
            // The moment is a whole second: take the track at that second.
            const auto [lon, dec] = LinearTrack(point, MomentAt(day) / 86400.0 - First);
            EXPECT_NEAR(DC180(p[point].LP - lon), 0, 2e-7);
            EXPECT_NEAR(p[point].DC, dec, 2e-7);
            EXPECT_EQ(p[point].DR, point == 15 ? 1 : 0);
            const double rate = LinearTrack(point, 1).first - LinearTrack(point, 0).first;
            EXPECT_NEAR(p[point].DX, rate, 1e-6);
        }
        for (int32_t point = 24; point < 48; ++point) EXPECT_EQ(p[point].LP, 0.0) << point;
        EXPECT_EQ(p[0].BP, 0.0);
        EXPECT_EQ(p[0].RA, 0.0);
    }
}

TEST_F(EphemerisFile, SampleMomentGivesTheSample)
{
    // Exactly at F + 10 the Moon is the first sample of block 1, the Sun its first sample.
    const PlanetPoints p = Read(10.0);
    const std::vector<int32_t> ints = MakeBlocks(4, LinearTrack);
    // x/h = 1: the sample itself, to the rounding of v0 + (v1 - v0).
    EXPECT_NEAR(DC180(p[1].LP - ints[256 + 10] / Unit), 0.0, 1e-12);
    EXPECT_NEAR(DC180(p[0].LP - ints[256 + 0] / Unit), 0.0, 1e-12);
    EXPECT_NEAR(p[1].DC, ints[256 + 11] / Unit, 1e-12);
}

TEST_F(EphemerisFile, LongitudeWrapsThroughZero)
{
    // The Sun's longitude runs from 359.8 at its sample of day 14 to 0 at that of day 16, as the
    // Moon's does at its sample of day 16. (A declination of 0 there as well would make a sample
    // of zeros, which no body gives: the reader refuses it.) The Moon and the slot points move as
    // the Moon and distant bodies do.
    const TTrack wrap = [](int32_t point, double day) {
        const double rate = point == 1 ? 13.2 : point <= 6 ? 0.1 : 0.01;
        return std::pair<double, double>{std::fmod(360 + rate * (day - 16) + 720.0, 360.0), 1.0};
    };
    WriteInts(Path, MakeBlocks(4, wrap));
    for (double day : {14.5, 15.0, 15.5}) {
        SCOPED_TRACE(day);
        const PlanetPoints p = Read(day);
        EXPECT_NEAR(DC180(p[0].LP - wrap(0, day).first), 0, 1e-7);
        EXPECT_EQ(p[0].DR, 0);
        EXPECT_NEAR(p[0].DX, 0.1, 1e-9);
    }
}

TEST_F(EphemerisFile, StationaryThreshold)
{
    // A motion below 0.0001 degree per sample interval is stationary; just above it is not.
    for (const auto& [rate, want] : {std::pair{0.00004, 2}, std::pair{0.00006, 0}, std::pair{-0.00006, 1}}) {
        SCOPED_TRACE(rate);
        // The Moon moves as the Moon does: the reader refuses a Moon that stands still.
        const TTrack slow = [rate](int32_t point, double day) {
            return std::pair<double, double>{point == 1 ? 10 + 13.2 * day : 100 + rate * day, 0.0};
        };
        WriteInts(Path, MakeBlocks(4, slow));
        const PlanetPoints p = Read(15.3);
        EXPECT_EQ(p[0].DR, want);   // Sun: 2-day interval, motion 2 * rate
        EXPECT_EQ(p[7].DR, rate < 0 ? 1 : 0);  // slots: 5-day interval, 5 * rate is above the threshold
    }
}

TEST_F(EphemerisFile, ModesDifferAsDefined)
{
    const double day = 17.25;
    const PlanetPoints m1 = Read(day, 1);
    const PlanetPoints m0 = Read(day, 0);
    const PlanetPoints m3 = Read(day, 3);
    const PlanetPoints m4 = Read(day, 4);
    const double nut = PP4((First + day));
    for (int32_t point : {0, 1, 5, 9, 17}) {
        SCOPED_TRACE(point);
        EXPECT_NEAR(DC180(m0[point].LP - m1[point].LP), nut, 1e-9);
        EXPECT_LE(std::fabs(nut), 0.006);
        // Light time: the position of light-time days earlier.
        const double rate = LinearTrack(point, 1).first - LinearTrack(point, 0).first;
        EXPECT_NEAR(DC180(m3[point].LP - m1[point].LP), -rate * DistanceP(MomentAt(day), point), 1e-7);
        EXPECT_EQ(m3[point].DC == m1[point].DC, rate == 0);
        // Mode 4 moves from the moment back to the epoch (F): a longitude in [-180, 180).
        double moved = m1[point].LP;
        SaisaKeisan(MomentAt(day), MomentAt(0), moved);
        EXPECT_DOUBLE_EQ(m4[point].LP, moved);
        EXPECT_GE(m4[point].LP, -180.0);
        EXPECT_LT(m4[point].LP, 180.0);
    }
    // Node and apogee from the file get no light time.
    EXPECT_DOUBLE_EQ(m3[15].LP, m1[15].LP);
    EXPECT_DOUBLE_EQ(m3[16].LP, m1[16].LP);
}

TEST_F(EphemerisFile, Mode4LongitudeOf200ComesBackNearMinus160)
{
    const TTrack at200 = [](int32_t point, double day) {
        return std::pair<double, double>{point == 1 ? 10 + 13.2 * day : 200.0, 0.0};  // the Moon never stands still
    };
    WriteInts(Path, MakeBlocks(4, at200));
    const PlanetPoints p = Read(15, 4);
    EXPECT_NEAR(p[0].LP, -160.0, 0.01);
}

TEST_F(EphemerisFile, NodeSources)
{
    const double day = 15.5;
    const int64_t t = MomentAt(day);
    const PlanetPoints trueNodes = Read(day, 1, 1);
    EXPECT_DOUBLE_EQ(trueNodes[15].LP, TrueMoonPositionND(t));
    double lat = 0;
    EXPECT_DOUBLE_EQ(trueNodes[16].LP, TrueMoonEnchiten(t, lat));
    EXPECT_DOUBLE_EQ(trueNodes[16].BP, lat);
    EXPECT_EQ(trueNodes[15].DX, 0.0);
    const PlanetPoints trueNut = Read(day, 0, 1);
    EXPECT_NEAR(DC180(trueNut[15].LP - trueNodes[15].LP), PP4(t / 86400.0), 1e-12);

    const PlanetPoints mean = Read(day, 1, 2);
    EXPECT_EQ(mean[15].DR, 1);
    EXPECT_EQ(mean[16].DR, 0);
    // The mean node lies within about 1.7 degrees of the true node, the mean apogee within 15 of the true one.
    EXPECT_NEAR(DC180(mean[15].LP - trueNodes[15].LP), 0, 2.0);
    EXPECT_NEAR(DC180(mean[16].LP - trueNodes[16].LP), 0, 16.0);
    EXPECT_LE(std::fabs(mean[16].BP), 5.15668983);

    const PlanetPoints none = Read(day, 4, 9);
    double moved = 0;
    SaisaKeisan(t, MomentAt(0), moved);
    EXPECT_EQ(none[15].LP, moved);  // the zero record, moved by the precession
    EXPECT_EQ(none[15].DC, 0.0);
}

TEST_F(EphemerisFile, ChartAnglesFollowTheBodies)
{
    const PlanetPoints p = Read(15.5);
    EXPECT_NEAR(DC180(p[14].LP - (p[10].LP + p[1].LP - p[0].LP)), 0, 1e-9);
    EXPECT_EQ(p[13].DC, 0.0);
    const int64_t t = MomentAt(15.5);
    for (int32_t point = 10; point <= 13; ++point) {
        SCOPED_TRACE(point);
        const PlanetPointData a = ASCE2(t, 139.7, 35.7, MomentAt(0), 1, point);
        EXPECT_DOUBLE_EQ(a.LP, p[point].LP);
        EXPECT_DOUBLE_EQ(a.DC, p[point].DC);
    }
}

TEST_F(EphemerisFile, SinglePointReaderAgrees)
{
    for (uint8_t mode : {0, 1, 2, 3, 4}) {
        for (uint8_t nodeSource : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " node source " << int(nodeSource));
            const int64_t t = MomentAt(21.7);
            PlanetPoints all{};
            ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Path, mode, nodeSource, 1, MomentAt(0), all), 0);
            for (int32_t point = 0; point <= 23; ++point) {
                SCOPED_TRACE(point);
                int32_t status = -1;
                const PlanetPointData one = PlanetPointDataRead2(t, 139.7, 35.7, Path, mode, nodeSource, 1, MomentAt(0), point, status);
                EXPECT_EQ(status, 0);
                // The single-point reader takes the nutation of bodies other than the Sun at UT.
                EXPECT_NEAR(DC180(one.LP - all[point].LP), 0, 1e-6);
                EXPECT_NEAR(one.DC, all[point].DC, 1e-6);
                EXPECT_EQ(one.DR, all[point].DR);
            }
        }
    }
    int32_t status = -1;
    const PlanetPointData out = PlanetPointDataRead2(MomentAt(5), 0, 0, Path, 1, 0, 0, 0, 3, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(out.LP, 0.0);
    const PlanetPointData fortune = PlanetPointDataRead2(MomentAt(5), 0, 0, Path, 1, 0, 0, 0, 14, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(fortune.LP, 0.0);
}

TEST_F(EphemerisFile, ParallaxMovesOnlyTheMoon)
{
    const int64_t t = MomentAt(18.2);
    PlanetPoints geo{}, topo{};
    ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Path, 1, 0, 0, 0, geo), 0);
    ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Path, 1, 0, 1, 0, topo), 0);
    double lon = geo[1].LP, dec = geo[1].DC;
    SisaKeisan(t, 139.7, 35.7, lon, dec);
    EXPECT_DOUBLE_EQ(topo[1].LP, lon);
    EXPECT_DOUBLE_EQ(topo[1].DC, dec);
    EXPECT_EQ(topo[1].DX, geo[1].DX);  // the motion stays geocentric
    EXPECT_EQ(topo[0].LP, geo[0].LP);
}

TEST_F(EphemerisFile, MissingEmptyAndDamagedFiles)
{
    PlanetPoints p = Sentinel();
    EXPECT_EQ(PlanetPointDataRead(MomentAt(15), 0, 0, (Dir / "none.dat").string(), 1, 0, 0, 0, p), 1);
    EXPECT_EQ(p[0].LP, 123.0);
    int32_t status = 0;
    EXPECT_THROW((void)PlanetPointDataRead2(MomentAt(15), 0, 0, (Dir / "none.dat").string(), 1, 0, 0, 0, 0, status),
                 rtl::EInOutError);

    // A folder is no ephemeris file.
    EXPECT_EQ(PlanetPointDataRead(MomentAt(15), 0, 0, Dir.string(), 1, 0, 0, 0, p), 1);

    const std::string empty = (Dir / "empty.dat").string();
    WriteInts(empty, {});
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(15), 0, 0, empty, 1, 0, 0, 0, p), rtl::EInOutError);
    EXPECT_EQ(p[0].LP, 123.0);

    // Less than one block: reading block 0 fails.
    const std::string stub = (Dir / "stub.dat").string();
    WriteInts(stub, {}, 1000);
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(15), 0, 0, stub, 1, 0, 0, 0, p), rtl::EInOutError);

    // A truncated file: three whole blocks and a remainder. The remainder does not count, so the
    // third block is the last one and a moment in the second is the last readable.
    const std::string cut = (Dir / "cut.dat").string();
    std::vector<int32_t> ints = MakeBlocks(4, LinearTrack);
    ints.resize(3 * 256 + 100);
    WriteInts(cut, ints);
    EXPECT_EQ(PlanetPointDataRead(MomentAt(15), 0, 0, cut, 1, 0, 0, 0, p), 0);
    EXPECT_EQ(PlanetPointDataRead(MomentAt(25), 0, 0, cut, 1, 0, 0, 0, p), 3);

    // A damaged block 0: F at the ends of its range, samples of any value. Never a bad index:
    // either a result other than "missing" or the damaged file's read failure.
    for (int32_t badFirst : {INT32_MIN, INT32_MAX, -1}) {
        SCOPED_TRACE(badFirst);
        std::vector<int32_t> bad = MakeBlocks(4, LinearTrack, badFirst);
        for (size_t i = 0; i < bad.size(); ++i)
            if (i % 256 != 255) bad[i] = (i % 3 == 0) ? INT32_MIN : INT32_MAX;
        WriteInts(cut, bad);
        for (double day : {15.0, -1e9, 1e9}) {
            try {
                EXPECT_NE(PlanetPointDataRead(MomentAt(day), 0, 0, cut, 2, 1, 1, 0, p), 1);
            } catch (const rtl::EInOutError& e) {
                EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadFault);
            }
        }
    }
}

TEST_F(EphemerisFile, BlockOutOfItsPlaceIsAReadFailure)
{
    // A file of zeros had been read as valid: F = 0 and every body at the same longitude.
    const std::string zeros = (Dir / "zeros.dat").string();
    WriteInts(zeros, std::vector<int32_t>(4 * 256, 0));
    const int64_t inZeros = std::llround(15 * 86400.0);  // day 15 of F = 0: blocks 0 to 2
    PlanetPoints p = Sentinel();
    try {
        (void)PlanetPointDataRead(inZeros, 0, 0, zeros, 1, 0, 0, 0, p);
        ADD_FAILURE() << "a file of zeros was read";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadFault);
        EXPECT_NE(std::string(e.what()).find(zeros), std::string::npos) << e.what();
    }
    EXPECT_EQ(p[0].LP, 123.0);
    int32_t status = 0;
    EXPECT_THROW((void)PlanetPointDataRead2(inZeros, 0, 0, zeros, 1, 0, 0, 0, 1, status), rtl::EInOutError);
    PlanetPointData one{};
    EXPECT_THROW((void)PlanetPointDataReadOne(inZeros, 0, 0, zeros, 1, 0, 0, 0, 2, one), rtl::EInOutError);

    // Two blocks swapped (the last one in its place): the moments that need either of them fail,
    // earlier ones read.
    const std::string swapped = (Dir / "swapped.dat").string();
    std::vector<int32_t> ints = MakeBlocks(6, LinearTrack);
    std::swap_ranges(ints.begin() + 3 * 256, ints.begin() + 4 * 256, ints.begin() + 4 * 256);
    WriteInts(swapped, ints);
    EphemerisCacheClear();
    EXPECT_EQ(PlanetPointDataRead(MomentAt(15), 0, 0, swapped, 1, 0, 0, 0, p), 0);  // blocks 0 to 2
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(35), 0, 0, swapped, 1, 0, 0, 0, p), rtl::EInOutError);
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(45), 0, 0, swapped, 1, 0, 0, 0, p), rtl::EInOutError);

    // One block's day number overwritten, the rest in place.
    ints = MakeBlocks(6, LinearTrack);
    ints[2 * 256 + 255] += 1;
    WriteInts(swapped, ints);
    EphemerisCacheClear();
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(15), 0, 0, swapped, 1, 0, 0, 0, p), rtl::EInOutError);
    EXPECT_EQ(PlanetPointDataRead(MomentAt(45), 0, 0, swapped, 1, 0, 0, 0, p), 0);  // blocks 3 to 5
}

// Files of zeros and of random bytes had their block 0 believed: the programs named spans such
// as 4424422-02-05 to 4425022-01-20. Their first or last block is checked before any span is
// given, and every reader refuses them.
TEST_F(EphemerisFile, DamagedFilesAreReportedAsDamaged)
{
    std::mt19937 random(20240611);
    std::vector<int32_t> noise(40 * 256);
    for (int32_t& v : noise) v = static_cast<int32_t>(random());
    // The last block of a whole file overwritten: its day number still in place, the rest noise.
    std::vector<int32_t> lastOverwritten = MakeBlocks(6, LinearTrack);
    for (size_t i = 5 * 256; i < 5 * 256 + 254; ++i) lastOverwritten[i] = static_cast<int32_t>(random());
    // Block 0 of another file in front of this one: the last block is not F + 10 (N - 1).
    std::vector<int32_t> joined = MakeBlocks(1, LinearTrack, First - 370);
    const std::vector<int32_t> rest = MakeBlocks(5, LinearTrack);
    joined.insert(joined.end(), rest.begin() + 256, rest.end());
    struct TCase {
        const char* Name;
        std::vector<int32_t> Ints;
        size_t ExtraBytes;
    };
    const TCase cases[] = {
        {"zeros", std::vector<int32_t>(40 * 256, 0), 0},
        {"random bytes", noise, 0},
        {"last block overwritten", lastOverwritten, 0},
        {"blocks of two files", joined, 0},
        {"shorter than a block", {}, 700},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = (Dir / (std::string(c.Name) + ".dat")).string();
        WriteInts(path, c.Ints, c.ExtraBytes);
        EXPECT_EQ(EphemerisFileState(path), TEphemerisFileState::Damaged);
        EXPECT_EQ(EphemerisSpanText(path, 0.375), "");
        const std::string message = EphemerisRangeMessage(path, 0.375);
        EXPECT_EQ(message, "天文暦ファイル " + path + " が壊れています。インストールし直すか、ファイルをコピーし直してください。");
        EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(15), 0.375), message);
        // Whatever moment block 0 claims, and any other, the readers report a read failure.
        int32_t first = 0;
        if (c.Ints.size() >= 256) first = c.Ints[255];
        PlanetPoints p = Sentinel();
        for (const int64_t t : {(static_cast<int64_t>(first) + 15) * 86400, MomentAt(15)}) {
            try {
                (void)PlanetPointDataRead(t, 0, 0, path, 1, 0, 0, 0, p);
                ADD_FAILURE() << "a damaged file was read at " << t;
            } catch (const rtl::EInOutError& e) {
                EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(p[0].LP, 123.0);
    }
    // The whole file, a missing one and a folder keep their states.
    EXPECT_EQ(EphemerisFileState(Path), TEphemerisFileState::Whole);
    EXPECT_EQ(EphemerisFileState((Dir / "none.dat").string()), TEphemerisFileState::Missing);
    EXPECT_EQ(EphemerisFailureMessage((Dir / "none.dat").string(), MomentAt(5), 0.375), "");
    EXPECT_EQ(EphemerisRangeMessage((Dir / "none.dat").string(), 0.375), "天文暦の範囲外です");
}

// A file whose first and last blocks stand in place but whose middle is overwritten (zeros over
// the blocks of some months, or a block whose day number survived while its date or samples did
// not) had the damaged blocks read as positions, or their failure told as the program's own
// unexplained text. Every block is judged as it is read, and the failure names the file as damaged.
TEST_F(EphemerisFile, DamagedMiddleBlocksAreReadFailuresOfADamagedFile)
{
    constexpr int32_t Blocks = 8;  // moments from F + 10 to before F + 70
    struct TCase {
        const char* Name;
        std::function<void(std::vector<int32_t>&)> Damage;  // applied to blocks 3 and 4
    };
    const auto block = [](std::vector<int32_t>& ints, int32_t k) { return ints.begin() + 256 * k; };
    const TCase cases[] = {
        {"zeros over the blocks", [&](std::vector<int32_t>& ints) { std::fill(block(ints, 3), block(ints, 5), 0); }},
        {"date field of another day",
         [&](std::vector<int32_t>& ints) {
             for (int32_t k : {3, 4}) block(ints, k)[254] += 1;
         }},
        {"a declination beyond 90 degrees",
         [&](std::vector<int32_t>& ints) {
             for (int32_t k : {3, 4}) block(ints, k)[11] = Fixed(90.5);  // a Moon declination
         }},
        {"bytes of noise under the day number and date",
         [&](std::vector<int32_t>& ints) {
             std::mt19937 random(7);
             for (int32_t k : {3, 4})
                 for (int32_t i = 0; i < 254; ++i) block(ints, k)[i] = static_cast<int32_t>(random());
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = (Dir / (std::string(c.Name) + ".dat")).string();
        std::vector<int32_t> ints = MakeBlocks(Blocks, LinearTrack);
        c.Damage(ints);
        WriteInts(path, ints);
        const std::string damaged =
            "天文暦ファイル " + path + " が壊れています。インストールし直すか、ファイルをコピーし直してください。";

        // A moment reads the block it falls in and its two neighbours: blocks 3 and 4 serve the
        // moments from F + 20 to before F + 60; the others read.
        EphemerisCacheClear();
        EXPECT_EQ(EphemerisFileState(path), TEphemerisFileState::Whole) << "the ends alone look whole";
        PlanetPoints p = Sentinel();
        for (const double day : {10.0, 19.9, 60.0, 69.9}) EXPECT_EQ(PlanetPointDataRead(MomentAt(day), 0, 0, path, 1, 0, 0, 0, p), 0);
        EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(15), 0.375), "") << "a failure elsewhere is not the file's";
        for (const double day : {20.0, 35.0, 59.9}) {
            SCOPED_TRACE(day);
            p = Sentinel();
            try {
                (void)PlanetPointDataRead(MomentAt(day), 0, 0, path, 1, 0, 0, 0, p);
                ADD_FAILURE() << "a damaged block was read";
            } catch (const rtl::EInOutError& e) {
                EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadFault);
                EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            }
            EXPECT_EQ(p[0].LP, 123.0);
            int32_t status = 0;
            EXPECT_THROW((void)PlanetPointDataRead2(MomentAt(day), 0, 0, path, 1, 0, 0, 0, 1, status), rtl::EInOutError);
            PlanetPointData one{};
            EXPECT_THROW((void)PlanetPointDataReadOne(MomentAt(day), 0, 0, path, 1, 0, 0, 0, 3, one), rtl::EInOutError);
            try {
                (void)PlanetPointDataRead(MomentAt(day), 0, 0, path, 1, 0, 0, 0, p);
            } catch (const rtl::EInOutError& e) {
                EXPECT_TRUE(IsEphemerisDamage(e)) << e.ErrorCode;
            }
            // The damage met is the cause of the moments that need the damaged blocks, and of no
            // other: it had been told for every later refusal of the session, a moment outside
            // the file too (whose cause is the range, and for which copying the file again would
            // not help), and for a later read of whole blocks that failed for another cause.
            EXPECT_EQ(EphemerisFileState(path), TEphemerisFileState::Whole);
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(day), 0.375), damaged);
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(15), 0.375), "");
            const std::string range = "天文暦の範囲外です（" + EphemerisSpanText(path, 0.375) + "）";
            EXPECT_EQ(EphemerisRangeMessage(path, 0.375), range);
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(75), 0.375), range);
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(-5), 0.375), range);
            // ... and still the damaged blocks' cause when asked after the range was told.
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(day), 0.375), damaged);
            // Asked about the failed moment afresh (the read made elsewhere), the text is the same.
            EphemerisCacheClear();
            EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(day), 0.375), damaged);
            EphemerisCacheClear();
        }
    }
    // The file copied again whole: nothing of the damage is remembered.
    const std::string path = (Dir / "zeros over the blocks.dat").string();
    PlanetPoints p{};
    EXPECT_THROW((void)PlanetPointDataRead(MomentAt(35), 0, 0, path, 1, 0, 0, 0, p), rtl::EInOutError);
    WriteInts(path + ".new", MakeBlocks(Blocks, LinearTrack));
    std::filesystem::rename(path + ".new", path);  // another file in its place, as a copy makes it
    EXPECT_EQ(EphemerisFileState(path), TEphemerisFileState::Whole);
    EXPECT_EQ(PlanetPointDataRead(MomentAt(35), 0, 0, path, 1, 0, 0, 0, p), 0);
    EXPECT_EQ(EphemerisFailureMessage(path, MomentAt(35), 0.375), "");
}

// The span is named in whole local days at the program's zone: every second of the first and the
// last day named reads, a second of the day before and of the day after does not. The file's TT
// span begins at 51510 0h TT, Delta T about 64 s then: 1999-11-28 08:58:56 at +09:00, so the first
// whole day there is 29 November; the span ends before 51530 0h TT (1999-12-18 08:58:56 at
// +09:00), so the last whole day is 17 December. At UTC both ends fall at 23:58:56 of the day
// before: 28 November is whole, 17 December is not.
TEST_F(EphemerisFile, SpanInWholeLocalDays)
{
    struct TCase {
        double Zone;
        const char* Text;
    };
    const TCase cases[] = {
        {0.375, "1999年11月29日～1999年12月17日"},
        {0.0, "1999年11月28日～1999年12月16日"},
        {-0.5, "1999年11月28日～1999年12月16日"},
        {14.0 / 24, "1999年11月29日～1999年12月17日"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Zone);
        EXPECT_EQ(EphemerisSpanText(Path, c.Zone), c.Text);
        EXPECT_EQ(EphemerisRangeMessage(Path, c.Zone), std::string("天文暦の範囲外です（") + c.Text + "）");
        double firstDate = 0, lastDate = 0;
        int64_t first = 0, end = 0;
        ASSERT_EQ(EphemerisSpan(Path, first, end), 0);
        ASSERT_TRUE(WholeLocalDays(first, end, c.Zone, firstDate, lastDate));
        const auto read = [&](double date, double time, double days) {
            const int64_t t = DYDTtoEphmerisTime(date, time, c.Zone, 0) + std::llround(days * 86400);
            PlanetPoints p{};
            return PlanetPointDataRead(t, 0, 0, Path, 1, 0, 0, 0, p);
        };
        EXPECT_EQ(read(firstDate, 0, 0), 0);
        EXPECT_EQ(read(lastDate, 235959, 0), 0);
        EXPECT_EQ(read(firstDate, 0, -1), 3);     // the day before, at its midnight
        EXPECT_EQ(read(lastDate, 235959, 1), 3);  // the day after, at its last second
        EXPECT_EQ(EphemerisFailureMessage(Path, DYDTtoEphmerisTime(firstDate, 0, c.Zone, 0) - 86400, c.Zone),
                  EphemerisRangeMessage(Path, c.Zone));
        EXPECT_EQ(EphemerisFailureMessage(Path, DYDTtoEphmerisTime(firstDate, 0, c.Zone, 0), c.Zone), "");
    }
    // No whole day: a span of under a day, and an empty one.
    double a = 0, b = 0;
    EXPECT_FALSE(WholeLocalDays(MomentAt(10.1), MomentAt(11.0), 0, a, b));
    EXPECT_FALSE(WholeLocalDays(MomentAt(11), MomentAt(11), 0, a, b));
}

TEST_F(EphemerisFile, StoredPathsWithBackslashOrOtherCase)
{
    // Settings written on the original platform may name the file with "\\" and any letter case.
    const PlanetPoints want = Read(15.5);
    std::string other = Path;
    other.replace(other.rfind("eph.dat"), 7, "EPH.DAT");
    const std::string backslashed = Dir.string() + "\\EPH.dat";
    for (const std::string& path : {other, backslashed}) {
        SCOPED_TRACE(path);
        for (int pass = 0; pass < 2; ++pass) {  // a cold and a warm read
            PlanetPoints p{};
            ASSERT_EQ(PlanetPointDataRead(MomentAt(15.5), 139.7, 35.7, path, 1, 0, 0, MomentAt(0), p), 0);
            EXPECT_EQ(p[1].LP, want[1].LP);
        }
    }
}

TEST_F(EphemerisFile, CacheHitEqualsMissAndNoticesChanges)
{
    EphemerisCacheClear();
    const PlanetPoints cold = Read(16.6, 2, 1);
    const PlanetPoints warm = Read(16.6, 2, 1);
    for (int32_t point = 0; point < 48; ++point) {
        EXPECT_EQ(cold[point].LP, warm[point].LP) << point;
        EXPECT_EQ(cold[point].DC, warm[point].DC) << point;
        EXPECT_EQ(cold[point].DX, warm[point].DX) << point;
        EXPECT_EQ(cold[point].DR, warm[point].DR) << point;
    }
    // The file is replaced by one of the same size: the reader must see the new content.
    const TTrack shifted = [](int32_t point, double day) {
        auto v = LinearTrack(point, day);
        v.first += 1.0;
        return v;
    };
    WriteInts(Path, MakeBlocks(4, shifted));
    const PlanetPoints after = Read(16.6, 1);
    EXPECT_NEAR(DC180(after[0].LP - shifted(0, 16.6).first), 0, 1e-6);
}
TEST_F(EphemerisFile, BatchChecksTheFileOnceAndNoticesChangesAfterIt)
{
    const PlanetPoints before = Read(16.6);
    const TTrack shifted = [](int32_t point, double day) {
        auto v = LinearTrack(point, day);
        v.first += 1.0;
        return v;
    };
    const std::string other = (Dir / "other.dat").string();
    WriteInts(other, MakeBlocks(4, shifted));
    {
        const TEphemerisBatch batch;
        EXPECT_EQ(Read(16.6)[0].LP, before[0].LP);
        // Rewritten during the batch: the batch keeps reading the file it checked.
        WriteInts(Path, MakeBlocks(4, shifted));
        EXPECT_EQ(Read(16.6)[0].LP, before[0].LP);
        // Another path and a missing one are still looked up inside the batch.
        PlanetPoints p{};
        ASSERT_EQ(PlanetPointDataRead(MomentAt(16.6), 139.7, 35.7, other, 1, 0, 0, MomentAt(0), p), 0);
        EXPECT_NEAR(DC180(p[0].LP - shifted(0, 16.6).first), 0, 1e-6);
        EXPECT_EQ(PlanetPointDataRead(MomentAt(16.6), 0, 0, (Dir / "none.dat").string(), 1, 0, 0, 0, p), 1);
        // Back on the first path (in a nested batch): checked again, and the rewrite is seen.
        const TEphemerisBatch nested;
        EXPECT_NEAR(DC180(Read(16.6)[0].LP - shifted(0, 16.6).first), 0, 1e-6);
        WriteInts(Path, MakeBlocks(4, LinearTrack));
        EXPECT_NEAR(DC180(Read(16.6)[0].LP - shifted(0, 16.6).first), 0, 1e-6);
    }
    // After the outermost batch the file written back is seen.
    EXPECT_EQ(Read(16.6)[0].LP, before[0].LP);
}

TEST_F(EphemerisFile, ManyWindowsReadAsColdReads)
{
    // More windows than the reader keeps: every warm read, after blocks were dropped and read
    // again, equals a cold read of the same moment.
    WriteInts(Path, MakeBlocks(80, LinearTrack));
    std::vector<PlanetPoints> cold;
    for (int32_t k = 0; k < 76; ++k) {
        EphemerisCacheClear();
        cold.push_back(Read(10.0 + 10.0 * k + 0.37 * (k % 7)));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t k = pass == 0 ? 0 : 75; pass == 0 ? k < 76 : k >= 0; k += pass == 0 ? 3 : -1) {
            const PlanetPoints warm = Read(10.0 + 10.0 * k + 0.37 * (k % 7));
            for (int32_t point = 0; point < 24; ++point) {
                ASSERT_EQ(warm[point].LP, cold[static_cast<size_t>(k)][point].LP) << k << " " << point;
                ASSERT_EQ(warm[point].DC, cold[static_cast<size_t>(k)][point].DC) << k << " " << point;
            }
        }
}

TEST_F(EphemerisFile, SinglePointReadEqualsTheWholeRead)
{
    const int64_t t = MomentAt(17.3);
    for (uint8_t mode : {0, 1, 2, 3, 4})
        for (uint8_t nodeSource : {0, 1, 2})
            for (uint8_t parallax : {0, 1}) {
                PlanetPoints all{};
                ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Path, mode, nodeSource, parallax, MomentAt(3), all), 0);
                for (int32_t point = 0; point < 24; ++point) {
                    SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " node " << int(nodeSource)
                                                    << " parallax " << int(parallax) << " point " << point);
                    PlanetPointData one{};
                    ASSERT_EQ(PlanetPointDataReadOne(t, 139.7, 35.7, Path, mode, nodeSource, parallax, MomentAt(3), point, one), 0);
                    EXPECT_EQ(one.LP, all[point].LP);
                    EXPECT_EQ(one.BP, all[point].BP);
                    EXPECT_EQ(one.DC, all[point].DC);
                    EXPECT_EQ(one.DX, all[point].DX);
                    EXPECT_EQ(one.DR, all[point].DR);
                }
            }
    PlanetPointData kept{};
    kept.LP = 123.0;
    EXPECT_EQ(PlanetPointDataReadOne(MomentAt(35), 0, 0, Path, 1, 0, 0, 0, 0, kept), 3);
    EXPECT_EQ(PlanetPointDataReadOne(MomentAt(15), 0, 0, (Dir / "none.dat").string(), 1, 0, 0, 0, 1, kept), 1);
    EXPECT_EQ(PlanetPointDataReadOne(MomentAt(15), 0, 0, (Dir / "none.dat").string(), 1, 0, 0, 0, 11, kept), 1);
    EXPECT_EQ(kept.LP, 123.0);
}

TEST_F(EphemerisFile, PositionsReadLeavesOnlyTheLunarNodeAndApogeeWithoutDirection)
{
    int32_t flagged = 0;  // whole reads whose true node or apogee has a nonzero flag
    for (double day : {10.5, 14.2, 17.3, 21.8, 26.1, 29.4})
        for (uint8_t mode : {0, 1, 2, 3, 4})
            for (uint8_t nodeSource : {0, 1, 2}) {
                const int64_t t = MomentAt(day);
                PlanetPoints all{}, positions{};
                ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Path, mode, nodeSource, 0, MomentAt(3), all), 0);
                ASSERT_EQ(PlanetPointPositionsRead(t, 139.7, 35.7, Path, mode, nodeSource, 0, MomentAt(3), positions), 0);
                for (int32_t point = 0; point < 24; ++point) {
                    SCOPED_TRACE(testing::Message() << "day " << day << " mode " << int(mode) << " node "
                                                    << int(nodeSource) << " point " << point);
                    EXPECT_EQ(positions[point].LP, all[point].LP);
                    EXPECT_EQ(positions[point].BP, all[point].BP);
                    EXPECT_EQ(positions[point].DC, all[point].DC);
                    EXPECT_EQ(positions[point].DX, all[point].DX);
                    const bool unflagged = nodeSource == 1 && (point == 15 || point == 16);
                    EXPECT_EQ(positions[point].DR, unflagged ? 0 : all[point].DR);
                    if (unflagged && all[point].DR != 0) ++flagged;
                }
            }
    EXPECT_GT(flagged, 0) << "the whole reads must show flags that the positions read leaves out";
    PlanetPoints kept{};
    kept[0].LP = 123.0;
    EXPECT_EQ(PlanetPointPositionsRead(MomentAt(35), 0, 0, Path, 1, 1, 0, 0, kept), 3);
    EXPECT_EQ(PlanetPointPositionsRead(MomentAt(15), 0, 0, (Dir / "none.dat").string(), 1, 1, 0, 0, kept), 1);
    EXPECT_EQ(kept[0].LP, 123.0);
}
}  // namespace
