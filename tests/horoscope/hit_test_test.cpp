// The hit test of the chart picture, the pop-up items a found code offers and the Sabian lines of
// a clicked degree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/hit_test.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace fs = std::filesystem;

TGlyphCorners NoGlyphs()
{
    // Marks every point and ring as NotDrawn, so a case shows only the glyphs it places itself.
    TGlyphCorners c{};
    for (auto& point : c)
        for (auto& ring : point) ring = {NotDrawn, NotDrawn};
    return c;
}

// One glyph placed at a corner: point, ring, x, y.
struct TGlyph {
    int32_t Point, Ring, X, Y;
};

// One hit case: the chart view, which persons are shown, the glyphs drawn, the hidden points, the
// mouse position and the expected code, which is ring * 100 + point (ring 1 point 5 is 105) or
// NoHit.
struct THitCase {
    const char* Name;
    int32_t View;
    int32_t Persons;
    std::vector<TGlyph> Glyphs;
    std::vector<std::pair<int32_t, int32_t>> Hidden;  // point, ring with a display flag not 0
    int32_t X, Y;
    int32_t Want;
};

// Unit 20: boxes of 14 pixels in the triple wheel, 20 in one ring, 16 in two rings.
constexpr double Unit = 20;

TEST(GlyphAt, FindsTheGlyphUnderTheMouseByView)
{
    // Box sizes follow the unit of 20: 0.7 unit = 14 pixels in the triple wheel, so from a corner
    // at 100 the mouse hits at 101 to 113 but not at 100 or 114; one ring uses 20 (119 hits) and
    // two rings 16 (116 misses).
    const THitCase cases[] = {
        {"triple: transit wins over progressed and natal", 0, 0,
         {{3, 0, 100, 100}, {5, 1, 102, 102}, {7, 2, 104, 104}}, {}, 110, 110, 207},
        {"triple: progressed wins over natal", 0, 0, {{3, 0, 100, 100}, {5, 1, 102, 102}}, {}, 110, 110, 105},
        {"triple: within a ring the higher point wins", 0, 0, {{9, 0, 100, 100}, {2, 0, 101, 101}}, {}, 110, 110, 9},
        {"box is open on the left", 0, 0, {{4, 0, 100, 100}}, {}, 100, 105, NoHit},
        {"box is open on the right (x + 0.7 unit)", 0, 0, {{4, 0, 100, 100}}, {}, 114, 105, NoHit},
        {"just inside the right edge", 0, 0, {{4, 0, 100, 100}}, {}, 113, 113, 4},
        {"one ring: full unit box", 2, 0, {{4, 0, 100, 100}}, {}, 119, 119, 4},
        {"list view finds nothing", 8, 0, {{4, 0, 100, 100}}, {}, 105, 105, NoHit},
        {"view 1 finds nothing", 1, 0, {{4, 0, 100, 100}}, {}, 105, 105, NoHit},
        {"second person only: first person's glyph not found", 0, 2, {{3, 0, 100, 100}}, {}, 105, 105, NoHit},
        {"second person only: point 27 found", 0, 2, {{27, 0, 100, 100}}, {}, 105, 105, 27},
        {"second person only: transit ring still 0..23", 0, 2, {{3, 2, 100, 100}}, {}, 105, 105, 203},
        {"first person only: point 27 not found", 0, 1, {{27, 1, 100, 100}}, {}, 105, 105, NoHit},
        {"one ring: hidden point never found", 2, 0, {{4, 0, 100, 100}}, {{4, 0}}, 105, 105, NoHit},
        {"one ring progressed: hidden in another ring does not matter", 3, 0, {{4, 1, 100, 100}}, {{4, 0}}, 105, 105,
         104},
        {"one ring transit", 4, 0, {{8, 2, 100, 100}}, {}, 105, 105, 208},
        {"one ring: other rings' glyphs not scanned", 4, 0, {{8, 0, 100, 100}}, {}, 105, 105, NoHit},
        {"natal+transit: inner natal", 5, 0, {{4, 0, 100, 100}}, {}, 105, 105, 4},
        {"natal+transit: outer transit", 5, 0, {{6, 2, 100, 100}}, {}, 105, 105, 206},
        {"natal+transit: a progressed corner left from another view is no glyph", 5, 0, {{6, 1, 100, 100}}, {}, 105,
         105, NoHit},
        {"natal+progressed: outer progressed", 6, 0, {{6, 1, 100, 100}}, {}, 105, 105, 106},
        {"natal+progressed: second person on the outer ring", 6, 2, {{30, 1, 100, 100}}, {}, 105, 105, 130},
        {"progressed+transit: inner progressed", 7, 0, {{1, 1, 100, 100}}, {}, 105, 105, 101},
        {"progressed+transit: outer transit wins over inner", 7, 0, {{1, 1, 100, 100}, {2, 2, 101, 101}}, {}, 105,
         105, 202},
        {"two rings: box of 0.8 unit", 5, 0, {{4, 0, 100, 100}}, {}, 116, 116, NoHit},
    };
    for (const THitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGlyphCorners corners = NoGlyphs();
        // Corners are indexed by point, then ring.
        for (const TGlyph& g : c.Glyphs) corners[g.Point][g.Ring] = {g.X, g.Y};
        TPointRingBytes shown{};
        // A nonzero display flag hides that point on that ring; the ring-0 flag does not hide the
        // same point on the progressed ring.
        for (const auto& [k, r] : c.Hidden) shown[k][r] = 1;
        EXPECT_EQ(GlyphAt(c.X, c.Y, c.View, c.Persons, corners, Unit, shown), c.Want);
    }
}

