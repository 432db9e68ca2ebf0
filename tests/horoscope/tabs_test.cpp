// The chart tabs as state: add, delete, drag to reorder, protection captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope/chart/tabs.h"
#include "horoscope/chart/window_routines.h"
#include "tests/present_clock.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

// The reset also runs in TearDown because these tests change the tab count, the current tab and
// BaseSettei, which later tests would otherwise inherit.
class TabsTest : public ::testing::Test {
protected:
    void SetUp() override { ChartStateReset(); }
    void TearDown() override { ChartStateReset(); }

    // n tabs named "T0".."Tn-1", each with its index in chartnumber.
    static void MakeTabs(int32_t n)
    {
        ChartTabCount = n;
        for (int32_t i = 0; i < n; ++i) {
            ChartV[i].TabName = "T" + std::to_string(i);
            ChartV[i].chartnumber = i;
        }
    }
    // chartnumber acts as a tag of each tab's starting index, so the returned vector shows where
    // every tab ended up after a move or delete.
    static std::vector<int32_t> Order()
    {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < ChartTabCount; ++i) order.push_back(ChartV[i].chartnumber);
        return order;
    }
};

// The copy goes into the element at the old count, 5, and becomes current. It takes the name,
// data, Gousei and Hogo of the source tab, so the protected copy's caption gets the "*" mark.
TEST_F(TabsTest, AddCopiesTheSourceTabAndMakesItCurrent)
{
    MakeTabs(5);
    ChartV[3].NData1[2].Dnam = "member";
    ChartV[3].Gousei = 2;
    ChartV[3].Hogo = true;
    ChartTabNumber = 3;
    ChartTabSource = 3;
    EXPECT_TRUE(AddTabState());
    EXPECT_EQ(ChartTabCount, 6);
    EXPECT_EQ(ChartTabNumber, 5);
    EXPECT_EQ(ChartV[5].TabName, "T3");
    EXPECT_EQ(ChartV[5].chartnumber, 3);
    EXPECT_EQ(ChartV[5].NData1[2].Dnam, "member");
    EXPECT_EQ(ChartV[5].Gousei, 2);
    EXPECT_TRUE(ChartV[5].Hogo);
    EXPECT_EQ(TabCaption(5), "*T3");
}

// An empty tab name is replaced by the first person's name followed by the transit name.
TEST_F(TabsTest, AddFillsAnEmptyCaptionWithNameAndTitle)
{
    MakeTabs(1);
    ChartV[0].TabName.clear();
    ChartV[0].NData1[0].Dnam = "山田";
    ChartV[0].TData.Dnam = "経過";
    EXPECT_TRUE(AddTabState());
    EXPECT_EQ(ChartV[1].TabName, "山田経過");
}

// A source index equal to the tab count stands for the add button itself. The current tab is
// copied instead, overwriting the unused element.
TEST_F(TabsTest, AddButtonAsItsOwnSourceCopiesTheCurrentTab)
{
    MakeTabs(3);
    ChartV[3].TabName = "left over";  // an element out of use
    ChartTabNumber = 1;
    ChartTabSource = 3;
    EXPECT_TRUE(AddTabState());
    EXPECT_EQ(ChartV[3].TabName, "T1");
}

// A current tab of −1 produces a chart of the present moment. ddu 0.375 of a day is 9 hours, so
// 13:21 UTC becomes 22:21. The clock is fixed and the zone set so the result does not depend on
// the machine. House settings reset to HMN 1, dhp 24 and HMNT 0, while chartnumber is left as it
// was.
TEST_F(TabsTest, AddWithoutCurrentTabMakesAChartOfThePresentMoment)
{
    MakeTabs(2);
    ChartV[2].chartnumber = 77;  // what the element held stays
    ChartV[2].HMN = 5;
    ChartTabNumber = -1;
    BaseSettei.ddu = 0.375;
    const testclock::TSystemZone zone("UTC0");
    const testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);  // 22:21 at +09:00
    EXPECT_TRUE(AddTabState());
    EXPECT_EQ(ChartTabNumber, 2);
    EXPECT_EQ(ChartV[2].NData1[0].Dymd, 20261215);
    EXPECT_EQ(ChartV[2].NData1[0].Dhms, 222100);
    EXPECT_EQ(ChartV[2].TData.Dymd, ChartV[2].NData1[0].Dymd);
    EXPECT_EQ(ChartV[2].TData.Dhms, ChartV[2].NData1[0].Dhms);
    EXPECT_EQ(ChartV[2].HMN, 1);
    EXPECT_EQ(ChartV[2].dhp, 24);
    EXPECT_EQ(ChartV[2].HMNT, 0);
    EXPECT_DOUBLE_EQ(ChartV[2].NData1[0].Dlon, 139.0 + 41.0 / 60.0) << "at the home place, Tokyo";
    EXPECT_DOUBLE_EQ(ChartV[2].TData.Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_EQ(ChartV[2].chartnumber, 77);
}

