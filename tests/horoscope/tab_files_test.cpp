// Tab-set files and the start-up file: layout, zone conversion, old files, damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "horoscope/chart/tab_files.h"
#include "horoscope/chart/tabs.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/textfile.h"
#include "tests/horoscope/damaged_text_files.h"

namespace {
using namespace TEV64nptKZ001chartnpt;
namespace fs = std::filesystem;
using TLines = std::vector<std::string>;

NatalDataRecord Person(double date, double time, const std::string& name, double lon = 0, double lat = 0)
{
    NatalDataRecord r;
    r.Dymd = date;
    r.Dhms = time;
    r.Dlon = lon;
    r.Dlat = lat;
    r.Dnam = name;
    r.Dnat = "place of " + name;
    r.Dnay = "remark of " + name;
    r.Dsex = 1;
    return r;
}

// A person record as the writer lays it out, eight lines.
TLines RecordLines(const std::string& date, const std::string& time, const std::string& name)
{
    return {date, time, "135", "35", name, "place", "remark", "0"};
}

TLines operator+(TLines a, const TLines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TabFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChartStateReset();
        char pattern[] = "/tmp/tab_files_testXXXXXX";
        Dir = mkdtemp(pattern);
        BaseSettei.SYSTEMDAT = Dir + "/";
        LanguageDataStr[175] = "合成（ベクトル）";
        LanguageDataStr[176] = "合成（中間時）";
    }
    void TearDown() override
    {
        fs::remove_all(Dir);
        ChartStateReset();
    }
    std::string Path(const std::string& name) const { return Dir + "/" + name; }
    void Write(const std::string& name, const TLines& lines) const { rtl::WriteAllLinesAtomic(Path(name), lines); }
    TLines Read(const std::string& name) const { return rtl::ReadAllLines(Path(name)); }

    // Two tabs written at +09:00: tab 0 with a three-member composite as its second person, tab 1
    // protected with an empty caption; every option away from 0.
    static void MakeState()
    {
        BaseSettei.ddu = 0.375;
        ChartTabCount = 2;
        ChartTabNumber = 1;
        ChartVal& a = ChartV[0];
        a.TabName = "山田：太郎";
        a.chartnumber = 7;
        a.Vgamen = 6;
        a.VgamenMem = 2;
        a.NData1[0] = Person(20240101, 50000, "山田太郎", 139.75, 35.5);
        a.Gousei2 = 2;
        a.Gouseitype2 = 1;
        a.NData2[0] = Person(19800229, 233000, "a");
        a.NData2[1] = Person(19900615, 120000, "b");
        a.NData2[2] = Person(20000101, 90000, "c", -0.125, -33.5);
        a.TData = Person(20240301, 31530, "経過");
        a.TIHOUSE = 4;
        a.TIPROG = 9;
        a.TITRAN = 7;
        a.dhp = 5;
        a.HMN = 2.5;
        a.hnp = 9;
        a.hnt = 3;
        a.HMNT = 2;
        ChartVal& b = ChartV[1];
        b.NData1[0] = Person(20230615, 120000, "B");
        b.TData = Person(20230616, 0, "T");
        b.Hogo = true;
        ZasouSenMode = 2;
        DreamSpellView = 1;
        ZahyoMode = 4;
        dg = 1;
        sisa = 1;
        nodemode = 2;
        GouseiSettei = 1;
        BaseSettei.BUNTEN = 4;
        SyunbuntenTime = 4417200000;
        GamenBunkatu = 3;
        DosuHikaku = 1;
    }
    // After reading MakeState's file at zone 0: every moment nine hours earlier.
    static void ExpectStateAtZone0()
    {
        ASSERT_EQ(ChartTabCount, 2);
        const ChartVal& a = ChartV[0];
        EXPECT_EQ(a.TabName, "山田：太郎");
        EXPECT_EQ(a.chartnumber, 7);
        EXPECT_EQ(a.Vgamen, 6);
        EXPECT_EQ(a.VgamenMem, 2);
        EXPECT_EQ(a.Gousei, 0);
        EXPECT_EQ(a.NData1[0].Dymd, 20231231);  // back across midnight and the new year
        EXPECT_EQ(a.NData1[0].Dhms, 200000);
        EXPECT_EQ(a.NData1[0].Dlon, 139.75);
        EXPECT_EQ(a.NData1[0].Dlat, 35.5);
        EXPECT_EQ(a.NData1[0].Dnat, "place of 山田太郎");
        EXPECT_EQ(a.NData1[0].Dnay, "remark of 山田太郎");
        EXPECT_EQ(a.NData1[0].Dsex, 1);
        EXPECT_EQ(a.Gousei2, 2);
        EXPECT_EQ(a.Gouseitype2, 1);
        EXPECT_EQ(a.NData2[0].Dymd, 19800229);
        EXPECT_EQ(a.NData2[0].Dhms, 143000);
        EXPECT_EQ(a.NData2[1].Dnam, "b");
        EXPECT_EQ(a.NData2[1].Dhms, 30000);
        EXPECT_EQ(a.NData2[2].Dymd, 20000101);  // 09:00 at +09:00 is exactly midnight
        EXPECT_EQ(a.NData2[2].Dhms, 0);
        EXPECT_EQ(a.NData2[2].Dlon, -0.125);
        EXPECT_EQ(a.NData2[2].Dlat, -33.5);
        EXPECT_EQ(a.TData.Dymd, 20240229);  // into the leap day
        EXPECT_EQ(a.TData.Dhms, 181530);
        EXPECT_EQ(a.TData.Dnam, "経過");
        EXPECT_EQ(a.TIHOUSE, 4);
        EXPECT_EQ(a.TIPROG, 9);
        EXPECT_EQ(a.TITRAN, 7);
        EXPECT_EQ(a.dhp, 5);
        EXPECT_EQ(a.HMN, 2.5);
        EXPECT_EQ(a.hnt, 3);
        EXPECT_EQ(a.HMNT, 2);
        EXPECT_FALSE(a.Hogo);
        const ChartVal& b = ChartV[1];
        EXPECT_EQ(b.TabName, "BT");  // an empty caption is filled with name and title
        EXPECT_EQ(b.NData1[0].Dymd, 20230615);
        EXPECT_EQ(b.NData1[0].Dhms, 30000);
        EXPECT_EQ(b.TData.Dymd, 20230615);
        EXPECT_EQ(b.TData.Dhms, 150000);
        EXPECT_TRUE(b.Hogo);
        EXPECT_EQ(ZasouSenMode, 2);
        EXPECT_EQ(DreamSpellView, 1);
        EXPECT_EQ(ZahyoMode, 4);
        EXPECT_EQ(dg, 1);
        EXPECT_EQ(sisa, 1);
        EXPECT_EQ(nodemode, 2);
        EXPECT_EQ(BaseSettei.BUNTEN, 4);
        EXPECT_EQ(SyunbuntenTime, 4417200000);
        EXPECT_TRUE(SyunbuntenTimeStored);
        EXPECT_EQ(GamenBunkatu, 3);
        EXPECT_EQ(FastChartType, 1);  // the tab that was current when written
        EXPECT_EQ(DosuHikaku, 1);
    }
    // The state of a program that has not read anything yet, for "nothing changes".
    void ResetToZone0() const
    {
        ChartStateReset();
        BaseSettei.SYSTEMDAT = Dir + "/";
        BaseSettei.ddu = 0;
        LanguageDataStr[175] = "合成（ベクトル）";
        LanguageDataStr[176] = "合成（中間時）";
    }
    std::string Dir;
};

