// Texts of the side-table rows: position pieces in every coordinate system, display mode and
// precision, the second coordinate, the quarter mark and the house-table values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// Every test here writes the shared chart globals (dg, DATAoutview, the current tab's HMNT), so
// the reset in SetUp keeps one test's settings from leaking into the next.
class TableTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ChartStateReset(); }
};

TEST_F(TableTextsTest, PositionPieces)
{
    // 123.456 lies 3.456 degrees into the sign at index 4 (123.456 / 30 = 4.115), so this glyph is
    // the sign expected in the rows below.
    const std::string leo = SignGlyph[4];
    struct Row {
        int dgMode, fine, mode, hmnt;
        double p;
        std::vector<std::string> text;
        std::vector<double> width;
    };
    // Each row gives dg, DATAoutview, mode, HMNT and longitude, then four expected texts and
    // widths. The minutes and seconds truncate: 0.456 × 60 = 27.36 gives "27", and 0.36 × 60 =
    // 21.6 gives "21". With dg 2 all four pieces are empty and zero wide.
    const std::vector<Row> rows = {
        {1, 0, 0, 0, 123.456, {"03", leo, "27", ""}, {1.1, 1.2, 1.2, 0}},
        {0, 0, 0, 0, 123.456, {"", leo, "03.45", ""}, {0, 1.2, 2.6, 0}},
        {0, 1, 0, 0, 123.456, {"", leo, "03.4560", ""}, {0, 1.6, 3.5, 0}},
        {0, 0, 0, 2, 123.456, {"", "", "123.45", ""}, {0, 0, 2.9, 0}},
        {0, 0, 2, 0, 123.456, {"", "", "123.45", ""}, {0, 0, 3.2, 0}},
        {1, 0, 2, 0, 123.456, {"08h", "", "13.0m", ""}, {1.6, 0, 2.7, 0}},
        {1, 1, 2, 0, 123.456, {"08h", "", "13m", "49.0s"}, {1.6, 0, 1.6, 2.5}},
        {0, 0, 4, 0, 123.456, {"", "⑤", "03.45", ""}, {0, 1.2, 2.6, 0}},
        {0, 1, 4, 0, 123.456, {"", "⑤", "03.4560", ""}, {0, 1.6, 3.5, 0}},
        {1, 0, 4, 0, 123.456, {"03", "⑤", "27", ""}, {1.0, 1.2, 1.2, 0}},
        {1, 1, 0, 0, 123.456, {"03", leo, "27'", "21\""}, {1.1, 1.0, 1.5, 1.5}},
        {1, 0, 0, 2, 123.456, {"123ﾟ", "", "27", ""}, {2, 0, 1.2, 0}},
        {2, 0, 0, 0, 123.456, {"", "", "", ""}, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        dg = r.dgMode;
        DATAoutview = r.fine;
        // HMNT is read from the tab at ChartTabNumber, so it is set there rather than on a fixed
        // element.
        ChartV[ChartTabNumber].HMNT = r.hmnt;
        const auto t = PositionPieces(r.p, r.mode);
        for (std::size_t i = 0; i < 4; ++i) {
            // The streamed settings name the failing row, because every row uses the same
            // longitude.
            EXPECT_EQ(t[i].Text, r.text[i]) << r.dgMode << r.fine << r.mode << r.hmnt << " piece " << i;
            EXPECT_DOUBLE_EQ(t[i].Width, r.width[i]) << r.dgMode << r.fine << r.mode << r.hmnt << " piece " << i;
        }
    }
}

TEST_F(TableTextsTest, SecondCoordinateAndQuarterMark)
{
    struct Row {
        int dgMode, fine;
        double c2;
        const char* text;
        double width;
    };
    // In decimal mode the sign is always written, with a space for zero. In degree mode the
    // minutes truncate: 0.345 × 60 = 20.7 gives "20'", and the remaining 0.7 × 60 gives "42\"". dg
    // 3 yields an empty piece.
    const std::vector<Row> rows = {
        {0, 0, -12.345, "-12.35", 2.3},  {0, 0, 3.5, "+03.50", 2.3},     {0, 0, 0, " 00.00", 2.3},
        {0, 1, 7.25, "+07.2500", 3.1},   {1, 0, -12.345, "-12ﾟ20'", 1.5}, {1, 1, 12.345, "+12ﾟ20'42\"", 3.0},
        {3, 0, 5, "", 0},
    };
    for (const Row& r : rows) {
        dg = r.dgMode;
        DATAoutview = r.fine;
        const TTextPiece t = SecondCoordinatePiece(r.c2);
        EXPECT_EQ(t.Text, r.text) << r.c2;
        EXPECT_DOUBLE_EQ(t.Width, r.width) << r.c2;
    }
    // The expected marks fit a rule where the argument is shifted by 10, reduced modulo 90 and
    // split into ten-degree steps. So 79.5 becomes 89.5 and is still step 8.
    EXPECT_EQ(QuarterMark(12), "Ｎ");   // 22 in 90: step 2
    EXPECT_EQ(QuarterMark(355), "Ｃ");  // 5: step 0
    EXPECT_EQ(QuarterMark(25), "Ｆ");   // 35: step 3
    EXPECT_EQ(QuarterMark(60), "Ｍ");   // 70: step 7
    EXPECT_EQ(QuarterMark(79.5), "Ｎ"); // 89: step 8
}

TEST_F(TableTextsTest, HouseCuspTexts)
{
    const std::string leo = SignGlyph[4];
    dg = 0;
    auto t = HouseCuspTexts(123.456, false);
    EXPECT_EQ(t[0].Text, leo);
    EXPECT_TRUE(t[0].SignColour);
    EXPECT_DOUBLE_EQ(t[0].Offset, 1.3);
    EXPECT_EQ(t[1].Text, "03.45");
    EXPECT_DOUBLE_EQ(t[1].Offset, 2.3);
    // Only the offsets change in the 24-division layout; the texts stay the same.
    t = HouseCuspTexts(123.456, true);  // 24-division layout: closer to the label
    EXPECT_DOUBLE_EQ(t[0].Offset, 0.7);
    EXPECT_DOUBLE_EQ(t[1].Offset, 1.8);
    // This setting is not reset before the dg = 1 call below, which is why that call gets a
    // seconds piece.
    DATAoutview = 1;
    EXPECT_EQ(HouseCuspTexts(123.456, false)[1].Text, "03.4560");
    dg = 1;
    t = HouseCuspTexts(123.456, false);
    EXPECT_EQ(t[0].Text, "03");
    EXPECT_EQ(t[1].Text, leo);
    EXPECT_EQ(t[2].Text, "27'");
    EXPECT_EQ(t[3].Text, "21\"");
    EXPECT_DOUBLE_EQ(t[3].Offset, 4.8);
    // Returning to coarse output empties the fourth piece and drops the minute mark.
    DATAoutview = 0;
    t = HouseCuspTexts(123.456, false);
    EXPECT_EQ(t[2].Text, "27");
    EXPECT_TRUE(t[3].Text.empty());
}

}  // namespace

