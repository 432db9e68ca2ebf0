// The ephemeris table window, opened through the chart window's menu on an engine-computed
// chart (1990-01-01 12:00 +09:00, Tokyo), offscreen.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/windows/form502.h"
#include "horoscope/tools/windows/form505.h"
#include "horoscope/window/form001.h"
#include "tests/damaged_ephemeris.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace er = TEV64nptKZ502TENMONRK;
namespace hs = TEV64nptKZ505harfsum;

// Splits text at each CR LF pair, and pushes the tail only when bytes remain after the last pair.
// So "a\r\nb\r\n" and "a\r\nb" both give {"a","b"}, and "" gives an empty vector.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Each search restarts two bytes past the pair just found, so a lone CR or LF stays inside its
    // line.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, p - from));
        from = p + 2;
    }
    if (from != text.size()) lines.push_back(text.substr(from));  // a tail without CR LF
    return lines;
}

// Each test starts on a chart window whose tab holds a Tokyo natal record and a transit record for
// 2000-01-01 00:00 at longitude 135, computed once so the first chart pane is valid.
class TableWindows : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("table_windows_");
        // A fatal failure in OpenWindow ends SetUp here, so no tab fields are written for a window
        // that did not open.
        if (HasFatalFailure()) return;
        ChartVal& tab = ChartV[ChartTabNumber];
        tab.NData1[0].Dymd = 19900101;
        tab.NData1[0].Dhms = 120000;
        tab.NData1[0].Dlon = 139.6917;
        tab.NData1[0].Dlat = 35.6895;
        // The transit record starts as a copy of the natal one, so it keeps the natal latitude and
        // the other fields; only its date, time and longitude are replaced below.
        tab.TData = tab.NData1[0];
        tab.TData.Dymd = 20000101;
        tab.TData.Dhms = 0;
        tab.TData.Dlon = 135;
        // With view 2 the table opens on the natal moment; TransitViewsStartFromTheTransitRecord
        // changes the view before opening.
        tab.Vgamen = 2;
        // Computing the chart fills ChartPaneValid and the point positions that the half-sum tests
        // read from NPTPoints.
        Form->ChartWrite(Form);
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed";
    }
    static std::string Shots()
    {
        // The directory is created on every call, so each Grab has a place to write whichever test
        // runs first.
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    // Opens the window through its menu item and runs drive on it.
    void Open(const std::function<void(er::TForm502*)>& drive)
    {
        bool ran = false;
        // The handler must be registered before the click, because the window runs modally and
        // Click returns only after this handler has driven and closed it; a window left with
        // ModalResult mrNone is closed with Escape in Edit1.
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<er::TForm502*>(d);
            // A failed assertion returns from this lambda only, before ran is set, so the
            // EXPECT_TRUE after the click reports it as well.
            ASSERT_NE(f, nullptr);
            ran = true;
            drive(f);
            if (f->ModalResult() == vcl::mrNone) vcltest::PressKey(f->Edit1, vcl::VK_ESCAPE);
        });
        ASSERT_TRUE(Form->Item("N502")->Enabled());
        Form->Item("N502")->Click();
        EXPECT_TRUE(ran);
    }
    // Scripts the answers to message and input dialogs and records each request; tests read
    // Requests and clear it between steps.
    vcltest::TDialogScript Dialogs;
};

