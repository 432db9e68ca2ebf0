// Lines of the time-table file: golden code-page bytes of every line kind, and every line read
// back by the time-table reader of the horoscope programs.
#include <gtest/gtest.h>

#include <string>

#include "core/timescale.h"
#include "horoscope/tools/timetable_lines.h"
#include "platform/rtl/codepage.h"
#include "timetable/settings/table_lines.h"

namespace {
using namespace TEV64timeout;
namespace Reader = TEV64nptKZ203jikihyou;

// Symbol-font characters (UTF-8) used below.
const std::string Sun = "\uE000", Moon = "\uE001", Mars = "\uE004", Pt5 = "\uE005";
const std::string Conj = "\uE01F", Sext = "\uE020", Asp3 = "\uE022", Opp = "\uE023", Parallel = "\uE02C";
const std::string Aries = "\uE02F", Cancer = "\uE032", Pisces = "\uE03A";
const std::string Ideographic = "\u3000";

// Zones are given in days: +9 hours is 0.375.
constexpr double Zone9 = 9.0 / 24, ZoneM5 = -5.0 / 24, Zone55 = 5.5 / 24;

// Turns a local calendar moment in the given zone into the ephemeris time the line coders take.
int64_t Local(double y, double mo, double d, double h, double mi, double s, double zone)
{
    return TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, mi, s, zone, 0);
}

TEST(TimeTableLines, HeaderCarriesTheZoneFromByte30ForTheReaders)
{
    const struct {
        double ZoneDays;
        const char* Name;
        std::string Expected;
        int32_t ReaderMinutes;
    } cases[] = {
        {Zone9, "JST", "[Aspect Time] by VesmirothTEV9    JST  2026/12/14", 540},
        {ZoneM5, "EST", "[Aspect Time] by VesmirothTEV-5    EST  2026/12/14", -300},
        {Zone55, "IST", "[Aspect Time] by VesmirothTEV5.5    IST  2026/12/14", 330},
        {9.75 / 24, "ACST", "[Aspect Time] by VesmirothTEV9.75    ACST  2026/12/14", 585},
        {0, "日本標準時", "[Aspect Time] by VesmirothTEV0    日本標準時  2026/12/14", 0},
    };
    // The zone follows "VesmirothTEV" in hours without trailing zeros. The reader turns it back
    // into minutes, as 9.75 gives 585.
    for (const auto& c : cases) {
        const std::string line = TimeAspHeaderLine(c.ZoneDays, c.Name, 2026, 12, 14);
        EXPECT_EQ(line, c.Expected) << c.Name;
        // The reader works on the code-page bytes, so the line is converted first.
        EXPECT_EQ(Reader::TimeTableZoneMinutesBytes(TimeTableBytes(line)), c.ReaderMinutes) << c.Name;
    }
}

TEST(TimeTableLines, SubjectLineNamesThePersonDividedHarmonicAndHN)
{
    TSubject transit;
    transit.TransitOnly = true;
    transit.HN = 3;  // nothing but "  Transit", whatever else is set
    EXPECT_EQ(TimeAspSubjectLine(transit), "  Transit");

    TSubject s;
    s.Person.Dnam = "山田 花子";
    s.Person.Dymd = 19850704;
    s.Person.Dhms = 153012;
    s.Person.Dnay = "東京";
    // The date shows as 年月日時分 after five leading blanks, the name and the place.
    EXPECT_EQ(TimeAspSubjectLine(s), "     山田 花子 1985年07月04日15時30分 東京");

    s.Dh = 5;
    s.HN = 2.5;
    s.HNKind = 1;
    // Dh 5 adds point 5's symbol and "dh"; HN kind 1 adds "Ａ調波".
    EXPECT_EQ(TimeAspSubjectLine(s), "     山田 花子 1985年07月04日15時30分 東京 " + Pt5 + "dh HN=2.5Ａ調波");

    s.Dh = -1;
    s.HN = 7;
    s.HNKind = 0;
    // The sign covers the whole value: -4410101 stands for year -441, day 0101, printed as
    // "-0441".
    s.Person.Dymd = -4410101;  // the year -441
    s.Person.Dhms = 50000;
    EXPECT_EQ(TimeAspSubjectLine(s), "     山田 花子 -0441年01月01日05時00分 東京 HN=7Ｋ調波");

    TLineTexts english;
    english.Year = "Y", english.Month = "M", english.Day = "D", english.Hour = "h", english.Minute = "m";
    english.AHarmonic = "A";
    s.HNKind = 1;
    s.Person.Dymd = 20000102;
    // Only the texts set here change, and the minute unit still closes the time.
    EXPECT_EQ(TimeAspSubjectLine(s, english), "     山田 花子 2000Y01M02D05h00m 東京 HN=7A");
}

