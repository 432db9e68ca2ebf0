// The fixed-star window, opened through the chart window's menu on a chart the engine computed
// (1990-01-01 12:00 JST, Tokyo) with the installation's catalogue; longitudes of date and
// conjunctions checked against Swiss Ephemeris.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QAbstractScrollArea>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>
#include <string>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/tools/fixed_stars.h"
#include "horoscope/tools/windows/form507.h"
#include "horoscope/window/form001.h"
#include "tests/damaged_text.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"

namespace {
namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;
using TEV64nptKZ507fixstar::TForm507;
namespace fx = TEV64nptKZ507fixstar;

// Returns a − b folded into −180..180; fmod keeps the sign of a − b, so a = 359, b = 1 gives 358,
// then −2, and a = 1, b = 359 gives −358, then 2.
double AngleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Cuts the name at its first " (", so "Name (x)" becomes "Name"; a name without " (" comes back
// unchanged.
std::string TraditionalName(const std::string& name)
{
    const size_t p = name.find(" (");
    return p == std::string::npos ? name : name.substr(0, p);
}

// The stars of a traditional name in Swiss Ephemeris' star list: designation and total proper
// motion in degrees a year (some names stand for two stars).
struct TListStar {
    std::string Designation;
    double ProperMotion = 0;
};
// Reads the star list line by line and returns one entry per record whose first field equals name.
// An unreadable file gives no lines and an empty result, which the caller's ASSERT then reports.
std::vector<TListStar> ListStars(const std::string& name)
{
    std::vector<TListStar> out;
    std::ifstream f("/usr/share/libswe/ephe/sefstars.txt");
    for (std::string line; std::getline(f, line);) {
        // Blank lines and '#' comment lines carry no record.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string x; std::getline(ss, x, ',');) {
            // Trims spaces at both ends; an all-space field becomes empty, because erase(0, npos)
            // clears it and the second erase then starts at 0.
            x.erase(0, x.find_first_not_of(' '));
            x.erase(x.find_last_not_of(' ') + 1);
            fields.push_back(x);
        }
        // Records with fewer than 14 fields are skipped, so fields[9] and fields[10] below always
        // exist.
        if (fields.size() < 14 || fields[0] != name) continue;
        // The two proper-motion components are combined with hypot and divided by 3.6e6, the
        // milliarcseconds in a degree; components 3 and 4 give 5 / 3.6e6 degrees a year. stod
        // throws if either field is not numeric.
        out.push_back({fields[1], std::hypot(std::stod(fields[9]), std::stod(fields[10])) / 3.6e6});
    }
    return out;
}

// Installs the catalogue, gives the chart a natal and a transit record at the same place, and
// draws it before each test; Open then drives the window through its menu item.
class FixedStars : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("fixstar_");
        // A failed OpenWindow leaves no form to set up, so the rest is skipped.
        if (HasFatalFailure()) return;
        // The catalogue is written at build time into the installation.
        Catalogue = BaseSettei.SYSTEMDAT + fx::FixedStarFileName;
        // Tests below remove, cut or damage the catalogue, so each test copies the intact one over
        // it again.
        fs::copy_file(vcltest::SuiteDir() + "/sysTEV64/fixdstar.txt", Catalogue, fs::copy_options::overwrite_existing);
        // A fixed size makes the window's unit, which follows the picture width, the same on every
        // run; ProcessEvents lets the resize take effect first.
        Form->SetBounds(0, 0, 1000, 700);
        vcltest::ProcessEvents();
        ChartV[0].NData1[0] = {19900101, 120000, 139.7667, 35.6833, "東京", "東京都千代田区", "", 0, true};
        ChartV[0].TData = {20240101, 120000, 139.7667, 35.6833, "経過", "東京都千代田区", "", 0, true};
        // The view starts at 0, which the ring test maps to ring 0.
        ChartV[0].TIHOUSE = 0;
        ChartV[0].Vgamen = 0;
        // The chart is drawn with these records before any test opens the window.
        Form->ChartWrite(Form);
        vcltest::ProcessEvents();
    }
    // Opens the window through the menu; drive runs while it is shown and must close it.
    void Open(const std::function<void(TForm507*)>& drive)
    {
        vcl::TMenuItem* m = Form->Item("N507");
        // ASSERT in a void helper returns from Open only; the calling test goes on, with the
        // failure recorded.
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Enabled());
        bool ran = false;
        // The hook fires when the next modal window shows. Any other window is closed at once so
        // that Click below can return.
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TForm507*>(d);
            if (!f) {
                ADD_FAILURE() << "another window opened";
                d->Close();
                return;
            }
            // While shown, the window is also reachable through the global pointer.
            EXPECT_EQ(fx::Form507, f);
            ran = true;
            drive(f);
        });
        // Click returns only after the modal window has closed, so ran and the pointer are checked
        // afterwards.
        m->Click();
        EXPECT_TRUE(ran);
        // Closing the window clears the global pointer again.
        EXPECT_EQ(fx::Form507, nullptr);
    }
    static std::string Shots()
    {
        // Creates the screenshot folder if needed; existing folders are left as they are.
        fs::create_directories(SCREENSHOT_DIR);
        return SCREENSHOT_DIR;
    }

    std::string Catalogue;
    // Records the dialogs the program asks for; tests compare the request count before and after
    // an opening.
    vcltest::TDialogScript Dialogs;
};

