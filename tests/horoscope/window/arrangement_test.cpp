// The planet arrangement window, opened through the chart window's menu on a chart the engine
// computed (1990-01-01 12:00 JST, Tokyo); signs and Ascendant checked against Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/angles.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/arrangement.h"
#include "horoscope/tools/windows/form501.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ501hairetsu::TForm501;

// Ecliptic longitudes of Sun .. Pluto and the Placidus Ascendant at Tokyo, 1990-01-01 03:00 UT.
struct TReference {
    std::array<double, 10> Lon{};
    double Ascendant = 0;
};

TReference Reference()
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double jd = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL);
    const int bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    TReference r;
    char err[256];
    for (std::size_t i = 0; i < r.Lon.size(); ++i) {
        double x[6];
        swe_calc_ut(jd, bodies[i], SEFLG_SWIEPH, x, err);
        r.Lon[i] = x[0];
    }
    double cusps[13], ascmc[10];
    swe_houses(jd, 35.6833, 139.7667, 'P', cusps, ascmc);
    r.Ascendant = ascmc[0];
    return r;
}

class Arrangement : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("arrangement_");
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;  // Placidus
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
    }
    // Opens the window through the menu; drive runs while it is shown and must close it.
    void Open(const std::function<void(TForm501*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item("N501");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm501*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            EXPECT_EQ(TEV64nptKZ501hairetsu::Form501, f);
            ran = true;
            drive(f);
        });
        m->Click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(TEV64nptKZ501hairetsu::Form501, nullptr);
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
};

// Whether a colour is drawn within two pixels of (x, y) (the box of an arc ends inside its corner).
bool InkNear(vcl::TCanvas* c, int x, int y, vcl::TColor colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (c->GetPixel(x + dx, y + dy) == colour) return true;
    return false;
}

TEST(ArrangementDrawing, RoutinesOnAPlainCanvas)
{
    namespace hr = TEV64nptKZ501hairetsu;
    vcl::TBitmap b;
    b.SetSize(120, 120);
    vcl::TCanvas* c = b.Canvas;
    c->Brush->Color = vcl::clWhite;
    c->FillRect(vcl::TRect{0, 0, 120, 120});
    c->Brush->Style = vcl::bsClear;
    // Both halves of the circle, at its four extreme points, and nothing inside.
    hr::circle5(c, 60, 60, 40, vcl::clRed);
    for (const auto& [x, y] : {std::pair{20, 60}, std::pair{100, 60}, std::pair{60, 20}, std::pair{60, 100}})
        EXPECT_TRUE(InkNear(c, x, y, vcl::clRed)) << x << "," << y;
    EXPECT_EQ(c->GetPixel(60, 60), vcl::clWhite);
    // The line's ends are truncated: 10.9 draws from 10.
    hr::line5(c, 10.9, 110.9, 110.2, 110.2, vcl::clBlue, vcl::psSolid, vcl::pmCopy);
    EXPECT_EQ(c->GetPixel(10, 110), vcl::clBlue);
    EXPECT_EQ(c->GetPixel(60, 110), vcl::clBlue);
    EXPECT_EQ(c->GetPixel(10, 111), vcl::clWhite);
    // A glyph of the symbol font leaves ink inside its box.
    if (!vcl::SymbolFontAvailable()) (void)vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
    ASSERT_TRUE(vcl::SymbolFontAvailable());
    c->Font->Name = hr::ArrangementFontName;
    hr::Form501Write(c, 45.7, 45.2, 24.9, TEV64nptKZ001chartnpt::PointGlyph[0], vcl::clGreen);
    EXPECT_EQ(c->Font->Height(), 24);
    int ink = 0;
    for (int y = 45; y < 45 + 24; ++y)
        for (int x = 45; x < 45 + 24; ++x) ink += c->GetPixel(x, y) != vcl::clWhite;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(c->GetPixel(44, 44), vcl::clWhite) << "nothing above and left of the corner";
}

TEST_F(Arrangement, OpensOnTheRingOfTheViewAndGivesBackTheDrawingUnit)
{
    struct Row { int32_t View; int32_t Ring; };
    const Row rows[] = {{0, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 2}, {6, 1}, {7, 0}, {8, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.View);
        ChartV[0].Vgamen = r.View;
        Form->ChartWrite(Form);
        HairetuRing = 1 - r.Ring;  // whatever was left from before
        const double mfs = MFS;
        ASSERT_GT(mfs, 5);
        Open([&](TForm501* f) {
            EXPECT_EQ(HairetuRing, r.Ring);
            EXPECT_EQ(f->Caption(), LanguageDataStr[264] + "  " + LanguageDataStr2[406 + r.Ring]);
            EXPECT_EQ(f->Width(), static_cast<int>(std::trunc(mfs * 15)));
            EXPECT_EQ(f->Height(), static_cast<int>(std::trunc(mfs * 24)));
            EXPECT_EQ(f->Exit1->Caption(), LanguageDataStr[265]);
            EXPECT_EQ(f->Exit2->Caption(), LanguageDataStr2[1]);
            EXPECT_FALSE(f->DrawnPlan().Glyphs.empty());
            MFS = 3;  // as any drawing of another unit would leave it
            f->Exit2->Click();
        });
        EXPECT_DOUBLE_EQ(MFS, mfs);
    }
}