TEST_F(TabFilesTest, RoundTripAcrossZones)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("set")), TabFileOk);  // no extension: ".hD" is added
    EXPECT_EQ(FastChartType, 1);
    const TLines lines = Read("set.hD");
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "+0.3750000 ");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[4], "206");  // VgamenMem * 100 + Vgamen
    // The composite of three members: the count 2, the marker, the kind, three records.
    const auto marker = std::find(lines.begin(), lines.end(), "-100");
    ASSERT_NE(marker, lines.end());
    EXPECT_EQ(*(marker - 1), "2");
    EXPECT_EQ(*(marker + 1), "1");
    EXPECT_EQ(*(marker + 2), "19800229");
    EXPECT_EQ(*(marker + 2 + 4), "a");
    EXPECT_EQ(*(marker + 2 + 16 + 4), "c");
    EXPECT_EQ(lines.back(), "1");  // tab 1 protected
    EXPECT_EQ(lines[lines.size() - 2], "0");

    ResetToZone0();
    ChartV[0].hnp = 1.5;  // not stored: the element keeps it
    ASSERT_EQ(ReadTabSetFile(Path("set.hD")), TabFileOk);
    ExpectStateAtZone0();
    EXPECT_EQ(ChartV[0].hnp, 1.5);
    EXPECT_EQ(GouseiSettei, 0);  // the tab-set reader does not take it
    EXPECT_EQ(ChartTabNumber, 1);
}

TEST_F(TabFilesTest, StartupRoundTripNamesCompositesAndKeepsTheEpoch)
{
    MakeState();
    ChartV[1].Gousei = 1;
    ChartV[1].Gouseitype = 0;
    ChartV[1].NData1[1] = Person(20230101, 0, "B2");
    ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
    EXPECT_TRUE(fs::exists(Path("TEV64startupKZ.hD")));

    ResetToZone0();
    SyunbuntenTime = 123;
    ChartTabNumber = 5;
    ASSERT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(GouseiSettei, 1);  // the start-up reader takes it
    EXPECT_EQ(ChartV[0].NData2[0].Dnam, "合成（中間時）");
    EXPECT_EQ(ChartV[1].NData1[0].Dnam, "合成（ベクトル）");
    EXPECT_EQ(ChartV[1].Gousei, 1);
    EXPECT_EQ(ChartV[1].NData1[1].Dnam, "B2");
    EXPECT_EQ(SyunbuntenTime, 4417200000);  // the fixed epoch of BUNTEN 4 survives
    EXPECT_TRUE(SyunbuntenTimeStored);
    EXPECT_EQ(ChartTabNumber, 1);  // past the loaded tabs: the last one
}

TEST_F(TabFilesTest, ZeroZoneLineAndNegativeZone)
{
    ChartTabCount = 1;
    ChartV[0].NData1[0] = Person(20240101, 10000, "n");
    ChartV[0].TData = Person(20240101, 10000, "t");
    BaseSettei.ddu = 0;
    ASSERT_EQ(WriteTabSetFile(Path("z.hD")), TabFileOk);
    EXPECT_EQ(Read("z.hD")[0], "+0.0000000 ");
    BaseSettei.ddu = -5.0 / 24;
    ASSERT_EQ(WriteTabSetFile(Path("w.hD")), TabFileOk);
    EXPECT_EQ(Read("w.hD")[0], "-0.2083333 ");

    BaseSettei.ddu = 0.375;  // written at 00:00 UTC+0 is 09:00 at +09:00
    ASSERT_EQ(ReadTabSetFile(Path("z.hD")), TabFileOk);
    EXPECT_EQ(ChartV[0].NData1[0].Dhms, 100000);
}

TEST_F(TabFilesTest, OldSingleLayoutFiles)
{
    const TLines sevenLines = {"1", "2", "3", "4", "2", "0", "1"};
    const TLines file = TLines{"+0.0000000 ", "2", "old1", "0", "6"} + RecordLines("20000101", "120000", "name1") +
                        RecordLines("20000102", "0", "title1") + sevenLines + TLines{"old2", "0", "3"} +
                        RecordLines("20010101", "0", "name2") + RecordLines("20010102", "0", "title2") + sevenLines +
                        TLines{"1", "0", "2", "0", "1", "1", "0", "0", "0", "2", "1", "0"} + TLines{"0", "1"};
    Write("old.H3", file);  // the extension in capitals is the old layout too
    ASSERT_EQ(ReadTabSetFile(Path("old.H3")), TabFileOk);
    ASSERT_EQ(ChartTabCount, 2);
    EXPECT_EQ(ChartV[0].Vgamen, 4);  // 6 - 2
    EXPECT_EQ(ChartV[1].Vgamen, 0);  // 3 - 2 is below 4
    EXPECT_EQ(ChartV[0].VgamenMem, 1);
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "name1");
    EXPECT_EQ(ChartV[0].TData.Dnam, "title1");  // no second-person block expected
    EXPECT_EQ(ChartV[0].TIHOUSE, 1);
    EXPECT_EQ(ChartV[0].dhp, 4);
    EXPECT_EQ(ChartV[0].HMN, 2);
    EXPECT_EQ(ChartV[0].HMNT, 1);
    EXPECT_EQ(ChartV[1].NData1[0].Dnam, "name2");
    EXPECT_EQ(ChartV[1].TData.Dnam, "title2");
    EXPECT_EQ(ZasouSenMode, 1);
    EXPECT_EQ(ZahyoMode, 2);
    EXPECT_EQ(GamenBunkatu, 2);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_TRUE(ChartV[1].Hogo);

    // The same file under ".hD" expects second-person blocks: read as such, its tab blocks run
    // past its end, and it is refused.
    Write("old.HD", file);
    ResetToZone0();
    ChartV[0].TabName = "open";
    EXPECT_EQ(ReadTabSetFile(Path("old.HD")), TabFileDamaged);
    EXPECT_EQ(TabFileDamage, TTextDamage::CutShort);
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartV[0].TabName, "open");
}

