// The classical dignities and Arabic parts windows, opened through the chart window's menu on a
// chart the engine computed (1990-01-01 12:00 JST, Tokyo), offscreen; the Sun, the day test and
// the lot of Fortune checked against Swiss Ephemeris.
#include <gtest/gtest.h>

#include <QImage>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/angles.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/windows/form504.h"
#include "horoscope/tools/windows/form508.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/numbers.h"
#include "tests/damaged_ephemeris.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace kt = TEV64nptKZ508koten;
namespace ap = TEV64nptKZ504arabic;

// Sun, Moon and the Placidus Ascendant at Tokyo, 1990-01-01 03:00 UT.
struct TReference {
    double Sun = 0, Moon = 0, Ascendant = 0;
};

TReference Reference()
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double jd = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL);
    char err[256];
    double x[6];
    TReference r;
    swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH, x, err);
    r.Sun = x[0];
    swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH, x, err);
    r.Moon = x[0];
    double cusps[13], ascmc[10];
    swe_houses(jd, 35.6833, 139.7667, 'P', cusps, ascmc);
    r.Ascendant = ascmc[0];
    return r;
}

double AngleError(double a, double b) { return std::fabs(TEV64vmqxcommA1::DC180(a - b)); }

class ClassicWindows : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("classic_");
        if (HasFatalFailure()) return;
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120001, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;  // Placidus
        ChartV[0].Vgamen = 2;
        Form->ChartWrite(Form);
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed";
        kt::KotenRing = 0;
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    // Opens a window through its menu item; drive runs while it is shown and may close it.
    template <typename TWindow>
    void Open(const char* item, const std::function<void(TWindow*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item(item);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TWindow*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            ran = true;
            drive(f);
            if (f->ModalResult() == vcl::mrNone) vcltest::PressKey(f, vcl::VK_ESCAPE);
            EXPECT_EQ(f->ModalResult(), vcl::mrOk);
        });
        m->Click();
        EXPECT_TRUE(ran);
    }
};

TEST_F(ClassicWindows, DignitiesOpenOnTheNatalRingOfADayChart)
{
    const TReference ref = Reference();
    Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
        EXPECT_EQ(kt::Form508, f);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Caption(), LanguageDataStr[348] + "  " + LanguageDataStr2[406] + "  " + LanguageDataStr[347]);
        EXPECT_EQ(f->N2->Caption(), LanguageDataStr2[407]);
        EXPECT_EQ(f->N4->Caption(), LanguageDataStr2[418]);
        const kt::TKotenTable& t = f->DrawnTable();
        // Noon in Tokyo: the Sun is above the horizon.
        EXPECT_TRUE(t.Day);
        EXPECT_EQ(t.Day, TEV64vmqxcommA1::DC360(ref.Sun - ref.Ascendant) >= 180);
        // The Sun's row shows its degree in the sign (Capricorn, about 10.8).
        const int32_t u = f->DrawnUnit();
        ASSERT_GT(u, 0);
        std::string degrees;
        for (const kt::TKotenText& x : t.Texts)
            if (x.Y == 2 * u + 1 && x.X == static_cast<int32_t>(2.1 * u)) degrees = x.Text;
        ASSERT_EQ(degrees.size(), 5u) << degrees;
        EXPECT_NEAR(std::stod(degrees), ref.Sun - 270.0, 0.02);
        EXPECT_LE(t.Texts.back().Y + u / 2, f->Image1->Height()) << "the daily motions stay on the picture";
        vcltest::Grab(f, Shots() + "/horoKZ_form508_dignities.png");
    });
    EXPECT_EQ(kt::Form508, nullptr);
}

TEST_F(ClassicWindows, TheRingChoiceSurvivesClosingAndReopening)
{
    Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
        f->N3->Click();
        EXPECT_EQ(kt::KotenRing, 2);
        EXPECT_EQ(f->Caption(), LanguageDataStr[348] + "  " + LanguageDataStr2[408] + "  " + LanguageDataStr[347]);
        f->N4->Click();  // 閉じる
    });
    Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
        EXPECT_EQ(kt::KotenRing, 2);
        EXPECT_EQ(f->Caption(), LanguageDataStr[348] + "  " + LanguageDataStr2[408] + "  " + LanguageDataStr[347]);
        f->N2->Click();
        EXPECT_EQ(f->Caption(), LanguageDataStr[348] + "  " + LanguageDataStr2[407] + "  " + LanguageDataStr[347]);
    });
    EXPECT_EQ(kt::KotenRing, 1);
}

