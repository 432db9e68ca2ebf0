#include "horoscope/tools/timetable_lines.h"

#include <cmath>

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

}  // namespace TEV64nptKZ203jikihyou