TEST_F(FixedStars, OpensOnTheRingOfTheViewWithTheWholeTable)
{
    struct Row { int32_t View; int32_t Ring; };
    // View → ring pairs: views 0, 5 and 8 give ring 0, views 3 and 6 ring 1, views 4 and 7 ring 2.
    const Row rows[] = {{0, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 1}, {7, 2}, {8, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.View);
        ChartV[0].Vgamen = r.View;
        Form->ChartWrite(Form);
        // The mode starts at 2 for ring 0, at 1 for ring 1 and at 0 for ring 2; the window must
        // set it from the view.
        fx::FixedStarNPTmode = 2 - r.Ring;  // whatever the last opening left
        double windowUnit = 0;
        Open([&](TForm507* f) {
            // MFS is captured while the window is shown and compared after it closes, at the end
            // of the loop body.
            windowUnit = MFS;
            EXPECT_EQ(fx::FixedStarNPTmode, r.Ring);
            EXPECT_EQ(f->Caption(), LanguageDataStr[340] + "　－　" + LanguageDataStr2[406 + r.Ring]);
            EXPECT_EQ(f->N4->Caption(), LanguageDataStr[341]);
            EXPECT_EQ(f->N8->Caption(), LanguageDataStr[345]);
            EXPECT_EQ(f->N9->Caption(), LanguageDataStr2[1]);
            // 111 stars and 12 header rows, in a picture of 135 rows of the window's unit.
            EXPECT_TRUE(f->DrawnCatalogue().Complete);
            // 123 = 111 stars + 12 headers, one header per ten stars rounded up, as rowsOf
            // computes in the damage test.
            EXPECT_EQ(f->DrawnRows().size(), 123u);
            const int pictureWidth = f->ClientWidth() - fx::FixedStarScrollBarRoom;
            // The unit is the picture width over 40, truncated; a picture 985 pixels wide gives
            // 24.
            EXPECT_DOUBLE_EQ(MFS, std::trunc(pictureWidth / 40.0));
            EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), pictureWidth);
            // With a unit of 24 the picture is trunc(24 × 135) = 3240 pixels high.
            EXPECT_EQ(f->Image1->Picture->Bitmap->Height(), static_cast<int>(std::trunc(MFS * 135)));
            // The whole table can be scrolled into view.
            EXPECT_EQ(f->ScrollBox1->VertScrollBar->Range(), f->Image1->Picture->Bitmap->Height());
            vcltest::PressKey(f, 27);  // Esc
        });
        EXPECT_DOUBLE_EQ(MFS, windowUnit) << "the window's unit stays until the chart is drawn";
    }
    // Checked once after all seven openings, so no opening may raise a dialog.
    EXPECT_TRUE(Dialogs->Requests.empty()) << "a whole catalogue is not reported";
}

