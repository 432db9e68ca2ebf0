#pragma once
// The lines of a time-table file (".asp") and of the result list: the banner line with the zone
// offset, the subject line and one line per event, with the date and time in fixed byte columns
// of the code page and the symbols as private-use characters of the symbol font (U+E000.., which
// the code page writes as the two bytes F040..). Texts are UTF-8; TimeTableBytes gives a line's
// file form.
//
// Event line, 1-based byte columns: year 1-4 ("-" in front for a negative year), month 7-8, day
// 11-12, hour 15-16 + "時", minute 19-20 + "分" (blanks and an ideographic space for hour-only
// kinds below resolution 7), second 23-24 + "秒" at resolution 7; the rest of the line from byte
// 25 (resolution 0-6) or 29 (resolution 7).
#include <cstdint>
#include <string>

#include "core/natal_record.h"

namespace TEV64timeout {

/// Unit and harmonic words of the common language table that the lines use.
struct TLineTexts {
    std::string Year = "年";     // common 420
    std::string Month = "月";    // 421
    std::string Day = "日";      // 422
    std::string Hour = "時";     // 423
    std::string Minute = "分";   // 424
    std::string Second = "秒";   // 425
    std::string KHarmonic = "Ｋ調波";  // 402
    std::string AHarmonic = "Ａ調波";  // 403
};

/// Chart labels of an event line, by chart row: "n ", "p ", "t ", "rp", "rt".
enum : int32_t { ChartN = 0, ChartP = 1, ChartT = 2, ChartRP = 3, ChartRT = 4 };
[[nodiscard]] const char* ChartLabel(int32_t chart) noexcept;
/// Symbol of point 0..23 (U+E000 + p); "Ｕ" for the user point 24; "?" for anything else.
[[nodiscard]] std::string PointSymbol(int32_t point);
/// Symbol of sign 0..11 (U+E02F + s); the number is reduced into 0..11.
[[nodiscard]] std::string SignSymbol(int32_t sign);
/// Symbol of aspect index 0..14 (U+E01F + a; 13 parallel, 14 contra-parallel); "?" for anything else.
[[nodiscard]] std::string AspectSymbol(int32_t aspect);

/// The banner line: "[Aspect Time] by VesmirothTEV", from byte 30 the zone offset in hours
/// (zoneDays × 24, shortest decimal form), 4 blanks, the zone name, 2 blanks and the writing
/// date as "yyyy/mm/dd".
[[nodiscard]] std::string TimeAspHeaderLine(double zoneDays, const std::string& zoneName, int32_t year,
                                            int32_t month, int32_t day);

/// What the subject line says of the person and the harmonic.
struct TSubject {
    bool TransitOnly = false;  // rows N, P and RP have no chosen point
    TEV64vmqxcommA1::NatalDataRecord Person;  // Dnam, Dymd, Dhms, Dnay are used
    int32_t Dh = -1;           // divided-harmonic point 0..23, -1 none
    double HN = 1;             // harmonic number
    int32_t HNKind = 0;        // 0 K, 1 A
};
/// The subject line: "  Transit", or 5 blanks, name, birth date and time, remark, then the
/// divided-harmonic point and the harmonic number when they are set.
[[nodiscard]] std::string TimeAspSubjectLine(const TSubject& subject, const TLineTexts& texts = {});

/// The time text of an event at an ephemeris time, in local time at zone (days). Resolution
/// 0..5: minutes cut to a multiple of 5 and no seconds; 6: no seconds; 7: seconds. Hour-only
/// kinds show no minute below resolution 7. Resolutions outside 0..7 count as 0.
[[nodiscard]] std::string AspectEventTime(int64_t ephemerisTime, double zoneDays, int32_t resolution,
                                          bool hourOnly, const TLineTexts& texts = {});

/// One point of an aspect event: its chart and number, and its longitude and declination at the
/// samples before (0) and after (1) the event (a natal point: both the same).
struct TEventPoint {
    int32_t Chart = ChartN;
    int32_t Point = 0;   // 0..24
    double Lon0 = 0, Lon1 = 0;    // degrees
    double Decl0 = 0, Decl1 = 0;  // degrees
};

/// An aspect, parallel or contra-parallel event between two samples.
struct TAspectEvent {
    int64_t Moment = 0;    // ephemeris time of the event
    bool HourOnly = false;
    TEventPoint First;
    TEventPoint Second;
    int32_t Aspect = 0;    // 0..14
    int32_t Phase = 0;     // 0 exact, 1 first point shifted by -orb, 2 by +orb
    double D0 = 0;         // distance to exactness at the sample before
    double F = 1;          // change of that distance over the step; D0 / F is the event's fraction
    double Orb = 0;        // degrees, shown for phases 1 and 2
};

/// Options of the search that shape the lines.
struct TLineOptions {
    double ZoneDays = 0.375;
    int32_t Resolution = 0;  // 0..7
    bool OrbField = false;   // the orb option: a 7-byte orb field after the second label
    bool Detail = true;      // the positions part (the short-form option off)
};

/// The positions part of an aspect event (starting with 2 blanks): both points with sign and
/// degree, at resolution 7 the second point in degrees and minutes and a declination figure,
/// for orb events the orb.
[[nodiscard]] std::string AspectEventDetail(const TAspectEvent& event, int32_t resolution);
/// The whole line of an aspect, parallel or contra-parallel event.
[[nodiscard]] std::string AspectEventLine(const TAspectEvent& event, const TLineOptions& options,
                                          const TLineTexts& texts = {});

/// The line of a sign ingress: time text, the sign entered, " 0in" (forward into sign) or "29in"
/// (backward into the sign before it), the point's symbol and chart label.
/// @param sign the sign boundary crossed (0..11, the start of that sign)
/// @param forward true when the point moved forward over the boundary
[[nodiscard]] std::string SignIngressLine(int64_t moment, int32_t chart, int32_t point, int32_t sign, bool forward,
                                          bool hourOnly, const TLineOptions& options, const TLineTexts& texts = {});

/// A line's form in the file: code-page bytes (without the line end).
[[nodiscard]] std::string TimeTableBytes(const std::string& utf8Line);

/// The two forms of the event lines: UTF-8 for the result list, code-page bytes for the file.
enum class TLineForm { Utf8, CodePage };

/// A fixed piece of a line in one form; the first 16 bytes also inline, zero-padded, so that a
/// short piece is copied as one block.
struct TLinePiece {
    char Head[16] = {};
    uint32_t Size = 0;
    std::string Text;
};

/// Everything the event lines of one search are written with, in one form: the options and
/// every fixed piece (symbols, labels, unit words, marks) encoded once, so that a line is only
/// copied pieces and digits. The code-page pieces are the ToAnsi forms of the UTF-8 pieces, so a
/// line in that form equals TimeTableBytes of the same line in UTF-8: the code pages the suite
/// takes write ASCII as itself and convert character by character.
///
/// The coder keeps the last time text it wrote (one per hour-only kind) with the span of
/// ephemeris seconds that give the same text: the moments of the local civil minute, five
/// minutes or hour the text shows, found with YYMMDDHHMSSCtoEphmerisTime (the inverse
/// conversion) at its first and last second. A span is kept only where Delta T stays the same
/// from an hour before it to an hour after it, so that ephemeris time runs evenly with civil
/// time there; elsewhere (and at resolution 7, seconds shown) the cache holds the moment alone.
/// A kept text is thus always the one a fresh conversion gives.
/// Make one coder per search and per thread; remake it when the options, the texts, the code
/// page or the leap-second table change.
struct TLineCoder {
    TLineForm Form = TLineForm::Utf8;
    TLineOptions Options;
    TLinePiece PointLabels[26][6];  // point (0..23, 24 "Ｕ", 25 "?") with its chart label (5: blank)
    TLinePiece Signs[12];
    TLinePiece Aspects[16];         // 0..14, 15 "?"
    TLinePiece Year, Month, Day, Hour, Minute, Second;
    TLinePiece HourOnlyGap;         // 2 blanks, an ideographic space, 2 blanks
    TLinePiece DegreeMark;
    /// The last time text written, by hour-only kind (0 no, 1 yes), and the ephemeris seconds
    /// [From, To) that give it.
    struct TTimeCache {
        int64_t From = 0, To = 0;
        std::string Text;
    } Times[2];
    /// Where a line is put together before it is appended.
    std::string Scratch;
};

/// A coder for the lines of a search with these options and unit texts.
[[nodiscard]] TLineCoder MakeLineCoder(TLineForm form, const TLineOptions& options, const TLineTexts& texts = {});

/// Appends the time text of AspectEventTime at the coder's zone and resolution.
void AppendAspectEventTime(std::string& out, TLineCoder& coder, int64_t ephemerisTime, bool hourOnly);
/// Appends the positions part of AspectEventDetail at the coder's resolution.
void AppendAspectEventDetail(std::string& out, TLineCoder& coder, const TAspectEvent& event);
/// Appends the line of AspectEventLine (without the line end).
void AppendAspectEventLine(std::string& out, TLineCoder& coder, const TAspectEvent& event);
/// Appends the line of SignIngressLine (without the line end).
void AppendSignIngressLine(std::string& out, TLineCoder& coder, int64_t moment, int32_t chart, int32_t point,
                           int32_t sign, bool forward, bool hourOnly);

}  // namespace TEV64timeout