struct TTimeCase {
    const char* Name;
    int32_t Resolution;
    bool HourOnly;
    double Zone;
    double Y, Mo, D, H, Mi, S;  // the local moment of the event
    std::string Expected;
    int32_t ReadMinute, ReadSecond;  // what the reader finds
};

TEST(TimeTableLines, TimeTextRoundsByResolutionAndKeepsTheByteColumns)
{
    // The last-minute case rounds 59 down to 55, so it never carries into the next hour or year. A
    // time exactly on a five-minute mark is kept as it is.
    const TTimeCase cases[] = {
        {"res 0", 0, false, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時45分  ", 45, 0},
        {"res 5", 5, false, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時45分  ", 45, 0},
        {"res 6", 6, false, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時47分  ", 47, 0},
        {"res 7", 7, false, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時47分38秒  ", 47, 38},
        {"res 9 counts as 0", 9, false, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時45分  ", 45, 0},
        {"hour-only res 0", 0, true, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時  " + Ideographic + "  ", 0, 0},
        {"hour-only res 6", 6, true, Zone9, 2024, 3, 5, 13, 47, 38, "2024年03月05日13時  " + Ideographic + "  ", 0, 0},
        {"hour-only res 7", 7, true, Zone9, 2024, 3, 5, 13, 47, 38,
         "2024年03月05日13時47分  " + Ideographic + "  ", 47, 0},
        {"zone -5, last minute of a year", 0, false, ZoneM5, 1999, 12, 31, 23, 59, 59, "1999年12月31日23時55分  ", 55, 0},
        {"zone 5.5", 6, false, Zone55, 2010, 6, 1, 0, 4, 59, "2010年06月01日00時04分  ", 4, 0},
        {"negative year", 7, false, Zone9, -500, 1, 2, 3, 4, 5, "-0500年01月02日03時04分05秒  ", 4, 5},
        {"exactly on five minutes", 0, false, Zone9, 2024, 3, 5, 13, 50, 0, "2024年03月05日13時50分  ", 50, 0},
    };
    for (const TTimeCase& c : cases) {
        const std::string text =
            AspectEventTime(Local(c.Y, c.Mo, c.D, c.H, c.Mi, c.S, c.Zone), c.Zone, c.Resolution, c.HourOnly);
        EXPECT_EQ(text, c.Expected) << c.Name;
        // What follows the time starts at byte 25, or 29 with seconds or minutes of hour-only
        // lines at resolution 7 (one further right for a negative year).
        const int32_t width = (c.Resolution == 7 ? 28 : 24) + (c.Y < 0 ? 1 : 0);
        EXPECT_EQ(rtl::AnsiLength(text), width) << c.Name;

        // The appended Sun symbol and "t " make this a full event line. For hour-only lines the
        // reader finds minute 0.
        const Reader::TTimeTableLine read = Reader::ParseTimeTableLineBytes(TimeTableBytes(text + Sun + "t "));
        EXPECT_EQ(read.Year, c.Y) << c.Name;
        EXPECT_EQ(read.Month, c.Mo) << c.Name;
        EXPECT_EQ(read.Day, c.D) << c.Name;
        EXPECT_EQ(read.Hour, c.H) << c.Name;
        EXPECT_EQ(read.Minute, c.ReadMinute) << c.Name;
        EXPECT_EQ(read.Second, c.ReadSecond) << c.Name;
        EXPECT_TRUE(Reader::IsEventLine(read)) << c.Name;
    }
}

// Sun (natal, fixed at 10.5° Aries, declination 5°) against the Moon (transit, 100° to 101°,
// declination 20° to 22°), a quarter of the way through the step.
TAspectEvent BaseEvent(int32_t aspect)
{
    TAspectEvent e;
    e.Moment = Local(2024, 3, 5, 13, 47, 38, Zone9);
    e.First = {ChartN, 0, 10.5, 10.5, 5, 5};
    e.Second = {ChartT, 1, 100, 101, 20, 22};
    e.Aspect = aspect;
    e.D0 = 0.25;
    e.F = 1;
    return e;
}

TEST(TimeTableLines, AspectLineGoldenBytesAtResolution0)
{
    TLineOptions o;
    o.ZoneDays = Zone9;
    o.OrbField = true;
    // With f 0.25 the Moon stands at 100.25, printed with the Cancer symbol as 10.25. The seven
    // blanks are the orb field.
    const std::string line = AspectEventLine(BaseEvent(3), o);
    EXPECT_EQ(line, "2024年03月05日13時45分  " + Sun + "n " + Asp3 + Moon + "t " + "       " + "  " + Sun + "n " +
                        Aries + "10.50 " + Asp3 + " " + Moon + "t " + Cancer + "10.25");
    // The file form: the units and symbols as two bytes each, the symbols from F040.
    const std::string expected =
        "2024\x94\x4e" "03\x8c\x8e" "05\x93\xfa" "13\x8e\x9e" "45\x95\xaa" "  "
        "\xf0\x40n \xf0\x62\xf0\x41t " "       " "  "
        "\xf0\x40n \xf0\x6f" "10.50 \xf0\x62 \xf0\x41t \xf0\x72" "10.25";
    EXPECT_EQ(TimeTableBytes(line), expected);

    const Reader::TTimeTableLine read = Reader::ParseTimeTableLineBytes(TimeTableBytes(line));
    // The reader gets 13:45:00, the rounded time, not the event's 13:47:38.
    EXPECT_EQ(read.Dymd, 20240305);
    EXPECT_EQ(read.Dhms, 134500);
}

TEST(TimeTableLines, DetailAtResolution7ShowsMinutesAndTheDeclinationFigure)
{
    const struct {
        const char* Name;
        int32_t Aspect;
        double SecondDecl0, SecondDecl1;
        std::string Figure;  // declination figure as "00ﾟ00"
    } cases[] = {
        {"conjunction: distance from parallel |5 - 20.5|", 0, 20, 22, "15\uFF9F30"},
        {"opposition: distance from contra-parallel |5 + 20.5|", 4, 20, 22, "25\uFF9F30"},
        {"parallel: as the conjunction", 13, 20, 22, "15\uFF9F30"},
        {"contra-parallel: as the opposition", 14, 20, 22, "25\uFF9F30"},
        {"sextile: the second point's declination", 1, 20, 22, "20\uFF9F30"},
        {"sextile, southern declination without its sign", 1, -20, -22, "20\uFF9F30"},
    };
    for (const auto& c : cases) {
        TAspectEvent e = BaseEvent(c.Aspect);
        e.Second.Decl0 = c.SecondDecl0;
        e.Second.Decl1 = c.SecondDecl1;
        const std::string asp = c.Aspect == 0 ? Conj : c.Aspect == 4 ? Opp : c.Aspect == 13 ? Parallel
                               : c.Aspect == 14 ? "\uE02D" : Sext;
        EXPECT_EQ(AspectEventDetail(e, 7), "  " + Sun + "n " + Aries + "10.50 " + asp + " " + Moon + "t " + Cancer +
                                               "10.25 / " + Moon + "t " + asp + Sun + "n " + "10" + Cancer + "15 " +
                                               c.Figure)
            << c.Name;
        // At resolution 6 the detail stops after the second position, with no reversed pair or
        // declination figure.
        EXPECT_EQ(AspectEventDetail(e, 6), "  " + Sun + "n " + Aries + "10.50 " + asp + " " + Moon + "t " + Cancer +
                                               "10.25")
            << c.Name;
    }
    // In the file the degree mark is the one half-width byte DF.
    const std::string detailBytes = TimeTableBytes(AspectEventDetail(BaseEvent(0), 7));
    EXPECT_TRUE(detailBytes.ends_with("\xf0\x72" "15 15\xdf" "30")) << detailBytes;
    // The resolution-7 line: the time carries seconds, the rest follows from byte 29.
    TLineOptions o;
    o.ZoneDays = Zone9;
    o.Resolution = 7;
    const std::string line = AspectEventLine(BaseEvent(0), o);
    // CopyAnsiBytes counts bytes from 1. The 28 time bytes end just before byte 29.
    EXPECT_EQ(rtl::CopyAnsiBytes(line, 1, 28), "2024年03月05日13時47分38秒  ");
    EXPECT_EQ(rtl::CopyAnsiBytes(line, 29, 10), Sun + "n " + Conj + Moon + "t ");
}

TEST(TimeTableLines, InterpolatedLongitudesWrapOverAries)
{
    TAspectEvent e = BaseEvent(2);
    e.Second = {ChartT, 1, 359.5, 0.5, 0, 0};
    e.D0 = 0.75;  // 359.5 + 0.75 = 0.25 past Aries 0
    EXPECT_EQ(AspectEventDetail(e, 0), "  " + Sun + "n " + Aries + "10.50 " + "\uE021" + " " + Moon + "t " + Aries + "00.25");
    e.D0 = 0.25;  // 359.75: Pisces
    EXPECT_EQ(AspectEventDetail(e, 0), "  " + Sun + "n " + Aries + "10.50 " + "\uE021" + " " + Moon + "t " + Pisces + "29.75");
    // Moving backwards over Aries 0 (0.5 to 359.5).
    e.Second = {ChartT, 1, 0.5, 359.5, 0, 0};
    EXPECT_EQ(AspectEventDetail(e, 0), "  " + Sun + "n " + Aries + "10.50 " + "\uE021" + " " + Moon + "t " + Aries + "00.25");
    // A step without motion puts the event at the sample (no division by zero).
    e.F = 0;
    EXPECT_EQ(AspectEventDetail(e, 0), "  " + Sun + "n " + Aries + "10.50 " + "\uE021" + " " + Moon + "t " + Aries + "00.50");
}

TEST(TimeTableLines, OrbFieldAndShortForm)
{
    const struct {
        const char* Name;
        int32_t Phase, Aspect;
        double D0, F;
        const char* Field;
        bool OrbText;
    } cases[] = {
        {"exact", 0, 2, 0.5, 1, "       ", false},
        {"phase 1, d0 >= 0", 1, 2, 0.5, 1, "Orb out", true},
        {"phase 1, d0 = 0", 1, 2, 0, 1, "Orb out", true},
        {"phase 1, d0 < 0", 1, 2, -0.5, -1, "Orb in ", true},
        {"phase 2, d0 <= 0", 2, 2, -0.5, -1, "Orb out", true},
        {"phase 2, d0 = 0", 2, 2, 0, 1, "Orb out", true},
        {"phase 2, d0 > 0", 2, 2, 0.5, 1, "Orb in ", true},
        {"parallel", 1, 13, 0.5, 1, "       ", false},
    };
    for (const auto& c : cases) {
        TAspectEvent e = BaseEvent(c.Aspect);
        e.Phase = c.Phase;
        e.D0 = c.D0;
        e.F = c.F;
        e.Orb = 1.5;
        TLineOptions o;
        o.ZoneDays = Zone9;
        o.OrbField = true;
        const std::string line = AspectEventLine(e, o);
        const std::string head = "2024年03月05日13時45分  " + Sun + "n " + (c.Aspect == 13 ? Parallel : "\uE021") + Moon + "t ";
        EXPECT_EQ(line.substr(0, head.size()), head) << c.Name;
        // The field starts at byte 35: 24 time bytes plus five two-byte items (Sun, "n ", aspect,
        // Moon, "t ").
        EXPECT_EQ(rtl::CopyAnsiBytes(line, 35, 7), c.Field) << c.Name;
        EXPECT_EQ(line.ends_with(" Orb=1.50"), c.OrbText) << c.Name;

        o.Detail = false;  // short form: the line ends after the orb field
        EXPECT_EQ(AspectEventLine(e, o), head + c.Field) << c.Name;
        o.OrbField = false;  // and without the orb option after the second label
        EXPECT_EQ(AspectEventLine(e, o), head) << c.Name;
    }
    // Without the orb field the positions follow the second label directly.
    TLineOptions o;
    o.ZoneDays = Zone9;
    // With no orb field, the detail's two blanks and the Sun take bytes 35–38.
    EXPECT_EQ(rtl::CopyAnsiBytes(AspectEventLine(BaseEvent(2), o), 35, 4), "  " + Sun);
}

TEST(TimeTableLines, SignIngressBothWays)
{
    TLineOptions o;
    o.ZoneDays = Zone9;
    const int64_t t = Local(2024, 3, 5, 13, 47, 38, Zone9);
    // Point 4 is Mars and sign 3 is Cancer. A forward ingress enters at " 0in".
    EXPECT_EQ(SignIngressLine(t, ChartT, 4, 3, true, false, o), "2024年03月05日13時45分  " + Cancer + " 0in" + Mars + "t ");
    // Backwards over Aries 0 into Pisces.
    EXPECT_EQ(SignIngressLine(t, ChartT, 4, 0, false, false, o), "2024年03月05日13時45分  " + Pisces + "29in" + Mars + "t ");
    // The progressed chart's ingresses are hour-only; the user point shows as "Ｕ".
    const std::string hourOnly = SignIngressLine(t, ChartP, 24, 1, true, true, o);
    // Point 24 shows as "Ｕ" and chart P as "p ". The time stops at the hour, followed by the
    // six-byte gap.
    EXPECT_EQ(hourOnly, "2024年03月05日13時  " + Ideographic + "  " + "\uE030" + " 0in" + "Ｕp ");
    EXPECT_EQ(TimeTableBytes(hourOnly),
              "2024\x94\x4e" "03\x8c\x8e" "05\x93\xfa" "13\x8e\x9e" "  \x81\x40  " "\xf0\x70 0in\x82\x74p ");
    const Reader::TTimeTableLine read = Reader::ParseTimeTableLineBytes(TimeTableBytes(hourOnly));
    // The reader reads the hour-only line as 13:00:00.
    EXPECT_EQ(read.Dhms, 130000);
    EXPECT_TRUE(Reader::IsEventLine(read));
}

TEST(TimeTableLines, SymbolsOutsideTheirTablesAreMarked)
{
    // Point and aspect numbers outside their tables give "?", while sign numbers wrap: 12 is Aries
    // and -1 is Pisces.
    EXPECT_EQ(PointSymbol(25), "?");
    EXPECT_EQ(PointSymbol(-1), "?");
    EXPECT_EQ(AspectSymbol(15), "?");
    EXPECT_EQ(SignSymbol(12), Aries);
    EXPECT_EQ(SignSymbol(-1), Pisces);
    EXPECT_STREQ(ChartLabel(4), "rt");
    EXPECT_EQ(TimeTableBytes(AspectSymbol(14)), "\xf0\x6d");
}

}  // namespace