TEST_F(Arrangement, DrawsTheComputedChartAgainstTheReference)
{
    const TReference ref = Reference();
    HairetuCount = 0;
    Open([&](TForm501* f) {
        // The circle is turned so that the Ascendant stands at the left.
        const auto in = TEV64nptKZ501hairetsu::ChartArrangementInput(0, 100, 100);
        EXPECT_NEAR(in.RotationDeg, ref.Ascendant, 0.05);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form501_arrangement.png"));

        f->Exit1->Click();  // 数: the ten planets
        EXPECT_EQ(HairetuCount, 1);
        const auto& plan = f->DrawnPlan();
        ASSERT_EQ(plan.Glyphs.size(), 10u);
        TEV64nptKZ501hairetsu::TArrangementCounts want;
        for (int j = 0; j < 10; ++j) {
            SCOPED_TRACE(j);
            const int32_t s = static_cast<int32_t>(ref.Lon[static_cast<std::size_t>(j)] / 30);
            ++want.Element[static_cast<std::size_t>(s % 4)];
            ++want.Quality[static_cast<std::size_t>(s % 3)];
            ++want.Polarity[static_cast<std::size_t>(s % 2)];
            const auto& d = plan.Dispositors[static_cast<std::size_t>(j)];
            EXPECT_EQ(d.Point, j);
            EXPECT_EQ(d.Ruler, SignRuler[static_cast<std::size_t>(s)]);
            const int32_t s2 = static_cast<int32_t>(ref.Lon[static_cast<std::size_t>(d.Ruler)] / 30);
            EXPECT_EQ(d.Reception, SignRuler[static_cast<std::size_t>(s2)] == j);
        }
        EXPECT_EQ(plan.Counts, want);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form501_arrangement_ten.png"));
        vcltest::PressKey(f, 27);  // Esc
    });
    EXPECT_EQ(HairetuCount, 1) << "the mode stays for the next opening";
}

TEST_F(Arrangement, OwnSignMarksShowTheSignColourOverTheReceptionColour)
{
    // Saturn in Capricorn and Pluto in Scorpio rule their own signs: the second mark covers the
    // first, in the sign colour, or in the reception colour in the ten-planet mode.
    ChartColor.Back = 0xFFFFFF;
    ChartColor.Line = 0x800000;
    ChartColor.Val = 0x0000FF;
    ChartColor.Sign = 0x00A000;
    for (const int32_t ten : {0, 1}) {
        SCOPED_TRACE(ten);
        HairetuCount = ten;
        Open([&](TForm501* f) {
            vcl::TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
            int marks = 0;
            for (const auto& d : f->DrawnPlan().Dispositors) {
                if (!d.OwnSign) continue;
                ++marks;
                const int x = (d.MarkLeft + d.MarkRight) / 2, y = (d.MarkTop + d.MarkBottom) / 2;
                EXPECT_EQ(c->GetPixel(x, y), ten ? ChartColor.Val : ChartColor.Sign) << d.Point;
            }
            EXPECT_EQ(marks, 2);
            f->Exit2->Click();
        });
    }
}

TEST_F(Arrangement, MenuSwitchesRingAndModeKeysZoomAndClose)
{
    ChartV[0].Vgamen = 0;
    Form->ChartWrite(Form);
    Open([&](TForm501* f) {
        struct Row { vcl::TMenuItem* Item; int32_t Ring; };
        for (const Row& r : {Row{f->N3, 2}, Row{f->N2, 1}, Row{f->N1, 0}}) {
            r.Item->Click();
            EXPECT_EQ(HairetuRing, r.Ring);
            EXPECT_EQ(f->Caption(), LanguageDataStr[264] + "  " + LanguageDataStr2[406 + r.Ring]);
            // the glyphs stand at the longitudes of that ring
            const auto& plan = f->DrawnPlan();
            ASSERT_FALSE(plan.Glyphs.empty());
            const auto in = TEV64nptKZ501hairetsu::ChartArrangementInput(r.Ring, 100, 100);
            EXPECT_DOUBLE_EQ(in.Lon[0], NPTPoints[0][static_cast<std::size_t>(r.Ring)][1].LP);
        }
        const bool ten = HairetuCount != 0;
        f->Exit1->Click();
        EXPECT_EQ(HairetuCount != 0, !ten);
        f->Exit1->Click();
        EXPECT_EQ(HairetuCount != 0, ten);

        // Page Down shrinks and redraws at the new size until the window is 300 wide or less.
        f->SetBounds(f->Left, f->Top, 400, 600);
        vcltest::ProcessEvents();
        vcltest::PressKey(f, 34);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), 282);
        EXPECT_EQ(f->Height(), 424);
        EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->ClientWidth());
        EXPECT_EQ(f->DrawnPlan().Layout.E,
                  std::min(f->ClientWidth() / 15, f->ClientHeight() / 20));
        vcltest::PressKey(f, 34);
        EXPECT_EQ(f->Width(), 282);
        vcltest::PressKey(f, 33);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), 398);
        vcltest::PressKey(f, 27);
    });
}

}  // namespace
