// The solar and lunar timing window, opened through the chart window's menu on a chart the engine
// computed (1990-01-01 12:00 JST, Tokyo): the natal points' moments against Swiss Ephemeris, the
// hidden mode, and the export of solar-return pictures, decoded and checked, with their moments
// against swe_solcross_ut.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/tools/sun_moon_timing.h"
#include "horoscope/tools/windows/form510.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/io_messages.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
namespace sm = TEV64nptKZ510viewsunmoontime;
using namespace TEV64nptKZ001chartnpt;
using sm::TForm510;

constexpr double Lon = 139.7667, Lat = 35.6833;
constexpr int32_t Frame = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;
const vcl::TShiftState CtrlShiftAlt{vcl::ssCtrl | vcl::ssShift | vcl::ssAlt};

// UT day number (Julian) of a JST packed date and time (the suite's clock is universal time plus
// the zone, without leap seconds).
double JdUTOfPacked(double date, double time)
{
    const int64_t dt = static_cast<int64_t>(date), tm = static_cast<int64_t>(time);
    return swe_julday(static_cast<int>(dt / 10000), static_cast<int>(dt / 100 % 100), static_cast<int>(dt % 100),
                      static_cast<double>(tm / 10000) + static_cast<double>(tm / 100 % 100) / 60.0 +
                          static_cast<double>(tm % 100) / 3600.0 - 9.0,
                      SE_GREG_CAL);
}

class Timing : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
        OpenWindow("timing_");
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, Lon, Lat, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120000, Lon, Lat, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;  // Placidus
        ChartV[0].TITRAN = 0;
        HiddenClickCount = 0;
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
        Out = Dir + "out_timing/";
        fs::create_directories(Out);
        BaseSettei.OUTPUTDAT = Out;
    }
    // Opens the window through the menu; drive runs while it is shown and must close it.
    void Open(const std::function<void(TForm510*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item("N510");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm510*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            EXPECT_EQ(sm::Form510, f);
            ran = true;
            drive(f);
            if (f->Visible()) f->Close();
        });
        m->Click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(sm::Form510, nullptr);
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    std::vector<std::string> FilesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string Out;
    vcltest::TDialogScript Dialogs;
};

