/*
 * Builds the UTF-8 header and calendar texts of the Sukuyō views: the Moon's sign position, birth
 * moment, old-calendar date, place with coordinates and month heading. SyukuReadingLines splits a
 * reading into characters, fills lines by code-page width and hangs the characters
 * SyukuNoLineStart refuses at a line start. SyukuCalendarStep moves a packed calendar start by
 * whole months.
 */
#include "east_asian/sukuyo/texts.h"

#include <array>
#include <cmath>

#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"

namespace TEV64syuku1 {

namespace {

// Writes c in the three-byte UTF-8 form, which fits code points U+0800 to U+FFFF, such as the
// private-use sign glyphs.
std::string Utf8(char32_t c)
{
    std::string s;
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

}  // namespace

std::string SyukuMoonText(double lonDeg)
{
    // Counts whole 30-degree signs from 0: for example, 95.5 gives sign 3 and "05.50" degrees
    // within it.
    const int32_t sign = static_cast<int32_t>(std::trunc(lonDeg / 30.0));
    return "実月位置" + Utf8(static_cast<char32_t>(0xE02F + sign)) + rtl::FormatFloat("00.00", lonDeg - 30.0 * sign);
}

std::string SyukuBirthText(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           const std::string& zoneName)
{
    return "A.D." + std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日" +
           std::to_string(hour) + "時" + std::to_string(minute) + "分 LT=(" + zoneName + ")";
}

std::string SyukuKyuText(const TKyuDate& k)
{
    return "旧暦" + std::to_string(k.Year) + "年" + (k.Leap == 1 ? "閏" : "") + std::to_string(k.Month) + "月" +
           std::to_string(k.Day) + "日";
}

std::string SyukuCoordinatesText(double lonDeg, double latDeg)
{
    const std::string ns = latDeg >= 0 ? "N" : "S";
    const std::string lat = (latDeg < 0 ? "-" : "") + rtl::FormatFloat("00.00", std::fabs(latDeg));
    // E is shown only from 0 up to, but not including, 180: 200 gives W and l = 200 − 360 = −160,
    // printed as 160.00.
    const std::string ew = lonDeg >= 180 || lonDeg < 0 ? "W" : "E";
    const double l = lonDeg - 360.0 * std::floor((lonDeg + 180.0) / 360.0);
    return ns + lat + "  " + ew + rtl::FormatFloat("00.00", std::fabs(l));
}

std::string SyukuPlaceText(const std::string& place, double lonDeg, double latDeg)
{
    return "出生地  " + place + "   " + SyukuCoordinatesText(lonDeg, latDeg);
}

std::string SyukuCalendarHeader(int32_t year, int32_t month, int32_t natal, int32_t count,
                                const std::string& personName)
{
    std::string head = std::to_string(year) + "年 " + std::to_string(month) + "月";
    for (int32_t k = 0; k < 15; ++k) head += "　";
    const char* name = SyukuNameOf(natal, count);
    // A natal number outside the table gives an empty name, shown as －.
    return head + (name[0] != '\0' ? name : "－") + "宿 " + personName;
}

bool SyukuNoLineStart(const std::string& character) noexcept
{
    static constexpr std::array<const char*, 44> Closing{
        "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "」", "』", "）", "】", "〕", "〉", "》", "］",
        "｝", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ",
        "ュ", "ョ", "々", "ゝ", "ゞ", ")", ",", "."};
    for (const char* c : Closing) {
        if (character == c) return true;
    }
    return false;
}

std::vector<std::string> SyukuReadingLines(const std::string& text, int32_t lineBytes)
{
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each byte that is not a UTF-8 continuation byte starts a new character, and continuation
        // bytes before the first lead byte are dropped.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) chars.emplace_back();
        if (!chars.empty()) chars.back() += text[i];
    }
    std::vector<std::string> lines;
    size_t next = 0;
    while (next < chars.size()) {
        std::string line;
        int32_t bytes = 0;
        // At least one character a line, so that a character wider than the line still advances.
        while (next < chars.size() && (line.empty() || bytes + rtl::AnsiLength(chars[next]) <= lineBytes)) {
            bytes += rtl::AnsiLength(chars[next]);
            line += chars[next++];
        }
        // At most two characters that may not begin a line are added, even past lineBytes.
        for (int32_t hung = 0; hung < 2 && next < chars.size() && SyukuNoLineStart(chars[next]); ++hung)
            line += chars[next++];
        lines.push_back(line);
    }
    return lines;
}

int32_t SyukuCalendarStep(int32_t yyyymmdd, int32_t months) noexcept
{
    const int32_t y = yyyymmdd / 10000;
    const int32_t m = yyyymmdd / 100 % 100;
    const int32_t k = y * 12 + (m - 1) + months;
    // Floor division keeps nm in 1..12 before year 0: 2024-01 moved by −1 gives k = 24287, ny =
    // 2023, nm = 12, so 20231201.
    const int32_t ny = k >= 0 ? k / 12 : -((-k + 11) / 12);
    const int32_t nm = k - ny * 12 + 1;
    return ny * 10000 + nm * 100 + 1;
}

}  // namespace TEV64syuku1
