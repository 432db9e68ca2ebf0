#include "horoscope/chart/tab_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <optional>
#include <type_traits>
#include <memory>
#include <string_view>
#include <vector>
#include <utility>
#include <unistd.h>

#include "core/calendar.h"
#include "core/coordinates.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/tabs.h"
#include "horoscope/chart/value_ranges.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ001chartnpt {

bool SyunbuntenTimeStored = false;
TTextDamage TabFileDamage = TTextDamage::None;
int32_t TabFileBadLine = 0;
int32_t TabFileLinesFound = 0;
bool TabFileTaken = false;
std::string StartupFileAside;

namespace {

// A zone offset in days with sign and seven decimals: +09:00 is "+0.3750000 ".
constexpr std::string_view ZonePattern = "+0.0000000 ;-0.0000000 ";
// The composite marker that stands where a plain record has its time.
constexpr std::string_view CompositeMarker = "-100";
constexpr double CompositeMarkerLimit = -10;
// The digits of a packed date (yyyymmdd) and time (hhnnss).
constexpr size_t DateDigits = 8;
constexpr size_t TimeDigits = 6;
// Members of a composite: entries 0..count of a natal set of 1001.
constexpr int32_t MaxCompositeCount = 1000;
// File names are kept well below the 255 bytes a folder entry may hold.
constexpr size_t MaxProposedStemBytes = 200;

std::string ZoneLine()
{
    return rtl::FormatFloat(ZonePattern, BaseSettei.ddu);
}

// The extension of the file-name part of a path, "" when it has none.
std::string_view Extension(std::string_view path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool EqualNoCase(std::string_view a, std::string_view b) noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// A text field of one line: a line break inside it would shift every later line of the file, and
// another control character would make the file read as no text (TextDamage).
std::string OneLine(std::string text)
{
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\t') || b == 0x7F) c = ' ';
    }
    return text;
}

// ---- Writing ----

void PutRecord(std::vector<std::string>& out, const NatalDataRecord& r)
{
    out.push_back(rtl::FloatToStr(r.Dymd));
    out.push_back(rtl::FloatToStr(r.Dhms));
    out.push_back(rtl::FloatToStr(r.Dlon));
    out.push_back(rtl::FloatToStr(r.Dlat));
    out.push_back(OneLine(r.Dnam));
    out.push_back(OneLine(r.Dnat));
    out.push_back(OneLine(r.Dnay));
    out.push_back(rtl::IntToStr(r.Dsex));
}

void PutPersonBlock(std::vector<std::string>& out, const NatalDataRecordSet1000& set, int32_t count, int32_t kind)
{
    if (count <= 0) {
        PutRecord(out, set[0]);
        return;
    }
    count = std::min(count, MaxCompositeCount);
    out.push_back(rtl::IntToStr(count));
    out.emplace_back(CompositeMarker);
    out.push_back(rtl::IntToStr(kind));
    for (int32_t k = 0; k <= count; ++k) PutRecord(out, set[static_cast<size_t>(k)]);
}

std::vector<std::string> TabSetLines()
{
    std::vector<std::string> out;
    out.push_back(ZoneLine());
    out.push_back(rtl::IntToStr(ChartTabCount));
    for (int32_t i = 0; i < ChartTabCount; ++i) {
        const ChartVal& v = ChartV[i];
        out.push_back(OneLine(v.TabName));
        out.push_back(rtl::IntToStr(v.chartnumber));
        out.push_back(rtl::IntToStr(int64_t{v.VgamenMem} * 100 + v.Vgamen));
        PutPersonBlock(out, v.NData1, v.Gousei, v.Gouseitype);
        PutPersonBlock(out, v.NData2, v.Gousei2, v.Gouseitype2);
        PutRecord(out, v.TData);
        out.push_back(rtl::IntToStr(v.TIHOUSE));
        out.push_back(rtl::IntToStr(v.TIPROG));
        out.push_back(rtl::IntToStr(v.TITRAN));
        out.push_back(rtl::IntToStr(v.dhp));
        out.push_back(rtl::FloatToStr(v.HMN));
        out.push_back(rtl::FloatToStr(v.hnt));
        out.push_back(rtl::IntToStr(v.HMNT));
    }
    for (const int64_t option : {int64_t{ZasouSenMode}, int64_t{DreamSpellView}, int64_t{ZahyoMode}, int64_t{dg},
                                 int64_t{sisa}, int64_t{nodemode}, int64_t{GouseiSettei}, int64_t{BaseSettei.BUNTEN},
                                 SyunbuntenTime, int64_t{GamenBunkatu}, int64_t{FastChartType}, int64_t{DosuHikaku}})
        out.push_back(rtl::IntToStr(option));
    for (int32_t i = 0; i < ChartTabCount; ++i) out.emplace_back(ChartV[i].Hogo ? "1" : "0");
    return out;
}

int32_t WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    try {
        rtl::WriteAllLinesAtomic(path, lines, rtl::TIoMode::Checked);
        return TabFileOk;
    } catch (const rtl::EInOutError&) {
        return TabFileIoError;
    }
}

