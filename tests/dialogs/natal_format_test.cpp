/*
 * Pins the two text layouts of a birth data line, native fixed columns and CSV, and the check that
 * decides whether a record can be written. NatalLineNative and NatalLineCsv write a record given
 * in local time at a zone as universal time. ParseNatalLineNative and ParseNatalLineCsv read it
 * back into local time at the zone they are given, returning an empty string on success and a
 * reason otherwise. NatalRecordProblem refuses content a line cannot hold, and IsNatalCsvName
 * tells CSV files by their extension.
 */
#include <gtest/gtest.h>

#include "dialogs/birthdata/birthdata.h"
#include "platform/rtl/codepage.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using namespace TEV64vmqxcommC1;

// Zones are fractions of a day: 9 / 24 = 0.375.
constexpr double Jst = 0.375;  // +09:00 in days

// Lines worked out by hand from the layouts: universal time = local time - zone, columns
// 1-8 date, 10-15 time, 17-24 longitude, 26-33 latitude, 35 the quote that opens the place.
struct TLineCase {
    const char* Name;
    NatalDataRecord Rec;  // local time at Zone
    // Zone in days; local time minus this gives the universal time the lines hold.
    double Zone;
    const char* Native;
    const char* Csv;
};

// Each case is a worked subtraction: 12:30 at +09:00 is 03:30 UT, 2000-03-01 05:00 at +08:45 is
// 20:15 on 2000-02-29, and 23:59:59 on 31 December of year -1 at -01:00 is 00:59:59 on 1 January
// of year 0. A negative year puts its sign before the whole date, so 15 March of year -500 is
// -5000315, written -05000315.
const TLineCase LineCases[] = {
    {"year -500 at +09:00, west longitude",
     {-5000315, 120000, -5.5, 51.5, "テスト", "アテネ", "紀元前", 2, false}, Jst,
     "-05000315 030000 -005.500  051.500 \"アテネ\",\"テスト\",\"紀元前\",2",
     "-05000315,030000,-005.500, 051.500,\"アテネ\",\"テスト\",\"紀元前\",2"},
    {"1980 noon-thirty JST goes to 03:30 UT",
     {19800101, 123000, 139.767, 35.681, "山田太郎", "東京都千代田区", "", 0, false}, Jst,
     "19800101 033000  139.767  035.681 \"東京都千代田区\",\"山田太郎\",\"\",0",
     "19800101,033000, 139.767, 035.681,\"東京都千代田区\",\"山田太郎\",\"\",0"},
    {"+08:45 crosses back into the leap day",
     {20000301, 50000, 0.5, -0.5, "ﾊﾝｶｸ", "X", "r", 1, false}, 8.75 / 24,
     "20000229 201500  000.500 -000.500 \"X\",\"ﾊﾝｶｸ\",\"r\",1",
     "20000229,201500, 000.500,-000.500,\"X\",\"ﾊﾝｶｸ\",\"r\",1"},
    {"-05:00 runs into the next UT day",
     {20001231, 220000, -74.006, 40.713, "全角　空白", "ニューヨーク", "備考,コンマ", 1, false}, -5.0 / 24,
     "20010101 030000 -074.006  040.713 \"ニューヨーク\",\"全角　空白\",\"備考,コンマ\",1",
     "20010101,030000,-074.006, 040.713,\"ニューヨーク\",\"全角　空白\",\"備考,コンマ\",1"},
    {"year -1 at -01:00 becomes year 0 in UT",
     {-11231, 235959, 10, 20, "n", "p", "", 0, false}, -1.0 / 24,
     "00000101 005959  010.000  020.000 \"p\",\"n\",\"\",0",
     "00000101,005959, 010.000, 020.000,\"p\",\"n\",\"\",0"},
    {"tab inside a remark",
     {19700101, 0, 1, 2, "n", "p", "a\tb", 0, false}, 0,
     "19700101 000000  001.000  002.000 \"p\",\"n\",\"a\tb\",0",
     "19700101,000000, 001.000, 002.000,\"p\",\"n\",\"a\tb\",0"},
    {"year 0 leap day at UT",
     {229, 0, 0, 0, "", "", "", 9, false}, 0,
     "00000229 000000  000.000  000.000 \"\",\"\",\"\",9",
     "00000229,000000, 000.000, 000.000,\"\",\"\",\"\",9"},
};

// Compares every field a line carries; the record's final flag never appears in a line and is left
// out.
bool SameRecord(const NatalDataRecord& a, const NatalDataRecord& b)
{
    return a.Dymd == b.Dymd && a.Dhms == b.Dhms && a.Dlon == b.Dlon && a.Dlat == b.Dlat && a.Dnam == b.Dnam &&
           a.Dnat == b.Dnat && a.Dnay == b.Dnay && a.Dsex == b.Dsex;
}

