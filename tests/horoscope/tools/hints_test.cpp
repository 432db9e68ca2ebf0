// The interpretation hints: the committed text files and their block addressing, the house of a
// point, the aspect list of a point and the placing of the hint window. Plain inputs only: no
// chart tab is involved.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/tools/hints.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/textfile.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {
using namespace TEV64nptKZ999help;
namespace fs = std::filesystem;

const std::string DataDir = SUITE_SOURCE_DIR "/data/sysTEV64/";

// ---- block addressing and the committed files ----

TEST(HintBlocks, AddressingOfTheFourFiles)
{
    // point 18 is hinted point 11; mode 2 (物品) -> block 14 + 11 = 25, lines 201..208
    EXPECT_EQ(PlanetBlock(2, HintedPoint(18)), 25);
    // house 5, hinted point 3 -> block 59, lines 473..480
    EXPECT_EQ(PointInHouseBlock(5, 3), 59);
    EXPECT_EQ(HouseBlock(1), 0);
    EXPECT_EQ(HouseBlock(12), 11);
    struct TPair { int32_t A, B, Want; };
    const TPair pairs[] = {{0, 1, 0}, {0, 13, 12}, {1, 2, 13}, {1, 0, 0}, {12, 13, 90}, {13, 12, 90}, {11, 13, 89}};
    for (const TPair& p : pairs) EXPECT_EQ(AspectPairBlock(p.A, p.B), p.Want) << p.A << "," << p.B;
    // nothing to address: no house found, a point without texts, a pair of one point
    const int32_t none[] = {PointInHouseBlock(-1, 3), PointInHouseBlock(13, 3), PointInHouseBlock(5, -1),
                            PlanetBlock(0, 3), PlanetBlock(7, 3), PlanetBlock(1, 14), HouseBlock(0),
                            HouseBlock(13), AspectPairBlock(3, 3), AspectPairBlock(0, 14)};
    for (const int32_t b : none) EXPECT_EQ(b, -1);
}

TEST(HintBlocks, HintedPointsAndTheirChartPoints)
{
    const std::pair<int32_t, int32_t> map[] = {{0, 0}, {9, 9}, {17, 10}, {20, 13}, {10, -1}, {16, -1}, {21, -1},
                                               {24, -1}, {-1, -1}};
    for (const auto& [point, hinted] : map) {
        EXPECT_EQ(HintedPoint(point), hinted) << point;
        if (hinted >= 0) {
            EXPECT_EQ(PointOfHinted(hinted), point);
        }
    }
}

// Lines of a committed file as bytes, split at CR LF; false when a line end is not CR LF.
bool CrLfLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream f(path, std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    lines.clear();
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::size_t nl = all.find('\n', pos);
        if (nl == std::string::npos || nl == pos || all[nl - 1] != '\r') return false;
        lines.push_back(all.substr(pos, nl - 1 - pos));
        pos = nl + 1;
    }
    return true;
}

TEST(HintFiles, CommittedFilesHaveTheirBlockCountsInCp932WithCrLf)
{
    struct TFile { const char* Name; int32_t Blocks; int32_t Lines; };
    const TFile files[] = {
        {"PLANETS.jpn", 84, 8}, {"P_IN_H.jpn", 168, 8}, {"houses.jpn", 12, 8}, {"aspects.jpn", 91, 4}};
    for (const TFile& f : files) {
        SCOPED_TRACE(f.Name);
        std::vector<std::string> lines;
        ASSERT_TRUE(CrLfLines(DataDir + f.Name, lines));
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(f.Blocks * f.Lines));
        for (const std::string& bytes : lines) {
            const std::string text = rtl::FromAnsi(bytes);
            EXPECT_EQ(text.find('?'), std::string::npos) << text;         // every byte pair is CP932
            EXPECT_EQ(rtl::ToAnsi(text), bytes) << text;
            EXPECT_LE(bytes.size(), 76u) << text;                          // 38 full-width characters
        }
    }
}