int32_t WriteTabs(const std::string& path)
{
    FastChartType = ChartTabNumber;
    return WriteLines(path, TabSetLines());
}

// ---- Reading ----

// The lines of a file one after the other; past the end every line is empty and reads as 0.
// A number is read whole (core's LineNumber): a line with a CR left of CR CR LF, a letter or more
// bytes after the number, or no number at all, and a text line no writer writes (a control
// character, longer than any caption or name), mark the file as holding a bad line.
class TLineCursor {
public:
    explicit TLineCursor(const std::vector<std::string>& lines) : Lines(lines) {}
    const std::string& Next()
    {
        static const std::string Empty;
        if (Pos < Lines.size()) return Lines[Pos++];
        Overrun = true;
        return Empty;
    }
    /// A number; with maxDigits, one whose whole part has no more digits than that (a packed date
    /// holds eight, a time six: leading zeros count, as the writer writes none, and a date of ten
    /// digits is no date of the file's).
    double Float(size_t maxDigits = 0)
    {
        double value = 0;
        const std::string& line = Next();
        if (!Overrun && (!TEV64vmqxcommA1::LineNumber(line, value) || (maxDigits > 0 && WholeDigits(line) > maxDigits)))
            MarkBad();
        return value;
    }
    int32_t Int()
    {
        int32_t value = 0;
        const std::string& line = Next();
        if (!Overrun && !TEV64vmqxcommA1::LineNumber(line, value)) MarkBad();
        return value;
    }
    /// A line of text (a caption, a name, a place, a remark).
    const std::string& Text()
    {
        const std::string& line = Next();
        if (!Overrun && TEV64vmqxcommA1::IsBadShortLine(line)) MarkBad();
        return line;
    }
    /// Whether the file holds another line.
    [[nodiscard]] bool More() const noexcept { return Pos < Lines.size(); }
    /// Whether a line that is not blank follows the lines taken.
    [[nodiscard]] bool MoreValues() const noexcept
    {
        for (size_t k = Pos; k < Lines.size(); ++k)
            if (Lines[k].find_first_not_of(" \t\r") != std::string::npos) return true;
        return false;
    }
    /// The lines taken so far, and the lines of the file.
    [[nodiscard]] size_t Taken() const noexcept { return Pos; }
    [[nodiscard]] size_t Count() const noexcept { return Lines.size(); }
    /// Whether a line was asked for past the end of the file.
    [[nodiscard]] bool Overran() const noexcept { return Overrun; }
    /// The 1-based number of the first line that could not be taken; 0 when none.
    [[nodiscard]] size_t BadLine() const noexcept { return Bad; }
    /// Marks the line read last as one that cannot be taken.
    void MarkBad() noexcept
    {
        if (Bad == 0) Bad = Pos;
    }

private:
    // The digits of a number's whole part (after blanks and a sign).
    static size_t WholeDigits(std::string_view line) noexcept
    {
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string_view::npos) return 0;
        if (line[i] == '+' || line[i] == '-') ++i;
        size_t n = 0;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++n;
        return n;
    }

    const std::vector<std::string>& Lines;
    size_t Pos = 0;
    bool Overrun = false;
    size_t Bad = 0;
};