TEST_F(FixedStars, LongitudesAndConjunctionsAgainstSwissEphemeris)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    // 12:00 at +9 hours is 3.0 hours UT on the same day.
    const double jdUT = swe_julday(1990, 1, 1, 3.0, SE_GREG_CAL);
    const int bodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    double planets[10];
    char err[AS_MAXCH];
    for (int i = 0; i < 10; ++i) {
        double x[6];
        // A negative return means the calculation failed, and err holds its text; x[0] is the
        // ecliptic longitude.
        ASSERT_GE(swe_calc_ut(jdUT, bodies[i], SEFLG_SWIEPH, x, err), 0) << err;
        planets[i] = x[0];
    }
    // Apparent planets against mean stars: a conjunction is asserted only well inside or
    // outside the orb.
    const double margin = 0.05;
    // Mode 2 lets the drawn moment follow the ring (see the epoch test), so ring 0 draws the natal
    // moment checked below.
    BaseSettei.BUNTEN = 2;
    FixedStarSort = 0;
    int conjunctions = 0;
    int inOrb = 0;
    double worst = 0;
    Open([&](TForm507* f) {
        EXPECT_EQ(f->DrawnMoment(), Etnatal);
        const auto& stars = f->DrawnCatalogue().Stars;
        // The smaller of the two orb values bounds "well inside", the larger bounds "well
        // outside".
        const double orbIn = std::min(orb[0][0], orb[0][1]);
        const double orbOut = std::max(orb[0][0], orb[0][1]);
        for (const fx::TFixedStarRow& row : f->DrawnRows()) {
            if (row.Header) continue;
            // row.Star indexes the drawn catalogue, whose names are cut to their traditional part
            // to look them up.
            const std::string name = TraditionalName(stars[static_cast<std::size_t>(row.Star)].Name);
            SCOPED_TRACE(name);
            // The star of that name and designation at the natal moment; the catalogue keeps the
            // proper motion of its epoch, ten years before.
            const std::vector<TListStar> candidates = ListStars(name);
            ASSERT_FALSE(candidates.empty());
            // Starting at 360 lets the first candidate win; after that the candidate closest in
            // longitude, with its proper motion, is kept.
            double error = 360;
            double pm = 0;
            for (const TListStar& c : candidates) {
                char star[SE_MAX_STNAME + 2];
                // The empty name before the comma makes the lookup go by designation alone.
                std::snprintf(star, sizeof star, ",%s", c.Designation.c_str());
                double x[6];
                // No nutation, aberration or light deflection: the mean position of date that the
                // window draws.
                ASSERT_GE(swe_fixstar2_ut(star, jdUT, SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL, x, err), 0) << err;
                if (std::fabs(AngleDiff(row.Lon, x[0])) < std::fabs(error)) {
                    error = AngleDiff(row.Lon, x[0]);
                    pm = c.ProperMotion;
                }
            }
            // Tolerance 0.005 + 0.0004 plus ten years of proper motion; with 0.0002 degrees a year
            // that adds 0.002, for 0.0074 in all.
            EXPECT_NEAR(error, 0, 0.005 + 0.004 * 0.1 + pm * 10);
            worst = std::max(worst, std::fabs(error));
            for (int j = 0; j < 10; ++j) {
                const double sep = std::fabs(AngleDiff(planets[j], row.Lon));
                // A planet well inside the smaller orb must be drawn with kind 0; inOrb counts how
                // often this check runs.
                if (at[5][0] == 0 && sep < orbIn - margin) {
                    ++inOrb;
                    EXPECT_EQ(row.Kind[static_cast<std::size_t>(j)], 0) << j;
                }
                // Every kind-0 cell counts as a drawn conjunction and must lie within the larger
                // orb plus the margin.
                if (row.Kind[static_cast<std::size_t>(j)] == 0) {
                    ++conjunctions;
                    EXPECT_LT(sep, orbOut + margin) << j;
                }
            }
        }
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form507_fixed_stars.png"));
        // The other two sorts are grabbed as well: N5 sets sort 1 and N6 sets sort 2.
        f->N5->Click();
        EXPECT_EQ(FixedStarSort, 1);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form507_fixed_stars_names.png"));
        f->N6->Click();
        EXPECT_EQ(FixedStarSort, 2);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form507_fixed_stars_descriptions.png"));
        f->N9->Click();
    });
    // Without any pair well inside the orb, the in-orb check above would have tested nothing.
    EXPECT_GT(inOrb, 0) << "the chart has stars within the conjunction orb of a planet";
    std::printf("fixed-star window: worst longitude of date %.5f deg, %d conjunctions drawn, %d pairs well inside the orb\n",
                worst, conjunctions, inOrb);
}