TEST_F(TabFilesTest, NeverWritesTheOldLayoutName)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("x.h3")), TabFileOk);
    EXPECT_FALSE(fs::exists(Path("x.h3")));
    ASSERT_TRUE(fs::exists(Path("x.hD")));
    EXPECT_EQ(TabSetWritePath("a/b.H3"), "a/b.hD");
    EXPECT_EQ(TabSetWritePath("a.b/c"), "a.b/c.hD");
    EXPECT_EQ(TabSetWritePath("c.hD"), "c.hD");
    ResetToZone0();
    ASSERT_EQ(ReadTabSetFile(Path("x.hD")), TabFileOk);
    ExpectStateAtZone0();
}

TEST_F(TabFilesTest, FirstLineWithoutPointIsAnOldFileAtThePresentZone)
{
    BaseSettei.ddu = 0.375;
    const TLines tab = TLines{"T", "3", "2"} + RecordLines("20000101", "10000", "n") +
                       RecordLines("20000101", "10000", "second") + RecordLines("20000102", "0", "t") +
                       TLines{"0", "0", "0", "24", "1", "0", "0"};
    Write("old.hD", TLines{"1"} + tab);
    ASSERT_EQ(ReadTabSetFile(Path("old.hD")), TabFileOk);  // the tab-set reader takes line 1 as the count
    ASSERT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartV[0].chartnumber, 3);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, 20000101);  // no zone shift
    EXPECT_EQ(ChartV[0].NData1[0].Dhms, 10000);
    EXPECT_EQ(ChartV[0].NData2[0].Dnam, "second");
    EXPECT_EQ(ChartV[0].TData.Dnam, "t");

    // The start-up reader goes on to line 2 for the count.
    Write("TEV64startupKZ.hD", TLines{"9", "1"} + tab);
    ChartStateReset();
    BaseSettei.SYSTEMDAT = Dir + "/";
    ASSERT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(ChartV[0].chartnumber, 3);
    EXPECT_EQ(ChartV[0].TData.Dnam, "t");
}

TEST_F(TabFilesTest, DamagedFilesChangeNothing)
{
    struct TCase {
        const char* Name;
        TLines Lines;
        int32_t Result = TabFileBadCount;
    };
    const TCase cases[] = {
        {"count above 101", {"+0.0000000 ", "102"}},
        {"negative count", {"+0.0000000 ", "-1"}},
        {"count not a number", {"+0.0000000 ", "two"}},
        {"fractional count", {"+0.0000000 ", "1.5"}},
        {"old file with a huge count", {"4000000000"}},
        {"composite beyond the natal set", {"+0.0000000 ", "1", "T", "0", "0", "5000", "-100", "0"}, TabFileDamaged},
        {"negative composite count", {"+0.0000000 ", "1", "T", "0", "0", "-3", "-100", "0"}, TabFileDamaged},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool startup : {false, true}) {
            SCOPED_TRACE(startup ? "start-up reader" : "tab-set reader");
            ResetToZone0();
            ChartTabCount = 2;
            ChartTabNumber = 1;
            ChartV[0].TabName = "keep";
            ZahyoMode = 4;
            FastChartType = 1;
            const std::string name = startup ? "TEV64startupKZ.hD" : "bad.hD";
            // An old start-up file has its count on line 2.
            Write(name, startup && c.Lines.size() == 1 ? TLines{"0"} + c.Lines : c.Lines);
            const int32_t result = startup ? ReadStartupHoroscopeData() : ReadTabSetFile(Path(name));
            EXPECT_EQ(result, c.Result);
            if (c.Result == TabFileDamaged) {
                EXPECT_EQ(TabFileDamage, TTextDamage::BadValue);
            }
            EXPECT_EQ(ChartTabCount, 2);
            EXPECT_EQ(ChartTabNumber, 1);
            EXPECT_EQ(ChartV[0].TabName, "keep");
            EXPECT_EQ(ZahyoMode, 4);
            EXPECT_EQ(FastChartType, 1);
        }
    }
}