TEST_F(TableWindows, OpensOnTheNatalMomentAndCopiesTwentyOneRows)
{
    std::string copied;
    Open([&](er::TForm502* f) {
        EXPECT_EQ(f->Caption(), LanguageDataStr[266]);
        EXPECT_EQ(f->CheckBox1->Caption(), LanguageDataStr[269]);
        EXPECT_EQ(f->Edit1->Text(), "19900101");
        EXPECT_EQ(f->Edit2->Text(), "120000");
        EXPECT_EQ(f->Edit3->Text(), "1");
        EXPECT_EQ(f->Edit4->Text(), "0");
        EXPECT_EQ(f->ComboBox1->ItemIndex(), 0);
        EXPECT_EQ(f->ComboBox1->Items->Count, 24);
        EXPECT_EQ(f->ComboBox2->Items->Count, 25);
        EXPECT_EQ(er::LastTable.Lon, 139.6917) << "the natal place";
        // Item 1 of the second list adds the Moon as a second point column, which the header and
        // row patterns below expect.
        vcltest::ChooseItem(f->ComboBox2, 1);  // the Moon
        f->CheckBox1->Checked = true;
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form502_ephemeris.png");
        // The clipboard is emptied first, so a copy that writes nothing leaves copied empty and
        // stops at the ASSERT.
        vcl::Clipboard()->AsText = "";
        f->N1->Click();
        copied = vcl::Clipboard()->AsText;
    });
    ASSERT_FALSE(copied.empty());
    ASSERT_EQ(copied.substr(copied.size() - 2), "\r\n") << "every line ends with CR LF";
    const auto lines = SplitCrLf(copied);
    // One row per day from the natal day, at the interval of 1 day shown in Edit3.
    ASSERT_EQ(lines.size(), 22u) << "a header and 21 rows";
    const std::string sun = "\xEE\x80\x80", moon = "\xEE\x80\x81";
    // The date-time column is 16 characters (8 digits, a blank, 6 digits, a blank). Each point's
    // header is its glyph and 13 blanks, the width of a row cell (5 for the degree, 1 mark, 6 for
    // the declination, 1 blank), but the last point has only 6 trailing blanks.
    EXPECT_EQ(lines[0], std::string(16, ' ') + sun + std::string(6, ' ') + std::string(7, ' ') + moon + std::string(6, ' '));
    // Each row: local date and time, then per point the sign glyph, the degree, the motion
    // mark, the declination and one blank.
    const std::string cell = "\xEE\x80[\xAF-\xBA][0-2][0-9]\\.[0-9]{2}[ RS][+-][0-9]{2}\\.[0-9]{2} ";
    const std::regex row("([0-9]{8} [0-9]{6}) " + cell + cell);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, row)) << i << ": " << lines[i];
        // Row i is expected at 12:00:00 on 1990-01-i; i below 10 gets a leading zero, so row 9 is
        // 19900109 and row 21 is 19900121.
        const std::string date = "199001" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        EXPECT_EQ(m[1].str(), date + " 120000");
    }
    // The Sun on 1990-01-01 stands in Capricorn (sign 9, U+E038), about 10.9 degrees in.
    EXPECT_EQ(lines[1].substr(16, 3), "\xEE\x80\xB8");
    // The date and time take bytes 0 to 15, the sign glyph takes the three UTF-8 bytes 16 to 18,
    // and the whole degrees follow at 19.
    EXPECT_EQ(lines[1].substr(19, 2), "10");
}

// A damaged file (zeros throughout, or zeros over the blocks of the table's first days) had its
// box shown twice as the window opened (the showing draws the table again), and the middle one
// told only that no position could be read. One box names the damaged file; a redraw of the
// window does not tell it again, 再表示 does.
TEST_F(TableWindows, ADamagedFileIsToldOnceAsTheWindowOpens)
{
    namespace support = testsupport;
    const std::vector<support::TDamagedEphemeris> wholly = support::WriteDamagedEphemerisFiles(Dir + "damaged");
    const std::string middle = Dir + "damaged/middle.dat";
    // Copies the suite's ephemeris to middle, with zeros around the day number of 1990-01-01, the
    // table's first day.
    support::WriteEphemerisZeroedAround(vcltest::SuiteDir() + "/eph/TEV64eph.dat", middle,
                                        support::EphemerisDayNumber(1990, 1, 1));
    const struct {
        const char* Name;
        std::string Path;
    } cases[] = {{"a file of zeros", wholly[0].Path}, {"zeros over the table's first days", middle}};
    // Collects only the texts of message boxes and skips other dialog kinds, such as file choices.
    const auto messages = [&] {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
        return m;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The path is set before the window opens, so the draw during the showing already reads
        // the damaged file.
        BaseSettei.EPHEMERIS = c.Path;
        Dialogs->Requests.clear();
        Open([&](er::TForm502* f) {
            vcltest::ProcessEvents();
            const std::vector<std::string> once{support::DamagedEphemerisMessage(c.Path)};
            EXPECT_EQ(messages(), once);
            vcltest::PressKey(f->Edit1, vcl::VK_PRIOR);  // a larger window draws again
            vcltest::ProcessEvents();
            EXPECT_EQ(messages(), once);
            // Button1 asks for the table again, and that request is expected to show the box a
            // second time.
            vcltest::Click(f->Button1);
            EXPECT_EQ(messages().size(), 2u) << "asked again, told again";
        });
    }
}