TEST(HintFiles, BlocksOfTheCommittedFilesSpeakOfTheirPointAndHouse)
{
    const std::string planets = HintFilePath(DataDir, "PLANETS", "jpn");
    EXPECT_EQ(planets, DataDir + "PLANETS.jpn");
    const auto pallasThings = ReadHintBlock(planets, PlanetBlock(2, HintedPoint(18)));
    ASSERT_EQ(pallasThings.size(), 8u);
    EXPECT_NE(pallasThings[0].find("パラス"), std::string::npos) << pallasThings[0];
    EXPECT_NE(pallasThings[0].find("物品"), std::string::npos) << pallasThings[0];
    const auto venusFifth = ReadHintBlock(HintFilePath(DataDir, "P_IN_H", "jpn"), PointInHouseBlock(5, 3));
    EXPECT_NE(venusFifth[0].find("金星"), std::string::npos) << venusFifth[0];
    EXPECT_NE(venusFifth[0].find("第５ハウス"), std::string::npos) << venusFifth[0];
    const auto twelfth = ReadHintBlock(HintFilePath(DataDir, "houses", "jpn"), HouseBlock(12));
    EXPECT_NE(twelfth[0].find("第１２ハウス"), std::string::npos) << twelfth[0];

    const TAspectTexts texts = ReadAspectTexts(HintFilePath(DataDir, "aspects", "jpn"));
    for (int32_t a = 0; a < HintedPointCount; ++a) {
        for (int32_t b = 0; b < HintedPointCount; ++b) {
            const auto pa = static_cast<std::size_t>(PointOfHinted(a));
            const auto pb = static_cast<std::size_t>(PointOfHinted(b));
            for (std::size_t t = 0; t < 3; ++t) {
                EXPECT_EQ(texts[pa][pb][t].empty(), a == b) << a << "," << b << "," << t;
                EXPECT_EQ(texts[pa][pb][t], texts[pb][pa][t]);
            }
        }
    }
    // the four-byte label is cut off: the three texts of a pair differ, none starts with a label
    for (const char* label : {"合", "調和", "緊張"}) EXPECT_NE(texts[0][17][0].rfind(label, 0), 0u);
    EXPECT_NE(texts[0][1][0], texts[0][1][1]);
    EXPECT_NE(texts[0][1][1], texts[0][1][2]);
    EXPECT_TRUE(texts[10][0][0].empty());  // the Ascendant has no texts
}

class HintFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/hint_files_testXXXXXX";
        Dir = std::string(mkdtemp(pattern)) + "/";
    }
    void TearDown() override { fs::remove_all(Dir); }
    void Write(const std::string& name, const std::vector<std::string>& lines) const
    {
        rtl::TTextFile f(Dir + name);
        f.Rewrite();
        for (const std::string& l : lines) f.WriteLn(l);
        f.CloseFile();
    }
    std::string Dir;
};

TEST_F(HintFileTest, MissingShortOrUnaddressedBlocksAreEmpty)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) lines.push_back("line " + std::to_string(i));
    Write("houses.txt", lines);
    const std::string path = HintFilePath(Dir, "houses", "jpn");
    EXPECT_EQ(path, Dir + "houses.txt");
    const auto second = ReadHintBlock(path, 1);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[0], "line 8");
    EXPECT_EQ(second[3], "line 11");
    EXPECT_EQ(second[4], "");  // past the end of a short file
    // No house found: nothing, never the first block.
    for (const auto& l : ReadHintBlock(path, PointInHouseBlock(-1, 0))) EXPECT_EQ(l, "");
    for (const auto& l : ReadHintBlock(Dir + "none.txt", 0)) EXPECT_EQ(l, "");
    const TAspectTexts none = ReadAspectTexts(Dir + "none.txt");
    EXPECT_TRUE(none[0][1][0].empty());
}

