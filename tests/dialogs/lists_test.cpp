/*
 * Checks the helpers behind the birth-data and file lists. These are the record sort with its
 * numbered orders, text comparison in UTF-16 code units, the column layout of list lines, the
 * seven-step file sort cycle, packed file times, and the scan that picks birth-data files out of a
 * folder. Most tests run one helper on records or files built on the spot and compare a joined
 * name string or a whole list line.
 */
#include "dialogs/birthdata_fixture.h"

#include <cstdlib>
#include <ctime>

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using namespace TEV64vmqxcommC1;

NatalDataRecord Rec(const char* name, double ymd, int sex = 0, const char* remark = "")
{
    return NatalDataRecord{ymd, 0, 0, 0, name, "", remark, sex, false};
}

// A record shows as Dnam, then "/Dnay" if Dnay is not empty, then a space. So a list "A", "B" with
// remark "x" gives "A B/x ", and every expected string ends in a space.
std::string Names(const std::vector<NatalDataRecord>& v)
{
    std::string s;
    for (const NatalDataRecord& r : v)
        s += r.Dnam + (r.Dnay.empty() ? "" : "/" + r.Dnay) + " ";
    return s;
}

TEST(NatalDataSort, OrdersWithTheSelectionSortTieRule)
{
    // Order picks key and direction: 1/2 name, 3/4 date, 5 month-day-year, 7 remark, 9/10 sex, 0
    // none. Trace of "equal names": place 0 finds A as the smallest and swaps it with B/1st,
    // giving A B/2nd B/1st. At place 1 the two Bs are equal, so nothing moves. In "month, day,
    // then year", 0305 comes before 0306, and 1985 before 1990 breaks the tie.
    struct TSortCase { const char* Name; std::vector<NatalDataRecord> In; int32_t Order; const char* Want; };
    const TSortCase cases[] = {
        // The exchange of place 0 moves the first "B" behind the second one.
        {"equal names", {Rec("B", 1, 0, "1st"), Rec("B", 2, 0, "2nd"), Rec("A", 3)}, 1, "A B/2nd B/1st "},
        {"name descending", {Rec("a", 1), Rec("B", 2), Rec("b", 3)}, 2, "b a B "},
        {"sex 正順 is 2, 1, 0", {Rec("m", 1, 0), Rec("f", 2, 1), Rec("n", 3, 2)}, 9, "n f m "},
        {"sex 逆順 is 0, 1, 2", {Rec("n", 3, 2), Rec("m", 1, 0), Rec("f", 2, 1)}, 10, "m f n "},
        {"month, day, then year", {Rec("1970", 19700306), Rec("1990", 19900305), Rec("1985", 19850305)}, 5,
         "1985 1990 1970 "},
        {"date with a negative year first", {Rec("now", 20000101), Rec("old", -5000315), Rec("zero", 101)}, 3,
         "old zero now "},
        {"date descending", {Rec("old", -5000315), Rec("now", 20000101)}, 4, "now old "},
        {"remark ascending", {Rec("x", 1, 0, "い"), Rec("y", 1, 0, "あ")}, 7, "y/あ x/い "},
        {"none keeps the file order", {Rec("b", 1), Rec("a", 2)}, 0, "b a "},
    };
    for (const TSortCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // NatalDataSort works in place, so each case sorts its own copy.
        std::vector<NatalDataRecord> v = c.In;
        NatalDataSort(v, c.Order);
        EXPECT_EQ(Names(v), c.Want);
    }
}

TEST(NatalTextCompare, UsesUtf16CodeUnits)
{
    // U+1F600 is a surrogate pair starting D83D, so it sorts before U+FF21 in UTF-16 units
    // although its code point is larger.
    EXPECT_LT(NatalTextCompare("\xF0\x9F\x98\x80", "\xEF\xBC\xA1"), 0);
    // "B" (0x42) comes before "a" (0x61), so the comparison does not fold case. A prefix sorts
    // before the longer text.
    EXPECT_LT(NatalTextCompare("B", "a"), 0);
    EXPECT_LT(NatalTextCompare("ab", "abc"), 0);
    EXPECT_EQ(NatalTextCompare("山田", "山田"), 0);
}