TEST_F(Timing, OpensSizedFromTheDrawingUnitWithTheNatalPointsAgainstTheReference)
{
    const double mfs = MFS;
    ASSERT_GT(mfs, 5);
    // Swiss Ephemeris: the natal points 0..9 and the Placidus cusps at the natal moment.
    const double natal = JdUTOfPacked(19900101, 120000);
    double cusps[13], ascmc[10];
    swe_houses(natal, Lat, Lon, 'P', cusps, ascmc);
    const int bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    const double start = JdUTOfPacked(20240101, 120000) - 2400000.5;  // day numbers count from MJD 0
    Open([&](TForm510* f) {
        EXPECT_EQ(f->Width(), static_cast<int>(std::trunc(mfs * 30)));
        EXPECT_EQ(f->Height(), static_cast<int>(std::trunc(mfs * 29)));
        // The window's frame is placed there; its reported position is its client area's, a
        // border further in.
        const int dx = f->Left() - Form->Left() - static_cast<int>(std::trunc(mfs * 17));
        const int dy = f->Top() - Form->Top() - static_cast<int>(std::trunc(mfs * 5));
        EXPECT_TRUE(dx >= 0 && dx <= 4) << dx;
        EXPECT_TRUE(dy >= 0 && dy <= 4) << dy;
        EXPECT_EQ(f->Caption(), LanguageDataStr[361]);
        EXPECT_EQ(f->Caption(), "太陽・月時刻計算") << "the language file's text";
        EXPECT_FALSE(f->Button1->Visible());
        EXPECT_TRUE(f->Label1->Visible());
        ASSERT_TRUE(f->Drawn());
        EXPECT_NEAR(JD, start, 2e-5);
        for (std::size_t b = 0; b < 2; ++b) {
            const double period = sm::BlockPeriod[b];
            for (int p = 0; p < 10; ++p) {
                SCOPED_TRACE(testing::Message() << "block " << b << " point " << p);
                double x[6];
                char err[AS_MAXCH] = {0};
                ASSERT_GE(swe_calc_ut(natal, bodies[p], Frame, x, err), 0) << err;
                // the house whose cusp the point has passed last
                double from = 0, width = 0;
                for (int k = 0; k < 12; ++k) {
                    const double a = cusps[k + 1], next = cusps[(k + 1) % 12 + 1];
                    const double f0 = std::fmod(x[0] - a + 720, 360.0), w0 = std::fmod(next - a + 720, 360.0);
                    if (f0 > 0 && f0 < w0) from = f0, width = w0;
                }
                ASSERT_GT(width, 0);
                const auto& cell = f->DrawnBlocks()[b][0][static_cast<std::size_t>(p)];
                ASSERT_TRUE(cell.Found);
                // 0.015 degrees of the point or cusps in a 30-degree house is 1/2000 of the period
                EXPECT_NEAR(cell.Moment, start + from / width * period, period / 2000);
            }
            // every listed moment lies within one period after the start
            for (const auto& column : f->DrawnBlocks()[b])
                for (const auto& cell : column)
                    if (cell.Found) {
                        EXPECT_GT(cell.Moment, start);
                        EXPECT_LT(cell.Moment, start + period);
                    }
        }
        // the glyph of the natal Sun stands where the first row of the first column starts
        const double m = std::min(f->ClientWidth() / 60.0, f->ClientHeight() / 57.0);
        vcl::TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
        int ink = 0;
        for (int y = static_cast<int>(4 * m); y < static_cast<int>(5 * m); ++y)
            for (int x = static_cast<int>(2 * m); x < static_cast<int>(10 * m); ++x) ink += c->GetPixel(x, y) == ChartColor.Line;
        EXPECT_GT(ink, 10);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form510_timing.png"));

        // Page Down shrinks while wider than 300, Page Up grows; Esc closes.
        f->SetBounds(f->Left, f->Top, 400, 380);
        vcltest::ProcessEvents();
        vcltest::PressKey(f, vcl::VK_NEXT);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), 282);
        EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->ClientWidth());
        vcltest::PressKey(f, vcl::VK_NEXT);
        EXPECT_EQ(f->Width(), 282);
        vcltest::PressKey(f, vcl::VK_PRIOR);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), 398);
        vcltest::PressKey(f, vcl::VK_ESCAPE);
        EXPECT_EQ(f->ModalResult(), 1);
    });
    EXPECT_EQ(ChartV[0].TITRAN, 0) << "looking changes nothing";
}