// The hint window's check of the file a mode reads: the shipped files are whole; each damaged
// (every kind, and cut at a line end, whose blocks after the cut would show blank) and a missing
// one are named with their path.
TEST_F(HintFileTest, DamagedOrMissingHintFilesAreNamed)
{
    const struct {
        int32_t Mode;
        const char* File;
    } files[] = {{0, "aspects.jpn"}, {2, "PLANETS.jpn"}, {7, "P_IN_H.jpn"}, {8, "houses.jpn"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.File);
        const std::string whole = damaged_text::ReadBytes(DataDir + f.File);
        damaged_text::WriteBytes(Dir + f.File, whole);
        EXPECT_EQ(HintFileOfMode(Dir, "jpn", f.Mode), Dir + f.File);
        EXPECT_EQ(HintFileProblem(Dir, "jpn", f.Mode), "");
        std::vector<damaged_text::TDamage> kinds = damaged_text::Kinds();
        kinds.push_back({"cut after its first line", [](const std::string& w) { return w.substr(0, w.find('\n') + 1); },
                         damaged_text::CutCause});
        // (the texts are taken by their place: a line repeated is told with the counts)
        kinds.push_back({"the first line repeated",
                         [](const std::string& w) { return w.substr(0, w.find('\n') + 1) + w; }, "行が多すぎます（このファイルは "});
        for (const damaged_text::TDamage& d : kinds) {
            SCOPED_TRACE(d.Name);
            damaged_text::WriteBytes(Dir + f.File, d.Make(whole));
            const std::string m = HintFileProblem(Dir, "jpn", f.Mode);
            EXPECT_EQ(m.rfind("ヒントのファイル " + Dir + f.File + " を読めません（" + d.Cause, 0), 0u) << m;
            if (std::string(d.Name) == "saved as UTF-16") {
                EXPECT_NE(m.find("UTF-16 で保存されています"), std::string::npos) << "the encoding is named: " << m;
            }
        }
        // Without the language's file the ".txt" one is looked for, and named when missing too.
        fs::remove(Dir + f.File);
        const std::string missing = HintFileOfMode(Dir, "jpn", f.Mode);
        EXPECT_EQ(missing.substr(missing.size() - 4), ".txt");
        EXPECT_EQ(HintFileProblem(Dir, "jpn", f.Mode).rfind("ヒントのファイル " + missing + " が見つかりません。", 0), 0u);
        // A folder under the name is told as a folder, not as a file without read permission.
        fs::create_directory(missing);
        const std::string folder = HintFileProblem(Dir, "jpn", f.Mode);
        EXPECT_EQ(folder.rfind("ヒントのファイル " + missing + " を開けません（ファイルではなくフォルダです）。", 0), 0u)
            << folder;
        EXPECT_EQ(folder.find("読み取り権限"), std::string::npos) << folder;
        fs::remove(missing);
        // A folder under the language's own name is that file, not to be read: it is named, and the
        // ".txt" one is not looked for in its place (which named a file that was never there).
        fs::create_directory(Dir + f.File);
        EXPECT_EQ(HintFileOfMode(Dir, "jpn", f.Mode), Dir + f.File);
        const std::string own = HintFileProblem(Dir, "jpn", f.Mode);
        EXPECT_EQ(own.rfind("ヒントのファイル " + Dir + f.File + " を開けません（ファイルではなくフォルダです）。", 0), 0u) << own;
        fs::remove(Dir + f.File);
    }
    EXPECT_EQ(HintFileProblem(Dir, "jpn", 9), "") << "a mode without a file";
}

TEST_F(HintFileTest, AspectTextsStartAtTheFifthByteOfTheirLine)
{
    // the first pair block only: heading, then label + text; a two-byte character is two bytes
    Write("aspects.txt", {"heading", "ABCDconjunction", "合　soft one", "xy緊張hard"});
    const TAspectTexts t = ReadAspectTexts(HintFilePath(Dir, "aspects", ""));
    EXPECT_EQ(t[0][1][0], "conjunction");
    EXPECT_EQ(t[1][0][1], "soft one");
    EXPECT_EQ(t[0][1][2], "張hard");
    EXPECT_EQ(t[0][2][0], "");  // the file ends before the next pair
}

