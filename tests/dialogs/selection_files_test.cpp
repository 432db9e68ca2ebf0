/*
 * Checks how birth-data files are accepted and read, using files that the fixture's WriteNat and
 * RecordLine helpers write into its folder. The lenient check in C1 and the strict one in C2 are
 * compared case by case. NatalDataRead fills the shared BornData table, maxnatnumber and
 * NatalDataProblems, and each test reads them right after its call. Because that state outlives a
 * test, anything a test changes in it by hand is put back before the test ends.
 */
#include "dialogs/birthdata_fixture.h"

namespace {

using namespace TEV64vmqxcommC1;

// This empty subclass only gives these TEST_F cases their own suite name over the fixture.
class NatalDataFileCheckTest : public TBirthDataTest {};

// The two checks side by side: the selection dialog lists what the lenient one passes, the
// maintenance window what the strict one passes.
TEST_F(NatalDataFileCheckTest, Matrix)
{
    // Lenient is what the C1 check gives for the full path; Strict is what the C2 check gives when
    // handed a folder and a name.
    struct TCheckCase { const char* Name; const char* File; std::vector<std::string> Lines; bool Lenient; bool Strict; };
    const std::string rec = RecordLine(1);
    // The rows show the split: the lenient check turns down the .bmp and .exe names whatever they
    // hold, while the strict one also turns down a count that the lines after it do not bear out.
    const TCheckCase cases[] = {
        {"empty native file", "e.dat", {"0"}, true, true},
        {"native with a record", "a.txt", {"1", rec}, true, true},
        {"no extension", "plain", {"1", rec}, true, true},
        {"first line is no number", "t.dat", {"hello", rec}, false, false},
        {"negative count but a record of the right shape", "m.dat", {"-1", rec}, true, false},
        {"record text part of another shape", "s.dat", {"1", "19700101 000000 1 2 nottext"}, true, false},
        {"record numbers garbled but text part fine", "g.dat", {"1", "x y z w \"p\",\"n\",\"\",0"}, false, false},
        {"count with no records", "c.dat", {"3"}, true, false},
        {"bitmap name with native content", "pic.bmp", {"1", rec}, false, true},
        {"program name with native content", "run.exe", {"0"}, false, true},
        {"csv of anything", "x.csv", {"whatever"}, true, true},
        {"csv in capitals", "y.CSV", {"19700101,000000,1,2,\"p\",\"n\",\"\",0"}, true, true},
        {"empty csv", "z.csv", {}, true, true},
    };
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = WriteNat(c.File, c.Lines);
        EXPECT_EQ(NatalDataFileCheck(path), c.Lenient);
        // The folder is given here without a trailing separator and below with one, so both forms
        // must work.
        EXPECT_EQ(TEV64vmqxcommC2::NatalDataFileCheck(Dir.Path + "nat", c.File), c.Strict);
    }
    // A missing file fails both checks.
    EXPECT_FALSE(NatalDataFileCheck(Dir.Path + "nat/missing.dat"));
    EXPECT_FALSE(TEV64vmqxcommC2::NatalDataFileCheck(Dir.Path + "nat/", "missing.dat"));
}

class SelectionReadTest : public TBirthDataTest {};

TEST_F(SelectionReadTest, ReadsLocalTimeAndKeepsTheTableWhenTheCheckFails)
{
    // The second record has a negative year, and its 03:00 UT reads back as 120000, the same
    // nine-hour shift as the first record.
    const std::string path = WriteNat("a.dat", {"2", RecordLine(1), "-05000315 030000 -005.500  051.500 \"アテネ\",\"テスト\",\"\",2"});
    BornData[0].Dcan = true;
    NatalDataRead(path);
    ASSERT_EQ(maxnatnumber, 2);
    EXPECT_EQ(BornData[0].Dymd, 19700101);
    EXPECT_EQ(BornData[0].Dhms, 90000);  // 00:00 UT is 09:00 JST
    EXPECT_EQ(BornData[0].Dnam, "人1");
    EXPECT_TRUE(BornData[0].Dcan);       // readers leave the accepted flag alone
    EXPECT_EQ(BornData[1].Dymd, -5000315);
    EXPECT_EQ(BornData[1].Dhms, 120000);
    EXPECT_TRUE(NatalDataProblems.empty());

    NatalDataRead(Dir.Path + "nat/");  // a folder, no file: nothing changes
    EXPECT_EQ(maxnatnumber, 2);
    EXPECT_EQ(BornData[1].Dnam, "テスト");
    // BornData outlives the test, so the flag set above is cleared for later tests.
    BornData[0].Dcan = false;
}

