// The ephemeris table's computations: interval, width, notation, marks, placement and the copied
// text on hand-made rows; the reading of rows with and without an ephemeris file.
#include "horoscope/tools/ephemeris_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"

namespace TEV64nptKZ502TENMONRK {
namespace {

namespace chart = TEV64nptKZ001chartnpt;

const std::string Aries = "\xEE\x80\xAF";    // U+E02F
const std::string Taurus = "\xEE\x80\xB0";   // U+E030
const std::string Pisces = "\xEE\x80\xBA";   // U+E03A
const std::string SunGlyph = "\xEE\x80\x80";   // U+E000
const std::string MoonGlyph = "\xEE\x80\x81";  // U+E001

// Judging by the rows, days are multiplied by 86400 and the packed time is split into digit pairs
// without carrying. For example, 9999 is 99 min 99 s, or 6039 s, and 0.5 day plus 30 gives 43200 +
// 30 = 43230. Negative days run backwards, and 0 keeps every row on the start.
TEST(EphemerisTableInterval, DaysAndPackedTime)
{
    struct Row { double Days, Hms; int64_t Seconds; const char* Why; };
    const Row rows[] = {
        {1, 0, 86400, "one day"},
        {7, 0, 604800, "one week"},
        {0, 13000, 5400, "13000 is 1 h 30 min"},
        {0, 9999, 99 * 60 + 99, "9999 is 99 min 99 s"},
        {1, 123456, 86400 + 12 * 3600 + 34 * 60 + 56, "days and hh mm ss together"},
        {0.5, 30, 43230, "half a day and 30 s"},
        {-1, 0, -86400, "backwards"},
        {0, 0, 0, "no interval: every row the start"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        EXPECT_EQ(IntervalSeconds(r.Days, r.Hms), r.Seconds);
    }
}

// The widths fit mfs × (9 + 6 per chosen point + 4 more per point when declinations are shown).
// For example, 21 × (9 + 6 + 4) = 399, and 21 × (9 + 36) = 945.
TEST(EphemerisTableWidth, ChosenPointsAndDeclinations)
{
    struct Row { int32_t Mfs, Chosen; bool Two; int32_t Width; };
    const Row rows[] = {
        {21, 1, false, 315},   // 15 units: the window keeps its width
        {21, 1, true, 399},    // 19 units
        {21, 6, true, 1449},   // 69 units
        {21, 6, false, 945},   // 45 units
        {21, 0, false, 189},   // the date column alone
    };
    for (const Row& r : rows) EXPECT_EQ(TableWidth(r.Mfs, r.Chosen, r.Two), r.Width) << r.Chosen << " " << r.Two;
    // Only entries other than -1 count, wherever they stand in the array.
    EXPECT_EQ(ChosenCount({0, -1, 3, -1, -1, 23}), 3);
    EXPECT_EQ(ChosenCount({-1, -1, -1, -1, -1, -1}), 0);
}

// Each piece carries its text, colour and advance in font units. Dg 0 is decimal, Dg 1 is degrees
// and minutes, and any other Dg gives nothing. Zahyo 0 is ecliptic by sign, 2 is equatorial and 4
// is house space. Equatorial hours come from 100.11 / 15 = 6.674 h, giving 06h and 40.44 min,
// which is cut to 40.4m.
TEST(EphemerisTableNotation, EveryDisplayAndCoordinateSystem)
{
    struct Piece { std::string Text; TTextColour Colour; double Advance; };
    struct Row { const char* Why; double V; int32_t Dg, Zahyo, Precision; std::vector<Piece> Want; };
    using C = TTextColour;
    const Row rows[] = {
        {"decimal ecliptic", 45.5, 0, 0, 0, {{Taurus, C::Sign, 1.2}, {"15.50", C::Val, 2.8}}},
        {"decimal ecliptic rounds by the pattern", 10.456, 0, 0, 0, {{Aries, C::Sign, 1.2}, {"10.46", C::Val, 2.8}}},
        {"decimal ecliptic caps the sign's end", 359.999, 0, 0, 0, {{Pisces, C::Sign, 1.2}, {"29.99", C::Val, 2.8}}},
        {"decimal equatorial cuts to hundredths", 123.456, 0, 2, 0, {{"123.45", C::Val, 3.4}}},
        {"decimal house space", 45.5, 0, 4, 0, {{"②", C::Sign, 1.2}, {"15.50", C::Val, 3.1}}},
        {"decimal house space, last house", 359.5, 0, 4, 0, {{"⑫", C::Sign, 1.2}, {"29.50", C::Val, 3.1}}},
        {"degrees and minutes, ecliptic", 45.5, 1, 0, 0,
         {{"15", C::Val, 1.1}, {Taurus, C::Sign, 1.2}, {"30", C::Val, 1.5}}},
        {"hours and minutes, equatorial", 100.0, 1, 2, 0, {{"06h", C::Val, 1.6}, {"40.0m", C::Val, 2.5}}},
        {"tenths of a minute of time (26.4 s cut to 0.4 min)", 100.11, 1, 2, 0, {{"06h", C::Val, 1.6}, {"40.4m", C::Val, 2.5}}},
        {"degrees 0..359 in house space", 45.5, 1, 4, 0,
         {{"45", C::Val, 1.1}, {"②", C::Sign, 1.2}, {"'30", C::Val, 1.2}}},
        {"another display writes nothing", 45.5, 2, 0, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Why);
        const auto got = ValueNotation(r.V, r.Dg, r.Zahyo, r.Precision);
        ASSERT_EQ(got.size(), r.Want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Text, r.Want[i].Text) << i;
            EXPECT_EQ(got[i].Colour, r.Want[i].Colour) << i;
            EXPECT_DOUBLE_EQ(got[i].Advance, r.Want[i].Advance) << i;
        }
    }
}

// The third argument matters only for point 1, where it gives "*". For point 2 the second argument
// alone chooses the blank, "R" or "S".
TEST(EphemerisTableMarks, MotionAndDeclination)
{
    EXPECT_EQ(MotionMark(2, 0, 0), " ");
    EXPECT_EQ(MotionMark(2, 1, 0), "R");
    EXPECT_EQ(MotionMark(2, 2, 0), "S");
    EXPECT_EQ(MotionMark(1, 0, 0), " ") << "without parallax the Moon has its own mark";
    EXPECT_EQ(MotionMark(1, 0, 1), "*");
    EXPECT_EQ(MotionMark(2, 1, 1), "R") << "the parallax mark is the Moon's only";

    // Dg 0 gives a signed two-digit degree with hundredths. Dg 1 gives degrees and minutes, with
    // -0.25 becoming -00ﾟ15', and an exact zero takes a space instead of a sign. Any other Dg
    // gives an empty text.
    struct Row { double Dc; int32_t Dg; const char* Want; };
    const Row rows[] = {
        {23.4392, 0, "+23.44"}, {-5.5, 0, "-05.50"}, {0, 0, "+00.00"},
        {23.5, 1, "+23ﾟ30'"},   {-0.25, 1, "-00ﾟ15'"}, {0, 1, " 00ﾟ00'"}, {12, 3, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(DeclinationText(r.Dc, r.Dg), r.Want) << r.Dc << " dg " << r.Dg;
}

// Two hand-made rows: the Sun at 10.456 degrees and the Moon, which failed to read in row 1.
std::vector<TTableRow> HandRows()
{
    // Each cell is point, valid flag, value, declination and motion state. Row b's Moon cell is
    // marked invalid so the layout and copy show how a failed read is handled.
    TTableRow a{0, "20000101 000000", {{0, true, 10.456, 23.5, 0}, {1, true, 200.25, -5.5, 1}}};
    TTableRow b{86400, "20000102 000000", {{0, true, 11.5, 23.0, 0}, {1, false, 0, 0, 0}}};
    return {a, b};
}

// Positions are truncated multiples of the font unit: rows are 25 apart (21 × 1.2), fonts are 16
// high, and the mark is 14 high and lowered by 4. The Moon's column is offset by the Sun cell's
// pieces: 23 + 25 + 58 + 8 + 84 + 10.
TEST(EphemerisTableLayout, ValuesCutFailingCellsBlankColumnsKept)
{
    TTableSetup s;
    s.Points = {0, 1, -1, -1, -1, -1};
    s.TwoData = true;
    const int32_t mfs = 21;
    const auto texts = TableLayout(HandRows(), s, mfs);
    auto find = [&](int32_t y, const std::string& text) -> const TPlacedText* {
        for (const TPlacedText& t : texts)
            if (t.Y == y && t.Text == text) return &t;
        return nullptr;
    };
    const int32_t y1 = 25;  // Trunc(21 x 1.2)
    ASSERT_NE(find(0, "20000101 000000"), nullptr);
    EXPECT_EQ(find(0, "20000101 000000")->FontHeight, 16);  // Trunc(21 x 0.8)
    // The layout cuts the value, while the copy text below rounds the same 10.456 to 10.46.
    EXPECT_NE(find(0, "10.45"), nullptr) << "the picture cuts 10.456 to 10.45";
    EXPECT_EQ(find(0, "10.46"), nullptr);
    EXPECT_NE(find(0, "+23.50"), nullptr);
    const TPlacedText* moonGlyph0 = find(0, MoonGlyph);
    const TPlacedText* moonGlyph1 = find(y1, MoonGlyph);
    ASSERT_NE(moonGlyph0, nullptr);
    ASSERT_NE(moonGlyph1, nullptr) << "a failing cell keeps its glyph";
    EXPECT_EQ(moonGlyph0->X, moonGlyph1->X) << "columns stay in line";
    const TPlacedText* mark = find(4, "R");  // lowered by Trunc(21 x 0.2)
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->FontHeight, 14);  // Trunc(21 x 0.7)
    // Row 1: date, Sun glyph, sign, value, mark, declination, Moon glyph and nothing else.
    int32_t inRow1 = 0;
    // The test counts both row 1's baseline and the lowered mark baseline so the mark is included.
    // The failed Moon cell adds only its glyph, giving a total of 7.
    for (const TPlacedText& t : texts)
        if (t.Y == y1 || t.Y == y1 + 4) ++inRow1;
    EXPECT_EQ(inRow1, 7);
    EXPECT_EQ(find(y1, "00.00"), nullptr) << "no zeros for a failed read";
    // The first cell starts at Trunc(21 x 8.8), the second after 1.1 + 1.2 + 2.8 + 0.4 + 4 + 0.5 units.
    EXPECT_EQ(find(0, SunGlyph)->X, 184);
    EXPECT_EQ(moonGlyph0->X, 184 + 23 + 25 + 58 + 8 + 84 + 10);
}

// The copy has a header of glyphs padded with spaces, then one CRLF line per row. Point slots of
// -1 are skipped, and the failed Moon cell adds no digits.
TEST(EphemerisTableCopy, HeaderRowsAndBlankFailures)
{
    TTableSetup s;
    s.Points = {0, -1, 1, -1, -1, -1};
    s.TwoData = true;
    const std::string text = TableCopyText(HandRows(), s);
    const std::string want = std::string(9, ' ') + std::string(7, ' ') + SunGlyph + std::string(6, ' ') +
                             std::string(7, ' ') + MoonGlyph + std::string(6, ' ') + "\r\n" +
                             "20000101 000000 " + Aries + "10.46 +23.50 " + "\xEE\x80\xB5" + "20.25R-05.50 \r\n" +
                             "20000102 000000 " + Aries + "11.50 +23.00  \r\n";
    EXPECT_EQ(text, want);
    // With Dg 1, 10.456 becomes 10°27' (0.456 × 60 = 27.36). Sisa 1 turns the Moon's mark into "*"
    // even though its motion state is 1.
    s.TwoData = false;
    s.Dg = 1;
    s.Sisa = 1;
    const std::string dm = TableCopyText(HandRows(), s);
    EXPECT_NE(dm.find("\r\n20000101 000000 10" + Aries + "27  20" + "\xEE\x80\xB5" + "15* \r\n"), std::string::npos) << dm;
}

// Each test starts from reset chart state and the real ephemeris file, counting ChartMessage calls
// in Messages. TearDown removes the hook so later tests do not touch the counter.
class EphemerisTableRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart::ChartStateReset();
        chart::BaseSettei.EPHEMERIS = CHART_EPHEMERIS;
        chart::BaseSettei.BUNTEN = 2;
        Messages = 0;
        chart::ChartMessage = [](const std::string&) { ++Messages; };
    }
    void TearDown() override { chart::ChartMessage = nullptr; }
    static TTableSetup TableSetup()
    {
        TTableSetup s;
        s.FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(20000101, 0, 0.375, 0);
        s.DELTA = 86400;
        s.Lon = 139.6917;
        s.Lat = 35.6895;
        // The -1 slots are dropped, so each row holds four cells, with point 9 last.
        s.Points = {0, 1, 2, -1, -1, 9};
        return s;
    }
    static inline int Messages = 0;
};

TEST_F(EphemerisTableRead, RowsAtTheIntervalWithTheirLocalMoments)
{
    // RowsCopied yields 21 rows one day apart, so the last row's moment is twenty days after the
    // first.
    const auto rows = ReadTableRows(TableSetup(), RowsCopied);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0].Moment, "20000101 000000");
    EXPECT_EQ(rows[20].Moment, "20000121 000000");
    for (const TTableRow& r : rows) {
        ASSERT_EQ(r.Cells.size(), 4u);
        EXPECT_EQ(r.Cells[3].Point, 9);
        for (const TTableCell& c : r.Cells) EXPECT_TRUE(c.Valid);
    }
    EXPECT_EQ(Messages, 0);
    TTableSetup still = TableSetup();
    // With a zero interval every row repeats the start's moment and values.
    still.DELTA = 0;
    const auto same = ReadTableRows(still, 3);
    EXPECT_EQ(same[2].Moment, "20000101 000000");
    EXPECT_DOUBLE_EQ(same[2].Cells[0].Value, same[0].Cells[0].Value);
}