// ---- aspect kinds ----

TEST(FancHintaspect, ClassAndTextOfEveryKind)
{
    struct TKind { int32_t Kind, Class, Text; };
    // texts: 0 conjunction and parallels; 1 30, 36, 51.43, 60, 72, 120, 144; 2 45, 90, 135, 150, 180
    const TKind kinds[] = {
        {0, 0, 0},   {1, 5, 1},   {2, 8, 1},   {3, 6, 2},   {4, 9, 1},   {5, 1, 1},   {6, 10, 1},
        {7, 2, 2},   {8, 3, 1},   {9, 11, 2},  {10, 12, 1}, {11, 7, 2},  {12, 4, 2},  {13, 7, 2},
        {14, 12, 1}, {15, 11, 2}, {16, 3, 1},  {17, 2, 2},  {18, 10, 1}, {19, 1, 1},  {20, 9, 1},
        {21, 6, 2},  {22, 8, 1},  {23, 5, 1},  {24, 13, 0}, {25, 14, 0}, {-1, 0, 0},  {26, 0, 0},
    };
    for (const TKind& k : kinds) {
        EXPECT_EQ(FancHintaspect(k.Kind), k.Class) << k.Kind;
        EXPECT_EQ(AspectTextOfKind(k.Kind), k.Text) << k.Kind;
    }
}

// ---- houses ----

TCuspRows Divisions(int32_t count, double start, double staleValue)
{
    TCuspRows rows{};
    rows.fill(staleValue);
    for (int32_t i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)] = start + 360.0 / count * i;
    return rows;
}

TEST(houseint, HouseOfAPointByHouseSystem)
{
    struct TCase { const char* Name; int32_t System; int32_t Rows; double Start; double X; int32_t Want; };
    const TCase cases[] = {
        {"twelve houses: 135 between cusps 130 and 160", 0, 12, 10, 135, 5},
        {"twelve houses: the first house across 0 degrees", 2, 12, 350, 5, 1},
        {"twelve houses: the twelfth house", 4, 12, 10, 355, 12},
        {"on a cusp: a zero distance does not count", 0, 12, 10, 130, -1},
        {"24 divisions: rows 1 and 3 bound house 2", 1, 24, 0, 20, 2},
        {"24 divisions: rows 23 and 1 bound house 1", 1, 24, 0, 0.5, 1},
        {"24 divisions: rows 21 and 23 bound house 12", 1, 24, 0, 330, 12},
        {"16 divisions: rows 1 and 3 bound house 2", 3, 16, 0, 45, 2},
        {"16 divisions: across 0 wraps onto row 1, not a stale row 17", 3, 16, 0, 0.5, 1},
        {"16 divisions: rows 13 and 15 bound house 8", 3, 16, 0, 320, 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rows past those the system writes hold what an earlier system left there.
        EXPECT_EQ(houseint(c.X, Divisions(c.Rows, c.Start, 200.0), c.System), c.Want);
    }
}

TEST(houseint, SixteenDivisionsGiveHousesOneToEight)
{
    const TCuspRows rows = Divisions(16, 7.0, 123.0);
    for (double x = 0.25; x < 360; x += 1.0) {
        const int32_t h = houseint(x, rows, 3);
        if (std::fmod(x - 7.0 + 360.0, 22.5) == 0) continue;
        EXPECT_GE(h, 1) << x;
        EXPECT_LE(h, 8) << x;
    }
}

// ---- the aspect list ----

class AspectHintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto& o : In.Orbs) o = {3, 3, 1, 1, 3, 3, 1, 1, 0, 0};  // no parallels unless a test says so
        for (auto& u : In.Use) u.fill(0);
        for (std::size_t k = 0; k < In.Colours.size(); ++k) In.Colours[k] = {static_cast<int32_t>(100 + k),
                                                                             static_cast<int32_t>(200 + k)};
        // Only the points a test places take part in aspects.
        for (auto& point : In.AspectShown) point.fill(1);
        Texts = {};
        for (std::size_t a = 0; a < 24; ++a)
            for (std::size_t b = 0; b < 24; ++b)
                for (std::size_t t = 0; t < 3; ++t)
                    Texts[a][b][t] = "T" + std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(t);
    }
    // Puts point k of ring r at a longitude and lets it take part in aspects.
    void Place(std::size_t k, std::size_t r, double lon)
    {
        In.Points[k][r].LP = lon;
        In.AspectShown[k][r] = 0;
    }
    // the other point glyph and ring label of each line, in order
    std::vector<std::string> Others(const std::vector<THintLine>& lines) const
    {
        std::vector<std::string> out;
        for (const THintLine& l : lines) {
            const auto p = HintLinePieces(l.Text);
            out.push_back(p[3] + p[4]);
        }
        return out;
    }
    static std::string Glyph(int32_t k)
    {
        return TEV64nptKZ001chartnpt::GlyphText(0xE000 + static_cast<char32_t>(k % 24));
    }

    TAspectHintInput In;
    TAspectTexts Texts;
};

