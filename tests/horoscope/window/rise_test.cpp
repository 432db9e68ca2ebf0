// The rising-times window, opened through the chart window's menu on an engine-computed chart
// (1990-01-01 12:00 +09:00, Tokyo), offscreen: its rows against Swiss Ephemeris, the resize
// that recomputes it, its keys, and a missing ephemeris file.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "core/missing_file_texts.h"
#include "core/timescale.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/windows/form509.h"
#include "horoscope/window/form001.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
namespace rs = TEV64nptKZ509risetime;

constexpr double TokyoLon = 139.6917, TokyoLat = 35.6895;

// Swiss Ephemeris' next rising (centre, no refraction) after a UT day number at Tokyo, as the
// JST minutes of the day in progress and the JST date "yyyy/mm/dd".
void SweRisingJst(double jdUT, int32_t body, std::string& date, int& minuteOfDay)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    double geopos[3] = {TokyoLon, TokyoLat, 0};
    double tret = 0;
    char err[AS_MAXCH] = {0};
    ASSERT_EQ(swe_rise_trans(jdUT, body, nullptr, SEFLG_SWIEPH, SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION,
                             geopos, 0, 0, &tret, err),
              0)
        << err;
    int y, mo, d;
    double hour;
    swe_revjul(tret + 9.0 / 24, SE_GREG_CAL, &y, &mo, &d, &hour);
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", y, mo, d);
    date = text;
    minuteOfDay = static_cast<int>(hour * 60);
}

int MinuteOfDay(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

class RiseWindow : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("rise_window_");
        if (HasFatalFailure()) return;
        ChartVal& tab = ChartV[ChartTabNumber];
        tab.NData1[0].Dymd = 19900101;
        tab.NData1[0].Dhms = 120000;
        tab.NData1[0].Dlon = TokyoLon;
        tab.NData1[0].Dlat = TokyoLat;
        tab.Vgamen = 2;
        BaseSettei.ddu = 0.375;
        Form->ChartWrite(Form);
        ASSERT_TRUE(ChartPaneValid[1]) << "the chart was computed";
    }
    static std::string Shots()
    {
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }
    // Opens the window through its menu item and runs drive on it; Esc closes it afterwards.
    void Open(const std::function<void(rs::TForm509*)>& drive)
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<rs::TForm509*>(d);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(rs::Form509, f);
            ran = true;
            drive(f);
            if (f->ModalResult() == vcl::mrNone) vcltest::PressKey(f->StringGrid1, vcl::VK_ESCAPE);
            EXPECT_EQ(f->ModalResult(), vcl::mrOk);
        });
        ASSERT_TRUE(Form->Item("N509")->Enabled());
        Form->Item("N509")->Click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(rs::Form509, nullptr);
    }
    vcltest::TDialogScript Dialogs;
};