struct TReadRules {
    bool Startup = false;    // the start-up reader (else the tab-set reader)
    bool OldLayout = false;  // ".h3": one person per tab, views shifted
    double FileZone = 0;     // zone offset the file's moments are written in
};

// Moments are stored in the writer's local time; the tabs hold them at the present zone.
void ToCurrentZone(double fileZone, double& date, double& time)
{
    // Date 0 is no date: the mark of a record that holds no person (a tab without a second
    // person). Converted, it would become 30 November of year -1, which the chart then computes.
    if (date == 0) return;
    // The zone line keeps seven decimals (+05:30 is written +0.2291667): a zone within a second of
    // the present one is the present one, and the moment is taken as written. Converted, it could
    // lose a second to the truncation of the conversion at every save and reload.
    if (std::fabs(fileZone - BaseSettei.ddu) < 1.0 / 86400) return;
    const double day = TEV64vmqxcommA1::DYDTtoJuliandays(date, time, fileZone, EPT);
    double year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0, second = 0;
    TEV64vmqxcommA1::JuliandaystoDYDT(day, BaseSettei.ddu, EPT, year, month, dayOfMonth, hour, minute, second, date,
                                      time);
}

void TakeRecordRest(TLineCursor& in, const TReadRules& rules, double date, double time, NatalDataRecord& r)
{
    // A moment no calendar holds, or a place off the Earth, is read as an unreadable line: 0.
    if (date != 0 && !TEV64vmqxcommA1::IsPackedCalendarMoment(date, time)) date = time = 0;
    ToCurrentZone(rules.FileZone, date, time);
    // The last hours of 9999 are already the year 10000 at a zone further east.
    if (!TEV64vmqxcommA1::IsPackedMomentSize(date, time)) date = time = 0;
    r.Dymd = date;
    r.Dhms = time;
    r.Dlon = in.Float();
    r.Dlat = in.Float();
    if (!TEV64vmqxcommA1::IsLongitude(r.Dlon)) r.Dlon = 0;
    if (!TEV64vmqxcommA1::IsLatitude(r.Dlat)) r.Dlat = 0;
    r.Dnam = in.Text();
    r.Dnat = in.Text();
    r.Dnay = in.Text();
    r.Dsex = in.Int();
}

void TakeRecord(TLineCursor& in, const TReadRules& rules, NatalDataRecord& r)
{
    const double date = in.Float(DateDigits);
    const double time = in.Float(TimeDigits);
    TakeRecordRest(in, rules, date, time, r);
}

// One person block; false when the composite count lies outside the natal set.
bool TakePersonBlock(TLineCursor& in, const TReadRules& rules, NatalDataRecordSet1000& set, int32_t& count,
                     int32_t& kind)
{
    // (a date or a member count of at most 1000; a time or the composite marker)
    const double a = in.Float(DateDigits);
    const double b = in.Float(TimeDigits);
    if (b >= CompositeMarkerLimit) {
        count = 0;
        TakeRecordRest(in, rules, a, b, set[0]);
        return true;
    }
    const int64_t members = rtl::Trunc(a);
    if (members < 0 || members > MaxCompositeCount) return false;
    count = static_cast<int32_t>(members);
    kind = in.Int();
    for (int32_t k = 0; k <= count; ++k) TakeRecord(in, rules, set[static_cast<size_t>(k)]);
    return true;
}

// Values that index the name and drawing tables are kept inside them.
void KeepInTables(ChartVal& v)
{
    if (v.Vgamen < 0 || v.Vgamen > 8) v.Vgamen = 0;
    if (v.TIHOUSE > 10) v.TIHOUSE = 0;
    if (v.TIPROG > 9) v.TIPROG = 0;
    if (v.TITRAN > 9) v.TITRAN = 0;
    if (v.dhp < 0 || v.dhp > 24) v.dhp = 24;
    if (!IsHarmonicNumber(v.HMN)) v.HMN = 1;
    if (!IsHarmonicNumber(v.hnt)) v.hnt = 0;
}