TEST_F(FixedStars, DefaultViewFitsTheWindowKeepsRowsApartAndNamesTheStars)
{
    FixedStarSort = 0;
    Open([&](TForm507* f) {
        vcltest::ProcessEvents();
        vcl::TBitmap* b = f->Image1->Picture->Bitmap;
        const QImage img = b->ToImage();
        // The unit truncated to whole pixels; row r spans pixel lines r·e to r·e + e − 1.
        const int e = static_cast<int>(MFS);
        ASSERT_GE(e, 8);
        // The picture is no wider than the part of the scroll box it shows in.
        auto* area = dynamic_cast<QAbstractScrollArea*>(f->ScrollBox1->Widget());
        ASSERT_NE(area, nullptr);
        EXPECT_LE(img.width(), area->viewport()->width()) << "the right edge of the table is cut off";

        // The bottom-right pixel is taken as the background colour.
        const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
        const int right = 27 * e;  // the texts right of the aspect columns
        // True when any pixel in columns x0 .. x1 − 1 of line y differs from the background.
        auto inked = [&](int x0, int x1, int y) {
            for (int x = x0; x < x1; ++x)
                if (img.pixel(x, y) != back) return true;
            return false;
        };
        const auto& rows = f->DrawnRows();
        const auto& stars = f->DrawnCatalogue().Stars;
        int longNames = 0;
        // Looks at pairs of neighbouring star rows; a pair is skipped if either row is a header.
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            if (rows[r].Header || rows[r + 1].Header) continue;
            SCOPED_TRACE(stars[static_cast<std::size_t>(rows[r].Star)].Name);
            const int y = static_cast<int>(r) * e;
            // A clear pixel line between this row's texts and the next row's.
            bool gap = false;
            // Four lines straddle the boundary, y + e − 2 to y + e + 1 (46..49 for r = 1, e = 24);
            // one clear line right of the aspect columns is enough.
            for (int line = y + e - 2; line <= y + e + 1 && !gap; ++line) gap = !inked(right, img.width(), line);
            EXPECT_TRUE(gap) << "row " << r << " touches the next";
            // The default view names the star too: text right of the magnitude column, which
            // ends within 38 units.
            const std::string name = TraditionalName(stars[static_cast<std::size_t>(rows[r].Star)].Name);
            // Names shorter than 8 characters are not checked for drawn text.
            if (name.size() < 8) continue;
            ++longNames;
            bool named = false;
            // The search starts half a unit past 38 units, at 924 for e = 24, over the row's own e
            // lines.
            for (int line = y; line < y + e && !named; ++line) named = inked(38 * e + e / 2, img.width(), line);
            EXPECT_TRUE(named) << "row " << r;
        }
        // More than 20 long names keeps the naming check from passing on almost no rows.
        EXPECT_GT(longNames, 20);
        EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form507_default_view.png"));
        f->N9->Click();
    });
}

TEST_F(FixedStars, EpochFollowsTheRingUnlessTheEquinoxIsFixed)
{
    struct Row { uint8_t Mode; vcl::TMenuItem* TForm507::*Item; int32_t Ring; };
    // Each ring item is clicked in both modes: mode 2 should follow the ring, mode 4 should not.
    const Row rows[] = {
        {2, &TForm507::N1, 0}, {2, &TForm507::N2, 1}, {2, &TForm507::N3, 2},
        {4, &TForm507::N1, 0}, {4, &TForm507::N2, 1}, {4, &TForm507::N3, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(r.Mode) << " ring " << r.Ring);
        BaseSettei.BUNTEN = r.Mode;
        Form->ChartWrite(Form);
        Open([&](TForm507* f) {
            (f->*r.Item)->Click();
            EXPECT_EQ(fx::FixedStarNPTmode, r.Ring);
            const int64_t moments[] = {Etnatal, Etprogr, Ettrans};
            // Mode 4 always draws SyunbuntenTime; mode 2 draws the moment that belongs to the
            // chosen ring.
            EXPECT_EQ(f->DrawnMoment(), r.Mode == 4 ? SyunbuntenTime : moments[r.Ring]);
            f->N9->Click();
        });
    }
}

