// The harmonic table and the divided-harmonic vibration table, opened through the chart window's
// menu on an engine-computed chart (1990-01-01 12:00 +09:00, Tokyo), offscreen; the radix values
// are checked against Swiss Ephemeris.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "core/angles.h"
#include "core/missing_file_texts.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/harmonic_tables.h"
#include "horoscope/tools/windows/form406.h"
#include "horoscope/tools/windows/form407.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace ht = TEV64nptKZ406hnchart;
namespace vt = TEV64nptKZ407dhchart;

// Ecliptic longitudes of Sun .. Pluto at 1990-01-01 03:00 UT.
std::array<double, 10> ReferenceLongitudes()
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double jd = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL);
    const int bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    std::array<double, 10> lon{};
    char err[256];
    for (std::size_t i = 0; i < lon.size(); ++i) {
        double x[6];
        // EXPECT rather than ASSERT, because ASSERT cannot return from a function that yields a
        // value.
        EXPECT_GE(swe_calc_ut(jd, bodies[i], SEFLG_SWIEPH, x, err), 0) << err;
        lon[i] = x[0];
    }
    return lon;
}

// Absolute value of the difference as DC180 returns it; used as the error in degrees.
double AngleGap(double a, double b) { return std::fabs(TEV64vmqxcommA1::DC180(a - b)); }

std::string Shots()
{
    fs::create_directories(SCREENSHOT_DIR);
    return SCREENSHOT_DIR;
}

// Compares only the low 24 bits, so alpha does not count; stops at the first matching pixel.
bool HasColour(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

// Gives a chart tab natal, transit and progressed harmonics, and checks that each table opening
// removes them while shown and puts them back afterwards.
class HarmonicTables : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        // The harmonic table's settings live for the program's run: each test starts afresh.
        ht::HarmoType = ht::KindAddey;
        ht::HarmoCount = 99;
        ht::HarmoSortIndex = 0;
        ht::orbd = 1.0;
        ht::HarmoSelColumn = 0;
        ht::HarmoHideMarked = 0;
        OpenWindow("harmonic_table_");
        if (HasFatalFailure()) return;
        // The test reads and writes ChartV for the chart window's own tab.
        tab = ChartTabNumber;
        ChartVal& c = ChartV[tab];
        c.NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        c.TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        c.Vgamen = 2;
        // An Addey harmonic 5 on the natal ring and 3 on the transit ring; the tables ignore both.
        c.HMN = 5;
        c.HMNT = 1;
        c.hnt = 3;
        c.hnp = 2;
        c.dhp = 24;
        Form->ChartWrite(Form);
        // Pane 1 must have been computed, or the snapshot below would hold nothing to compare.
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed";
        // Snapshot of all points; Open compares pane 1 with it after each window closes.
        before = NPTPoints;
    }
    void TearDown() override
    {
        // Clears the hide flag a test may leave set, before the base fixture tears down.
        ht::HarmoHideMarked = 0;
        TChartWindowFixture::TearDown();
    }
    // Opens a window through its menu item; drive runs while it is shown and closes it.
    template <typename F>
    void Open(const char* item, const std::function<void(F*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item(item);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<F*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            ran = true;
            // While the window is open the tab has no natal or transit harmonic.
            EXPECT_EQ(ChartV[tab].HMN, 0);
            EXPECT_EQ(ChartV[tab].hnt, 0);
            EXPECT_EQ(ChartV[tab].HMNT, 0);
            EXPECT_EQ(ChartV[tab].hnp, 2) << "the progressed harmonic is not touched";
            drive(f);
            // A window that drive left without a modal result is closed here, so that Click can
            // return.
            if (f->ModalResult() == vcl::mrNone) f->Close();
        });
        m->Click();
        EXPECT_TRUE(ran);
        // Afterwards the fields are back and pane 1 is computed with them again.
        EXPECT_EQ(ChartV[tab].HMN, 5);
        EXPECT_EQ(ChartV[tab].hnt, 3);
        EXPECT_EQ(ChartV[tab].HMNT, 1);
        // For 24 points and 3 rings, index 1 must hold the same LP as before the window opened.
        for (std::size_t k = 0; k < 24; ++k) {
            for (std::size_t ring = 0; ring < 3; ++ring) {
                EXPECT_DOUBLE_EQ(NPTPoints[k][ring][1].LP, before[k][ring][1].LP) << "point " << k << " ring " << ring;
            }
        }
    }
    int32_t tab = 0;
    PlanetPointNPT before{};
};