bool TakeTab(TLineCursor& in, const TReadRules& rules, ChartVal& v)
{
    v.Gousei = 0;
    v.TabName = in.Text();
    v.chartnumber = in.Int();
    const int32_t view = in.Int();
    v.Vgamen = view % 100;  // the remainder keeps the sign of the value, as the writer's reader did
    v.VgamenMem = view / 100;
    if (rules.OldLayout) {
        v.Vgamen -= 2;
        if (v.Vgamen < 4) v.Vgamen = 0;
        v.VgamenMem = 1;
    }
    if (!TakePersonBlock(in, rules, v.NData1, v.Gousei, v.Gouseitype)) return false;
    if (rules.Startup && v.Gousei > 0) v.NData1[0].Dnam = LanguageDataStr[v.Gouseitype == 0 ? 175 : 176];
    if (rules.OldLayout) {
        v.Gousei2 = 0;  // an old file names no second person
    } else {
        if (!TakePersonBlock(in, rules, v.NData2, v.Gousei2, v.Gouseitype2)) return false;
        if (rules.Startup && v.Gousei2 > 0) v.NData2[0].Dnam = LanguageDataStr[v.Gouseitype2 == 0 ? 175 : 176];
    }
    TakeRecord(in, rules, v.TData);
    v.TIHOUSE = static_cast<uint8_t>(in.Int());
    v.TIPROG = static_cast<uint8_t>(in.Int());
    v.TITRAN = static_cast<uint8_t>(in.Int());
    v.dhp = in.Int();
    v.HMN = in.Float();
    v.hnt = in.Float();
    v.HMNT = in.Int();
    KeepInTables(v);
    return true;
}

// Whether a line holds nothing but blanks (a CR left of CR CR LF is no blank).
bool IsBlankLine(std::string_view line) noexcept
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The count line: blank counts as 0; otherwise a whole number 0..101, read whole.
bool TakeCount(const std::string& line, int32_t& count)
{
    if (IsBlankLine(line)) {
        count = 0;
        return true;
    }
    int32_t value = 0;
    if (!TEV64vmqxcommA1::LineNumber(line, value) || value < 0 || value > ChartTabMax) return false;
    count = value;
    return true;
}

// Reads the whole file; false when it cannot be opened. readError tells of a failure after that
// (the lines read until then are returned), tooLong of a line of no sensible length, after which
// nothing was read.
bool ReadFileLines(const std::string& path, std::vector<std::string>& lines, bool& readError, bool& tooLong)
{
    readError = false;
    tooLong = false;
    rtl::TTextFile f(path, rtl::TIoMode::Checked);
    try {
        f.Reset();
    } catch (const rtl::EInOutError&) {
        return false;
    }
    try {
        std::string line;
        while (!f.Eof()) {
            f.ReadLn(line);
            lines.push_back(line);
        }
        f.CloseFile();
    } catch (const rtl::EInOutError& e) {
        readError = true;
        tooLong = rtl::ioerr::OfNoSensibleLength(e.ErrorCode);
    }
    return true;
}

// The result of a damaged file, with what is wrong with it (and the line, for a bad value).
int32_t Damaged(TTextDamage damage, size_t line = 0)
{
    TabFileDamage = damage;
    TabFileBadLine = static_cast<int32_t>(line);
    return TabFileDamaged;
}

