#include "core/hand_over_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"
#include "tests/rtl/temp_dir.h"

namespace {

using namespace TEV64vmqxcommA1;

constexpr double Zone = 0.375;  // +09:00

std::string Shipped(const char* name)
{
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A person line as the selection dialog writes it (code page, universal time).
std::string PersonLine(const std::string& numbers, const std::string& name)
{
    return rtl::ToAnsi(numbers + " \"東京\",\"" + name + "\",\"備考\",1\r\n");
}

/// A hand-over file of the suite, intact, with the impossible values its kind can hold.
struct THandOverFile {
    const char* Name;
    THandOverKind Kind;
    std::string Intact;
    std::vector<testsupport::TTextDamage> Impossible;
};

std::vector<THandOverFile> HandOverFiles()
{
    const std::string one = PersonLine("19840306 013000  139.767  035.683", "山田 花子");
    const std::string composite = one + PersonLine("19710202 060000  010.000  020.000", "乙") +
                                  PersonLine("19720303 030000 -030.500 -040.250", "丙");
    const std::vector<testsupport::TTextDamage> impossiblePerson = {
        {"31 February", PersonLine("19840231 013000  139.767  035.683", "山田 花子")},
        {"a 25th hour", PersonLine("19840306 250000  139.767  035.683", "山田 花子")},
        {"longitude off the Earth", PersonLine("19840306 013000  200.000  035.683", "山田 花子")},
        {"latitude off the Earth", PersonLine("19840306 013000  139.767 -095.000", "山田 花子")},
        {"the year 10000 at +09:00", PersonLine("99991231 200000  139.767  035.683", "山田 花子")},
    };
    std::vector<testsupport::TTextDamage> impossibleMember = impossiblePerson;
    for (auto& d : impossibleMember) d.Bytes = one + d.Bytes;  // the second member of a composite
    const std::vector<testsupport::TTextDamage> impossiblePlace = {
        {"longitude off the Earth", "200.000\r\n35.683\r\n\r\n\r\n"},
        {"latitude off the Earth", "139.683\r\n-95.000\r\n\r\n\r\n"},
    };
    return {
        {"NatDTemp.tmp", THandOverKind::Persons, one, impossiblePerson},
        {"NatDTemp.tmp", THandOverKind::Persons, composite, impossibleMember},
        {"NatDTemp1.tmp", THandOverKind::Persons, one, impossiblePerson},
        {"NatPTemp.tmp", THandOverKind::Place, Shipped("NatPTemp.tmp"), impossiblePlace},
        {"NatHTemp.tmp", THandOverKind::Place, Shipped("NatHTemp.tmp"), impossiblePlace},
    };
}

/// The damages that leave no hand-over text: those of every text file, and those of this one.
std::vector<testsupport::TTextDamage> NoTextDamages(const THandOverFile& f)
{
    std::vector<testsupport::TTextDamage> d = testsupport::TextDamages(f.Intact);
    d.push_back({"cut to 10 bytes", f.Intact.substr(0, 10)});
    if (f.Kind == THandOverKind::Place) {
        d.push_back({"a longitude that is no number", "1e999\r\n35.683\r\n\r\n\r\n"});
    } else {
        d.push_back({"a text of another kind", rtl::ToAnsi("引き継ぎではない文章です。\r\n")});
        d.push_back({"only a line end", "\r\n"});
        d.push_back({"a field that is no number", PersonLine("19840306 013000 東経 035.683", "山田 花子")});
        d.push_back({"the numbers cut off", rtl::ToAnsi("19840306 013000\r\n")});
    }
    return d;
}

/// The place files of whole lines but not four: each value is taken by its line, so a line
/// repeated or lost would give the latitude, the place or the remark of another line.
std::vector<testsupport::TTextDamage> WrongCountDamages(const THandOverFile& f)
{
    if (f.Kind != THandOverKind::Place) return {};
    const size_t first = f.Intact.find('\n') + 1;
    const size_t second = f.Intact.find('\n', first) + 1;
    return {{"a text of another kind", rtl::ToAnsi("引き継ぎではない文章です。\r\n")},
            {"only a line end", "\r\n"},
            {"cut after the longitude's line end", f.Intact.substr(0, first)},
            {"the first line repeated", f.Intact.substr(0, first) + f.Intact},
            {"the second line lost", f.Intact.substr(0, first) + f.Intact.substr(second)}};
}

TEST(CheckHandOverFile, IntactAndMissingFilesAreNoFault)
{
    TTempDir dir;
    for (const THandOverFile& f : HandOverFiles()) {
        SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Intact.size()) + " bytes");
        const std::string path = dir.Path + f.Name;
        std::filesystem::remove(path);
        const THandOverCheck missing = CheckHandOverFile(path, f.Kind, Zone);
        EXPECT_EQ(missing.Fault, THandOverFault::Missing);
        EXPECT_EQ(HandOverFaultText(missing, f.Kind, PersonHandOverAdvice()), "");
        EXPECT_TRUE(SetDamagedHandOverAside(path, f.Kind, Zone));

        dir.WriteBytes(f.Name, f.Intact);
        EXPECT_EQ(CheckHandOverFile(path, f.Kind, Zone).Fault, THandOverFault::None);
        // An editor's extra line end after the persons leaves every line the programs read as it was.
        if (f.Kind == THandOverKind::Persons) {
            dir.WriteBytes(f.Name, f.Intact + "\r\n");
            EXPECT_EQ(CheckHandOverFile(path, f.Kind, Zone).Fault, THandOverFault::None);
            dir.WriteBytes(f.Name, f.Intact);
        }
        EXPECT_TRUE(SetDamagedHandOverAside(path, f.Kind, Zone));
        EXPECT_EQ(dir.ReadBytes(f.Name), f.Intact) << "a sound file stays where it is";
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable"));
    }
}