TEST_F(TabFilesTest, ShortFilesKeepTheMissingOptionsAndUnreadableLinesAreRefused)
{
    ZahyoMode = 4;
    DosuHikaku = 1;
    BaseSettei.BUNTEN = 2;
    nodemode = 1;
    SyunbuntenTime = 555;
    // One whole tab block and nothing after it.
    Write("short.hD", TLines{"+0.0000000 ", "1", "short", "0", "0"} + RecordLines("20000101", "0", "n") +
                          RecordLines("0", "0", "") + RecordLines("20000101", "0", "t") +
                          TLines{"0", "0", "0", "24", "1", "0", "0"});
    ASSERT_EQ(ReadTabSetFile(Path("short.hD")), TabFileOk);
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartV[0].TabName, "short");
    EXPECT_EQ(ChartV[0].TData.Dnam, "t");
    // option lines the file does not hold are no setting: the options stay as they were
    EXPECT_EQ(ZahyoMode, 4);
    EXPECT_EQ(DosuHikaku, 1);
    EXPECT_EQ(BaseSettei.BUNTEN, 2);
    EXPECT_EQ(nodemode, 1);
    EXPECT_EQ(SyunbuntenTime, 555);  // no epoch stored: the present one stays
    EXPECT_FALSE(SyunbuntenTimeStored);

    // Words where numbers belong refuse the file (a number is read whole), and nothing changes.
    const TLines words = TLines{"+0.0000000 ", "1", "T", "x", "512"} + RecordLines("date?", "time?", "n") +
                         RecordLines("20000101", "0", "m") + RecordLines("20000101", "0", "t") +
                         TLines{"200", "10", "10", "99", "h", "1", "2"};
    Write("words.hD", words);
    ASSERT_EQ(ReadTabSetFile(Path("words.hD")), TabFileDamaged);
    EXPECT_EQ(TabFileDamage, TTextDamage::BadValue);
    EXPECT_EQ(TabFileBadLine, 4);
    EXPECT_EQ(ChartV[0].TabName, "short");
    // Values outside the name tables read as a fresh tab's.
    TLines outside = words;
    for (const size_t k : {size_t{3}, size_t{5}, size_t{6}, size_t{33}}) outside[k] = "0";
    Write("outside.hD", outside);
    ASSERT_EQ(ReadTabSetFile(Path("outside.hD")), TabFileOk);
    EXPECT_EQ(ZahyoMode, 4);  // still no option lines
    EXPECT_EQ(ChartV[0].chartnumber, 0);
    EXPECT_EQ(ChartV[0].Vgamen, 0);  // 12 is no view
    EXPECT_EQ(ChartV[0].VgamenMem, 5);
    EXPECT_EQ(ChartV[0].NData1[0].Dnam, "n");
    EXPECT_EQ(ChartV[0].NData2[0].Dnam, "m");
    EXPECT_EQ(ChartV[0].TIHOUSE, 0);
    EXPECT_EQ(ChartV[0].TIPROG, 0);
    EXPECT_EQ(ChartV[0].TITRAN, 0);
    EXPECT_EQ(ChartV[0].dhp, 24);
    EXPECT_EQ(ChartV[0].HMN, 0);
    EXPECT_EQ(ChartV[0].HMNT, 2);

    // A date or time of more digits than its field holds (leading zeros count: the writer writes
    // none) had been read as the number: "0020271215" as 2027-12-15, taken without a word. It
    // refuses the file at its line, named in the message; a year before 0 still reads.
    const auto tab = [](const char* date, const char* time) {
        return TLines{"+0.0000000 ", "1", "T", "0", "0"} + RecordLines(date, time, "n") + RecordLines("0", "0", "") +
               RecordLines("20000101", "0", "t") + TLines{"0", "0", "0", "24", "1", "0", "0"};
    };
    for (const auto& [date, time, line] : {std::tuple{"0020271215", "123000", 6}, std::tuple{"20271215", "0123000", 7},
                                           std::tuple{"+000020271215", "0", 6}}) {
        SCOPED_TRACE(std::string(date) + " " + time);
        Write("digits.hD", tab(date, time));
        ASSERT_EQ(ReadTabSetFile(Path("digits.hD")), TabFileDamaged);
        EXPECT_EQ(TabFileDamage, TTextDamage::BadValue);
        EXPECT_EQ(TabFileBadLine, line);
        EXPECT_EQ(ChartV[0].NData2[0].Dnam, "m") << "the open tab stays";
        const std::string m = TabFileProblemText(Path("digits.hD"), TabFileDamaged, TTabFileRead::TabSet);
        EXPECT_NE(m.find(Path("digits.hD")), std::string::npos) << m;
        EXPECT_NE(m.find(std::to_string(line) + " 行目"), std::string::npos) << m;
    }
    Write("digits.hD", tab("-6600211", "30000"));
    ASSERT_EQ(ReadTabSetFile(Path("digits.hD")), TabFileOk);
    EXPECT_EQ(ChartV[0].NData1[0].Dymd, -6600211);

    // Option lines that are there but hold no number refuse the file; numbers outside their
    // option's range read as 0.
    ZasouSenMode = 1;
    Write("options.hD", TLines{"+0.0000000 ", "0", "x", "", "y"});
    ASSERT_EQ(ReadTabSetFile(Path("options.hD")), TabFileDamaged);
    EXPECT_EQ(TabFileBadLine, 3);
    EXPECT_EQ(ZasouSenMode, 1);
    Write("options.hD", TLines{"+0.0000000 ", "0", "99", "0", "99"});
    ASSERT_EQ(ReadTabSetFile(Path("options.hD")), TabFileOk);
    EXPECT_EQ(ZasouSenMode, 0);
    EXPECT_EQ(ZahyoMode, 0);
    EXPECT_EQ(DosuHikaku, 1);  // its line is missing

    // A file whose count is 0 holds no tab: one tab stays, as it was.
    Write("none.hD", {"+0.0000000 ", "0"});
    ChartV[0].TabName = "as it was";
    ASSERT_EQ(ReadTabSetFile(Path("none.hD")), TabFileOk);
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartV[0].TabName, "as it was");
    EXPECT_EQ(ReadTabSetFile(Path("missing.hD")), TabFileIoError);
}

