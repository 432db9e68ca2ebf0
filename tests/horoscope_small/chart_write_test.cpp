// The one-wheel chart drawn offscreen from a chart computed with the installation's ephemeris
// file: primitives on screen and paper, glyph places, house numbers by system and mode, the
// printout's size unit and margin. Pictures for a look by eye go to build/screenshots.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/language.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/drawing/chart_write.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64horon001;

constexpr vcl::TColor White = 0xFFFFFF;
constexpr vcl::TColor Black = 0x000000;

int Tr(double v)
{
    return static_cast<int>(std::trunc(v));
}

std::unique_ptr<vcl::TBitmap> Surface(int w, int h)
{
    auto b = std::make_unique<vcl::TBitmap>();
    b->SetSize(w, h);
    b->Canvas->Brush->Color = White;
    b->Canvas->FillRect(vcl::Rect(0, 0, w, h));
    return b;
}

bool Inked(vcl::TBitmap& b, int x, int y)
{
    const QImage& img = b.Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    return (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

int InkIn(vcl::TBitmap& b, int x, int y, int w, int h)
{
    int n = 0;
    for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j) n += Inked(b, i, j);
    return n;
}

// Runs of ink along the row y from x0 to x1.
int InkRuns(vcl::TBitmap& b, int y, int x0, int x1, int* inked = nullptr)
{
    int runs = 0, n = 0;
    bool in = false;
    for (int x = x0; x <= x1; ++x) {
        const bool k = Inked(b, x, y);
        n += k;
        if (k && !in) ++runs;
        in = k;
    }
    if (inked) *inked = n;
    return runs;
}

std::string Screenshot(const std::string& name)
{
    const std::string dir = vcltest::SuiteDir() + "/../screenshots";
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

class SmallChartDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        ASSERT_TRUE(fontLoaded);
        ChartStateReset();
        WheelStateReset();
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64common.jpn",
                                                    LanguageDataStr2),
                  0);
        ChartColor.Back = White;
        ChartColor.Line = 0x404040;
        ChartColor.Plan = 0xA00000;
        ChartColor.Sign = 0x0000B0;
        ChartColor.Val = 0x505050;
        for (auto& a : ChartColor.Aspect) a = {0x00A000, 0x0000E0};
        for (auto& s : ChartColor.Style) s = {2, 0};
        // points 16 to 23 off, as a reader of the settings leaves them by default
        for (int k = 16; k < 24; ++k) PLT[k] = 1;
        image_ = Surface(10, 10);
        ChartImage = image_.get();
        ChartPrinterCanvas = nullptr;
    }
    void TearDown() override
    {
        ChartImage = nullptr;
        ChartPrinterCanvas = nullptr;
        PrintingNow = 0;
    }
    // 1990-01-01 12:00 JST, Tokyo.
    void Tokyo1990(uint8_t system = 0)
    {
        BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        BaseSettei.DTIMENAME = "JST";
        ChartData.Dymd = 19900101;
        ChartData.Dhms = 120000;
        ChartData.Dlon = 139.6917;
        ChartData.Dlat = 35.6895;
        ChartData.Dnat = "東京";
        ChartData.Dnam = "1990年元日";
        THO = system;
        ChartCalc();
        ASSERT_TRUE(ChartPointsValid);
    }
    std::unique_ptr<vcl::TBitmap> image_;
};

TEST_F(SmallChartDrawing, FontHeightIsNegativeOnScreenPositiveOnPaper)
{
    auto paper = Surface(200, 200);
    ChartPrinterCanvas = paper->Canvas;
    MFS = 20.7;
    formWrite(10, 10, 0.9, "A", Black);
    EXPECT_EQ(image_->Canvas->Font->Height, -18);
    PrintingNow = 1;
    formWrite(10, 10, 0.9, "A", Black);
    EXPECT_EQ(paper->Canvas->Font->Height, 18);
}

