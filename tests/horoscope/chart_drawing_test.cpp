// The chart picture drawn offscreen: primitives on panes and paper, house frames, and the triple,
// single and double wheels of a chart computed from the installation's ephemeris file. The
// pictures go to build/screenshots for a look by eye.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/angles.h"
#include "horoscope/drawing/chart_drawing.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
using TEV64vmqxcommA1::DC360;

constexpr vcl::TColor White = 0xFFFFFF;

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
    b->Canvas->Brush->Style = vcl::bsClear;
    b->Canvas->Font->Name = "ＭＳ Ｐゴシック";
    return b;
}

bool Inked(vcl::TBitmap& b, int x, int y)
{
    const QImage& img = b.Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    return (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// Ink within reach pixels of a point (lines are drawn with truncated end points).
bool InkNear(vcl::TBitmap& b, double x, double y, int reach = 1)
{
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (Inked(b, static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy)) return true;
    return false;
}

int InkIn(vcl::TBitmap& b, int x, int y, int w, int h)
{
    int n = 0;
    for (int i = x; i < x + w; ++i)
        for (int j = y; j < y + h; ++j) n += Inked(b, i, j);
    return n;
}

std::string ScreenshotDir()
{
    const std::string dir = vcltest::SuiteDir() + "/../screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

class ChartDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        fontLoaded_ = fontLoaded;
        ChartStateReset();
        ChartPaneCanvas = {};
        ChartPrinterCanvas = nullptr;
        ChartColor.Back = White;
        ChartColor.Line = 0x404040;
        ChartColor.Plan = 0x909090;
        ChartColor.Sign = 0x0000B0;
        ChartColor.Val = 0x505050;
        for (auto& p : ChartColor.Plans) p = {0x800000, 0x007000, 0x0000A0};
        RestoreUserPointMarks();
    }
    void TearDown() override
    {
        ChartPaneCanvas = {};
        ChartPrinterCanvas = nullptr;
        PrintingNow = 0;
    }
    bool fontLoaded_ = false;
};

// ---- Primitives ----

TEST_F(ChartDrawingTest, PrintingSendsEveryPaneToThePaperWithTheMargin)
{
    auto pane = Surface(200, 200);
    auto paper = Surface(200, 200);
    ChartPaneCanvas[3] = pane->Canvas;
    ChartPrinterCanvas = paper->Canvas;
    MFS = 20;
    PrintingNow = 1;
    PrintMargin = 30;
    line(10, 10, 100, 10, 0x000000, vcl::psSolid, vcl::pmCopy, 3);
    formWrite(10, 60, 1.0, "W", 0x000000, 3);
    EXPECT_EQ(InkIn(*pane, 0, 0, 200, 200), 0);
    EXPECT_TRUE(Inked(*paper, 60, 40));   // the line moved by the margin
    EXPECT_FALSE(Inked(*paper, 60, 10));
    EXPECT_GT(InkIn(*paper, 40, 90, 20, 20), 0);  // the text too
    EXPECT_EQ(InkIn(*paper, 0, 0, 38, 200), 0);   // nothing left of the margin
    PrintingNow = 0;
    line(10, 10, 100, 10, 0x000000, vcl::psSolid, vcl::pmCopy, 3);
    EXPECT_TRUE(Inked(*pane, 60, 10));
}

TEST_F(ChartDrawingTest, PaneOutsideOneToFourDrawsNothing)
{
    auto pane = Surface(100, 100);
    for (int p = 1; p <= 4; ++p) ChartPaneCanvas[p] = pane->Canvas;
    line(0, 50, 100, 50, 0, vcl::psSolid, vcl::pmCopy, 0);
    line(0, 50, 100, 50, 0, vcl::psSolid, vcl::pmCopy, 5);
    circle(50, 50, 20, 7);
    EXPECT_EQ(InkIn(*pane, 0, 0, 100, 100), 0);
}

TEST_F(ChartDrawingTest, LineWidthOnScreenAndPaper)
{
    auto screenWidth = [](vcl::TBitmap& b) {
        int rows = 0;
        for (int y = 0; y < 100; ++y) rows += Inked(b, 50, y);
        return rows;
    };
    for (auto [width, screen, paper] : std::vector<std::tuple<int, int, int>>{{-3, 3, 3}, {3, 1, 3}}) {
        AspectLineWidth = width;
        auto pane = Surface(100, 100);
        auto sheet = Surface(100, 100);
        ChartPaneCanvas[1] = pane->Canvas;
        ChartPrinterCanvas = sheet->Canvas;
        line(0, 50, 100, 50, 0, vcl::psSolid, vcl::pmCopy, 1);
        PrintingNow = 1;
        PrintMargin = 0;
        line(0, 50, 100, 50, 0, vcl::psSolid, vcl::pmCopy, 1);
        PrintingNow = 0;
        EXPECT_EQ(screenWidth(*pane), screen) << width;
        EXPECT_EQ(screenWidth(*sheet), paper) << width;
        auto ring = Surface(100, 100);
        ChartPaneCanvas[1] = ring->Canvas;
        circle(50, 50, 30, 1);
        int across = 0;
        for (int x = 0; x < 50; ++x) across += Inked(*ring, x, 50);
        EXPECT_EQ(across, screen) << "circle " << width;
    }
}

TEST_F(ChartDrawingTest, CircleIsAClosedOutline)
{
    auto pane = Surface(100, 100);
    ChartPaneCanvas[2] = pane->Canvas;
    circle(50, 50, 30, 2);
    EXPECT_TRUE(InkNear(*pane, 20, 50));
    EXPECT_TRUE(InkNear(*pane, 50, 20));
    // the box's right and bottom edges lie outside it, as on the original platform
    EXPECT_TRUE(InkNear(*pane, 79, 50));
    EXPECT_TRUE(InkNear(*pane, 50, 79));
    EXPECT_TRUE(InkNear(*pane, 50 + 30 * std::cos(1.0), 50 + 30 * std::sin(1.0)));
    EXPECT_EQ(InkIn(*pane, 40, 40, 20, 20), 0);  // not filled
}

TEST_F(ChartDrawingTest, PrintedDashesAreBroken)
{
    auto sheet = Surface(300, 20);
    ChartPrinterCanvas = sheet->Canvas;
    PrintingNow = 1;
    PrintMargin = 0;
    PrintDotPerMM = 10;
    AspectLineWidth = 1;
    line(0, 10, 260, 10, 0, vcl::psDash, vcl::pmCopy, 1);  // 26 mm: 10 dashes of 1.3 mm per 2.6 mm
    int runs = 0;
    for (int x = 0; x < 300; ++x)
        if (Inked(*sheet, x, 10) && !Inked(*sheet, x - 1, 10)) ++runs;
    EXPECT_EQ(runs, 10);
}

// ---- Frames ----

TEST_F(ChartDrawingTest, FramesRecordHouseNumbersOnlyInPaneOne)
{
    auto pane = Surface(510, 285);
    ChartPaneCanvas[1] = pane->Canvas;
    ChartPaneCanvas[2] = pane->Canvas;
    SetChartSurface(510, 285);
    ResetChartHitTables();
    for (std::size_t i = 0; i <= 24; ++i) Ghouse[i][0] = DC360(10 + 22.5 * static_cast<double>(i));
    H3CENTER(cxint, cyint, 30, 120, 0, 50, 0, 15, MFS, 0, 2, 0);
    for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(TPhouse[i][0], NotDrawn);
    H3CENTER(cxint, cyint, 30, 120, 0, 50, 0, 15, MFS, 0, 1, 0);
    for (std::size_t i = 0; i <= 14; i += 2) {
        // number i / 2 + 1 on the spoke's own angle, label radius 50
        const double th = Ghouse[i][0] / ChartRad;
        EXPECT_EQ(TPhouse[i][0], static_cast<int>(std::trunc(cxint - 50 * std::cos(th) - 0.45 * MFS))) << i;
        EXPECT_EQ(TPhouse[i + 1][0], NotDrawn) << i + 1;
    }
    EXPECT_EQ(TPhouse[16][0], NotDrawn);
    // twelve cusps: house 12 from 340 to 10 degrees contains 0 and has its number at 355, not 175
    ResetChartHitTables();
    for (std::size_t i = 0; i <= 12; ++i) Ghouse[i][0] = DC360(10 + 30.0 * static_cast<double>(i));
    H3FAST(cxint, cyint, 30, 120, 0, 50, 0, MFS, 0, 1);
    const double phi = 355 / ChartRad;
    EXPECT_EQ(TPhouse[11][0], static_cast<int>(std::trunc(cxint - 50 * std::cos(phi) - 0.56 * MFS)));
    EXPECT_EQ(TPhouse[11][1], static_cast<int>(std::trunc(cyint + 50 * std::sin(phi) - 0.6 * MFS)));
    EXPECT_TRUE(InkNear(*pane, cxint - 100 * std::cos(10 / ChartRad), cyint + 100 * std::sin(10 / ChartRad)));
    // ring P writes no numbers unless view 7
    ResetChartHitTables();
    for (std::size_t i = 0; i <= 12; ++i) Ghouse[i][1] = Ghouse[i][0];
    H3FAST(cxint, cyint, 30, 120, 0, 50, 1, MFS, 0, 1);
    EXPECT_EQ(TPhouse[0][0], NotDrawn);
    ChartV[ChartTabNumber].Vgamen = 7;
    H3FAST(cxint, cyint, 30, 120, 0, 50, 1, MFS, 0, 1);
    EXPECT_NE(TPhouse[0][0], NotDrawn);
}

// ---- Wheels of a computed chart ----

class WheelTest : public ChartDrawingTest {
protected:
    void SetUp() override
    {
        ChartDrawingTest::SetUp();
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;  // JST
        ChartV[0].dhp = 24;
        ChartV[0].HMN = 1;
        ChartV[0].TIHOUSE = 0;  // Placidus
        ChartV[0].VgamenMem = 1;  // one person
        auto& n = ChartV[0].NData1[0];
        n.Dymd = 19900101;
        n.Dhms = 120000;
        n.Dlon = 139.6917;  // Tokyo
        n.Dlat = 35.6895;
        ChartV[0].TData = n;
        ChartV[0].TData.Dymd = 20261214;
        ASSERT_EQ(CulculatePoint(0, 1), 0);
    }
    std::unique_ptr<vcl::TBitmap> Draw(int view, int pane = 1)
    {
        auto b = Surface(1020, 570);  // drawing unit 20
        ChartPaneCanvas[pane] = b->Canvas;
        SetChartSurface(1020, 570);
        ResetChartHitTables();
        ChartV[0].Vgamen = view;
        WheelWrite(0, pane);
        return b;
    }
    static void Save(vcl::TBitmap& b, const std::string& name) { b.SaveToFile(ScreenshotDir() + "/" + name); }
    static const PlanetPointData& At(int k, int ring) { return NPTPoints[static_cast<std::size_t>(k)][static_cast<std::size_t>(ring)][1]; }
    // Glyphs of a ring drawn in pane 1 keep apart by about their own size.
    static void ExpectGlyphsApart(int ring, double least)
    {
        for (int a = 0; a < 48; ++a)
            for (int b = a + 1; b < 48; ++b) {
                const auto& pa = TPPlanetsPoints[static_cast<std::size_t>(a)][static_cast<std::size_t>(ring)];
                const auto& pb = TPPlanetsPoints[static_cast<std::size_t>(b)][static_cast<std::size_t>(ring)];
                if (pa[0] == NotDrawn || pb[0] == NotDrawn) continue;
                EXPECT_GE(std::hypot(pa[0] - pb[0], pa[1] - pb[1]), least) << "ring " << ring << " points " << a << ", " << b;
            }
    }
};

TEST_F(WheelTest, TripleWheel)
{
    ASSERT_TRUE(fontLoaded_);
    auto b = Draw(0);
    Save(*b, "chart_triple_wheel.png");
    // the Ascendant at the left: the first Placidus cusp is a horizontal spoke left of the centre
    EXPECT_NEAR(asn * ChartRad, At(10, 0).LP, 1e-9);
    for (int rho = RH[1] + 2; rho < RH[9] - 2; rho += 5) EXPECT_TRUE(InkNear(*b, cxint - rho, cyint)) << rho;
    for (int r = 0; r < 3; ++r) {
        // the Sun's position tick at its longitude, its glyph on the spread angle of its ring
        const double theta = At(0, r).LP / ChartRad - asn;
        const double tick = (RH[7 * r + 7] + RH[7 * r + 8]) / 2.0;
        EXPECT_TRUE(InkNear(*b, cxint - tick * std::cos(theta), cyint + tick * std::sin(theta))) << r;
        const auto& sun = TPPlanetsPoints[0][static_cast<std::size_t>(r)];
        ASSERT_NE(sun[0], NotDrawn);
        const double phi = At(0, r).TH - asn;
        EXPECT_EQ(sun[0], static_cast<int>(std::trunc(cxint - RH[7 * r + 4] * std::cos(phi) - 0.3 * MFS)));
        EXPECT_EQ(sun[1], static_cast<int>(std::trunc(cyint + RH[7 * r + 4] * std::sin(phi) - 0.3 * MFS)));
        const double glyphAngle = std::atan2(sun[1] + 0.3 * MFS - cyint, cxint - sun[0] - 0.3 * MFS) + asn;
        EXPECT_LT(std::fabs(TEV64vmqxcommA1::DC180(glyphAngle * ChartRad - At(0, r).LP)), 8.0) << r;
        EXPECT_GT(InkIn(*b, sun[0], sun[1], 12, 12), 8) << "Sun glyph of ring " << r;
        ExpectGlyphsApart(r, 0.5 * MFS);
    }
    // no second person: its points are not drawn; the transit ring has no points 24..47
    EXPECT_NE(TPPlanetsPoints[9][2][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[30][2][0], NotDrawn);
    EXPECT_NE(TPhouse[0][0], NotDrawn);
}

TEST_F(WheelTest, SingleAndDoubleWheels)
{
    ASSERT_TRUE(fontLoaded_);
    auto single = Draw(2);
    Save(*single, "chart_single_wheel.png");
    EXPECT_NEAR(asn * ChartRad, Ghouse[0][0], 1e-9);  // the single wheel turns with its first cusp
    EXPECT_NE(TPPlanetsPoints[0][0][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[0][1][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[0][2][0], NotDrawn);
    const double b = std::trunc(10.8 * MFS);
    const double theta = At(1, 0).LP / ChartRad - asn;  // the Moon's tick ends on the ring
    EXPECT_TRUE(InkNear(*single, cxint - (b - 0.06 * MFS) * std::cos(theta), cyint + (b - 0.06 * MFS) * std::sin(theta)));
    ExpectGlyphsApart(0, 0.6 * MFS);

    auto twin = Draw(5);
    Save(*twin, "chart_double_wheel_natal_transit.png");
    EXPECT_NEAR(asn * ChartRad, At(10, 0).LP, 1e-9);
    EXPECT_NE(TPPlanetsPoints[0][0][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[0][1][0], NotDrawn);
    EXPECT_NE(TPPlanetsPoints[0][2][0], NotDrawn);
    // the transit Sun's glyph stands outside the natal ring's outer circle
    const auto& ts = TPPlanetsPoints[0][2];
    EXPECT_GT(std::hypot(ts[0] + 0.5 * MFS - cxint, ts[1] + 0.45 * MFS - cyint), RH[9]);
    ExpectGlyphsApart(0, 0.5 * MFS);
    ExpectGlyphsApart(2, 0.5 * MFS);

    auto progressed = Draw(7);  // progressed inside, transit outside, turned by the progressed Ascendant
    Save(*progressed, "chart_double_wheel_progressed_transit.png");
    EXPECT_NEAR(asn * ChartRad, At(10, 1).LP, 1e-9);
    EXPECT_EQ(TPPlanetsPoints[0][0][0], NotDrawn);
}

TEST_F(WheelTest, OtherPanesLeaveTheHitTablesAlone)
{
    auto b = Draw(0, 2);
    EXPECT_GT(InkIn(*b, 0, 0, 600, 570), 1000);
    for (const auto& point : TPPlanetsPoints)
        for (const auto& ring : point) EXPECT_EQ(ring[0], NotDrawn);
    for (const auto& h : TPhouse) EXPECT_EQ(h[0], NotDrawn);
}

TEST_F(WheelTest, EquatorialAndDialViews)
{
    ASSERT_TRUE(fontLoaded_);
    ZahyoMode = 2;
    auto hours = Draw(0);
    Save(*hours, "chart_triple_wheel_equatorial.png");
    EXPECT_EQ(TPhouse[0][0], NotDrawn);  // no house frame outside the ecliptic view
    ZahyoMode = 0;
    ChartV[0].HMNT = 2;
    ChartV[0].HMN = 8;  // 45-degree dial
    auto dial = Draw(0);
    Save(*dial, "chart_triple_wheel_dial45.png");
    EXPECT_EQ(asn, 0.0);
    // the Sun's tick lies at 8 x (its longitude within the 45-degree sector)
    const double theta = TEV64vmqxcommA1::DCx(At(0, 0).LP, 8) * 8 / ChartRad;
    const double tick = (RH[7] + RH[8]) / 2.0;
    EXPECT_TRUE(InkNear(*dial, cxint - tick * std::cos(theta), cyint + tick * std::sin(theta)));
}

// The hour labels of the equatorial view stay between the picture's left edge and the side
// tables, which start 29 units from it, whatever the Ascendant's right ascension: the natal hour
// steps round a whole day, so every label passes the left and right ends of the wheel.
TEST_F(WheelTest, EquatorialHourLabelsStayBetweenTheEdgeAndTheSideTables)
{
    ASSERT_TRUE(fontLoaded_);
    ZahyoMode = 2;
    ChartColor.Sign = 0xB000B0;  // magenta: the labels are the only ink of this colour
    const auto labelInk = [](vcl::TBitmap& b, int x, int y) {
        const QRgb c = b.Image().pixel(x, y);
        return qRed(c) > 100 && qBlue(c) > 100 && qGreen(c) < 80;
    };
    for (const int view : {0, 5}) {
        for (int hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE("view " + std::to_string(view) + ", natal hour " + std::to_string(hour));
            ChartV[0].NData1[0].Dhms = hour * 10000;
            ASSERT_EQ(CulculatePoint(0, 1), 0);
            auto b = Draw(view);
            if (hour == 0 && view == 0) Save(*b, "chart_triple_wheel_equatorial_labels.png");
            const int w = b->Image().width(), h = b->Image().height();
            const int sideTables = Tr(29 * MFS);
            int left = w, right = -1, top = h, bottom = -1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (labelInk(*b, x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << "no label drawn";
            EXPECT_GT(left, 0) << "a label is cut at the left edge";
            EXPECT_LT(right, sideTables) << "a label reaches the side tables";
            EXPECT_GT(top, 0);
            EXPECT_LT(bottom, h - 1);
            // every label is drawn beside its own hour line, just outside the wheel's rim
            const double ascRA = Zahyodata(NPTPoints[10][0][1], 2);
            for (int i = 0; i < 12; ++i) {
                const double g = (30 * i - ascRA) / ChartRad + 0.1;
                const TChartXY at = ChartPolar(cxint, cyint, RH[23] + 0.5 * MFS, g);
                bool found = false;
                for (int y = Tr(at.Y - MFS); y <= Tr(at.Y + MFS) && !found; ++y)
                    for (int x = Tr(at.X - MFS); x <= Tr(at.X + MFS) && !found; ++x)
                        found = x >= 0 && y >= 0 && x < w && y < h && labelInk(*b, x, y);
                EXPECT_TRUE(found) << "label " << 2 * i << "h";
            }
        }
    }
}

}  // namespace

namespace {

TEST_F(WheelTest, PointRowsAndHouseTable)
{
    ASSERT_TRUE(fontLoaded_);
    auto b = Draw(0);
    for (int k = 0; k <= 16; ++k) H841(k, 0, 0, Tr(29 * MFS), Tr((1 + 1.1 * k) * MFS), 0.8, 1);
    HouseDegre(0, 40 * MFS, 1 * MFS, 0.8, 1);
    Save(*b, "chart_triple_wheel_rows.png");
    // every row writes its glyph and values on its line
    for (int k = 0; k <= 16; ++k)
        EXPECT_GT(InkIn(*b, Tr(29 * MFS), Tr((1 + 1.1 * k) * MFS), Tr(8 * MFS), Tr(0.8 * MFS)), 30) << k;
    EXPECT_EQ(PointGlyph[23], UserPointGlyph);
}

TEST_F(WheelTest, HiddenPointRowIsGrey)
{
    auto b = Surface(400, 60);
    ChartPaneCanvas[1] = b->Canvas;
    SetChartSurface(1020, 570);
    Vbyte[3][0] = 1;
    UserPointT[0] = 2;
    H841(3, 0, 0, 5, 5, 1.0, 1);
    H841(23, 0, 0, 5, 30, 1.0, 1);  // "Ds" only while its row is written
    EXPECT_EQ(PointGlyph[23], UserPointGlyph);
    const QImage& img = b->Image();
    int inked = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb c = img.pixel(x, y);
            if ((c & 0xFFFFFF) == 0xFFFFFF) continue;
            ++inked;
            EXPECT_EQ(qRed(c), qGreen(c));
            EXPECT_EQ(qGreen(c), qBlue(c));
        }
    EXPECT_GT(inked, 100);
}

}  // namespace

namespace {

TEST_F(WheelTest, SideTablesBesideTheWheel)
{
    ASSERT_TRUE(fontLoaded_);
    for (int k = 0; k <= 4; ++k) LanguageDataStr[192 + k] = "Table " + std::to_string(k);
    ChartV[0].NData1[0].Dnat = "Tokyo";
    ChartV[0].TData.Dnat = "Tokyo";
    auto b = Draw(0);
    const double size = 0.6;
    SideDataView(29.5 * MFS, 0.5 * MFS, size, 0, 0, 1, 1);
    SideDataViewP(40.5 * MFS, 0.5 * MFS, size, 4, 0, 1);
    Save(*b, "chart_triple_wheel_side_tables.png");
    const double pitch = size * MFS;
    auto band = [&](double x, double fromLine, double toLine) {
        return InkIn(*b, Tr(x), Tr(0.5 * MFS + fromLine * pitch), Tr(10 * MFS), Tr((toLine - fromLine) * pitch));
    };
    EXPECT_GT(band(29.5 * MFS, 4, 28), 500);   // point rows
    EXPECT_GT(band(29.5 * MFS, 28, 30), 20);   // elongation and lunar day
    EXPECT_GT(band(29.5 * MFS, 30, 42), 300);  // house table
    EXPECT_GT(band(40.5 * MFS, 4, 28), 500);
    EXPECT_EQ(band(40.5 * MFS, 30, 43), 0);    // no house table in the points-only form

    auto h = Surface(1020, 570);
    ChartPaneCanvas[1] = h->Canvas;
    SideDataViewH(0, 0.5 * MFS, size, 0, 0, 1);
    auto hband = [&](double fromLine, double toLine) {
        return InkIn(*h, 0, Tr(0.5 * MFS + fromLine * pitch), Tr(10 * MFS), Tr((toLine - fromLine) * pitch));
    };
    EXPECT_GT(hband(0, 4), 50);     // header and place
    EXPECT_EQ(hband(4.2, 30), 0);   // no point rows, no lunar lines
    EXPECT_GT(hband(30, 42), 300);
}

}  // namespace

namespace {

class CaptionTest : public WheelTest {
protected:
    void SetUp() override
    {
        WheelTest::SetUp();
        BaseSettei.DTIMENAME = "JST";
        for (int i = 396; i <= 408; ++i) LanguageDataStr2[static_cast<std::size_t>(i)] = "C" + std::to_string(i);
        for (int k = 0; k <= 4; ++k) LanguageDataStr[static_cast<std::size_t>(192 + k)] = "Table " + std::to_string(k);
        THOUSE[0] = "Placidus";
        TPROG[0] = "P0";
        TTRAN[0] = "T0";
        Tinode = {"a", "b", "c"};
        ChartV[0].NData1[0].Dnam = "Sample";
        ChartV[0].NData1[0].Dnat = "Tokyo";
    }
    std::unique_ptr<vcl::TBitmap> Page(int view)
    {
        auto b = Draw(view);
        ChartCaptionsWrite(0, 1);
        return b;
    }
    // ink of a data line (row 0, 1, 2 at 0, 0.8, 1.6 MFS) from x0
    int LineInk(vcl::TBitmap& b, int row, double x0Units)
    {
        return InkIn(b, Tr(x0Units * MFS), Tr((row * 0.8 + 0.2) * MFS), Tr(16 * MFS), Tr(0.5 * MFS));
    }
};

TEST_F(CaptionTest, DataLinesByView)
{
    ASSERT_TRUE(fontLoaded_);
    auto triple = Page(0);
    Save(*triple, "chart_page_triple.png");
    EXPECT_GT(LineInk(*triple, 0, 24), 50);
    EXPECT_EQ(LineInk(*triple, 1, 24), 0);  // VgamenMem 1: no second person
    EXPECT_GT(LineInk(*triple, 2, 24), 50);
    EXPECT_GT(InkIn(*triple, 0, Tr(27.2 * MFS), Tr(3 * MFS), Tr(0.8 * MFS)), 20);  // "LT=JST"

    auto natal = Page(2);
    Save(*natal, "chart_page_single_natal.png");
    EXPECT_GT(LineInk(*natal, 0, 24), 50);
    EXPECT_EQ(LineInk(*natal, 2, 24), 0);  // no transit line on the natal wheel
    EXPECT_GT(InkIn(*natal, Tr(29 * MFS), Tr(2.4 * MFS), Tr(6 * MFS), Tr(20 * MFS)), 500);  // table 0 at 29
    EXPECT_EQ(InkIn(*natal, Tr(36 * MFS), Tr(2.4 * MFS), Tr(6 * MFS), Tr(20 * MFS)), 0);

    auto transit = Page(4);
    EXPECT_EQ(LineInk(*transit, 0, 24), 0);  // no person lines on the transit wheel
    EXPECT_GT(LineInk(*transit, 2, 24), 50);

    ChartV[0].TITRAN = 5;  // converse: the computed moment on the "R" line at the left
    auto converse = Page(0);
    EXPECT_GT(InkIn(*converse, Tr(1.0 * MFS), Tr(1.6 * MFS), Tr(8 * MFS), Tr(0.75 * MFS)), 50);
}

TEST_F(CaptionTest, ListView)
{
    ASSERT_TRUE(fontLoaded_);
    auto list = Page(8);
    Save(*list, "chart_page_list.png");
    for (double x : {2.0, 16.0, 30.0})  // first person's natal, progressed and transit tables
        EXPECT_GT(InkIn(*list, Tr(x * MFS), Tr(3.5 * MFS), Tr(6 * MFS), Tr(15 * MFS)), 500) << x;
    EXPECT_GT(LineInk(*list, 0, 22), 50);
}

}  // namespace

namespace {

TEST_F(WheelTest, AspectLinesOnTheWheel)
{
    ASSERT_TRUE(fontLoaded_);
    ZasouSenMode = 1;
    for (auto& o : orb) o = {6, 6, 1, 1, 2, 2, 0.5, 0.5, 1, 0.3};
    for (auto& u : at) {
        u.fill(1);
        for (int k : {0, 5, 7, 8, 12, 16, 17, 19}) u[static_cast<std::size_t>(k)] = 0;  // major aspects only
    }
    for (int k = 0; k <= 25; ++k) {
        const int c = AspectClass[static_cast<std::size_t>(k)];
        const vcl::TColor colour = c == 0 ? 0x00A000 : (k == 7 || k == 17 || k == 12) ? 0x0000D0 : 0xD00000;
        cacolor[k] = {colour, colour};
        caline[k] = {static_cast<uint8_t>(c == 2 ? 2 : 0), 0};
    }
    for (auto& p : Vbyte2) p = {0, 0, 0};
    for (int k = 12; k <= 23; ++k) Vbyte2[static_cast<std::size_t>(k)] = {1, 1, 1};  // angles and minor bodies
    for (int view : {0, 5}) {
        auto b = Draw(view);
        CAspect(0, 1);
        Save(*b, view == 0 ? "chart_triple_wheel_aspects.png" : "chart_double_wheel_aspects.png");
        const auto lines = AspectLines(0, 1);
        ASSERT_GT(lines.size(), 5u) << view;
        for (const TChartLine& l : lines) {
            if (l.Style != 0) continue;
            EXPECT_TRUE(InkNear(*b, (l.X1 + l.X2) / 2, (l.Y1 + l.Y2) / 2, 2))
                << view << ": " << l.X1 << "," << l.Y1 << " - " << l.X2 << "," << l.Y2;
        }
    }
}

}  // namespace

namespace {

TEST_F(WheelTest, HarmonicChartHasNoNatalFrame)
{
    ChartV[0].HMN = 3;  // a harmonic chart with Placidus houses
    auto b = Draw(0);
    EXPECT_EQ(asn, 0.0);
    EXPECT_EQ(TPhouse[0][0], NotDrawn);  // ring N has no frame, so no house numbers
    // ring P keeps its frame: the spoke of its first cusp
    const double th = Ghouse[0][1] / ChartRad;
    const double mid = (RH[9] + RH[16]) / 2.0;
    EXPECT_TRUE(InkNear(*b, cxint - mid * std::cos(th), cyint + mid * std::sin(th)));
    ChartV[0].TIHOUSE = 7;  // Solar houses with a harmonic: the first cusp turns the wheel again
    b = Draw(0);
    EXPECT_NEAR(asn * ChartRad, Ghouse[0][0], 1e-9);
}

}  // namespace