int32_t ReadTabs(const std::string& path, bool startup)
{
    TabFileDamage = TTextDamage::None;
    TabFileBadLine = 0;
    TabFileLinesFound = 0;
    TabFileTaken = false;
    // Bytes that are no text of the writer (an empty file, one saved as UTF-16, zeros, a file cut
    // inside a line) are refused before a line is taken: read line by line they gave tabs of
    // garbled captions and no moment, or a count that blamed the tab count.
    std::string bytes;
    if (ReadWholeFile(path, bytes) == 0) {
        if (const TTextDamage damage = TextDamage(bytes); damage != TTextDamage::None) return Damaged(damage);
    }
    std::vector<std::string> lines;
    bool readError = false;
    bool tooLong = false;
    if (!ReadFileLines(path, lines, readError, tooLong)) return TabFileIoError;
    // (a file that grew a line of no sensible length after its bytes were judged)
    if (tooLong) return Damaged(TTextDamage::NoSensibleLength);

    TLineCursor in(lines);
    TReadRules rules;
    rules.Startup = startup;
    rules.OldLayout = !startup && EqualNoCase(Extension(path), ".h3");
    const std::string& first = in.Next();
    std::string countLine;
    if (first.find('.') != std::string::npos) {
        // The zone is read whole: with a byte more it would move every moment of the file.
        if (!TEV64vmqxcommA1::LineNumber(first, rules.FileZone)) return Damaged(TTextDamage::BadValue, 1);
        // A zone is less than a day either way; anything else is read as an unreadable line.
        if (!(std::fabs(rules.FileZone) < 1)) rules.FileZone = 0;
        countLine = in.Next();
    } else {
        // An old file without a zone line: its moments are taken as written at the present zone.
        rules.FileZone = BaseSettei.ddu;
        countLine = startup ? in.Next() : first;
    }
    // A file that ends before its count line was cut after its zone line: read as no tab it would
    // throw the open tabs away (or, at start-up, the registered ones without a word).
    if (in.Overran()) return Damaged(TTextDamage::CutShort);
    // A tab set with a blank count is refused like a bad count; a blank count of the start-up file
    // reads as no tab.
    if (!startup && IsBlankLine(countLine)) return TabFileBadCount;
    int32_t count = 0;
    if (!TakeCount(countLine, count)) return TabFileBadCount;

    // Everything is read into copies first, so that a damaged file changes nothing. Each copy
    // starts from the element it replaces: what the file does not hold (hnp, members past the
    // composite count) stays as it was.
    std::vector<std::unique_ptr<ChartVal>> tabs;
    tabs.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        tabs.push_back(std::make_unique<ChartVal>(ChartV[i]));
        if (!TakeTab(in, rules, *tabs.back())) return Damaged(TTextDamage::BadValue);
    }
    // A file that ends inside its tab blocks (cut short at a line end, or a read that failed part
    // way) is refused: its missing lines would load as tabs of no moment and no place.
    if (in.Overran()) return Damaged(TTextDamage::CutShort);
    // The twelve option lines. A line the file does not hold (an emptied start-up file, a short
    // file) is no setting and leaves its option as it is: read as 0 it would replace the equinox
    // mode of the base settings and the node mode of the settings slot at every start.
    std::array<std::optional<std::string>, 12> options;
    for (auto& option : options) {
        if (!in.More()) continue;
        option = in.Next();
        // A present option is read whole, like every number of the file.
        double value = 0;
        if (!TEV64vmqxcommA1::LineNumber(*option, value)) in.MarkBad();
    }
    // A value outside the option's range is taken as an unreadable line: 0 (a value of every range).
    const auto intOption = [&](size_t k, auto& target, auto inRange) {
        if (!options[k]) return;
        using T = std::remove_reference_t<decltype(target)>;
        const T v = static_cast<T>(StringToIntN(*options[k]));
        target = inRange(v) ? v : T{0};
    };
    const auto upTo = [](int64_t max) { return [max](int64_t v) { return InOptionRange(v, max); }; };
    for (auto& tab : tabs) tab->Hogo = in.Int() != 0;  // a line the file does not hold: open
    if (in.BadLine() != 0) return Damaged(TTextDamage::BadValue, in.BadLine());
    // Every line is taken by its place: values after the last protection flag mean a line was
    // repeated somewhere, and every value after it was taken in the place of another. (Fewer
    // option and flag lines are the files of older writers, and leave their settings as they are.)
    if (in.MoreValues()) {
        TabFileLinesFound = static_cast<int32_t>(in.Count());
        return Damaged(TTextDamage::WrongCount, in.Taken());
    }

    TabFileTaken = true;
    for (int32_t i = 0; i < count; ++i) {
        ChartV[i] = std::move(*tabs[static_cast<size_t>(i)]);
        FillEmptyTabName(ChartV[i]);
    }
    intOption(0, ZasouSenMode, upTo(ZasouSenModeMax));
    intOption(1, DreamSpellView, upTo(DreamSpellViewMax));
    intOption(2, ZahyoMode, IsZahyoMode);
    intOption(3, dg, upTo(dgMax));
    intOption(4, sisa, upTo(sisaMax));  // the low byte, as the option is stored
    intOption(5, nodemode, upTo(nodemodeMax));
    if (startup) intOption(6, GouseiSettei, upTo(GouseiSetteiMax));
    intOption(7, BaseSettei.BUNTEN, upTo(BuntenMax));
    // A file without an epoch (an emptied start-up file, a short file) keeps the present one.
    // An epoch no calendar date stands for is read as an unreadable line: none.
    const double epochValue = options[8] ? StringToFloatN(*options[8]) : 0;
    const int64_t epoch = std::fabs(epochValue) < 1e15 && TEV64vmqxcommA1::IsCalendarMoment(rtl::Round(epochValue))
                              ? rtl::Round(epochValue)
                              : 0;
    SyunbuntenTimeStored = epoch != 0;
    if (SyunbuntenTimeStored) SyunbuntenTime = epoch;
    intOption(9, GamenBunkatu, upTo(GamenBunkatuMax));
    int32_t fastChart = FastChartType;
    intOption(10, fastChart, [](int64_t) { return true; });  // clamped to the loaded tabs below
    intOption(11, DosuHikaku, upTo(DosuHikakuMax));

    ChartTabCount = count == 0 ? 1 : count;
    FastChartType = std::clamp(fastChart, 0, ChartTabCount - 1);
    if (startup) {
        if (ChartTabNumber >= ChartTabCount) ChartTabNumber = ChartTabCount - 1;
    } else {
        ChartTabNumber = FastChartType;
    }
    return readError ? TabFileIoError : TabFileOk;
}