TEST_F(TabFilesTest, TabSetsWithoutACountAreRefusedAndTheOpenTabsStay)
{
    const struct {
        const char* Name;
        TLines Lines;
        int32_t Result;
    } cases[] = {
        {"empty file", {}, TabFileDamaged},
        {"only the zone line", {"+0.3750000 "}, TabFileDamaged},
        {"blank count line", {"+0.3750000 ", "", "T"}, TabFileBadCount},
        {"blank count line of blanks", {"+0.3750000 ", "   "}, TabFileBadCount},
        {"old file with a blank first line", {""}, TabFileBadCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetToZone0();
        ChartTabCount = 3;
        ChartTabNumber = 2;
        FastChartType = 2;
        for (int i = 0; i < 3; ++i) ChartV[i].TabName = "open " + std::to_string(i);
        ZahyoMode = 4;
        Write("cut.hD", c.Lines);
        EXPECT_EQ(ReadTabSetFile(Path("cut.hD")), c.Result);
        EXPECT_EQ(ChartTabCount, 3);
        EXPECT_EQ(ChartTabNumber, 2);
        EXPECT_EQ(FastChartType, 2);
        EXPECT_EQ(ChartV[2].TabName, "open 2");
        EXPECT_EQ(ZahyoMode, 4);
    }

    // An emptied start-up file (or one emptied down to its zone line) is no file the program
    // writes: refused as damaged, and the program starts with what it has. A blank count line of
    // the start-up file still holds no tab.
    for (const TLines& startup : {TLines{}, TLines{"+0.3750000 "}}) {
        ChartTabCount = 3;
        Write("TEV64startupKZ.hD", startup);
        EXPECT_EQ(ReadStartupHoroscopeData(), TabFileDamaged);
        EXPECT_EQ(ChartTabCount, 3);
    }
    ChartTabCount = 3;
    Write("TEV64startupKZ.hD", {"+0.3750000 ", ""});
    EXPECT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(ChartTabCount, 1);
}

// A tab set as the program writes it, cut short inside its tab blocks: refused as cut short, the
// open tabs and options as they were. Read as it stood, such a file made tabs
// of date 0 at 0 degrees that no ephemeris holds.
TEST_F(TabFilesTest, TabSetsCutInsideTheirTabBlocksAreRefusedAndTheOpenTabsStay)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("whole.hD")), TabFileOk);
    const TLines lines = Read("whole.hD");
    std::ifstream in(Path("whole.hD"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Byte offset where line n starts.
    std::vector<size_t> starts{0};
    for (size_t p = whole.find('\n'); p != std::string::npos; p = whole.find('\n', p + 1)) starts.push_back(p + 1);
    ASSERT_EQ(starts.size(), lines.size() + 1);
    const auto lineStart = [&starts](size_t n) { return starts[n]; };
    // The tab blocks end where the twelve option lines and the two protection lines begin.
    const size_t optionsStart = lineStart(lines.size() - 14);
    const auto marker = std::find(lines.begin(), lines.end(), "-100");
    ASSERT_NE(marker, lines.end());
    const size_t composite = lineStart(static_cast<size_t>(marker - lines.begin()));
    const struct {
        const char* Name;
        size_t Bytes;
    } cuts[] = {
        {"the first 120 bytes", 120},
        {"just after the count line", lineStart(2)},
        {"inside the first tab's caption", lineStart(2) + 3},
        {"at the composite marker", composite},
        {"inside the composite's last member", composite + 80},
        // after the composite's kind: three members, the transit record, seven lines, three lines
        {"inside the second tab's first person", lineStart(static_cast<size_t>(marker - lines.begin()) + 2 + 3 * 8 + 8 + 7 + 3) + 4},
        {"inside the last tab's transit place", lineStart(lines.size() - 14 - 7 - 3) + 4},
        {"one line before the options", lineStart(lines.size() - 15)},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.Name);
        ASSERT_LT(c.Bytes, optionsStart);
        ResetToZone0();
        ChartTabCount = 3;
        ChartTabNumber = 2;
        FastChartType = 2;
        for (int i = 0; i < 3; ++i) ChartV[i].TabName = "open " + std::to_string(i);
        ChartV[0].NData1[0] = Person(19900101, 120000, "open person", 139.75, 35.5);
        ZahyoMode = 0;
        GamenBunkatu = 1;
        {
            std::ofstream out(Path("cut.hD"), std::ios::binary);
            out << whole.substr(0, c.Bytes);
        }
        EXPECT_EQ(ReadTabSetFile(Path("cut.hD")), TabFileDamaged);
        EXPECT_EQ(TabFileDamage, TTextDamage::CutShort);
        EXPECT_EQ(ChartTabCount, 3);
        EXPECT_EQ(ChartTabNumber, 2);
        EXPECT_EQ(FastChartType, 2);
        EXPECT_EQ(ChartV[0].TabName, "open 0");
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        EXPECT_EQ(ChartV[0].NData1[0].Dlon, 139.75);
        EXPECT_EQ(ChartV[1].TabName, "open 1");
        EXPECT_EQ(ZahyoMode, 0);
        EXPECT_EQ(GamenBunkatu, 1);
    }

    // Whole tab blocks with the options cut off still load; the missing options stay.
    ResetToZone0();
    ZahyoMode = 0;
    {
        std::ofstream out(Path("cut.hD"), std::ios::binary);
        out << whole.substr(0, optionsStart);
    }
    ASSERT_EQ(ReadTabSetFile(Path("cut.hD")), TabFileOk);
    EXPECT_EQ(ChartTabCount, 2);
    EXPECT_EQ(ChartV[0].TabName, "山田：太郎");
    EXPECT_EQ(ChartV[1].NData1[0].Dnam, "B");
    EXPECT_EQ(ZahyoMode, 0);
}

// A tab set of a name no file has is named as not found; the text is for a tab set that is not
// there, not for a read that failed part way through one.
TEST_F(TabFilesTest, ATabSetThatIsNotThereIsNamedAsNotFound)
{
    MakeState();
    const std::string path = Path("none.hD");
    EXPECT_EQ(ReadTabSetFile(path), TabFileIoError);
    EXPECT_EQ(TabFileProblemText(path, TabFileIoError, TTabFileRead::TabSet),
              "タブ情報ファイル " + path + " が見つかりません。開いているタブはそのままです。ファイル名を確かめてください。");
    // A read that failed on a file that is there names it too (it said only "読み込みに失敗").
    ASSERT_EQ(WriteTabSetFile(path), TabFileOk);
    EXPECT_EQ(TabFileProblemText(path, TabFileIoError, TTabFileRead::TabSet),
              "タブ情報ファイル " + path + " の読み込みに失敗しました。開いているタブはそのままです。"
              "ファイルを確かめてからやり直してください。");
}

// A tab set and the start-up file as the program writes them, then damaged: emptied, cut short,
// zeros, random bytes, saved as UTF-16. Each is refused as damaged with the cause, the open tabs
// and options as they were; the start-up file is kept as name.unreadable, since registering the
// tabs writes it again. Read as it stood, a UTF-16 copy loaded three tabs of garbled captions and
// no moment, and a start-up file cut short blamed the tab count or loaded in part without a word.
TEST_F(TabFilesTest, DamagedTabFilesAreRefusedWithTheirCause)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("whole.hD")), TabFileOk);
    std::ifstream in(Path("whole.hD"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const struct {
        TTextDamage Damage;
        const char* Cause;
    } causes[] = {{TTextDamage::Empty, damaged_text::EmptyCause},
                  {TTextDamage::CutShort, damaged_text::CutCause},
                  {TTextDamage::NotText, damaged_text::NotTextCause}};
    for (const damaged_text::TDamage& d : damaged_text::Kinds()) {
        const std::string bytes = d.Make(whole);
        for (const bool startup : {false, true}) {
            SCOPED_TRACE(std::string(d.Name) + (startup ? ", start-up file" : ", tab set"));
            ResetToZone0();
            ChartTabCount = 3;
            ChartTabNumber = 2;
            for (int i = 0; i < 3; ++i) ChartV[i].TabName = "open " + std::to_string(i);
            ChartV[0].NData1[0] = Person(19900101, 120000, "open person", 139.75, 35.5);
            ZahyoMode = 0;
            const std::string path = startup ? StartupFilePath() : Path("damaged.hD");
            fs::remove(path + ".unreadable");
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

            const int32_t result = startup ? ReadStartupHoroscopeData() : ReadTabSetFile(path);
            EXPECT_EQ(result, TabFileDamaged);
            EXPECT_EQ(ChartTabCount, 3);
            EXPECT_EQ(ChartTabNumber, 2);
            EXPECT_EQ(ChartV[0].TabName, "open 0");
            EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
            EXPECT_EQ(ZahyoMode, 0);
            const char* cause = "";
            for (const auto& c : causes)
                if (c.Damage == TabFileDamage) cause = c.Cause;
            EXPECT_STREQ(cause, d.Cause);

            const std::string text =
                TabFileProblemText(path, result, startup ? TTabFileRead::AtStart : TTabFileRead::TabSet);
            EXPECT_NE(text.find(" " + path + " "), std::string::npos) << text;
            EXPECT_NE(text.find(d.Cause), std::string::npos) << text;
            if (startup) {
                EXPECT_EQ(StartupFileAside, path + ".unreadable");
                std::ifstream kept(StartupFileAside, std::ios::binary);
                EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), bytes);
                EXPECT_NE(text.find(path + ".unreadable に名前を変えて残しました"), std::string::npos) << text;
                EXPECT_NE(text.find("タブを一つにして始めます。"), std::string::npos) << text;
                EXPECT_NE(text.find("スタートアップ登録"), std::string::npos) << text;
            } else {
                EXPECT_TRUE(fs::exists(path)) << "a tab set the user chose is never moved";
                EXPECT_NE(text.find("開いているタブはそのままです。"), std::string::npos) << text;
            }
        }
    }
}

