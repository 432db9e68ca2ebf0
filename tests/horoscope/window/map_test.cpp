// The astro-locality map window, opened through the chart window's menu on a chart the engine
// computed (1990-01-01 12:00 JST, Tokyo) over the installation's world page 000: the Sun's MC and
// horizon lines where Swiss Ephemeris puts them, and pages that cannot be read whole.
#include <gtest/gtest.h>
#include <QImage>
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/locality_map.h"
#include "horoscope/tools/windows/form506.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
namespace mp = TEV64nptKZ506map;
using namespace TEV64nptKZ001chartnpt;
using mp::TForm506;

class LocalityMapWindow : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("map_");
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].Vgamen = 0;
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
        // the rendered pages are not part of the source data: page 000 of the build
        Pages = BaseSettei.SYSTEMDAT + "g/";
        fs::create_directories(Pages);
        const std::string built = vcltest::SuiteDir() + "/sysTEV64/g/";
        for (const char* ext : {".BMP", ".g2"}) fs::copy_file(built + "VMSM000" + ext, Pages + "VMSM000" + ext);
        mp::mPbyte.fill(0);
        mp::mAbyte.fill(0);
        MapPageRow = 0;
        MapPageNumber = 0;
    }
    // Opens the window through the menu; drive runs while it is shown and must close it.
    void Open(const std::function<void(TForm506*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item("N506");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm506*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            EXPECT_EQ(mp::Form506, f);
            ran = true;
            drive(f);
        });
        m->Click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(mp::Form506, nullptr);
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    std::string Pages;
};

// The georeference of page 000 as the file gives it.
std::array<double, 4> PageGeoreference(const std::string& file)
{
    std::array<double, 4> g{};
    std::ifstream in(file);
    for (double& v : g) in >> v;
    return g;
}

// Whether a colour is drawn within d pixels of (x, y).
bool InkNear(vcl::TCanvas* c, int x, int y, int d, vcl::TColor colour)
{
    for (int dy = -d; dy <= d; ++dy)
        for (int dx = -d; dx <= d; ++dx)
            if (c->GetPixel(x + dx, y + dy) == colour) return true;
    return false;
}

