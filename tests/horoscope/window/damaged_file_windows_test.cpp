// The tool windows of the chart window opened on a chart whose positions could not be read because
// the ephemeris file is damaged (zeros throughout; zeros over the blocks of the days the chart and
// the windows read), offscreen. Each window that shows positions, or values worked out from them,
// says once that the file is damaged, with its path and what to do, and shows none.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/point_movement.h"
#include "horoscope/tools/windows/form406.h"
#include "horoscope/tools/windows/form407.h"
#include "horoscope/tools/windows/form501.h"
#include "horoscope/tools/windows/form502.h"
#include "horoscope/tools/windows/form503.h"
#include "horoscope/tools/windows/form504.h"
#include "horoscope/tools/windows/form505.h"
#include "horoscope/tools/windows/form506.h"
#include "horoscope/tools/windows/form507.h"
#include "horoscope/tools/windows/form508.h"
#include "horoscope/tools/windows/form509.h"
#include "horoscope/tools/windows/form510.h"
#include "horoscope/window/form001.h"
#include "tests/damaged_ephemeris.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
namespace support = testsupport;
using namespace TEV64nptKZ001chartnpt;

using TTexts = std::vector<std::string>;

// The window as the type a probe reads; a failure names the window that came instead.
template <typename TWindow>
TWindow* As(vcl::TForm* f)
{
    auto* w = dynamic_cast<TWindow*>(f);
    if (w == nullptr) ADD_FAILURE() << "another window: " << (f ? f->Name : std::string("none"));
    return w;
}

// Whether a picture holds one colour only: its background, nothing drawn over it.
bool Plain(vcl::TImage* image)
{
    const QImage img = image->Picture->Bitmap->ToImage();
    if (img.isNull()) return true;
    const QRgb back = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != back) return false;
    return true;
}

struct TWindowCase {
    const char* Name;
    const char* Item;  // the chart window's command
    // The command opens its window (the harmonic tables refuse a chart they could not compute).
    bool Opens = true;
    // What the window shows now that a person reads as a position or as a value worked out from
    // positions (the texts of its table, lines, marks); empty when it shows none.
    std::function<TTexts(vcl::TForm*)> Shown;
    // What draws the window again as a person would: a larger window, another ring, the command
    // that draws.
    std::function<void(vcl::TForm*)> Again;
    // The window's picture (null: it has another face that the probe reads).
    std::function<vcl::TImage*(vcl::TForm*)> Picture;
};

template <typename TWindow>
vcl::TImage* PictureOf(vcl::TForm* f)
{
    TWindow* w = As<TWindow>(f);
    return w ? w->Image1 : nullptr;
}

void PageUp(vcl::TForm* f)
{
    vcltest::PressKey(f, vcl::VK_PRIOR);
    vcltest::ProcessEvents();
}

const std::vector<TWindowCase>& Windows()
{
    namespace hr = TEV64nptKZ501hairetsu;
    namespace er = TEV64nptKZ502TENMONRK;
    namespace mv = TEV64nptKZ503kanjutenedou;
    namespace ap = TEV64nptKZ504arabic;
    namespace hs = TEV64nptKZ505harfsum;
    namespace mp = TEV64nptKZ506map;
    namespace fx = TEV64nptKZ507fixstar;
    namespace kt = TEV64nptKZ508koten;
    namespace rs = TEV64nptKZ509risetime;
    namespace sm = TEV64nptKZ510viewsunmoontime;
    static const std::vector<TWindowCase> cases = {
        {"調波表", "N406", false, nullptr, nullptr, nullptr},
        {"分割調波振動表", "N407", false, nullptr, nullptr, nullptr},
        {"天体配列", "N501", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<hr::TForm501>(f))
                 for (const auto& g : w->DrawnPlan().Glyphs) t.push_back(PointGlyph[g.Point]);
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<hr::TForm501>(f)) {
                 w->N3->Click();
                 w->Exit1->Click();  // the ten planets only
             }
             PageUp(f);
         },
         PictureOf<hr::TForm501>},
        {"天文暦", "N502", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<er::TForm502>(f))
                 for (const er::TPlacedText& p : w->DrawnTexts())
                     if (p.Colour != er::TTextColour::Line) t.push_back(p.Text);
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<er::TForm502>(f)) vcltest::PressKey(w->Edit1, vcl::VK_PRIOR);
             vcltest::ProcessEvents();
         },
         nullptr},
        {"感受点移動図", "N503", true,
         [](vcl::TForm*) {
             // Trails, glyphs, the table and the aspect lines are drawn from the samples read.
             TTexts t;
             if (const int32_t s = mv::LastReadSample(); s >= 0) t.push_back("sample " + std::to_string(s));
             return t;
         },
         PageUp, nullptr},
        {"Arab.part", "N504", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<ap::TForm504>(f))
                 for (const auto& x : w->DrawnTable().Texts) t.push_back(x.Text);
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<ap::TForm504>(f)) w->N3->Click();
             PageUp(f);
         },
         PictureOf<ap::TForm504>},
        {"Half Sum", "N505", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<hs::TForm505>(f))
                 for (const hs::THalfSumEntry& e : w->DrawnEntries()) t.push_back(e.Name);
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<hs::TForm505>(f)) w->N5->Click();  // every pair
             PageUp(f);
         },
         PictureOf<hs::TForm505>},
        {"Ｍａｐ", "N506", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<mp::TForm506>(f)) {
                 for (const mp::TMapLabel& l : w->DrawnLines().Labels) t.push_back(l.Text);
                 if (!w->DrawnLines().Segments.empty()) t.push_back("lines");
             }
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<mp::TForm506>(f)) w->Button7->Click();  // the lines of the chosen points
         },
         nullptr},
        {"恒星", "N507", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<fx::TForm507>(f))
                 for (const fx::TFixedStarRow& r : w->DrawnRows())
                     if (!r.Header) t.push_back(w->DrawnCatalogue().Stars[static_cast<std::size_t>(r.Star)].Name);
             return t;
         },
         PageUp, PictureOf<fx::TForm507>},
        {"古典メソッド", "N508", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<kt::TForm508>(f))
                 for (const auto& x : w->DrawnTable().Texts) t.push_back(x.Text);
             return t;
         },
         [](vcl::TForm* f) {
             if (auto* w = As<kt::TForm508>(f)) w->N2->Click();
             PageUp(f);
         },
         PictureOf<kt::TForm508>},
        {"出没時刻", "N509", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<rs::TForm509>(f))
                 for (int r = 0; r < w->StringGrid1->RowCount(); ++r)
                     if (const std::string p = w->StringGrid1->Cells[1][r]; !p.empty()) t.push_back(p);
             return t;
         },
         PageUp, nullptr},
        {"太陽・月時刻計算", "N510", true,
         [](vcl::TForm* f) {
             TTexts t;
             if (auto* w = As<sm::TForm510>(f))
                 for (const auto& block : w->DrawnBlocks())
                     for (const auto& column : block)
                         for (const auto& cell : column)
                             if (cell.Found) t.push_back(std::to_string(cell.Moment));
             return t;
         },
         PageUp, PictureOf<sm::TForm510>},
    };
    return cases;
}

