// The list window's zoom steps, the top line of the Sabian list and a composite's member lines.
#include <gtest/gtest.h>

#include <memory>

#include "horoscope/tools/sabian_list.h"

namespace {

using namespace TEV64nptKZ998sabian;

TEST(ListZoom, LargerAndSmallerStepsTruncate)
{
    struct Row { const char* Name; bool Larger; TListZoom From, Want; };
    const Row rows[] = {
        // n is the new size: larger scales by (n + 1) / n, smaller by (n - 1) / n.
        {"larger from 9 to 10", true, {9, 600, 200}, {10, 660, 220}},
        {"larger truncates", true, {9, 573, 142}, {10, 630, 156}},
        {"larger from 1", true, {1, 400, 150}, {2, 600, 225}},
        {"smaller from 10 to 9", false, {10, 660, 220}, {9, 586, 195}},
        {"smaller from 2 to 1 empties the window", false, {2, 500, 200}, {1, 0, 0}},
        {"smaller at 1 changes nothing", false, {1, 600, 200}, {1, 600, 200}},
        {"smaller at 0 changes nothing", false, {0, 600, 200}, {0, 600, 200}},
        {"a large window does not overflow", true, {999, 2000000, 1000000}, {1000, 2002000, 1001000}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // Example trace: smaller from 10 gives n = 9 and 660 × 8 / 9 = 586.67, truncated to 586.
        // 573 × 11 / 10 = 630.3, truncated to 630.
        const TListZoom z = r.Larger ? ZoomLarger(r.From) : ZoomSmaller(r.From);
        EXPECT_EQ(z.FontSize, r.Want.FontSize);
        EXPECT_EQ(z.Width, r.Want.Width);
        EXPECT_EQ(z.Height, r.Want.Height);
    }
}

TEST(SabianListTopLine, TheLineBeforeTheDegree)
{
    // The top line is the degree minus one, held at 0 for degrees 0 and 1.
    EXPECT_EQ(SabianListTopLine(0), 0);
    EXPECT_EQ(SabianListTopLine(1), 0);
    EXPECT_EQ(SabianListTopLine(180), 179);
    EXPECT_EQ(SabianListTopLine(359), 358);
}

TEST(CompositeMemberLines, NameThenOneLinePerMember)
{
    auto members = std::make_unique<TEV64vmqxcommA1::NatalDataRecordSet1000>();
    auto& m = *members;
    m[0] = {19900101, 120000, 139.7, 35.65, "位置ベクトル合成", "東京", "備考"};
    m[1] = {19851231, 235959.5, -0.1275, -33.5, "Second", "London", ""};
    m[2] = {-5000301, 0, 0, 0, "Third", "", ""};
    // The first line is m[0]'s name, then one line per entry from 0 through the given index. Each
    // line holds the index, date, time, "N" with the latitude, "E" with the longitude, the place,
    // two spaces and the note. A negative latitude keeps its sign after "N", as in N-33.5.
    const auto lines = CompositeMemberLines(m, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "位置ベクトル合成");
    EXPECT_EQ(lines[1], "0  19900101  120000  N35.65 E139.7 東京  備考");
    EXPECT_EQ(lines[2], "1  19851231  235959.5  N-33.5 E-0.1275 London  ");

    // Indices below 0 are raised to 0, and those past 1000 are cut to 1000, giving the name plus
    // 1001 lines.
    EXPECT_EQ(CompositeMemberLines(m, 0).size(), 2u) << "a plain chart lists its one person";
    EXPECT_EQ(CompositeMemberLines(m, -3).size(), 2u);
    EXPECT_EQ(CompositeMemberLines(m, 5000).size(), 1002u) << "never past the 1001 entries";
    // The packed date is written as stored, even when negative.
    EXPECT_EQ(CompositeMemberLines(m, 2)[3].substr(0, 12), "2  -5000301 ");
}

}  // namespace