// The message for a start-up file at path that was not there and could not be made: the folder
// that cannot be written, why, what the program does (kept) and what to do. The one text of a
// failed save of this file that the program shows without a command of the user's.
// A caption made into a file-name stem: no folder separators, control characters or runs of
// dots, no leading dot (a hidden file) and not longer than a folder entry allows.
std::string SafeStem(std::string stem)
{
    for (char& c : stem) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) c = '_';
    }
    for (size_t p = stem.find(".."); p != std::string::npos; p = stem.find("..")) stem.erase(p, 1);
    const size_t begin = stem.find_first_not_of(". ");
    stem = begin == std::string::npos ? std::string() : stem.substr(begin);
    if (stem.size() > MaxProposedStemBytes) {
        size_t cut = MaxProposedStemBytes;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        stem.resize(cut);
    }
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) stem.pop_back();
    return stem.empty() ? std::string("TabSet") : stem;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, start)) {
        out.append(text, start, p - start);
        out.append(to);
        start = p + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string TabSetWritePath(const std::string& path)
{
    const std::string_view ext = Extension(path);
    if (ext.empty()) return path + TabSetFileExt;
    if (EqualNoCase(ext, ".h3")) return path.substr(0, path.size() - ext.size()) + TabSetFileExt;
    return path;
}

int32_t WriteTabSetFile(const std::string& path)
{
    return WriteTabs(TabSetWritePath(path));
}

int32_t ReadTabSetFile(const std::string& path)
{
    return ReadTabs(path, false);
}

std::string StartupFilePath()
{
    return BaseSettei.SYSTEMDAT + StartupFileName;
}

int32_t ReadStartupHoroscopeData()
{
    const std::string path = StartupFilePath();
    // A missing start-up file is made empty once. Where it cannot be made (its folder cannot be
    // written: an installation in a shared folder) there is nothing to read, which is no failed
    // read: the start goes on as with the empty file, and registering the tabs tells why the file
    // cannot be written.
    if (!rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path) && WriteLines(path, {"0", "0", "0"}) != 0 &&
        !rtl::FileExists(path))
        return TabFileOk;
    StartupFileAside.clear();
    const int32_t result = ReadTabs(path, true);
    // Registering the tabs writes the file again: a damaged one is kept under another name.
    if (result == TabFileDamaged || result == TabFileBadCount) StartupFileAside = rtl::MoveAside(path);
    return result;
}