TEST_F(HarmonicTables, HarmonicTableShowsTheRadixWithoutHarmonicsAndCopiesItsPicture)
{
    const auto reference = ReferenceLongitudes();
    Open<ht::TForm406>("N406", [&](ht::TForm406* f) {
        EXPECT_EQ(ht::Form406, f);
        EXPECT_EQ(f->Height(), ht::FormHeight);
        double worst = 0;
        for (std::size_t k = 0; k < reference.size(); ++k) {
            // The entries at index −1 are expected in plain point order, 0 to 9.
            EXPECT_EQ(ht::pli[-1][k], static_cast<int32_t>(k));
            worst = std::max(worst, AngleGap(ht::pl[-1][k], reference[k]));
        }
        std::printf("harmonic table radix, Sun..Pluto against Swiss Ephemeris: worst %.5f deg\n", worst);
        // The largest gap over the ten bodies is printed and must stay under 0.003 degrees.
        EXPECT_LT(worst, 0.003) << "the radix, not the harmonic 5 of the chart";
        for (std::size_t k = 0; k < reference.size(); ++k) {
            // Multiplying by 5 also multiplies the error: a radix gap of 0.003 becomes 0.015,
            // within 0.02.
            EXPECT_LT(AngleGap(ht::pl[4][k], TEV64vmqxcommA1::DC360(reference[k] * 5)), 0.02) << "HNA=5 of point " << k;
        }
        // The opening count is "100": 100 columns, a picture 10,001 pixels wide in the box.
        const ht::TTablePicture& pic = f->Drawn();
        ASSERT_EQ(pic.Headers.size(), 100u);
        EXPECT_EQ(pic.Headers[99].Text, "HNA=100");
        // Each column is 100 pixels plus one closing pixel: 100 × 100 + 1 = 10001.
        EXPECT_EQ(f->Image1->Width(), 10001);
        EXPECT_EQ(f->Image1->Height(), 404);
        EXPECT_EQ(f->ScrollBox1->HorzScrollBar->Range(), 10001);
        EXPECT_EQ(f->StringGrid1->Cells[0][0](), LanguageDataStr2[406]);
        EXPECT_EQ(f->Label2->Caption(), "1ﾟ");
        EXPECT_EQ(pic.Title.substr(0, std::string("東京").size()), "東京");
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form406_harmonic_table.png");

        // ← on column 0 selects the last column and scrolls to it; → wraps back to 0.
        vcltest::PressKey(f->StringGrid1, vcl::VK_LEFT);
        EXPECT_EQ(ht::HarmoSelColumn, 99);
        EXPECT_TRUE(f->Drawn().Headers[99].Selected);
        EXPECT_GT(f->ScrollBox1->HorzScrollBar->Position(), 9000);
        vcltest::PressKey(f->StringGrid1, vcl::VK_RIGHT);
        EXPECT_EQ(ht::HarmoSelColumn, 0);
        // Left and right move the selected column only, not the list's current row.
        EXPECT_EQ(f->StringGrid1->Row(), 1) << "the arrows leave the list alone";

        // Ctrl+C: the picture as a bitmap.
        vcl::Clipboard()->Clear();
        vcltest::PressKey(f->StringGrid1, 'C', vcl::TShiftState(vcl::ssCtrl));
        vcl::TBitmap copied;
        ASSERT_TRUE(vcl::Clipboard()->GetBitmap(&copied));
        EXPECT_EQ(copied.GetWidth(), 10001);
        EXPECT_EQ(copied.GetHeight(), 404);

        // "14": fourteen columns.
        vcltest::Click(f->RadioGroup3);  // focus only
        f->RadioGroup3->ItemIndex = 0;
        EXPECT_EQ(f->Drawn().Headers.size(), 14u);
        // Fourteen columns: 14 × 100 + 1 = 1401 pixels.
        EXPECT_EQ(f->Image1->Width(), 1401);
        vcltest::PressKey(f->StringGrid1, vcl::VK_ESCAPE);
        // Esc sets mrCancel, so Open does not need to close the window itself.
        EXPECT_EQ(f->ModalResult(), vcl::mrCancel);
    });
    EXPECT_EQ(ht::Form406, nullptr);
    // The stored count is columns − 1: 99 gave 100 columns, and 14 columns store 13.
    EXPECT_EQ(ht::HarmoCount, 13) << "the count is kept for the next opening";
}