// Every line of a tab file is taken by its place: with a line repeated after the text lines (the
// last tab's harmonic line, an option), every value after it had been taken in the place of
// another without a word -- the options shifted by one, the last protection flag left over. Such
// a file is refused whole and named with the lines it holds and the lines its count calls for;
// the open tabs stay, and a start-up file is kept aside.
TEST_F(TabFilesTest, ALineRepeatedIsRefusedWithBothCounts)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("whole.hD")), TabFileOk);
    const TLines whole = Read("whole.hD");
    const size_t options = whole.size() - 2 - 12;  // the first option line; two tabs' flags at the end
    for (const size_t repeated : {options - 1, options + 3, whole.size() - 1}) {
        for (const bool startup : {false, true}) {
            SCOPED_TRACE(testing::Message() << "line " << repeated + 1 << (startup ? ", start-up file" : ", tab set"));
            TLines lines = whole;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(repeated), whole[repeated]);
            const std::string path = startup ? StartupFilePath() : Path("repeated.hD");
            fs::remove(path + ".unreadable");
            Write(startup ? "TEV64startupKZ.hD" : "repeated.hD", lines);
            ResetToZone0();
            ChartTabCount = 3;
            ChartTabNumber = 2;
            ChartV[0].TabName = "open 0";
            ZahyoMode = 0;
            const int32_t result = startup ? ReadStartupHoroscopeData() : ReadTabSetFile(path);
            ASSERT_EQ(result, TabFileDamaged);
            EXPECT_EQ(TabFileDamage, TTextDamage::WrongCount);
            EXPECT_EQ(ChartTabCount, 3);
            EXPECT_EQ(ChartTabNumber, 2);
            EXPECT_EQ(ChartV[0].TabName, "open 0");
            EXPECT_EQ(ZahyoMode, 0);
            const std::string text =
                TabFileProblemText(path, result, startup ? TTabFileRead::AtStart : TTabFileRead::TabSet);
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(whole.size()) + " 行のはず"), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(lines.size()) + " 行あります"), std::string::npos) << text;
            if (startup) {
                EXPECT_EQ(StartupFileAside, path + ".unreadable");
            }
        }
    }
    // A blank line after the last flag (an editor's) is no value: the file reads.
    Write("blank.hD", whole + TLines{""});
    EXPECT_EQ(ReadTabSetFile(Path("blank.hD")), TabFileOk);
}

// The start-up file's bad count is damage of that file: refused, named and kept aside like it.
TEST_F(TabFilesTest, StartupFileWithABadCountIsKeptAside)
{
    Write("TEV64startupKZ.hD", {"+0.3750000 ", "500"});
    ChartTabCount = 2;
    EXPECT_EQ(ReadStartupHoroscopeData(), TabFileBadCount);
    EXPECT_EQ(ChartTabCount, 2);
    EXPECT_EQ(StartupFileAside, StartupFilePath() + ".unreadable");
    EXPECT_FALSE(fs::exists(StartupFilePath()));
    const std::string text = TabFileProblemText(StartupFilePath(), TabFileBadCount, TTabFileRead::Command);
    EXPECT_EQ(text.rfind("スタートアップのファイル " + StartupFilePath() + " を読めません（タブ数が正しくありません）。開いているタブはそのままです。", 0),
              0u)
        << text;
    // The next reading makes a fresh file again.
    EXPECT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(Read("TEV64startupKZ.hD"), (TLines{"0", "0", "0"}));
    EXPECT_EQ(TabFileProblemText(StartupFilePath(), TabFileOk, TTabFileRead::AtStart), "");
}

// One tab whose harmonic lines (HMN, hnt) are given, the rest as the writer makes them.
TLines HarmonicTab(const std::string& hmn, const std::string& hnt)
{
    return TLines{"+0.0000000 ", "1", "H", "0", "0"} + RecordLines("20000101", "120000", "n") +
           RecordLines("0", "0", "") + RecordLines("20240101", "0", "t") + TLines{"0", "0", "0", "24", hmn, hnt, "0"};
}

TEST_F(TabFilesTest, HarmonicNumbersOutsideTheirRangeReadAsAFreshTabs)
{
    // A harmonic of 7.7e17 and above had overflowed the K harmonic's sector count when the chart
    // was computed; every harmonic beyond 360 either way reads as none.
    const struct {
        const char* Name;
        const char* Hmn;
        const char* Hnt;
        double WantHmn, WantHnt;
    } cases[] = {
        {"ordinary harmonics", "7", "5.5", 7, 5.5},
        {"the largest harmonic", "360", "-360", 360, -360},
        {"the overflowing harmonic", "7.7E17", "0", 1, 0},
        {"just above 360", "360.5", "361", 1, 0},
        {"far below -360", "-1E300", "-1E300", 1, 0},
        {"near the largest double", "1.7976931348623E308", "-1.7976931348623E308", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetToZone0();
        Write("h.hD", HarmonicTab(c.Hmn, c.Hnt));
        ASSERT_EQ(ReadTabSetFile(Path("h.hD")), TabFileOk);
        EXPECT_EQ(ChartV[0].HMN, c.WantHmn);
        EXPECT_EQ(ChartV[0].hnt, c.WantHnt);
    }
}

TEST_F(TabFilesTest, OptionsOutsideTheirRangesReadAsUnreadableLines)
{
    // The twelve option lines; each one out of range reads as 0, as a line of no number does.
    const TLines damaged = {"3", "2", "3", "2", "2", "3", "2", "6", "0", "4", "0", "2"};
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("o.hD")), TabFileOk);
    TLines lines = Read("o.hD");
    // Options end with the two protection lines after them.
    const size_t first = lines.size() - 2 - 12;
    for (size_t k = 0; k < damaged.size(); ++k) {
        if (k == 8 || k == 10) continue;  // the epoch and the current tab have rules of their own
        TLines one = lines;
        one[first + k] = damaged[k];
        ResetToZone0();
        ZasouSenMode = DreamSpellView = ZahyoMode = dg = GamenBunkatu = DosuHikaku = GouseiSettei = 1;
        sisa = nodemode = BaseSettei.BUNTEN = 1;
        // The start-up reader, which also takes the composite method (option 6).
        rtl::WriteAllLinesAtomic(StartupFilePath(), one);
        ASSERT_EQ(ReadStartupHoroscopeData(), TabFileOk);
        SCOPED_TRACE("option " + std::to_string(k) + " = " + damaged[k]);
        const int64_t got[] = {ZasouSenMode, DreamSpellView, ZahyoMode, dg, sisa, nodemode, GouseiSettei,
                               BaseSettei.BUNTEN, 0, GamenBunkatu, 0, DosuHikaku};
        EXPECT_EQ(got[k], 0);
    }
    // In range they are taken.
    ResetToZone0();
    Write("o.hD", lines);
    ASSERT_EQ(ReadTabSetFile(Path("o.hD")), TabFileOk);
    EXPECT_EQ(ZahyoMode, 4);
    EXPECT_EQ(BaseSettei.BUNTEN, 4);
    EXPECT_EQ(GamenBunkatu, 3);
}