// Each ReadTableRows call with an unreadable file posts one message, however many cells fail. The
// copy's 22 line ends are the header plus 21 rows.
TEST_F(EphemerisTableRead, MissingFileBlanksEveryCellAndTellsOncePerTable)
{
    chart::BaseSettei.EPHEMERIS = std::string(CHART_EPHEMERIS) + ".missing";
    const auto rows = ReadTableRows(TableSetup(), RowsDrawn);
    for (const TTableRow& r : rows)
        for (const TTableCell& c : r.Cells) EXPECT_FALSE(c.Valid);
    EXPECT_EQ(Messages, 1) << "80 failing cells, one message";
    const std::string text = TableCopyText(ReadTableRows(TableSetup(), RowsCopied), TableSetup());
    EXPECT_EQ(Messages, 2) << "the copy is a table of its own";
    EXPECT_EQ(text.find("00.00"), std::string::npos) << "no zeros for unread values";
    // Rows keep their moments: 20 drawn, 21 copied.
    EXPECT_EQ(rows.size(), 20u);
    std::size_t lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 22u);
}

// The whole field must be a number. Surrounding spaces and an exponent are accepted, but a comma,
// trailing letters or an empty field are refused. A refusal leaves the output at its previous
// value, 42 here.
TEST(EphemerisTableFields, NumbersOnly)
{
    struct Row { const char* Text; bool Ok; double Value; };
    const Row rows[] = {
        {"20000101", true, 20000101}, {" 1.5 ", true, 1.5}, {"-7", true, -7}, {"1e2", true, 100},
        {"", false, 0}, {"abc", false, 0}, {"12x", false, 0}, {"1,5", false, 0},
    };
    for (const Row& r : rows) {
        double v = 42;
        EXPECT_EQ(ReadNumberField(r.Text, v), r.Ok) << r.Text;
        EXPECT_EQ(v, r.Ok ? r.Value : 42) << r.Text << ": a refused field keeps the last value";
    }
}

}  // namespace
}  // namespace TEV64nptKZ502TENMONRK
