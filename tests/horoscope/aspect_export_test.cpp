// The aspect table of every tab written as CSV text in the ANSI code page: its shape, the cells
// of the matrices, the file name and a failing path.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/angles.h"
#include "horoscope/drawing/aspect_export.h"
#include "horoscope/drawing/chart_drawing.h"
#include "horoscope/drawing/pane_render.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace fs = std::filesystem;

// Gives each test fresh chart state, a 1020x570 bitmap whose canvas stands in for pane 1, and its
// own output folder. Tabs 0 to 2 each get the same natal moment, 1990-01-01 12:00:00 at
// 139.6917/35.6895, plus a transit copy of it named "Now".
class AspectExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        DrawingGeometryReset();
        bitmap_ = std::make_unique<vcl::TBitmap>();
        bitmap_->SetSize(1020, 570);
        ChartPaneCanvas[1] = bitmap_->Canvas;
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        // The process id in the folder name keeps test processes running side by side from sharing
        // or deleting each other's files.
        dir_ = fs::temp_directory_path() / ("aspect_export_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // The trailing '/' matters: the file name is appended straight to OUTPUTDAT, giving dir +
        // "/HoroAspectData2Sample.csv".
        BaseSettei.OUTPUTDAT = dir_.string() + "/";
        for (int t = 0; t <= 2; ++t) {
            ChartVal& v = ChartV[t];
            v.dhp = 24;
            v.HMN = 1;
            v.VgamenMem = 1;
            auto& n = v.NData1[0];
            n.Dymd = 19900101;
            n.Dhms = 120000;
            n.Dlon = 139.6917;
            n.Dlat = 35.6895;
            n.Dnam = "Sample";
            // The transit ring starts at the natal moment, so the N-T block is built from two
            // charts of one instant.
            v.TData = n;
            v.TData.Dnam = "Now";
        }
    }
    void TearDown() override
    {
        // Runs before bitmap_ is destroyed with the fixture, so no pane keeps a canvas pointer
        // into a freed bitmap.
        ChartPaneCanvas = {};
        fs::remove_all(dir_);
    }
    // Splits at every comma with no quoting: n commas give n + 1 cells, "a,,b" gives {"a", "",
    // "b"} and "" gives one empty cell.
    static std::vector<std::string> Cells(const std::string& line)
    {
        std::vector<std::string> c;
        std::size_t from = 0;
        for (std::size_t p; (p = line.find(',', from)) != std::string::npos; from = p + 1) c.push_back(line.substr(from, p - from));
        c.push_back(line.substr(from));
        return c;
    }
    std::unique_ptr<vcl::TBitmap> bitmap_;
    fs::path dir_;
};

