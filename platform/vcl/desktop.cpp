/*
 * Tells where windows may lie on the desktop. The screens come from the override set for tests
 * when it lists any, otherwise from Qt with the primary screen first. The helpers then pick the
 * screen a window's frame is on and clamp a client rectangle so that its frame fits an area. The
 * override is one function-local static, shared by the setter, the getter and DesktopScreens.
 */
#include "platform/vcl/desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
// A function-local static is built on first use, so the setter and the readers share one object
// whatever the order in which files are initialised.
std::optional<TDesktopGeometry>& Override()
{
    static std::optional<TDesktopGeometry> desktop;
    return desktop;
}

int Overlap(const TRect& a, const TRect& b) noexcept
{
    const int w = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
    const int h = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

/// One side of FitFrameInArea: a client span [start, start + size) with frame `before` and
/// `after` pixels around it, inside [low, high).
void FitSpan(int& start, int& size, int before, int after, int low, int high) noexcept
{
    // Worked example: low 0, high 1000 and 8 pixels each side give room 984. A size of 1200
    // shrinks to 984 and start becomes 8. A size of 300 at start 900 keeps its size and moves back
    // to 1000 - 8 - 300 = 692.
    const int room = high - low - before - after;
    if (size > room) size = std::max(1, room);
    const int lowest = low + before;
    const int highest = high - after - size;
    start = std::max(lowest, std::min(start, highest));
}
}  // namespace

void SetDesktopGeometry(std::optional<TDesktopGeometry> desktop) { Override() = std::move(desktop); }

const std::optional<TDesktopGeometry>& DesktopGeometryOverride() noexcept { return Override(); }

std::vector<TScreenArea> DesktopScreens()
{
    // An override with no screens falls back to Qt's, so a test may set only the frame.
    if (Override() && !Override()->Screens.empty()) return Override()->Screens;
    std::vector<TScreenArea> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) out.push_back({FromQRect(primary->geometry()), FromQRect(primary->availableGeometry())});
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != primary) out.push_back({FromQRect(s->geometry()), FromQRect(s->availableGeometry())});
    }
    // With no Qt screens, one 1024 x 768 area keeps the list non-empty, as ScreenOfFrame requires.
    if (out.empty()) out.push_back({Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 768)});
    return out;
}

const TScreenArea& ScreenOfFrame(const TRect& frame, const std::vector<TScreenArea>& screens) noexcept
{
    const TPoint centre{frame.Left + frame.Width() / 2, frame.Top + frame.Height() / 2};
    for (const TScreenArea& s : screens) {
        if (s.Bounds.Contains(centre)) return s;
    }
    // Starting at the front and taking only a strictly larger overlap keeps the primary screen
    // when nothing overlaps, and the earlier screen on ties.
    const TScreenArea* best = &screens.front();
    int most = 0;
    for (const TScreenArea& s : screens) {
        const int o = Overlap(frame, s.Bounds);
        if (o > most) {
            most = o;
            best = &s;
        }
    }
    return *best;
}

TRect FitFrameInArea(const TRect& client, const TFrameMargins& frame, const TRect& area) noexcept
{
    // Each axis is fitted on its own: x against left and right, y against top and bottom.
    int x = client.Left, y = client.Top, w = client.Width(), h = client.Height();
    FitSpan(x, w, frame.Left, frame.Right, area.Left, area.Right);
    FitSpan(y, h, frame.Top, frame.Bottom, area.Top, area.Bottom);
    return Bounds(x, y, w, h);
}

}  // namespace vcl