TEST_F(TableWindows, TransitViewsStartFromTheTransitRecord)
{
    for (int32_t view : {3, 4, 6, 7}) {
        SCOPED_TRACE(view);
        ChartV[ChartTabNumber].Vgamen = view;
        Open([&](er::TForm502* f) {
            EXPECT_EQ(f->Edit1->Text(), "20000101");
            EXPECT_EQ(f->Edit2->Text(), "0");
            EXPECT_EQ(er::LastTable.Lon, 135) << "the transit place";
            // The first drawn text is the first row's date and time, with the time 0 padded to six
            // digits.
            EXPECT_EQ(f->DrawnTexts().front().Text, "20000101 000000");
        });
    }
}

TEST_F(TableWindows, MorePointsWidenTheWindowOnceWithoutALoop)
{
    UseLargeScreen();
    Open([&](er::TForm502* f) {
        const int w0 = f->Width();
        // Chooses item k in point list k for every list after the first, so each of those lists
        // has a point.
        for (int k = 1; k < er::ListCount; ++k) vcltest::ChooseItem(f->PointList(k), k);
        f->CheckBox1->Checked = true;
        vcltest::ProcessEvents();
        // The unit passed to TableWidth is the client height below ControlBand divided by 25, in
        // integer division.
        const int32_t mfs = (f->ClientHeight() - er::ControlBand) / 25;
        const int32_t wanted = er::TableWidth(mfs, 6, true);
        // Only a table wider than 340 pixels changes the width, as the zoom test also checks.
        ASSERT_GT(wanted, 340);
        EXPECT_GT(f->Width(), w0);
        EXPECT_EQ(f->Width(), wanted);
        vcltest::Grab(f, Shots() + "/horoKZ_form502_six_points.png");
        const int32_t draws = f->DrawCount();
        vcltest::Click(f->Button1);
        vcltest::ProcessEvents();
        // Two passes of the event loop let any draw queued by the resize run before the count is
        // read.
        vcltest::ProcessEvents();
        EXPECT_EQ(f->DrawCount(), draws + 1) << "a redraw at the width already set draws once";
        // "無" empties a list again.
        vcltest::ChooseItem(f->ComboBox6, 24);
        // Index 24 is the last item; choosing it clears the selection and stores -1 for that
        // list's point in FplanetNumber[5].
        EXPECT_EQ(f->ComboBox6->ItemIndex(), -1);
        EXPECT_EQ(FplanetNumber[5], -1);
    });
}

TEST_F(TableWindows, AFieldThatIsNoNumberIsRefusedWithAMessage)
{
    Open([&](er::TForm502* f) {
        // The start time is kept so the checks can show that a refused field leaves the table's
        // start unchanged.
        const int64_t fet = er::LastTable.FET;
        f->Edit1->Text = "1990O101";
        // The message box is answered with OK, so the click returns.
        Dialogs->ThenAnswer(vcl::mrOk);
        vcltest::Click(f->Button1);
        ASSERT_FALSE(Dialogs->Requests.empty());
        EXPECT_EQ(Dialogs->Requests.back().Text, er::NotANumberText);
        EXPECT_EQ(f->Edit1->Text(), "19900101") << "the last value is shown again";
        EXPECT_EQ(FDataYYMMDD, 19900101);
        EXPECT_EQ(er::LastTable.FET, fet);
        f->Edit3->Text = "7";
        const std::size_t asked = Dialogs->Requests.size();
        vcltest::Click(f->Button1);
        EXPECT_EQ(Dialogs->Requests.size(), asked) << "good fields draw without a message";
        // Edit3 is the interval in days: 7 becomes DELTA = 7 × 86400 = 604800 seconds.
        EXPECT_EQ(er::LastTable.DELTA, 7 * 86400);
        // An impossible start is the real moment it names, and the fields show it.
        f->Edit1->Text = "19900230";
        f->Edit2->Text = "257000";
        vcltest::Click(f->Button1);
        EXPECT_EQ(Dialogs->Requests.size(), asked);
        // 1990-02-30 is 2 March, and 25:70:00 is 26:10:00, one day and 02:10:00 later, so the
        // start is 3 March 02:10:00, packed as 21000 without its leading zero.
        EXPECT_EQ(f->Edit1->Text(), "19900303");
        EXPECT_EQ(f->Edit2->Text(), "21000");
        EXPECT_EQ(FDataYYMMDD, 19900303);
        EXPECT_EQ(FDataHHMMSS, 21000);
        // FET is the ephemeris time computed from the corrected date and time with the program's
        // zone ddu and EPT.
        EXPECT_EQ(er::LastTable.FET, TEV64vmqxcommA1::DYDTtoEphmerisTime(19900303, 21000, BaseSettei.ddu, EPT));
        // A fraction of a second is no packed time.
        f->Edit2->Text = "0.5";
        vcltest::Click(f->Button1);
        EXPECT_EQ(Dialogs->Requests.size(), asked + 1);
        // After the refusal the field shows the last accepted time again.
        EXPECT_EQ(f->Edit2->Text(), "21000");
    });
    // The accepted interval stays in TenmonDays after the window closes.
    EXPECT_EQ(TenmonDays, 7) << "the interval is offered again next time";
}

