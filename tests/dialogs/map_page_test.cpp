/*
 * Checks the map page arithmetic and the installed map page files against each other. The cases
 * show MapPixelToLonLat taking a pixel's offset from the origin pixel (mapPX, mapPY) over the
 * pixels per degree (mapOX, mapOY), rounding with MapHundredths and folding longitude with
 * MapWrap; MapLonLatToPixel goes the other way. GeoreferenceRead fills a TGeoreference from a .g2
 * file, and TBitmap reads the matching .BMP so known land and sea points can be checked by colour.
 * The page tests need the pages under SystemFolder and skip when page 0 has none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "dialogs/map_page.h"

namespace {
using namespace TEV64vmqxcommD2;

// SUITE_DIR is a build-time macro; map pages and their georeference files are looked up under its
// sysTEV64 folder.
const std::string SystemFolder = std::string(SUITE_DIR) + "/sysTEV64/";

// A whole-world page of 645 pixels for 360 degrees.
constexpr TGeoreference World{322.5, 200, 1.79, 1.79};

TEST(MapPixelToLonLat, RoundsToHundredthsAndWrapsLongitudes)
{
    struct TCase { const char* Name; double X, Y, Lon, Lat; };
    // With World, x = 322 is half a pixel west of the origin: -0.5 / 1.79 = -0.279 gives -0.28. x
    // = 0 gives -322.5 / 1.79 = -180.17, which wraps by 360 to 179.83. Latitude counts upward, so
    // a y above row 200 is north.
    constexpr TCase cases[] = {
        {"just west of Greenwich", 322, 200, -0.28, 0},
        {"left edge wraps east", 0, 200, 179.83, 0},
        {"exactly 180 becomes -180", 322.5 + 180 * 1.79, 200, -180, 0},
        {"north and south", 322.5, 200 - 45 * 1.79, 0, 45},
        {"south", 322.5, 200 + 33.86 * 1.79, 0, -33.86},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Start from values no case expects, so a call that reported success without writing would
        // be caught.
        double lon = 99, lat = 99;
        ASSERT_TRUE(MapPixelToLonLat(World, c.X, c.Y, lon, lat));
        EXPECT_NEAR(lon, c.Lon, 1e-9);
        EXPECT_NEAR(lat, c.Lat, 1e-9);
    }
}

TEST(MapPixelToLonLat, HalfwayGoesDownAndAZeroScaleIsRefused)
{
    // Exactly halfway goes to the lower hundredth on both signs: 12.5 hundredths becomes 0.12 and
    // -12.5 becomes -0.13, while 0.1251 is past halfway and goes up.
    EXPECT_NEAR(MapHundredths(0.125), 0.12, 1e-12);
    EXPECT_NEAR(MapHundredths(-0.125), -0.13, 1e-12);
    EXPECT_NEAR(MapHundredths(0.1251), 0.13, 1e-12);
    // Longitudes fold into [-180, 180): 180 itself becomes -180, and 204.5 - 360 = -155.5.
    EXPECT_NEAR(MapWrap(180), -180, 1e-12);
    EXPECT_NEAR(MapWrap(179.99), 179.99, 1e-12);
    EXPECT_NEAR(MapWrap(204.5), -155.5, 1e-12);
    // A zero scale in either axis would divide by zero; the call returns false and leaves both
    // outputs as they were.
    double lon = 5, lat = 6;
    EXPECT_FALSE(MapPixelToLonLat(TGeoreference{10, 10, 0, 1}, 3, 3, lon, lat));
    EXPECT_FALSE(MapPixelToLonLat(TGeoreference{10, 10, 1, 0}, 3, 3, lon, lat));
    EXPECT_EQ(lon, 5);
    EXPECT_EQ(lat, 6);
}

TEST(MapPointText, EastAndNorthLettersWithSignedNumbers)
{
    // The letters stay E and N for west and south too; the sign goes on the number, and two blanks
    // separate the parts.
    EXPECT_EQ(MapPointText(139.69, 35.69), "E139.69  N35.69");
    EXPECT_EQ(MapPointText(-0.28, -33.86), "E-0.28  N-33.86");
}

TEST(MapRows, UpAndDownWrapOverSevenRows)
{
    // Rows run 0 to 6 and step round the ends, so up from the top row is the bottom one.
    EXPECT_EQ(MapRowUp(0), 6);
    EXPECT_EQ(MapRowDown(6), 0);
    EXPECT_EQ(MapRowUp(3), 2);
    EXPECT_EQ(MapRowDown(3), 4);
}

class GeoreferenceRead : public ::testing::Test {
protected:
    // The name carries the process id and the test name, so concurrent runs and the tests of this
    // fixture never share a file; TearDown removes it.
    std::string Path = (std::filesystem::temp_directory_path() / (std::string("georeference_test_") + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".g2")).string();
    // Binary mode writes the \r\n line ends exactly as the cases give them.
    void Write(const std::string& text) { std::ofstream(Path, std::ios::binary) << text; }
    void TearDown() override { std::filesystem::remove(Path); }
};

TEST_F(GeoreferenceRead, ReadsFourNumbersOverAnyWhiteSpace)
{
    // Tabs, blanks and line ends all separate the values, and exponent notation reads as a number.
    Write("322.5\t200\r\n1.79 1.79e0\r\n");
    TGeoreference geo;
    // The qualified name picks the reader function over the fixture class of the same name; 0
    // means all four values were taken.
    ASSERT_EQ(::TEV64vmqxcommD2::GeoreferenceRead(Path, geo), 0);
    EXPECT_EQ(geo.mapPX, 322.5);
    EXPECT_EQ(geo.mapPY, 200);
    EXPECT_EQ(geo.mapOX, 1.79);
    EXPECT_EQ(geo.mapOY, 1.79);
}

TEST_F(GeoreferenceRead, RefusesMissingShortMalformedAndZeroScaleFilesAndKeepsTheOld)
{
    // Every refused file must leave the georeference exactly as it was, so each case starts from
    // these values.
    const TGeoreference old{1, 2, 3, 4};
    struct TCase { const char* Name; const char* Text; };
    constexpr TCase cases[] = {
        {"three numbers", "1 2 3\r\n"},
        // each value is taken by its place: with one repeated the scale would be the origin's
        {"a value repeated", "322.5 322.5 200 1.79 1.79\r\n"},
        {"a line repeated", "322.5 200 1.79 1.79\r\n322.5 200 1.79 1.79\r\n"},
        {"a word after the values", "322.5 200 1.79 1.79 and anything after\r\n"},
        {"a word", "1 2 x 4\r\n"},
        {"zero longitude scale", "1 2 0 4\r\n"},
        {"zero latitude scale", "1 2 3 0\r\n"},
        {"empty", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(c.Text);
        TGeoreference geo = old;
        // Malformed content returns 2; a missing file, tried after the loop, returns 1.
        EXPECT_EQ(::TEV64vmqxcommD2::GeoreferenceRead(Path, geo), 2);
        EXPECT_EQ(geo.mapPX, old.mapPX);
        EXPECT_EQ(geo.mapOY, old.mapOY);
    }
    // Removing the file makes the same call meet a missing file.
    std::filesystem::remove(Path);
    TGeoreference geo = old;
    EXPECT_EQ(::TEV64vmqxcommD2::GeoreferenceRead(Path, geo), 1);
    EXPECT_EQ(geo.mapOX, old.mapOX);
}

/// A 24-bit Windows bitmap, bottom-up or top-down.
struct TBitmap {
    int32_t Width = 0, Height = 0;
    std::vector<unsigned char> Bytes;
    size_t Offset = 0;
    bool BottomUp = true;
    // Reads the whole file and takes the pixel data offset (byte 10), width (18) and height (22)
    // from the little-endian header. A negative height marks a top-down picture and is stored as
    // its magnitude. Only 24 bits per pixel, read from byte 28, is accepted.
    bool Load(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        Bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (Bytes.size() < 54 || Bytes[0] != 'B' || Bytes[1] != 'M') return false;
        const auto u32 = [&](size_t at) { return static_cast<int32_t>(Bytes[at] | Bytes[at + 1] << 8 | Bytes[at + 2] << 16 | Bytes[at + 3] << 24); };
        Offset = static_cast<size_t>(u32(10));
        Width = u32(18);
        Height = u32(22);
        BottomUp = Height > 0;
        Height = std::abs(Height);
        return (Bytes[28] | Bytes[29] << 8) == 24;
    }
    /// The colour at pixel (x, y) as 0xRRGGBB, or -1 outside.
    int32_t At(int32_t x, int32_t y) const
    {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return -1;
        // Each row is padded to a multiple of four bytes: a width of 645 takes 1935 bytes and is
        // stored as 1936.
        const size_t row = static_cast<size_t>((Width * 3 + 3) / 4 * 4);
        // Bottom-up files store the last row first, so y is flipped before indexing.
        const size_t at = Offset + row * static_cast<size_t>(BottomUp ? Height - 1 - y : y) + static_cast<size_t>(x) * 3;
        // Pixels are stored blue, green, red; they are put back in 0xRRGGBB order to compare with
        // Land and Sea.
        return Bytes[at + 2] << 16 | Bytes[at + 1] << 8 | Bytes[at];
    }
};

constexpr int32_t Land = 0xF0E8C8;  // 240/232/200, as the map tool fills land
constexpr int32_t Sea = 0xC8E1F5;   // 200/225/245

bool HaveMapPages()
{
    // Page 0's georeference file stands for the whole set; without it, the page tests skip rather
    // than fail.
    return std::filesystem::exists(MapPagePath(SystemFolder, 0, ".g2"));
}

TEST(MapPages, EveryPageHasAPictureAndAGeoreferenceThatFitTheMapArea)
{
    if (!HaveMapPages()) GTEST_SKIP() << "no map pages in this installation (gmt missing at build time)";
    // Pages are numbered from 0, and MapPagePath gives each its .g2 and .BMP file from the same
    // stem.
    for (int32_t n = 0; n < MapPageCount; ++n) {
        SCOPED_TRACE(n);
        TGeoreference geo;
        ASSERT_EQ(::TEV64vmqxcommD2::GeoreferenceRead(MapPagePath(SystemFolder, n, ".g2"), geo), 0);
        TBitmap bmp;
        ASSERT_TRUE(bmp.Load(MapPagePath(SystemFolder, n, ".BMP")));
        // Every picture must fit the 645 by 400 map area, and both scales must be positive.
        EXPECT_LE(bmp.Width, 645);
        EXPECT_LE(bmp.Height, 400);
        EXPECT_GT(geo.mapOX, 0);
        EXPECT_GT(geo.mapOY, 0);
        // The picture spans whole degrees of the page's region at these scales: its corners lie
        // on the region's edges, which the page list gives in steps of a tenth of a degree.
        const double west = -(geo.mapPX + 0.5) / geo.mapOX;
        // Pixel column 0 spans from x = -0.5, so the west edge is -(mapPX + 0.5) / mapOX degrees.
        // Row 0's top edge likewise gives the north edge, and both must be whole tenths of a
        // degree.
        const double north = (geo.mapPY + 0.5) / geo.mapOY;
        EXPECT_NEAR(west * 10, std::round(west * 10), 1e-6);
        EXPECT_NEAR(north * 10, std::round(north * 10), 1e-6);
    }
}

// Known land and sea points land on land and sea pixels: the georeference matches the picture.
// Points lie well away from coasts, borders and graticule lines; five of the nine pixels around
// the point must have the colour.
TEST(MapPages, KnownLandAndSeaPointsFallOnLandAndSea)
{
    if (!HaveMapPages()) GTEST_SKIP() << "no map pages in this installation (gmt missing at build time)";
    struct TCase { const char* Name; int32_t Page; double Lon, Lat; bool IsLand; };
    constexpr TCase cases[] = {
        {"Chad", 0, 18, 12, true},
        {"mid-Atlantic", 0, -33, 3, false},
        {"central Pacific", 0, -155, -5, false},
        {"Siberia", 0, 100, 63, true},
        {"central Australia", 0, 133, -24, true},
        {"Kanto plain", 1, 139.5, 36.3, true},
        {"south of Shikoku", 1, 134, 31.5, false},
        {"Sea of Japan", 1, 136, 40.5, false},
        {"Hokkaido", 1, 142.5, 43.5, true},
        {"Tokyo Bay", 19, 139.85, 35.45, false},
        {"Saitama", 19, 139.55, 35.85, true},
        {"Sagami Bay", 19, 139.35, 35.15, false},
        {"English Midlands", 40, -1.7, 52.6, true},
        {"English Channel", 40, -3, 50.1, false},
        {"Irish midlands", 40, -7.7, 53.2, true},
        {"Hawaii, Big Island", 55, -155.4, 19.6, true},
        {"north of Maui", 55, -156.3, 21.6, false},
        {"Pacific east of 180", 63, -170, 5, false},
        {"Queensland", 63, 144.5, -23, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGeoreference geo;
        ASSERT_EQ(::TEV64vmqxcommD2::GeoreferenceRead(MapPagePath(SystemFolder, c.Page, ".g2"), geo), 0);
        TBitmap bmp;
        ASSERT_TRUE(bmp.Load(MapPagePath(SystemFolder, c.Page, ".BMP")));
        double x = 0, y = 0;
        MapLonLatToPixel(geo, c.Lon, c.Lat, x, y);
        // A page that crosses 180 degrees puts points west of that line at negative x; adding 360
        // moves them onto its eastern part, as the case east of 180 needs.
        if (x < 0) MapLonLatToPixel(geo, c.Lon + 360, c.Lat, x, y);
        const auto px = static_cast<int32_t>(std::lround(x));
        const auto py = static_cast<int32_t>(std::lround(y));
        // Of the nine pixels around the point, five must have the expected colour; pixels outside
        // the picture return -1 and never count.
        int32_t hits = 0;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) hits += bmp.At(px + dx, py + dy) == (c.IsLand ? Land : Sea);
        EXPECT_GE(hits, 5) << "pixel " << px << ", " << py;
        // And the pixel reads back as the point, to within one pixel's worth.
        double lon = 0, lat = 0;
        ASSERT_TRUE(MapPixelToLonLat(geo, px, py, lon, lat));
        // The rounded pixel must read back within one pixel's worth of degrees plus 0.005 for the
        // rounding to hundredths; remainder takes any whole turn of longitude out of the
        // difference.
        EXPECT_NEAR(std::remainder(lon - c.Lon, 360.0), 0, 1 / geo.mapOX + 0.005);
        EXPECT_NEAR(lat, c.Lat, 1 / geo.mapOY + 0.005);
    }
}

}  // namespace