// At ChartTabMax (101) tabs nothing is copied; the last index, 100, becomes current and the add
// reports false.
TEST_F(TabsTest, AddAt101TabsAddsNothingAndSelectsTheLast)
{
    MakeTabs(ChartTabMax);
    ChartTabNumber = 4;
    ChartTabSource = 4;
    EXPECT_FALSE(AddTabState());
    EXPECT_EQ(ChartTabCount, 101);
    EXPECT_EQ(ChartTabNumber, 100);
    EXPECT_EQ(ChartV[100].TabName, "T100");
}

// Removing the last tab makes the one before it current.
TEST_F(TabsTest, DeleteTheLastOfFiveMakesTab3Current)
{
    MakeTabs(5);
    ChartTabNumber = 4;
    DelTabState();
    EXPECT_EQ(ChartTabCount, 4);
    EXPECT_EQ(ChartTabNumber, 3);
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2, 3}));
}

// Later tabs shift down one place and the current index stays at 1. The shifted tab with an empty
// name is named from its data ("A" + "B"), and the element past the new end keeps its old
// contents.
TEST_F(TabsTest, DeleteShiftsTheLaterTabsAndNamesThem)
{
    MakeTabs(4);
    ChartV[2].TabName.clear();
    ChartV[2].NData1[0].Dnam = "A";
    ChartV[2].TData.Dnam = "B";
    ChartTabNumber = 1;
    DelTabState();
    EXPECT_EQ(ChartTabCount, 3);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(ChartV[1].TabName, "AB");
    EXPECT_EQ(ChartV[3].chartnumber, 3);  // the element out of use keeps a whole copy
    EXPECT_EQ(ChartV[3].TabName, "T3");
}

// A single tab is never deleted. A current index outside 0 to count − 1, here −1 or 3, leaves the
// tabs unchanged.
TEST_F(TabsTest, DeleteKeepsTheLastTabAndNeedsACurrentOne)
{
    MakeTabs(1);
    DelTabState();
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartV[0].TabName, "T0");

    MakeTabs(3);
    for (const int32_t current : {-1, 3}) {
        ChartTabNumber = current;
        DelTabState();
        EXPECT_EQ(ChartTabCount, 3);
        EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
    }
}

// A move takes the tab out at From and reinserts it at To, shifting the ones between; it then
// makes To current. For example, moving 0 to 2 leaves 1, 2, 3 and inserts 0 at index 2, giving 1,
// 2, 0, 3.
TEST_F(TabsTest, DragReordersTabs)
{
    struct TCase { int32_t From, To; std::vector<int32_t> Want; };
    const TCase cases[] = {
        {0, 2, {1, 2, 0, 3}},
        {3, 1, {0, 3, 1, 2}},
        {2, 2, {0, 1, 2, 3}},
        {0, 3, {1, 2, 3, 0}},
        {3, 0, {3, 0, 1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + "->" + std::to_string(c.To));
        MakeTabs(4);
        EXPECT_TRUE(MoveTabState(c.From, c.To));
        EXPECT_EQ(Order(), c.Want);
        EXPECT_EQ(ChartTabNumber, c.To);
        EXPECT_EQ(ChartV[c.To].TabName, "T" + std::to_string(c.From));
    }
}

// Both indices must lie in 0 to count − 1, so 4 (equal to the count) is rejected like −1. A
// rejected move changes neither the order nor the current tab.
TEST_F(TabsTest, DropsOutsideTheTabsAreIgnored)
{
    MakeTabs(4);
    ChartTabNumber = 1;
    for (const auto& [from, to] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-1, 2}, std::pair{1, -1}}) {
        EXPECT_FALSE(MoveTabState(from, to));
    }
    EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(ChartTabNumber, 1);
}

// The "*" depends only on Hogo and disappears when it is cleared. An index beyond the tabs, such
// as 101, gives an empty caption.
TEST_F(TabsTest, ProtectionMarksTheCaption)
{
    MakeTabs(1);
    ChartV[0].TabName = "山田";
    EXPECT_EQ(TabCaption(0), "山田");
    ChartV[0].Hogo = true;
    EXPECT_EQ(TabCaption(0), "*山田");
    ChartV[0].Hogo = false;
    EXPECT_EQ(TabCaption(0), "山田");
    EXPECT_EQ(AddTabCaption(), " ＋ ");
    EXPECT_EQ(TabCaption(101), "");
}

}  // namespace
