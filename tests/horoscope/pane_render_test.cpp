// The pane renderer: surface set-up of a pane image, the screen modes, captions of composite and
// unnamed tabs, the animation conditions, printing of the divided modes, and the faults of the
// drawing that only show when several panes show different tabs.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "core/angles.h"
#include "horoscope/drawing/chart_drawing.h"
#include "horoscope/drawing/pane_render.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// Ink counts every pixel not of this colour, so SetUp makes it the background.
constexpr vcl::TColor White = 0xFFFFFF;
constexpr vcl::TColor Marker = 0x00FF00;  // painted into a pane to see whether it was redrawn

// State read by the hooks SetUp installs: tests set the client size and animation flags here, and
// the counters record calls to the menu refresh and timer stop hooks.
int ClientW = 1000;
int ClientH = 560;
bool Running = false;
bool AllPanes = false;
int MenuRefreshes = 0;
int TimerStops = 0;

// Truncates toward zero to predict the printed margin: 1.5 times an MFS of 36.19 gives 54.
int Tr(double v)
{
    return static_cast<int>(std::trunc(v));
}

// Screenshots go beside the suite directory, created when missing; no test compares against them.
std::string ScreenshotDir()
{
    const std::string dir = vcltest::SuiteDir() + "/../screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

class PaneRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Static, so the symbol font is loaded once per process; the result is copied into each
        // test so tests that need glyphs can assert it.
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        fontLoaded_ = fontLoaded;
        ChartStateReset();
        DrawingGeometryReset();
        // The form owns the four pane images (index 0 is unused); each is 1000 by 560, the pane
        // size every pixel check below assumes.
        form_ = std::make_unique<vcl::TForm>(vcl::Application);
        for (int p = 1; p <= 4; ++p) {
            ChartPaneImage[p] = new vcl::TImage(form_.get());
            ChartPaneImage[p]->SetBounds(0, 0, 1000, 560);
        }
        // Canvases are cleared so the renderer sets them up afresh from the new images.
        ChartPaneCanvas = {};
        ChartPrinterCanvas = nullptr;
        ClientW = 1000;
        ClientH = 560;
        Running = AllPanes = false;
        MenuRefreshes = TimerStops = 0;
        // The hooks capture nothing and read the globals at call time, so a test may change them
        // after SetUp.
        ChartClientWidth = [] { return ClientW; };
        ChartClientHeight = [] { return ClientH; };
        ChartAnimationRunning = [] { return Running; };
        ChartAnimationAllPanes = [] { return AllPanes; };
        ChartMenuRefresh = [] { ++MenuRefreshes; };
        ChartStopTimer = [] { ++TimerStops; };
        ChartColor.Back = White;
        ChartColor.Line = 0x404040;
        ChartColor.Plan = 0x909090;
        ChartColor.Sign = 0x0000B0;
        ChartColor.Val = 0x505050;
        for (auto& p : ChartColor.Plans) p = {0x800000, 0x007000, 0x0000A0};
        BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        BaseSettei.ddu = 0.375;  // JST
        BaseSettei.DTIMENAME = "JST";
        for (int k = 0; k <= 4; ++k) LanguageDataStr[static_cast<std::size_t>(192 + k)] = "Table " + std::to_string(k);
        THOUSE[0] = "Placidus";
        THOUSE[1] = "Campanus";
        // All four tabs hold the same chart under different names; with a tab count of 1 only tab
        // 0 is in use unless a test raises it.
        for (int t = 0; t <= 3; ++t) Tab(t);
        ChartTabCount = 1;
    }
    void TearDown() override
    {
        // The image pointers are dropped before the form that owns them is destroyed, and every
        // hook is nulled, so nothing refers to this fixture after it ends.
        ChartPaneImage = {};
        ChartPaneCanvas = {};
        ChartPrinterCanvas = nullptr;
        ChartPrinterPageWidth = ChartPrinterPageHeight = 0;
        PrintingNow = 0;
        ChartClientWidth = ChartClientHeight = nullptr;
        ChartAnimationRunning = ChartAnimationAllPanes = nullptr;
        ChartMenuRefresh = nullptr;
        ChartStopTimer = nullptr;
        form_.reset();
    }
    // A plain chart of one person: Tokyo, 1990-01-01 12:00 JST, transit on 2026-12-14.
    static void Tab(int t)
    {
        ChartVal& v = ChartV[t];
        // The whole tab is reset so settings from an earlier case do not carry over.
        v = ChartVal{};
        v.dhp = 24;
        v.HMN = 1;
        v.VgamenMem = 1;
        auto& n = v.NData1[0];
        n.Dymd = 19900101;
        n.Dhms = 120000;
        n.Dlon = 139.6917;
        n.Dlat = 35.6895;
        n.Dnam = "Person " + std::to_string(t);
        n.Dnat = "Tokyo";
        // The transit copies the natal place and time and changes only date and name; the leading
        // space gives the caption Person 0 Transit when the two names are joined.
        v.TData = n;
        v.TData.Dymd = 20261214;
        v.TData.Dnam = " Transit";
    }
    static QImage& Pixels(int pane) { return ChartPaneImage[pane]->Picture->Bitmap->Image(); }
    // Counts pixels whose RGB differs from white inside the rectangle clipped to the image, alpha
    // ignored; a rectangle wholly outside the image counts 0.
    static int Ink(const QImage& img, int x, int y, int w, int h)
    {
        int n = 0;
        for (int i = std::max(0, x); i < std::min(img.width(), x + w); ++i)
            for (int j = std::max(0, y); j < std::min(img.height(), y + h); ++j)
                n += (img.pixel(i, j) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    static void Paint(int pane, vcl::TColor c)
    {
        vcl::TCanvas* cv = ChartPaneImage[pane]->Canvas;
        cv->Brush->Color = c;
        cv->FillRect(vcl::Rect(0, 0, 1000, 560));
    }
    // Samples only the top centre pixel, which a redraw on the white background is expected to
    // change.
    static bool StillMarked(int pane) { return (Pixels(pane).pixel(500, 10) & 0xFFFFFF) == 0x00FF00; }
    static void Save(int pane, const std::string& name)
    {
        ChartPaneImage[pane]->Picture->Bitmap->SaveToFile(ScreenshotDir() + "/" + name);
    }
    std::unique_ptr<vcl::TForm> form_;
    bool fontLoaded_ = false;
};

// MFS is the smaller of 1000/51 and 560/28.5, both taken from the 1000 by 560 pane rather than the
// 1200 by 700 client; the font height -19 is that MFS truncated.
TEST_F(PaneRenderTest, SurfaceOfA1000By560Pane)
{
    ClientW = 1200;
    ClientH = 700;
    BaseSettei.EPHEMERIS = "/nonexistent/eph.dat";  // the computation fails: the set-up stays as it was made
    ChartWriting1(0, 1);
    EXPECT_NEAR(MFS, 1000 / 51.0, 1e-12);  // min(19.607.., 19.649..)
    EXPECT_EQ(cxint, 285);
    EXPECT_EQ(cyint, 279);
    EXPECT_EQ(RH[27], 274);
    EXPECT_EQ(ChartPaneCanvas[1]->Font->Height, -19);
    EXPECT_EQ(std::string(ChartPaneCanvas[1]->Font->Name), "ＭＳ ゴシック");
    // the bitmap takes the window's client size, the drawing the pane's
    EXPECT_EQ(ChartPaneImage[1]->Picture->Width(), 1200);
    EXPECT_EQ(ChartPaneImage[1]->Picture->Height(), 700);
    EXPECT_EQ(ChartScreenWidth, 1000);
}

// Pane 1 shows the current tab 1; panes 2 to 4 have no tab to show and are wiped to white, since
// zero ink means the green marker is gone as well.
TEST_F(PaneRenderTest, FourPanesWithTwoTabsLeaveTheMissingOnesBlank)
{
    ASSERT_TRUE(fontLoaded_);
    GamenBunkatu = 1;
    ChartTabCount = 2;
    ChartTabNumber = 1;
    for (int p = 1; p <= 4; ++p) Paint(p, Marker);
    ChartWritePanes();
    EXPECT_EQ(ChartPaneTab[1], 1);
    EXPECT_GT(Ink(Pixels(1), 0, 0, 1000, 560), 5000);
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(Ink(Pixels(p), 0, 0, 1000, 560), 0) << p;
    Save(1, "pane_four_mode_pane1.png");
}

// A running animation alone redraws pane 1 only; with the all-panes box, or when idle, every pane
// is redrawn.
TEST_F(PaneRenderTest, AnimationRedrawsOtherPanesOnlyWithTheAllBox)
{
    GamenBunkatu = 1;
    ChartTabCount = 4;
    struct TCase {
        bool Running, AllPanes, OthersDrawn;
    };
    for (const TCase c : {TCase{false, false, true}, TCase{true, false, false}, TCase{true, true, true}}) {
        Running = c.Running;
        AllPanes = c.AllPanes;
        for (int p = 1; p <= 4; ++p) Paint(p, Marker);
        ChartWritePanes();
        EXPECT_FALSE(StillMarked(1));
        for (int p = 2; p <= 4; ++p) EXPECT_EQ(StillMarked(p), !c.OthersDrawn) << c.Running << c.AllPanes << p;
    }
    // the divided modes of two panes: 2 uses panes 1 and 3, 3 panes 1 and 2
    for (auto [mode, other, idle] : {std::tuple{2, 3, 2}, std::tuple{3, 2, 3}}) {
        Running = false;
        GamenBunkatu = mode;
        for (int p = 1; p <= 4; ++p) Paint(p, Marker);
        ChartWritePanes();
        EXPECT_FALSE(StillMarked(other)) << mode;
        EXPECT_TRUE(StillMarked(idle)) << mode;
        // Pane 4 is unused in both two-pane modes, so its marker survives.
        EXPECT_TRUE(StillMarked(4)) << mode;
    }
}

TEST_F(PaneRenderTest, CaptionsOfCompositeAndUnnamedTabs)
{
    LanguageDataStr[175] = "合成175";
    LanguageDataStr[176] = "合成176";
    ChartVal& v = ChartV[0];
    v.NData1[1] = v.NData1[0];
    v.NData1[1].Dymd = 19920315;
    v.NData1[1].Dnam = "Member B";
    v.NData1[0].Dnam = "Member A";
    v.Gousei = 1;
    v.Gouseitype = 1;
    v.TabName = "old";
    // Two rounds show that a second draw neither stacks the caption nor touches the members'
    // names.
    for (int round = 0; round < 2; ++round) {
        ChartWritePanes();
        EXPECT_EQ(v.TabName, "合成176");
        // the members keep their names: the caption is the display name only
        EXPECT_EQ(v.NData1[0].Dnam, "Member A");
        EXPECT_EQ(v.NData1[1].Dnam, "Member B");
        EXPECT_EQ(ChartDisplayNames(0, 1).Natal, "合成176");
    }
    // Gouseitype picks the caption: 1 gives string 176, 0 string 175.
    v.Gouseitype = 0;
    EXPECT_EQ(ChartDisplayNames(0, 1).Natal, "合成175");

    Tab(0);
    ChartV[0].TabName.clear();
    // An empty tab name is filled with the natal name followed by the transit name.
    ChartWritePanes();
    EXPECT_EQ(ChartV[0].TabName, "Person 0 Transit");
}

// A record named with string 490 is shown under string 482 when its moment falls on the eclipse,
// natal and transit alike, while the stored names keep string 490.
TEST_F(PaneRenderTest, EclipseNamesAreShownNotWrittenBack)
{
    LanguageDataStr2[490] = "日食?";
    LanguageDataStr2[482] = "日食";
    LanguageDataStr2[486] = "月食";
    // the total solar eclipse of 2009-07-22 (greatest at 02:35 UT), seen from Tokyo
    auto& n = ChartV[0].NData1[0];
    n.Dymd = 20090722;
    n.Dhms = 113500;
    n.Dnam = "日食?";
    ChartV[0].TData = n;
    ChartTabCount = 2;
    ChartTabNumber = 1;  // the eclipse tab is not the current one
    ChartWriting1(0, 2);
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "日食?");
    EXPECT_EQ(ChartV[0].TData.Dnam, "日食?");
    const TChartDisplayNames names = ChartDisplayNames(0, 2);
    EXPECT_EQ(names.Natal, "日食");
    EXPECT_EQ(names.Transit, "日食");
    // an ordinary day keeps the name
    n.Dymd = 20090801;
    ChartV[0].TData = n;
    ChartWriting1(0, 2);
    EXPECT_EQ(ChartDisplayNames(0, 2).Natal, "日食?");
}

