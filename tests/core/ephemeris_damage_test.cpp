// Blocks of the ephemeris file damaged inside: a run of zeros (a lost page of a copy) or of other
// bytes over some of a block's samples while its day number and date survive. Such a block had
// been read as positions without a word; it is refused as a block out of its place is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "core/missing_file_texts.h"
#include "platform/rtl/errors.h"
#include "tests/damaged_ephemeris.h"
#include "tests/rtl/temp_dir.h"

namespace {
using namespace TEV64vmqxcommA1;

const std::string Installed = SUITE_EPHEMERIS_FILE;
constexpr int64_t BlockBytes = 1024;

/// A file of this run's own folder (two checkouts testing at once never share one).
std::string TempPath(const std::string& name)
{
    static const TTempDir Folder;
    return Folder.Path + "eph_damage_" + name;
}

std::vector<char> FileBytes(const std::string& path)
{
    std::vector<char> bytes(static_cast<size_t>(std::filesystem::file_size(path)));
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteFile(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Day number (TT) in integer 255 of block 0.
int32_t FirstDayOf(const std::vector<char>& bytes)
{
    int32_t first = 0;
    std::memcpy(&first, bytes.data() + BlockBytes - 4, 4);
    return first;
}

// What a whole read gives for the points the file feeds (0-23), or that it was refused.
struct TRead {
    bool Refused = false;
    std::array<double, 24> Lon{}, Dec{}, Motion{};
    std::array<int32_t, 24> Direction{};
    bool operator==(const TRead&) const = default;
};

// A chart read as the programs make it; mode 2 shifts each body by its light time (other samples
// at the ends of the window), mode 1 does not. The node and apogee come from the file.
TRead ReadChart(const std::string& path, int64_t moment, uint8_t mode)
{
    TRead r;
    PlanetPoints p{};
    try {
        if (PlanetPointDataRead(moment, 139.7, 35.7, path, mode, 0, 0, 0, p) != 0) ADD_FAILURE() << "not read: " << moment;
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadFault);
        r.Refused = true;
        return r;
    }
    for (size_t i = 0; i < 24; ++i) {
        r.Lon[i] = p[i].LP;
        r.Dec[i] = p[i].DC;
        r.Motion[i] = p[i].DX;
        r.Direction[i] = p[i].DR;
    }
    return r;
}

// Every block of the installation's file is accepted: fast bodies (the Moon), stations, bodies
// near the equator, longitudes across 360, the node, the swinging apogee, the asteroids and the
// empty slots, and the blocks whose Chiron is judged with its neighbours. One read in each block
// takes it and its two neighbours, so the blocks from the first to the last are all judged.
TEST(EphemerisBlocks, EveryBlockOfTheInstallationsFileIsAccepted)
{
    EphemerisCacheClear();
    int64_t first = 0, end = 0;
    ASSERT_EQ(EphemerisSpan(Installed, first, end), 0);
    int64_t reads = 0;
    PlanetPoints p{};
    for (int64_t t = first + 5 * 86400; t < end; t += 10 * 86400) {
        try {
            ASSERT_EQ(PlanetPointDataRead(t, 0, 0, Installed, 1, 0, 0, 0, p), 0) << t;
        } catch (const rtl::EInOutError& e) {
            FAIL() << "a block of the installation's file refused at " << t << ": " << e.what();
        }
        ++reads;
    }
    EXPECT_EQ(reads, static_cast<int64_t>(std::filesystem::file_size(Installed) / BlockBytes) - 2);
    EXPECT_EQ(EphemerisFileState(Installed), TEphemerisFileState::Whole);
}

// A page of zeros in the middle of the installation's file: the block before it lost its second
// half, three blocks all, the block after its first half, day number and date kept. The Sun on
// 18 February 2100 at 00:00 UT had been read as ♒27.28 (it stands at ♒29.38) and on 17 February
// at 00:30 UT as retrograde.
TEST(EphemerisBlocks, PageOfZerosInTheMiddleOfTheFileIsRefused)
{
    const std::string path = TempPath("middle_page.dat");
    std::vector<char> bytes = FileBytes(Installed);
    ASSERT_GT(bytes.size(), 4096u);
    const size_t middle = bytes.size() / 2;
    const auto page = bytes.begin() + static_cast<std::ptrdiff_t>(middle);
    std::fill(page, page + 4096, '\0');
    WriteFile(path, bytes);
    EphemerisCacheClear();
    const std::string damaged = testsupport::DamagedEphemerisMessage(path);
    for (const auto& [hour, minute, day] : {std::array<double, 3>{0, 0, 18}, std::array<double, 3>{0, 30, 17}}) {
        const int64_t t = YYMMDDHHMSSCtoEphmerisTime(2100, 2, day, hour, minute, 0, 0, 0);
        SCOPED_TRACE(t);
        PlanetPoints intact{};
        ASSERT_EQ(PlanetPointDataRead(t, 139.7, 35.7, Installed, 2, 1, 1, 0, intact), 0);
        PlanetPoints p{};
        p[0].LP = 123;
        try {
            (void)PlanetPointDataRead(t, 139.7, 35.7, path, 2, 1, 1, 0, p);
            ADD_FAILURE() << "read as the Sun at " << p[0].LP << ", direction " << p[0].DR << " (intact " << intact[0].LP
                          << ")";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, rtl::ioerr::ReadFault);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_EQ(p[0].LP, 123);
        int32_t status = 0;
        EXPECT_THROW((void)PlanetPointDataRead2(t, 139.7, 35.7, path, 2, 1, 1, 0, 0, status), rtl::EInOutError);
        PlanetPointData sun{};
        EXPECT_THROW((void)PlanetPointDataReadOne(t, 139.7, 35.7, path, 2, 1, 1, 0, 0, sun), rtl::EInOutError);
        EXPECT_EQ(EphemerisFailureMessage(path, t, 0.375), damaged);
        EphemerisCacheClear();  // the failed moment asked about afresh
        EXPECT_EQ(EphemerisFailureMessage(path, t, 0.375), damaged);
    }
    std::filesystem::remove(path);
}

// A piece of the installation's file, 300 blocks from 2063 to 2071, with runs of zeros and of
// other bytes written over it: every read of a grid of moments over the damage gives exactly
// what the intact piece gives, or is refused. Chiron crosses the equator in 2066: a run of zeros
// that begins at its day-5 declination (integer 219, the last of a body before the empty slots)
// is found only from the neighbouring blocks there.
class DamagedEphemerisPiece : public ::testing::Test {
protected:
    static constexpr int32_t Blocks = 300;
    static constexpr int64_t Step = 6 * 3600;  // the grid: every 6 hours
    static constexpr uint8_t Modes[2] = {1, 2};

    static void SetUpTestSuite()
    {
        const int32_t first = FirstDayOf(FileBytes(Installed)) + 10 * 9600;
        Piece = TempPath("piece.dat");
        testsupport::WriteEphemerisPiece(Installed, Piece, first, first + 10 * Blocks - 1);
        Intact = FileBytes(Piece);
        ASSERT_EQ(Intact.size(), static_cast<size_t>(Blocks * BlockBytes));
        First = FirstDayOf(Intact);
        EphemerisCacheClear();
        for (int64_t t = Moment(0); t < Moment(Blocks); t += Step)
            for (const uint8_t mode : Modes) IntactReads.push_back(ReadChart(Piece, t, mode));
        for (const TRead& r : IntactReads) ASSERT_FALSE(r.Refused);
    }
    static void TearDownTestSuite() { std::filesystem::remove(Piece); }

    // The first moment of the grid in the window whose first block is n (blocks n to n + 2 serve
    // the moments of block n + 1), clamped to the moments the piece gives.
    static int64_t Moment(int64_t n)
    {
        const int64_t block = std::clamp<int64_t>(n + 1, 1, Blocks - 1);
        return static_cast<int64_t>(First + 10 * block) * 86400;
    }

    // Writes bytes over the piece at offset and reads every grid moment whose window holds a
    // block they touch, and one moment on either side of those, which must read; then puts the
    // piece back. Returns the reads refused. (Bytes over the first or the last block may refuse
    // the whole piece: its span is believed only while both stand in their places.)
    int64_t Check(const std::string& name, int64_t offset, const std::vector<char>& bytes)
    {
        SCOPED_TRACE(name);
        testsupport::OverwriteBytes(Piece, offset, bytes);
        EphemerisCacheClear();  // the piece keeps its size and may keep its time stamp
        const int64_t k0 = offset / BlockBytes, k1 = (offset + static_cast<int64_t>(bytes.size()) - 1) / BlockBytes;
        const int64_t from = Moment(k0 - 2), to = Moment(k1 + 1);
        int64_t refused = 0, wrong = 0;
        for (int64_t t = from - Step; t < to + Step; t += Step) {
            if (t < Moment(0) || t >= Moment(Blocks)) continue;
            const bool near = (t >= from && t < to) || k0 == 0 || k1 == Blocks - 1;
            for (size_t m = 0; m < 2; ++m) {
                const TRead r = ReadChart(Piece, t, Modes[m]);
                const TRead& want = IntactReads[static_cast<size_t>((t - Moment(0)) / Step) * 2 + m];
                if (r.Refused && near) {
                    ++refused;
                } else if (!(r == want) && ++wrong <= 3) {
                    ADD_FAILURE() << (r.Refused ? "refused away from the damage" : "read, but not as the intact piece")
                                  << " at " << t << " in mode " << int(Modes[m]) << ", bytes " << offset << " to "
                                  << offset + static_cast<int64_t>(bytes.size());
                }
            }
        }
        const auto intact = Intact.begin() + offset;
        testsupport::OverwriteBytes(Piece, offset, {intact, intact + static_cast<std::ptrdiff_t>(bytes.size())});
        return refused;
    }

    static std::string Piece;
    static std::vector<char> Intact;
    static int32_t First;
    static std::vector<TRead> IntactReads;
};
std::string DamagedEphemerisPiece::Piece;
std::vector<char> DamagedEphemerisPiece::Intact;
int32_t DamagedEphemerisPiece::First = 0;
std::vector<TRead> DamagedEphemerisPiece::IntactReads;

TEST_F(DamagedEphemerisPiece, RunsOfZerosAreReadAsIntactOrRefused)
{
    std::mt19937_64 random(20260114);
    int64_t refused = 0;
    for (int32_t i = 0; i < 300; ++i) {
        const int64_t length = 100 + static_cast<int64_t>(random() % 3997);
        const int64_t offset = static_cast<int64_t>(random() % static_cast<uint64_t>(Blocks * BlockBytes - length));
        refused += Check("zeros " + std::to_string(i), offset, std::vector<char>(static_cast<size_t>(length), '\0'));
    }
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedEphemerisPiece, RunsOfOtherBytesAreReadAsIntactOrRefused)
{
    std::mt19937_64 random(20260115);
    int64_t refused = 0;
    for (int32_t i = 0; i < 300; ++i) {
        const int64_t length = 100 + static_cast<int64_t>(random() % 3997);
        const int64_t offset = static_cast<int64_t>(random() % static_cast<uint64_t>(Blocks * BlockBytes - length));
        std::vector<char> noise(static_cast<size_t>(length));
        for (char& c : noise) c = static_cast<char>(random() & 0xFF);
        refused += Check("bytes " + std::to_string(i), offset, noise);
    }
    EXPECT_GT(refused, 0);
}

// The places where a run touches least of what a block can show of itself, in every block of the
// piece: from Chiron's day-5 declination over the empty slots (whole, or with its low byte kept),
// and over the end of one block into the start of the next (the Sun's first three samples of
// the next, whose fourth sample a window without the first block still reads, or less of it).
TEST_F(DamagedEphemerisPiece, RunsAtTheEdgesOfWhatABlockShowsAreReadAsIntactOrRefused)
{
    const struct {
        const char* Name;
        int64_t Start;  // from the start of the block
        int32_t EveryBlocks;  // Chiron's declination at every block: it lies near 0 in some
    } edges[] = {
        {"zeros from Chiron's day-5 declination", 4 * 219, 1},
        {"zeros from the second byte of Chiron's day-5 declination", 4 * 219 + 1, 1},
        {"zeros from the third byte of Chiron's day-5 longitude", 4 * 218 + 2, 1},
        {"zeros over 25 bytes of the next block", BlockBytes - 75, 7},
        {"zeros over 24 bytes of the next block", BlockBytes - 76, 7},
        {"zeros over the day number's high byte and the next block", BlockBytes - 1, 7},
    };
    for (const auto& e : edges) {
        for (int64_t k = 1; k < Blocks - 1; k += e.EveryBlocks)
            (void)Check(std::string(e.Name) + ", block " + std::to_string(k), k * BlockBytes + e.Start,
                        std::vector<char>(100, '\0'));
    }
}

}  // namespace

namespace {

// What stands under the file's name but cannot be read (a folder; a file of mode 000, where the
// permissions hold for this user) is named with its path, the cause and what to do, not taken
// for a missing file nor left to the program's text without a path.
TEST(EphemerisCannotOpen, FolderOrFileWithoutReadPermissionIsNamedWithTheCause)
{
    const int64_t et = YYMMDDHHMSSCtoEphmerisTime(1984, 2, 4, 12, 0, 0, 0.375, 0);
    const std::string folder = TempPath("folder.dat");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    EXPECT_EQ(EphemerisExplainedFailureText(folder, et, 0.375),
              "天文暦ファイル " + folder +
                  " を開けません（ファイルではなくフォルダです）。その名前のフォルダを別の場所に移すか名前を変えて、"
                  "ファイルを置き直してください。");
    EXPECT_EQ(EphemerisCannotOpenLines(folder)[1], "その名前のフォルダを別の場所に移すか名前を変えて、ファイルを置き直してください。");
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the folder is left in place";
    std::filesystem::remove_all(folder);

    const std::string locked = TempPath("locked.dat");
    std::filesystem::copy_file(Installed, locked, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (std::ifstream(locked).is_open()) {
        // root reads it all the same: the file is whole to it.
        EXPECT_EQ(EphemerisCannotOpenText(locked), "");
    } else {
        EXPECT_EQ(EphemerisExplainedFailureText(locked, et, 0.375),
                  "天文暦ファイル " + locked + " を開けません（読み取りの権限がありません）。ファイルの読み取りの権限を確かめてください。");
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    std::filesystem::remove(locked);
}

}  // namespace
