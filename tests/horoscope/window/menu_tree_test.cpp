// The chart window's menu tree as data: every command of the shortcut table has its item, the
// start-up captions come from the program texts the start-up table names, and the tree is whole.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "horoscope/settings/shortcuts.h"
#include "horoscope/window/menu_tree.h"

namespace {
using namespace TEV64nptKZ001chartnpt;

TEST(ChartMenuEntries, EveryShortcutCommandHasItsMenuItem)
{
    for (std::string_view id : TEV64nptKZ701settei::menuitemsId) {
        SCOPED_TRACE(std::string(id));
        // "NA002" stands for the item NA02
        const TMenuEntry* e = FindMenuEntry(id == "NA002" ? std::string_view("NA02") : id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Home, TMenuHome::MainMenu);
    }
}

TEST(ChartMenuEntries, NamesAreUniqueAndParentsComeFirst)
{
    std::set<std::string_view> seen;
    for (const TMenuEntry& e : ChartMenuEntries()) {
        if (!e.Parent.empty()) {
            SCOPED_TRACE(std::string(e.Name));
            EXPECT_TRUE(seen.count(e.Parent)) << "parent " << e.Parent << " listed later";
            EXPECT_EQ(FindMenuEntry(e.Parent)->Home, e.Home);
        }
        if (e.Name == "-") continue;
        EXPECT_TRUE(seen.insert(e.Name).second) << e.Name << " twice";
    }
}

// Start-up captions: runs of consecutive program texts (the two step sub-menus N270 and N370
// take texts 279 and 280, which name them in the shortcut editor).
TEST(ChartMenuEntries, CaptionTextsFollowTheStartupTable)
{
    struct TRun {
        std::vector<std::string_view> Names;
        int32_t First;
    };
    const std::vector<TRun> runs = {
        {{"N000", "N001", "N002", "N010", "N011", "N012", "N020", "N021"}, 1},
        {{"N030", "N031"}, 225},
        {{"N099", "N100", "N101", "N102", "N103", "N110", "N111", "N112", "N113", "N114", "N115"}, 9},
        {{"N116", "N117", "N118"}, 184},
        {{"N130"}, 23},
        {{"NA000", "NA02", "NA100", "NA101", "NA102", "NA103", "NA104", "NA105", "NA106", "NA107", "NA108",
          "NA109", "NA110", "NA111", "NA112"},
         479},
        {{"N131", "N140", "N141", "N142", "N143", "N144", "N145", "N146", "N147", "N148", "N149"}, 24},
        {{"N150", "N151", "N152", "N153", "N154"}, 144},
        {{"N200", "N201", "N202", "N203", "N204", "N205", "N206", "N207", "N208", "N209", "N210", "N211", "N212",
          "N213", "N214", "N215", "N220", "N221", "N222", "N223", "N224", "N225"},
         35},
        {{"N230", "N252", "N253", "N254", "N255"}, 187},
        {{"N300", "N301", "N302", "N303", "N304", "N305", "N306", "N307", "N308"}, 57},
        {{"N309"}, 236},
        {{"N310", "N311", "N312", "N313", "N314", "N315", "N316", "N317"}, 66},
        {{"N318", "N319"}, 198},
        {{"N320", "N321", "N322", "N323", "N324", "N325", "N330", "N331", "N332", "N333", "N334", "N335", "N336",
          "N337", "N338", "N339", "N340", "N341", "N342", "N343", "N344", "N345", "N346", "N347", "N348", "N349",
          "N350"},
         74},
        {{"N360", "N361", "N362", "N363", "N364"}, 271},
        {{"N390"}, 228},
        {{"N400", "N401", "N402", "N403", "N404", "N405", "N406", "N407", "N500", "N501", "N502", "N503",
          "N504", "N505", "N506", "N507", "N508", "N509", "N510", "N600", "N601", "N602", "N603", "N604",
          "N605", "N700", "N701", "N702", "N703", "N800", "N900", "N1000", "N1010", "N1011", "N1012", "N1013",
          "N1014", "N1015", "N1016", "N1020", "N1030", "N2001", "N2002"},
         101},
        {{"N2010", "N2011", "N2020"}, 225},
        {{"N270"}, 279},
        {{"N370"}, 280},
    };
    std::set<std::string_view> named;
    for (const TRun& run : runs) {
        for (size_t i = 0; i < run.Names.size(); ++i) {
            SCOPED_TRACE(std::string(run.Names[i]));
            const TMenuEntry* e = FindMenuEntry(run.Names[i]);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->TextNo, run.First + static_cast<int32_t>(i));
            named.insert(run.Names[i]);
        }
    }
    // Every other item keeps the caption it was made with (NA00, NA01, N040, the step items).
    for (const TMenuEntry& e : ChartMenuEntries())
        if (e.Name != "-" && !named.count(e.Name)) { EXPECT_EQ(e.TextNo, -1) << e.Name; }
    EXPECT_EQ(FindMenuEntry("N040")->DefaultCaption, "タブ名変更");
    EXPECT_EQ(FindMenuEntry("NA100")->DefaultCaption, "\uE01F０゜限定");
}

TEST(ChartMenuEntries, PopUpMenusHoldTheirItems)
{
    for (std::string_view n : {"N2001", "N2002", "N2010", "N2011", "N2020"})
        EXPECT_EQ(FindMenuEntry(n)->Home, TMenuHome::TabPopup) << n;
    for (std::string_view n : {"N1000", "N1010", "N1016", "N1020", "N1030"})
        EXPECT_EQ(FindMenuEntry(n)->Home, TMenuHome::ChartPopup) << n;
    EXPECT_EQ(FindMenuEntry("N1013")->Parent, "N1010");
}

}  // namespace

// The commands run as one change of the charts (a refused chart gives way to the charts as they
// were) are those that change a tab's persons, moments, view or the settings, and the readings of
// tab sets; never a tab's deletion or move (the tab taken away would come back with the chart
// beside it), a tool, the output, a save or a menu of the bar itself.
TEST(MenuCommandChangesCharts, CommandsThatChangeTheChartsOnly)
{
    const struct {
        const char* Item;
        bool Changes;
    } rows[] = {
        {"N204", true},  {"N202", true},  {"N252", true},  {"N276", true},  {"N286", true},  {"N203", true},
        {"N304", true},  {"N302", true},  {"N386", true},  {"N211", true},  {"N331", true},  {"N201", true},
        {"N111", true},  {"N401", true},  {"N701", true},  {"N703", true},  {"N001", true},  {"N010", true},
        {"N020", false}, {"N021", false}, {"N2002", false}, {"N040", false}, {"N002", false}, {"N011", false},
        {"N501", false}, {"N510", false}, {"N601", false}, {"N604", false}, {"N605", false}, {"N1000", false},
        {"N200", false}, {"N270", false}, {"N099", false}, {"none", false},
    };
    for (const auto& r : rows) EXPECT_EQ(MenuCommandChangesCharts(r.Item), r.Changes) << r.Item;
}
