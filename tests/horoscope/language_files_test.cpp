// The language files and the Sabian texts that come with the full horoscope program, read with the
// readers the program uses: every text the program reads must be there, in the right file, and in
// the code page of the files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/language.h"
#include "horoscope/chart/chart_events.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/codepage.h"

namespace {

namespace fs = std::filesystem;
using namespace TEV64nptKZ001chartnpt;

const std::string SourceDir = SUITE_SOURCE_DIR;
const std::string SystemData = SourceDir + "/data/sysTEV64/";
const std::string ProgramFile = SystemData + "langu/TEV64horoKZ.jpn";
const std::string CommonFile = SystemData + "langu/TEV64common.jpn";
const std::string SabianFile = SystemData + "sabian.jpn";

struct TTextRange {
    const char* What;
    int First;
    int Last;
};

// Program texts (LanguageDataStr): the menu caption runs the window sets at start-up and the
// shortcut editor's titles, then the captions and messages of the window, its dialogs and its tool
// windows, many of them read through tables or computed indices that no source scan finds.
constexpr TTextRange ProgramTexts[] = {
    {"window title", 0, 0},
    {"menu: file, tabs, view", 1, 19},
    {"menu: aspect lines, 13-moon, window sizes", 23, 34},
    {"menu: natal and transit", 35, 100},
    {"menu: harmonics, tools, output, options, pop-ups", 101, 143},
    {"menu: screen modes; start size", 144, 149},
    {"file error; line width box", 153, 155},
    {"name prompt", 158, 158},
    {"ephemeris read failure", 164, 164},
    {"composite names", 175, 176},
    {"moon phase re-place name", 179, 179},
    {"menu: two-ring views, second person", 184, 191},
    {"side table headers", 192, 196},
    {"menu: progressed phase re-place", 198, 199},
    {"resolution dialog; animation window and messages", 200, 224},
    {"menu: tab protection, rename, minute cut", 225, 228},
    {"time-table window", 230, 233},
    {"calendar window; apply to every transit", 235, 237},
    {"harmonic dialogs", 240, 243},
    {"divided harmonic dialog", 245, 246},
    {"harmonic dial dialog", 250, 251},
    {"harmonic table", 258, 259},
    {"vibration table", 261, 262},
    {"planet arrangement; ephemeris window", 264, 270},
    {"menu: progressed lunations", 271, 275},
    {"menu: time steps forward", 279, 286},
    {"movement window; Arabic parts", 290, 300},
    {"menu: time steps back", 301, 306},
    {"half sums", 310, 316},
    {"astro map", 320, 332},
    {"fixed stars, dignities, rising times, timing", 339, 363},
    {"settings dialog", 365, 430},
    {"settings messages and presets", 431, 434},
    {"shortcut grid hints", 437, 438},
    {"settings slot question; tab names", 450, 454},
    {"shortcut dialog", 460, 462},
    {"shortcut grid headers", 465, 466},
    {"version, Sabian list and hint windows", 471, 478},
    {"menu: aspect comparison and limits; tab limit", 479, 496},
};

// Common texts (LanguageDataStr2) the program reads: buttons, the lunation names of natal charts,
// the name tables filled at start-up (192 is the last house-system name), the chart captions, the
// 13-moon texts composed from tone, seal and colour, and the names given to eclipses and returns.
constexpr TTextRange CommonTexts[] = {
    {"buttons", 0, 4},
    {"natal lunation names", 46, 49},
    {"house system table entry 11", 192, 192},
    {"progressions, transits, houses, Arabic parts, points, axes, nodes", 200, 325},
    {"equinox, harmonic and ring captions", 396, 414},
    {"close", 418, 418},
    {"date and time units", 420, 425},
    {"13-moon tones, seals and colours; arrangement labels", 427, 472},
    {"parallax and number display choices", 477, 480},
    {"eclipses and lunations", 482, 493},
    {"returns", 495, 498},
};

TEV64vmqxcommA1::LanguageDataString ReadTable(const std::string& file)
{
    TEV64vmqxcommA1::LanguageDataString table;
    EXPECT_EQ(TEV64vmqxcommA1::LanguageDataRead(file, table), 0) << file;
    return table;
}

void ExpectRangesPresent(const TEV64vmqxcommA1::LanguageDataString& table, const TTextRange* begin,
                         const TTextRange* end, const char* file)
{
    for (const TTextRange* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->What);
        for (int i = r->First; i <= r->Last; ++i)
            EXPECT_FALSE(table[static_cast<size_t>(i)].empty()) << file << " entry " << i;
    }
}

/// Indices written as literals, LanguageDataStr[N] and LanguageDataStr2[N], in the program's
/// sources; second = true for the common table.
std::set<std::pair<int, bool>> LiteralIndices(const std::string& folder)
{
    std::set<std::pair<int, bool>> found;
    const std::regex use(R"(LanguageDataStr(2?)\s*\[\s*(\d+)\s*\])");
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(e.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator m(text.begin(), text.end(), use), stop; m != stop; ++m)
            found.insert({std::stoi((*m)[2].str()), (*m)[1].length() == 1});
    }
    return found;
}

TEST(LanguageFiles, EveryProgramTextIsThere)
{
    const auto table = ReadTable(ProgramFile);
    ExpectRangesPresent(table, std::begin(ProgramTexts), std::end(ProgramTexts), "TEV64horoKZ.jpn");
    EXPECT_EQ(table[0], "ホロスコープ３重円ＫＺ");
    // Captions the window's commands are known by.
    EXPECT_EQ(table[7], "タブ追加");
    EXPECT_EQ(table[127], "設定");
    // Views 5, 6 and 7 show natal + transit, natal + progressed, progressed + transit.
    EXPECT_EQ(table[184], "２重円出生経過");
    EXPECT_EQ(table[185], "２重円出生進行");
    EXPECT_EQ(table[186], "２重円進行経過");
}

