// The fixed-star catalogue reader, the moment of the positions, the rows of the table and the
// texts of the position mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "horoscope/chart/aspects.h"
#include "horoscope/tools/fixed_stars.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"

namespace {

namespace fs = std::filesystem;
using namespace TEV64nptKZ507fixstar;

// Files go in a directory named after the process id, so test processes running at once do not
// overwrite each other's files. The directory is created on demand.
std::string TempFile(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("fixed_stars_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode writes the CRLF bytes unchanged, and trunc drops anything left from an earlier
    // case.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// n records; star i at longitude i + 0.25 with a unit after the number, a Japanese description.
std::string Records(int n)
{
    std::string s;
    // Each record is five lines: longitude, latitude, magnitude, name and description. Record i
    // has longitude i + 0.25, latitude -(i % 7 + 0.5) and magnitude i % 3 + 0.04, so record 2
    // gives 2.25, -2.5 and 2.04.
    for (int i = 0; i < n; ++i) {
        s += std::to_string(i) + ".25 deg\r\n";
        s += "-" + std::to_string(i % 7) + ".5\r\n";
        s += std::to_string(i % 3) + ".04 mag\r\n";
        // Name and description are written through rtl::ToAnsi, and the checks below compare them
        // with the UTF-8 originals.
        s += rtl::ToAnsi("Star " + std::to_string(i) + " (α Leo)") + "\r\n";
        s += rtl::ToAnsi("しし座の１等星、黄道の北 " + std::to_string(i)) + "\r\n";
    }
    return s;
}

TEST(ReadFixedStars, WholeShortAndMissingCatalogues)
{
    // The records are encoded with rtl::ToAnsi, so the expected texts only match under code page
    // 932.
    ASSERT_EQ(rtl::CodePage(), 932);
    struct Row {
        const char* Name;
        bool Present;  // false: no file at all
        std::string Bytes;
        size_t Stars;
        bool Complete;
    };
    // Only exactly 111 records count as complete. Extra lines after them keep no stars at all,
    // whereas a file that ends early keeps the whole records before its end.
    const Row rows[] = {
        {"a whole catalogue", true, Records(111), 111, true},
        // (a line repeated would shift every value after it: the catalogue has its lines or none)
        {"lines after the 111th record refuse the file", true, Records(113) + "junk\r\n", 0, false},
        {"a short catalogue keeps the whole records before its end", true, Records(3), 3, false},
        {"a record cut off inside is dropped, not filled with zeros", true, Records(3) + "3.25\r\n-3.5\r\n0.04\r\n", 3, false},
        {"LF line ends read as well", true, [] {
             std::string s = Records(111);
             std::string out;
             for (char c : s)
                 if (c != '\r') out += c;
             return out;
         }(),
         111, true},
        {"an empty file", true, "", 0, false},
        {"no file", false, "", 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        const std::string path = TempFile("fixdstar.txt");
        fs::remove(path);
        if (r.Present) WriteBytes(path, r.Bytes);
        const TFixedStarCatalogue c = ReadFixedStars(path);
        EXPECT_EQ(c.Stars.size(), r.Stars);
        EXPECT_EQ(c.Complete, r.Complete);
        // Record 2 is the first whose three numbers all differ from 0, so it checks that each
        // field lands in its own member.
        if (c.Stars.size() >= 3) {
            const TFixedStar& s = c.Stars[2];
            EXPECT_DOUBLE_EQ(s.Lon, 2.25);
            EXPECT_DOUBLE_EQ(s.Lat, -2.5);
            EXPECT_DOUBLE_EQ(s.Value, 2.04);
            EXPECT_EQ(s.Name, "Star 2 (α Leo)");
            EXPECT_EQ(s.Description, "しし座の１等星、黄道の北 2");
        }
        for (const TFixedStar& s : c.Stars) EXPECT_FALSE(s.Name.empty()) << "no phantom record";
    }
}

TEST(ReadFixedStars, LongitudesReducedAndALatitudeOffTheSphereEndsTheCatalogue)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    // A hair below 0 used to stay 360 and give sign 12. Longitudes more than a turn from 0 are
    // no star's (see DamagedCataloguesGiveNoStarFromTheDamage).
    // A file of its own: the tests run as separate processes at the same time.
    const std::string path = TempFile("fixdstar_reduced.txt");
    WriteBytes(path, "-1e-20\r\n0\r\n1\r\na\r\nb\r\n"
                     "360\r\n1\r\n1\r\nc\r\nd\r\n"
                     "-30\r\n-90\r\n1\r\ne\r\nf\r\n"
                     "-360\r\n90\r\n1\r\ng\r\nh\r\n"
                     "10\r\n90.5\r\n1\r\ni\r\nj\r\n"
                     "20\r\n0\r\n1\r\nk\r\nl\r\n");
    const TFixedStarCatalogue c = ReadFixedStars(path);
    ASSERT_EQ(c.Stars.size(), 4u);
    EXPECT_FALSE(c.Complete);
    EXPECT_EQ(c.Fault, TFixedStarFault::BadValue);
    EXPECT_EQ(c.FaultLine, 22) << "the latitude line of the fifth record";
    // Longitudes are reduced into [0, 360): 360 and -360 become 0, and -30 becomes 330.
    EXPECT_EQ(c.Stars[0].Lon, 0);
    EXPECT_EQ(c.Stars[1].Lon, 0);
    EXPECT_EQ(c.Stars[2].Lon, 330);
    EXPECT_EQ(c.Stars[3].Lon, 0);
    for (const TFixedStar& s : c.Stars) {
        EXPECT_GE(s.Lon, 0);
        EXPECT_LT(s.Lon, 360);
        EXPECT_LT(FixedStarLongitude(s.Lon, FixedStarEpoch), 360);
    }
    // A value a hair below zero must come back as 0, not 360.
    EXPECT_EQ(FixedStarLongitude(-1e-20, FixedStarEpoch), 0);
}

/// The installation's catalogue (written at build time by the catalogue writer).
std::string InstalledCatalogue()
{
    std::ifstream in(FIXED_STAR_FILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Where line `line` (1-based) of the catalogue starts.
size_t LineStart(const std::string& catalogue, int line)
{
    size_t from = 0;
    // Each step moves past one more '\n', so line k starts just after the (k − 1)th newline.
    for (int k = 1; k < line; ++k) from = catalogue.find('\n', from) + 1;
    return from;
}

/// The catalogue with line `line` (1-based) replaced by text.
std::string WithLine(const std::string& catalogue, int line, const std::string& text)
{
    const size_t from = LineStart(catalogue, line);
    // The replacement keeps the line's own '\r' and everything after it, so the damaged file stays
    // CRLF.
    return catalogue.substr(0, from) + text + catalogue.substr(catalogue.find('\r', from));
}

TEST(ReadFixedStars, DamagedCataloguesGiveNoStarFromTheDamage)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    const std::string intact = InstalledCatalogue();
    // Five lines per record, each ending in '\n', so the installed file must hold exactly 5 ×
    // FixedStarCount newlines.
    ASSERT_EQ(std::count(intact.begin(), intact.end(), '\n'), 5 * FixedStarCount) << FIXED_STAR_FILE;
    // Records wholly before a cut: its whole lines, five a record.
    const auto recordsIn = [](const std::string& bytes) {
        // Integer division counts only records all of whose five lines precede the cut.
        return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n') / 5);
    };
    struct TCase {
        std::string Name;
        std::string Bytes;
        TFixedStarFault Fault;
        size_t Stars;
        int32_t Line = 0;
    };
    std::vector<TCase> cases{{"the installation's catalogue", intact, TFixedStarFault::None, 111}};
    // An empty variant is expected as Empty and one named "cut short" as CutShort with its whole
    // records. Every other variant is expected as Garbled with no stars.
    for (const testsupport::TTextDamage& d : testsupport::TextDamages(intact)) {
        const std::string name = d.Name;
        if (d.Bytes.empty()) cases.push_back({name, d.Bytes, TFixedStarFault::Empty, 0});
        else if (name == "cut short") cases.push_back({name, d.Bytes, TFixedStarFault::CutShort, recordsIn(d.Bytes)});
        else cases.push_back({name, d.Bytes, TFixedStarFault::Garbled, 0});
    }
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), TFixedStarFault::CutShort, 0});
    // four letters of the name of record 3 ("Alph"): its numbers are whole, the record is not
    cases.push_back({"cut inside a name", intact.substr(0, LineStart(intact, 14) + 4), TFixedStarFault::CutShort, 2});
    // The expected fault line in both count cases equals the file's line count: 555 + 2 = 557 here
    // and 555 + 1 = 556 for the repeated first line.
    cases.push_back({"lines after the 111th record", intact + "junk\r\n1e99\r\n", TFixedStarFault::WrongCount, 0, 557});
    cases.push_back({"the first line repeated", intact.substr(0, intact.find('\n') + 1) + intact, TFixedStarFault::WrongCount,
                     0, 556});
    // Values no star has: the catalogue ends before the record that holds one.
    const struct {
        const char* Name;
        int Line;
        const char* Text;
        size_t Stars;
    } values[] = {
        {"a longitude of eleven digits, the first number", 1, "99999999999", 0},
        {"a longitude of 1e300", 6, "1e300", 1},
        {"a longitude of 730.5", 11, "730.5", 2},
        {"a latitude of 91", 7, "91", 1},
        {"a latitude of -90.5", 12, "-90.5", 2},
        {"a magnitude of 99", 18, "99", 3},
        {"a magnitude brighter than the Sun", 3, "-30", 0},
        {"a longitude beyond the doubles", 1, "1e999", 0},
        {"no number at the start of a line", 2, "north 20.5", 0},
        {"an empty number line", 8, "", 1},
    };
    // The fault line expected for each bad value is the line that was replaced.
    for (const auto& v : values) cases.push_back({v.Name, WithLine(intact, v.Line, v.Text), TFixedStarFault::BadValue, v.Stars, v.Line});

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = TempFile("fixdstar_damaged.txt");
        WriteBytes(path, c.Bytes);
        const TFixedStarCatalogue got = ReadFixedStars(path);
        EXPECT_EQ(got.Fault, c.Fault);
        EXPECT_EQ(got.FaultLine, c.Line);
        EXPECT_EQ(got.Complete, c.Fault == TFixedStarFault::None);
        ASSERT_EQ(got.Stars.size(), c.Stars);
        // What is read is the installation's records themselves.
        const TFixedStarCatalogue whole = ReadFixedStars(FIXED_STAR_FILE);
        for (size_t k = 0; k < got.Stars.size(); ++k) {
            EXPECT_EQ(got.Stars[k].Lon, whole.Stars[k].Lon);
            EXPECT_EQ(got.Stars[k].Name, whole.Stars[k].Name);
            EXPECT_EQ(got.Stars[k].Description, whole.Stars[k].Description);
        }
    }
}