// Every damage of every hand-over file is told with the file's path, what the program does
// instead and what to do; before the file is written anew its bytes are moved aside whole.
TEST(CheckHandOverFile, EveryDamageOfEveryFileIsToldAndItsBytesAreKept)
{
    TTempDir dir;
    const THandOverAdvice advice{"既定で始めます。", "選び直してください。"};
    for (const THandOverFile& f : HandOverFiles()) {
        std::vector<std::pair<testsupport::TTextDamage, THandOverFault>> rows;
        for (const auto& d : NoTextDamages(f)) rows.push_back({d, THandOverFault::Damaged});
        for (const auto& d : f.Impossible) rows.push_back({d, THandOverFault::Impossible});
        for (const auto& d : WrongCountDamages(f)) rows.push_back({d, THandOverFault::WrongCount});
        for (const auto& [d, want] : rows) {
            SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Intact.size()) + " bytes: " + d.Name);
            const std::string path = dir.WriteBytes(f.Name, d.Bytes);
            const THandOverCheck check = CheckHandOverFile(path, f.Kind, Zone);
            EXPECT_EQ(check.Fault, want);
            EXPECT_TRUE(IsHandOverDamage(check.Fault));
            EXPECT_EQ(check.Path, path);

            const std::string text = HandOverFaultText(check, f.Kind, advice);
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find("既定で始めます。選び直してください。"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string(f.Name) + ".unreadable"), std::string::npos) << text;
            EXPECT_NE(text.find(want == THandOverFault::Impossible ? "ありえない値" : "を読めません"), std::string::npos)
                << text;
            if (want == THandOverFault::WrongCount) {
                EXPECT_NE(text.find("4 行のはずが"), std::string::npos) << text;
            }

            ASSERT_TRUE(SetDamagedHandOverAside(path, f.Kind, Zone));
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_EQ(dir.ReadBytes(std::string(f.Name) + ".unreadable"), d.Bytes);
            std::filesystem::remove(path + ".unreadable");
        }
    }
}

// A person outside the calendars names its line; a composite's damaged member is told as well,
// since the group programs read every line.
TEST(CheckHandOverFile, AnImpossiblePersonNamesItsLine)
{
    TTempDir dir;
    const std::string good = PersonLine("19840306 013000  139.767  035.683", "甲");
    const std::string bad = PersonLine("19840306 013000  139.767  095.000", "乙");
    const std::string path = dir.WriteBytes("NatDTemp.tmp", good + good + bad);
    const THandOverCheck check = CheckHandOverFile(path, THandOverKind::Persons, Zone);
    EXPECT_EQ(check.Fault, THandOverFault::Impossible);
    EXPECT_EQ(check.Line, 3);
    EXPECT_NE(HandOverFaultText(check, THandOverKind::Persons, PersonHandOverAdvice()).find("の 3 行目の日付・時刻・経緯度"),
              std::string::npos);
    // At universal time the last hours of 9999 are a date; only east of Greenwich are they none.
    dir.WriteBytes("NatDTemp.tmp", PersonLine("99991231 200000  139.767  035.683", "甲"));
    EXPECT_EQ(CheckHandOverFile(path, THandOverKind::Persons, 0).Fault, THandOverFault::None);
    EXPECT_EQ(CheckHandOverFile(path, THandOverKind::Persons, Zone).Fault, THandOverFault::Impossible);
}