TEST(GlyphAt, GlyphNotDrawnIsNeverFound)
{
    // A glyph that was not drawn keeps the corner -20; boxes of 0.7, 0.8 or 1 x 40 from there
    // would reach into the picture's top-left corner.
    const TGlyphCorners corners = NoGlyphs();
    const TPointRingBytes shown{};
    for (const int32_t view : {0, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(GlyphAt(1, 1, view, 0, corners, 40, shown), NoHit) << view;
}

TEST(HouseLabelAt, HouseNumberOfTheLabelUnderTheMouse)
{
    struct TCase {
        const char* Name;
        int32_t System;
        int32_t Index;
        int32_t Want;
    };
    // Labels give 400 + house: twelve-house systems use index + 1, while the 24-division system
    // maps even index 8 to house 5 (8 / 2 + 1), the 16-division system maps index 14 to house 8,
    // and odd indexes of 24 divisions have no label.
    const TCase cases[] = {
        {"twelve houses: index 4 is house 5", 0, 4, 405},
        {"twelve houses: index 11 is house 12", 2, 11, 412},
        {"24 divisions: index 8 is house 5", 1, 8, 405},
        {"16 divisions: index 14 is house 8", 3, 14, 408},
        {"24 divisions: odd index has no label", 1, 9, NoHit},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        THouseLabelCorners labels{};
        for (auto& l : labels) l = {NotDrawn, NotDrawn};
        labels[c.Index] = {200, 50};
        // The label box opens right of its corner: 205,55 is inside the label at 200,50, while
        // 199,55 is left of it and misses.
        EXPECT_EQ(HouseLabelAt(205, 55, c.System, labels, Unit), c.Want);
        EXPECT_EQ(HouseLabelAt(199, 55, c.System, labels, Unit), NoHit);
    }
}

TEST(PopupItemsOf, ItemsOfferedByTheFoundCode)
{
    struct TCase {
        const char* Name;
        int32_t Code;
        bool Aspects, Meanings, HouseMeaning;
    };
    // Codes up to 299 are point codes and always offer aspects; meanings are offered only for some
    // points (17, 9 of the transit ring, 20 of ring 1); house code 405 offers only the house
    // meaning.
    const TCase cases[] = {
        {"point 17 of ring 0", 17, true, true, false},
        {"point 12 only the aspects", 12, true, false, false},
        {"point 9 of the transit ring", 209, true, true, false},
        {"point 10 no meanings", 10, true, false, false},
        {"point 20 of ring 1", 120, true, true, false},
        {"point 21 no meanings", 21, true, false, false},
        {"second person's Sun (24) no meanings", 24, true, false, false},
        {"nothing found yet: -1 keeps k = -1", -1, true, false, false},
        {"house 5", 405, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPopupItems items = PopupItemsOf(c.Code);
        EXPECT_EQ(items.Aspects, c.Aspects);
        EXPECT_EQ(items.Meanings, c.Meanings);
        // The house state item is expected to follow the meanings item in every case.
        EXPECT_EQ(items.HouseState, c.Meanings);
        EXPECT_EQ(items.HouseMeaning, c.HouseMeaning);
    }
}

TEST(HintKindOfItem, KindOfEachPopupItem)
{
    // Each item name maps to a kind; N1015 gives 6 and N1016 gives 5, out of name order, while
    // N1010 and the cut name N101 give -1.
    const std::pair<const char*, int32_t> items[] = {{"N1000", 0}, {"N1011", 1}, {"N1012", 2}, {"N1013", 3},
                                                     {"N1014", 4}, {"N1015", 6}, {"N1016", 5}, {"N1020", 7},
                                                     {"N1030", 8}, {"N1010", -1}, {"N101", -1}};
    for (const auto& [name, kind] : items) EXPECT_EQ(HintKindOfItem(name), kind) << name;
}

TEST(WholeDegreeOf, DegreeOfTheSabianGroup)
{
    // Values are taken into 0..359 by whole degrees: -0.5 gives 359, 725 gives 5, 360 gives 0, and
    // -1e-15 gives 0 rather than 359.
    const std::pair<double, int32_t> cases[] = {{0.5, 0}, {359.9, 359}, {0.0, 0}, {29.999, 29},
                                                {360.0, 0}, {-0.5, 359}, {-1e-15, 0}, {725.0, 5}};
    for (const auto& [v, want] : cases) EXPECT_EQ(WholeDegreeOf(v), want) << v;
}

class SabianLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/sabian_hint_testXXXXXX";
        // mkdtemp replaces the XXXXXX and creates the directory; Dir gets a trailing slash so file
        // names can be appended directly.
        Dir = std::string(mkdtemp(pattern)) + "/";
    }
    void TearDown() override { fs::remove_all(Dir); }
    // groups of eight lines: "  d<n> first  ", "d<n> second", six more
    void WriteGroups(const std::string& name, int32_t groups) const
    {
        // Writes eight lines per group; the first line has spaces around it and Japanese text, so
        // reading must trim it and keep multibyte text intact.
        rtl::TTextFile f(Dir + name);
        f.Rewrite();
        for (int32_t g = 0; g < groups; ++g) {
            f.WriteLn("  d" + std::to_string(g) + " 一行目 ");
            f.WriteLn("d" + std::to_string(g) + " second ");
            for (int32_t k = 2; k < 8; ++k) f.WriteLn("other " + std::to_string(k));
        }
        f.CloseFile();
    }
    std::string Dir;
};

TEST_F(SabianLinesTest, FirstTwoLinesOfTheDegreesGroupTrimmed)
{
    WriteGroups("sabian.txt", 360);
    struct TCase {
        int32_t Degree;
        const char* First;
        const char* Second;
    };
    const TCase cases[] = {{0, "d0 一行目", "d0 second"}, {1, "d1 一行目", "d1 second"},
                           {359, "d359 一行目", "d359 second"}};
    for (const TCase& c : cases) {
        // Starting from "stale" shows that both outputs are overwritten for each degree.
        std::string first = "stale", second = "stale";
        SabianGroupLines(Dir + "sabian.txt", c.Degree, first, second);
        EXPECT_EQ(first, c.First) << c.Degree;
        EXPECT_EQ(second, c.Second) << c.Degree;
    }
}

// The texts are taken by their place: a file of other than 360 groups (a group or a line lost
// or repeated) would give later degrees the image of another, and is refused with its count.
TEST_F(SabianLinesTest, ShortFileIsRefusedAndMissingFileThrows)
{
    WriteGroups("sabian.txt", 10);
    std::string first = "stale", second = "stale";
    try {
        SabianGroupLines(Dir + "sabian.txt", 3, first, second);
        ADD_FAILURE() << "read";
    } catch (const rtl::EInOutError& e) {
        // 10 groups of 8 lines are 80 lines against 360 × 8 = 2880, and the message gives both
        // counts.
        EXPECT_NE(std::string(e.what()).find("2880 行のはずが 80 行"), std::string::npos) << e.what();
    }
    // The refused file leaves the outputs unchanged.
    EXPECT_EQ(first, "stale");
    // A file that does not exist raises EInOutError as well.
    EXPECT_THROW(SabianGroupLines(Dir + "none.txt", 3, first, second), rtl::EInOutError);
}

TEST_F(SabianLinesTest, LanguageFileBeforeTheTextFile)
{
    WriteGroups("sabian.txt", 360);
    // With no language file, both "jpn" and an empty language fall back to sabian.txt.
    EXPECT_EQ(SabianFilePath(Dir, "jpn"), Dir + "sabian.txt");
    EXPECT_EQ(SabianFilePath(Dir, ""), Dir + "sabian.txt");
    WriteGroups("sabian.jpn", 1);
    // Once sabian.jpn exists it is chosen for "jpn" although it holds only one group; choosing the
    // path does not count lines.
    EXPECT_EQ(SabianFilePath(Dir, "jpn"), Dir + "sabian.jpn");
}

}  // namespace
