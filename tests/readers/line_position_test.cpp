// Files whose values are taken by the position of their line: each holds exactly the lines (or
// values) its writer writes, and a file with a line repeated or lost is refused whole and says so,
// rather than read with every later value in the place of another.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/text_file_check.h"
#include "dialogs/lunar_month_table.h"
#include "east_asian/four_pillars/colors.h"
#include "east_asian/four_pillars/texts.h"
#include "east_asian/nine_star/reading_state.h"
#include "east_asian/sukuyo/files.h"
#include "east_asian/table_file_message.h"
#include "east_asian/ziwei/sibi_files.h"
#include "timetable/settings/settings_file.h"

namespace {

namespace A1 = TEV64vmqxcommA1;
namespace fs = std::filesystem;
using EastAsian::TOwnFileFault;

std::string InstalledBytes(const std::string& rel)
{
    std::ifstream in(fs::path(SUITE_DIR) / rel, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

/// The bytes with their first line written twice.
std::string FirstLineRepeated(const std::string& bytes)
{
    const size_t end = bytes.find('\n');
    return bytes.substr(0, end + 1) + bytes;
}

/// The bytes without their second line.
std::string SecondLineLost(const std::string& bytes)
{
    const size_t first = bytes.find('\n');
    const size_t second = bytes.find('\n', first + 1);
    return bytes.substr(0, first + 1) + bytes.substr(second + 1);
}

TEST(CountCause, SaysMoreOrFewerWithBothCounts)
{
    EXPECT_EQ(A1::CountCause(25, 25, A1::TCounted::Lines), "");
    const std::string more = A1::CountCause(26, 25, A1::TCounted::Lines);
    EXPECT_EQ(more.rfind("行が多すぎます", 0), 0u) << more;
    EXPECT_NE(more.find("25 行のはずが 26 行"), std::string::npos) << more;
    const std::string fewer = A1::CountCause(5, 6, A1::TCounted::Values);
    EXPECT_EQ(fewer.rfind("値が足りません", 0), 0u) << fewer;
    EXPECT_NE(fewer.find("6 個のはずが 5 個"), std::string::npos) << fewer;
    // a last line without its line end is a line; an empty tail is none
    EXPECT_EQ(A1::LineCountCause("a\r\nb", 2), "");
    EXPECT_EQ(A1::LineCountCause("a\r\nb\r\n", 2), "");
    EXPECT_NE(A1::LineCountCause("a\r\n\r\nb\r\n", 2), "");
    const std::vector<std::string_view> values = A1::TextValues("  30 29\r\n0\t30\r\n");
    EXPECT_EQ(values, (std::vector<std::string_view>{"30", "29", "0", "30"}));
}

// The settings and colour files the East Asian programs write themselves, as their writers write
// them: taken as they are, refused with a line repeated or lost (or a value more).
struct TOwnCase {
    const char* Name;
    std::string Intact;
    std::function<TOwnFileFault(std::string_view, EastAsian::TOwnFileCount*)> Take;
    size_t Lines;  // the lines its writer writes
};

TEST(OwnFilesByPosition, ALineRepeatedOrLostIsRefusedWhole)
{
    const std::vector<TOwnCase> cases{
        // Zi Wei: blue on light yellow; a third line used to draw blue on blue
        {"sibiiro.ivm", "  16711680\r\n  14745599\r\n",
         [](std::string_view b, EastAsian::TOwnFileCount* n) {
             TEV64sibi1::TSibiColours c;
             return TEV64sibi1::ColourFileTake(b, c, n);
         },
         2},
        {"TEV64Syuku.ivm", TEV64syuku1::SyukuSetteiText({14745599, 8388608, 28, 1}),
         [](std::string_view b, EastAsian::TOwnFileCount* n) {
             TEV64syuku1::TSyukuSettei s;
             return TEV64syuku1::SyukuSetteiTake(b, s, n);
         },
         4},
        {"TEV64Sangen.ivm",
         "135.500000\r\n     1\r\n\x91\xe5\x8d\xe3\r\n 1\r\n 1\r\n\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n",
         [](std::string_view b, EastAsian::TOwnFileCount* n) {
             TEV64sangen1::TSangenSettei s;
             return TEV64sangen1::SangenSetteiTake(b, s, n);
         },
         6},
        {"Sichucc.ivm",
         "\x90\xd4\x8c\x6e\r\n\x90\xc2\x8c\x6e\r\n\x90\xdd\x92\xe8\x82\x52\r\n\x90\xdd\x92\xe8\x82\x53\r\n"
         "\x90\xdd\x92\xe8\x82\x54\r\n",
         [](std::string_view b, EastAsian::TOwnFileCount* n) {
             std::array<std::string, 5> names;
             return TEV64sichu1::ColorNameTake(b, names, n);
         },
         5},
    };
    for (const TOwnCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Take(c.Intact, nullptr), TOwnFileFault::None);
        EastAsian::TOwnFileCount more;
        EastAsian::TOwnFileCount fewer;
        EXPECT_EQ(c.Take(FirstLineRepeated(c.Intact), &more), TOwnFileFault::WrongCount);
        EXPECT_EQ(c.Take(SecondLineLost(c.Intact), &fewer), TOwnFileFault::WrongCount);
        EXPECT_NE(EastAsian::OwnFileProblem(TOwnFileFault::WrongCount).find("行の数"), std::string::npos);
        // the message names the count the file has and the count it should have
        const std::string n = std::to_string(c.Lines);
        const std::string tooMany = EastAsian::OwnFileMessage("/inst/sysTEV64/" + std::string(c.Name), TOwnFileFault::WrongCount,
                                                              "", "", more);
        EXPECT_NE(tooMany.find(n + " 行のはずが " + std::to_string(c.Lines + 1) + " 行あります"), std::string::npos) << tooMany;
        const std::string tooFew = EastAsian::OwnFileMessage("/inst/sysTEV64/" + std::string(c.Name), TOwnFileFault::WrongCount,
                                                             "", "", fewer);
        EXPECT_NE(tooFew.find(n + " 行のはずが " + std::to_string(c.Lines - 1) + " 行しかありません"), std::string::npos) << tooFew;
    }
    // Four Pillars' colour set: six numbers on one line, no line end; a seventh is refused
    TEV64sichu1::TColorSet set;
    const std::string six = "       128   8388736     32768  16711680  15794175   8388608";
    EXPECT_EQ(TEV64sichu1::ColorSetTake(six, set), TOwnFileFault::None);
    EXPECT_EQ(TEV64sichu1::ColorSetTake(six + "\r\n" + six, set), TOwnFileFault::WrongCount);
    EastAsian::TOwnFileCount values;
    EXPECT_EQ(TEV64sichu1::ColorSetTake(six + "       128", set, &values), TOwnFileFault::WrongCount);
    EXPECT_NE(EastAsian::OwnFileProblem(TOwnFileFault::WrongCount, values).find("6 個のはずが 7 個あります"), std::string::npos);
}

class TablesByPosition : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() / ("line_position_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path p = Folder / name;
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        return p.string();
    }
    fs::path Folder;
};

// The three readers of the lunar month table: with a year's line repeated, the old calendar of
// every later date moved by a year's months (旧暦11月6日 for 7日, 壁宿 for 奎宿).
TEST_F(TablesByPosition, MonthTablesWithAYearRepeatedOrLostAreRefused)
{
    const std::string intact = InstalledBytes("sysTEV64/VMSQ%B.DAT");
    ASSERT_FALSE(intact.empty());
    ASSERT_EQ(A1::TextLines(intact).size(), A1::LunarMonthTableLines);
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"intact", intact},
                                      {"first line repeated", FirstLineRepeated(intact)},
                                      {"second line lost", SecondLineLost(intact)}}) {
        SCOPED_TRACE(name);
        const bool good = std::string(name) == "intact";
        const std::string path = Write("VMSQ%B.DAT", bytes);
        std::array<int32_t, 3801> dialogTable{};
        EXPECT_EQ(TEV64vmqxcommB2::LunarMonthTableRead(path, dialogTable), good ? 0 : 1);
        if (!good) {
            const std::string text = TEV64vmqxcommB2::LunarMonthTableFaultText(path);
            EXPECT_NE(text.find("600 行のはず"), std::string::npos) << text;
        }
        for (const auto& read : std::vector<std::function<void()>>{
                 [&] {
                     auto t = std::make_unique<TEV64syuku1::TLunarMonthTable>();
                     TEV64syuku1::SyukuMonthTableRead(path, *t);
                 },
                 [&] {
                     auto t = std::make_unique<TEV64sibi1::TMonthTable>();
                     TEV64sibi1::MonthTableRead(path, *t);
                 }}) {
            if (good) {
                EXPECT_NO_THROW(read());
                continue;
            }
            try {
                read();
                ADD_FAILURE() << "taken";
            } catch (const rtl::EInOutError& e) {
                const std::string problem = EastAsian::TableFileProblem(e);
                EXPECT_NE(problem.find("600 行のはず"), std::string::npos) << problem;
            }
        }
    }
}