TEST_F(SelectionReadTest, MalformedLinesAreSkippedAndReported)
{
    // The count promises four records but only three lines follow, and the middle one has x where
    // the sex number stands.
    const std::string path = WriteNat("b.dat", {"4", RecordLine(1), "19700101 000000  1.0  2.0 \"p\",\"n\",\"r\",x",
                                                RecordLine(3)});
    NatalDataRead(path);
    EXPECT_EQ(maxnatnumber, 2);  // the bad line is skipped; the count promised one line more
    EXPECT_EQ(BornData[1].Dnam, "人3");
    // Two problems are expected: the bad line and the shortfall against the count.
    ASSERT_EQ(NatalDataProblems.size(), 2u);
    EXPECT_EQ(NatalDataProblems[0].Line, 3);
    // The report text names the line by number.
    EXPECT_NE(NatalProblemsText(NatalDataProblems).find("3行目"), std::string::npos);
}

TEST_F(SelectionReadTest, CsvEmptyMarkerAndBadLines)
{
    NatalDataRead(WriteNat("new.csv", {"0"}));
    EXPECT_EQ(maxnatnumber, 0);  // the new-file command's "0" is no person with date 0
    NatalDataRead(WriteNat("c.csv", {"19700101,000000, 139.767, 035.681,\"東京\",\"山田,太郎\",\"\",1", "",
                                     "abc,000000,1,2,\"p\",\"n\",\"\",0"}));
    ASSERT_EQ(maxnatnumber, 1);
    EXPECT_EQ(BornData[0].Dnam, "山田,太郎");
    ASSERT_EQ(NatalDataProblems.size(), 1u);
    EXPECT_EQ(NatalDataProblems[0].Line, 3);
}

TEST_F(SelectionReadTest, FileOfMoreThanTenThousandRecordsYieldsTheFirstTenThousand)
{
    // The count and the lines agree at 10500, so the only problem can come from the 10000-record
    // limit.
    std::vector<std::string> lines{"10500"};
    for (int i = 0; i < 10500; ++i)
        lines.push_back(RecordLine(i));
    NatalDataRead(WriteNat("big.dat", lines));
    EXPECT_EQ(maxnatnumber, 10000);
    EXPECT_EQ(BornData[9999].Dnam, "人9999");
    EXPECT_FALSE(NatalDataProblems.empty());
}

}  // namespace

namespace {

// The sample files of the installation read cleanly in both reader sets, in local time.
TEST_F(SelectionReadTest, SampleDataOfTheInstallationReadsCleanly)
{
    const std::string nat = std::string(SUITE_SOURCE_DIR) + "/data/nat/";
    NatalDataRead(nat + "sample.dat");
    ASSERT_EQ(maxnatnumber, 6);
    EXPECT_TRUE(NatalDataProblems.empty());
    EXPECT_EQ(BornData[0].Dnam, "山田太郎");
    EXPECT_EQ(BornData[0].Dymd, 19800101);
    EXPECT_EQ(BornData[0].Dhms, 123000);
    EXPECT_EQ(BornData[5].Dymd, -6600211);
    EXPECT_EQ(BornData[5].Dhms, 120000);
    // Reading the csv replaces the table, so maxnatnumber drops from 6 to 3.
    NatalDataRead(nat + "sample.csv");
    ASSERT_EQ(maxnatnumber, 3);
    EXPECT_TRUE(NatalDataProblems.empty());
    EXPECT_EQ(BornData[1].Dymd, 19691231);
    EXPECT_EQ(BornData[1].Dhms, 210000);
    // The C2 reader keeps its own count and read-only flag, apart from C1's.
    TEV64vmqxcommC2::NatalDataRead(nat, "sample.dat");
    EXPECT_EQ(TEV64vmqxcommC2::maxnatnumber, 6);
    EXPECT_FALSE(TEV64vmqxcommC2::NatalDataReadOnly);
}

}  // namespace