namespace {

// This reuses the fixture from the earlier unnamed namespace, which is the same namespace within
// this file.
TEST_F(TableTextsTest, DateAndPlaceLines)
{
    // The time is zero-padded to six digits. A non-empty prefix is followed by one space, while an
    // empty one adds nothing.
    EXPECT_EQ(DateLineText("N ", 19900101, 93000), "N  19900101 093000");
    EXPECT_EQ(DateLineText("", -5000101, 120000), "-05000101 120000");  // 1 January of the year -500
    struct Row {
        int dgMode, fine;
        bool latitude;
        double value;
        const char* text;
        bool small;
    };
    // A longitude of 200 is written as W 160 (360 − 200). -0.1 becomes W 000ﾟ06' because 0.1 × 60
    // = 6. Small is set only when seconds are shown.
    const std::vector<Row> rows = {
        {0, 0, true, -35.5, "S  35.50", false},
        {1, 1, true, -35.5, "S  35ﾟ30'00\"", true},
        {1, 0, true, 35.5, "N  35ﾟ30'", false},
        {0, 1, true, 35.5, "N  35.5000", false},
        {0, 0, false, 200, "W 160.00", false},
        {0, 0, false, 139.6917, "E 139.69", false},
        {1, 1, false, 139.6917, "E 139ﾟ41'30\"", true},
        {1, 0, false, -0.1, "W 000ﾟ06'", false},
    };
    for (const Row& r : rows) {
        dg = r.dgMode;
        DATAoutview = r.fine;
        const TDataLine t = r.latitude ? LatitudeLine("", r.value) : LongitudeLine("", r.value);
        EXPECT_TRUE(t.Written);
        EXPECT_EQ(t.Text, r.text) << r.value;
        EXPECT_EQ(t.Small, r.small) << r.value;
    }
    // At this precision level the line is not written at all.
    DATAoutview = 2;
    EXPECT_FALSE(LatitudeLine("", 10).Written);
}

TEST_F(TableTextsTest, ElongationAndLunarDay)
{
    const std::string glyphs = "\uE000-\uE001 ";
    // 90 − 100 = −10 wraps to 350. On the 28-day scale, 350/360 × 28 = 27.2 days gone gives day
    // 28, and 0 gives day 01.
    EXPECT_EQ(ElongationText(90, 100), glyphs + "350ﾟ");  // Moon 10 degrees behind the Sun
    EXPECT_EQ(LunarDayText(90, 100), "28/28");
    EXPECT_EQ(ElongationText(100, 100), glyphs + "000ﾟ");
    EXPECT_EQ(LunarDayText(100, 100), "01/28");
    EXPECT_EQ(LunarDayText(10, 340), "03/28");  // 30 degrees: 2.33 days gone
}

}  // namespace