class DamagedFileWindows : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("damaged_windows_");
        if (HasFatalFailure()) return;
        // Natal, progressed and transit moments, the rising times of the natal day, the movement
        // diagram's ten days from the transit moment and the ephemeris table's twenty hours all
        // lie within ten days of the centre of the zeroed blocks.
        ChartV[0].NData1[0] = {20231231, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 0, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;
        ChartV[0].Vgamen = 2;
        TenmonDays = 0;
        TenmonHMS = 10000;
        Form->ChartWrite(Form);
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed from the sound file";
        // The star catalogue and world page 000 are written at build time into the installation;
        // the map draws the lines of the Sun and the Moon.
        fs::copy_file(vcltest::SuiteDir() + "/sysTEV64/fixdstar.txt",
                      BaseSettei.SYSTEMDAT + TEV64nptKZ507fixstar::FixedStarFileName);
        const std::string pages = BaseSettei.SYSTEMDAT + "g/";
        fs::create_directories(pages);
        for (const char* ext : {".BMP", ".g2"})
            fs::copy_file(vcltest::SuiteDir() + "/sysTEV64/g/VMSM000" + ext, pages + "VMSM000" + ext);
        TEV64nptKZ506map::mPbyte.fill(0);
        TEV64nptKZ506map::mPbyte[0] = 1;
        TEV64nptKZ506map::mPbyte[1] = 1;
        TEV64nptKZ506map::MapKindPreset(1, TEV64nptKZ506map::mAbyte);
        MapPageRow = 0;
        MapPageNumber = 0;
    }

    TTexts Messages()
    {
        TTexts m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    }

    vcltest::TDialogScript Dialogs;
};

TEST_F(DamagedFileWindows, EachWindowSaysOnceThatTheFileIsDamagedAndShowsNoPositions)
{
    const std::vector<support::TDamagedEphemeris> wholly = support::WriteDamagedEphemerisFiles(Dir + "damaged");
    const std::string middle = Dir + "damaged/middle.dat";
    support::WriteEphemerisZeroedAround(vcltest::SuiteDir() + "/eph/TEV64eph.dat", middle,
                                        support::EphemerisDayNumber(2024, 1, 1));
    const struct {
        const char* Name;
        std::string Path;
    } files[] = {{"a file of zeros", wholly[0].Path}, {"zeros over the chart's days", middle}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.Name);
        BaseSettei.EPHEMERIS = file.Path;
        const TTexts once{support::DamagedEphemerisMessage(file.Path)};
        for (const TWindowCase& c : Windows()) {
            SCOPED_TRACE(c.Name);
            Form->ChartWrite(Form);  // the chart window tells it for itself
            ASSERT_FALSE(ChartPaneValid[1]);
            Dialogs->Requests.clear();
            vcl::TMenuItem* item = Form->Item(c.Item);
            ASSERT_NE(item, nullptr);
            bool opened = false;
            vcltest::OnNextModal([&](vcl::TForm* f) {
                opened = true;
                vcltest::ProcessEvents();
                if (c.Opens) {
                    EXPECT_EQ(Messages(), once) << "as the window opens";
                    EXPECT_EQ(c.Shown(f), TTexts{});
                    if (c.Picture) {
                        EXPECT_TRUE(Plain(c.Picture(f))) << "nothing drawn on the picture";
                    }
                    c.Again(f);
                    EXPECT_EQ(c.Shown(f), TTexts{}) << "drawn again";
                    if (c.Picture) {
                        EXPECT_TRUE(Plain(c.Picture(f))) << "nothing drawn on the picture again";
                    }
                }
                vcltest::PressKey(f, vcl::VK_ESCAPE);
                if (f->ModalResult() == vcl::mrNone) f->Close();
            });
            item->Click();
            vcl::Application->OnModalBegin = nullptr;
            EXPECT_EQ(opened, c.Opens);
            EXPECT_EQ(Messages(), once) << "told once, the window open or refused";
        }
    }
}

}  // namespace
