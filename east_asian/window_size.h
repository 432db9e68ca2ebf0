#pragma once
// The size the East Asian programs' windows open at. Their pictures scale with the window, so a
// window opens as large as the screen lets it, as the horoscope programs do.
#include <algorithm>
#include <cstdint>

namespace EastAsian {

/// A width and height in pixels.
struct TPixelSize {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TPixelSize&, const TPixelSize&) = default;
};

/// The client size of a window whose picture (designed at picture) stands beside a column of
/// controls column pixels wide, and whose frame adds frame to the client size: the picture grown
/// in its own proportions until the window reaches the width or the height of the screen's
/// available area; the design size when even that does not fit.
[[nodiscard]] inline TPixelSize StartClientSize(TPixelSize picture, int32_t column, TPixelSize frame,
                                                TPixelSize available) noexcept
{
    const TPixelSize design{picture.Width + column, picture.Height};
    if (picture.Width <= 0 || picture.Height <= 0) return design;
    const int64_t roomW = int64_t{available.Width} - frame.Width - column;
    const int64_t roomH = int64_t{available.Height} - frame.Height;
    if (roomW < picture.Width || roomH < picture.Height) return design;
    // The larger picture in whole pixels: the side that limits the growth fills its room, the other
    // side grows by the same factor, rounded down so that it still fits.
    if (roomW * picture.Height <= roomH * picture.Width)
        return {static_cast<int32_t>(roomW) + column, static_cast<int32_t>(roomW * picture.Height / picture.Width)};
    return {static_cast<int32_t>(roomH * picture.Width / picture.Height) + column, static_cast<int32_t>(roomH)};
}

}  // namespace EastAsian
