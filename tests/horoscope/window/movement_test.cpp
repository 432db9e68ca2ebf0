// The sensitive-point movement window, opened through the chart window's menu on a chart the
// engine computed (1990-01-01 12:00 JST, Tokyo): its opening state, the rings, the interval items
// and the points they hide, the keys, the modes, the input boxes and printing into a PDF file.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QThread>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/missing_file_texts.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/point_movement.h"
#include "horoscope/tools/windows/form503.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace mv = TEV64nptKZ503kanjutenedou;
using mv::TForm503;

constexpr double TokyoLon = 139.7667;
constexpr double TokyoLat = 35.6833;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int PdfPages(const std::string& pdf)
{
    const std::regex page(R"(/Type\s*/Page[^s])");  // page objects, not the page tree
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Types characters into a window the way the keyboard sends them, each key event carrying its
// text (a half-width kana too), all before the event loop runs again.
void TypeKeys(vcl::TWinControl* control, const std::string& text)
{
    QWidget* w = control->Widget();
    w->setFocus();
    for (const QChar c : QString::fromUtf8(text.c_str())) {
        const int key = c.unicode() < 128 ? static_cast<int>(QChar(c).toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Lets the event loop run until the window's pending recomputation has run (its timer fires
// within a few milliseconds; the loop gives up after a few seconds and the counts then fail).
void WaitForRecompute(TForm503* f)
{
    for (int i = 0; i < 1000 && f->Timer1->Enabled(); ++i) {
        vcltest::ProcessEvents();
        QThread::msleep(5);
    }
    vcltest::ProcessEvents();
}

class Movement : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("movement_");
        if (HasFatalFailure()) return;
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, TokyoLon, TokyoLat, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {19900101, 120000, TokyoLon, TokyoLat, "経過", "東京都千代田区", "", 0, true};
        ChartV[0].TIHOUSE = 0;
        ZasouSenMode = 1;
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
    }
    // Opens the window through the menu; drive runs while it is shown and must close it.
    void Open(const std::function<void(TForm503*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item("N503");
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm503*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            EXPECT_EQ(mv::Form503, f);
            ran = true;
            drive(f);
            if (f->ModalResult() == vcl::mrNone) f->Close();
        });
        m->Click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(mv::Form503, nullptr);
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    static int CheckedItem(TForm503* f)
    {
        int checked = -1, count = 0;
        for (std::size_t k = 0; k < f->Kankaku.size(); ++k)
            if (f->Kankaku[k]->Checked()) {
                checked = static_cast<int>(k);
                ++count;
            }
        return count == 1 ? checked : -2;
    }
};

TEST_F(Movement, OpensOnTheTransitMomentWithTheDayItemAndWalksTheRings)
{
    mv::kankakustr = "10y";  // left by an earlier opening
    const int64_t trans = Ettrans;
    ASSERT_EQ(trans, TEV64vmqxcommA1::DYDTtoEphmerisTime(19900101, 120000, 0.375, 0));
    Open([&](TForm503* f) {
        EXPECT_EQ(F70FET, trans);
        EXPECT_EQ(F70DET, 8640);
        EXPECT_EQ(CheckedItem(f), 3);
        EXPECT_EQ(mv::kankakustr, "1d") << "the caption names the step in use";
        EXPECT_EQ(mv::linenumber, 0);
        EXPECT_EQ(mv::AspectViewMove, 1);
        EXPECT_EQ(f->Caption(), LanguageDataStr2[408] + LanguageDataStr[290]);
        EXPECT_EQ(f->N9->Caption(), LanguageDataStr2[407]);
        EXPECT_EQ(f->N1->Caption(), LanguageDataStr[291]);
        EXPECT_EQ(f->N4->Caption(), LanguageDataStr2[1]);
        // The first sample is the chart's transit Sun: against Swiss Ephemeris.
        ASSERT_TRUE(mv::MoveSampleRead[0]);
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
        double x[6];
        char err[256];
        ASSERT_GE(swe_calc_ut(swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL), SE_SUN, SEFLG_SWIEPH | SEFLG_NOGDEFL, x, err), 0);
        EXPECT_NEAR(TEV64vmqxcommA1::DC180(mv::MovePoint[0][0].LP - x[0]), 0, 0.003);

        // ← from ring 0 wraps to 10, → from 10 back to 0; each redraws.
        const int drawn = f->Drawings();
        vcltest::PressKey(f, vcl::VK_LEFT);
        EXPECT_EQ(mv::linenumber, 10);
        vcltest::PressKey(f, vcl::VK_RIGHT);
        EXPECT_EQ(mv::linenumber, 0);
        vcltest::PressKey(f, vcl::VK_RIGHT);
        vcltest::PressKey(f, vcl::VK_RIGHT);
        vcltest::PressKey(f, vcl::VK_RIGHT);
        EXPECT_EQ(mv::linenumber, 3);
        EXPECT_EQ(f->Drawings(), drawn + 5);
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form503_movement.png");
        vcltest::PressKey(f, vcl::VK_ESCAPE);
        EXPECT_EQ(f->ModalResult(), 1);
    });
    EXPECT_EQ(Ettrans, trans) << "the chart's transit moment stays";
    EXPECT_EQ(F70FET, trans) << "the start outlives the window";
}

TEST_F(Movement, IntervalItemsHideThePointsTheirStepIsTooCoarseFor)
{
    struct TCase {
        int Item;
        std::vector<int> Shown, Hidden;
    };
    const TCase cases[] = {
        {6, {5, 6, 9, 15}, {0, 1, 2, 3, 4}},    // 1y: Sun to Mars hidden
        {2, {0, 1, 9}, {10, 11, 12, 13, 14}},   // 6h: the angles hidden
        {1, {0, 1, 10, 11, 12, 13, 14}, {}},    // 1h: the angles shown
        {7, {5, 6, 9, 15}, {0, 1, 4, 10}},     // 5y: Jupiter to Pluto and the lunar node
        {8, {5, 6, 9, 15}, {0, 1, 4, 10}},     // 10y: the same
    };
    for (std::size_t k = 10; k <= 14; ++k) Vbyte[k][2] = 0;  // the angles in the transit ring
    Open([&](TForm503* f) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(mv::MoveIntervals[static_cast<std::size_t>(c.Item)].Caption);
            const int before = f->Recomputes();
            f->Kankaku[static_cast<std::size_t>(c.Item)]->Click();
            EXPECT_EQ(f->Recomputes(), before + 1);
            EXPECT_EQ(F70DET, mv::MoveIntervals[static_cast<std::size_t>(c.Item)].Seconds);
            EXPECT_EQ(mv::kankakustr, mv::MoveIntervals[static_cast<std::size_t>(c.Item)].Caption);
            EXPECT_EQ(CheckedItem(f), c.Item);
            for (int p : c.Shown) EXPECT_TRUE(f->DrawnPoints()[static_cast<std::size_t>(p)]) << "point " << p;
            for (int p : c.Hidden) EXPECT_FALSE(f->DrawnPoints()[static_cast<std::size_t>(p)]) << "point " << p;
        }
        // Progressed mode shows the 10y trails; the mode's texts swap; the chart's moments stay.
        const int64_t trans = Ettrans, progr = Etprogr;
        f->N9->Click();
        EXPECT_EQ(KanjutenProgress, 1);
        EXPECT_EQ(f->Caption(), LanguageDataStr2[407] + LanguageDataStr[290]);
        EXPECT_EQ(f->N9->Caption(), LanguageDataStr2[408]);
        EXPECT_TRUE(f->DrawnPoints()[0]);
        EXPECT_TRUE(f->DrawnPoints()[10]);
        EXPECT_EQ(Ettrans, trans);
        EXPECT_EQ(Etprogr, progr);
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form503_progressed_10y.png");
        f->N9->Click();
        EXPECT_EQ(KanjutenProgress, 0);
        // Ctrl+A's item toggles the aspect lines.
        f->N5->Click();
        EXPECT_EQ(mv::AspectViewMove, 0);
        f->N5->Click();
        EXPECT_EQ(mv::AspectViewMove, 1);
    });
}