TEST_F(HarmonicTables, ListMarksGreyAndHideWithoutTouchingTheDisplayFlags)
{
    Vbyte[6][0] = 1;  // Saturn hidden on the natal ring: marked from the start
    // A copy of the display flags; after closing they must be unchanged.
    const TPointRingBytes flags = Vbyte;
    Open<ht::TForm406>("N406", [&](ht::TForm406* f) {
        // Linear search of the drawn cells; nullptr means the point is not drawn in that column.
        auto cellOf = [&](int column, int point) -> const ht::TCell* {
            for (const ht::TCell& c : f->Drawn().Cells)
                if (c.Column == column && c.Point == point) return &c;
            return nullptr;
        };
        ASSERT_NE(cellOf(0, 6), nullptr);
        EXPECT_TRUE(cellOf(0, 6)->Marked);
        // A press on list row 3 (the third point) marks it and selects that row.
        vcltest::ClickAt(f->StringGrid1, 20, 3 * ht::RowHeight + 7);
        EXPECT_EQ(KVbyte[2][0], 1);
        EXPECT_EQ(f->StringGrid1->Row(), 3);
        ASSERT_NE(cellOf(0, 2), nullptr);
        EXPECT_TRUE(cellOf(0, 2)->Marked);
        EXPECT_TRUE(cellOf(0, 2)->Selected) << "the reference row's cell of the selected column";
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form406_marked.png");

        // 非表示: the marked points leave every column; the button reads 再表示.
        vcltest::Click(f->Button2);
        EXPECT_EQ(ht::HarmoHideMarked, 1);
        EXPECT_EQ(f->Button2->Caption(), LanguageDataStr[259]);
        for (int column : {0, 50, 99}) {
            EXPECT_EQ(cellOf(column, 2), nullptr);
            EXPECT_EQ(cellOf(column, 6), nullptr);
        }
        EXPECT_EQ(f->Drawn().Headers.size(), 100u);
        std::size_t shown = 0;
        for (std::size_t k = 0; k < 24; ++k) shown += KVbyte[k][0] == 0;
        // Points 2 and 6 are marked, so at most 22 of the 24 are shown.
        EXPECT_LE(shown, 22u);
        // Every one of the 100 columns draws one cell per shown point.
        EXPECT_EQ(f->Drawn().Cells.size(), 100u * shown);
        vcltest::Click(f->Button2);
        EXPECT_EQ(f->Button2->Caption(), LanguageDataStr[258]);
        // Down in the list makes the next row the reference.
        vcltest::PressKey(f->StringGrid1, vcl::VK_DOWN);
        EXPECT_EQ(f->StringGrid1->Row(), 4);
        ASSERT_NE(cellOf(0, 3), nullptr);
        EXPECT_TRUE(cellOf(0, 3)->Selected);
        // Back to row 3, so the next press hits the same row and takes its mark off.
        vcltest::PressKey(f->StringGrid1, vcl::VK_UP);
        // A second press on the row takes the mark off again.
        vcltest::ClickAt(f->StringGrid1, 20, 3 * ht::RowHeight + 7);
        EXPECT_EQ(KVbyte[2][0], 0);
        vcltest::Click(f->Button1);
    });
    EXPECT_EQ(Vbyte, flags) << "the marks are the window's own";
}