TEST_F(SmallChartDrawing, PaperDrawsDashPiecesScreenKeepsThePen)
{
    auto paper = Surface(420, 300);
    image_->SetSize(420, 300);
    image_->Canvas->FillRect(vcl::Rect(0, 0, 420, 300));
    ChartPrinterCanvas = paper->Canvas;
    PrintDotPerMM = 10;
    PrintMargin = 10;
    AspectLineWidth = 1;
    struct Case {
        const char* what;
        int32_t style;
        double length;
        int minRuns, maxRuns;
    };
    const Case cases[] = {
        {"solid: one run", 0, 380, 1, 1},
        {"dot: a piece per millimetre", 2, 380, 30, 38},
        {"dash: 2.5 mm periods", 1, 380, 12, 15},
        {"clear: nothing", 5, 380, 0, 0},
        {"dash shorter than one period: plain", 1, 20, 1, 1},
    };
    int y = 20;
    for (const Case& c : cases) {
        PrintingNow = 1;
        line(0, y, c.length, y, Black, c.style, vcl::pmCopy);
        const int runs = InkRuns(*paper, y + 10, 0, 419);
        EXPECT_GE(runs, c.minRuns) << c.what;
        EXPECT_LE(runs, c.maxRuns) << c.what;
        EXPECT_EQ(InkRuns(*paper, y, 0, 419), 0) << c.what << ": the margin moves it";
        y += 30;
    }
    // On the screen the pen keeps its style: a solid line is one run, a wide pen is -w.
    PrintingNow = 0;
    AspectLineWidth = -3;
    line(10, 250, 400, 250, Black, 0, vcl::pmCopy);
    EXPECT_EQ(InkRuns(*image_, 250, 0, 419), 1);
    EXPECT_EQ(image_->Canvas->Pen->Width, 3);
    EXPECT_EQ(InkRuns(*paper, 250, 0, 419), 0);
}

TEST_F(SmallChartDrawing, ScreenChartPlacesGlyphsApartOnTheWheel)
{
    Tokyo1990();
    ChartWrite(1600, 1000);
    const std::string png = Screenshot("small_chart_tokyo_1990.png");
    image_->SaveToFile(png);
    EXPECT_EQ(image_->GetWidth(), 1600);
    EXPECT_EQ(image_->GetHeight(), 1000);
    // 16 points shown: the width decides
    EXPECT_NEAR(MFS, 1600 / (15 * 0.9 + 37), 1e-9);
    EXPECT_LT(image_->Canvas->Font->Height, 0);
    const TWheel w = WheelOf(MFS);
    for (int k = 0; k < 24; ++k) {
        const TBox b = PointBox[k];
        if (PLT[k] != 0) {
            EXPECT_EQ(b, TBox{}) << k;
            continue;
        }
        // the glyph's middle stands on the glyph circle, and there is ink in its box
        const double r = std::hypot(b.X + MFS * 0.5 - w.Cx, b.Y + MFS * 0.45 - w.Cy);
        EXPECT_NEAR(r, w.GlyphR, 1.5) << k;
        EXPECT_GT(InkIn(*image_, b.X, b.Y, Tr(MFS), Tr(MFS)), 10) << k;
        for (int j = 0; j < k; ++j) {
            if (PLT[j] != 0) continue;
            EXPECT_GE(std::hypot(b.X - PointBox[j].X, b.Y - PointBox[j].Y), MFS) << k << " and " << j;
        }
    }
    // twelve house numbers in the ring between the circles, the rest unused
    for (int i = 0; i < 24; ++i) {
        if (i >= 12) {
            EXPECT_EQ(HouseBox[i], TBox{}) << i;
            continue;
        }
        const double r = std::hypot(HouseBox[i].X - w.Cx, HouseBox[i].Y - w.Cy);
        EXPECT_GT(r, w.R1) << i;
        EXPECT_LT(r, w.GlyphR) << i;
    }
    // the outer circle left of the centre, and the sign ring beyond it
    EXPECT_GT(InkIn(*image_, w.Cx - w.R2 - 2, w.Cy - 3, 5, 7), 0);
    EXPECT_GT(InkIn(*image_, Tr(w.Cx - w.R2 - MFS * 1.3) - 2, w.Cy - 3, 5, 7), 0);
}

