// The rising-times table without a display: the texts of a row, the grid sizes, the start of the
// search, the points that never rise or never set and reading failures. The moments themselves
// are checked against Swiss Ephemeris in rise_times_reference_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/timescale.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/tools/rise_times.h"

namespace {
namespace rt = TEV64nptKZ509risetime;
using TEV64nptKZ001chartnpt::GlyphText;
using TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime;

// Zone in days east of Greenwich: 0.375 × 24 = 9 hours. The 10800 s case below relies on it, since
// 3:00 UT plus 9 h is 12:00 local.
constexpr double Jst = 0.375;

// A place with the chart's ephemeris file and the JST zone. Sisa is left as the setup's default,
// so the Moon is not read topocentric here.
rt::TRiseSetup PlaceSetup(double lon, double lat)
{
    rt::TRiseSetup s;
    s.Lon = lon;
    s.Lat = lat;
    s.Ephemeris = CHART_EPHEMERIS;
    s.Zone = Jst;
    return s;
}

// The cases expect Position to be a sign glyph followed by the degrees within that sign to two
// decimals. The glyph is 0xE02F plus floor(LP / 30), e.g. 100.25 → sign 3 → 0xE032 with 10.25.
// Near the end of a sign the degrees round to 30.00 and stay in that sign instead of carrying into
// the next.
TEST(RiseCellTexts, WriteSignDegreesDateAndTimeOfARow)
{
    struct TCase {
        const char* Name;
        double LP;
        int Year, Month, Day, Hour, Minute, Second;  // local (JST) civil moment of the row
        char32_t Sign;
        const char* Degrees;
        const char* Date;
        const char* Time;
    };
    const TCase cases[] = {
        {"seconds are dropped, not rounded", 100.25, 1990, 1, 2, 6, 51, 59, 0xE032, "10.25", "1990/01/02", "06:51"},
        {"a degree just short of the sign's end rounds to 30.00", 29.996, 2000, 12, 31, 23, 59, 0, 0xE02F, "30.00",
         "2000/12/31", "23:59"},
        {"the last degree of the circle", 359.999, 2024, 2, 29, 0, 0, 0, 0xE03A, "30.00", "2024/02/29", "00:00"},
        {"a longitude of [-180, 180) (equinox of epoch) is read on the full circle", -10.5, 1850, 3, 1, 9, 5, 30,
         0xE03A, "19.50", "1850/03/01", "09:05"},
        {"the first degree of a sign", 240.0, 2030, 7, 4, 12, 0, 0, 0xE037, "00.00", "2030/07/04", "12:00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        rt::TRiseRow row;
        row.Point = 3;
        row.State = rt::TRiseState::Found;
        row.LP = c.LP;
        row.Moment = YYMMDDHHMSSCtoEphmerisTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, Jst, 0);
        const rt::TRiseCells t = rt::RiseCellTexts(row, Jst);
        // The point glyph is 0xE000 plus the point number: point 3 → 0xE003, and point 16 below →
        // 0xE010.
        EXPECT_EQ(t.Glyph, GlyphText(0xE003));
        EXPECT_EQ(t.Position, GlyphText(c.Sign) + c.Degrees);
        EXPECT_EQ(t.Date, c.Date);
        EXPECT_EQ(t.Time, c.Time);
    }
}

TEST(RiseCellTexts, DateIsGregorianWhateverTheChartsCalendar)
{
    // 1582-10-15 Gregorian is 1582-10-05 Julian: the table always writes the Gregorian date.
    rt::TRiseRow row{0, rt::TRiseState::Found, 200, YYMMDDHHMSSCtoEphmerisTime(1582, 10, 15, 8, 0, 0, Jst, 0)};
    // The row is built positionally as {Point, State, LP, Moment}. 08:00 at zone 0.375 is 23:00 UT
    // on the previous day, which gives the second date and time.
    EXPECT_EQ(rt::RiseCellTexts(row, Jst).Date, "1582/10/15");
    // The zone of the base settings: the same moment at UT is a day earlier.
    EXPECT_EQ(rt::RiseCellTexts(row, 0).Date, "1582/10/14");
    EXPECT_EQ(rt::RiseCellTexts(row, 0).Time, "23:00");
}

TEST(RiseCellTexts, RowsWithoutAMomentShowMarksNeverATime)
{
    // Only the state decides the texts. LP and Moment are filled in but still give an empty
    // position and the placeholder date and time.
    for (rt::TRiseState state : {rt::TRiseState::NoRising, rt::TRiseState::ReadFailed}) {
        // Whatever the record holds besides its state.
        const rt::TRiseRow row{16, state, 123.4, YYMMDDHHMSSCtoEphmerisTime(2000, 1, 1, 0, 0, 0, Jst, 0)};
        const rt::TRiseCells t = rt::RiseCellTexts(row, Jst);
        EXPECT_EQ(t.Glyph, GlyphText(0xE010));
        EXPECT_EQ(t.Position, "");
        EXPECT_EQ(t.Date, rt::NoDateText);
        EXPECT_EQ(t.Time, rt::NoTimeText);
    }
}

// The cases fit a row height of Height / 20 and a font of two thirds of that, both truncated: 600
// → 30 → 20, 419 → 20 → 13, 59 → 2 → 1. Column widths scale with Width, so 530 gives exactly twice
// the columns of 265.
TEST(RiseGridSize, ColumnsShareTheWidthAndRowsTheHeight)
{
    struct TCase {
        int32_t Width, Height;
        std::array<int32_t, 4> Cols;
        int32_t Row, Font;
    };
    const TCase cases[] = {
        {265, 600, {24, 71, 97, 57}, 30, 20},
        {530, 419, {48, 142, 194, 114}, 20, 13},  // truncated, not rounded: 419 / 20 = 20.95
        {100, 59, {9, 26, 36, 21}, 2, 1},
    };
    for (const TCase& c : cases) {
        const rt::TRiseGridSize g = rt::RiseGridSize(c.Width, c.Height);
        EXPECT_EQ(g.ColWidths, c.Cols) << c.Width;
        EXPECT_EQ(g.RowHeight, c.Row) << c.Height;
        EXPECT_EQ(g.FontHeight, c.Font) << c.Height;
    }
}

// Local time (et plus Zone × 86400) picks the nearest day number, with a half day rounding up. The
// result is that number times 86400, with no zone offset added back. For example, zone −0.5 at
// 50000 s is about 01:53 local, so day n.
TEST(RiseStartMoment, IsZeroHoursOfTheNearestDayNumberInLocalTime)
{
    constexpr int64_t Day = 86400;
    const int64_t n = 47892;  // 1990-01-01
    struct TCase {
        int64_t Et;
        double Zone;
        int64_t Start;
    };
    const TCase cases[] = {
        {n * Day, 0, n * Day},
        {n * Day + Day / 2 - 1, 0, n * Day},
        {n * Day + Day / 2, 0, (n + 1) * Day},
        {n * Day + 10800, Jst, (n + 1) * Day},      // 12:00 local: the next day number
        {n * Day + 10799, Jst, n * Day},            // 11:59:59 local
        {n * Day + 50000, -0.5, n * Day},           // a zone west of Greenwich
    };
    for (const TCase& c : cases) EXPECT_EQ(rt::RiseStartMoment(c.Et, c.Zone), c.Start) << c.Et << " " << c.Zone;
}

// Points that stay up or down all day at high latitudes: marks, not the moment where the
// search happened to stop.
TEST(FindRising, NoRisingWithinADayGivesNoMoment)
{
    struct TCase {
        const char* Name;
        int Year, Month, Day;
        double Lat;
        int32_t Point;
    };
    const TCase cases[] = {
        {"midnight Sun", 2010, 6, 21, 75, 0},
        {"polar night", 2010, 12, 21, 75, 0},
        {"southern midnight Sun", 2020, 12, 21, -75, 0},
        {"Venus far north, far north", 2020, 6, 1, 80, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int64_t start = YYMMDDHHMSSCtoEphmerisTime(c.Year, c.Month, c.Day, 9, 0, 0, Jst, 0);
        const rt::TRiseRow row = rt::FindRising(start, PlaceSetup(20, c.Lat), c.Point);
        EXPECT_EQ(row.Point, c.Point);
        EXPECT_EQ(row.State, rt::TRiseState::NoRising);
    }
}

TEST(FindRising, ReadFailuresGiveNoMoment)
{
    namespace fs = std::filesystem;
    // The directory name includes the process id, so parallel runs of the test do not share its
    // files. remove_all at the end still runs after a failed EXPECT.
    const fs::path dir = fs::temp_directory_path() / ("rise_times_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string damaged = (dir / "short.dat").string();
    {
        std::ofstream out(damaged, std::ios::binary);
        out << std::string(100, '\x01');  // less than one block
    }
    const int64_t inFile = YYMMDDHHMSSCtoEphmerisTime(2000, 1, 1, 9, 0, 0, Jst, 0);
    const int64_t beforeFile = YYMMDDHHMSSCtoEphmerisTime(1700, 1, 1, 9, 0, 0, Jst, 0);
    struct TCase {
        const char* Name;
        std::string Path;
        int64_t Start;
    };
    const TCase cases[] = {
        {"missing file", (dir / "none.dat").string(), inFile},
        {"damaged file", damaged, inFile},
        {"moment outside the file", CHART_EPHEMERIS, beforeFile},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        rt::TRiseSetup s = PlaceSetup(139.6917, 35.6895);
        s.Ephemeris = c.Path;
        // Every one of the rows must report ReadFailed, not NoRising or a found moment.
        for (const rt::TRiseRow& row : rt::RiseRows(c.Start, s)) EXPECT_EQ(row.State, rt::TRiseState::ReadFailed);
    }
    fs::remove_all(dir);
}

// An et at 12:00 JST, the hour where RiseStartMoment rounds up to the next day number.
TEST(RiseRows, ListsTheSeventeenPointsInOrderFromTheStartOfTheDay)
{
    const int64_t et = YYMMDDHHMSSCtoEphmerisTime(1990, 1, 1, 12, 0, 0, Jst, 0);
    const rt::TRiseSetup s = PlaceSetup(139.6917, 35.6895);
    const auto rows = rt::RiseRows(et, s);
    const int64_t start = rt::RiseStartMoment(et, Jst);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Point, rt::RisePoints[i]);
        // ASSERT ends the test at the first row that is not Found, so the later rows are not
        // checked after it.
        ASSERT_EQ(rows[i].State, rt::TRiseState::Found) << "every listed point rises at Tokyo";
        // Each row is the search of its own point from the common start.
        const rt::TRiseRow alone = rt::FindRising(start, s, rt::RisePoints[i]);
        // Equal moments show that a row does not depend on the rows computed before it.
        EXPECT_EQ(rows[i].Moment, alone.Moment);
        // The bound is on the absolute difference because a point already above the horizon at the
        // start gives its previous rising.
        EXPECT_LT(std::llabs(rows[i].Moment - start), 86400) << "within a day of the start";
    }
}

}  // namespace