// The solar-term table (a year a line) and the Four Pillars text table (a text a line).
TEST_F(TablesByPosition, SolarTermsAndTextTableWithALineRepeatedOrLostAreRefused)
{
    struct TTable {
        const char* File;
        std::function<void(const std::string&)> Read;
    };
    const TTable tables[] = {
        {"sysTEV64/sichuJD.dat",
         [](const std::string& p) {
             auto t = std::make_unique<TEV64sibi1::TSolarTermTable>();
             TEV64sibi1::SolarTermTableRead(p, *t);
         }},
        {"sysTEV64/四柱.dat", [](const std::string& p) { (void)TEV64sichu1::SichuTextRead(p); }},
    };
    for (const TTable& t : tables) {
        SCOPED_TRACE(t.File);
        const std::string intact = InstalledBytes(t.File);
        ASSERT_FALSE(intact.empty());
        EXPECT_NO_THROW(t.Read(Write("intact", intact)));
        for (const std::string& bytes : {FirstLineRepeated(intact), SecondLineLost(intact)}) {
            try {
                t.Read(Write("damaged", bytes));
                ADD_FAILURE() << "taken";
            } catch (const rtl::EInOutError& e) {
                EXPECT_NE(EastAsian::TableFileProblem(e).find("行のはずが"), std::string::npos)
                    << EastAsian::TableFileProblem(e);
            }
        }
    }
}

