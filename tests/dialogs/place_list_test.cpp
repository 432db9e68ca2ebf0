/*
 * Tests how place lists are parsed and read. ParsePlaceLine turns one line into a record, and
 * chachstr60 and CoordinateText convert coordinates between text and number. PlaceDataRow and
 * PlaceListColumns lay out the list view, and TPlaceLevels keeps track of the sub-list a user has
 * gone down into. PlaceListPath and PlaceListRead load a list file, and TPlaceListCheck and
 * PlaceListFaultText report any damage the read found. The file tests write their lists in the
 * system code page into a temporary folder per test, and the installed lists are read from the
 * source tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "dialogs/place_list.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"

namespace {
using namespace TEV64vmqxcommD1;
namespace fs = std::filesystem;

// The cases show these rules. A run of blanks may stand for the first comma. Quotes and
// surrounding blanks are stripped. A field that is not a number reads as 0, and a missing field
// reads as empty. A remark holding a sub-list path wraps the name in brackets.
TEST(ParsePlaceLine, FieldsQuotesBlanksAndSubLists)
{
    struct TCase { const char* Name; const char* Line; double Lon, Lat; const char* Place; const char* Remark; };
    const TCase cases[] = {
        {"quoted name and remark", "135.5 ,35.25,\"大阪\",\" 府庁 \"", 135.5, 35.25, "大阪", "府庁"},
        {"blanks instead of the first comma", "135.5    35.25, Osaka , remark", 135.5, 35.25, "Osaka", "remark"},
        {"west and south", "-58.3816, -34.6037, ブエノスアイレス, アルゼンチン", -58.3816, -34.6037, "ブエノスアイレス", "アルゼンチン"},
        {"a fifth field is ignored", "1,2,a,b,c", 1, 2, "a", "b"},
        {"a comma inside quotes still separates", "1,2,\"a,b\",c", 1, 2, "a", "b"},
        {"sub-list", "0, 0, \"アジア\", \"p\\natasia\"", 0, 0, "[アジア]", "p\\natasia"},
        {"no number", "x, y, name, rem", 0, 0, "name", "rem"},
        {"empty line", "", 0, 0, "", ""},
        {"longitude only", "135.5", 135.5, 0, "", ""},
        {"no place", "135.5,35", 135.5, 35, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const NatPoDataRecord r = ParsePlaceLine(c.Line);
        EXPECT_EQ(r.Dlon, c.Lon);
        EXPECT_EQ(r.Dlat, c.Lat);
        EXPECT_EQ(r.Dnat, c.Place);
        EXPECT_EQ(r.Dnay, c.Remark);
        // Parsing alone never marks a record as accepted.
        EXPECT_FALSE(r.Dcan);
    }
}

TEST(ParsePlaceLine, ReadsAtMost256CharactersAndUnquotesOnlyTheFirst101)
{
    // The name runs to 120 characters, past 101, and still comes back whole. So the 101 bound
    // limits only where quotes are removed, not how long a field may be.
    const std::string name(120, 'n');
    const NatPoDataRecord r = ParsePlaceLine("1,2," + name + ",\"" + std::string(200, 'r'));
    EXPECT_EQ(r.Dnat, name);
    // 4 + 120 + 1 = 125 characters before the remark: the quote at 126 stays, the remark is cut at 256.
    EXPECT_EQ(r.Dnay, "\"" + std::string(256 - 125 - 1, 'r'));
}

// A coordinate text may start with a sign or one of N, S, E, W, with S and W making it negative.
// Degrees and minutes may be split by ﾟ or by a blank, and the minutes must stay below 60.
// Full-width digits, exponents, seconds and a blank after the letter are refused, while blanks
// around the whole text are allowed.
TEST(chachstr60, ReadsDecimalAndDegreeMinuteTexts)
{
    struct TCase { const char* Text; double Value; bool Ok; };
    const TCase cases[] = {
        {"35.5", 35.5, true},        {"N35.5", 35.5, true},      {"W135.25", -135.25, true},
        {"S35 30", -35.5, true},     {"35ﾟ30'", 35.5, true},     {"-135ﾟ07'", -(135 + 7 / 60.0), true},
        {"5", 5, true},              {"N5", 5, true},            {"5ﾟ30'", 5.5, true},
        {"35 5", 35 + 5 / 60.0, true},  {"+139.75", 139.75, true},  {"e0", 0, true},
        {"0", 0, true},              {"-0.0", 0, true},  // zero can be typed
        {"N", 0, false},             {"x35", 0, false},          {"３５", 0, false},
        {"", 0, false},              {"N.", 0, false},           {"1.2.3", 0, false},
        // The whole text is the coordinate: a slip inside or after it is refused, not read in part.
        {"3x.5", 0, false},          {"13x.5", 0, false},        {"35.5N", 0, false},
        {"35ﾟ30'x", 0, false},       {"35.5ﾟ30'", 0, false},     {"35ﾟ60'", 0, false},
        {"1E-6", 0, false},          {"N 35", 0, false},         {"35ﾟ30'30\"", 0, false},
        {" S35ﾟ30' ", -35.5, true},  {"35ﾟ", 35, true},          {"35ﾟ7.5'", 35.125, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // The 99 shows that a refused text leaves the output value untouched.
        double v = 99;
        EXPECT_EQ(chachstr60(c.Text, v), c.Ok);
        EXPECT_NEAR(v, c.Ok ? c.Value : 99, 1e-12);
    }
}

TEST(CoordinateText, DecimalAndDegreesMinutes)
{
    // 0.125 of a degree is 7.5 minutes, and the text shows it as 07 with a two-digit minute field.
    EXPECT_EQ(CoordinateText(-135.125, false), "-135ﾟ07'");
    EXPECT_EQ(CoordinateText(35.5, false), "35ﾟ30'");
    EXPECT_EQ(CoordinateText(0, false), "0ﾟ00'");
    EXPECT_EQ(CoordinateText(35.5, true), "35.5");
    // The switch and back gives the same number.
    double v = 0;
    // The degree-minute text read back must give the same value that the decimal form prints.
    ASSERT_TRUE(chachstr60(CoordinateText(35.5, false), v));
    EXPECT_EQ(CoordinateText(v, true), "35.5");
}

TEST(PlaceDataRow, DecimalAndDegreeMinuteRows)
{
    NatPoDataRecord p;
    p.Dnat = "港";
    p.Dnay = "rem";
    p.Dlat = 5.5;
    p.Dlon = -9.25;
    // The name is padded to the width of six, with 港 taking two of them. Latitude is printed with
    // two digits for degrees and longitude with three, each with three decimals and a hemisphere
    // letter in place of the sign.
    EXPECT_EQ(PlaceDataRow(p, 6, true), "港    N05.500 W009.250 rem");
    p.Dlat = 35.5;
    p.Dlon = 135.125;
    // In degree-minute form a minute value below ten is padded with a blank (" 7'"), unlike
    // CoordinateText, which pads with a zero.
    EXPECT_EQ(PlaceDataRow(p, 2, false), "港N35ﾟ30' E135ﾟ 7' rem");
    p.Dlat = 10.125;
    EXPECT_EQ(PlaceDataRow(p, 2, false).substr(3, 10), "N10ﾟ 7' ");
    p.Dnat = std::string(40, 'a');
    // The 16 is "N10.125 E135.125" and the 4 is " rem", so only the padding is capped.
    EXPECT_EQ(PlaceDataRow(p, 80, true).size(), 40u + 22 + 16 + 4);  // the fill stops at 22
}

TEST(PlaceListColumns, RowsFitTheHeight)
{
    // At 16 pixels a row, 420 pixels hold 26 rows, and 60 names need ceil(60/26) = 3 columns. A
    // negative row height is taken by its size.
    EXPECT_EQ(PlaceListColumns(60, 420, 16), 3);
    EXPECT_EQ(PlaceListColumns(60, 420, -16), 3);
    EXPECT_EQ(PlaceListColumns(0, 420, 16), 1);
    EXPECT_EQ(PlaceListColumns(5, 10, 16), 6);  // a list lower than a row still shows every name
}

TEST(PlaceLevels, NestingIsBoundedAndRowsAreRemembered)
{
    // Each level records its list name and the row to show when returning to it. A step down is
    // refused past MaxPlaceDepth and leaves the depth as it was.
    TPlaceLevels levels;
    PlaceLevelsReset(levels);
    EXPECT_EQ(levels.Names[0], "NATALPO");
    for (int32_t depth = 0; depth < MaxPlaceDepth; ++depth) ASSERT_TRUE(PlaceLevelDown(levels, "p\\nat" + std::to_string(depth), depth + 1));
    EXPECT_EQ(levels.Depth, MaxPlaceDepth);
    EXPECT_FALSE(PlaceLevelDown(levels, "p\\deeper", 3));
    EXPECT_EQ(levels.Depth, MaxPlaceDepth);
    // The loop's last name, p\nat9, landing at Names[MaxPlaceDepth] puts the bound at ten.
    EXPECT_EQ(levels.Names[MaxPlaceDepth], "p\\nat9");
    // Going up returns the row remembered with the matching step down, here the depth + 1 passed
    // on the last one.
    EXPECT_EQ(PlaceLevelUp(levels), MaxPlaceDepth);
    for (int32_t i = 0; i < 20; ++i) (void)PlaceLevelUp(levels);
    EXPECT_EQ(levels.Depth, 0);
    EXPECT_EQ(PlaceLevelUp(levels), 1);  // the top stays the top, with its remembered row
    PlaceLevelsReset(levels);
    EXPECT_EQ(levels.Names[1], "");
    EXPECT_EQ(levels.Rows[0], 1);  // rows are never reset
}

class PlaceListFiles : public ::testing::Test {
protected:
    // The process id and test name keep the folders of parallel runs and of separate tests apart.
    fs::path Folder = fs::temp_directory_path() / (std::string("place_list_test_") + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(Folder / "p"); }
    void TearDown() override { fs::remove_all(Folder); }
    void Write(const std::string& name, const std::string& utf8)
    {
        // Lists are stored in the system code page, so the UTF-8 test text is converted before
        // writing.
        std::ofstream(Folder / name, std::ios::binary) << rtl::ToAnsi(utf8);
    }
};

// PlaceListPath falls back to the .dat file while no file with the language extension exists. Once
// NATALPO.jpn is written, the read returns its entry instead.
TEST_F(PlaceListFiles, TheLanguageFileWinsOverTheDatFile)
{
    Write("NATALPO.dat", "1,1,dat,\r\n");
    const std::string folder = Folder.string() + "/";
    EXPECT_EQ(fs::path(PlaceListPath(folder, "NATALPO", "jpn")).filename(), "NATALPO.dat");
    Write("NATALPO.jpn", "2,2,jpn,\r\n");
    const auto table = std::make_unique<TNatPoDataTable>();
    int32_t count = 0;
    ASSERT_EQ(PlaceListRead(PlaceListPath(folder, "NATALPO", "jpn"), *table, count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ((*table)[0].Dnat, "jpn");
    // A sub-list name with a backslash is a path below the system-data folder.
    Write("p/natx.dat", "3,3,sub,\r\n");
    ASSERT_EQ(PlaceListRead(PlaceListPath(folder, "p\\natx", "jpn"), *table, count), 0);
    EXPECT_EQ((*table)[0].Dnat, "sub");
}

// Reading stops at MaxPlaceEntries entries. A missing file returns 1 and leaves both table and
// count as the previous read left them.
TEST_F(PlaceListFiles, ReadsAtMostTheTableAndKeepsItWhenTheFileIsMissing)
{
    std::string text;
    for (int32_t i = 0; i < MaxPlaceEntries + 5; ++i) text += "0,0," + std::to_string(i) + ",\r\n";
    Write("big.dat", text);
    const auto table = std::make_unique<TNatPoDataTable>();
    int32_t count = 0;
    ASSERT_EQ(PlaceListRead((Folder / "big.dat").string(), *table, count), 0);
    EXPECT_EQ(count, MaxPlaceEntries);
    EXPECT_EQ((*table)[MaxPlaceEntries - 1].Dnat, std::to_string(MaxPlaceEntries - 1));
    EXPECT_EQ(PlaceListRead((Folder / "none.dat").string(), *table, count), 1);
    EXPECT_EQ(count, MaxPlaceEntries);
}

// The installation's lists: every sub-list can be reached, every place has sane coordinates, and
// the prefectural capitals are all there.
TEST(InstalledPlaceLists, EverySubListResolvesAndEveryPlaceIsOnTheGlobe)
{
    // Code page 932 is needed to read the installed lists' Japanese names.
    rtl::SetCodePage(932);
    const std::string folder = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
    const auto table = std::make_unique<TNatPoDataTable>();
    int32_t places = 0, lists = 0;
    bool sawTokyo = false, sawPrefectures = false;
    // The lists are walked depth first with a stack of (list name, depth). The depth bound ends
    // the walk even if lists refer to each other.
    std::vector<std::pair<std::string, int32_t>> pending{{TopPlaceList, 0}};
    while (!pending.empty()) {
        const auto [name, depth] = pending.back();
        pending.pop_back();
        SCOPED_TRACE(name);
        ASSERT_LE(depth, MaxPlaceDepth);
        int32_t count = 0;
        ASSERT_EQ(PlaceListRead(PlaceListPath(folder, name, "jpn"), *table, count), 0);
        ++lists;
        if (name == "p\\natjp") {
            sawPrefectures = true;
            EXPECT_EQ(count, 47);
        }
        for (int32_t i = 0; i < count; ++i) {
            const NatPoDataRecord& e = (*table)[static_cast<size_t>(i)];
            // A sub-list entry carries the path of the next list in its remark and is not itself a
            // place.
            if (IsSubList(e)) {
                pending.emplace_back(e.Dnay, depth + 1);
                continue;
            }
            ++places;
            EXPECT_FALSE(e.Dnat.empty());
            EXPECT_TRUE(std::fabs(e.Dlon) <= 180 && std::fabs(e.Dlat) <= 90) << e.Dnat;
            if (e.Dnat == "東京") {
                sawTokyo = true;
                EXPECT_NEAR(e.Dlon, 139.69, 0.01);
                EXPECT_NEAR(e.Dlat, 35.69, 0.01);
            }
        }
    }
    EXPECT_TRUE(sawTokyo);
    EXPECT_TRUE(sawPrefectures);
    // The seven lists are the top list plus the six under p, the same count the damage test
    // expects.
    EXPECT_EQ(lists, 7);
    EXPECT_GT(places, 100);
}

}  // namespace

namespace {

/// The entries of a list file, read with its judgement.
struct TReadList {
    // -1 marks a list that has not been read yet.
    int32_t Result = -1;
    TPlaceListCheck Check;
    std::vector<std::string> Names;
};

TReadList ReadList(const std::string& path)
{
    const auto table = std::make_unique<TNatPoDataTable>();
    TReadList r;
    int32_t count = 0;
    // This overload also fills the check that tells whether and how the file is damaged.
    r.Result = PlaceListRead(path, *table, count, r.Check);
    for (int32_t i = 0; i < count; ++i) r.Names.push_back((*table)[static_cast<size_t>(i)].Dnat);
    return r;
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* FaultWords(TPlaceListFault fault)
{
    switch (fault) {
    case TPlaceListFault::Empty: return "は空です";
    case TPlaceListFault::NotText: return "文字コードの違うファイル";
    case TPlaceListFault::CutShort: return "途中で切れています";
    case TPlaceListFault::BadLines: return "読めない行があります";
    default: return "";
    }
}

// Every installed list, damaged every way: the fault is told with the file's path, and the list
// shows what read whole -- the entries before a cut, the others beside a broken entry, nothing of
// a file that is no text.
TEST_F(PlaceListFiles, EachDamageOfEachInstalledListIsTold)
{
    rtl::SetCodePage(932);
    const fs::path installed = fs::path(SUITE_SOURCE_DIR) / "data/sysTEV64";
    std::vector<fs::path> lists{installed / "NATALPO.dat"};
    for (const auto& e : fs::directory_iterator(installed / "p")) lists.push_back(e.path());
    ASSERT_EQ(lists.size(), 7u);
    for (const fs::path& list : lists) {
        const std::string intactBytes = FileBytes(list);
        const std::string path = (Folder / list.filename()).string();
        // The installed bytes are turned back to UTF-8 because Write converts to the code page
        // again.
        Write(list.filename().string(), rtl::FromAnsi(intactBytes));
        const TReadList intact = ReadList(path);
        ASSERT_EQ(intact.Check.Fault, TPlaceListFault::None) << list;
        // The first place of the list (a line that names no sub-list), for the broken values.
        size_t placeLine = 0, placeIndex = 0;
        // Leading lines containing p\na are sub-list entries, and each is one name. placeIndex
        // ends as the index in Names of the first real place.
        while (placeLine < intactBytes.size() &&
               intactBytes.substr(placeLine, intactBytes.find('\n', placeLine) - placeLine).find("p\\na") != std::string::npos) {
            placeLine = intactBytes.find('\n', placeLine) + 1;
            ++placeIndex;
        }
        const bool hasPlace = placeLine < intactBytes.size();
        std::vector<std::string> withoutPlace = intact.Names;
        std::string offEarth = intactBytes, noNumber = intactBytes;
        if (hasPlace) {
            withoutPlace.erase(withoutPlace.begin() + static_cast<std::ptrdiff_t>(placeIndex));
            // The longitude field, up to the first comma or blank, becomes a value far past 180,
            // so only that line is judged bad.
            offEarth.replace(placeLine, intactBytes.find_first_of(", ", placeLine) - placeLine, "99999999999");
            const size_t latitude = intactBytes.find(", ", placeLine) + 2;
            // The latitude follows the first ", " of the line and is replaced by a word.
            noNumber.replace(latitude, intactBytes.find(',', latitude) - latitude, "north");
        }

        struct TCase {
            std::string Name;
            std::string Bytes;
            TPlaceListFault Fault;
            std::vector<std::string> Shown;
        };
        std::vector<TCase> cases;
        for (const auto& d : testsupport::TextDamages(intactBytes)) {
            const std::string_view name = d.Name;
            // A cut keeps only the lines whose line end survived, so the list shows that many
            // leading names of the intact list.
            const auto before = static_cast<size_t>(std::count(d.Bytes.begin(), d.Bytes.end(), '\n'));
            if (name == "empty")
                cases.push_back({d.Name, d.Bytes, TPlaceListFault::Empty, {}});
            else if (name == "cut short")
                cases.push_back({d.Name, d.Bytes, TPlaceListFault::CutShort,
                                 {intact.Names.begin(), intact.Names.begin() + static_cast<std::ptrdiff_t>(before)}});
            else
                cases.push_back({d.Name, d.Bytes, TPlaceListFault::NotText, {}});
        }
        // Ten bytes hold no whole line, so nothing is shown but the cut is still told.
        cases.push_back({"cut to 10 bytes", intactBytes.substr(0, 10), TPlaceListFault::CutShort, {}});
        if (hasPlace) {
            cases.push_back({"a longitude off the Earth", offEarth, TPlaceListFault::BadLines, withoutPlace});
            cases.push_back({"a latitude that is no number", noNumber, TPlaceListFault::BadLines, withoutPlace});
        }
        for (const TCase& c : cases) {
            SCOPED_TRACE(list.filename().string() + ": " + c.Name);
            // Each case overwrites the same file, so the path in the message stays the same.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << c.Bytes;
            const TReadList r = ReadList(path);
            // Damage never makes the read fail: it returns 0 and reports the fault only through
            // the check.
            EXPECT_EQ(r.Result, 0);
            EXPECT_EQ(r.Check.Fault, c.Fault);
            EXPECT_EQ(r.Names, c.Shown);
            const std::string text = PlaceListFaultText(r.Check);
            // Each message starts with the list's path and then names the fault.
            EXPECT_EQ(text.rfind("場所リストのファイル " + path + " ", 0), 0u) << text;
            EXPECT_NE(text.find(FaultWords(c.Fault)), std::string::npos) << text;
        }
    }
}

// Lists as a person writes them: a last line without its line end, entries without a remark,
// blank lines, blanks for the first comma. None of them is told, and every entry is read.
TEST_F(PlaceListFiles, HandWrittenListsAreNotTold)
{
    // A blank line still yields an entry with an empty name, and a sub-list line yields its
    // bracketed name, as the third case shows.
    const struct {
        const char* Name;
        const char* Text;
        std::vector<std::string> Names;
    } cases[] = {
        {"no line end after the last entry", "139.69, 35.69, \"東京\", \"都庁\"\r\n135.5, 34.7, \"大阪\", \"\"", {"東京", "大阪"}},
        {"entries without a remark", "139.69, 35.69, 東京\r\n135.5, 34.7, 大阪", {"東京", "大阪"}},
        {"a blank line in between and at the end", "139.69 35.69, 東京,\r\n\r\n0, 0, 見出し, p\\natx\r\n\r\n", {"東京", "", "[見出し]", ""}},
        {"line ends without CR", "139.69,35.69,東京,\n-0.1276,51.5072,ロンドン,\n", {"東京", "ロンドン"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Write("hand.dat", c.Text);
        const TReadList r = ReadList((Folder / "hand.dat").string());
        EXPECT_EQ(r.Check.Fault, TPlaceListFault::None);
        EXPECT_EQ(PlaceListFaultText(r.Check), "");
        EXPECT_EQ(r.Names, c.Names);
    }
}

}  // namespace
