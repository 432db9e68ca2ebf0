/*
 * Resizes a list window together with its font, finds the list's top line for a degree, and builds
 * the text lines of a composite chart's members.
 */
#include "horoscope/tools/sabian_list.h"

#include <algorithm>

#include "platform/rtl/numbers.h"

namespace TEV64nptKZ998sabian {

namespace {
// 64 bits: a window of a few thousand pixels times a large font size must not overflow.
int32_t Scaled(int32_t size, int64_t num, int64_t den) noexcept
{
    return static_cast<int32_t>(num * size / den);  // positive operands: division truncates
}
}  // namespace

TListZoom ZoomLarger(const TListZoom& now) noexcept
{
    const int32_t n = now.FontSize + 1;
    // Example: FontSize 10 and Width 600 give font 11 and width 600 x 12 / 11 = 654.
    return {n, Scaled(now.Width, n + 1, n), Scaled(now.Height, n + 1, n)};
}

TListZoom ZoomSmaller(const TListZoom& now) noexcept
{
    // Sizes below 2 are returned unchanged, so the font never drops under 1.
    if (now.FontSize < 2) return now;
    const int32_t n = now.FontSize - 1;
    return {n, Scaled(now.Width, n - 1, n), Scaled(now.Height, n - 1, n)};
}

int32_t SabianListTopLine(int32_t degree) noexcept { return std::clamp(degree - 1, 0, 359); }

std::vector<std::string> CompositeMemberLines(const TEV64vmqxcommA1::NatalDataRecordSet1000& members, int32_t gousei)
{
    // gousei is clamped to the last member index; the first line is member 0's name, then one line
    // per member 0..last.
    const int32_t last = std::clamp(gousei, 0, static_cast<int32_t>(members.size()) - 1);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(last) + 2);
    lines.push_back(members[0].Dnam);
    for (int32_t i = 0; i <= last; ++i) {
        const auto& m = members[static_cast<size_t>(i)];
        lines.push_back(std::to_string(i) + "  " + rtl::FloatToStr(m.Dymd) + "  " + rtl::FloatToStr(m.Dhms) + "  N" +
                        rtl::FloatToStr(m.Dlat) + " E" + rtl::FloatToStr(m.Dlon) + " " + m.Dnat + "  " + m.Dnay);
    }
    return lines;
}

}  // namespace TEV64nptKZ998sabian
