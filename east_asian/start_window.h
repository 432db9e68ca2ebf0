#pragma once
// The first size of the Zi Wei Dou Shu and Sukuyō windows: their pictures scale with the window,
// so a window opens as large as the screen's available area holds it with its frame.
#include <cstdint>

#include "east_asian/window_size.h"
#include "platform/vcl/forms.h"

namespace EastAsian {

/// The client size of StartClientSize for form's picture (designed at picture, beside a column of
/// controls column pixels wide), counting the menu and the window frame (FrameMargins).
[[nodiscard]] inline TPixelSize StartClientSizeOf(const vcl::TForm& form, TPixelSize picture, int32_t column)
{
    const vcl::TFrameMargins f = form.FrameMargins();
    const TPixelSize frame{form.Width() - form.ClientWidth() + f.Left + f.Right,
                           form.Height() - form.ClientHeight() + f.Top + f.Bottom};
    return StartClientSize(picture, column, frame, {vcl::Screen->WorkAreaWidth(), vcl::Screen->WorkAreaHeight()});
}

/// Sizes form now, with the allowance for a frame that the window system has not told yet, and
/// again with its real frame once the shown window has one, while the window still has the size
/// given here: a frame thicker than the allowance must not push the window off the screen, and a
/// thinner one leaves no room unused.
inline void FitStartWindowOnScreen(vcl::TForm& form, TPixelSize picture, int32_t column)
{
    if (!vcl::Screen) return;
    const TPixelSize s = StartClientSizeOf(form, picture, column);
    form.ClientWidth = s.Width;
    form.ClientHeight = s.Height;
    form.OnFrameKnown = [&form, picture, column, s](vcl::TObject*) {
        // a size the program or the user has given since, or a maximised window, stays
        if (form.WindowState != vcl::wsNormal || form.ClientWidth() != s.Width || form.ClientHeight() != s.Height)
            return;
        const TPixelSize framed = StartClientSizeOf(form, picture, column);
        form.ClientWidth = framed.Width;
        form.ClientHeight = framed.Height;
    };
}

}  // namespace EastAsian
