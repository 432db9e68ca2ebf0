// The input window's decisions without the window: period presets, the hand-over reader, the
// resolution switch, the access code, the number fields and the output path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "timetable/input/input_logic.h"
#include "timetable/settings/texts.h"

using namespace TEV64timeasp1;

namespace {

// Makes an empty folder for one test under the system temp folder and returns it with a trailing
// slash, so callers can append file names directly. The process id keeps test runs that share the
// temp folder apart, and removing the folder first clears files left by an earlier run.
std::string TempFolder(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("timeasp_input_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

// Binary mode keeps the "\r\n" line ends byte for byte, and trunc lets the access-code test
// overwrite the same file with new content.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

TEST(PeriodEndText, PresetsFromTheStartField)
{
    struct TCase {
        const char* Name;
        int32_t Mode;
        const char* Start;
        int32_t Preset;
        const char* Want;
    };
    // Mode 0 is a date and mode 1 an age in years. "20240131" plus a month gives "20240231"
    // because the day is not carried. Yet "20240231" plus a year gives "20250302", because the
    // start is first carried to 2 March 2024. In age mode, 7 days from 30 is 30 + 7/365.2422 =
    // 30.019165…, shown to five decimals as "30.01917".
    const TCase cases[] = {
        {"no preset: the start itself", 0, "20240115", -1, "20240115"},
        {"7 days over a leap day", 0, "20240226", Preset7Days, "20240304"},
        {"7 days in a common year", 0, "20230226", Preset7Days, "20230305"},
        {"7 days over the year's end", 0, "20231228", Preset7Days, "20240104"},
        {"a month keeps the 31st", 0, "20240131", Preset1Month, "20240231"},
        {"a month from December", 0, "20241215", Preset1Month, "20250115"},
        {"the start normalised first", 0, "20240231", Preset1Year, "20250302"},
        {"100 years", 0, "19991231", Preset100Years, "20991231"},
        {"7 days in age mode", 1, "30", Preset7Days, "30.01917"},
        {"a month in age mode", 1, "0", Preset1Month, "0.08488"},
        {"50 years from an empty age", 1, "", Preset50Years, "50"},
        {"a malformed age counts as 0", 1, "abc", Preset2Years, "2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // 0.375 is the zone in days, 9 hours, the same value the hand-over tests use.
        EXPECT_EQ(PeriodEndText(c.Mode, c.Start, c.Preset, 0.375), c.Want);
    }
}

TEST(PeriodEndText, SevenDaysAreTheAgePresetInYears)
{
    // 7 days of a tropical year of 365.2422 days, to the five decimals the age preset keeps
    EXPECT_NEAR(AgePresetYears[Preset7Days], 7 / 365.2422, 5e-6);
    // The month preset is 31 days: 31/365.2422 = 0.084875…, which is the "0.08488" expected in the
    // age-mode case above.
    EXPECT_NEAR(AgePresetYears[Preset1Month], 31 / 365.2422, 5e-6);
}

// Builds a hand-over line: date, time, longitude and latitude, then place, name and remark in
// quotes and a sex digit. ToAnsi turns it into code-page bytes, so the reader must convert the
// texts back to give "東京".
std::string HandOverLineBytes(const std::string& date, const std::string& time, const std::string& place,
                              const std::string& name, const std::string& remark, int sex)
{
    return rtl::ToAnsi(date + " " + time + "  139.770  035.700 \"" + place + "\",\"" + name + "\",\"" + remark + "\"," +
                       std::to_string(sex));
}

TEST(HandOver, ALineInUniversalTimeBecomesLocalTime)
{
    // 03:30:00 UT plus the 9-hour zone gives 12:30:00, read as the integer 123000.
    const auto r = HandOverLine(HandOverLineBytes("19800505", "033000", "東京", "試験 太郎", "備考", 1), 0.375);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Dymd, 19800505);
    EXPECT_EQ(r->Dhms, 123000);
    EXPECT_DOUBLE_EQ(r->Dlon, 139.77);
    EXPECT_DOUBLE_EQ(r->Dlat, 35.7);
    EXPECT_EQ(r->Dnat, "東京");
    EXPECT_EQ(r->Dnam, "試験 太郎");
    EXPECT_EQ(r->Dnay, "備考");
    EXPECT_EQ(r->Dsex, 1);

    // the day changes with the zone
    const auto late = HandOverLine(HandOverLineBytes("19991231", "200000", "a", "b", "c", 0), 0.375);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Dymd, 20000101);
    EXPECT_EQ(late->Dhms, 50000);
}

TEST(HandOver, SeparatorScansStopAtTheLineEnd)
{
    struct TCase {
        const char* Name;
        std::string Tail;
        const char* Place;
        const char* Name_;
        const char* Remark;
        int Sex;
    };
    // A missing closing separator leaves the field running to the line end. A line without any
    // quote gives three empty texts, and a sex field that is no digit reads as 0.
    const TCase cases[] = {
        {"no remark separator", "\"p\",\"n\",\"r", "p", "n", "r", 0},
        {"no name separator", "\"p\",\"nnn", "p", "nnn", "", 0},
        {"no quote at all", " loose text", "", "", "", 0},
        {"no sex digit", "\"p\",\"n\",\"r\",x", "p", "n", "r", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto r = HandOverLine("19800505 033000  139.770  035.700 " + c.Tail, 0.375);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Dnat, c.Place);
        EXPECT_EQ(r->Dnam, c.Name_);
        EXPECT_EQ(r->Dnay, c.Remark);
        EXPECT_EQ(r->Dsex, c.Sex);
    }
    // a place that runs on for thousands of bytes is cut where the scan stops
    const auto longPlace = HandOverLine("19800505 033000  139.770  035.700 \"" + std::string(5000, 'x'), 0.375);
    ASSERT_TRUE(longPlace);
    EXPECT_LT(longPlace->Dnat.size(), 514u);
    EXPECT_TRUE(longPlace->Dnam.empty());
    // without its four numbers a line is no person
    EXPECT_FALSE(HandOverLine("19800505 033000 \"p\",\"n\",\"r\",0", 0.375));
    EXPECT_FALSE(HandOverLine("", 0.375));
}

TEST(HandOver, OneThreeAndTwoHundredTwoPersons)
{
    const std::string dir = TempFolder("handover");
    struct TCase {
        int Lines;
        size_t Persons;
        int Ignored;
    };
    // 202 lines give 201 persons with 1 line ignored, so the reader stops taking persons at 201.
    // The last person kept is then "n200".
    for (const TCase c : {TCase{1, 1, 0}, TCase{3, 3, 0}, TCase{202, 201, 1}}) {
        SCOPED_TRACE(c.Lines);
        std::string bytes;
        for (int i = 0; i < c.Lines; ++i)
            bytes += HandOverLineBytes("19800505", "033000", "p", "n" + std::to_string(i), "r", i % 3) + "\r\n";
        WriteBytes(dir + "NatDTemp.tmp", bytes);
        const THandOver h = ReadHandOver(dir + "NatDTemp.tmp", 0.375);
        ASSERT_EQ(h.Persons.size(), c.Persons);
        EXPECT_EQ(h.LinesIgnored, c.Ignored);
        EXPECT_EQ(h.Persons.back().Dnam, "n" + std::to_string(c.Persons - 1));
    }
    // A file that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(ReadHandOver(dir + "missing.tmp", 0.375).Persons.empty());
}

TEST(NextResolution, SixNeedsTheCodeAndEightWrapsToZero)
{
    int asked = 0;
    // Each callback counts how often the code is asked for, then answers right or wrong through
    // the comma operator.
    const auto right = [&] { return ++asked, true; };
    const auto wrong = [&] { return ++asked, false; };
    uint8_t r = 0;
    // Steps 0 to 5 are taken without asking for the code.
    for (int click = 1; click <= 5; ++click) r = NextResolution(r, right);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(asked, 0);
    // Only the step from 5 to 6 asks. The steps from 6 to 7 and from 7 back to 0 do not, so the
    // count stays at 1.
    r = NextResolution(r, right);
    EXPECT_EQ(r, 6);
    EXPECT_EQ(asked, 1);
    r = NextResolution(r, right);
    EXPECT_EQ(r, 7);
    r = NextResolution(r, right);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(asked, 1);
    // A wrong code at 5 sends the resolution back to 0, not on to 6.
    EXPECT_EQ(NextResolution(5, wrong), 0);

    // Resolutions 0 to 5 share the 5-minute note, 6 means minutes and 7 seconds.
    EXPECT_EQ(ResolutionNoteText(0), TextResolution5Minutes);
    EXPECT_EQ(ResolutionNoteText(5), TextResolution5Minutes);
    EXPECT_EQ(ResolutionNoteText(6), TextResolutionMinutes);
    EXPECT_EQ(ResolutionNoteText(7), TextResolutionSeconds);
}

TEST(AccessCode, ComparedExactlyWithTheSuitesSetting)
{
    const std::string dir = TempFolder("code");
    // The setting line holds the code after "PAS:=". The cases show the typed text must equal it
    // exactly: case counts, a prefix or longer text fails, and a leading blank in the typed text
    // is not trimmed.
    WriteBytes(dir + AccessCodeFileName, "PAS:= Kodewrt\r\n");
    struct TCase {
        const char* Typed;
        bool Opens;
    };
    for (const TCase c : {TCase{"Kodewrt", true}, TCase{"kodewrt", false}, TCase{"Kodewr", false},
                          TCase{"Kodewrtx", false}, TCase{" Kodewrt", false}, TCase{"", false}}) {
        EXPECT_EQ(AccessCodeMatches(dir, c.Typed), c.Opens) << c.Typed;
    }
    // no file, or a file without a code, opens nothing
    WriteBytes(dir + AccessCodeFileName, "PAS:=   \r\n");
    EXPECT_FALSE(AccessCodeMatches(dir, ""));
    std::filesystem::remove(dir + AccessCodeFileName);
    EXPECT_FALSE(AccessCodeMatches(dir, "Kodewrt"));
}

TEST(ReadNumberFields, TheFirstFieldThatIsNoNumberIsNamed)
{
    struct TCase {
        const char* Name;
        TNumberFields Fields;
        int32_t Text;
    };
    // Fields are checked in order, and the text of the first failing one is returned, so "?" in
    // both orb and HN names the orb. The orb must lie above 0 and at most 3. A degree of -1 or
    // 30.5 is refused. HN must lie from 1 to 1000. A comma decimal, a trailing unit or letters
    // fail the field.
    const TCase cases[] = {
        {"all numbers", {"20240101", "20240108", "0.10", "12.5", "3"}, 0},
        {"blanks around are fine", {" 20240101 ", "20240108", "1", "0", " 1 "}, 0},
        {"period start", {"2024/01/01", "20240108", "0.10", "0", "1"}, TextPeriodNoNumber},
        {"period end", {"20240101", "", "0.10", "0", "1"}, TextPeriodNoNumber},
        {"orb", {"20240101", "20240108", "abc", "0", "1"}, TextOrbNoNumber},
        {"orb with a comma", {"20240101", "20240108", "0,5", "0", "1"}, TextOrbNoNumber},
        {"degree", {"20240101", "20240108", "0.10", "x", "1"}, TextDegreeNoNumber},
        {"HN", {"20240101", "20240108", "0.10", "0", ""}, TextHNNoNumber},
        {"orb before HN", {"20240101", "20240108", "?", "0", "?"}, TextOrbNoNumber},
        // a number with more after it, or outside the field's range, is no value of the field
        {"orb 3x.5", {"20240101", "20240108", "3x.5", "0", "1"}, TextOrbNoNumber},
        {"orb 0", {"20240101", "20240108", "0", "0", "1"}, TextOrbNoNumber},
        {"orb above 3", {"20240101", "20240108", "3.01", "0", "1"}, TextOrbNoNumber},
        {"orb 3 is the widest", {"20240101", "20240108", "3", "0", "1"}, 0},
        {"negative degree", {"20240101", "20240108", "0.10", "-1", "1"}, TextDegreeNoNumber},
        {"degree past the sign", {"20240101", "20240108", "0.10", "30.5", "1"}, TextDegreeNoNumber},
        {"degree with its unit", {"20240101", "20240108", "0.10", "12度", "1"}, TextDegreeNoNumber},
        {"HN 0", {"20240101", "20240108", "0.10", "0", "0"}, TextHNNoNumber},
        {"HN above 1000", {"20240101", "20240108", "0.10", "0", "1001"}, TextHNNoNumber},
        {"HN beyond the doubles", {"20240101", "20240108", "0.10", "0", "1e999"}, TextHNNoNumber},
        {"HN 12th", {"20240101", "20240108", "0.10", "0", "12th"}, TextHNNoNumber},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNumbers n;
        // -7 is a marker: when a field fails, HN must still hold it, which shows no value was
        // written.
        n.HN = -7;
        EXPECT_EQ(ReadNumberFields(c.Fields, n), c.Text);
        if (c.Text != 0) {
            EXPECT_EQ(n.HN, -7) << "values kept on failure";
        }
    }
    TNumbers n;
    ASSERT_EQ(ReadNumberFields({"20240101", "20240108", "0.10", "12.5", "3"}, n), 0);
    EXPECT_EQ(n.PeriodStart, 20240101);
    EXPECT_EQ(n.PeriodEnd, 20240108);
    EXPECT_DOUBLE_EQ(n.Orb, 0.1);
    EXPECT_DOUBLE_EQ(n.Degree, 12.5);
    EXPECT_DOUBLE_EQ(n.HN, 3);
}

// The period fields as the search takes them: a date is carried into the real date it names and
// shown so; an age is a number of years; anything else, or a moment the calendars cannot show,
// is refused and leaves the period as it was.
TEST(ReadPeriod, DatesAreCarriedAndWhatIsNoPeriodIsRefused)
{
    // The person's birth moment is passed with the fields. With it an age of 100 years is taken,
    // while 9000 or 1e300 is refused.
    NatalDataRecord person;
    person.Dymd = 19840210;
    person.Dhms = 53000;
    struct TCase {
        const char* Name;
        int32_t Mode;
        const char* Start;
        const char* End;
        bool Taken;
        const char* WantStart;
        const char* WantEnd;
    };
    // "20241345" is month 13, which is January 2025, plus 45 days, which gives 14 February. Day 0
    // of March 2024 is 29 February, a leap day. "-5000301" is year -500, 1 March, shown padded as
    // "-05000301". Ages are kept as typed, blanks included.
    const TCase cases[] = {
        {"real dates", 0, "20240101", "20241231", true, "20240101", "20241231"},
        {"30 February is 1 March", 0, "20240230", "20240330", true, "20240301", "20240330"},
        {"31 April is 1 May", 0, "20230101", "20230431", true, "20230101", "20230501"},
        {"month 13 day 45", 0, "20241345", "20250301", true, "20250214", "20250301"},
        {"day 0 is the last of the month before", 0, "20240300", "20240301", true, "20240229", "20240301"},
        {"blanks around", 0, " 20240101 ", "20240102", true, "20240101", "20240102"},
        {"a negative year", 0, "-5000301", "-4991231", true, "-05000301", "-04991231"},
        {"no number", 0, "2024-01-01", "20240102", false, "", ""},
        {"digits with more after them", 0, "20240101x", "20240102", false, "", ""},
        {"a fraction of a day", 0, "20240101.5", "20240102", false, "", ""},
        {"nine digits", 0, "202401011", "20240102", false, "", ""},
        {"an empty end", 0, "20240101", "", false, "", ""},
        {"beyond the calendars' years", 0, "99991231", "99991345", false, "", ""},
        {"ages", 1, "0", "100", true, "0", "100"},
        {"fractional ages", 1, "12.5", " 30.25 ", true, "12.5", " 30.25 "},
        {"an age that is no number", 1, "10y", "20", false, "", ""},
        {"an age beyond the calendars", 1, "0", "9000", false, "", ""},
        {"an age beyond every year", 1, "0", "1e300", false, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPeriod p;
        // "kept" marks the old text, to show that a refused period leaves TPeriod unchanged.
        p.StartText = "kept";
        ASSERT_EQ(ReadPeriod(c.Mode, c.Start, c.End, person, 0.375, p), c.Taken);
        if (!c.Taken) {
            EXPECT_EQ(p.StartText, "kept");
            continue;
        }
        EXPECT_EQ(p.StartText, c.WantStart);
        EXPECT_EQ(p.EndText, c.WantEnd);
        // The numeric start and end must equal the shown text read back as a number, with -1 as
        // the default.
        EXPECT_EQ(p.Start, rtl::StrToFloatDef(c.WantStart, -1));
        EXPECT_EQ(p.End, rtl::StrToFloatDef(c.WantEnd, -1));
    }
}

TEST(OutputPathOf, ExtensionAndFolderAddedWhereMissing)
{
    struct TCase {
        const char* Name;
        const char* Want;
    };
    // A bare name gets the given folder and ".asp". A name that has an extension keeps it. A name
    // with its own folder keeps that folder. A backslash becomes "/", and a dot in a folder name
    // does not count as an extension.
    for (const TCase c : {TCase{"timeasp", "/out/timeasp.asp"}, TCase{"table.txt", "/out/table.txt"},
                          TCase{"/tmp/x", "/tmp/x.asp"}, TCase{"sub\\x", "sub/x.asp"},
                          TCase{"dir.d/x", "dir.d/x.asp"}}) {
        EXPECT_EQ(OutputPathOf(c.Name, "/out/"), c.Want) << c.Name;
    }
}

TEST(EpochYear, NegativeCenturiesGiveNegativeYears)
{
    // The sign of the century applies to the whole year: (-2, 28) gives -228, not -200 + 28 =
    // -172, and (-200, 0) gives -20000.
    EXPECT_EQ(EpochYear(2, 28), 228);
    EXPECT_EQ(EpochYear(-2, 28), -228);
    EXPECT_EQ(EpochYear(0, 5), 5);
    EXPECT_EQ(EpochYear(-200, 0), -20000);
}

}  // namespace
