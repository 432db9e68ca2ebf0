// The one-wheel program's planet arrangement window: its input from the chart state, the spread
// of close planets, the dispositor marks in this program's colours, the ten-planet mode, and the
// redraw after a zoom key.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "core/angles.h"
#include "horoscope_small/windows/form501.h"
#include "tests/horoscope_small/windows/windows_fixture.h"

namespace {
using namespace TEV64horon001;
using TEV64horon501hairetsu::ArrangementTenPlanets;
using TEV64horon501hairetsu::SmallArrangementInput;
using TEV64horon501hairetsu::TForm501;

// Qt gives the pixel as ARGB, and the shifts repack it in TColor order with red in the low byte
// and blue in the high byte, so the result compares directly with ChartColor values; for example
// red 0x40, green 0x40 and blue 0x40 give 0x404040, the line colour.
vcl::TColor PixelColour(vcl::TImage* image, int x, int y)
{
    const QRgb p = image->Picture->Bitmap->Image().pixel(x, y);
    return static_cast<vcl::TColor>((qBlue(p) << 16) | (qGreen(p) << 8) | qRed(p));
}

class SmallArrangement : public small_windows_test::TSmallWindows {
protected:
    void SetUp() override
    {
        TSmallWindows::SetUp();
        // If the shared setup failed to load the symbol font or the common texts, the test stops
        // here rather than drawing with broken state.
        if (HasFatalFailure()) return;
        PlainPoints();
        ChartPoints[0].LP = 130;  // Sun in Leo, its own sign
        ChartPoints[4].LP = 100;  // Mars in Cancer and
        ChartPoints[1].LP = 10;   // Moon in Aries: mutual reception
        ChartPoints[5].LP = 200;  // Jupiter and Saturn 3 degrees apart
        ChartPoints[6].LP = 203;
        ChartPoints[10].LP = 0;   // Ascendant at the left
        // PLT is first set to 1 for every point and then to 0 for points 0 to 9, so only those ten
        // planets take part; the Ascendant and later points stay out.
        PLT.fill(1);
        for (int k = 0; k < 10; ++k) PLT[static_cast<std::size_t>(k)] = 0;
        // ArrangementTenPlanets is global state, so it is reset here and again in TearDown;
        // otherwise a mode toggled in one test would carry into the next.
        ArrangementTenPlanets = 0;
        form_ = std::make_unique<TForm501>(vcl::Application);
        form_->Form501SetCaption();
    }
    void TearDown() override { ArrangementTenPlanets = 0; }