TEST_F(FixedStars, KeepsTheDisplayModeNotTheRingAndZooms)
{
    UseLargeScreen();
    FixedStarSort = 0;
    Open([&](TForm507* f) {
        // A ring item and a sort item are chosen; the second opening shows which of the two is
        // kept.
        f->N3->Click();
        f->N6->Click();
        // Page Down shrinks to 0.7071 and redraws at the new width, until 300 or less.
        f->SetBounds(f->Left, f->Top, 400, 1200);
        vcltest::ProcessEvents();
        vcltest::PressKey(f, 34);
        vcltest::ProcessEvents();
        // Both sides are multiplied by 0.7071 and truncated: 400 → 282.84 → 282 and 1200 → 848.52
        // → 848.
        EXPECT_EQ(f->Width(), 282);
        EXPECT_EQ(f->Height(), 848);
        EXPECT_DOUBLE_EQ(MFS, std::trunc((f->ClientWidth() - fx::FixedStarScrollBarRoom) / 40.0));
        // The width is now 300 or less, so a second Page Down changes nothing.
        vcltest::PressKey(f, 34);
        EXPECT_EQ(f->Width(), 282);
        vcltest::PressKey(f, 33);
        vcltest::ProcessEvents();
        // Key 33 divides by the same factor: 282 / 0.7071 = 398.8, truncated to 398.
        EXPECT_EQ(f->Width(), 398);
        vcltest::PressKey(f, 27);
    });
    Open([&](TForm507* f) {
        // The sort chosen in the first opening survives; the ring is set from view 0 again.
        EXPECT_EQ(FixedStarSort, 2);
        EXPECT_EQ(fx::FixedStarNPTmode, 0) << "the ring comes from the view again";
        f->N9->Click();
    });
}

TEST_F(FixedStars, ShortOrMissingCatalogueListsWhatWasReadAndSaysSoOnce)
{
    // The first three records of the installation's catalogue, the fourth cut off.
    std::string head;
    {
        std::ifstream in(vcltest::SuiteDir() + "/sysTEV64/fixdstar.txt", std::ios::binary);
        std::string line;
        // 17 lines are three 5-line records and two lines of the fourth, so 3 stars and 1 header
        // row are expected.
        for (int i = 0; i < 17 && std::getline(in, line); ++i) head += line + "\n";
    }
    struct Row { const char* Name; bool Present; size_t Rows; };
    const Row rows[] = {{"short", true, 4}, {"missing", false, 0}};
    // A white background lets the ink scan below compare against 0xFFFFFF.
    ChartColor.Back = 0xFFFFFF;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        fs::remove(Catalogue);
        // In the missing case no file is written, so the catalogue is absent.
        if (r.Present) std::ofstream(Catalogue, std::ios::binary) << head;
        const size_t before = Dialogs->Requests.size();
        Open([&](TForm507* f) {
            EXPECT_FALSE(f->DrawnCatalogue().Complete);
            EXPECT_EQ(f->DrawnRows().size(), r.Rows);
            // Nothing below the rows read: no star at 0 degrees drawn from empty lines.
            vcl::TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
            // Scanning starts one row below the last drawn row: 4 rows with a unit of 24 give
            // ceil(5 × 24) = 120; every third pixel is sampled.
            const int top = static_cast<int>(std::ceil((r.Rows + 1) * MFS));
            int ink = 0;
            for (int y = top; y < f->Image1->Picture->Bitmap->Height(); y += 3)
                for (int x = 0; x < f->Image1->Picture->Bitmap->Width(); x += 3) ink += c->GetPixel(x, y) != vcl::TColor(0xFFFFFF);
            EXPECT_EQ(ink, 0);
            // More menu clicks; the dialog count checked after closing must still grow by only
            // one.
            f->N2->Click();
            f->N5->Click();
            if (r.Present) {
                EXPECT_TRUE(vcltest::Grab(f, Shots() + "/horoKZ_form507_short_catalogue.png"));
            }
            f->N9->Click();
        });
        ASSERT_EQ(Dialogs->Requests.size(), before + 1) << "said once, not on every redraw";
        const std::string& text = Dialogs->Requests.back().Text;
        // The report names the catalogue path and carries LanguageDataStr[364].
        EXPECT_NE(text.find(Catalogue), std::string::npos) << text;
        EXPECT_NE(text.find(LanguageDataStr[364]), std::string::npos) << text;
    }
}