TEST(NatalDataListLine, ColumnsOfBothWindows)
{
    const std::vector<NatalDataRecord> recs{{19800101, 123000, 139.767, 35.681, "山田", "東京", "備考", 0, false},
                                            {-5000315, 30000, -5.5, -0.5, " ｱ ", "ｱﾃﾈ", "", 2, false}};
    int32_t w1 = 0;
    int32_t w2 = 0;
    // Both widths come out 5 for these two records. The expected lines show the name and place
    // columns padded to them.
    NatalDataWidths(recs, w1, w2);
    EXPECT_EQ(w1, 5);
    EXPECT_EQ(w2, 5);
    // Latitude prints before longitude, as N/S and E/W with three integer digits. So 35.681 gives
    // N035.68 and -5.5 gives W005.50. The time is right-aligned to six places, so 30000 shows as "
    // 30000".
    EXPECT_EQ(NatalDataListLine(recs[0], true, w1, w2, "JST", false),
              "山田  19800101 123000 (JST) 東京  N035.68 E139.77 備考");
    // With the last argument true, one more space stands before the zone and before each
    // coordinate.
    EXPECT_EQ(NatalDataListLine(recs[0], true, w1, w2, "JST", true),
              "山田  19800101 123000  (JST) 東京   N035.68  E139.77 備考");
    EXPECT_EQ(NatalDataListLine(recs[1], true, w1, w2, "JST", false),
              " ｱ    -5000315  30000 (JST) ｱﾃﾈ   S000.50 W005.50 ");
    // With the second argument false, only the name is returned, stripped of its surrounding
    // blanks.
    EXPECT_EQ(NatalDataListLine(recs[1], false, w1, w2, "JST", false), "ｱ");
}

TEST(NatalFileSortStep, SevenPressesComeBackToNone)
{
    // Starting from key 0 and direction 0, each press moves to the next pair and returns that
    // step's number. The cycle runs (1,0) (1,1) (2,0) (2,1) (3,0) (3,1) and back to (0,0).
    int32_t key = 0;
    int32_t dir = 0;
    const int32_t wantCaption[7] = {86, 87, 88, 89, 90, 91, 85};
    const int32_t wantKey[7] = {1, 1, 2, 2, 3, 3, 0};
    const int32_t wantDir[7] = {0, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NatalFileSortStep(key, dir), wantCaption[i]);
        EXPECT_EQ(key, wantKey[i]);
        EXPECT_EQ(dir, wantDir[i]);
    }
    // A key outside the cycle returns -1 and is left as it was.
    key = 7;
    EXPECT_EQ(NatalFileSortStep(key, dir), -1);
    EXPECT_EQ(key, 7);
}

TEST(PackedFileTime, PacksLocalTimeInTwoSecondSteps)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // 2001-02-03 04:05:07 UTC is 981173107 seconds after 1970.
    const int32_t t = PackedFileTime(981173107);
    // The fields are year minus 1980 (2001 gives 21), month, day, hour, minute and seconds halved.
    // Seven seconds give 3, so the list line shows 04:05:06.
    EXPECT_EQ(t, (21 << 25) | (2 << 21) | (3 << 16) | (4 << 11) | (5 << 5) | 3);
    EXPECT_EQ(NatalFileListLine({"a.dat", 1234, t}, true, 6, 4), "a.dat  1234  2001/02/03 04:05:06");
    // 2044 and later pack negative and so sort as the oldest.
    EXPECT_LT(PackedFileTime(2335219200), 0);  // 2044-01-01
}

class FileListTest : public TBirthDataTest {};

TEST_F(FileListTest, ScanChecksEachFileAndSortsByKey)
{
    WriteNat("b.dat", {"1", RecordLine(1)});
    WriteNat("a.csv", {"19700101,000000,1,2,\"p\",\"n\",\"\",0"});
    WriteNat("pic.bmp", {"0"});
    WriteNat("note.txt", {"hello"});
    WriteNat(".hidden", {"0"});
    // The plain scan keeps a.csv and b.dat, ordered by name. It drops the text file with no count,
    // the bitmap and the dot file.
    std::vector<TNatalFileEntry> files = NatalFileScan(Dir.Path + "nat", false);
    std::string names;
    for (const auto& f : files)
        names += f.Name + " ";
    EXPECT_EQ(names, "a.csv b.dat ");
    files = NatalFileScan(Dir.Path + "nat", true);
    ASSERT_EQ(files.size(), 3u);  // the strict check lists the bitmap name that holds a birth-data file
    EXPECT_EQ(files[2].Name, "pic.bmp");
    // Key 2 with direction 1 puts b.dat first and pic.bmp last.
    NatalFileSort(files, 2, 1);
    EXPECT_EQ(files[0].Name, "b.dat");
    EXPECT_EQ(files[2].Name, "pic.bmp");
    int32_t lenName = 0;
    int32_t lenSize = 0;
    NatalFileWidths(files, lenName, lenSize);
    EXPECT_EQ(lenName, 8);
    // After the sort the size width follows b.dat, the first entry: one digit below 10 bytes, two
    // from 10.
    EXPECT_EQ(lenSize, files[0].Size >= 10 ? 2 : 1);
}

}  // namespace