std::string TabFileProblemText(const std::string& path, int32_t result, TTabFileRead read)
{
    std::string cause;
    if (result == TabFileBadCount) cause = "タブ数が正しくありません";
    else if (result == TabFileDamaged && TabFileDamage == TTextDamage::BadValue && TabFileBadLine > 0)
        cause = std::to_string(TabFileBadLine) +
                " 行目が読めません。数値のあとに別の文字や改行の文字があるか、日付や時刻の桁が多すぎるか、行が長すぎます";
    else if (result == TabFileDamaged && TabFileDamage == TTextDamage::WrongCount && TabFileBadLine > 0)
        cause = TEV64vmqxcommA1::CountCause(static_cast<size_t>(TabFileLinesFound), static_cast<size_t>(TabFileBadLine),
                                            TEV64vmqxcommA1::TCounted::Lines);
    else if (result == TabFileDamaged) cause = TextDamageReason(TabFileDamage);
    else if (result == TabFileIoError && read == TTabFileRead::TabSet && !rtl::FileExists(path) &&
             !TEV64vmqxcommA1::IsTakenByOther(path))
        return "タブ情報ファイル " + path + " が見つかりません。開いているタブはそのままです。ファイル名を確かめてください。";
    else if (result == TabFileIoError) {
        // There but not readable (a folder under its name, no read permission): nothing of it
        // was taken.
        const std::string kept = read == TTabFileRead::AtStart ? "タブを一つにして始めます。" : "開いているタブはそのままです。";
        const std::string file = (read == TTabFileRead::TabSet ? "タブ情報ファイル " : "スタートアップのファイル ") + path;
        if (rtl::UnreadableAt(path) == rtl::TUnreadable::None)  // it opens now: the read failed on the way
            return file + " の読み込みに失敗しました。" + kept + rtl::UnreadableAdvice(rtl::TUnreadable::Other);
        return file + TEV64vmqxcommA1::CannotOpenText(path) + kept + TEV64vmqxcommA1::CannotOpenAdvice(path);
    } else return {};
    if (read == TTabFileRead::TabSet)
        return "タブ情報ファイル " + path + " を読み込めません（" + cause + "）。開いているタブはそのままです。";
    return "スタートアップのファイル " + path + " を読めません（" + cause + "）。" +
           (read == TTabFileRead::AtStart ? "タブを一つにして始めます。" : "開いているタブはそのままです。") +
           KeptAsideText(StartupFileAside) + "スタートアップ登録でタブを登録し直してください。";
}

std::string TabFileWriteFailedText(const std::string& text, const std::string& path)
{
    const std::string said = text.empty() ? std::string("ファイルの読み書きができませんでした") : text;
    return said + "\n" + rtl::UnwritableDetail(path, rtl::FailedWriteOf(path));
}

int32_t WriteStartupHoroscopeData()
{
    return WriteTabs(StartupFilePath());
}

int32_t ClearStartupFile()
{
    return WriteLines(StartupFilePath(), {ZoneLine(), "0"});
}

std::string ProposedTabSetName()
{
    std::string caption = TabCaption(0);
    ReplaceAll(caption, "：", ":");
    ReplaceAll(caption, "．", ".");
    return SafeStem(caption) + TabSetFileExt;
}

}  // namespace TEV64nptKZ001chartnpt
