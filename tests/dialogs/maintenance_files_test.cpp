/*
 * Exercises reading, writing, creating, renaming and deleting birth-data files through the shared
 * table BornDataS and its count maxnatnumber. Each test writes files into the fixture's nat folder
 * and loads one with NatalDataRead, which fills BornDataS and sets maxnatnumber, or -1 when the
 * file is no birth-data file. It then edits the table and calls NatalDataWrite, checking its
 * result code, NatalDataWriteMessage and the bytes left on disk. NatalDataWrite acts on whatever
 * the last NatalDataRead loaded, its read-only state included, so each write follows a read of the
 * same file.
 */
#include "dialogs/birthdata_fixture.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommC1::BornDataS;
using namespace TEV64vmqxcommC2;

class MaintenanceTest : public TBirthDataTest {
protected:
    // Ends in a slash because the read and file helpers join it directly with a bare file name.
    std::string NatDir() const { return Dir.Path + "nat/"; }
};

TEST_F(MaintenanceTest, WriteReadBackIsExactInBothForms)
{
    const NatalDataRecord recs[] = {
        {19800101, 123000, 139.767, 35.681, "山田太郎", "東京都千代田区", "", 0, false},
        {-5000315, 120000, -5.5, 51.5, "テスト", "アテネ", "紀元前", 2, false},
        {20000301, 50000, 0.5, -0.5, "ﾊﾝｶｸ 名", "X", "a,b", 1, false},
    };
    for (const char* name : {"rt.dat", "rt.CSV"}) {
        SCOPED_TRACE(name);
        // A file holding only the count 0 reads as an empty table, so the records can be appended
        // from index 0.
        WriteNat(name, {"0"});
        NatalDataRead(NatDir(), name);
        ASSERT_EQ(maxnatnumber, 0);
        for (const NatalDataRecord& r : recs)
            BornDataS[maxnatnumber++] = r;
        ASSERT_EQ(NatalDataWrite(name), NatalWriteDone);
        // Clearing the first record before reading again proves the compared values came back from
        // the file.
        BornDataS[0] = {};
        NatalDataRead(NatDir(), name);
        ASSERT_EQ(maxnatnumber, 3);
        EXPECT_FALSE(NatalDataReadOnly);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(BornDataS[i].Dymd, recs[i].Dymd);
            EXPECT_EQ(BornDataS[i].Dhms, recs[i].Dhms);
            EXPECT_EQ(BornDataS[i].Dlon, recs[i].Dlon);
            EXPECT_EQ(BornDataS[i].Dlat, recs[i].Dlat);
            EXPECT_EQ(BornDataS[i].Dnam, recs[i].Dnam);
            EXPECT_EQ(BornDataS[i].Dnat, recs[i].Dnat);
            EXPECT_EQ(BornDataS[i].Dnay, recs[i].Dnay);
            EXPECT_EQ(BornDataS[i].Dsex, recs[i].Dsex);
        }
    }
    // The native file in bytes: CP932, CR LF, the count first, universal time.
    EXPECT_EQ(NatBytes("rt.dat").substr(0, 3 + 35), "3\r\n" + rtl::ToAnsi("19800101 033000  139.767  035.681 \""));
    EXPECT_EQ(NatBytes("rt.CSV").substr(0, 9), "19800101,");
}

TEST_F(MaintenanceTest, DeletingEveryRecordLeavesTheEmptyFile)
{
    WriteNat("d.dat", {"2", RecordLine(1), RecordLine(2)});
    NatalDataRead(NatDir(), "d.dat");
    ASSERT_EQ(maxnatnumber, 2);
    // Dropping the count to 0 empties the table, and the write leaves just the count line.
    maxnatnumber = 0;
    ASSERT_EQ(NatalDataWrite("d.dat"), NatalWriteDone);
    EXPECT_EQ(NatBytes("d.dat"), "0\r\n");
}

