// Lines of time-table files as the aspect time table writes them: the banner with the zone in
// bytes 30-34, event lines with the date and time in fixed byte columns of the code page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/text_file_check.h"
#include "horoscope/tools/timetable_lines.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"

namespace {
using namespace TEV64nptKZ203jikihyou;

// The banner of the writer is 29 characters; the zone follows from byte 30.
const std::string Banner = "[Aspect Time] by VesmirothTEV";

// One line and what parsing it must give. Title set to nullptr skips the title check, and Event is
// what IsEventLine must answer. Dymd packs the date as year·10000 + month·100 + day, with the sign
// in front of the whole number: year -500, 15 March gives -5000315, not -5000000 + 315. Dhms packs
// the time the same way, so 10:20 gives 102000.
struct TLineCase {
    const char* Name;
    std::string Line;  // UTF-8
    int32_t Year, Month, Day, Hour, Minute, Second;
    double Dymd, Dhms;
    const char* Title;
    bool Event;
};

// Columns are counted in code-page bytes, not UTF-8 characters. Each label 年 月 日 時 分 is two bytes,
// so "2024年03月15日10時20分" fills bytes 1-22 and the title starts at byte 23. A seconds field moves
// it to byte 27, and a leading minus moves every column one byte right.
TEST(ParseTimeTableLine, ReadsTheByteColumnsOfEveryKindOfLine)
{
    const std::string sun = "\xee\x80\x80";   // U+E000, two bytes in the code page
    const std::string moon = "\xee\x80\x81";  // U+E001
    const std::string conj = "\xee\x80\x9f";  // U+E01F
    // Forty double-byte characters after a single blank run past the end of the title field. The
    // field ends inside the fortieth character, so the title must keep only the thirty-nine whole
    // ones.
    std::string fortyA;
    for (int i = 0; i < 40; ++i) fortyA += "あ";
    std::string thirtyNineA;
    for (int i = 0; i < 39; ++i) thirtyNineA += "あ";

    // Parsing does not validate. Month 13 and day 32 are still read into the fields, and only
    // IsEventLine turns them down. Labels of another language still give the date, but leave hour,
    // minute and second at 0.
    const TLineCase cases[] = {
        {"minutes, no seconds: title from byte 23",
         "2024年03月15日10時20分  " + sun + "t " + conj + moon + "n ", 2024, 3, 15, 10, 20, 0, 20240315, 102000,
         nullptr, true},
        {"seconds: title from byte 27",
         "2024年03月05日14時07分33秒  " + sun + "t " + conj + moon + "n ", 2024, 3, 5, 14, 7, 33, 20240305, 140733,
         nullptr, true},
        {"hour only: minute column blank, no minute label", "2024年03月15日10時  　  " + sun + " 0in" + moon + "t ",
         2024, 3, 15, 10, 0, 0, 20240315, 100000, nullptr, true},
        {"year -500 shifts every column by one byte", "-0500年03月15日06時05分  " + sun + "t ", -500, 3, 15, 6, 5, 0,
         -5000315, 60500, nullptr, true},
        {"year -500 with seconds", "-0500年03月05日06時05分09秒  " + sun + "t ", -500, 3, 5, 6, 5, 9, -5000305,
         60509, nullptr, true},
        {"year 0", "0000年01月01日00時00分  x", 0, 1, 1, 0, 0, 0, 101, 0, "x", true},
        {"labels of another language leave hour, minute and second 0", "2024- 03- 15  10h 20m 33s title", 2024, 3, 15, 0, 0,
         0, 20240315, 0, nullptr, true},
        {"banner line (index 0) has no date", Banner + "9    JST  2024/03/01", 0, 0, 0, 0, 0, 0, 0, 0, nullptr,
         false},
        {"subject line of transits", "  Transit", 0, 0, 0, 0, 0, 0, 0, 0, "", false},
        {"month 13 is no event", "2024年13月15日10時20分  x", 2024, 13, 15, 10, 20, 0, 20241315, 102000, "x", false},
        {"day 32 is no event", "2024年03月32日10時20分  x", 2024, 3, 32, 10, 20, 0, 20240332, 102000, "x", false},
        {"empty line", "", 0, 0, 0, 0, 0, 0, 0, 0, "", false},
        {"a title cut through a double-byte character drops the half",
         "2024年03月15日10時20分 " + fortyA, 2024, 3, 15, 10, 20, 0, 20240315, 102000, nullptr, true},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTimeTableLine r = ParseTimeTableLine(c.Line);
        EXPECT_EQ(r.Year, c.Year);
        EXPECT_EQ(r.Month, c.Month);
        EXPECT_EQ(r.Day, c.Day);
        EXPECT_EQ(r.Hour, c.Hour);
        EXPECT_EQ(r.Minute, c.Minute);
        EXPECT_EQ(r.Second, c.Second);
        EXPECT_EQ(r.Dymd, c.Dymd);
        EXPECT_EQ(r.Dhms, c.Dhms);
        // A null Title means the title is checked in the separate expectations below instead.
        if (c.Title) {
            EXPECT_EQ(r.Title, c.Title);
        }
        EXPECT_EQ(IsEventLine(r), c.Event);
    }

    // Titles: what follows the time text, blanks trimmed.
    EXPECT_EQ(ParseTimeTableLine("2024年03月15日10時20分  " + sun + "t " + conj + moon + "n ").Title,
              sun + "t " + conj + moon + "n");
    EXPECT_EQ(ParseTimeTableLine("2024年03月05日14時07分33秒  " + sun + "t ").Title, sun + "t");
    EXPECT_EQ(ParseTimeTableLine("-0500年03月15日06時05分  " + sun + "t ").Title, sun + "t");
    EXPECT_EQ(ParseTimeTableLine("2024年03月15日10時20分 " + fortyA).Title, thirtyNineA);
    // The title is taken at the fixed byte-23 column even on a line with no date. For the banner
    // this starts inside the 29-character banner text.
    EXPECT_EQ(ParseTimeTableLine(Banner + "9    JST  2024/03/01").Title, "rothTEV9    JST  2024/03/01");
}

// The byte parser reads the file's own code-page bytes, and the text parser reads their UTF-8
// conversion. Both must give the same date, time and title. The byte parser returns its title
// already converted to UTF-8.
TEST(ParseTimeTableLine, FileBytesAndTextAgree)
{
    // The labels as the file holds them in Shift-JIS: 時 8E 9E, 分 95 AA, 秒 95 62.
    const std::string bytes = "2024\x94\x4e" "03\x8c\x8e" "05\x93\xfa" "14\x8e\x9e" "07\x95\xaa" "33\x95\x62"
                              "  \xf0\x40t ";
    const TTimeTableLine b = ParseTimeTableLineBytes(bytes);
    EXPECT_EQ(b.Dymd, 20240305);
    EXPECT_EQ(b.Dhms, 140733);
    EXPECT_EQ(b.Title, "\xee\x80\x80t");
    const TTimeTableLine t = ParseTimeTableLine(rtl::FromAnsi(bytes));
    EXPECT_EQ(t.Dymd, b.Dymd);
    EXPECT_EQ(t.Dhms, b.Dhms);
    EXPECT_EQ(t.Title, b.Title);
}

// The zone is five bytes in hours from byte 30, turned into minutes. 5.01 h is 300.6 min, so it
// becomes 300 towards zero; -5.01 becomes -300 towards zero but -301 downwards. Only "9.123" of
// "9.123456" fits, giving 547.38, so 547. Empty or non-numeric text gives 0.
TEST(TimeTableZoneMinutes, ReadsFiveBytesFromByte30)
{
    struct TZoneCase {
        const char* Zone;
        int32_t Towards0, Downwards;
    };
    const TZoneCase cases[] = {
        {"9", 540, 540},      {"-5", -300, -300},  {"5.5", 330, 330},   {"5.75", 345, 345},   {"-5.75", -345, -345},
        {"0", 0, 0},          {"10.75", 645, 645}, {"-3.5", -210, -210}, {"5.01", 300, 300},  {"-5.01", -300, -301},
        {"", 0, 0},           {"JST", 0, 0},       {"9.123456", 547, 547},  // only "9.123" is read
    };
    for (const TZoneCase& c : cases) {
        SCOPED_TRACE(c.Zone);
        std::string banner = Banner + c.Zone;
        // Blanks pad the zone to its five bytes so the rest of the banner sits where the writer
        // puts it.
        if (std::string(c.Zone).size() < 5) banner += std::string(5 - std::string(c.Zone).size(), ' ');
        banner += "    JST  2024/03/01";
        EXPECT_EQ(TimeTableZoneMinutes(banner), c.Towards0);
        EXPECT_EQ(TimeTableZoneMinutes(banner, true), c.Downwards);
        // The byte-level reader must agree with the towards-zero rounding of the text reader.
        EXPECT_EQ(TimeTableZoneMinutesBytes(rtl::ToAnsi(banner)), c.Towards0);
    }
    EXPECT_EQ(TimeTableZoneMinutes("short"), 0) << "a line that ends before byte 30";
    // 99999 hours is held to 1440 minutes, one day.
    EXPECT_EQ(TimeTableZoneMinutes(Banner + "99999"), 1440) << "no zone beyond a day";
    EXPECT_EQ(TimeTableZoneMinutes(Banner + "9e999"), 0) << "beyond the double range is no number";
}

// A rectification table is told apart from an aspect table by the text at the start of its banner;
// a cut-off banner does not count.
TEST(RectifyTable, BannerAndMarks)
{
    EXPECT_TRUE(IsRectifyTable("[Rectify Aspects] by VesmirothTEV9    JST"));
    EXPECT_FALSE(IsRectifyTable(Banner + "9    JST"));
    EXPECT_FALSE(IsRectifyTable("[Rectify Aspects"));
    // "**" at bytes 25-26: after the minute label of an event line.
    EXPECT_TRUE(HasRectifyMark("2024年03月15日10時20分  **x"));
    // The mark must sit exactly after the minute label and two blanks. A "**" later in the line
    // does not count, and with a single blank the mark lands one byte early and does not count
    // either.
    EXPECT_FALSE(HasRectifyMark("2024年03月15日10時20分  x **"));
    EXPECT_FALSE(HasRectifyMark("2024年03月15日10時20分 **"));
    EXPECT_FALSE(HasRectifyMark(""));
}

// ---- time-table files, whole or damaged ------------------------------------------------------

// Names of their own: the test files of this folder are compiled together.
namespace asp_files {

namespace fs = std::filesystem;

/// Writes bytes to a file of this test's own; returns its path.
std::string WriteFile(const std::string& name, const std::string& bytes)
{
    // The folder carries the process id so parallel test runs do not share files. Within one run,
    // the same name is overwritten through trunc.
    const fs::path dir = fs::temp_directory_path() / ("timetable_lines_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / name).string();
    // The file is written in binary so line ends are not translated. The temporary stream closes
    // at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

/// UTF-8 lines as the file holds them: code page, CR LF after every line.
std::string FileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    // Every line, the last one included, gets CR LF after its code-page bytes, as the writer saves
    // them.
    for (const std::string& l : lines) bytes += rtl::ToAnsi(l) + "\r\n";
    return bytes;
}

const std::string Sun = "\xee\x80\x80", Moon = "\xee\x80\x81", Conj = "\xee\x80\x9f";

/// A table of transits as the aspect time table writes one: banner, subject, two events.
std::vector<std::string> TableLines()
{
    // The banner sets zone 9, then come the subject line and two events in December 2026.
    return {Banner + "9    JST  2026/12/01", "  Transit", "2026年12月03日10時20分  " + Sun + "t " + Conj + Moon + "n ",
            "2026年12月15日22時21分  " + Moon + "t " + Conj + Sun + "n "};
}

/// The table with line k replaced.
std::string With(size_t k, const std::string& line)
{
    // Here k counts from 0; the damage table below counts lines from 1 and passes Line - 1.
    std::vector<std::string> lines = TableLines();
    lines[k] = line;
    return FileBytes(lines);
}

// Sound files are read with both CR LF and LF-only line ends. Lines must come back as the
// code-page bytes of each line without its line end, blank lines included.
TEST(ReadTimeTableFile, TablesOfEveryFormTheWriterGivesAreReadWhole)
{
    // The expected bytes and every byte column depend on code page 932.
    ASSERT_EQ(rtl::CodePage(), 932);
    struct TSoundCase {
        const char* Name;
        std::vector<std::string> Lines;
    };
    const TSoundCase cases[] = {
        {"transits", TableLines()},
        {"a person and a harmonic on the subject line, seconds, an ingress",
         {Banner + "-3.5    NST  2024/03/01", "     試験 1980年05月05日12時30分 東京 " + Sun + "dh HN=2Ｋ調波",
          "2024年03月05日14時07分33秒  " + Sun + "t " + Conj + Moon + "n ", "2024年03月06日01時  　  " + Sun + " 0in" + Moon + "t "}},
        {"no event found", {Banner + "5.75    NPT  2024/03/01", "  Transit"}},
        {"year -500, 29 February, a leap second, midnight",
         {Banner + "0    UTC  2024/03/01", "  Transit", "-0500年02月29日23時59分60秒  x", "2016年12月31日00時00分00秒  y"}},
        {"a rectification table with its marks", {"[Rectify Aspects]" + std::string(12, ' ') + "9    JST  2024/03/01",
                                                  "  Transit", "2020年05月06日07時08分  **event"}},
        {"unit words of another language", {Banner + "9    JST  2024/03/01", "  Transit", "2024- 03- 15  10h 20m title"}},
        {"a blank line", {Banner + "9    JST  2024/03/01", "  Transit", "", "2024年03月15日10時20分  x", "  "}},
    };
    for (const TSoundCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> want;
        for (const std::string& l : c.Lines) want.push_back(rtl::ToAnsi(l));
        for (const bool lfOnly : {false, true}) {
            std::string bytes = FileBytes(c.Lines);
            // This removes every CR, leaving LF-only line ends.
            if (lfOnly) std::erase(bytes, '\r');
            const TTimeTableFile f = ReadTimeTableFile(WriteFile("sound.asp", bytes));
            EXPECT_EQ(f.Fault, TTimeTableFault::None) << (lfOnly ? "LF line ends" : "CR LF");
            EXPECT_EQ(f.Lines, want);
        }
    }
}

// The aspect time table writes tables of some hundred megabytes (a year of every point, some two
// million events): a table larger than any settings or birth-data file is still read whole.
TEST(ReadTimeTableFile, ATableOfAYearOfEveryPointIsRead)
{
    // The event takes 34 code-page bytes plus CR LF, 36 in all. So 80 MiB, 83886080 bytes, over 36
    // gives 2330168 events, about two and a third million.
    const std::string event = rtl::ToAnsi("2026年12月03日10時20分  " + Sun + "t " + Conj + Moon + "n ") + "\r\n";
    const size_t events = (size_t{80} << 20) / event.size();
    std::string bytes = FileBytes({Banner + "9    JST  2026/12/01", "  Transit"});
    bytes.reserve(bytes.size() + events * event.size());
    for (size_t i = 0; i < events; ++i) bytes += event;
    const TTimeTableFile f = ReadTimeTableFile(WriteFile("year.asp", bytes));
    // The 80 MiB source buffer is released once read, so only the parsed lines stay in memory.
    bytes.clear();
    bytes.shrink_to_fit();
    EXPECT_EQ(f.Fault, TTimeTableFault::None);
    // Two more lines than events: the banner and the subject line.
    EXPECT_EQ(f.Lines.size(), events + 2);
}

TEST(ReadTimeTableFile, DamagedFilesAreRefusedWithTheirCause)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    const std::string intact = FileBytes(TableLines());
    struct TDamageCase {
        std::string Name;
        std::string Bytes;
        TTimeTableFault Fault;
        int32_t Line = 0;
    };
    std::vector<TDamageCase> cases;
    for (const testsupport::TTextDamage& d : testsupport::TextDamages(intact)) {
        // Damages from the support list map to faults here: an empty result is Empty, the one
        // named "cut short" is CutShort, and every other is Garbled. None of them has a fault
        // line.
        const TTimeTableFault fault = d.Bytes.empty()                    ? TTimeTableFault::Empty
                                      : std::string(d.Name) == "cut short" ? TTimeTableFault::CutShort
                                                                           : TTimeTableFault::Garbled;
        cases.push_back({d.Name, d.Bytes, fault});
    }
    // Ten bytes end inside the banner itself.
    cases.push_back({"cut to 10 bytes", intact.substr(0, 10), TTimeTableFault::CutShort});
    // Even a whole banner with its line end is cut short; the "no event found" case above shows
    // that a banner plus a subject line is already sound.
    cases.push_back({"cut after the banner's line end", FileBytes({TableLines()[0]}), TTimeTableFault::CutShort});
    // The first number after the subject line made one no date has ("2026" of the first event).
    std::string huge = intact;
    huge.replace(huge.find("2026", huge.find("Transit")), 4, "99999999999");
    cases.push_back({"a year of eleven digits", huge, TTimeTableFault::BadLine, 3});
    // A date may have valid digits and still not exist. 30 February and 31 April are refused here,
    // though the parser above reads any month and day.
    const struct {
        const char* Name;
        size_t Line;
        std::string Text;
    } lines[] = {
        {"month 13", 3, "2026年13月03日10時20分  x"},
        {"month 0", 3, "2026年00月03日10時20分  x"},
        {"day 32", 4, "2026年12月32日10時20分  x"},
        {"30 February", 4, "2026年02月30日10時20分  x"},
        {"31 April", 3, "2026年04月31日10時20分  x"},
        {"hour 24", 3, "2026年12月03日24時20分  x"},
        {"minute 60", 4, "2026年12月03日10時60分  x"},
        {"second 61", 4, "2026年12月03日10時20分61秒  x"},
        {"a blank in the month", 3, "2026年 1月03日10時20分  x"},
        {"letters for the hour", 3, "2026年12月03日ab時20分  x"},
        {"a line of text", 4, "event"},
        {"a banner of another file", 1, "[Something] by VesmirothTEV9    JST"},
        {"a banner without a zone", 1, Banner + "     JST  2026/12/01"},
        {"a zone of a day", 1, Banner + "24    JST  2026/12/01"},
        {"a zone of eleven digits", 1, Banner + "99999999999    JST  2026/12/01"},
    };
    for (const auto& l : lines)
        cases.push_back({l.Name, With(l.Line - 1, l.Text),
                         l.Line == 1 ? TTimeTableFault::NoBanner : TTimeTableFault::BadLine, static_cast<int32_t>(l.Line)});

    for (const TDamageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = WriteFile("damaged.asp", c.Bytes);
        const TTimeTableFile f = ReadTimeTableFile(path);
        EXPECT_EQ(f.Fault, c.Fault);
        EXPECT_EQ(f.FaultLine, c.Line);
        EXPECT_TRUE(f.Lines.empty()) << "nothing of a damaged file is listed";
        // The message names the file as installed, the cause and what to do.
        const std::string text = TimeTableFileFaultText(path, f);
        // The message must name the file as InstalledPath shows it, the cause, and what to do
        // about it.
        EXPECT_NE(text.find("時期表ファイル " + TEV64vmqxcommA1::InstalledPath(path) + " を読めません（"), std::string::npos)
            << text;
        // The line number appears only for faults tied to a line.
        if (c.Line > 0) {
            EXPECT_NE(text.find(std::to_string(c.Line) + " 行目"), std::string::npos) << text;
        }
        EXPECT_NE(text.find("作り直すか、別の時期表ファイルを選んでください。"), std::string::npos) << text;
    }

    // The folder exists but the ".none" name was never written, so the fault is Missing rather
    // than Unreadable.
    const TTimeTableFile missing = ReadTimeTableFile(WriteFile("x.asp", "") + ".none");
    EXPECT_EQ(missing.Fault, TTimeTableFault::Missing);
    EXPECT_NE(TimeTableFileFaultText("out/none.asp", missing).find("ファイルがありません"), std::string::npos);
    // A sound file gives an empty message.
    EXPECT_EQ(TimeTableFileFaultText("out/x.asp", ReadTimeTableFile(WriteFile("ok.asp", intact))), "");

    // A folder under the name is told as a folder, not as a file without read permission.
    const std::string folder = WriteFile("x.asp", "") + ".folder";
    // Leftovers from an earlier case in the same process folder are removed so create_directory
    // can make the folder fresh.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const TTimeTableFile taken = ReadTimeTableFile(folder);
    EXPECT_EQ(taken.Fault, TTimeTableFault::Unreadable);
    const std::string text = TimeTableFileFaultText(folder, taken);
    EXPECT_NE(text.find("を開けません（ファイルではなくフォルダです）"), std::string::npos) << text;
    EXPECT_EQ(text.find("読み取り権限"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

// Lines no writer of a time table writes, and the encodings it was not saved in: refused with the
// line or the encoding named. A banner of 1 MiB was read without a word and listed whole, which
// kept its window from closing at once when cancelled; CR CR LF left a CR in every title.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

// A file that decodes but is not a time table must be refused, with the bad line or the encoding
// it was saved in named.
TEST(ReadTimeTableFile, OverlongLinesAndOtherEncodingsAreNamed)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    const std::string intact = FileBytes(TableLines());
    const std::string MiB(1 << 20, ' ');
    std::string crcrlf;
    // Each LF becomes CR LF, so every existing CR LF turns into CR CR LF.
    for (const char c : intact) crcrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The UTF-8 text is encoded as UTF-16LE; substr(2) below drops its first two bytes, which the
    // case name calls its mark.
    const std::string utf16 = testsupport::Utf16LE(rtl::FromAnsi(intact));
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Cause;
    } cases[] = {
        {"a banner with 1 MiB more", With(0, rtl::FromAnsi(FirstLine(intact)) + MiB), "1 行目が時期表の行ではありません"},
        {"a subject line of 1 MiB", With(1, "  Transit" + MiB), "2 行目が時期表の行ではありません"},
        {"saved with CR CR LF", crcrlf, "1 行目が時期表の行ではありません"},
        {"saved as UTF-8", rtl::FromAnsi(intact), "UTF-8 で保存されています"},
        {"saved as UTF-16 without its mark", utf16.substr(2), "UTF-16 で保存されています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = WriteFile("damaged.asp", c.Bytes);
        const TTimeTableFile f = ReadTimeTableFile(path);
        EXPECT_NE(f.Fault, TTimeTableFault::None);
        EXPECT_TRUE(f.Lines.empty()) << "nothing of a damaged file is listed";
        const std::string text = TimeTableFileFaultText(path, f);
        // rfind from position 0 checks that the message begins with this text, not merely that it
        // contains it.
        EXPECT_EQ(text.rfind("時期表ファイル " + TEV64vmqxcommA1::InstalledPath(path) + " を読めません（", 0), 0u)
            << text.substr(0, 300);
        EXPECT_NE(text.find(c.Cause), std::string::npos) << text.substr(0, 300);
    }
}

}  // namespace asp_files

}  // namespace