TEST_F(PaneRenderTest, AnimationStopTest)
{
    // the transit Sun half a year after the natal Sun stands in opposition to it
    ChartV[0].TData.Dymd = 19900702;
    ChartV[0].TData.Dhms = 0;
    // Every orb and the stop orb are 8, so the opposition found below falls within the stop test.
    ChartOrb.fill(8);
    guruguruTarget = 1;
    guruguruStopOrb = 8;
    struct TCase {
        int Aspect, Point1, Ring1, Point2, Ring2;
        int VgamenMem;
        bool Stops;
    };
    const TCase cases[] = {
        {29, 0, 0, 0, 2, 1, true},    // 0 or 180: the opposition
        {12, 0, 0, 0, 2, 1, true},    // the opposition itself
        {28, 0, 0, 0, 2, 1, true},    // squares and oppositions
        {27, 0, 0, 0, 2, 1, false},   // trines and conjunctions only
        {0, 0, 0, 0, 2, 1, false},
        {31, 0, 0, 0, 2, 1, false},   // no such condition
        {29, 30, 1, 30, 1, 0, true},  // point 30 of ring P (the second person's Jupiter) with itself
    };
    for (const TCase& c : cases) {
        guruguruStopAspect = c.Aspect;
        guruguruStopPoint1 = c.Point1;
        guruguruStopRing1 = c.Ring1;
        guruguruStopPoint2 = c.Point2;
        guruguruStopRing2 = c.Ring2;
        ChartV[0].VgamenMem = c.VgamenMem;
        // The second person copies the first, so point 30 of ring 1 compared with itself stands at
        // 0 degrees, which condition 29 accepts.
        ChartV[0].NData2[0] = ChartV[0].NData1[0];
        TimerStops = 0;
        ChartWriting1(0, 1);
        // A stopping draw calls the timer stop hook exactly once.
        EXPECT_EQ(TimerStops, c.Stops ? 1 : 0) << c.Aspect << " " << c.Point1;
        // The aspect between the two Suns is 12 even for conditions that do not stop, so the
        // aspect is found whether or not the stop condition matches.
        if (c.Point1 == 0) {
            EXPECT_EQ(Tasp.Asp, 12) << c.Aspect;
        }
    }
    // The last case's points stay set; with condition 29 they stopped at orb 8, and the same draw
    // with stop orb 0 must not stop.
    guruguruStopAspect = 29;
    guruguruStopOrb = 0;  // no stop test at all
    TimerStops = 0;
    ChartWriting1(0, 1);
    EXPECT_EQ(TimerStops, 0);
}