TEST_F(ClassicWindows, DignitiesZoomKeysResizeAndCentre)
{
    Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
        vcltest::ProcessEvents();
        const int w0 = f->Width(), h0 = f->Height(), u0 = f->DrawnUnit();
        vcltest::PressKey(f, vcl::VK_NEXT);
        vcltest::ProcessEvents();
        const int w1 = f->Width(), h1 = f->Height();
        EXPECT_EQ(w1, static_cast<int>(std::trunc(w0 * 0.7071)));
        EXPECT_EQ(h1, static_cast<int>(std::trunc(h0 * 0.7071)));
        EXPECT_EQ(f->Left(), (vcl::Screen->Width() - w1) / 2);
        EXPECT_LT(f->DrawnUnit(), u0) << "the resize redraws smaller";
        vcltest::PressKey(f, vcl::VK_PRIOR);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), static_cast<int>(std::trunc(w1 * 1.4142)));
        EXPECT_EQ(f->Top(), (vcl::Screen->Height() - f->Height()) / 2);
        // Page Down stops at a width of 300.
        f->SetBounds(0, 0, 290, 250);
        vcltest::PressKey(f, vcl::VK_NEXT);
        EXPECT_EQ(f->Width(), 290);
    });
}

TEST_F(ClassicWindows, ArabicPartsOpenOnTheNatalRingWithTheFortuneOfTheChart)
{
    const TReference ref = Reference();
    Open<ap::TForm504>("N504", [&](ap::TForm504* f) {
        EXPECT_EQ(ap::Form504, f);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Caption(), LanguageDataStr[300] + "　" + LanguageDataStr2[406]);
        EXPECT_EQ(f->N4->Caption(), LanguageDataStr[296]);
        EXPECT_EQ(f->N6->Caption(), LanguageDataStr2[418]);
        EXPECT_EQ(f->DrawnRing(), 0);
        const auto& parts = f->DrawnTable().Parts;
        const double fortune = ref.Ascendant + ref.Moon - ref.Sun;
        EXPECT_LT(AngleError(parts[0], fortune), 0.05) << parts[0] << " for " << fortune;
        // The natal clock reads 12:00:00, not after noon: Asc - Sun + Fortune.
        const double row14 = ref.Ascendant - ref.Sun + fortune;
        EXPECT_LT(AngleError(parts[14], row14), 0.1) << parts[14] << " for " << row14;
        vcltest::Grab(f, Shots() + "/horoKZ_form504_arabic_parts.png");
    });
    EXPECT_EQ(ap::Form504, nullptr);
}

TEST_F(ClassicWindows, ArabicPartNamesStandClearOfTheLeftEdge)
{
    Open<ap::TForm504>("N504", [&](ap::TForm504* f) {
        vcltest::ProcessEvents();
        const QImage img = f->Image1->Picture->Bitmap->ToImage();
        const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
        const int u = f->DrawnUnit();
        ASSERT_GT(u, 0);
        int names = 0;
        for (const ap::TArabicText& t : f->DrawnTable().Texts) {
            if (t.Y == 0 || t.X >= 4 * u) continue;  // the header and the columns right of the names
            ++names;
            SCOPED_TRACE(t.Text);
            // No ink of the name on the first pixel columns (the row lines lie above its band).
            int edgeInk = 0, ink = 0;
            for (int y = t.Y; y < t.Y + t.FontHeight && y < img.height(); ++y) {
                for (int x = 0; x < 2; ++x) edgeInk += img.pixel(x, y) != back;
                for (int x = 0; x < 4 * u; ++x) ink += img.pixel(x, y) != back;
            }
            EXPECT_EQ(edgeInk, 0);
            EXPECT_GT(ink, 10) << "the name is drawn";
        }
        EXPECT_EQ(names, 19);
    });
}