// The aspect time table's settings: with the first line repeated it used to tick other points, VM
// progression, 視差 and ﾌｧｲﾙ出力, and take the period's end "20261215" as the file name.
TEST_F(TablesByPosition, TimeTableSettingsWithALineRepeatedOrLostAreNotTaken)
{
    TEV64timeasp1::TTimeAspSettei written = TEV64timeasp1::DefaultTimeAspSettei();
    written.PeriodStart = "20261201";
    written.PeriodEnd = "20261215";
    written.OutputName = "timeasp";
    const std::string path = (Folder / TEV64timeasp1::TimeAspSetteiFileName).string();
    ASSERT_EQ(TEV64timeasp1::TimeAspSetteiWriteFile(path, written), 0);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string intact = all.str();
    for (const std::string& bytes : {FirstLineRepeated(intact), SecondLineLost(intact)}) {
        Write(TEV64timeasp1::TimeAspSetteiFileName, bytes);
        TEV64timeasp1::TTimeAspSettei s;
        s.OutputName = "before";
        std::string cause;
        EXPECT_EQ(TEV64timeasp1::TimeAspSetteiReadFile(path, s, &cause), TEV64timeasp1::SetteiUnreadable);
        EXPECT_EQ(s.OutputName, "before");
        EXPECT_EQ(s.Points, TEV64timeasp1::TTimeAspSettei{}.Points);
        EXPECT_NE(cause.find("25 行のはずが"), std::string::npos) << cause;
    }
}

}  // namespace