// A file that did not read whole opens read-only, and the writer will not replace it with what
// was read: the cut tail, the skipped lines and the unread extra lines all survive.
TEST_F(MaintenanceTest, FilesThatDidNotReadWholeAreNeverRewritten)
{
    // The count line promises 10001 records, one more than the table holds, so the read stops at
    // 10000.
    std::vector<std::string> big{"10001"};
    for (int i = 0; i < 10001; ++i)
        big.push_back(RecordLine(i));
    struct TUnsafeCase { const char* Name; const char* File; std::vector<std::string> Lines; int32_t Count; };
    const TUnsafeCase cases[] = {
        {"more records than the table holds", "big.dat", big, 10000},
        {"a line that does not parse", "bad.dat", {"3", RecordLine(1), "garbage \"x", RecordLine(3)}, 2},
        {"count promises more lines", "short.dat", {"5", RecordLine(1), RecordLine(2)}, 2},
        {"more lines than the count", "long.dat", {"1", RecordLine(1), RecordLine(2)}, 1},
        {"csv line that does not parse", "bad.csv", {"19700101,000000,1,2,\"p\",\"n\",\"\",0", "no commas"}, 1},
    };
    for (const TUnsafeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteNat(c.File, c.Lines);
        const std::string before = NatBytes(c.File);
        NatalDataRead(NatDir(), c.File);
        EXPECT_EQ(maxnatnumber, c.Count);
        EXPECT_TRUE(NatalDataReadOnly);
        EXPECT_NE(NatalDataReadOnlyText(), "");
        // Each refused write returns NatalWriteReadOnly with the read-only text as its message,
        // and the file's bytes stay as they were.
        EXPECT_EQ(NatalDataWrite(c.File), NatalWriteReadOnly);
        EXPECT_EQ(NatalDataWriteMessage, NatalDataReadOnlyText());
        EXPECT_EQ(NatBytes(c.File), before);
    }
    // A byte the code page does not define: the file is no text of the code page, nothing of it
    // is taken, and there is nothing the writer would write back.
    const std::string odd = "1\r\n19700101 000000  001.000  002.000 \"p\",\"n\xFD\",\"\",0\r\n";
    Dir.WriteBytes("nat/odd.dat", odd);
    NatalDataRead(NatDir(), "odd.dat");
    // Nothing is loaded (-1) and the fault is NotText, so the write finds no file to write back.
    EXPECT_EQ(maxnatnumber, -1);
    EXPECT_EQ(NatalDataDamage.Fault, TEV64vmqxcommC1::TNatalFileFault::NotText);
    EXPECT_EQ(NatalDataWrite("odd.dat"), NatalWriteNoFile);
    EXPECT_EQ(NatBytes("odd.dat"), odd);
}

TEST_F(MaintenanceTest, UnreadableFileAndRefusedWrites)
{
    // "hello" is no count line, so the file is not loaded. NatalDataReadNAT on the same file puts
    // NotNatalDataText in the first record's name.
    WriteNat("t.dat", {"hello"});
    NatalDataRead(NatDir(), "t.dat");
    EXPECT_EQ(maxnatnumber, -1);
    EXPECT_EQ(NatalDataWrite("t.dat"), NatalWriteNoFile);
    NatalDataReadNAT(NatDir() + "t.dat");
    EXPECT_EQ(BornDataS[0].Dnam, NotNatalDataText);

    WriteNat("q.dat", {"1", RecordLine(1)});
    NatalDataRead(NatDir(), "q.dat");
    const std::string before = NatBytes("q.dat");
    // A name holding a double quote is refused with NatalWriteBadRecord, and the message names the
    // first record ("1件目").
    BornDataS[0].Dnam = "引用\"符";
    EXPECT_EQ(NatalDataWrite("q.dat"), NatalWriteBadRecord);
    EXPECT_NE(NatalDataWriteMessage.find("1件目"), std::string::npos);
    // A count above 10000 is refused as NatalWriteTooMany. Neither refused write changes the file.
    maxnatnumber = 10001;
    EXPECT_EQ(NatalDataWrite("q.dat"), NatalWriteTooMany);
    EXPECT_EQ(NatBytes("q.dat"), before);
}