TEST_F(Movement, CharacterKeysMoveTheStartAndABurstRecomputesOnce)
{
    Open([&](TForm503* f) {
        vcltest::ProcessEvents();
        const int64_t start = F70FET;
        const int before = f->Recomputes();
        // Three days on, one year back with the kana of the c key, an hour on with W, a second back.
        TypeKeys(f, "sssｿW3");
        EXPECT_EQ(f->Recomputes(), before) << "nothing recomputed while keys are queued";
        WaitForRecompute(f);
        EXPECT_EQ(F70FET, start + 3 * 86400 - 31556926 + 3600 - 1);
        EXPECT_EQ(f->Recomputes(), before + 1) << "the queued keys are taken first, then one recomputation";
        const int64_t moved = F70FET;
        TypeKeys(f, "b5+");
        vcltest::ProcessEvents();  // keys without a move
        EXPECT_EQ(F70FET, moved);
        EXPECT_EQ(f->Recomputes(), before + 1);
        // The samples follow the new start: the Sun's first sample a year and a bit earlier.
        ASSERT_TRUE(mv::MoveSampleRead[0]);
        swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
        double x[6];
        char err[256];
        const double jdTT = static_cast<double>(moved) / 86400.0 + 2400000.5;
        ASSERT_GE(swe_calc(jdTT, SE_SUN, SEFLG_SWIEPH | SEFLG_NOGDEFL, x, err), 0);
        EXPECT_NEAR(TEV64vmqxcommA1::DC180(mv::MovePoint[0][0].LP - x[0]), 0, 0.003);
    });
}

