#include "dialogs/settings/time_zones.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/missing_file_texts.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"
#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using TEV64vmqxcommA1::TimeZoneData;
using TEV64vmqxcommA1::TimeZoneDataN;
using TEV64vmqxcommA1::TimeZoneDataS;
using b1test::Messages;

class ZoneTest : public b1test::TB1Test {};

TEST_F(ZoneTest, TablesHoldTheThirtyEightZones)
{
    // The dialog's zone list as the suite defines it; there is no -02:00.
    const char* offsets[] = {
        "-12:00", "-11:00", "-10:00", "-09:30", "-09:00", "-08:00", "-07:00", "-06:00", "-05:00", "-04:30",
        "-04:00", "-03:30", "-03:00", "-01:00", " 00:00", "+01:00", "+02:00", "+03:00", "+03:30", "+04:00",
        "+04:30", "+05:00", "+05:30", "+06:00", "+06:30", "+07:00", "+08:00", "+08:45", "+09:00", "+09:30",
        "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+12:45", "+13:00", "+14:00",
    };
    ASSERT_EQ(std::size(offsets), 38u);
    EXPECT_EQ(TimeZoneData[0], "");
    for (size_t item = 0; item < 38; ++item) {
        EXPECT_EQ(TimeZoneData[item + 1], offsets[item]) << item;
        const char* name = item == 14 ? "UTC" : item == 28 ? "JST" : "";
        EXPECT_EQ(TimeZoneDataN[item + 1], name) << item;
    }
}

TEST_F(ZoneTest, ItemOfASavedOffset)
{
    struct TItemCase { const char* Offset; int32_t Item; };
    const TItemCase cases[] = {
        {"+09:00", 28}, {" 00:00", 14}, {"+05:30", 22}, {"-12:00", 0}, {"+14:00", 37},
        // No match: the home zone +09:00, never an empty zone.
        {"09:00", 28}, {"+9:00", 28}, {"", 28}, {"+08:00 ", 28},
    };
    for (const auto& c : cases)
        EXPECT_EQ(B1::ZoneItemOf(c.Offset), c.Item) << '"' << c.Offset << '"';
}

TEST_F(ZoneTest, StepsWrapAroundTheList)
{
    EXPECT_EQ(B1::ZoneStep(37, +1), 0);   // +14:00 to -12:00
    EXPECT_EQ(B1::ZoneStep(0, -1), 37);   // -12:00 to +14:00
    EXPECT_EQ(B1::ZoneStep(-1, +1), 1);   // nothing selected counts as item 0
    EXPECT_EQ(B1::ZoneStep(-1, -1), 37);
    EXPECT_EQ(B1::ZoneStep(28, +1), 29);
}

TEST_F(ZoneTest, TypedZoneIsTakenOrKeptOut)
{
    std::string message;
    EXPECT_EQ(B1::ZoneItemToStore(22, "anything", 5, message), 22);  // a selected item wins
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(B1::ZoneItemToStore(-1, " +05:30 ", 5, message), 22);
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(B1::ZoneItemToStore(-1, "00:00", 5, message), 14);
    EXPECT_EQ(B1::ZoneItemToStore(-1, "+00:00", 5, message), 14);

    EXPECT_EQ(B1::ZoneItemToStore(-1, "+9", 28, message), 28);
    EXPECT_EQ(message, "\"+9\" は地方時の一覧にありません。地方時は前の設定のままです：+09:00 JST");
    EXPECT_EQ(B1::ZoneItemToStore(-1, "", 26, message), 26);
    EXPECT_EQ(message, "\"\" は地方時の一覧にありません。地方時は前の設定のままです：+08:00");
    B1::LanguageDataStr[41] = " is no zone; kept ";
    EXPECT_EQ(B1::ZoneItemToStore(-1, "x", 99, message), 28);  // a broken previous item: home zone
    EXPECT_EQ(message, "\"x\"  is no zone; kept +09:00 JST");
}