TEST_F(TableWindows, FunctionKeysSwitchTheChartsCoordinatesAndZoomKeysTheSize)
{
    UseLargeScreen();
    Open([&](er::TForm502* f) {
        vcltest::PressKey(f->Edit1, vcl::VK_F2);
        EXPECT_EQ(ZahyoMode, 2);
        // The coordinate mode is copied into the table's state as well as the global ZahyoMode.
        EXPECT_EQ(er::LastTable.ZahyoMode, 2);
        const std::regex ra("[0-9]{3}\\.[0-9]{2}");
        bool raShown = false;
        for (const auto& t : f->DrawnTexts()) raShown = raShown || std::regex_match(t.Text, ra);
        EXPECT_TRUE(raShown) << "the equatorial table lists right ascensions";
        vcltest::PressKey(f->Edit1, vcl::VK_F3);
        EXPECT_EQ(ZahyoMode, 4);
        vcltest::PressKey(f->Edit1, vcl::VK_F1);
        EXPECT_EQ(ZahyoMode, 0);

        // Page Up: 1.4142 times the height, then the width; a table wider than 340 pixels at
        // the new height then sets the width.
        const int h0 = f->Height(), w0 = f->Width();
        vcltest::PressKey(f->Edit1, vcl::VK_PRIOR);
        vcltest::ProcessEvents();
        // Page Up multiplies the height by 1.4142 and truncates; for example, 400 becomes 565.
        EXPECT_EQ(f->Height(), static_cast<int>(h0 * 1.4142));
        const int32_t wanted = er::TableWidth((f->ClientHeight() - er::ControlBand) / 25, 1, false);
        // The width follows the table when TableWidth at the new height exceeds 340; otherwise the
        // old width is scaled by 1.4142.
        EXPECT_EQ(f->Width(), wanted > 340 ? wanted : static_cast<int>(w0 * 1.4142));
        const int h1 = f->Height();
        vcltest::PressKey(f->Edit1, vcl::VK_NEXT);
        vcltest::ProcessEvents();
        // Page Down scales the height by 0.7071, truncated.
        EXPECT_EQ(f->Height(), static_cast<int>(h1 * 0.7071));
        f->Width = 340;
        const int h2 = f->Height();
        vcltest::PressKey(f->Edit1, vcl::VK_NEXT);
        // At a width of 340, Page Down leaves the size as it is.
        EXPECT_EQ(f->Height(), h2) << "no smaller than 340 wide";
    });
}

// ---- half sums ----

class HalfSumWindow : public TableWindows {
protected:
    // Works like Open, but for the half-sum window on N505. The event loop runs before drive so
    // the draw during the showing is complete, and Escape goes to the form itself.
    void Open505(const std::function<void(hs::TForm505*)>& drive)
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<hs::TForm505*>(d);
            ASSERT_NE(f, nullptr);
            ran = true;
            vcltest::ProcessEvents();
            drive(f);
            if (f->ModalResult() == vcl::mrNone) vcltest::PressKey(f, vcl::VK_ESCAPE);
        });
        ASSERT_TRUE(Form->Item("N505")->Enabled());
        Form->Item("N505")->Click();
        EXPECT_TRUE(ran);
    }
};