TEST_F(FixedStars, DamagedCatalogueIsToldOnceAndNoStarComesFromTheDamage)
{
    std::string intact;
    {
        std::ifstream in(vcltest::SuiteDir() + "/sysTEV64/fixdstar.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        intact = bytes.str();
    }
    // Rows of the stars before a cut (whole records of whole lines), with their header rows.
    const auto rowsOf = [](size_t stars) { return stars + (stars + 9) / 10; };
    const auto lineStart = [&](int line) {
        size_t from = 0;
        for (int k = 1; k < line; ++k) from = intact.find('\n', from) + 1;
        return from;
    };
    const auto withLine = [&](int line, const std::string& text) {
        const size_t from = lineStart(line);
        // Replaces the text of that line up to its '\r', keeping the line ending and every later
        // byte.
        return intact.substr(0, from) + text + intact.substr(intact.find('\r', from));
    };
    struct TCase {
        std::string Name;
        std::string Bytes;
        size_t Stars;
        std::string Cause;
    };
    std::vector<TCase> cases;
    for (const testsupport::TTextDamage& d : testsupport::TextDamages(intact)) {
        const std::string name = d.Name;
        if (name == "empty") cases.push_back({name, d.Bytes, 0, "空のファイルです。"});
        else if (name == "cut short")
            cases.push_back({name, d.Bytes, static_cast<size_t>(std::count(d.Bytes.begin(), d.Bytes.end(), '\n') / 5),
                             "途中で切れています。"});
        else cases.push_back({name, d.Bytes, 0, "UTF-16 など別の形式で保存されたか、壊れています。"});
    }
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), 0, "途中で切れています。"});
    cases.push_back({"the first longitude of eleven digits", withLine(1, "99999999999"), 0, "1 行目に"});
    cases.push_back({"a latitude of 91 in the second record", withLine(7, "91"), 1, "7 行目に"});
    ChartColor.Back = 0xFFFFFF;
    for (const TCase& d : cases) {
        SCOPED_TRACE(d.Name);
        std::ofstream(Catalogue, std::ios::binary | std::ios::trunc) << d.Bytes;
        const size_t before = Dialogs->Requests.size();
        Open([&](TForm507* f) {
            EXPECT_FALSE(f->DrawnCatalogue().Complete);
            EXPECT_EQ(f->DrawnCatalogue().Stars.size(), d.Stars);
            // The second pass follows a redraw by name and must give the same rows and blank area.
            for (int redraw = 0; redraw < 2; ++redraw) {
                EXPECT_EQ(f->DrawnRows().size(), rowsOf(d.Stars));
                // Nothing below the rows of the stars read.
                vcl::TBitmap* b = f->Image1->Picture->Bitmap;
                // With no stars, the whole picture from its top must be blank; otherwise the scan
                // starts one row below the last.
                const int top = static_cast<int>(std::ceil((rowsOf(d.Stars) + (d.Stars ? 1 : 0)) * MFS));
                int ink = 0;
                for (int y = top; y < b->Height(); y += 3)
                    for (int x = 0; x < b->Width(); x += 3) ink += b->Canvas->GetPixel(x, y) != vcl::TColor(0xFFFFFF);
                EXPECT_EQ(ink, 0);
                f->N5->Click();  // drawn again by name
            }
            f->N9->Click();
        });
        ASSERT_EQ(Dialogs->Requests.size(), before + 1) << "said once, not on every redraw";
        const std::string& text = Dialogs->Requests.back().Text;
        // the path as installed: the system-data folder is relative to the program folder
        EXPECT_EQ(text.rfind(Dir + Catalogue + "\n", 0), 0u) << text;
        EXPECT_NE(text.find(d.Cause), std::string::npos) << text;
        EXPECT_NE(text.find("スイートを入れ直してください。"), std::string::npos) << text;
    }
}

}  // namespace