TEST(NatalLine, WritesFixedColumnsAndReadsBackUnchanged)
{
    for (const TLineCase& c : LineCases) {
        SCOPED_TRACE(c.Name);
        // Writing must give the hand-worked line exactly, and parsing at the same zone must give
        // back the local record, so each case checks both directions.
        EXPECT_EQ(NatalLineNative(c.Rec, c.Zone), c.Native);
        EXPECT_EQ(NatalLineCsv(c.Rec, c.Zone), c.Csv);
        NatalDataRecord back;
        EXPECT_EQ(ParseNatalLineNative(c.Native, c.Zone, back), "");
        EXPECT_TRUE(SameRecord(back, c.Rec));
        NatalDataRecord backCsv;
        EXPECT_EQ(ParseNatalLineCsv(c.Csv, c.Zone, backCsv), "");
        EXPECT_TRUE(SameRecord(backCsv, c.Rec));
        // Every case is also one the writer accepts in the native layout.
        EXPECT_EQ(NatalRecordProblem(c.Rec, false, c.Zone), "");
    }
}

TEST(NatalLine, NativeColumnsAreBytesOfTheCodePage)
{
    const std::string ansi = rtl::ToAnsi(LineCases[1].Native);
    // Indices count from zero, so byte 8 is column 9, the blank after the date. ToAnsi is needed
    // because columns count code-page bytes, not characters.
    EXPECT_EQ(ansi[8], ' ');  // row 2: the 1980 record
    EXPECT_EQ(ansi[15], ' ');
    EXPECT_EQ(ansi[24], ' ');
    EXPECT_EQ(ansi[33], ' ');
    EXPECT_EQ(ansi[34], '"');
    // 東京都千代田区 is seven double-byte characters: the closing quote sits at byte 35 + 14.
    EXPECT_EQ(ansi.substr(49, 3), "\",\"");
}

TEST(NatalLine, CoordinatesAreRoundedToThreeDecimals)
{
    // 139.7666 rounds up to 139.767; numbers take a sign place and three integer digits, so -5.5
    // prints as -005.500.
    NatalDataRecord r{19700101, 0, 139.7666, -5.5, "a", "b", "", 0, false};
    EXPECT_EQ(NatalLineNative(r, 0), "19700101 000000  139.767 -005.500 \"b\",\"a\",\"\",0");
    EXPECT_EQ(NatalLineCsv(r, 0), "19700101,000000, 139.767,-005.500,\"b\",\"a\",\"\",0");
}

TEST(NatalLine, ReadingInAnotherZoneShiftsByTheZoneDifference)
{
    const NatalDataRecord& r = LineCases[1].Rec;  // 12:30 JST
    NatalDataRecord utc;
    // Written at +09:00, the line holds 03:30 UT; read at zone 0, the local time is that same
    // 03:30.
    ASSERT_EQ(ParseNatalLineNative(NatalLineNative(r, Jst), 0, utc), "");
    EXPECT_EQ(utc.Dymd, 19800101);
    EXPECT_EQ(utc.Dhms, 33000);
}

TEST(NatalLineCsv, QuotedCommaStaysInItsField)
{
    struct TCsvCase { const char* Name; const char* Line; const char* Place; const char* NameField; int Sex; };
    // Quotes keep commas inside a field, older unquoted lines still read, and a line whose quotes
    // do not pair is split on plain commas, giving the place a b.
    const TCsvCase cases[] = {
        {"comma inside a quoted name", "19700101,000000, 139.767, 035.681,\"東京\",\"山田,太郎\",\"r\",1", "東京", "山田,太郎", 1},
        {"two kanji place", "19700101,000000, 1, 2,\"東京\",\"n\",\"\",0", "東京", "n", 0},
        {"old unquoted fields", "19700101,000000,1,2,札幌,名前,備考,2", "札幌", "名前", 2},
        {"unpaired quote falls back to plain commas", "19700101,000000,1,2,\"a\"b\",\"n\",\"\",0", "a b", "n", 0},
    };
    for (const TCsvCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NatalDataRecord r;
        ASSERT_EQ(ParseNatalLineCsv(c.Line, 0, r), "");
        EXPECT_EQ(r.Dymd, 19700101);
        EXPECT_EQ(r.Dnat, c.Place);
        EXPECT_EQ(r.Dnam, c.NameField);
        EXPECT_EQ(r.Dsex, c.Sex);
    }
}