// Each draw of tab 0 refreshes the menu once, whatever the pane; drawing tab 1 does not.
TEST_F(PaneRenderTest, MenuRefreshWheneverTabZeroIsDrawn)
{
    ChartTabCount = 2;
    ChartWriting1(1, 1);
    EXPECT_EQ(MenuRefreshes, 0);
    ChartWriting1(0, 3);
    EXPECT_EQ(MenuRefreshes, 1);
    ChartWriting1(0, 1);
    EXPECT_EQ(MenuRefreshes, 2);
}

TEST_F(PaneRenderTest, PaneOneClearsEveryHitRow)
{
    // Stale entries of an earlier two-person chart in rows 30 and 40 must be reset to NotDrawn,
    // while the Sun in row 0 gets a position.
    TPPlanetsPoints[30][0] = {5, 5};  // a second-person glyph of an earlier chart
    TPPlanetsPoints[40][1] = {7, 7};
    ChartWriting1(0, 1);  // one person only
    EXPECT_EQ(TPPlanetsPoints[30][0][0], NotDrawn);
    EXPECT_EQ(TPPlanetsPoints[40][1][0], NotDrawn);
    EXPECT_NE(TPPlanetsPoints[0][0][0], NotDrawn);
}

// A tab drawn into pane 2 while another tab is current looks exactly as when it is current and
// drawn into pane 1: nothing of the current tab leaks into the picture.
TEST_F(PaneRenderTest, EveryPaneUsesTheSettingsOfItsOwnTab)
{
    ASSERT_TRUE(fontLoaded_);
    ChartTabCount = 2;
    // Placeholders fill the strings the views may read, so any text drawn from either tab shows up
    // in the comparison.
    LanguageDataStr2[404] = "Dial";
    DreamSpellView = 1;
    for (int i = 427; i <= 463; ++i) LanguageDataStr2[static_cast<std::size_t>(i)] = "d" + std::to_string(i);
    struct TCase {
        const char* Name;
        int View, HMNT;
        double HMN;
        int House;
        int Mem;
    };
    const TCase cases[] = {
        {"dial of 45 degrees", 0, 2, 8, 0, 1},
        {"progressed and transit, Campanus", 7, 0, 1, 1, 1},
        {"single natal dial", 2, 2, 4, 0, 1},
        {"list view, two persons", 8, 0, 1, 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Tab(1);
        ChartVal& v = ChartV[1];
        v.Vgamen = c.View;
        v.HMNT = c.HMNT;
        v.HMN = c.HMN;
        v.TIHOUSE = static_cast<uint8_t>(c.House);
        v.VgamenMem = c.Mem;
        // The second person gets another date so the two-person views differ from one person drawn
        // twice.
        v.NData2[0] = v.NData1[0];
        v.NData2[0].Dymd = 19851010;
        v.TData.Dymd = 20000229;
        // Tab 0 keeps view 0 and its own settings, so any setting read from the current tab
        // instead of tab 1 would change the picture in pane 2.
        ChartV[0].Vgamen = 0;
        ChartTabNumber = 0;
        ChartWriting1(1, 2);
        ChartTabNumber = 1;
        ChartWriting1(1, 1);
        // QImage equality compares every pixel.
        EXPECT_TRUE(Pixels(1) == Pixels(2));
    }
    Save(2, "pane_list_two_persons.png");
}

// A harmonic of 0 or -3 must still place the Sun's glyph inside the 1000 by 560 pane in each view
// tried.
TEST_F(PaneRenderTest, HarmonicNotAboveZeroIsSafe)
{
    for (double h : {0.0, -3.0}) {
        for (int view : {0, 2, 5}) {
            ChartV[0].HMNT = 2;
            ChartV[0].HMN = h;
            ChartV[0].Vgamen = view;
            ZasouSenMode = 2;
            ChartWriting1(0, 1);
            const auto& sun = TPPlanetsPoints[0][static_cast<std::size_t>(view == 5 ? 0 : 0)];
            EXPECT_GE(sun[0], 0) << h << " " << view;
            EXPECT_LT(sun[0], 1000) << h << " " << view;
            EXPECT_GE(sun[1], 0) << h << " " << view;
            EXPECT_LT(sun[1], 560) << h << " " << view;
        }
    }
}

// For each house system and both views the chart is not turned (asn 0), and the Sun's glyph
// centre, found from its top-left corner by half a glyph across and 0.3 or 0.45 MFS down, must lie
// within 10 degrees of the dial direction of the natal Sun seen from the wheel centre.
TEST_F(PaneRenderTest, DialGlyphsStandByTheirTicksWhateverTheHouseSystem)
{
    ASSERT_TRUE(fontLoaded_);
    ChartV[0].HMNT = 2;
    ChartV[0].HMN = 8;
    for (int house : {0, 7, 8, 9, 10}) {
        ChartV[0].TIHOUSE = static_cast<uint8_t>(house);
        for (int view : {0, 2}) {
            ChartV[0].Vgamen = view;
            ChartWriting1(0, 1);
            EXPECT_EQ(asn, 0.0) << house << " " << view;
            const double dialAngle = TEV64vmqxcommA1::DCx(NPTPoints[0][0][1].LP, 8) * 8;
            const auto& sun = TPPlanetsPoints[0][0];
            const double half = view == 0 ? 0.3 * MFS : 0.5 * MFS;
            const double glyphAngle =
                std::atan2(sun[1] + (view == 0 ? 0.3 : 0.45) * MFS - cyint, cxint - sun[0] - half) * ChartRad;
            EXPECT_LT(std::fabs(TEV64vmqxcommA1::DC180(glyphAngle - dialAngle)), 10.0) << house << " " << view;
        }
    }
    Save(1, "pane_single_dial_geodetic.png");
}

// In mode 1 the 2040 by 1140 page splits into four 1020 by 570 parts, one per tab, offset by 1020
// across and 570 down.
TEST_F(PaneRenderTest, PrintingTheDividedModesFillsEachPartOfThePage)
{
    ASSERT_TRUE(fontLoaded_);
    auto paper = std::make_unique<vcl::TBitmap>();
    paper->SetSize(2040, 1140);
    ChartPrinterCanvas = paper->Canvas;
    ChartPrinterPageWidth = 2040;
    ChartPrinterPageHeight = 1140;
    ChartTabCount = 4;
    for (int t = 0; t < 4; ++t) ChartV[t].Vgamen = t == 3 ? 8 : 0;
    auto blankPage = [&] {
        paper->Canvas->Brush->Color = White;
        paper->Canvas->FillRect(vcl::Rect(0, 0, 2040, 1140));
    };
    // ink about the wheel centre of each part (the list view has its tables there)
    auto centreInk = [&](int x, int y) { return Ink(paper->Image(), x + 200, y + 200, 200, 150); };
    PrintingNow = 1;
    GamenBunkatu = 1;
    blankPage();
    ChartWritePanes();
    EXPECT_EQ(PrintOffsetX, 1020);
    EXPECT_EQ(PrintOffsetY, 570);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1020, 0}, std::pair{0, 570}, std::pair{1020, 570}}) {
        EXPECT_GT(centreInk(x, y), 300) << x << "," << y;
        // each quarter keeps its own margins clear: the chart above or to the left is not cut
        EXPECT_EQ(Ink(paper->Image(), x, y + 570 - 20, 1020, 20), 0) << x << "," << y;
        EXPECT_EQ(Ink(paper->Image(), x + 1020 - 20, y, 20, 570), 0) << x << "," << y;
    }
    paper->SaveToFile(ScreenshotDir() + "/print_four_panes.png");

    GamenBunkatu = 2;  // top and bottom halves
    blankPage();
    ChartWritePanes();
    EXPECT_GT(Ink(paper->Image(), 0, 0, 2040, 570), 5000);
    EXPECT_GT(Ink(paper->Image(), 0, 570, 2040, 570), 5000);
    EXPECT_EQ(Ink(paper->Image(), 1300, 0, 740, 1140), 0);  // each half draws a chart of half the page's height

    GamenBunkatu = 0;
    blankPage();
    ChartWritePanes();
    EXPECT_EQ(PrintOffsetX, 0);
    // the chart with a margin of 1.5 units on every side fits the page: nothing is cut
    EXPECT_NEAR(MFS, std::min(2040 / 54.0, 1140 / 31.5), 1e-12);
    EXPECT_EQ(PrintMargin, Tr(1.5 * MFS));
    EXPECT_EQ(Ink(paper->Image(), 0, 1140 - PrintMargin, 2040, PrintMargin), 0);
    EXPECT_EQ(Ink(paper->Image(), 2040 - PrintMargin, 0, PrintMargin, 1140), 0);
    EXPECT_EQ(Ink(paper->Image(), 0, 0, 2040, PrintMargin), 0);
    PrintingNow = 0;
}