TEST_F(HalfSumWindow, DrawsWhenShownThenFollowsItsMenu)
{
    UseLargeScreen();
    Open505([&](hs::TForm505* f) {
        ASSERT_EQ(f->DrawnEntries().size(), 51u) << "the showing drew the 40 axes";
        // The caption joins the two strings with an ideographic space and ends with the harmonic
        // number, HN=8.
        EXPECT_EQ(f->Caption(), LanguageDataStr[310] + "　" + LanguageDataStr2[406] + "  HN=8");
        double last = -1;
        for (const auto& e : f->DrawnEntries()) {
            EXPECT_GE(e.Value, last) << "sorted by dial position";
            // With harmonic 8 the dial spans 360 / 8 = 45 degrees, so every sorted value lies in
            // [0, 45).
            EXPECT_LT(e.Value, 45);
            last = e.Value;
        }
        // The Sun's entry is its natal longitude on the 45-degree dial.
        const std::string sunName = mpPointName[0];
        bool found = false;
        for (const auto& e : f->DrawnEntries())
            if (e.Name == sunName) {
                found = true;
                // DialReduce folds the natal Sun's longitude onto the 45-degree dial of harmonic
                // 8.
                EXPECT_NEAR(e.Value, hs::DialReduce(NPTPoints[0][0][1].LP, 8), 1e-12);
            }
        EXPECT_TRUE(found);
        vcltest::Grab(f, Shots() + "/horoKZ_form505_half_sums_40.png");

        f->N5->Click();  // 全軸
        // Mode 1 lists every axis, 277 entries in place of 51.
        EXPECT_EQ(HarfSumAxisMode, 1);
        EXPECT_EQ(f->DrawnEntries().size(), 277u);
        vcltest::Grab(f, Shots() + "/horoKZ_form505_half_sums_all.png");

        f->N4->Click();  // ４０軸
        f->N3->Click();  // Ｔ
        // Ｔ switches the tab to view 4 and names the transit in the caption.
        EXPECT_EQ(ChartV[ChartTabNumber].Vgamen, 4);
        EXPECT_NE(f->Caption().find(LanguageDataStr2[408]), std::string::npos);
        // The Moon of 2000-01-01 stands far from the natal one of 1990-01-01.
        ASSERT_GT(std::abs(NPTPoints[1][2][1].LP - NPTPoints[1][0][1].LP), 1);
        found = false;
        for (const auto& e : f->DrawnEntries())
            if (e.Name == mpPointName[1]) {
                found = true;
                EXPECT_NEAR(e.Value, hs::DialReduce(NPTPoints[1][2][1].LP, 8), 1e-12) << "the transit ring";
            }
        EXPECT_TRUE(found);
        // Returning to all axes leaves HarfSumAxisMode at 1, which the checks after the window
        // closes expect.
        f->N5->Click();

        // A harmonic number is the whole answer, above 0 and at most 360; anything else is refused
        // with a message and the number in force stays.
        struct Row { bool Ok; const char* Answer; double Hn; bool Refused; };
        const Row rows[] = {{true, "2.5", 2.5, false}, {true, "abc", 2.5, true}, {true, "0", 2.5, true},
                            {true, "1x2", 2.5, true},  {false, "", 2.5, false},   {true, "12", 12, false}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.Answer);
            Dialogs->Requests.clear();
            Dialogs->Then([&r](const vcl::TDialogRequest& q) {
                vcl::TDialogAnswer a;
                a.Result = r.Ok ? vcl::mrOk : vcl::mrCancel;
                // On cancel the script hands back the value the dialog offered, unchanged.
                a.Value = r.Ok ? r.Answer : q.Value;
                return a;
            });
            f->N6->Click();
            // A refusal adds a second request, the message after the input dialog.
            ASSERT_EQ(Dialogs->Requests.size(), r.Refused ? 2u : 1u);
            EXPECT_EQ(Dialogs->Requests[0].Kind, vcl::dkInput);
            EXPECT_EQ(Dialogs->Requests[0].Caption, LanguageDataStr[314]);
            if (r.Refused) {
                EXPECT_EQ(Dialogs->Requests[1].Text, hs::BadDialHarmonicText);
            }
            EXPECT_DOUBLE_EQ(HarfSumHarmonic, r.Hn);
            // Each entry lies below the dial span, for example 144 degrees for 2.5 and 30 for 12.
            for (const auto& e : f->DrawnEntries()) EXPECT_LT(e.Value, 360 / r.Hn);
        }
        const int w0 = f->Width();
        vcltest::PressKey(f, vcl::VK_PRIOR);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), static_cast<int>(w0 * 1.4142));
    });
    EXPECT_EQ(ChartV[ChartTabNumber].Vgamen, 4) << "the view chosen in the window stays";
    EXPECT_EQ(HarfSumAxisMode, 1) << "and so do mode and number, for the next opening";
}