TEST_F(Timing, MirroredTransitsListMomentsBeforeTheStart)
{
    for (const uint8_t titran : {uint8_t{5}, uint8_t{0}}) {
        SCOPED_TRACE(int{titran});
        ChartV[0].TITRAN = titran;
        Form->ChartWrite(Form);
        Open([&](TForm510* f) {
            int listed = 0;
            for (std::size_t b = 0; b < 2; ++b)
                for (const auto& column : f->DrawnBlocks()[b])
                    for (const auto& cell : column)
                        if (cell.Found) {
                            ++listed;
                            EXPECT_EQ(cell.Moment < JD, titran >= 5);
                        }
            EXPECT_EQ(listed, 2 * 6 * 22);
            vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
    }
}

TEST_F(Timing, CtrlShiftAltClicksShowAndHideTheExport)
{
    Open([&](TForm510* f) {
        const int x = f->ClientWidth / 2, y = f->ClientHeight / 2;
        vcltest::ClickAt(f->Image1, x, y);
        vcltest::ClickAt(f->Image1, x, y, vcl::TShiftState{vcl::ssCtrl | vcl::ssShift});
        EXPECT_EQ(HiddenClickCount, 0) << "only with all three keys";
        for (int click = 1; click <= 5; ++click) vcltest::ClickAt(f->Image1, x, y, CtrlShiftAlt);
        EXPECT_EQ(HiddenClickCount, 5) << "one count per click";
        EXPECT_FALSE(f->Button1->Visible());
        vcltest::ClickAt(f->Image1, x, y, CtrlShiftAlt);
        EXPECT_EQ(HiddenClickCount, 6);
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{f->StaticText1, f->Edit1, f->Edit2, f->Button1})
            EXPECT_TRUE(c->Visible()) << c->Name;
        EXPECT_EQ(f->Edit1->Text(), "1990");
        EXPECT_EQ(f->Edit2->Text(), "2090");
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form510_export.png"));
        vcltest::ClickAt(f->Image1, x, y, CtrlShiftAlt);
        EXPECT_EQ(HiddenClickCount, 0);
        EXPECT_FALSE(f->Button1->Visible());
        vcltest::ClickAt(f->Image1, x, y, CtrlShiftAlt);
        EXPECT_EQ(HiddenClickCount, 1);
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
    EXPECT_EQ(HiddenClickCount, 1) << "the count outlives the window";
    HiddenClickCount = 6;
    Open([&](TForm510* f) {
        EXPECT_TRUE(f->Button1->Visible()) << "opens in the export mode";
        EXPECT_FALSE(f->Drawn());
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
}

// Two years exported into the output folder: decoded JPEGs of the chart picture, the moments
// against Swiss Ephemeris, the tab left as the last year's solar return.
TEST_F(Timing, ExportsTwoYearsOfSolarReturnPictures)
{
    HiddenClickCount = 6;
    std::vector<sm::TTimingExported> exported;
    Open([&](TForm510* f) {
        f->Edit1->Text = "2000";
        f->Edit2->Text = "2001";
        vcltest::Click(f->Button1);
        EXPECT_EQ(f->Label1->Caption(), sm::CompletionText);
        EXPECT_EQ(sm::CompletionText.size(), 54u);
        exported = f->Exported();
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(exported.size(), 2u);
    EXPECT_EQ(FilesIn(Out), (std::vector<std::string>{"東京2000回帰.jpg", "東京2001回帰.jpg"}));

    // the moments: that year's return, compared in terrestrial time (the engine's Delta T and
    // Swiss Ephemeris' part by seconds in the years to come)
    double sun[6];
    char err[AS_MAXCH] = {0};
    ASSERT_GE(swe_calc(Etnatal / 86400.0 + 2400000.5, SE_SUN, Frame, sun, err), 0) << err;
    double worst = 0;
    for (const sm::TTimingExported& e : exported) {
        SCOPED_TRACE(e.Year);
        EXPECT_EQ(e.Path, Out + "東京" + std::to_string(e.Year) + "回帰.jpg");
        const double birthday = JdUTOfPacked(e.Year * 10000.0 + 101, 120000);
        const double ours = e.Moment / 86400.0 + 2400000.5;
        const double ref = swe_solcross(sun[0], birthday - 10, Frame, err);
        EXPECT_LE(std::fabs(ours - ref) * 86400, 4.0);
        EXPECT_LE(std::fabs(JdUTOfPacked(e.Dymd, e.Dhms) - birthday), 2.0);
        worst = std::max(worst, std::fabs(ours - ref) * 86400);
    }
    std::printf("  export: worst return minus swe_solcross_ut %.3f s (tolerance 4 s)\n", worst);

    // the pictures: JPEGs of the chart picture, the last one what the chart shows now
    const QImage shown = ChartPaneImage[1]->Picture->Bitmap->ToImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QImage> pictures;
    for (const sm::TTimingExported& e : exported) {
        QImage img(QString::fromStdString(e.Path), "JPG");
        ASSERT_FALSE(img.isNull()) << e.Path;
        EXPECT_EQ(img.size(), shown.size());
        pictures.push_back(img.convertToFormat(QImage::Format_RGB32));
    }
    auto meanDifference = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return sum / (3.0 * a.width() * a.height());
    };
    ASSERT_EQ(pictures.size(), 2u);
    const double same = meanDifference(pictures[1], shown), other = meanDifference(pictures[0], shown);
    EXPECT_LT(same, 3.0) << "the 2001 picture is the chart as drawn for 2001";
    EXPECT_GT(other, same * 1.5) << "the 2000 picture shows another chart";

    // the tab: the last year's solar return
    EXPECT_EQ(ChartV[0].TITRAN, 1);
    EXPECT_EQ(ChartV[0].TabName, LanguageDataStr2[495]);
    EXPECT_EQ(ChartV[0].TData.Dymd, exported[1].Dymd);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101) << "the natal data stay";
}

TEST_F(Timing, ExportRefusesBadYearsAndStopsOnAFailure)
{
    HiddenClickCount = 6;
    struct Row {
        const char* First;
        const char* Last;
        std::string Folder;    // below the output folder
        std::string Blocker;   // a folder in the way of one picture
        std::string Message;   // part of the one message; empty none
        std::string Year;      // the year the message names
        std::vector<std::string> Files;  // what the output folder holds afterwards
    };
    const std::string blocked = "東京2001回帰.jpg";
    const Row rows[] = {
        {"2001", "2000", "", "", "", "", {}},  // first after last: nothing, and still completed
        {"20x0", "2001", "", "", "'20x0' は有効な整数ではありません", "", {}},
        {"2000", "", "", "", "'' は有効な整数ではありません", "", {}},
        // no such folder: stops at the first year
        {"2000", "2002", "missing/", "", "missing/東京2000回帰.jpg", "2000", {}},
        // the second picture cannot take its name: the first stays, no temporary file is left
        {"2000", "2002", "", blocked, Out + blocked, "2001", {"東京2000回帰.jpg", blocked}},
        // beyond the ephemeris: no return to take a picture of
        {"9000", "9001", "", "", Out + "東京9000回帰.jpg", "9000", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.First << ".." << r.Last << " " << r.Folder << r.Blocker);
        Dialogs->Requests.clear();
        fs::remove_all(Out);
        fs::create_directories(Out);
        if (!r.Blocker.empty()) fs::create_directories(Out + r.Blocker + "/inside");
        BaseSettei.OUTPUTDAT = Out + r.Folder;
        Open([&](TForm510* f) {
            f->Edit1->Text = r.First;
            f->Edit2->Text = r.Last;
            vcltest::Click(f->Button1);
            EXPECT_EQ(f->Exported().size(), r.Files.empty() ? 0 : r.Files.size() - 1);
            EXPECT_EQ(f->Label1->Caption() == sm::CompletionText, r.Message.empty());
            vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        const std::vector<std::string> m = Messages();
        if (r.Message.empty()) {
            EXPECT_TRUE(m.empty());
        } else {
            // beyond the ephemeris the chart reports its failed read first, naming the file's dates
            const bool read = r.First == std::string("9000");
            ASSERT_EQ(m.size(), read ? 2u : 1u);
            if (read) {
                EXPECT_EQ(m[0], "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
            }
            EXPECT_NE(m.back().find(r.Message), std::string::npos) << m.back();
            EXPECT_NE(m.back().find(r.Year), std::string::npos) << "names the year: " << m.back();
        }
        EXPECT_EQ(FilesIn(Out), r.Files);
    }
}

// The export computes one chart after another on the current tab. A year the chart cannot be
// computed for (beyond the ephemeris) gives way to the charts as they last could be computed, as
// after any other command: refused at the first year, the tab as it was before the export; at a
// later year, the return of the last year exported. The chart is drawn from that state, and no
// picture is taken of it under the refused year's name. The refused seed had stayed on the tab,
// with an empty chart.
TEST_F(Timing, ARefusedYearGivesTheChartsBackAsTheyLastCouldBeComputed)
{
    HiddenClickCount = 6;
    const ChartVal before = ChartV[0];
    ASSERT_TRUE(ChartPaneValid[1]);
    const struct {
        const char* First;
        const char* Last;
        const char* Refused;
        std::vector<std::string> Files;
    } rows[] = {
        {"9000", "9001", "9000", {}},
        {"2399", "2400", "2400", {"東京2399回帰.jpg"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.First);
        Dialogs->Requests.clear();
        fs::remove_all(Out);
        fs::create_directories(Out);
        ChartV[0] = before;
        Form->ChartWrite(Form);
        std::vector<sm::TTimingExported> exported;
        Open([&](TForm510* f) {
            f->Edit1->Text = r.First;
            f->Edit2->Text = r.Last;
            vcltest::Click(f->Button1);
            exported = f->Exported();
            vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        const std::vector<std::string> m = Messages();
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0], "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
        EXPECT_NE(m[1].find(Out + "東京" + r.Refused + "回帰.jpg"), std::string::npos) << m[1];
        EXPECT_EQ(FilesIn(Out), r.Files);
        ASSERT_EQ(exported.size(), r.Files.size());

        EXPECT_TRUE(ChartPaneValid[1]) << "the chart is drawn from the state it went back to";
        EXPECT_EQ(ChartPaneTab[1], 0);
        const ChartVal& now = ChartV[0];
        EXPECT_EQ(now.NData1[0].Dymd, 19900101);
        if (exported.empty()) {
            EXPECT_EQ(now.TITRAN, before.TITRAN);
            EXPECT_EQ(now.TabName, before.TabName);
            EXPECT_EQ(now.TData.Dymd, before.TData.Dymd);
            EXPECT_EQ(now.TData.Dhms, before.TData.Dhms);
        } else {
            EXPECT_EQ(now.TITRAN, 1);
            EXPECT_EQ(now.TabName, LanguageDataStr2[495]);
            EXPECT_EQ(now.TData.Dymd, exported.back().Dymd);
            EXPECT_EQ(now.TData.Dhms, exported.back().Dhms);
        }
    }
}

TEST_F(Timing, ExportReplacesAnEarlierPicture)
{
    HiddenClickCount = 6;
    const std::string path = Out + "東京2000回帰.jpg";
    { std::FILE* f = std::fopen(path.c_str(), "wb"); ASSERT_NE(f, nullptr); std::fputs("not a picture", f); std::fclose(f); }
    Open([&](TForm510* f) {
        f->Edit1->Text = "2000";
        f->Edit2->Text = "2000";
        vcltest::Click(f->Button1);
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
    EXPECT_TRUE(Messages().empty());
    const QImage img(QString::fromStdString(path), "JPG");
    EXPECT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), ChartPaneImage[1]->Picture->Bitmap->Width());
}

// A picture that cannot be written is told with its path, the cause in the words of every failed
// save of the suite, and the file as it was stays: a folder under its name, a link to a full disk
// (the picture goes through the writer every save uses, whose read-only case
// writer_table_tests runs without root's rights). The picture had
// gone under a name of its own and was renamed over the old one, which took a link's place
// without a word, and told a folder in English.
TEST_F(Timing, AFailedPictureIsToldWithItsCauseAndTheOldOneKept)
{
    HiddenClickCount = 6;
    const std::string name = "東京2000回帰.jpg";
    const std::string path = Out + name;
    struct Row {
        const char* Name;
        rtl::TUnwritable Cause;
        std::function<void()> Put;
        std::function<std::string()> Seen;  // what stands at the path
    };
    const auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const Row rows[] = {
        {"folder in its place", rtl::TUnwritable::Folder, [&] { fs::create_directories(path + "/inside"); },
         [&] { return fs::is_directory(path) ? std::string("<folder>") : bytes(); }},
        {"link to a full disk", rtl::TUnwritable::DiskFull, [&] { fs::create_symlink("/dev/full", path); },
         [&] { return fs::is_symlink(path) ? "<link to " + fs::read_symlink(path).string() + ">" : bytes(); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        Dialogs->Requests.clear();
        fs::remove_all(Out);
        fs::create_directories(Out);
        r.Put();
        const std::string before = r.Seen();
        Open([&](TForm510* f) {
            f->Edit1->Text = "2000";
            f->Edit2->Text = "2000";
            vcltest::Click(f->Button1);
            EXPECT_TRUE(f->Exported().empty());
            vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        const std::vector<std::string> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find(path), std::string::npos) << m[0];
        EXPECT_NE(m[0].find(rtl::UnwritableCause(r.Cause)), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("2000"), std::string::npos) << "names the year: " << m[0];
        EXPECT_EQ(r.Seen(), before) << "the file as it was is not kept";
        EXPECT_EQ(FilesIn(Out), std::vector<std::string>{name}) << "nothing of the failed picture is left beside it";
    }
}

TEST_F(Timing, AHostilePersonNameStaysInTheOutputFolder)
{
    HiddenClickCount = 6;
    ChartV[0].NData1[0].Dnam = "../../escape/名前:\t";
    const std::vector<std::string> around = FilesIn(Dir);
    Open([&](TForm510* f) {
        f->Edit1->Text = "2000";
        f->Edit2->Text = "2000";
        vcltest::Click(f->Button1);
        ASSERT_EQ(f->Exported().size(), 1u);
        EXPECT_EQ(fs::path(f->Exported()[0].Path).lexically_normal().parent_path(),
                  fs::path(Out).lexically_normal().parent_path());
        vcltest::PressKey(f, vcl::VK_ESCAPE);
    });
    EXPECT_EQ(FilesIn(Out), std::vector<std::string>{"______escape_名前__2000回帰.jpg"});
    EXPECT_EQ(FilesIn(Dir), around) << "nothing written beside the output folder";
    EXPECT_FALSE(fs::exists(fs::path(Out + "../../escape").lexically_normal()));
}

}  // namespace
