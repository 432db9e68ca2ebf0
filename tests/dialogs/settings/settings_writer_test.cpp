/*
 * Tests the settings writer. SetteiWrite takes the record held in B1::Use92BaseSettei and writes
 * it to VmqxTEV64.dat in the program folder. VMQXsettei then reads that file into a fresh record,
 * so most tests compare every field after this round trip. SetteiLines returns the lines without
 * writing, which lets the column layout be checked directly. A file size limit makes one write
 * fail, and SetteiKakunin checks the configured folders; the fixture's Messages collects what
 * either posts.
 */
#include "dialogs/settings/settings_writer.h"
#include "tests/file_size_limit.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using TEV64vmqxcommA1::UvmqxBaseSettei;
using b1test::Messages;

/// Every field of two records, named in the failure.
void ExpectSameRecord(const UvmqxBaseSettei& got, const UvmqxBaseSettei& want)
{
    // Each field is compared on its own, so a reader that fills a mode's text but not its number
    // (NATALMEMR and NATALMEMRint, EQUINOXST and BUNTEN) fails here.
    EXPECT_EQ(got.SYSTEMDAT, want.SYSTEMDAT);
    EXPECT_EQ(got.NATALDATA, want.NATALDATA);
    EXPECT_EQ(got.EPHEMERIS, want.EPHEMERIS);
    EXPECT_EQ(got.OUTPUTDAT, want.OUTPUTDAT);
    EXPECT_EQ(got.NATALMEMR, want.NATALMEMR);
    EXPECT_EQ(got.DTIMEZOME, want.DTIMEZOME);
    EXPECT_EQ(got.DTIMENAME, want.DTIMENAME);
    EXPECT_EQ(got.EQUINOXST, want.EQUINOXST);
    EXPECT_EQ(got.LANGUAGES, want.LANGUAGES);
    EXPECT_EQ(got.GCODEPAGE, want.GCODEPAGE);
    EXPECT_EQ(got.SEXCOLORmt, want.SEXCOLORmt);
    EXPECT_EQ(got.SEXCOLORft, want.SEXCOLORft);
    EXPECT_EQ(got.SEXCOLORnt, want.SEXCOLORnt);
    EXPECT_EQ(got.SEXCOLORct, want.SEXCOLORct);
    EXPECT_EQ(got.SEXCOLORm, want.SEXCOLORm);
    EXPECT_EQ(got.SEXCOLORf, want.SEXCOLORf);
    EXPECT_EQ(got.SEXCOLORn, want.SEXCOLORn);
    EXPECT_EQ(got.SEXCOLORc, want.SEXCOLORc);
    // ddu is computed from the zone text when the file is read, so it is compared within 1e-12
    // rather than exactly.
    EXPECT_NEAR(got.ddu, want.ddu, 1e-12);
    EXPECT_EQ(got.BUNTEN, want.BUNTEN);
    EXPECT_EQ(got.NATALMEMRint, want.NATALMEMRint);
}

/// A record as the dialog leaves it: folders with their "/", eight different colours.
UvmqxBaseSettei SampleRecord()
{
    UvmqxBaseSettei s;
    s.SYSTEMDAT = "/opt/tev64/sysTEV64/";
    s.NATALDATA = "/home/山田/出生データ/";
    s.EPHEMERIS = "/opt/tev64/eph/TEV64eph.dat";
    s.OUTPUTDAT = "/home/山田/作成データ/";
    s.NATALMEMR = "1";
    s.NATALMEMRint = 1;
    s.DTIMEZOME = "-09:30";
    // ddu is the zone offset in days: "-09:30" is -9.5 hours, and -9.5 / 24 ≈ -0.3958.
    s.ddu = -9.5 / 24;
    s.DTIMENAME = "MART";
    s.EQUINOXST = "4";
    s.BUNTEN = 4;
    s.LANGUAGES = "jpn";
    s.GCODEPAGE = "932";
    // Each colour field gets a different value, so two swapped colour lines would show as a
    // mismatch.
    s.SEXCOLORm = 16776960;
    s.SEXCOLORmt = 1;
    s.SEXCOLORf = 65535;
    s.SEXCOLORft = 256;
    s.SEXCOLORn = 65280;
    s.SEXCOLORnt = 12345678;
    s.SEXCOLORc = 0;
    s.SEXCOLORct = 16777215;
    return s;
}

class SetteiWriteTest : public b1test::TB1Test {
protected:
    UvmqxBaseSettei WriteAndRead(const UvmqxBaseSettei& s)
    {
        // The writer takes no argument and writes the shared record, so the record must be set
        // here first.
        B1::Use92BaseSettei = s;
        B1::SetteiWrite();
        UvmqxBaseSettei back;
        EXPECT_EQ(TEV64vmqxcommA1::VMQXsettei(back), 0);
        return back;
    }
};

