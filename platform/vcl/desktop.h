#pragma once
// The desktop as the windows see it: the screens with the area each leaves to windows (without
// its panels and task bars), the frame the window system draws around a window, and the rule
// that keeps a window's frame inside that area.
#include <optional>
#include <vector>

#include "platform/vcl/types.h"

namespace vcl {

/// The frame that the window system draws around a top-level window: pixels on each side.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TFrameMargins&, const TFrameMargins&) = default;
};
/// The frame a window is taken to have until the window system has framed it (it tells the frame
/// only once the window is shown): a title bar and borders as thick as the common desktops draw.
inline constexpr TFrameMargins FrameAllowance{8, 40, 8, 8};

/// One screen in desktop pixels: all of it, and the part that windows may take (the available
/// area, or work area: the screen less its panels and task bars).
struct TScreenArea {
    TRect Bounds;
    TRect Available;
    friend bool operator==(const TScreenArea&, const TScreenArea&) = default;
};

/// A desktop that the library sees in place of the window system's.
struct TDesktopGeometry {
    /// The screens, the primary one first; none: the window system's.
    std::vector<TScreenArea> Screens;
    /// The frame every shown window gets; none: the frame the window system tells.
    std::optional<TFrameMargins> Frame;
    /// No window gets its frame told (as before a window manager has framed it): windows keep
    /// the FrameAllowance.
    bool FrameWithheld = false;
};

/// Makes the library see `desktop` from now on in place of the window system's screens and
/// frames; std::nullopt gives the window system back. For tests only: the offscreen platform has
/// neither panels nor frames like a desktop's. Programs never set it.
void SetDesktopGeometry(std::optional<TDesktopGeometry> desktop);
/// The desktop set by SetDesktopGeometry, if any.
[[nodiscard]] const std::optional<TDesktopGeometry>& DesktopGeometryOverride() noexcept;

/// The screens, the primary one first: those of SetDesktopGeometry, else the window system's
/// (one screen of 1024 x 768 when it has none).
[[nodiscard]] std::vector<TScreenArea> DesktopScreens();

/// The screen a window whose frame covers `frame` is on: the one holding the frame's centre,
/// else the one it overlaps most, else the first (primary). `screens` must not be empty.
[[nodiscard]] const TScreenArea& ScreenOfFrame(const TRect& frame, const std::vector<TScreenArea>& screens) noexcept;

/// The window's client rectangle moved, and made smaller only where it must be, so that with its
/// frame around it it lies inside `area`; a client that fits with its frame stays where it is.
[[nodiscard]] TRect FitFrameInArea(const TRect& client, const TFrameMargins& frame, const TRect& area) noexcept;

}  // namespace vcl