TEST_F(AspectHintTest, RingsComparedOnEachScreen)
{
    // natal Sun at 1; a natal, a progressed and a transit point each in exact conjunction
    In.Code = 0;
    Place(0, 0, 1);
    Place(5, 0, 1);
    Place(6, 1, 1);
    Place(7, 2, 1);
    struct TCase { const char* Name; int32_t View; std::vector<std::string> Want; };
    const TCase cases[] = {
        {"triple wheel: all three rings", 0, {Glyph(5) + "n1", Glyph(6) + "p1", Glyph(7) + "t "}},
        {"natal and transit: rings 0 and 2", 5, {Glyph(5) + "n1", Glyph(7) + "t "}},
        {"natal and progressed: rings 0 and 1", 6, {Glyph(5) + "n1", Glyph(6) + "p1"}},
        {"progressed and transit: rings 1 and 2", 7, {Glyph(6) + "p1", Glyph(7) + "t "}},
        {"one ring: the point's own ring", 2, {Glyph(5) + "n1"}},
        {"list view: nothing", 8, {}},
        {"view 1: nothing", 1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        In.View = c.View;
        EXPECT_EQ(Others(aspecthint(In, Texts)), c.Want);
    }
}

TEST_F(AspectHintTest, LineTextPiecesColourAndOrb)
{
    In.View = 5;
    In.Code = 3;  // natal Venus
    Place(3, 0, 50);
    In.Points[3][0].DX = 1.2;
    Place(1, 2, 140.5);  // transit Moon 90.5 ahead: a square, 0.5 wide
    In.Points[1][2].DX = 13;
    const auto lines = aspecthint(In, Texts);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].Orb, 0.5);
    const auto p = HintLinePieces(lines[0].Text);
    EXPECT_EQ(p[0], Glyph(3));
    EXPECT_EQ(p[1], "n1");
    EXPECT_TRUE(p[2].ends_with("接") || p[2].ends_with("離")) << p[2];
    EXPECT_EQ(p[3], Glyph(1));
    EXPECT_EQ(p[4], "t ");
    EXPECT_EQ(p[5], " 0.50 T3-1-2");  // hard aspect: text 2 of the pair
    // square (kind 7 or 17) within the tight limit of 1 degree: the tight colour of the kind
    const int32_t kind7 = 200 + 8, kind17 = 200 + 18;
    EXPECT_TRUE(lines[0].Color == kind7 || lines[0].Color == kind17) << lines[0].Color;
}