TEST_F(MaintenanceTest, WriteTakesTheBackupFirst)
{
    WriteNat("w.dat", {"1", RecordLine(1)});
    const std::string before = NatBytes("w.dat");
    NatalDataRead(NatDir(), "w.dat");
    maxnatnumber = 0;
    ASSERT_EQ(NatalDataWrite("w.dat"), NatalWriteDone);
    // Before replacing the file, the write copies its old bytes to sys/ntemp/<process id>/0000.
    EXPECT_EQ(Dir.ReadBytes("sys/ntemp/" + std::to_string(::getpid()) + "/0000"), before);
}

TEST_F(MaintenanceTest, FileNamesAreNamesNotPaths)
{
    struct TNameCase { const char* Name; std::string Typed; bool Refused; };
    const TNameCase cases[] = {
        {"plain", "新規.dat", false},   {"csv", "友人.csv", false},      {"no extension", "family", false},
        {"empty", "", true},            {"blank", "  ", true},           {"slash", "../x.dat", true},
        {"backslash", "a\\b", true},    {"dot dot", "..", true},         {"dot", ".", true},
        {"tab", "a\tb", true},          {"hidden", ".nat", true},          {"too long", std::string(256, 'n'), true},
    };
    for (const TNameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // NatalFileNameProblem returns an empty text for an acceptable name and a reason
        // otherwise. A name with no extension is accepted, while separators, dot names, tabs, a
        // leading dot and 256 characters are refused.
        EXPECT_EQ(!NatalFileNameProblem(c.Typed).empty(), c.Refused);
    }
    std::string message;
    // A name with a path is refused before anything is created, so no file appears outside nat.
    EXPECT_EQ(NatalDataNewFile(NatDir(), "../escape.dat", message), NatalFileBadName);
    EXPECT_NE(message, "");
    EXPECT_FALSE(rtl::FileExists(Dir.Path + "escape.dat"));
    ASSERT_EQ(NatalDataNewFile(NatDir(), "新規.csv", message), NatalFileDone);
    // A new file starts with the count line "0\r\n", even under a .csv name.
    EXPECT_EQ(NatBytes("新規.csv"), "0\r\n");
    EXPECT_EQ(NatalDataNewFile(NatDir(), "新規.csv", message), NatalFileExists);
    NatalDataRead(NatDir(), "新規.csv");
    EXPECT_EQ(maxnatnumber, 0);

    WriteNat("other.dat", {"0"});
    EXPECT_EQ(NatalDataRenameFile(NatDir(), "新規.csv", "other.dat", message), NatalFileExists);
    EXPECT_EQ(NatalDataRenameFile(NatDir(), "新規.csv", "sub/x.csv", message), NatalFileBadName);
    EXPECT_EQ(NatalDataRenameFile(NatDir(), "新規.csv", "改名.csv", message), NatalFileDone);
    EXPECT_TRUE(rtl::FileExists(NatDir() + "改名.csv"));
    EXPECT_EQ(NatBytes("other.dat"), "0\r\n");

    // A file that went away behind the window's back is named as not found (the rename said
    // nothing, and the delete nothing at all).
    message.clear();
    // Renaming a missing file fails, and the message holds the full path and "見つかりません".
    EXPECT_EQ(NatalDataRenameFile(NatDir(), "gone.csv", "x.csv", message), NatalFileFailed);
    EXPECT_NE(message.find(NatDir() + "gone.csv"), std::string::npos) << message;
    EXPECT_NE(message.find("見つかりません"), std::string::npos) << message;
    EXPECT_EQ(NatalDataDeleteFile(NatDir(), "gone.csv"), NatalFileFailed);
    EXPECT_NE(NatalDataWriteMessage.find("見つかりません"), std::string::npos) << NatalDataWriteMessage;
}

}  // namespace