TEST(LanguageFiles, EveryCommonTextIsThere)
{
    const auto table = ReadTable(CommonFile);
    ExpectRangesPresent(table, std::begin(CommonTexts), std::end(CommonTexts), "TEV64common.jpn");
    // The settings dialog's direction choice shows the first and the sixth transit kind.
    EXPECT_EQ(table[210], "Normal");
    EXPECT_EQ(table[215], "Reverse");
    EXPECT_EQ(table[220], "Placidus");
    EXPECT_EQ(table[230], "AsnSign");
    EXPECT_EQ(table[200], "1日1年伝統法");
    EXPECT_EQ(table[209], "ＣＰＳ");
    // The eclipse test compares a chart's name with 490 and 492; a natal lunation is named by
    // 46..49, so those must be the same words for natal eclipses to be found.
    EXPECT_EQ(table[46], table[490]);
    EXPECT_EQ(table[48], table[492]);
    // The place list's message moved out of the house-system names.
    EXPECT_EQ(table[166], " がありません");
}

TEST(LanguageFiles, LiteralIndicesInTheSourcesAreThere)
{
    const auto program = ReadTable(ProgramFile);
    const auto common = ReadTable(CommonFile);
    const auto found = LiteralIndices(SourceDir + "/horoscope");
    ASSERT_FALSE(found.empty()) << "no LanguageDataStr[...] found under horoscope/";
    for (const auto& [index, isCommon] : found) {
        ASSERT_LE(index, 500) << "index outside the tables";
        const auto& table = isCommon ? common : program;
        EXPECT_FALSE(table[static_cast<size_t>(index)].empty())
            << (isCommon ? "LanguageDataStr2[" : "LanguageDataStr[") << index << "] is empty";
    }
}

// The 13-moon count: 25 July 2013 is day 163 of it (blue resonant night) and 26 July 2013 day
// 164 (yellow galactic seed), as published 13-moon calendars give them. The chart composes the
// colour, tone and seal texts from the indices of its date routine.
TEST(LanguageFiles, ThirteenMoonTextsMatchTheDateIndices)
{
    const auto common = ReadTable(CommonFile);
    struct TDay { int Day; const char* Want; };
    for (const TDay& d : {TDay{25, "青い共振の夜"}, TDay{26, "黄色い銀河の種"}}) {
        int32_t tone = 0, seal = 0, colour = 0;
        DreamIndices(2013, 7, d.Day, tone, seal, colour);
        EXPECT_EQ(common[static_cast<size_t>(460 + colour)] + common[static_cast<size_t>(427 + tone)] +
                      common[static_cast<size_t>(440 + seal)],
                  d.Want)
            << "July " << d.Day;
    }
}

/// Lines of a file as raw bytes, without the CR LF ends; false when a line does not end in CR LF.
bool RawLines(const std::string& file, std::vector<std::string>& lines)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos || lf == start || bytes[lf - 1] != '\r') return false;
        lines.push_back(bytes.substr(start, lf - 1 - start));
        start = lf + 1;
    }
    return !lines.empty();
}

TEST(LanguageFiles, EveryLineIsCp932WithCrLf)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    for (const std::string& file : {ProgramFile, CommonFile, SabianFile}) {
        SCOPED_TRACE(file);
        std::vector<std::string> lines;
        ASSERT_TRUE(RawLines(file, lines)) << "every line ends in CR LF";
        for (const std::string& raw : lines) {
            const std::string utf8 = rtl::FromAnsi(raw);
            // A byte sequence CP932 does not define reads as "?", which no text uses.
            EXPECT_EQ(utf8.find('?'), std::string::npos) << utf8;
            EXPECT_EQ(rtl::ToAnsi(utf8), raw) << utf8;
        }
    }
    for (const std::string& file : {ProgramFile, CommonFile}) {
        const auto table = ReadTable(file);
        for (const std::string& text : table)
            EXPECT_EQ(rtl::FromAnsi(rtl::ToAnsi(text)), text) << file << ": " << text;
    }
}

class SabianFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = BaseSettei;
        BaseSettei.SYSTEMDAT = SystemData;
        BaseSettei.LANGUAGES = "jpn";
        sabiantxt = {};
    }
    void TearDown() override
    {
        BaseSettei = saved;
        sabiantxt = {};
    }
    UvmqxBaseSettei saved;
};

TEST_F(SabianFile, ReadsOneImageForEveryDegree)
{
    SabiantxtFileRead();
    std::set<std::string> distinct;
    for (size_t degree = 0; degree < 360; ++degree) {
        const std::string& text = sabiantxt[degree];
        // The reader keeps the degree field and drops the seven-character sign label.
        char head[8];
        std::snprintf(head, sizeof head, "%03zu: ", degree + 1);
        ASSERT_TRUE(text.starts_with(head)) << degree << ": " << text;
        EXPECT_EQ(text.find("度 "), std::string::npos) << degree << ": " << text;
        size_t imageChars = 0;  // UTF-8 lead bytes after the degree field
        for (size_t i = 5; i < text.size(); ++i)
            imageChars += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        EXPECT_GE(imageChars, 15u) << degree << ": " << text;
        EXPECT_LE(imageChars, 40u) << degree << ": " << text;
        distinct.insert(text.substr(5));
    }
    EXPECT_EQ(distinct.size(), 360u);
    // Images run over onto the second line and are joined back without a gap.
    EXPECT_EQ(sabiantxt[0], "001: 雪解けの川に最初の舟を押し出す若者");
    EXPECT_EQ(sabiantxt[359], "360: 夜明けの海に溶けていく最後の星");
}

}  // namespace