TEST_F(ZoneTest, RegionNamesFromTheLanguagesFile)
{
    B1::Use92BaseSettei.SYSTEMDAT = Dir.Path + "sys/";
    B1::Use92BaseSettei.LANGUAGES = "jpn";
    TimeZoneDataS[5] = "stale";
    std::string lines = "ベーカー島\r\n米領サモア\r\n";
    for (size_t k = 2; k < TimeZoneDataS.size(); ++k) lines += "\r\n";
    Dir.WriteBytes("sys/langu/TEV64timezone.jpn", rtl::ToAnsi(lines));
    EXPECT_EQ(B1::timezoneDataRead(), "");
    EXPECT_EQ(TimeZoneDataS[0], "ベーカー島");
    EXPECT_EQ(TimeZoneDataS[1], "米領サモア");
    EXPECT_EQ(TimeZoneDataS[2], "");
    EXPECT_EQ(TimeZoneDataS[5], "");  // empty lines give no regions
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

TEST_F(ZoneTest, MissingFileOrBadCodeKeepsTheRegions)
{
    Dir.WriteBytes("sys/langu/TEV64timezone.jpn", "new\r\n");
    Dir.WriteBytes("sys/TEV64timezone.jpn", "escaped\r\n");
    TimeZoneDataS[0] = "kept";
    B1::Use92BaseSettei.SYSTEMDAT = Dir.Path + "sys/";
    B1::Use92BaseSettei.LANGUAGES = "eng";
    B1::timezoneDataRead();
    EXPECT_EQ(TimeZoneDataS[0], "kept");
    B1::Use92BaseSettei.LANGUAGES = "jpn/../../TEV64timezone.jpn";
    B1::timezoneDataRead();
    EXPECT_EQ(TimeZoneDataS[0], "kept");
}

// A damaged zone-names file gives no region that is not a whole line of text: nothing from bytes
// that are no text (nor the texts of a file read before), the whole lines before a cut; the fault
// names the file with its path, the cause and what to do.
TEST_F(ZoneTest, DamagedRegionNamesFileIsNamedAndGivesNoGarbage)
{
    std::string intact;
    for (int line = 0; line < 39; ++line)
        intact += rtl::ToAnsi("地域" + std::to_string(line)) + "\r\n";
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    damages.push_back({"cut to 10 bytes", intact.substr(0, 10)});
    B1::Use92BaseSettei.SYSTEMDAT = "sys/";  // as the base settings hold it: from the program folder
    B1::Use92BaseSettei.LANGUAGES = "jpn";
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        Dir.WriteBytes("sys/langu/TEV64timezone.jpn", d.Bytes);
        TimeZoneDataS.fill("stale");
        const std::string fault = B1::timezoneDataRead();
        EXPECT_EQ(fault, "地方時の地域名のファイル " + Dir.Path + "sys/langu/TEV64timezone.jpn を読めません（" +
                             TEV64vmqxcommA1::TextDamageCause(d.Bytes) +
                             "）。地域名は出ません。インストールしたときのファイルに置き換えてください。");
        const size_t whole = std::string(d.Name).rfind("cut", 0) == 0 ? std::count(d.Bytes.begin(), d.Bytes.end(), '\n') : 0;
        for (size_t entry = 0; entry < TimeZoneDataS.size(); ++entry)
            EXPECT_EQ(TimeZoneDataS[entry], entry < whole ? "地域" + std::to_string(entry) : "") << entry;
        EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
    }
    // a folder under the file's name: named as a folder with what to do, and no region names
    std::filesystem::remove(Dir.Path + "sys/langu/TEV64timezone.jpn");
    std::filesystem::create_directory(Dir.Path + "sys/langu/TEV64timezone.jpn");
    TimeZoneDataS.fill("stale");
    const std::string path = Dir.Path + "sys/langu/TEV64timezone.jpn";
    EXPECT_EQ(B1::timezoneDataRead(), "地方時の地域名のファイル " + path + " を開けません（ファイルではなくフォルダです）。地域名は出ません。" +
                                          TEV64vmqxcommA1::CannotOpenAdvice(path));
    for (size_t entry = 0; entry < TimeZoneDataS.size(); ++entry)
        EXPECT_EQ(TimeZoneDataS[entry], "") << entry;
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

TEST_F(ZoneTest, SoundOrMissingRegionNamesFileHasNoFault)
{
    B1::Use92BaseSettei.SYSTEMDAT = Dir.Path + "sys/";
    B1::Use92BaseSettei.LANGUAGES = "jpn";
    // Each zone's regions are taken by their line: a file of fewer or more lines (one lost or
    // repeated) would show later zones with the regions of another, and is named with its count.
    std::string lines = "ベーカー島\r\n";
    for (size_t k = 1; k < TimeZoneDataS.size(); ++k) lines += "\r\n";
    Dir.WriteBytes("sys/langu/TEV64timezone.jpn", rtl::ToAnsi(lines));
    EXPECT_EQ(B1::timezoneDataRead(), "");
    EXPECT_EQ(TimeZoneDataS[0], "ベーカー島");
    for (const std::string& bytes : {std::string("ベーカー島\r\n"), "ベーカー島\r\n" + lines}) {
        Dir.WriteBytes("sys/langu/TEV64timezone.jpn", rtl::ToAnsi(bytes));
        const std::string fault = B1::timezoneDataRead();
        EXPECT_NE(fault.find("39 行のはずが"), std::string::npos) << fault;
        EXPECT_EQ(TimeZoneDataS[0], "");
    }
    B1::Use92BaseSettei.LANGUAGES = "eng";
    EXPECT_EQ(B1::timezoneDataRead(), "");
}

TEST_F(ZoneTest, ShippedRegionsCoverEveryItem)
{
    B1::Use92BaseSettei.SYSTEMDAT = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/";
    B1::Use92BaseSettei.LANGUAGES = "jpn";
    EXPECT_EQ(B1::timezoneDataRead(), "");
    for (int32_t item = 0; item < B1::ZoneItemCount; ++item)
        EXPECT_FALSE(TimeZoneDataS[item].empty()) << item;
    EXPECT_NE(TimeZoneDataS[28].find("日本"), std::string::npos);
    EXPECT_NE(TimeZoneDataS[22].find("インド"), std::string::npos);
}

}  // namespace
