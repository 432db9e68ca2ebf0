#pragma once
// The list window's arithmetic and lines, without the window: the zoom steps of 拡大 and 縮小,
// the top line when a degree's Sabian text is selected, and the member lines of a composite.
#include <cstdint>
#include <string>
#include <vector>

#include "core/natal_record.h"

namespace TEV64nptKZ998sabian {

/// A font size and the window size that go with it.
struct TListZoom {
    int32_t FontSize = 0;  // points
    int32_t Width = 0;     // pixels
    int32_t Height = 0;
};

/// 拡大: the font one point larger (n), then width and height := Trunc((n + 1) x old / n).
/// 600 x 200 at size 9 gives size 10 and 660 x 220.
[[nodiscard]] TListZoom ZoomLarger(const TListZoom& now) noexcept;
/// 縮小: nothing below size 2; else the font one point smaller (n), then width and height :=
/// Trunc((n - 1) x old / n).
[[nodiscard]] TListZoom ZoomSmaller(const TListZoom& now) noexcept;

/// The top line of the 360-line Sabian list when degree (0..359) is selected: the line before
/// it, so that the selection is not the first visible line, and line 0 for degree 0.
[[nodiscard]] int32_t SabianListTopLine(int32_t degree) noexcept;

/// The lines of a composite's member list: the natal name of entry 0, then for each member
/// i = 0..gousei one line: i, date, time, "N" latitude, "E" longitude, place and remark (numbers
/// as FloatToStr writes them). gousei is limited to the 1001 entries.
[[nodiscard]] std::vector<std::string> CompositeMemberLines(const TEV64vmqxcommA1::NatalDataRecordSet1000& members,
                                                            int32_t gousei);

}  // namespace TEV64nptKZ998sabian