// Nothing sets a record, so the texts are empty and leave bare keys, while each zero colour still
// fills the twelve-column field.
TEST_F(SetteiWriteTest, EmptyRecordGivesEighteenLinesInReaderOrder)
{
    B1::SetteiWrite();
    const std::string want =
        "SYS=\r\nNAT=\r\nEPH=\r\nOUT=\r\n"
        "SXM=           0\r\nSTM=           0\r\nSXF=           0\r\nSTF=           0\r\n"
        "SXN=           0\r\nSTN=           0\r\nSXC=           0\r\nSTC=           0\r\n"
        "EQX=\r\nZNE=\r\nZNN=\r\nMEM=\r\nLAG=\r\nCOP=\r\n";
    EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat"), want);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SetteiWriteTest, ColourIsRightAlignedInTwelveColumns)
{
    UvmqxBaseSettei s;
    s.SEXCOLORm = 16776960;  // the default male background: four blanks and eight digits
    s.SEXCOLORf = -1;
    const std::vector<std::string> lines = B1::SetteiLines(s);
    EXPECT_EQ(lines[4], "SXM=    16776960");
    // -1 is two characters, so ten blanks come before it to fill the twelve columns.
    EXPECT_EQ(lines[6], "SXF=          -1");
}

TEST_F(SetteiWriteTest, TextsInCodePageAndFoldersOfTheRecordReadBack)
{
    const UvmqxBaseSettei s = SampleRecord();
    ExpectSameRecord(WriteAndRead(s), s);
    // Shift-JIS on disk: 山 is 0x8E 0x52.
    EXPECT_NE(Dir.ReadBytes("VmqxTEV64.dat").find("NAT=/home/\x8E\x52"), std::string::npos);
}

TEST_F(SetteiWriteTest, ColourExtremesReadBackWhole)
{
    struct TColourCase { const char* Name; int32_t Colour; };
    // -9999999 is eight characters with its sign, the widest negative value checked; 16777215 is
    // the largest positive one.
    const TColourCase cases[] = {
        {"black", 0}, {"white", 16777215}, {"one", 1},
        {"minus one", -1}, {"eight characters with the sign", -9999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        UvmqxBaseSettei s = SampleRecord();
        s.SEXCOLORc = c.Colour;
        s.SEXCOLORnt = c.Colour;
        ExpectSameRecord(WriteAndRead(s), s);
    }
}

TEST_F(SetteiWriteTest, EveryZoneReadsBackInOrder)
{
    // The offsets run from -12:00 to +14:00, so ddu must rise with the item.
    double previous = -1;
    // Zone item i is read from table entry i + 1. previous starts at -1, below the -0.5 of
    // "-12:00", so the first zone passes the rising check.
    for (int32_t item = 0; item < B1::ZoneItemCount; ++item) {
        UvmqxBaseSettei s = SampleRecord();
        s.DTIMEZOME = TEV64vmqxcommA1::TimeZoneData[item + 1];
        s.DTIMENAME = TEV64vmqxcommA1::TimeZoneDataN[item + 1];
        const UvmqxBaseSettei back = WriteAndRead(s);
        SCOPED_TRACE(s.DTIMEZOME);
        EXPECT_EQ(back.DTIMEZOME, s.DTIMEZOME);
        EXPECT_EQ(back.DTIMENAME, s.DTIMENAME);
        EXPECT_GT(back.ddu, previous);
        previous = back.ddu;
    }
    struct TZoneCase { const char* Zone; double DaysEast; };
    // A zero offset is written with a blank in the sign column (" 00:00"). Example: "+12:45" gives
    // 12.75 / 24 = 0.53125 day.
    const TZoneCase anchors[] = {
        {"-12:00", -0.5}, {"-09:30", -9.5 / 24}, {" 00:00", 0.0},
        {"+05:30", 5.5 / 24}, {"+09:00", 0.375}, {"+12:45", 12.75 / 24}, {"+14:00", 14.0 / 24},
    };
    for (const auto& a : anchors) {
        SCOPED_TRACE(a.Zone);
        UvmqxBaseSettei s = SampleRecord();
        s.DTIMEZOME = a.Zone;
        EXPECT_NEAR(WriteAndRead(s).ddu, a.DaysEast, 1e-12);
    }
}

TEST_F(SetteiWriteTest, EquinoxAndRememberModesReadBack)
{
    for (int32_t mode = 0; mode <= 5; ++mode) {
        UvmqxBaseSettei s = SampleRecord();
        s.EQUINOXST = std::to_string(mode);
        s.BUNTEN = static_cast<uint8_t>(mode);
        // mode % 2 switches the remember setting between 0 and 1, so both of its values are
        // written alongside different equinox modes.
        s.NATALMEMR = std::to_string(mode % 2);
        s.NATALMEMRint = static_cast<uint8_t>(mode % 2);
        SCOPED_TRACE(mode);
        ExpectSameRecord(WriteAndRead(s), s);
    }
}

TEST_F(SetteiWriteTest, LineBreakInsideAValueCannotAddAKey)
{
    UvmqxBaseSettei s = SampleRecord();
    s.EPHEMERIS = "/tmp/eph.dat\r\nSYS=/elsewhere/";
    const UvmqxBaseSettei back = WriteAndRead(s);
    // Read back, the ephemeris path ends at the line break, and the system folder keeps its value.
    // The text after the break never becomes its own key line.
    EXPECT_EQ(back.EPHEMERIS, "/tmp/eph.dat");
    EXPECT_EQ(back.SYSTEMDAT, s.SYSTEMDAT);
}

TEST_F(SetteiWriteTest, WritesIntoTheProgramFolderAndLeavesItCurrent)
{
    TTempDir elsewhere;
    // The current folder is moved away first, so the check below shows that the writer writes by
    // the program folder, not the current one.
    ASSERT_TRUE(rtl::SetCurrentDir(elsewhere.Path));
    B1::Use92BaseSettei = SampleRecord();
    B1::SetteiWrite();
    EXPECT_TRUE(std::filesystem::exists(Dir.Path + "VmqxTEV64.dat"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path + "VmqxTEV64.dat"));
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

using testsupport::TFileSizeLimit;

TEST_F(SetteiWriteTest, FailedWriteKeepsTheOldFileWholeAndSaysWhere)
{
    Dir.WriteBytes("VmqxTEV64.dat", "SYS=old/\r\n");
    // Entry 39 supplies the text of the write-failure message; setting it here lets the expected
    // message be spelled out.
    B1::LanguageDataStr[39] = "に基本設定ファイルを書き込めませんでした。";
    B1::Use92BaseSettei = SampleRecord();
    {
        // The limit applies only inside this block, so the checks after it run without it.
        const TFileSizeLimit limit(64);  // the new file needs several hundred bytes
        B1::SetteiWrite();
    }
    EXPECT_EQ(Dir.ReadBytes("VmqxTEV64.dat"), "SYS=old/\r\n");
    ASSERT_EQ(Messages.size(), 1u);
    // rfind(..., 0) == 0 checks that the message starts with the quoted folder, the text, a
    // newline and then the path.
    EXPECT_EQ(Messages[0].rfind("\"" + Dir.Path + "\" に基本設定ファイルを書き込めませんでした。\n" + Dir.Path, 0), 0u)
        << Messages[0];
    EXPECT_NE(Messages[0].find("ディスクに空きがありません"), std::string::npos) << Messages[0];
    // No temporary file is left beside it.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir.Path))
        ++entries;
    // A single entry means only the old settings file is in the folder after the failed write.
    EXPECT_EQ(entries, 1u);
}

TEST_F(SetteiWriteTest, FolderCheckNamesWhatIsMissing)
{
    B1::LanguageDataStr[38] = " cannot be read";
    B1::LanguageDataStr[40] = " is the system folder now";
    B1::Use92BaseSettei.SYSTEMDAT = Dir.Path + "nowhere/";
    B1::Use92BaseSettei.EPHEMERIS = Dir.Path + "missing.dat";
    B1::SetteiKakunin();
    // A missing system folder is replaced by the program folder's sys/ and reported first; the
    // missing ephemeris is only reported.
    EXPECT_EQ(B1::Use92BaseSettei.SYSTEMDAT, Dir.Path + "sys/");
    ASSERT_EQ(Messages.size(), 2u);
    // The message holds the quoted path, a blank, then the tail; the tail starts with its own
    // blank, hence the two spaces.
    EXPECT_EQ(Messages[0], "\"" + Dir.Path + "sys/\"  is the system folder now");
    EXPECT_EQ(Messages[1], "\"" + Dir.Path + "missing.dat\"  cannot be read");

    Messages.clear();
    Dir.WriteBytes("sys/Natalpo.dat", "x");
    Dir.WriteBytes("eph.dat", "x");
    B1::Use92BaseSettei.EPHEMERIS = Dir.Path + "eph.dat";
    // With a file now in sys/ and an existing ephemeris file, a second check posts nothing and
    // keeps sys/.
    B1::SetteiKakunin();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(B1::Use92BaseSettei.SYSTEMDAT, Dir.Path + "sys/");
}

}  // namespace
