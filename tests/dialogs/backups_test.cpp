#include "dialogs/birthdata_fixture.h"

#include <filesystem>

#include "platform/rtl/io_messages.h"

namespace {

using TEV64vmqxcommC1::BornDataS;
using namespace TEV64vmqxcommC2;

class BackupTest : public TBirthDataTest {
protected:
    std::string Own() const { return "sys/ntemp/" + std::to_string(::getpid()) + "/"; }
    void RemoveLast(const std::string& name)
    {
        NatalDataRead(Dir.Path + "nat/", name);
        ASSERT_GE(maxnatnumber, 1);
        --maxnatnumber;
        ASSERT_EQ(NatalDataWrite(name), NatalWriteDone);
    }
};

TEST_F(BackupTest, ThreeChangesOneBackupAndCancelRestoresTheFirstState)
{
    WriteNat("a.dat", {"3", RecordLine(1), RecordLine(2), RecordLine(3)});
    const std::string original = NatBytes("a.dat");
    RemoveLast("a.dat");
    RemoveLast("a.dat");
    RemoveLast("a.dat");
    EXPECT_EQ(NatBytes("a.dat"), "0\r\n");
    EXPECT_EQ(Dir.ReadBytes(Own() + "File_$$._$$"), "0000" + Dir.Path + "nat/a.dat\r\n");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + Own() + "0001"));
    (void)NatalDataRestore();
    EXPECT_EQ(NatBytes("a.dat"), original);
}

TEST_F(BackupTest, TwoFilesInTheOrderOfTheirFirstChangeBothRestored)
{
    WriteNat("b.dat", {"1", RecordLine(1)});
    // LF line ends: the backup and the restore copy bytes, so the file comes back exactly.
    Dir.WriteBytes("nat/a.dat", "2\n" + rtl::ToAnsi(RecordLine(1)) + "\n" + rtl::ToAnsi(RecordLine(2)) + "\n");
    const std::string a = NatBytes("a.dat");
    const std::string b = NatBytes("b.dat");
    RemoveLast("b.dat");
    RemoveLast("a.dat");
    EXPECT_EQ(Dir.ReadBytes(Own() + "0000"), b);
    EXPECT_EQ(Dir.ReadBytes(Own() + "0001"), a);
    (void)NatalDataRestore();
    EXPECT_EQ(NatBytes("a.dat"), a);
    EXPECT_EQ(NatBytes("b.dat"), b);
}

TEST_F(BackupTest, DeletedFileComesBackOnCancel)
{
    WriteNat("gone.dat", {"1", RecordLine(1)});
    const std::string before = NatBytes("gone.dat");
    ASSERT_EQ(NatalDataDeleteFile(Dir.Path + "nat/", "gone.dat"), NatalFileDone);
    EXPECT_FALSE(rtl::FileExists(Dir.Path + "nat/gone.dat"));
    (void)NatalDataRestore();
    EXPECT_EQ(NatBytes("gone.dat"), before);
}

TEST_F(BackupTest, RestoreWritesOnlyWhatThisProcessBackedUp)
{
    WriteNat("a.dat", {"1", RecordLine(1)});
    WriteNat("victim.dat", {"1", RecordLine(7)});
    const std::string victim = NatBytes("victim.dat");
    RemoveLast("a.dat");
    // A line slipped into the index (a damaged or foreign index) names another file.
    Dir.WriteBytes(Own() + "0001", "0\r\n");
    Dir.WriteBytes(Own() + "File_$$._$$", "0000" + Dir.Path + "nat/a.dat\r\n0001" + Dir.Path + "nat/victim.dat\r\n");
    (void)NatalDataRestore();
    EXPECT_EQ(NatBytes("victim.dat"), victim);
}

TEST_F(BackupTest, AnotherRunningProgramKeepsItsBackups)
{
    Dir.WriteBytes("sys/ntemp/1/0000", "live");          // process 1 always runs
    Dir.WriteBytes("sys/ntemp/999999999/0000", "dead");  // no such process
    Dir.WriteBytes("sys/ntemp/0000", "old shared layout");
    NatalDataTempPrepare(Dir.Path + "sys");
    EXPECT_EQ(Dir.ReadBytes("sys/ntemp/1/0000"), "live");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + "sys/ntemp/999999999"));
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + "sys/ntemp/0000"));
    EXPECT_EQ(Dir.ReadBytes(Own() + "File_$$._$$"), "");
}

TEST_F(BackupTest, CloseDeletesBackupsAndAFailedBackupBlocksTheWrite)
{
    WriteNat("a.dat", {"1", RecordLine(1)});
    RemoveLast("a.dat");
    NatalDataTempDelete();
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + Own() + "0000"));
    EXPECT_THROW(NatalDataTempCeck(Dir.Path + "nat/none.dat"), rtl::EInOutError);
}

// A backup that cannot be made (here a folder under the backup's name; a system folder the user
// may not write is the common case) stops the write, and the message names the backup with its
// cause and says the birth-data file was not changed. It had been told as access denied to the
// birth-data file itself, with an error number: that file was never at fault.
TEST_F(BackupTest, ABackupThatCannotBeMadeIsToldWithItsOwnPathAndCause)
{
    WriteNat("a.dat", {"1", RecordLine(1)});
    const std::string before = NatBytes("a.dat");
    const std::string backup = Dir.Path + Own() + "0000";
    std::filesystem::create_directories(backup + "/inside");
    NatalDataRead(Dir.Path + "nat/", "a.dat");
    ASSERT_EQ(maxnatnumber, 1);
    maxnatnumber = 0;
    try {
        (void)NatalDataWrite("a.dat");
        ADD_FAILURE() << "the file was written without its backup";
    } catch (const rtl::EInOutError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find(backup), std::string::npos) << m;
        EXPECT_NE(m.find(rtl::UnwritableCause(rtl::TUnwritable::Folder)), std::string::npos) << m;
        EXPECT_NE(m.find(rtl::UnwritableAdvice(rtl::TUnwritable::Folder)), std::string::npos) << m;
        EXPECT_NE(m.find(Dir.Path + "nat/a.dat"), std::string::npos) << "names the file left as it was: " << m;
        EXPECT_EQ(m.find("エラー"), std::string::npos) << "no error number: " << m;
    }
    EXPECT_EQ(NatBytes("a.dat"), before);
}

TEST_F(BackupTest, WriteWithoutAnOpenWindowStillBacksUpInTheSystemFolder)
{
    NatalDataTempEnd();
    WriteNat("a.dat", {"1", RecordLine(1)});
    const std::string before = NatBytes("a.dat");
    RemoveLast("a.dat");
    EXPECT_EQ(Dir.ReadBytes(Own() + "0000"), before);
}

}  // namespace