// A person line whose numbers are missing names its line too, as a line of impossible values does.
TEST(CheckHandOverFile, ADamagedPersonLineNamesItsLine)
{
    TTempDir dir;
    const std::string good = PersonLine("19840306 013000  139.767  035.683", "甲");
    const std::string path = dir.WriteBytes("NatDTemp.tmp", good + rtl::ToAnsi("19840306 013000 東経 035.683 \"\",\"乙\",\"\",0\r\n"));
    const THandOverCheck check = CheckHandOverFile(path, THandOverKind::Persons, Zone);
    EXPECT_EQ(check.Fault, THandOverFault::Damaged);
    EXPECT_EQ(check.Line, 2);
    const std::string text = HandOverFaultText(check, THandOverKind::Persons, PersonHandOverAdvice());
    EXPECT_EQ(text.rfind("人物の引き継ぎファイル " + path + " の 2 行目を読めません（", 0), 0u) << text;
    // A file damaged as a whole names no line.
    dir.WriteBytes("NatDTemp.tmp", "");
    const THandOverCheck empty = CheckHandOverFile(path, THandOverKind::Persons, Zone);
    EXPECT_EQ(empty.Line, 0);
    EXPECT_EQ(HandOverFaultText(empty, THandOverKind::Persons, PersonHandOverAdvice()).find("行目"), std::string::npos);
}

TEST(SetDamagedHandOverAside, AFileThatCannotBeMovedIsHeldBack)
{
    TTempDir dir;
    // A name so long that no longer name fits the folder: the damaged file cannot be renamed
    // (a folder without write permission does the same, but not for root).
    const std::string path = dir.WriteBytes(std::string(250, 'N') + ".tmp", "");
    EXPECT_FALSE(SetDamagedHandOverAside(path, THandOverKind::Place, Zone));
    EXPECT_TRUE(std::filesystem::exists(path));
    const std::string text = HandOverHeldBackText(path, THandOverKind::Place);
    EXPECT_NE(text.find("場所の引き継ぎファイル " + path), std::string::npos) << text;
    EXPECT_NE(text.find("書き込みませんでした"), std::string::npos) << text;
}

// Asides of earlier writes do not stop the next one: with a hundred of them there (the limit the
// renaming once had) the damaged file still goes aside and the new one can be written.
TEST(SetDamagedHandOverAside, ManyEarlierAsidesLeaveRoomForTheNext)
{
    TTempDir dir;
    const std::string path = dir.WriteBytes("NatHTemp.tmp", "");
    dir.WriteBytes("NatHTemp.tmp.unreadable", "x");
    for (int n = 2; n <= 100; ++n) dir.WriteBytes("NatHTemp.tmp.unreadable" + std::to_string(n), "x");
    EXPECT_TRUE(SetDamagedHandOverAside(path, THandOverKind::Place, Zone));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable101"));
    EXPECT_EQ(dir.ReadBytes("NatHTemp.tmp.unreadable100"), "x");
}

// A folder under the hand-over file's name was taken for no hand-over, without a word.
TEST(CheckHandOverFile, AFolderInItsPlaceIsToldAsAFolder)
{
    TTempDir dir;
    const std::string path = dir.Path + "NatDTemp.tmp";
    std::filesystem::create_directories(path);
    const THandOverCheck check = CheckHandOverFile(path, THandOverKind::Persons, Zone);
    EXPECT_EQ(check.Fault, THandOverFault::Unreadable);
    const std::string text = HandOverFaultText(check, THandOverKind::Persons, PersonHandOverAdvice());
    EXPECT_NE(text.find("人物の引き継ぎファイル " + path + " を開けません（ファイルではなくフォルダです）。"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("フォルダを別の場所に移す"), std::string::npos) << text;
}

}  // namespace