TEST_F(AspectHintTest, SingleAspectFilterUsesOrbSetSixOnEveryScreen)
{
    In.Code = 0;
    Place(0, 0, 1);
    Place(7, 2, 6);  // transit conjunction 5 degrees wide
    In.Orbs[6] = {8, 8, 1, 1, 8, 8, 1, 1, 0, 0};
    for (const int32_t view : {0, 5}) {
        In.View = view;
        In.SingleAspect = -1;
        EXPECT_TRUE(aspecthint(In, Texts).empty()) << view;
        In.SingleAspect = 0;
        EXPECT_EQ(aspecthint(In, Texts).size(), 1u) << view;
    }
}

TEST_F(AspectHintTest, UseTablesOfThePairKindGateTheLines)
{
    In.Code = 0;
    Place(0, 0, 1);
    Place(5, 0, 1);
    Place(7, 2, 1);
    In.View = 5;
    In.Use[2][0] = 1;  // natal-transit conjunctions off
    EXPECT_EQ(Others(aspecthint(In, Texts)), std::vector<std::string>{Glyph(5) + "n1"});
    In.Use[2][0] = 0;
    In.AspectShown[5][0] = 1;  // natal point 5 out of the aspects
    EXPECT_EQ(Others(aspecthint(In, Texts)), std::vector<std::string>{Glyph(7) + "t "});
}

TEST_F(AspectHintTest, SortedByOrbSwappingEqualOrbs)
{
    In.View = 2;
    In.Code = 0;
    Place(0, 0, 0);
    Place(1, 0, 2);    // found first, 2.00
    Place(2, 0, 358);  // found second, 2.00
    Place(3, 0, 1);    // found third, 1.00
    const auto lines = aspecthint(In, Texts);
    // the first 2.00 is swapped with the 1.00 and so ends behind its equal
    EXPECT_EQ(Others(lines), (std::vector<std::string>{Glyph(3) + "n1", Glyph(2) + "n1", Glyph(1) + "n1"}));
}

TEST_F(AspectHintTest, SecondPersonComparedWithItsOwnPoints)
{
    In.View = 2;
    In.Persons = 2;
    In.Code = 24;  // the second person's Sun
    Place(24, 0, 1);
    Place(23, 0, 1);  // a first-person point: not compared
    Place(30, 0, 1);
    EXPECT_EQ(Others(aspecthint(In, Texts)), std::vector<std::string>{Glyph(30) + "n2"});
}

TEST_F(AspectHintTest, ParallelAcrossPersonsTakesThePairTextOfThePlanets)
{
    In.View = 0;
    In.Code = 0;
    In.Points[0][0].DC = 12.0;
    Place(25, 0, 100);            // the second person's Moon, no aspect to the Sun at 0
    In.Points[25][0].DC = 12.2;  // ... at nearly the same declination
    for (auto& o : In.Orbs) o[8] = 1, o[9] = 1;
    const auto lines = aspecthint(In, Texts);
    ASSERT_EQ(lines.size(), 1u);
    const auto p = HintLinePieces(lines[0].Text);
    EXPECT_EQ(p[2], TEV64nptKZ001chartnpt::AspectGlyphSide[25] + "　");
    EXPECT_EQ(p[3] + p[4], Glyph(1) + "n2");
    EXPECT_EQ(p[5], " 0.20 T0-1-0");
    EXPECT_EQ(lines[0].Color, 200 + 25);
}

TEST_F(AspectHintTest, ListGrowsPastOneHundredAndOneLines)
{
    // two persons, triple wheel, every point on the same degree: 47 + 48 + 24 conjunctions
    In.View = 0;
    In.Code = 0;
    for (auto& point : In.Points)
        for (auto& p : point) p.LP = 10;
    for (auto& point : In.AspectShown) point.fill(0);
    EXPECT_EQ(aspecthint(In, Texts).size(), 119u);
}

// ---- the window's figures ----