TEST(NatalLine, MalformedLinesAreReportedAndLeaveTheRecord)
{
    struct TBadCase { const char* Name; bool Csv; const char* Line; };
    const TBadCase cases[] = {
        {"native sex is no digit", false, "19700101 000000  001.000  002.000 \"p\",\"n\",\"r\",x"},
        {"native sex missing", false, "19700101 000000  001.000  002.000 \"p\",\"n\",\"r\","},
        {"native missing separator", false, "19700101 000000  001.000  002.000 \"p\" \"n\",\"r\",0"},
        {"native no opening quote", false, "19700101 000000  001.000  002.000 p"},
        {"native date not a number", false, "1970O101 000000  001.000  002.000 \"p\",\"n\",\"r\",0"},
        {"native too few numbers", false, "19700101 000000"},
        {"native text after the sex", false, "19700101 000000  001.000  002.000 \"p\",\"n\",\"r\",0 extra"},
        {"csv too few commas", true, "19700101,000000,1,2,\"p\",\"n\""},
        {"csv sex no digit", true, "19700101,000000,1,2,\"p\",\"n\",\"r\",m"},
        {"csv date not a number", true, "abc,000000,1,2,\"p\",\"n\",\"r\",0"},
        {"csv empty line", true, ""},
    };
    for (const TBadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The record is filled with markers first; a failed parse must return a reason and leave
        // them.
        NatalDataRecord r{1, 2, 3, 4, "keep", "keep", "keep", 1, true};
        const std::string why = c.Csv ? ParseNatalLineCsv(c.Line, 0, r) : ParseNatalLineNative(c.Line, 0, r);
        EXPECT_NE(why, "");
        EXPECT_EQ(r.Dnam, "keep");
        EXPECT_EQ(r.Dymd, 1);
    }
}

TEST(NatalRecordProblem, RefusesWhatTheFormCannotHold)
{
    struct TProblemCase { const char* Name; NatalDataRecord Rec; bool Csv; bool Refused; };
    // 230 bytes of name, the 13 double-byte characters of the place (26 bytes) and the 10-byte
    // remark make 266 bytes of text, which native refuses and CSV accepts.
    const std::string long200(230, 'a');
    // A double quote or a quoted separator would end a field early, and a line break would split
    // the line, while a tab is kept. CSV refuses a trailing blank that native keeps, and sex must
    // be a single digit.
    const TProblemCase cases[] = {
        {"plain record", {19700101, 120000, 1, 2, "山田", "東京", "備考", 1, false}, false, false},
        {"double quote in a name", {19700101, 0, 0, 0, "a\"b", "", "", 0, false}, false, true},
        {"separator in a place", {19700101, 0, 0, 0, "", "x\",\"y", "", 0, false}, true, true},
        {"line break in a remark", {19700101, 0, 0, 0, "", "", "a\r\nb", 0, false}, false, true},
        {"tab inside a remark", {19700101, 0, 0, 0, "", "", "a\tb", 0, false}, true, false},
        {"character CP932 lacks", {19700101, 0, 0, 0, "\xF0\x9F\x98\x80", "", "", 0, false}, false, true},
        {"blank at the end in CSV", {19700101, 0, 0, 0, "name ", "", "", 0, false}, true, true},
        {"blank at the end is kept in native", {19700101, 0, 0, 0, "name ", "", "", 0, false}, false, false},
        {"comma is fine in CSV", {19700101, 0, 0, 0, "a,b", "", "", 0, false}, true, false},
        {"native text part over 256 bytes", {19700101, 0, 0, 0, long200, "東京都千代田区丸の内一丁目", "abcdefghij", 0, false}, false, true},
        {"same text is fine in CSV", {19700101, 0, 0, 0, long200, "東京都千代田区丸の内一丁目", "abcdefghij", 0, false}, true, false},
        {"sex 10", {19700101, 0, 0, 0, "", "", "", 10, false}, false, true},
        {"month 13", {19701301, 0, 0, 0, "", "", "", 0, false}, false, true},
        {"fraction of a second", {19700101, 120000.5, 0, 0, "", "", "", 0, false}, false, true},
        {"61st minute", {19700101, 126100, 0, 0, "", "", "", 0, false}, false, true},
    };
    for (const TProblemCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(!NatalRecordProblem(c.Rec, c.Csv, Jst).empty(), c.Refused);
    }
}

TEST(IsNatalCsvName, ExtensionInAnyCase)
{
    // Only the final extension counts, in any letter case; a folder named .csv and a bare csv with
    // no dot do not count.
    EXPECT_TRUE(IsNatalCsvName("/a/b/x.csv"));
    EXPECT_TRUE(IsNatalCsvName("X.CSV"));
    EXPECT_FALSE(IsNatalCsvName("x.csv.dat"));
    EXPECT_FALSE(IsNatalCsvName("/a.csv/x"));
    EXPECT_FALSE(IsNatalCsvName("csv"));
}

}  // namespace