// The 40-axis table at several window sizes: consecutive rows of a column keep a clear pixel
// line between the ink of their kanji, measured on the window's picture.
TEST_F(HalfSumWindow, RowsOfKanjiKeepAClearLineBetweenThem)
{
    // Mode 0 and harmonic 8 are set before opening, so the window starts on the 40-axis table at
    // HN 8 whatever earlier tests left.
    HarfSumAxisMode = 0;
    HarfSumHarmonic = 8;
    Open505([&](hs::TForm505* f) {
        const struct {
            int Width, Height;
        } sizes[] = {{623, 393}, {881, 556}, {440, 277}, {700, 520}, {1000, 560}, {360, 330}};
        for (const auto& size : sizes) {
            f->ClientWidth = size.Width;
            f->ClientHeight = size.Height;
            vcltest::ProcessEvents();
            SCOPED_TRACE(testing::Message() << "client " << f->ClientWidth() << " x " << f->ClientHeight());
            ASSERT_EQ(f->DrawnEntries().size(), 51u);
            const QImage picture = f->Image1->Picture->Bitmap->ToImage();
            const double mfs = hs::HalfSumUnit(picture.width(), picture.height());
            // The layout gives three texts per entry, so texts[k * 3] is the first text of entry
            // k.
            const std::vector<hs::THalfSumText> texts = hs::HalfSumLayout(f->DrawnEntries(), 0, mfs);
            ASSERT_EQ(texts.size(), 51u * 3);

            // Where the kanji's ink lies below the top of its text, in the table's font: drawn
            // alone and unclipped.
            vcl::TBitmap probe;
            probe.SetSize(400, 200);
            probe.Canvas->Brush->Color = 0xFFFFFF;
            probe.Canvas->FillRect(vcl::Rect(0, 0, 400, 200));
            probe.Canvas->Font->Name = hs::HalfSumFontName;
            probe.Canvas->Font->Height = texts[0].FontHeight;
            probe.Canvas->Font->Color = 0;
            probe.Canvas->Brush->Style = vcl::bsClear;
            probe.Canvas->TextOut(10, 50, "冥王星月金軸日木軸");
            int inkTop = 200, inkBottom = -1;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 400; ++x)
                    if ((probe.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                        inkTop = std::min(inkTop, y - 50);
                        inkBottom = std::max(inkBottom, y - 50);
                    }
            // Fails when the probe drew no ink at all.
            ASSERT_GE(inkBottom, inkTop);

            // The bottom-right pixel of the picture gives the background colour.
            const QRgb back = picture.pixel(picture.width() - 1, picture.height() - 1);
            int gaps = 0;
            for (std::size_t k = 0; k + 1 < 51; ++k) {
                // Columns hold 18 rows, so k = 17 and k = 35 end the first two columns and have no
                // next row beneath them.
                if (k % 18 == 17) continue;  // the last row of a column
                const hs::THalfSumText& row = texts[k * 3];
                const hs::THalfSumText& next = texts[(k + 1) * 3];
                ASSERT_EQ(row.X, next.X);
                // Only a strip 12 units wide from the row's X is searched, clipped to the
                // picture's width.
                const int left = row.X, right = std::min(picture.width(), row.X + static_cast<int>(12 * mfs));
                // Between the kanji of this row and those of the next there are lines, and one
                // of them is clear of every text of the two rows (a slash or a symbol may reach a
                // little further than the kanji).
                const int from = row.Y + inkBottom + 1, to = next.Y + inkTop;  // [from, to)
                EXPECT_GE(to - from, 1) << "row " << k << ": no line between the kanji";
                bool clear = false;
                for (int y = from; y < to && !clear; ++y) {
                    int ink = 0;
                    for (int x = left; x < right; ++x) ink += picture.pixel(x, y) != back;
                    clear = ink == 0;
                }
                EXPECT_TRUE(clear) << "row " << k << ": lines " << from << " to " << to - 1;
                ++gaps;
            }
            // The loop runs over k from 0 to 49 and skips 17 and 35, so 48 gaps are checked: 17 in
            // each of the two columns of 18 and 14 in the last column of 15.
            EXPECT_EQ(gaps, 17 + 17 + 14);
            // Entry 17 is the last row of a full column, the lowest row drawn.
            const hs::THalfSumText& last = texts[17 * 3];
            EXPECT_LE(last.Y + inkBottom, picture.height() - 1) << "the longest column stays on the picture";
        }
        vcltest::Grab(f, Shots() + "/horoKZ_form505_rows.png");
    });
}

}  // namespace