    // Of searches the dispositor records of the last drawn plan for a point. If the point is
    // missing, it records a non-fatal failure and returns the first record so the test can go on.
    const TEV64nptKZ501hairetsu::TArrangementDispositor& Of(int point)
    {
        for (const auto& d : form_->DrawnPlan().Dispositors)
            if (d.Point == point) return d;
        ADD_FAILURE() << "point " << point << " not drawn";
        return form_->DrawnPlan().Dispositors.front();
    }
    // MarkCentre samples the image at the centre of a point's mark rectangle, using integer halves
    // of the left/right and top/bottom sums.
    vcl::TColor MarkCentre(int point)
    {
        const auto& d = Of(point);
        return PixelColour(form_->Image1, (d.MarkLeft + d.MarkRight) / 2, (d.MarkTop + d.MarkBottom) / 2);
    }
    std::unique_ptr<TForm501> form_;
};

// The rotation follows the house system and the coordinate mode; no harmonic rule here.
TEST_F(SmallArrangement, RotationFromTheChartState)
{
    // The cases are worked from these values: the Sun at 130 lies in the sign starting at 120, and
    // the first cusp at 77 lies in the sign starting at 60.
    HouseCusps[0] = 77;
    ChartPoints[10].LP = 15;
    ChartPoints[0].LP = 130;
    struct TCase {
        const char* Name;
        uint8_t System;
        int32_t Mode;
        double Want;
    };
    const TCase cases[] = {
        {"Placidus: the Ascendant", 0, 0, 15},
        {"SolarSign: the start of the Sun's sign", 6, 0, 120},
        {"Solar: the first cusp", 7, 0, 77},
        {"AsnSign: the start of the first cusp's sign", 10, 0, 60},
        {"house space: none", 0, 4, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        THO = c.System;
        CoordMode = c.Mode;
        EXPECT_DOUBLE_EQ(SmallArrangementInput(240, 302).RotationDeg, c.Want);
    }
}

TEST_F(SmallArrangement, ClosePlanetsDrawnAtLeastTenDegreesApart)
{
    form_->TENTAIHAIRETU();
    double jupiter = -1, saturn = -1;
    for (const auto& g : form_->DrawnPlan().Glyphs) {
        if (g.Point == 5) jupiter = g.SpreadDeg;
        if (g.Point == 6) saturn = g.SpreadDeg;
    }
    ASSERT_GE(jupiter, 0);
    ASSERT_GE(saturn, 0);
    // Jupiter at 200 and Saturn at 203 start 3 degrees apart. The spread difference goes through
    // DC180 before its size is taken, and 1e-6 allows for rounding.
    EXPECT_GE(std::fabs(TEV64vmqxcommA1::DC180(saturn - jupiter)), 10 - 1e-6);
    // Ten glyphs, one for each planet enabled by PLT in SetUp.
    EXPECT_EQ(form_->DrawnPlan().Glyphs.size(), 10u);
}

// Reception marks in the line colour, own-sign marks in the sign colour, in both modes.
TEST_F(SmallArrangement, DispositorMarksInThisProgramsColours)
{
    // Each mode is drawn afresh, so the marks are checked in the ten-planet drawing as well as the
    // plain one.
    for (int ten : {0, 1}) {
        SCOPED_TRACE(ten);
        ArrangementTenPlanets = ten;
        form_->TENTAIHAIRETU();
        EXPECT_TRUE(Of(4).Reception);
        EXPECT_TRUE(Of(1).Reception);
        EXPECT_TRUE(Of(0).OwnSign);
        EXPECT_EQ(MarkCentre(4), ChartColor.Line);
        EXPECT_EQ(MarkCentre(1), ChartColor.Line);
        EXPECT_EQ(MarkCentre(0), ChartColor.Sign);
        EXPECT_TRUE(Of(4).Line);
    }
}

// 数 toggles the ten planets: a hidden planet is then drawn and linked but not counted.
TEST_F(SmallArrangement, TenPlanetModeDrawsHiddenPlanetsWithoutCountingThem)
{
    // Setting PLT[3] to 1 hides point 3, so the plain mode draws nine glyphs.
    PLT[3] = 1;
    form_->TENTAIHAIRETU();
    EXPECT_EQ(form_->DrawnPlan().Glyphs.size(), 9u);
    form_->Exit1Click(nullptr);
    EXPECT_EQ(ArrangementTenPlanets, 1);
    const auto& plan = form_->DrawnPlan();
    EXPECT_EQ(plan.Glyphs.size(), 10u);
    int counted = 0;
    // The element counts still add up to nine, because the hidden planet is drawn but not counted.
    for (int n : plan.Counts.Element) counted += n;
    EXPECT_EQ(counted, 9);
    form_->Exit1Click(nullptr);
    EXPECT_EQ(ArrangementTenPlanets, 0);
}

TEST_F(SmallArrangement, NothingDrawnFromUnreadPositions)
{
    // With the positions marked unread, neither mode may draw anything.
    ChartPointsValid = false;
    form_->TENTAIHAIRETU();
    EXPECT_TRUE(form_->DrawnPlan().Glyphs.empty());
    ArrangementTenPlanets = 1;
    form_->TENTAIHAIRETU();
    EXPECT_TRUE(form_->DrawnPlan().Glyphs.empty());
}

TEST_F(SmallArrangement, PageUpRedrawsAtTheNewSize)
{
    form_->SetBounds(0, 0, 200, 260);
    vcltest::ShowForm(form_.get());
    // Layout.E is kept so the test can check that it grows after the zoom key.
    const int e = form_->DrawnPlan().Layout.E;
    uint16_t key = vcl::VK_PRIOR;
    form_->FormKeyUp(form_.get(), key, {});
    vcltest::ProcessEvents();
    EXPECT_EQ(form_->Width, 282);  // Trunc(200 x 1.4142)
    EXPECT_GT(form_->DrawnPlan().Layout.E, e);
    // The bitmap must be resized to the new client area, not left at the old size.
    EXPECT_EQ(form_->Image1->Picture->Bitmap->GetWidth(), form_->ClientWidth);
    EXPECT_EQ(form_->Image1->Picture->Bitmap->GetHeight(), form_->ClientHeight);
    form_->Hide();
}

TEST_F(SmallArrangement, CentredOnTheMainWindow)
{
    form_->SetBounds(0, 0, 240, 360);
    // The window is centred inside the given rectangle: 100 + (800 − 240) / 2 = 380 and 50 + (600
    // − 360) / 2 = 170.
    form_->CentreOn(100, 50, 800, 600);
    EXPECT_EQ(form_->Left, 380);
    EXPECT_EQ(form_->Top, 170);
}

TEST_F(SmallArrangement, Screenshot)
{
    Tokyo1990();
    // PLT is cleared so every point is allowed into the screenshot of the computed chart.
    PLT.fill(0);
    form_->SetBounds(0, 0, 300, 460);
    vcltest::ShowForm(form_.get());
    form_->TENTAIHAIRETU();
    EXPECT_EQ(std::string(form_->Caption), "天体配列");
    EXPECT_TRUE(vcltest::Grab(form_.get(), small_windows_test::Screenshot("small_arrangement.png")));
    form_->Hide();
}

}  // namespace