TEST_F(Movement, AFailedReadIsReportedOnceForEachRecomputation)
{
    vcltest::TDialogScript dialogs;
    BaseSettei.EPHEMERIS = Dir + "missing_ephemeris.dat";
    Open([&](TForm503* f) {
        // The opening computation: one message for 101 failed samples, none of them data.
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Kind, vcl::dkMessage);
        EXPECT_EQ(dialogs->Requests[0].Text, TEV64vmqxcommA1::EphemerisFileMissingText(BaseSettei.EPHEMERIS));
        for (bool r : mv::MoveSampleRead) EXPECT_FALSE(r);
        // A burst of keys is one recomputation, so one more message.
        TypeKeys(f, "ssss");
        WaitForRecompute(f);
        EXPECT_EQ(dialogs->Requests.size(), 2u);
        // A ring change only redraws: nothing read, nothing said.
        vcltest::PressKey(f, vcl::VK_RIGHT);
        EXPECT_EQ(dialogs->Requests.size(), 2u);
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form503_no_ephemeris.png");
    });
}

TEST_F(Movement, InputBoxesSetTheStartDateAndTime)
{
    vcltest::TDialogScript dialogs;
    Open([&](TForm503* f) {
        dialogs->ThenAnswer(vcl::mrOk, "19950315");
        f->N1->Click();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Kind, vcl::dkInput);
        EXPECT_EQ(dialogs->Requests[0].Caption, LanguageDataStr[291]);
        EXPECT_EQ(dialogs->Requests[0].Text, LanguageDataStr[298]);
        EXPECT_EQ(dialogs->Requests[0].Value, "19900101");
        EXPECT_EQ(F70FET, TEV64vmqxcommA1::DYDTtoEphmerisTime(19950315, 120000, BaseSettei.ddu, EPT));
        dialogs->ThenAnswer(vcl::mrOk, "063000");
        f->N2->Click();
        EXPECT_EQ(dialogs->Requests[1].Value, "120000");
        EXPECT_EQ(F70FET, TEV64vmqxcommA1::DYDTtoEphmerisTime(19950315, 63000, BaseSettei.ddu, EPT));
        // Cancel keeps the start (the box gives back its preset) and still redraws.
        const int64_t kept = F70FET;
        const int drawn = f->Drawings();
        dialogs->ThenAnswer(vcl::mrCancel);
        f->N1->Click();
        EXPECT_EQ(F70FET, kept);
        EXPECT_EQ(f->Drawings(), drawn + 1);
        // A typed date is the real moment it names; text that is no date is refused with the
        // message and keeps the moment and the picture.
        struct Row { const char* Item; const char* Answer; bool Ok; double WantDate, WantTime; };
        const Row rows[] = {
            {"N1", "19950230", true, 19950302, 63000},  // 30 February is 2 March in 1995
            {"N2", "247000", true, 19950303, 11000},   // 24:70 is 01:10 of the next day
            {"N1", "1995x315", false, 0, 0},
            {"N2", "6:30", false, 0, 0},
            {"N1", "19950101.5", false, 0, 0},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.Answer);
            dialogs->Requests.clear();
            const int64_t before = F70FET;
            const int drawings = f->Drawings();
            dialogs->ThenAnswer(vcl::mrOk, r.Answer);
            (std::string(r.Item) == "N1" ? f->N1 : f->N2)->Click();
            if (r.Ok) {
                EXPECT_EQ(F70FET, TEV64vmqxcommA1::DYDTtoEphmerisTime(r.WantDate, r.WantTime, BaseSettei.ddu, EPT));
                EXPECT_EQ(dialogs->Requests.size(), 1u);
            } else {
                EXPECT_EQ(F70FET, before);
                EXPECT_EQ(f->Drawings(), drawings);
                ASSERT_EQ(dialogs->Requests.size(), 2u);
                EXPECT_EQ(dialogs->Requests[1].Text, "日付と時刻は数字で入力してください");
            }
        }
    });
}

TEST_F(Movement, PrintsOnePagePdfAndComesBackToTheScreen)
{
    vcltest::TDialogScript dialogs;
    std::string out = BaseSettei.OUTPUTDAT;
    if (!out.empty() && out.back() != '/') out += '/';
    fs::create_directories(out);
    Open([&](TForm503* f) {
        const double screenUnit = f->DrawnLayout().MFS;
        dialogs->ThenAnswer(vcl::mrOk);  // print dialog
        dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        f->N6->Click();
        EXPECT_EQ(PrintingNow, 0);
        EXPECT_EQ(PrintDotPerMM, vcl::Printer()->PixelsPerInchX / 25);
        EXPECT_DOUBLE_EQ(f->DrawnLayout().MFS, screenUnit) << "the screen is drawn again after the page";
    });
    std::vector<std::string> pdfs;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    ASSERT_EQ(pdfs.size(), 1u);
    const std::string pdf = Bytes(pdfs[0]);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_GT(pdf.size(), 8000u) << "the page holds the disc and the table";
    const std::string png = pdfs[0] + ".png";
    if (std::system(("pdftoppm -r 40 -png -singlefile '" + pdfs[0] + "' '" + pdfs[0] + "' 2>/dev/null").c_str()) == 0)
        fs::copy_file(png, Shots() + "/horoKZ_form503_printed.png", fs::copy_options::overwrite_existing);
}

}  // namespace