// While a printout runs the panes keep the charts they show (the window stays readable behind
// the printer's dialogs and the message that names the PDF file), and the page gets the chart.
TEST_F(PaneRenderTest, PrintingLeavesThePanesAsTheyAre)
{
    // The panes are drawn first so there is something to keep; copies are taken before printing
    // and compared pixel for pixel after it.
    ASSERT_TRUE(fontLoaded_);
    ChartTabCount = 4;
    GamenBunkatu = 1;
    ChartWritePanes();
    std::array<QImage, 5> shown;
    for (int p = 1; p <= 4; ++p) {
        shown[static_cast<std::size_t>(p)] = Pixels(p).copy();
        EXPECT_GT(Ink(shown[static_cast<std::size_t>(p)], 0, 0, 1000, 560), 1000) << p;
    }
    auto paper = std::make_unique<vcl::TBitmap>();
    paper->SetSize(2040, 1140);
    paper->Canvas->Brush->Color = White;
    paper->Canvas->FillRect(vcl::Rect(0, 0, 2040, 1140));
    ChartPrinterCanvas = paper->Canvas;
    ChartPrinterPageWidth = 2040;
    ChartPrinterPageHeight = 1140;
    PrintingNow = 1;
    ChartWritePanes();
    PrintingNow = 0;
    EXPECT_GT(Ink(paper->Image(), 0, 0, 2040, 1140), 4000);
    for (int p = 1; p <= 4; ++p) EXPECT_TRUE(Pixels(p) == shown[static_cast<std::size_t>(p)]) << "pane " << p << " changed";
}

// The regions are cut from a 1001 by 701 page so halves show truncation: 1001 gives 500 across and
// 701 gives 350 down, the odd pixel dropped in divided modes but kept in mode 0 and in mode 7,
// which both give the whole page.
TEST(PrintedPaneRegion, PartsOfThePage)
{
    struct TCase {
        int Mode, Pane;
        TPageRegion Want;
    };
    const TCase cases[] = {
        {0, 3, {0, 0, 1001, 701}}, {1, 1, {0, 0, 500, 350}},   {1, 4, {500, 350, 500, 350}},
        {2, 3, {0, 350, 1001, 350}}, {3, 2, {500, 0, 500, 701}}, {7, 1, {0, 0, 1001, 701}},
    };
    for (const TCase& c : cases) {
        const TPageRegion r = PrintedPaneRegion(c.Mode, c.Pane, 1001, 701);
        EXPECT_EQ(std::tie(r.X, r.Y, r.Width, r.Height), std::tie(c.Want.X, c.Want.Y, c.Want.Width, c.Want.Height))
            << c.Mode << " " << c.Pane;
    }
}

}  // namespace