// A start-up file that is not there and cannot be made (its folder cannot be written: an
// installation in a shared folder) is no failed read: the start goes on with one tab without a
// word, and the file is left unmade.
TEST_F(TabFilesTest, AStartupFileThatCannotBeMadeIsNoFailedRead)
{
    BaseSettei.SYSTEMDAT = Dir + "/not_there/";
    const int32_t result = ReadStartupHoroscopeData();
    EXPECT_EQ(result, TabFileOk);
    EXPECT_EQ(TabFileProblemText(StartupFilePath(), result, TTabFileRead::AtStart), "");
    EXPECT_FALSE(fs::exists(StartupFilePath()));
    BaseSettei.SYSTEMDAT = Dir + "/";
}

TEST_F(TabFilesTest, StoredCurrentTabIsClampedToTheLoadedTabs)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("c.hD")), TabFileOk);
    TLines lines = Read("c.hD");
    lines[lines.size() - 4] = "7";  // FastChartType: options end 3 lines before the two protection lines
    Write("c.hD", lines);
    ResetToZone0();
    ASSERT_EQ(ReadTabSetFile(Path("c.hD")), TabFileOk);
    EXPECT_EQ(FastChartType, 1);
    EXPECT_EQ(ChartTabNumber, 1);
    EXPECT_EQ(DosuHikaku, 1);  // the line after it is still in place
}

TEST_F(TabFilesTest, StartupFileIsCreatedWhenMissing)
{
    ChartTabCount = 3;
    ChartTabNumber = 2;
    ChartV[0].TabName = "tab 0";
    ZahyoMode = 4;
    ZasouSenMode = 1;
    BaseSettei.BUNTEN = 2;
    SyunbuntenTime = 555;
    ASSERT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(Read("TEV64startupKZ.hD"), (TLines{"0", "0", "0"}));
    EXPECT_EQ(ChartTabCount, 1);
    EXPECT_EQ(ChartTabNumber, 0);
    EXPECT_EQ(ChartV[0].TabName, "tab 0");
    EXPECT_EQ(ZasouSenMode, 0);  // the fresh file's third line
    EXPECT_EQ(ZahyoMode, 4);     // not in the fresh file
    EXPECT_EQ(BaseSettei.BUNTEN, 2);  // the base settings' equinox mode is not replaced
    EXPECT_EQ(SyunbuntenTime, 555);
    EXPECT_FALSE(SyunbuntenTimeStored);  // start-up then sets its default epoch

    BaseSettei.SYSTEMDAT = Dir + "/no such folder/";
    // nothing to read, and none can be made there: no failed read, and nothing thrown
    EXPECT_EQ(ReadStartupHoroscopeData(), TabFileOk);
}

// A start-up file that is not there and cannot be made (the system-data folder read-only to a
// user who is not root) is no failed read: the start goes on with one tab without a word, and
// registering the tabs is the save that is told, with the folder's cause.
TEST_F(TabFilesTest, StartupFileThatCannotBeMadeIsNoFailedReadAndItsSaveIsTold)
{
    const fs::path sys = fs::path(Dir) / "sysTEV64";
    fs::create_directories(sys);
    BaseSettei.SYSTEMDAT = sys.string() + "/";
    fs::permissions(sys, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        // Root writes into any folder: without that right it stands for a user who is not root.
        if (::geteuid() == 0) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
            if (::syscall(SYS_capget, &header, data) != 0) ::_exit(2);
            for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                data[CAP_TO_INDEX(right)].effective &= ~CAP_TO_MASK(right);
                data[CAP_TO_INDEX(right)].permitted &= ~CAP_TO_MASK(right);
            }
            if (::syscall(SYS_capset, &header, data) != 0) ::_exit(2);
        }
        const int32_t result = ReadStartupHoroscopeData();
        const std::string text = std::to_string(result) + "\n" +
                                 TabFileProblemText(StartupFilePath(), result, TTabFileRead::AtStart) + "\n" +
                                 std::to_string(WriteStartupHoroscopeData()) + "\n" +
                                 TabFileWriteFailedText("", StartupFilePath());
        (void)!::write(pipeEnds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    fs::permissions(sys, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not drop root's rights";
    std::vector<std::string> parts;
    for (size_t from = 0; from <= got.size();) {
        const size_t end = std::min(got.find('\n', from), got.size());
        parts.push_back(got.substr(from, end - from));
        from = end + 1;
    }
    ASSERT_GE(parts.size(), 4u) << got;
    EXPECT_EQ(parts[0], std::to_string(TabFileOk));
    EXPECT_EQ(parts[1], "");  // nothing told at start
    EXPECT_EQ(parts[2], std::to_string(TabFileIoError));
    const std::string told = got.substr(got.find('\n', got.find('\n', got.find('\n') + 1) + 1) + 1);
    EXPECT_EQ(told.find("読み込みに失敗"), std::string::npos) << told;
    EXPECT_NE(told.find(sys.string()), std::string::npos) << told;
    EXPECT_NE(told.find("権限"), std::string::npos) << told;
    EXPECT_FALSE(fs::exists(sys / "TEV64startupKZ.hD"));
}

TEST_F(TabFilesTest, ClearStartupFile)
{
    MakeState();
    ASSERT_EQ(WriteStartupHoroscopeData(), TabFileOk);
    ASSERT_EQ(ClearStartupFile(), TabFileOk);
    EXPECT_EQ(Read("TEV64startupKZ.hD"), (TLines{"+0.3750000 ", "0"}));
    const int32_t senMode = ZasouSenMode, bunkatu = GamenBunkatu, composite = GouseiSettei;
    ASSERT_EQ(ReadStartupHoroscopeData(), TabFileOk);
    EXPECT_EQ(ChartTabCount, 1);
    // an emptied start-up file holds no tab and no option: the options stay
    EXPECT_EQ(ZasouSenMode, senMode);
    EXPECT_EQ(GamenBunkatu, bunkatu);
    EXPECT_EQ(GouseiSettei, composite);
    EXPECT_FALSE(SyunbuntenTimeStored);
    EXPECT_EQ(SyunbuntenTime, 4417200000);
}

TEST_F(TabFilesTest, FailedWriteLeavesNothingBehind)
{
    MakeState();
    EXPECT_EQ(WriteTabSetFile(Path("no such folder/x.hD")), TabFileIoError);

    // A folder where the file should go: the rename fails and no temporary file stays.
    fs::create_directories(Path("in the way.hD/inside"));
    EXPECT_EQ(WriteTabSetFile(Path("in the way.hD")), TabFileIoError);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir)) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(fs::is_directory(Path("in the way.hD/inside")));

    // A start-up folder that is a file: reported as a result, and the file is left as it was.
    Write("keep.hD", {"+0.0000000 ", "0"});
    BaseSettei.SYSTEMDAT = Dir + "/keep.hD/";
    EXPECT_EQ(WriteStartupHoroscopeData(), TabFileIoError);
    EXPECT_EQ(Read("keep.hD"), (TLines{"+0.0000000 ", "0"}));
}

