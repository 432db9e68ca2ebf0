// Texts of the side-table rows: position pieces in every coordinate system, display mode and
// precision, the second coordinate, the quarter mark and the house-table values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

class TableTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ChartStateReset(); }
};

TEST_F(TableTextsTest, PositionPieces)
{
    const std::string leo = SignGlyph[4];
    struct Row {
        int dgMode, fine, mode, hmnt;
        double p;
        std::vector<std::string> text;
        std::vector<double> width;
    };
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
        ChartV[ChartTabNumber].HMNT = r.hmnt;
        const auto t = PositionPieces(r.p, r.mode);
        for (std::size_t i = 0; i < 4; ++i) {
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
    t = HouseCuspTexts(123.456, true);  // 24-division layout: closer to the label
    EXPECT_DOUBLE_EQ(t[0].Offset, 0.7);
    EXPECT_DOUBLE_EQ(t[1].Offset, 1.8);
    DATAoutview = 1;
    EXPECT_EQ(HouseCuspTexts(123.456, false)[1].Text, "03.4560");
    dg = 1;
    t = HouseCuspTexts(123.456, false);
    EXPECT_EQ(t[0].Text, "03");
    EXPECT_EQ(t[1].Text, leo);
    EXPECT_EQ(t[2].Text, "27'");
    EXPECT_EQ(t[3].Text, "21\"");
    EXPECT_DOUBLE_EQ(t[3].Offset, 4.8);
    DATAoutview = 0;
    t = HouseCuspTexts(123.456, false);
    EXPECT_EQ(t[2].Text, "27");
    EXPECT_TRUE(t[3].Text.empty());
}

}  // namespace