TEST_F(RiseWindow, ListsTheNatalPointsRisingsOverTokyo)
{
    sisa = 1;  // the chart's topocentric Moon: Swiss Ephemeris rises the Moon topocentric too
    Open([&](rs::TForm509* f) {
        vcl::TStringGrid* g = f->StringGrid1;
        EXPECT_EQ(f->Caption(), LanguageDataStr[360]);
        EXPECT_EQ(g->ColCount(), 4);
        EXPECT_EQ(g->RowCount(), 19);
        const std::regex date("[0-9]{4}/[0-9]{2}/[0-9]{2}"), time("[0-2][0-9]:[0-5][0-9]");
        const std::regex position("\xEE\x80[\xAF-\xBA][0-3][0-9]\\.[0-9]{2}");
        for (int r = 0; r < 17; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(g->Cells[0][r](), GlyphText(0xE000 + static_cast<char32_t>(rs::RisePoints[static_cast<std::size_t>(r)])));
            EXPECT_TRUE(std::regex_match(g->Cells[1][r](), position)) << g->Cells[1][r]();
            EXPECT_TRUE(std::regex_match(g->Cells[2][r](), date)) << g->Cells[2][r]();
            EXPECT_TRUE(std::regex_match(g->Cells[3][r](), time)) << g->Cells[3][r]();
        }
        for (int r = 17; r < 19; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(g->Cells[c][r](), "") << c << " " << r;

        // The search starts at 09:00 JST on 1990-01-02 (the day number nearest to the natal
        // local day): the Sun is up then, so its row is that morning's sunrise; the Moon, five
        // days old, is still below the horizon, so its row is the moonrise later that day.
        const int64_t start = rs::RiseStartMoment(Etnatal, 0.375);
        const double startUT =
            static_cast<double>(start - TEV64vmqxcommA1::EphmerisTimeToEphmerisTimeDeltaTime(start)) / 86400 + 2400000.5;
        struct TCheck {
            int Row;
            int32_t Body;
            double From;  // UT day number the reference search starts from
        };
        for (const TCheck& c : {TCheck{0, SE_SUN, startUT - 0.75}, TCheck{1, SE_MOON, startUT}}) {
            std::string sweDate;
            int sweMinute = 0;
            SweRisingJst(c.From, c.Body, sweDate, sweMinute);
            EXPECT_EQ(g->Cells[2][c.Row](), sweDate) << c.Row;
            EXPECT_LE(std::abs(MinuteOfDay(g->Cells[3][c.Row]()) - sweMinute), 1) << c.Row << " " << g->Cells[3][c.Row]();
        }
        EXPECT_EQ(g->Cells[2][0](), "1990/01/02");
        vcltest::ProcessEvents();
        vcltest::Grab(f, Shots() + "/horoKZ_form509_rise_times.png");
    });
    EXPECT_TRUE(Dialogs->Requests.empty()) << "no message on a readable chart";
}

TEST_F(RiseWindow, ResizeRecomputesAndFitsTheGrid)
{
    Open([&](rs::TForm509* f) {
        vcltest::ProcessEvents();
        const int computed = f->ComputeCount();
        EXPECT_GE(computed, 1);
        const auto rows = f->Rows();
        const int w0 = f->Width(), h0 = f->Height();

        vcltest::PressKey(f->StringGrid1, vcl::VK_PRIOR);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), static_cast<int>(w0 * 1.4142));
        EXPECT_EQ(f->Height(), static_cast<int>(h0 * 1.4142));
        EXPECT_GT(f->ComputeCount(), computed) << "a resize computes the table again";
        const rs::TRiseGridSize size = rs::RiseGridSize(f->StringGrid1->Width(), f->ClientHeight());
        for (int c = 0; c < 4; ++c) EXPECT_EQ(f->StringGrid1->ColWidths[c], size.ColWidths[static_cast<std::size_t>(c)]);
        EXPECT_EQ(f->StringGrid1->DefaultRowHeight(), size.RowHeight);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(f->Rows()[i].Moment, rows[i].Moment) << "same chart, same rows";
        vcltest::Grab(f, Shots() + "/horoKZ_form509_rise_times_large.png");

        // Page Down shrinks while the window is wider than 300 pixels, then stops.
        vcltest::PressKey(f->StringGrid1, vcl::VK_NEXT);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), static_cast<int>(static_cast<int>(w0 * 1.4142) * 0.7071));
        f->Width = 300;
        vcltest::ProcessEvents();
        const int h = f->Height();
        vcltest::PressKey(f->StringGrid1, vcl::VK_NEXT);
        vcltest::ProcessEvents();
        EXPECT_EQ(f->Width(), 300);
        EXPECT_EQ(f->Height(), h);
    });
}

TEST_F(RiseWindow, UnreadableEphemerisShowsMarksAndTellsOnce)
{
    BaseSettei.EPHEMERIS = Dir + "no_such_ephemeris.dat";
    Open([&](rs::TForm509* f) {
        for (int r = 0; r < 17; ++r) {
            EXPECT_EQ(f->StringGrid1->Cells[2][r](), rs::NoDateText) << r;
            EXPECT_EQ(f->StringGrid1->Cells[3][r](), rs::NoTimeText) << r;
        }
        vcltest::PressKey(f->StringGrid1, vcl::VK_PRIOR);  // a resize computes again
        vcltest::ProcessEvents();
    });
    ASSERT_EQ(Dialogs->Requests.size(), 1u) << "told once for the window, not once a row or a resize";
    EXPECT_EQ(Dialogs->Requests[0].Text, TEV64vmqxcommA1::EphemerisFileMissingText(BaseSettei.EPHEMERIS));
}

TEST_F(RiseWindow, AChartOutsideTheEphemerisFileNamesItsDates)
{
    for (double date : {-6600211.0, 17991231.0, 24000101.0}) {
        SCOPED_TRACE(date);
        ChartV[ChartTabNumber].NData1[0].Dymd = date;
        Form->ChartWrite(Form);
        EXPECT_FALSE(ChartPaneValid[1]);
        Dialogs->Requests.clear();
        Open([&](rs::TForm509* f) {
            for (int r = 0; r < 17; ++r) EXPECT_EQ(f->StringGrid1->Cells[2][r](), rs::NoDateText) << r;
        });
        ASSERT_EQ(Dialogs->Requests.size(), 1u);
        EXPECT_EQ(Dialogs->Requests[0].Text, "天文暦の範囲外です（1800年01月12日～2399年12月26日）");
    }
}

}  // namespace