TEST_F(AspectExportTest, OneTabGivesNineBlocksOf27Lines)
{
    const std::string path = AspectDataFileName();
    EXPECT_EQ(path, dir_.string() + "/HoroAspectData2Sample.csv");
    ASSERT_EQ(WriteAspectTable(path), 0);
    const auto lines = rtl::ReadAllLines(path);
    ASSERT_EQ(lines.size(), 246u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[3], "0－0");
    EXPECT_EQ(lines[4], "  19900101 120000Sample");
    EXPECT_EQ(lines[6], "Ｎ-Ｎ Aspect ");
    EXPECT_EQ(lines[3 + 27 * 5 + 3], "Ｐ-Ｔ Aspect ");
    // header: the 18 point glyphs
    const auto head = Cells(lines[7]);
    // One empty corner cell plus 18 glyphs; the columns skip some point numbers, since column 13
    // holds point 15.
    ASSERT_EQ(head.size(), 19u);
    EXPECT_EQ(head[1], PointGlyph[0]);
    EXPECT_EQ(head[13], PointGlyph[15]);
    // the diagonal of the same-ring block N-N is empty; rows end with the sign and degrees
    for (int r = 0; r < 18; ++r) {
        const auto row = Cells(lines[8 + static_cast<std::size_t>(r)]);
        // Label, 18 aspect cells and the sign-and-degree cell.
        ASSERT_EQ(row.size(), 20u) << r;
        EXPECT_EQ(row[static_cast<std::size_t>(r + 1)], "") << r;
    }
    const double sun = NPTPoints[0][0][1].LP;
    const auto sunRow = Cells(lines[8]);
    EXPECT_EQ(sunRow[19], SignGlyph[static_cast<std::size_t>(TEV64vmqxcommA1::signC(sun))] +
                              rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(sun, 0)));
    EXPECT_EQ(lines[245], "");
    // the private-use glyphs are the code page's user-defined characters (U+E000 -> F0 40)
    std::ifstream raw(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("\xF0\x40"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    // With one tab the current tab ends at that tab, index 0.
    EXPECT_EQ(ChartTabNumber, 0);
}

TEST_F(AspectExportTest, ConjunctionWithinOneDegreeOnly)
{
    // the transit Sun 12 and 36 hours after the natal Sun: about 0.5 and 1.5 degrees further on
    struct TCase {
        double Time;
        bool Conjunction;
    };
    // Times are HHMMSS, so 240000 - 1 is 23:59:59 on the natal day, about 12 hours after noon.
    // 00:00:00 two days later is 36 hours after.
    for (const TCase c : {TCase{240000 - 1, true}, TCase{0, false}}) {
        ChartV[0].TData.Dymd = c.Conjunction ? 19900101 : 19900103;
        ChartV[0].TData.Dhms = c.Time;
        const std::string path = (dir_ / "conj.csv").string();
        ASSERT_EQ(WriteAspectTable(path), 0);
        // DC180 folds the difference into one half turn, so a pair straddling 0 degrees still
        // gives a small separation.
        const double sep = std::fabs(TEV64vmqxcommA1::DC180(NPTPoints[0][2][1].LP - NPTPoints[0][0][1].LP));
        ASSERT_NEAR(sep, c.Conjunction ? 0.5 : 1.5, 0.2);  // the Sun moves about 1.02 degrees a day in January
        const auto lines = rtl::ReadAllLines(path);
        // Block 2 is N-T; offset 5 is the first point row, the natal Sun. Its cell 1 is the
        // transit Sun.
        const auto sunRow = Cells(lines[3 + 27 * 2 + 5]);  // block N-T, the Sun's row
        EXPECT_EQ(sunRow[1], c.Conjunction ? AspectGlyph[1] : "") << sep;
    }
}

TEST_F(AspectExportTest, FailuresLeaveTheStateAsItWas)
{
    // Three tabs with tab 1 current, so restoring the tab number can be told apart from leaving it
    // at the last tab.
    ChartTabCount = 3;
    ChartTabNumber = 1;
    EXPECT_EQ(WriteAspectTable((dir_ / "missing" / "x.csv").string()), 1);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_EQ(AspectGlyph[0], "\u3000");
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
    // a tab whose natal moment the ephemeris does not cover: nothing is written
    ChartV[2].NData1[0].Dymd = -5000101;
    EXPECT_EQ(WriteAspectTable((dir_ / "neg.csv").string()), 2);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_FALSE(fs::exists(dir_ / "neg.csv"));
    ChartV[2].NData1[0].Dymd = 19900101;
    ASSERT_EQ(WriteAspectTable((dir_ / "ok.csv").string()), 0);
    EXPECT_EQ(ChartTabNumber, 2);  // left at the last tab
    // The 3 opening lines appear once, then 243 lines per tab.
    EXPECT_EQ(rtl::ReadAllLines((dir_ / "ok.csv").string()).size(), 3u + 3 * 243);
}

TEST_F(AspectExportTest, DateLinesAndSafeFileNames)
{
    // The date is right-aligned in 10 characters with a zero-padded 8-digit body, then a space and
    // zero-padded HHMMSS.
    EXPECT_EQ(AspectDataDateText(-5000101, 120000), " -05000101 120000");
    EXPECT_EQ(AspectDataDateText(19900101, 5), "  19900101 000005");
    struct TCase {
        const char* Name;
        const char* Want;
    };
    // '/', '.', '\\', ':' and tab become '_'; a blank and non-ASCII letters stay, so "a/../b"
    // turns into "a____b".
    for (const TCase c : {TCase{"a/../b", "a____b"}, TCase{"x\\y:z", "x_y_z"}, TCase{"tab\there", "tab_here"},
                          TCase{"山田 花子", "山田 花子"}}) {
        ChartV[0].NData1[0].Dnam = c.Name;
        EXPECT_EQ(AspectDataFileName(), dir_.string() + "/HoroAspectData2" + c.Want + ".csv") << c.Name;
    }
    ChartV[0].NData1[0].Dnam = std::string(400, 'n');
    EXPECT_LT(fs::path(AspectDataFileName()).filename().string().size(), 255u);
}

}  // namespace