// For every fault the text starts with the path and a newline, then holds the cause, the shown
// text and a remedy. A BadValue cause includes its line number, and a complete catalogue gives an
// empty message.
TEST(FixedStarCatalogueMessage, NamesTheFileTheCauseAndWhatToDo)
{
    const std::string shown = "読めた恒星だけを表示します。";
    struct TCase {
        TFixedStarFault Fault;
        int32_t Line;
        const char* Cause;
        const char* Remedy;
    };
    const TCase cases[] = {
        {TFixedStarFault::Missing, 0, "ファイルがありません。", "スイートを入れ直してください。"},
        {TFixedStarFault::Unreadable, 0, "ファイルを読み出せません。", "読み取り権限を確かめてください。"},
        {TFixedStarFault::Empty, 0, "空のファイルです。", "スイートを入れ直してください。"},
        {TFixedStarFault::Garbled, 0, "UTF-16 など別の形式で保存されたか、壊れています。", "スイートを入れ直してください。"},
        {TFixedStarFault::CutShort, 0, "途中で切れています。", "スイートを入れ直してください。"},
        {TFixedStarFault::BadValue, 17, "17 行目に、数値でない値か恒星にはあり得ない値があります。", "スイートを入れ直してください。"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cause);
        TFixedStarCatalogue catalogue;
        catalogue.Fault = c.Fault;
        catalogue.FaultLine = c.Line;
        const std::string text = FixedStarCatalogueMessage("/inst/sysTEV64/fixdstar.txt", catalogue, shown);
        EXPECT_EQ(text.rfind("/inst/sysTEV64/fixdstar.txt\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        EXPECT_NE(text.find(shown), std::string::npos) << text;
        EXPECT_NE(text.find(c.Remedy), std::string::npos) << text;
    }
    TFixedStarCatalogue whole;
    whole.Complete = true;
    EXPECT_EQ(FixedStarCatalogueMessage("/inst/sysTEV64/fixdstar.txt", whole, shown), "");
}

// A directory at the catalogue's path reads as Unreadable. The message then names a folder and
// leaves out the advice about read permission.
TEST(FixedStarCatalogueMessage, AFolderUnderTheNameIsToldAsAFolder)
{
    const std::string path = TempFile("folder_fixdstar.txt");
    // This clears whatever an earlier run left at the path, file or folder, before the folder is
    // made.
    fs::remove_all(path);
    fs::create_directories(path);
    const TFixedStarCatalogue catalogue = ReadFixedStars(path);
    ASSERT_EQ(catalogue.Fault, TFixedStarFault::Unreadable);
    const std::string text = FixedStarCatalogueMessage(path, catalogue, "読めた恒星だけを表示します。");
    EXPECT_NE(text.find("ファイルではなくフォルダです"), std::string::npos) << text;
    EXPECT_EQ(text.find("読み取り権限"), std::string::npos) << text;
    fs::remove_all(path);
}

// Mode 4 returns the fixed epoch for any ring. For the other modes the ring alone chooses natal,
// progressed or transit, and ring 3 falls back to natal.
TEST(FixedStarMoment, FixedEpochOrTheRingsMoment)
{
    struct Row { uint8_t Mode; int32_t Ring; int64_t Want; };
    // fixed epoch 1, natal 10, progressed 20, transit 30
    const Row rows[] = {
        {4, 0, 1}, {4, 1, 1}, {4, 2, 1},
        {0, 0, 10}, {1, 1, 20}, {2, 2, 30}, {3, 2, 30},
        {2, 3, 10},  // a ring from nowhere reads as natal
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(r.Mode) << " ring " << r.Ring);
        EXPECT_EQ(FixedStarMoment(r.Mode, 1, r.Ring, 10, 20, 30), r.Want);
    }
}

// At the epoch the longitude is unchanged. A century later 359.5 plus about 1.40 degrees of
// precession is near 360.9, which wraps to roughly 0.9.
TEST(FixedStarLongitude, NoPrecessionAtTheEpochAndWrapsAtZero)
{
    EXPECT_DOUBLE_EQ(FixedStarLongitude(149.829088, FixedStarEpoch), 149.829088);
    // A century later the longitude has grown by about 1.40 degrees and wraps past 360.
    const int64_t century = FixedStarEpoch + static_cast<int64_t>(36525) * 86400;
    const double l = FixedStarLongitude(359.5, century);
    EXPECT_GT(l, 0.85);
    EXPECT_LT(l, 0.95);
    EXPECT_LT(FixedStarLongitude(359.999999, FixedStarEpoch + 86400 * 365), 360.0);
}

// A header comes before stars 0, 10, 20 and so on, so 111 stars take 12 headers and 123 rows, 11
// stars take 13 rows and none take no rows. Headers carry Star -1.
TEST(FixedStarTable, HeaderRowsBeforeEveryTenthStar)
{
    struct Row { int Stars; size_t Rows; size_t Headers; };
    const Row rows[] = {{111, 123, 12}, {110, 121, 11}, {10, 11, 1}, {11, 13, 2}, {1, 2, 1}, {0, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Stars);
        std::vector<TFixedStar> stars(static_cast<size_t>(r.Stars));
        const std::vector<TFixedStarRow> t = FixedStarTable(stars, {});
        ASSERT_EQ(t.size(), r.Rows);
        size_t headers = 0;
        int32_t next = 0;
        for (size_t c = 0; c < t.size(); ++c) {
            if (t[c].Header) {
                ++headers;
                EXPECT_EQ(next % 10, 0) << "row " << c;
                EXPECT_EQ(t[c].Star, -1);
            } else {
                EXPECT_EQ(t[c].Star, next++);
            }
        }
        EXPECT_EQ(headers, r.Headers);
        EXPECT_LE(static_cast<int32_t>(t.size()), FixedStarPictureRows);
    }
}

// Only point 5 is set, at longitude 100. Kinds are counted backwards from a direct point and
// forwards from a retrograde one: 244 lies 216 degrees behind, giving kind 14. Kinds beyond 14
// leave the cell at -1, and Tight is 1 only for near-exact matches here: 0, 0.5 or 0 degrees off.
TEST(FixedStarTable, AspectKindsUpTo14AreDrawnOthersLeftEmpty)
{
    TFixedStarInput in;
    in.Orbs = {3, 3, 1, 1, 2, 2, 0.5, 0.5, 0, 0};
    in.Use.fill(0);
    in.Moment = FixedStarEpoch;  // no precession: the star stands at its catalogue longitude
    in.EquinoxTime = FixedStarEpoch;
    struct Row { const char* Name; double Speed; double StarLon; int32_t Kind; int32_t Tight; };
    // Point 5 at 100 degrees. Seen from a direct point the kinds count the separation backwards
    // from it to the star; a retrograde point counts it forwards.
    const Row rows[] = {
        {"conjunction, exact", 1, 100, 0, 1},
        {"square behind, within the wide orb", 1, 8, 7, 0},
        {"square ahead is kind 17: empty", 1, 190, -1, 0},
        {"square ahead of a retrograde point is kind 7", -1, 190, 7, 1},
        {"216 degrees behind is kind 14: drawn", 1, 244, 14, 1},
        {"225 degrees behind is kind 15: empty", 1, 235, -1, 0},
        {"opposition", 1, 280.5, 12, 1},
        {"outside every orb", 1, 105, -1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        in.Points = {};
        in.Points[5].LP = 100;
        in.Points[5].DX = r.Speed;
        std::vector<TFixedStar> stars(1);
        stars[0].Lon = r.StarLon;
        const std::vector<TFixedStarRow> t = FixedStarTable(stars, in);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1].Kind[5], r.Kind);
        EXPECT_EQ(t[1].Tight[5], r.Tight);
        EXPECT_DOUBLE_EQ(t[1].Lon, r.StarLon);
    }
}

