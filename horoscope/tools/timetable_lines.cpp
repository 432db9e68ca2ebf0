#include "horoscope/tools/timetable_lines.h"

#include <array>
#include <cmath>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ203jikihyou {

namespace {

/// The bytes from 1-based position start, at most count of them (empty past the end).
std::string_view Cut(std::string_view bytes, size_t start, size_t count) noexcept
{
    if (start < 1 || start > bytes.size()) return {};
    return bytes.substr(start - 1, count);
}

/// Whether the two bytes at 1-based position start are the code-page form of label.
bool LabelAt(std::string_view bytes, size_t start, const std::string& label) noexcept
{
    return !label.empty() && Cut(bytes, start, label.size()) == label;
}

/// The title bytes as UTF-8. A cut through a double-byte character at the end leaves a lone
/// lead byte, which would read as "?": that half character is dropped.
std::string TitleText(std::string_view bytes)
{
    for (size_t n = bytes.size(), tries = 0; n > 0 && tries < 2; --n, ++tries) {
        const std::string_view part = bytes.substr(0, n);
        std::string utf8 = rtl::FromAnsi(part);
        if (rtl::ToAnsi(utf8) == part) return rtl::Trim(utf8);
    }
    return rtl::Trim(rtl::FromAnsi(bytes));
}

/// The labels as the table's writer puts them, in the current code page (a setting can change it).
struct TLabels {
    std::string Hour = rtl::ToAnsi("時");
    std::string Minute = rtl::ToAnsi("分");
    std::string Second = rtl::ToAnsi("秒");
};

/// The two-digit (or four-digit) field at 1-based position start as a number; -1 when it is not
/// all digits or is cut off.
int32_t DigitField(std::string_view bytes, size_t start, size_t count) noexcept
{
    const std::string_view field = Cut(bytes, start, count);
    if (field.size() != count) return -1;
    int32_t n = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

/// Whether an event line's date and time, as the parser takes them, are digits of a moment that
/// exists. The day is held to the longest month of that number (29 for February: the calendar
/// of the year, Julian or Gregorian, is not told by the line).
bool IsMomentLine(std::string_view bytes, const TLabels& label) noexcept
{
    constexpr std::array<int32_t, 12> LongestMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const size_t s = !bytes.empty() && bytes.front() == '-' ? 1 : 0;
    const int32_t month = DigitField(bytes, 7 + s, 2);
    const int32_t day = DigitField(bytes, 11 + s, 2);
    if (DigitField(bytes, 1 + s, 4) < 0 || month < 1 || month > 12 || day < 1 ||
        day > LongestMonth[static_cast<size_t>(month - 1)])
        return false;
    // Hour, minute and second count only where their labels stand, as the parser reads them.
    struct TField { size_t Label, Number; int32_t Most; const std::string& Text; };
    const TField fields[] = {{17, 15, 23, label.Hour}, {21, 19, 59, label.Minute}, {25, 23, 60, label.Second}};
    for (const TField& f : fields) {
        if (!LabelAt(bytes, f.Label + s, f.Text)) continue;
        const int32_t n = DigitField(bytes, f.Number + s, 2);
        if (n < 0 || n > f.Most) return false;
    }
    return true;
}

/// Whether the first line is a banner of the writer's with a zone of less than a day.
bool IsBannerLine(std::string_view bytes) noexcept
{
    if (!bytes.starts_with("[Aspect Time]") && !bytes.starts_with("[Rectify Aspects]")) return false;
    double hours = 0;
    return rtl::TryStrToFloat(rtl::TrimView(Cut(bytes, 30, 5)), hours) && std::fabs(hours) < 24;
}

/// The lines of text bytes, each without its line end (LF, and a CR before it).
std::vector<std::string> SplitLines(std::string_view bytes)
{
    const std::vector<std::string_view> views = TEV64vmqxcommA1::TextLines(bytes);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace

TTimeTableLine ParseTimeTableLineBytes(std::string_view bytes)
{
    const TLabels label;
    const size_t s = !bytes.empty() && bytes.front() == '-' ? 1 : 0;  // the sign shifts every column
    TTimeTableLine r;
    r.Year = rtl::ValInt(Cut(bytes, 1, 4 + s));
    r.Month = rtl::ValInt(Cut(bytes, 7 + s, 2));
    r.Day = rtl::ValInt(Cut(bytes, 11 + s, 2));
    if (LabelAt(bytes, 17 + s, label.Hour)) r.Hour = rtl::ValInt(Cut(bytes, 15 + s, 2));
    if (LabelAt(bytes, 21 + s, label.Minute)) r.Minute = rtl::ValInt(Cut(bytes, 19 + s, 2));
    const bool withSeconds = LabelAt(bytes, 25 + s, label.Second);
    if (withSeconds) r.Second = rtl::ValInt(Cut(bytes, 23 + s, 2));
    r.Title = TitleText(Cut(bytes, (withSeconds ? 27 : 23) + s, 80));

    const double date = std::abs(static_cast<double>(r.Year)) * 10000.0 + r.Month * 100.0 + r.Day;
    r.Dymd = r.Year < 0 ? -date : date;
    r.Dhms = r.Hour * 10000.0 + r.Minute * 100.0 + r.Second;
    return r;
}

TTimeTableLine ParseTimeTableLine(std::string_view utf8) { return ParseTimeTableLineBytes(rtl::ToAnsi(utf8)); }

bool IsEventLine(const TTimeTableLine& line) noexcept
{
    return line.Month >= 1 && line.Month <= 12 && line.Day >= 1 && line.Day <= 31;
}

int32_t TimeTableZoneMinutesBytes(std::string_view bannerBytes, bool downwards)
{
    const double minutes = rtl::ValFloat(Cut(bannerBytes, 30, 5)) * 60.0;
    // Offsets on Earth stay within a day; anything beyond is no zone and reads as the limit.
    const double bounded = std::fmax(-1440.0, std::fmin(1440.0, minutes));
    return static_cast<int32_t>(downwards ? std::floor(bounded) : std::trunc(bounded));
}

int32_t TimeTableZoneMinutes(std::string_view bannerUtf8, bool downwards)
{
    return TimeTableZoneMinutesBytes(rtl::ToAnsi(bannerUtf8), downwards);
}

bool IsRectifyTable(std::string_view bannerUtf8)
{
    return rtl::ToAnsi(bannerUtf8).substr(0, 17) == "[Rectify Aspects]";
}

bool HasRectifyMark(std::string_view lineUtf8) { return Cut(rtl::ToAnsi(lineUtf8), 25, 2) == "**"; }

TTimeTableFile ReadTimeTableFile(const std::string& path)
{
    namespace A1 = TEV64vmqxcommA1;
    TTimeTableFile out;
    std::string bytes;
    switch (A1::TextFileState(path, bytes)) {
    case A1::TTextFileState::Missing: out.Fault = TTimeTableFault::Missing; return out;
    case A1::TTextFileState::Unreadable: out.Fault = TTimeTableFault::Unreadable; return out;
    case A1::TTextFileState::Garbled:
        out.Fault = TTimeTableFault::Garbled;
        out.Cause = A1::GarbledCause(bytes);
        return out;
    case A1::TTextFileState::CutShort: out.Fault = TTimeTableFault::CutShort; return out;
    default: break;
    }
    if (bytes.empty()) {
        out.Fault = TTimeTableFault::Empty;
        return out;
    }
    std::vector<std::string> lines = SplitLines(bytes);
    // Every line is judged before one is taken: a banner of 1 MiB would be listed whole, and a CR
    // left of CR CR LF would stand in every title.
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!A1::IsBadShortLine(lines[k])) continue;
        out.Fault = TTimeTableFault::LongLine;
        out.FaultLine = static_cast<int32_t>(k) + 1;
        return out;
    }
    if (!IsBannerLine(lines[0])) {
        out.Fault = TTimeTableFault::NoBanner;
        out.FaultLine = 1;
        return out;
    }
    // The writer puts the banner and the subject line down together.
    if (lines.size() < 2) {
        out.Fault = TTimeTableFault::CutShort;
        return out;
    }
    const TLabels label;
    for (size_t k = 2; k < lines.size(); ++k) {
        if (rtl::TrimView(lines[k]).empty() || IsMomentLine(lines[k], label)) continue;
        out.Fault = TTimeTableFault::BadLine;
        out.FaultLine = static_cast<int32_t>(k) + 1;
        return out;
    }
    out.Lines = std::move(lines);
    return out;
}

std::string TimeTableFileFaultText(const std::string& path, const TTimeTableFile& file)
{
    std::string cause;
    switch (file.Fault) {
    case TTimeTableFault::None: return {};
    case TTimeTableFault::Missing: cause = "ファイルがありません"; break;
    case TTimeTableFault::Unreadable: cause = "ファイルを読み出せません"; break;
    case TTimeTableFault::Empty: cause = "空のファイルです"; break;
    case TTimeTableFault::Garbled:
        cause = file.Cause.empty() ? std::string(TEV64vmqxcommA1::GarbledFileCause) : file.Cause;
        break;
    case TTimeTableFault::CutShort: cause = "途中で切れています"; break;
    case TTimeTableFault::NoBanner: cause = "1 行目が時期表の見出しではありません"; break;
    case TTimeTableFault::BadLine:
        cause = std::to_string(file.FaultLine) + " 行目が日時として読めないか、あり得ない日時です";
        break;
    case TTimeTableFault::LongLine:
        cause = std::to_string(file.FaultLine) + " 行目が時期表の行ではありません（長すぎるか、改行の文字が残っています）";
        break;
    }
    if (file.Fault == TTimeTableFault::Unreadable)
        return "時期表ファイル " + TEV64vmqxcommA1::InstalledPath(path) + TEV64vmqxcommA1::CannotOpenText(path) +
               "チャートはそのままです。" + TEV64vmqxcommA1::CannotOpenAdvice(path);
    const std::string remedy = file.Fault == TTimeTableFault::Unreadable
                                   ? "ファイルの読み取り権限を確かめるか、別の時期表ファイルを選んでください。"
                                   : "アスペクト時期表で作り直すか、別の時期表ファイルを選んでください。";
    return "時期表ファイル " + TEV64vmqxcommA1::InstalledPath(path) + " を読めません（" + cause + "）。チャートはそのままです。" + remedy;
}

}  // namespace TEV64nptKZ203jikihyou