// A long place name ends before the point table's heading to its right, in every coordinate
// mode and at both precisions (the heading moves right with the wider numbers); a short one is
// written at full size. The name's ink is what differs from the same chart without a name.
TEST_F(SmallChartDrawing, LongPlaceNameStopsShortOfTheTableHeading)
{
    Tokyo1990();
    struct TCase { int Mode; int Precision; };
    for (const TCase c : {TCase{0, 0}, TCase{2, 0}, TCase{4, 0}, TCase{0, 1}}) {
        SCOPED_TRACE("mode " + std::to_string(c.Mode) + ", precision " + std::to_string(c.Precision));
        CoordMode = c.Mode;
        DOV = c.Precision;
        const auto drawn = [&](const std::string& place) {
            ChartData.Dnat = place;
            ChartWrite(1600, 1000);
            return image_->Image().copy();
        };
        const QImage none = drawn("");
        const QImage longName = drawn("大阪府大阪市北区");
        if (c.Mode == 0 && c.Precision == 0) image_->SaveToFile(Screenshot("small_chart_long_place.png"));
        const QImage shortName = drawn("東京");
        const int heading = Tr(MFS * 29 + DOV * MFS * 1.8);
        const auto inkedColumns = [&](const QImage& with, int& first, int& last) {
            first = with.width();
            last = -1;
            for (int y = 0; y < Tr(MFS * 2); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != none.pixel(x, y)) {
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
        };
        int first = 0, last = 0;
        inkedColumns(longName, first, last);
        ASSERT_GE(last, 0) << "the name is drawn";
        EXPECT_GE(first, Tr(MFS * 22));
        // the heading's box hides what runs under it, so the name must end with a gap before it
        EXPECT_LT(last, heading - MFS / 4) << "the name runs into the heading";
        EXPECT_GT(last, Tr(MFS * 26)) << "the name is kept, not cut short";
        // the short name keeps its full size: two characters of one unit each
        inkedColumns(shortName, first, last);
        EXPECT_GT(last - first, Tr(MFS * 1.5));
    }
}

TEST_F(SmallChartDrawing, HouseNumbersBySystemAndMode)
{
    struct Case {
        const char* what;
        uint8_t system;
        int32_t mode;
        int firstUnused;  // house boxes from here on stay unused
        bool oddUnused;   // the divided systems number only the even divisions
    };
    const Case cases[] = {
        {"Campanus: 12 numbers at the even divisions", 1, 0, 23, true},
        {"Egypt: 8 numbers", 3, 0, 15, true},
        {"Equal", 5, 0, 12, false},
        {"equatorial: no houses", 0, 2, 0, false},
        {"house space: no houses, no rotation", 0, 4, 0, false},
    };
    for (const Case& c : cases) {
        ChartStateReset();
        Tokyo1990(c.system);
        CoordMode = c.mode;
        ChartWrite(1200, 800);
        image_->SaveToFile(Screenshot("small_chart_" + std::to_string(c.system) + "_" + std::to_string(c.mode) + ".png"));
        for (int i = 0; i < 24; ++i) {
            const bool unused = i >= c.firstUnused || (c.oddUnused && i % 2 == 1);
            if (unused)
                EXPECT_EQ(HouseBox[i], TBox{}) << c.what << " " << i;
            else
                EXPECT_NE(HouseBox[i], TBox{}) << c.what << " " << i;
        }
        for (int k = 0; k < 16; ++k) EXPECT_NE(PointBox[k], TBox{}) << c.what << " " << k;
    }
}

TEST_F(SmallChartDrawing, NoShownPointsStillDrawsTheWheel)
{
    Tokyo1990();
    PLT.fill(1);
    ChartWrite(800, 600);
    for (const TBox& b : PointBox) EXPECT_EQ(b, TBox{});
    const TWheel w = WheelOf(MFS);
    EXPECT_NEAR(MFS, std::min(800 / 36.1, 600 / 28.5), 1e-9);
    EXPECT_GT(InkIn(*image_, w.Cx - w.R2 - 2, w.Cy - 3, 5, 7), 0);
    // nothing in the glyph ring away from the house lines: no glyph at the Sun's place
    const double a = ChartPoints[0].LP * 3.14159265358979 / 180 - HouseCusps[0] * 3.14159265358979 / 180;
    const TPointD p = WheelPoint(w, w.GlyphR, a);
    EXPECT_EQ(InkIn(*image_, Tr(p.X - MFS * 0.3), Tr(p.Y - MFS * 0.3), Tr(MFS * 0.6), Tr(MFS * 0.6)), 0);
}

TEST_F(SmallChartDrawing, UnfilledPositionsAreNotDrawnAndTheFixedEpochStays)
{
    struct Case {
        const char* what;
        bool valid;
        uint8_t bunten;
    };
    const Case cases[] = {
        {"failed read: nothing drawn", false, 2},
        {"fixed epoch: ChartWrite keeps it", true, 4},
        {"other modes: the epoch follows the chart", true, 2},
    };
    for (const Case& c : cases) {
        ChartStateReset();
        BaseSettei.BUNTEN = c.bunten;
        const int64_t epoch = 1234567890;
        SyunbuntenTime = epoch;
        Tokyo1990();
        ChartPointsValid = c.valid;
        ChartWrite(1000, 700);
        const TWheel w = WheelOf(MFS);
        EXPECT_EQ(InkIn(*image_, w.Cx - w.R2 - 2, w.Cy - 3, 5, 7) > 0, c.valid) << c.what;
        const double T = MFS * 27, rowH = MFS * 0.9;
        // rows of the point table and the aspect grid, below the orb legend of an empty table
        const int tableInk = InkIn(*image_, Tr(T), Tr(MFS * 5), Tr(rowH * 20), Tr(MFS * 10));
        if (c.valid) {
            EXPECT_GT(tableInk, 0) << c.what;
            EXPECT_NE(PointBox[0], TBox{}) << c.what;
        } else {
            EXPECT_EQ(tableInk, 0) << c.what;
            for (const TBox& b : PointBox) EXPECT_EQ(b, TBox{}) << c.what;
        }
        EXPECT_EQ(SyunbuntenTime, c.bunten == 4 ? epoch : ChartET) << c.what;
    }
}

TEST_F(SmallChartDrawing, AMomentOutsideTheEphemerisDrawsNothingAndTheLastChartStays)
{
    struct Case {
        const char* what;
        double ymd;
        double hms;
    };
    const Case cases[] = {
        {"after the file's last day", 24000101, 0},
        {"before the file's first day (the sample data's ancient person)", -6600211, 64138},
    };
    const auto outside = [](const Case& c) {
        ChartData.Dymd = c.ymd;
        ChartData.Dhms = c.hms;
        ChartData.Dnam = "範囲外";
        ChartCalc();
    };
    const auto noPointBoxes = [] {
        for (const TBox& b : PointBox)
            if (b != TBox{}) return false;
        for (const TBox& b : HouseBox)
            if (b != TBox{}) return false;
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // At start: an empty page of the client's size, nothing of a wheel or a header.
        image_ = Surface(10, 10);
        ChartImage = image_.get();
        Tokyo1990();
        outside(c);
        ASSERT_FALSE(ChartPointsValid);
        ChartWrite(1000, 700);
        EXPECT_EQ(image_->GetWidth(), 1000);
        EXPECT_EQ(image_->GetHeight(), 700);
        EXPECT_EQ(InkIn(*image_, 0, 0, 1000, 700), 0);
        EXPECT_TRUE(noPointBoxes());

        // After a good chart: the picture stays as it was, the header with the good moment too,
        // and nothing on it answers a click.
        Tokyo1990();
        ChartWrite(1000, 700);
        const QImage good = image_->Image().copy();
        ASSERT_GT(InkIn(*image_, 0, 0, 1000, 700), 1000);
        outside(c);
        ASSERT_FALSE(ChartPointsValid);
        ChartWrite(1000, 700);
        EXPECT_TRUE(image_->Image() == good);
        EXPECT_TRUE(noPointBoxes());
        if (&c == &cases[0]) image_->SaveToFile(Screenshot("small_chart_outside_ephemeris.png"));
    }
}

TEST_F(SmallChartDrawing, PrintoutUsesThePageTheMarginAndPositiveFontHeight)
{
    Tokyo1990();
    auto paper = Surface(2000, 1400);
    ChartPrinterCanvas = paper->Canvas;
    ChartPrinterPageWidth = 2000;
    ChartPrinterPageHeight = 1400;
    PrintingNow = 1;
    DOV = 1;  // ignored on paper
    ChartWrite(0, 0);
    PrintingNow = 0;
    paper->SaveToFile(Screenshot("small_chart_paper.png"));
    EXPECT_NEAR(MFS, std::min(1800 / (15 * 0.9 + 37), 1260 / 31.0), 1e-9);
    EXPECT_EQ(PrintMargin, Tr(MFS * 1.5));
    EXPECT_GT(paper->Canvas->Font->Height, 0);
    EXPECT_EQ(InkIn(*image_, 0, 0, image_->GetWidth(), image_->GetHeight()), 0);  // the screen untouched
    // nothing in the margin; the Sun's glyph moved by it
    EXPECT_EQ(InkIn(*paper, 0, 0, PrintMargin - 1, 1400), 0);
    EXPECT_EQ(InkIn(*paper, 0, 0, 2000, PrintMargin - 1), 0);
    EXPECT_GT(InkIn(*paper, PointBox[0].X + PrintMargin, PointBox[0].Y + PrintMargin, Tr(MFS), Tr(MFS)), 10);
}

}  // namespace