// Contrast ratio of two colours by their relative luminance (WCAG 2.x): 1 for equal colours, 21
// for black on white.
double Contrast(QRgb a, QRgb b)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](QRgb c) {
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(LocalityMapWindow, MeridianLinesStandOutFromTheMap)
{
    // The Sun's and the Moon's MC and IC lines over world page 000: along each line the line's
    // colour has a contrast ratio of at least 3 to the page's own pixel in nine rows of ten (the
    // rest cross coastlines, borders and the graticule).
    QImage page(QString::fromStdString(Pages + "VMSM000.BMP"));
    ASSERT_FALSE(page.isNull());
    mp::mPbyte[0] = 1;
    mp::mPbyte[1] = 1;
    mp::MapKindPreset(1, mp::mAbyte);
    Open([&](TForm506* f) {
        f->Button7->Click();
        int lines = 0;
        for (const mp::TMapSegment& s : f->DrawnLines().Segments) {
            ++lines;
            const auto colour = static_cast<vcl::TColor>(s.Colour);
            const QRgb rgb = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
            const int x = static_cast<int>(s.X1);
            ASSERT_TRUE(x >= 0 && x < page.width());
            int rows = 0, clear = 0;
            for (int y = static_cast<int>(s.Y1); y <= static_cast<int>(s.Y2) && y < page.height(); ++y) {
                ++rows;
                clear += Contrast(rgb, page.pixel(x, y)) >= 3;
            }
            EXPECT_GE(clear, rows * 9 / 10) << "a " << (s.Pen == mp::TMapPen::Dot ? "IC" : "MC") << " line at column " << x;
        }
        EXPECT_EQ(lines, 4);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form506_map_meridians.png"));
        f->Button3->Click();
    });
}

TEST_F(LocalityMapWindow, SunLinesWhereSwissEphemerisPutsThem)
{
    // The Sun's right ascension and declination and the sidereal time at 1990-01-01 03:00 UT.
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double jd = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL);
    double sun[6];
    char err[256];
    ASSERT_GE(swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_EQUATORIAL, sun, err), 0) << err;
    const double gst = swe_sidtime(jd) * 15;
    const auto [px, py, ox, oy] = PageGeoreference(Pages + "VMSM000.g2");
    const double turn = std::trunc(ox * 360);
    const auto column = [&](double lon) {
        const double x = px + lon * ox;
        return x - turn * std::floor(x / turn);
    };

    const double keptMFS = MFS;
    ASSERT_NE(keptMFS, 10);
    Open([&](TForm506* f) {
        EXPECT_EQ(f->Caption(), LanguageDataStr[320]);
        EXPECT_EQ(f->Button7->Caption(), LanguageDataStr[326]);
        EXPECT_EQ(f->Button11->Caption(), LanguageDataStr[330]);
        EXPECT_EQ(f->Button3->Caption(), LanguageDataStr2[1]);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(f->RadioGroup1->Items->Strings[k], LanguageDataStr2[326 + k]);
        EXPECT_DOUBLE_EQ(MFS, 10);
        EXPECT_EQ(f->StaticText1->Caption(), "") << "page 000 reads whole";
        EXPECT_EQ(f->Image1->Picture->Width(), 645);

        // the Sun alone (its grid cell), the meridians and the horizon
        vcltest::ClickAt(f->DrawGrid1, 5, 5);
        EXPECT_EQ(mp::mPbyte[0], 1);
        f->Button11->Click();
        f->Button7->Click();
        ASSERT_FALSE(f->DrawnLines().Segments.empty());
        vcl::TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
        const int h = f->Image1->Picture->Height();

        // the MC line: dashes in its colour down the column of RA - sidereal time
        const int mcX = static_cast<int>(column(sun[0] - gst));
        int dashes = 0;
        for (int y = 1; y < h - 1; ++y)
            for (int dx = -1; dx <= 1; ++dx) dashes += c->GetPixel(mcX + dx, y) == mp::MapMcLineColour;
        EXPECT_GT(dashes, h / 4) << "MC column " << mcX;
        // the horizon: where Swiss Ephemeris puts the Sun at altitude 0, found by bisection in latitude
        for (double lon = -165; lon < 180; lon += 15) {
            double lo = -89.9, hi = 89.9;
            const auto alt = [&](double lat) {
                double geo[3] = {lon, lat, 0}, in[3] = {sun[0], sun[1], 1}, az[3];
                swe_azalt(jd, SE_EQU2HOR, geo, 0, 10, in, az);
                return az[1];
            };
            const bool rising = alt(hi) > alt(lo);
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                ((alt(mid) > 0) == rising ? hi : lo) = mid;
            }
            if (std::fabs(lo) > 60) continue;  // the steep part: columns 3 apart
            const int x = static_cast<int>(column(lon)), y = static_cast<int>(py - lo * oy);
            EXPECT_TRUE(InkNear(c, x, y, 3, 0x0000FF)) << "lon " << lon << " lat " << lo;
        }
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form506_map_sun.png"));

        // standard points with all line kinds, for a look
        f->Button5->Click();
        f->Button13->Click();
        f->Button7->Click();
        EXPECT_GT(f->DrawnLines().Labels.size(), 12u * 10);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form506_map.png"));
        f->Button3->Click();
    });
    EXPECT_DOUBLE_EQ(MFS, keptMFS);
}

TEST_F(LocalityMapWindow, RingOfTheViewAndItsMoment)
{
    // The ring's right ascension at the sidereal time of the ring's moment: the transit moment for
    // the transit ring, the natal moment for the others (progressed included).
    const double natal = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL), transit = swe_julday(2024, 1, 1, 3.0, SE_GREG_CAL);
    const auto [px, py, ox, oy] = PageGeoreference(Pages + "VMSM000.g2");
    (void)py;
    (void)oy;
    const double turn = std::trunc(ox * 360);
    struct Row { int32_t View; int32_t Ring; };
    const Row rows[] = {{0, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 0}, {7, 1}};
    mp::mPbyte[0] = 1;
    mp::MapKindPreset(1, mp::mAbyte);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.View);
        ChartV[0].Vgamen = r.View;
        Form->ChartWrite(Form);
        const double ra = NPTPoints[0][static_cast<std::size_t>(r.Ring)][1].RA;
        const double lon = ra - swe_sidtime(r.Ring == 2 ? transit : natal) * 15;
        const double x = px + lon * ox, want = x - turn * std::floor(x / turn);
        Open([&](TForm506* f) {
            f->Button7->Click();
            int mc = 0;
            for (const mp::TMapSegment& s : f->DrawnLines().Segments) {
                if (s.Colour != mp::MapMcLineColour) continue;
                ++mc;
                EXPECT_NEAR(s.X1, want, 0.1);
            }
            EXPECT_EQ(mc, 1);
            f->Button3->Click();
        });
    }
    // the three rings stand apart, so the rows above tell them apart
    EXPECT_GT(std::fabs(NPTPoints[0][0][1].RA - NPTPoints[0][1][1].RA), 10);
}