TEST_F(HarmonicTables, DividedKindSortedAndInEquatorialCoordinates)
{
    ZahyoMode = 2;
    // The chart is redrawn in the new coordinates and the snapshot retaken, so Open compares
    // against these values.
    Form->ChartWrite(Form);
    before = NPTPoints;
    Open<ht::TForm406>("N406", [&](ht::TForm406* f) {
        EXPECT_EQ(ht::HarmoZahyo, 2) << "from the chart window";
        EXPECT_EQ(f->RadioGroup4->ItemIndex(), 1);
        // Exact equality with the right ascension: the table takes the chart's values as they are.
        EXPECT_EQ(ht::pl[-1][0], TEV64vmqxcommA1::DC360(NPTPoints[0][0][1].RA));
        f->RadioGroup3->ItemIndex = 0;  // "14" first: "Ｄ" overrides it
        f->RadioGroup1->ItemIndex = ht::KindDivided;
        EXPECT_EQ(f->RadioGroup3->ItemIndex(), 1) << "the count shows 24";
        EXPECT_EQ(f->Drawn().Headers.size(), 25u);
        // 25 columns give 25 × 100 + 1 = 2501 pixels.
        EXPECT_EQ(f->Image1->Width(), 2501);
        f->RadioGroup2->ItemIndex = 7;  // 30
        EXPECT_EQ(f->Label3->Caption(), "1.25ﾟ");
        EXPECT_EQ(f->Drawn().TextOffset, 30);
        // After sorting, the 24 entries never decrease.
        for (int k = 1; k < 24; ++k) EXPECT_LE(ht::plt[3][static_cast<std::size_t>(k - 1)], ht::plt[3][static_cast<std::size_t>(k)]);
        // Orb bar at 0: exact contacts only.
        f->TrackBar1->Position = 0;
        EXPECT_EQ(ht::orbd, 0);
        EXPECT_EQ(f->Label2->Caption(), "0ﾟ");
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form406_divided_sorted.png");
        // Coordinates back to the ecliptic by the button.
        f->RadioGroup4->ItemIndex = 0;
        EXPECT_EQ(ht::HarmoZahyo, 0);
        bool sunFound = false;
        for (std::size_t k = 0; k < 24; ++k) {
            // Each entry with pli 0 overwrites sunFound, so the last such entry decides the
            // result.
            if (ht::pli[-1][k] == 0) sunFound = ht::pl[-1][k] == TEV64vmqxcommA1::DC360(NPTPoints[0][0][1].LP);
        }
        EXPECT_TRUE(sunFound);
    });
    // Changing the table's coordinate buttons must not change the chart's own setting.
    EXPECT_EQ(ZahyoMode, 2) << "the chart keeps its coordinates";
}