TEST(KeepOnScreen, MovesTheWindowBackOntoTheScreen)
{
    struct TCase { const char* Name; int32_t L, T, W, H, WantL, WantT; };
    const TCase cases[] = {
        {"inside stays", 100, 100, 300, 200, 100, 100},
        {"past the bottom", 100, 900, 300, 200, 100, 1024 - 200 - 1},
        {"past the right edge", 1200, 100, 300, 200, 1280 - 300 - 1, 100},
        {"exactly at the edges stays", 980, 824, 300, 200, 980, 824},
        {"larger than the screen: at 0, 0", 50, 50, 2000, 1500, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TWindowPlace p = KeepOnScreen(c.L, c.T, c.W, c.H, 1280, 1024);
        EXPECT_EQ(p.Left, c.WantL);
        EXPECT_EQ(p.Top, c.WantT);
    }
}

TEST(ZoomedSize, PageUpAndPageDownTruncate)
{
    EXPECT_EQ(ZoomedSize(400, 300, true), (std::array<int32_t, 2>{692, 519}));
    EXPECT_EQ(ZoomedSize(692, 519, false), (std::array<int32_t, 2>{399, 299}));
    EXPECT_EQ(ZoomedSize(400, 300, false), (std::array<int32_t, 2>{230, 173}));
}

TEST(ReadHintText, EachTextModeReadsItsFileAndBlock)
{
    const auto things = ReadHintText(DataDir, "jpn", 2, 18, -1);
    ASSERT_EQ(things.size(), 8u);
    EXPECT_NE(things[0].find("パラス"), std::string::npos) << things[0];
    EXPECT_NE(things[0].find("物品"), std::string::npos) << things[0];
    const auto venusFifth = ReadHintText(DataDir, "jpn", 7, PointOfHinted(3), 5);
    ASSERT_EQ(venusFifth.size(), 8u);
    EXPECT_NE(venusFifth[0].find("第５ハウス"), std::string::npos) << venusFifth[0];
    const auto twelfth = ReadHintText(DataDir, "jpn", 8, 12, -1);
    ASSERT_EQ(twelfth.size(), 8u);
    EXPECT_NE(twelfth[0].find("第１２ハウス"), std::string::npos) << twelfth[0];

    // No house found: the block shows as empty lines; the aspect list and unknown modes read nothing.
    for (const auto& l : ReadHintText(DataDir, "jpn", 7, PointOfHinted(3), -1)) EXPECT_EQ(l, "");
    EXPECT_TRUE(ReadHintText(DataDir, "jpn", 0, 0, 1).empty());
    EXPECT_TRUE(ReadHintText(DataDir, "jpn", 9, 0, 1).empty());
}

TEST(SplitCodePoints, CountsCharactersNotBytes)
{
    // "☉" is 3 bytes, "ab" 1 byte each; a lead byte cut off at the end stays in its run.
    const auto p = SplitCodePoints(std::string("☉ab\xE2\x98"), std::array<int32_t, 2>{1, 1});
    EXPECT_EQ(p[0], "☉");
    EXPECT_EQ(p[1], "a");
    EXPECT_EQ(p[2], "b\xE2\x98");
    const auto cut = SplitCodePoints(std::string("a\xE2\x98"), std::array<int32_t, 2>{1, 1});
    EXPECT_EQ(cut[1], "\xE2\x98");
    EXPECT_EQ(cut[2], "");
}

TEST(HintLineHeight, LinesShareTheHeightAndThirtyNineFitTheWidth)
{
    EXPECT_DOUBLE_EQ(HintLineHeight(0, 3, 39000, 500), 100.0);   // n + 2 = 5 lines
    EXPECT_DOUBLE_EQ(HintLineHeight(0, -1, 39000, 500), 500.0);  // empty list
    EXPECT_DOUBLE_EQ(HintLineHeight(4, 30, 39000, 500), 100.0);  // text modes: five lines
    EXPECT_DOUBLE_EQ(HintLineHeight(8, 0, 390, 500), 10.0);     // the width limits
}

}  // namespace