TEST_F(TabFilesTest, ProposedNameIsSafe)
{
    struct TCase { const char* Caption; bool Protected; const char* Want; };
    const TCase cases[] = {
        {"山田：太郎．２", false, "山田:太郎.２.hD"},
        {"山田", true, "*山田.hD"},
        {"../../etc/passwd", false, "_._etc_passwd.hD"},
        {"a\\b\tc", false, "a_b_c.hD"},
        {"", false, "TabSet.hD"},
        {"...", false, "TabSet.hD"},
        {"name.", false, "name.hD"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        ChartV[0].TabName = c.Caption;
        ChartV[0].Hogo = c.Protected;
        EXPECT_EQ(ProposedTabSetName(), c.Want);
    }
    ChartV[0].TabName = std::string(300, 'x') + "漢";
    const std::string longName = ProposedTabSetName();
    EXPECT_LE(longName.size(), 255u);
    EXPECT_EQ(longName.substr(longName.size() - 4), "x.hD");
}

}  // namespace

namespace {

// A tab set as the program writes it, with one number of it followed by one more character, a
// line of 1 MiB where a short one stands, or saved with CR CR LF: refused whole, named with its
// path and the line, and the open tabs as they were. Read as it stood, the date followed by a CR
// gave a blank tab of no moment, the time followed by "x" a chart at 00:00:00, and a zone line
// with 1 MiB more a chart nine hours off, each without a word.
TEST_F(TabFilesTest, NumbersAreReadWholeOrTheFileIsRefused)
{
    MakeState();
    ASSERT_EQ(WriteTabSetFile(Path("whole.hD")), TabFileOk);
    const TLines whole = Read("whole.hD");
    const auto at = [&whole](const std::string& value) {
        const auto it = std::find(whole.begin(), whole.end(), value);
        EXPECT_NE(it, whole.end()) << value;
        return static_cast<size_t>(it - whole.begin());
    };
    const size_t date = at("20240101"), time = at("50000"), name = at("山田太郎");
    const std::string MiB(1 << 20, '0');
    const struct {
        const char* Name;
        size_t Line;         // 0-based line changed
        std::string Append;  // what follows its value
        int32_t Result;
        std::string Cause;
    } cases[] = {
        {"the date followed by a CR", date, "\r", TabFileDamaged, std::to_string(date + 1) + " 行目が読めません"},
        {"the time followed by x", time, "x", TabFileDamaged, std::to_string(time + 1) + " 行目が読めません"},
        {"the zone followed by 1 MiB", 0, MiB, TabFileDamaged, "1 行目が読めません"},
        {"the zone followed by a CR", 0, "\r", TabFileDamaged, "1 行目が読めません"},
        {"a name of 1 MiB", name, MiB, TabFileDamaged, std::to_string(name + 1) + " 行目が読めません"},
        {"the count followed by a CR", 1, "\r", TabFileBadCount, "タブ数が正しくありません"},
        {"an option followed by x", whole.size() - 3, "x", TabFileDamaged,
         std::to_string(whole.size() - 2) + " 行目が読めません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLines lines = whole;
        lines[c.Line] += c.Append;
        Write("changed.hD", lines);
        ResetToZone0();
        ChartTabCount = 3;
        ChartTabNumber = 2;
        ChartV[0].TabName = "open 0";
        ChartV[0].NData1[0] = Person(19900101, 120000, "open person", 139.75, 35.5);
        const int32_t result = ReadTabSetFile(Path("changed.hD"));
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(ChartTabCount, 3);
        EXPECT_EQ(ChartTabNumber, 2);
        EXPECT_EQ(ChartV[0].TabName, "open 0");
        EXPECT_EQ(ChartV[0].NData1[0].Dymd, 19900101);
        EXPECT_EQ(ChartV[0].NData1[0].Dhms, 120000);
        const std::string text = TabFileProblemText(Path("changed.hD"), result, TTabFileRead::TabSet);
        EXPECT_NE(text.find(" " + Path("changed.hD") + " "), std::string::npos) << text;
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text;
        EXPECT_NE(text.find("開いているタブはそのままです。"), std::string::npos) << text;
    }
    // The whole file saved with CR CR LF: the zone line is the first that cannot be taken.
    std::string crcrlf;
    for (const std::string& l : whole) crcrlf += rtl::ToAnsi(l) + "\r\r\n";
    std::ofstream(Path("crcrlf.hD"), std::ios::binary | std::ios::trunc) << crcrlf;
    ChartTabCount = 3;
    ChartV[0].TabName = "open 0";
    const int32_t result = ReadTabSetFile(Path("crcrlf.hD"));
    EXPECT_EQ(result, TabFileDamaged);
    EXPECT_EQ(ChartTabCount, 3);
    EXPECT_EQ(ChartV[0].TabName, "open 0");
    EXPECT_NE(TabFileProblemText(Path("crcrlf.hD"), result, TTabFileRead::TabSet).find("1 行目が読めません"),
              std::string::npos);
}

}  // namespace