// Sign is the 30-degree sector and Degrees the place within it. With precision 0, 359.99999 stays
// at 29.99, while precision 1 gives 30.00. A declination of -0.004 rounds to "+00.00", and
// magnitudes take one decimal: -1.46 becomes -1.5.
TEST(FixedStarValues, PositionModeTexts)
{
    struct Row { double Lon; double Dec; double Value; int32_t Precision; int32_t Sign; const char* Deg; const char* DecText; const char* ValueText; };
    const Row rows[] = {
        {149.829088, 12.05, 1.4, 0, 4, "29.83", "+12.05", "1.4"},
        {359.99999, -0.004, -1.46, 0, 11, "29.99", "+00.00", "-1.5"},
        {359.99999, -23.5, 0.04, 1, 11, "30.00", "-23.50", "0.0"},
        {0.0, 5.0, 2.69, 0, 0, "00.00", "+05.00", "2.7"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Lon);
        TFixedStarRow row;
        row.Lon = r.Lon;
        row.Dec = r.Dec;
        TFixedStar star;
        star.Value = r.Value;
        const TFixedStarValueTexts t = FixedStarValues(row, star, r.Precision);
        EXPECT_EQ(t.Sign, r.Sign);
        EXPECT_EQ(t.Degrees, r.Deg);
        EXPECT_EQ(t.Dec, r.DecText);
        EXPECT_EQ(t.Value, r.ValueText);
    }
}

}  // namespace