TEST_F(ClassicWindows, ArabicPartsTableEndsInsideTheWindow)
{
    // As it opens and at another size: the picture fills the client area under the menu; no ink in
    // the last pixel columns on the right or in the last unit of rows at the bottom, where a
    // window frame's handle would otherwise sit right under the table like a scroll bar.
    Open<ap::TForm504>("N504", [&](ap::TForm504* f) {
        vcltest::ProcessEvents();
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "as opened" : "taller");
            const QImage img = f->Image1->Picture->Bitmap->ToImage();
            EXPECT_EQ(img.width(), f->ClientWidth());
            EXPECT_EQ(img.height(), f->ClientHeight());
            if (pass == 0) {
                EXPECT_GE(img.height(), 432) << "the picture's size is under the menu bar";
            }
            const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
            const int u = f->DrawnUnit();
            ASSERT_GT(u, 0);
            int rightInk = 0, bottomInk = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = img.width() - 2; x < img.width(); ++x) rightInk += img.pixel(x, y) != back;
            for (int y = img.height() - u; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) bottomInk += img.pixel(x, y) != back;
            EXPECT_EQ(rightInk, 0);
            EXPECT_EQ(bottomInk, 0);
            // The closing line: ink in the column left of the empty margin on every rule row.
            int closing = 0;
            for (int x = img.width() - 1; x > img.width() - 2 * u && closing == 0; --x)
                if (img.pixel(x, img.height() / 2) != back) closing = x;
            EXPECT_GT(closing, 0) << "the table is closed on the right";
            f->SetBounds(0, 0, 700, 600);
            vcltest::ProcessEvents();
        }
    });
}

TEST_F(ClassicWindows, ArabicPartsFollowTheRingOfTheViewAndItsClock)
{
    struct Row {
        int32_t View, Ring;
    };
    const Row rows[] = {{2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 1}, {7, 2}, {8, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.View);
        ChartV[0].Vgamen = r.View;
        Open<ap::TForm504>("N504", [&](ap::TForm504* f) {
            EXPECT_EQ(f->DrawnRing(), r.Ring);
            EXPECT_EQ(f->Caption(), LanguageDataStr[300] + "　" + LanguageDataStr2[406 + r.Ring]);
            const std::size_t drawn = f->DrawnTable().Texts.size();
            f->arabicpartView(3);  // no such ring: nothing drawn
            EXPECT_EQ(f->DrawnRing(), r.Ring);
            EXPECT_EQ(f->DrawnTable().Texts.size(), drawn);
        });
    }
    EXPECT_EQ(ap::ChartArabicInput(2).ClockHMS, 120001) << "the transit ring goes by the transit clock";
    EXPECT_EQ(ap::ChartArabicInput(1).ClockHMS, 120000) << "the progressed ring by the natal clock";
}

TEST_F(ClassicWindows, ResizingRedrawsTheRingOfTheViewNotTheChosenOne)
{
    Open<ap::TForm504>("N504", [&](ap::TForm504* f) {
        vcltest::ProcessEvents();
        for (vcl::TMenuItem* item : {f->N2, f->N3}) {
            item->Click();
            EXPECT_EQ(f->DrawnRing(), item == f->N2 ? 1 : 2);
            f->SetBounds(f->Left(), f->Top(), f->Width() + 40, f->Height() + 20);
            vcltest::ProcessEvents();
            EXPECT_EQ(f->DrawnRing(), 0);
            EXPECT_EQ(f->Caption(), LanguageDataStr[300] + "　" + LanguageDataStr2[406]);
        }
        // 縮小 does nothing below a width of 637; 拡大 grows and centres, but not beyond the
        // screen (each press would otherwise double the picture's memory).
        ASSERT_GE(vcl::Screen->Width(), 800);
        ASSERT_GE(vcl::Screen->Height(), 540);
        f->SetBounds(0, 0, 560, 380);
        vcltest::ProcessEvents();
        f->N5->Click();
        EXPECT_EQ(f->Width(), 560);
        f->N4->Click();
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), static_cast<int>(std::trunc(560 * 1.4142)));
        EXPECT_EQ(f->Height(), static_cast<int>(std::trunc(380 * 1.4142)));
        EXPECT_EQ(f->Left(), (vcl::Screen->Width() - f->Width()) / 2);
        const int w = f->Width();
        for (int i = 0; i < 12; ++i) vcltest::PressKey(f, vcl::VK_PRIOR);
        EXPECT_LE(f->Width(), std::max(w, static_cast<int>(vcl::Screen->Width())));
        vcltest::PressKey(f, vcl::VK_NEXT);
        EXPECT_LT(f->Width(), w) << "Page Down reduces from 637 on";
        f->N6->Click();
    });
}