TEST_F(HarmonicTables, VibrationTableCountsBarsAndAnEmptyColumnForAHiddenFactor)
{
    Vbyte[3][0] = 1;  // Venus off on the natal ring
    Open<vt::TForm407>("N407", [&](vt::TForm407* f) {
        EXPECT_EQ(vt::Form407, f);
        EXPECT_EQ(f->Caption(), LanguageDataStr[261]);
        const vt::TVibration& v = f->Counted();
        // Its own counts: the 24 longitudes of the engine through the rule, reckoned here.
        std::array<std::array<int, 30>, 24> want{};
        std::size_t factors = 0;
        for (std::size_t m = 0; m < 24; ++m) {
            // Hidden factors stay all zero in want, which gives the empty column expected for
            // Venus.
            if (Vbyte[m][0] != 0) continue;  // Venus, and the points the settings hide
            ++factors;
            const double pm = TEV64vmqxcommA1::DC360(NPTPoints[m][0][1].LP);
            for (std::size_t b = 0; b < 24; ++b) {
                // Each point's longitude is multiplied by pm / 360 + 1 and bucketed by whole
                // degrees of fmod 30; with pm 180 and a longitude of 50, 50 × 1.5 = 75, which
                // lands in bucket 15.
                const double x = TEV64vmqxcommA1::DC360(NPTPoints[b][0][1].LP) * (pm / 360 + 1);
                ++want[m][static_cast<std::size_t>(std::fmod(x, 30.0))];
            }
        }
        for (std::size_t m = 0; m < 24; ++m) {
            for (std::size_t a = 0; a < 30; ++a) {
                EXPECT_EQ(v.Count[m][a], want[m][a]) << m << " " << a;
                // Grid column m + 1 and row a + 1 hold the count; a zero count shows as an empty
                // cell.
                const std::string cell = f->StringGrid1->Cells[static_cast<int>(m) + 1][static_cast<int>(a) + 1];
                EXPECT_EQ(cell, want[m][a] == 0 ? "" : std::to_string(want[m][a]));
            }
        }
        EXPECT_EQ(f->StringGrid1->Cells[4][0](), "\xEE\x80\x83");
        // Row a + 1 is labelled a, so the last row, 30, reads "29".
        EXPECT_EQ(f->StringGrid1->Cells[0][30](), "29");
        EXPECT_LE(factors, 23u);
        // Total[30] is the sum over shown factors: 24 points each.
        EXPECT_EQ(v.Total[30], static_cast<int32_t>(factors * 24));
        EXPECT_TRUE(v.Bars);
        const QImage img = f->Image1->Picture->Bitmap->Image();
        EXPECT_EQ(img.width(), 130);
        EXPECT_EQ(img.height(), 438);
        EXPECT_TRUE(HasColour(img, qRgb(255, 0, 0))) << "red bars";
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form407_vibration.png");
        vcltest::Click(f->Button1);
    });
}

TEST_F(HarmonicTables, VibrationTableWithEveryFactorHiddenDrawsNoBars)
{
    for (std::size_t k = 0; k < 24; ++k) Vbyte[k][0] = 1;
    Open<vt::TForm407>("N407", [&](vt::TForm407* f) {
        const vt::TVibration& v = f->Counted();
        EXPECT_FALSE(v.Bars);
        EXPECT_EQ(v.Total[30], 0);
        const QImage img = f->Image1->Picture->Bitmap->Image();
        EXPECT_FALSE(HasColour(img, qRgb(255, 0, 0))) << "no bars";
        // No average line either: below the caption the picture is white inside its frame.
        bool clean = true;
        // Starts at y = 16, below the caption, and skips the one-pixel frame on every side.
        for (int y = 16; y < img.height() - 1; ++y)
            for (int x = 1; x < img.width() - 1; ++x) clean = clean && (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_TRUE(clean);
        vcltest::PressKey(f->StringGrid1, vcl::VK_ESCAPE);
    });
}

TEST_F(HarmonicTables, AFailedComputationOpensNoTableOfStalePositions)
{
    vcltest::TDialogScript dialogs;
    BaseSettei.EPHEMERIS = Dir + "missing_ephemeris.dat";
    for (const char* item : {"N406", "N407"}) {
        SCOPED_TRACE(item);
        const std::size_t asked = dialogs->Requests.size();
        bool opened = false;
        // If any window opens, the hook records it and closes it at once.
        vcltest::OnNextModal([&](vcl::TForm* d) {
            opened = true;
            d->Close();
        });
        Form->Item(item)->Click();
        // The hook is removed, so an unused one cannot fire on a later window.
        vcl::Application->OnModalBegin = nullptr;
        EXPECT_FALSE(opened);
        ASSERT_GT(dialogs->Requests.size(), asked) << "the failed read is reported";
        // The first dialog after the click must be the missing-ephemeris text for the configured
        // path.
        EXPECT_EQ(dialogs->Requests[asked].Text, TEV64vmqxcommA1::EphemerisFileMissingText(BaseSettei.EPHEMERIS));
        // Even when the computation fails, the harmonic fields are restored.
        EXPECT_EQ(ChartV[tab].HMN, 5) << "the harmonic fields are back all the same";
        EXPECT_EQ(ChartV[tab].hnt, 3);
        EXPECT_EQ(ChartV[tab].HMNT, 1);
    }
}

}  // namespace