TEST_F(LocalityMapWindow, PageThatCannotBeReadWholeSaysSoAndDrawsNothing)
{
    // page 1: good picture, malformed georeference; 2: malformed picture, good georeference;
    // 3: no picture; 4: no georeference
    fs::copy_file(Pages + "VMSM000.BMP", Pages + "VMSM001.BMP");
    std::ofstream(Pages + "VMSM001.g2") << "322.0 160.5 east 1.78\r\n";
    std::ofstream(Pages + "VMSM002.BMP") << "BM not a picture";
    fs::copy_file(Pages + "VMSM000.g2", Pages + "VMSM002.g2");
    fs::copy_file(Pages + "VMSM000.g2", Pages + "VMSM003.g2");
    fs::copy_file(Pages + "VMSM000.BMP", Pages + "VMSM004.BMP");
    mp::MapPointPreset(2, mp::mPbyte);
    mp::MapKindPreset(5, mp::mAbyte);

    const double keptMFS = MFS;
    Open([&](TForm506* f) {
        f->Button7->Click();
        ASSERT_FALSE(f->DrawnLines().Segments.empty()) << "page 000 first, so a calibration is in memory";
        for (int page = 1; page <= 4; ++page) {
            SCOPED_TRACE(page);
            f->RadioGroup1->ItemIndex = page;
            EXPECT_EQ(MapPageNumber, page);
            EXPECT_EQ(f->StaticText1->Caption(), LanguageDataStr2[165]);
            vcl::TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
            const int w = f->Image1->Picture->Width(), h = f->Image1->Picture->Height();
            std::vector<vcl::TColor> before;
            for (int y = 0; y < h; y += 7)
                for (int x = 0; x < w; x += 7) before.push_back(c->GetPixel(x, y));
            f->Button7->Click();
            EXPECT_TRUE(f->DrawnLines().Segments.empty());
            EXPECT_TRUE(f->DrawnLines().Labels.empty());
            EXPECT_EQ(f->StaticText1->Caption(), LanguageDataStr2[165]);
            std::vector<vcl::TColor> after;
            for (int y = 0; y < h; y += 7)
                for (int x = 0; x < w; x += 7) after.push_back(c->GetPixel(x, y));
            EXPECT_EQ(after, before) << "no line on the picture";
        }
        f->RadioGroup1->ItemIndex = 1;
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form506_map_unreadable.png"));
        f->RadioGroup1->ItemIndex = 0;
        EXPECT_EQ(f->StaticText1->Caption(), "");
        f->Button7->Click();
        EXPECT_FALSE(f->DrawnLines().Segments.empty());
        vcltest::PressKey(f, 27);  // Esc
    });
    EXPECT_DOUBLE_EQ(MFS, keptMFS);
}

TEST_F(LocalityMapWindow, RowsOfPagesGridsAndRememberedPage)
{
    Open([&](TForm506* f) {
        struct Row { vcl::TButton* Button; int32_t Row; };
        for (const Row& r : {Row{f->Button1, 6}, Row{f->Button1, 5}, Row{f->Button2, 6}, Row{f->Button2, 0}}) {
            r.Button->Click();
            EXPECT_EQ(MapPageRow, r.Row);
            EXPECT_EQ(MapPageNumber, r.Row * 10);
            EXPECT_EQ(f->RadioGroup1->Items->Strings[9], LanguageDataStr2[326 + r.Row * 10 + 9]);
        }
        f->Button1->Click();  // row 6
        f->RadioGroup1->ItemIndex = 3;
        EXPECT_EQ(MapPageNumber, 63);
        // grid cells by column; a click right of the last cell changes nothing
        vcltest::ClickAt(f->DrawGrid2, 7 * 20 + 3, 5);
        vcltest::ClickAt(f->DrawGrid2, 13 * 20 + 3, 5);
        EXPECT_EQ(mp::mAbyte[7], 1);
        EXPECT_EQ(std::count(mp::mAbyte.begin(), mp::mAbyte.end(), 1), 1);
        vcltest::ClickAt(f->DrawGrid1, 22 * 20 + 10, 5);
        EXPECT_EQ(mp::mPbyte[22], 1);
        f->Button3->Click();
    });
    // the row, the page and the flags outlive the window; the next opening shows page 0 of row 6
    EXPECT_EQ(MapPageRow, 6);
    EXPECT_EQ(MapPageNumber, 63);
    Open([&](TForm506* f) {
        EXPECT_EQ(f->RadioGroup1->Items->Strings[0], LanguageDataStr2[386]);
        EXPECT_EQ(f->RadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(f->StaticText1->Caption(), "") << "page 0 is loaded on opening";
        EXPECT_EQ(mp::mAbyte[7], 1);
        f->Button3->Click();
    });
}

}  // namespace