TEST_F(ClassicWindows, DignityHeadingsDoNotRunOverTheColumnLineToTheirRight)
{
    // As the window opens, small and large; noon gives the day text under the triplicity
    // heading, midnight the night text.
    struct TSize {
        const char* Name;
        int Width, Height;
    };
    constexpr TSize Sizes[] = {{"default", 0, 0}, {"small", 320, 240}, {"large", 1300, 900}};
    for (const double clock : {120000.0, 0.0}) {
        const bool day = clock > 0;
        ChartV[0].NData1[0].Dhms = clock;
        Form->ChartWrite(Form);
        Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
            for (const TSize& size : Sizes) {
                SCOPED_TRACE(std::string(size.Name) + (day ? " day" : " night"));
                if (size.Width > 0) f->SetBounds(0, 0, size.Width, size.Height);
                vcltest::ProcessEvents();
                const kt::TKotenTable& t = f->DrawnTable();
                const int u = f->DrawnUnit();
                ASSERT_GT(u, 0);
                ASSERT_EQ(t.Day, day);
                // The column lines of the planet table start at the top of the picture.
                std::vector<int> columns;
                for (const kt::TKotenLine& l : t.Lines)
                    if (l.X1 == l.X2 && l.Y1 == 0) columns.push_back(l.X1);
                ASSERT_FALSE(columns.empty());
                vcl::TCanvas* c = f->Image1->Canvas;
                c->Font->Name = kt::KotenFontName;
                int headings = 0;
                for (const kt::TKotenText& x : t.Texts) {
                    if (x.Y >= 2 * u) continue;  // the heading rows only
                    ++headings;
                    int right = 1 << 30;
                    for (int column : columns)
                        if (column > x.X && column < right) right = column;
                    c->Font->Height = x.FontHeight;
                    EXPECT_LE(x.X + c->TextWidth(x.Text), right) << x.Text << " at unit " << u;
                    EXPECT_GE(x.FontHeight, u / 4) << x.Text << " stays readable";
                }
                EXPECT_EQ(headings, 10) << "nine column headings and the day or night text";
                vcltest::Grab(f, Shots() + "/horoKZ_form508_headings_" + size.Name + (day ? "_day" : "_night") + ".png");
            }
            f->N4->Click();  // 閉じる
        });
    }
}

// A chart whose positions could not be read (a file of zeros; zeros over the blocks of the
// transit day, the natal and progressed days reading) had its stand-in points, all at 0 degrees,
// shown with dignity scores and no word. The window tells why once as it opens, and shows no
// positions on any ring or at any size.
TEST_F(ClassicWindows, AChartWhoseReadFailedShowsNoDignitiesAndSaysWhyOnce)
{
    namespace support = testsupport;
    const std::vector<support::TDamagedEphemeris> wholly = support::WriteDamagedEphemerisFiles(Dir + "damaged");
    const std::string middle = Dir + "damaged/middle.dat";
    support::WriteEphemerisZeroedAround(vcltest::SuiteDir() + "/eph/TEV64eph.dat", middle,
                                        support::EphemerisDayNumber(2024, 1, 1));
    ChartV[0].NData1[0].Dymd = 20230601;  // natal and progressed inside the copied blocks
    const struct {
        const char* Name;
        std::string Path;
    } cases[] = {{"a file of zeros", wholly[0].Path}, {"zeros over the transit day", middle}};
    vcltest::TDialogScript dialogs;
    const auto messages = [&] {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BaseSettei.EPHEMERIS = c.Path;
        Form->ChartWrite(Form);
        ASSERT_FALSE(ChartPaneValid[1]);
        dialogs->Requests.clear();
        Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
            vcltest::ProcessEvents();
            EXPECT_EQ(messages(), std::vector<std::string>{support::DamagedEphemerisMessage(c.Path)});
            for (vcl::TMenuItem* ring : {f->N1, f->N2, f->N3}) {
                ring->Click();
                EXPECT_TRUE(f->DrawnTable().Texts.empty()) << ring->Caption();
            }
            vcltest::PressKey(f, vcl::VK_NEXT);
            vcltest::ProcessEvents();
            EXPECT_TRUE(f->DrawnTable().Texts.empty());
            EXPECT_EQ(messages().size(), 1u) << "told once, not at each redraw";
            vcltest::Grab(f, Shots() + "/horoKZ_form508_no_positions.png");
        });
    }
}

}  // namespace
