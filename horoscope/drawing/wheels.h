#pragma once
// Wheel layouts of one pane: radii, rotation, sign (hour, dial) ring, house frames, spread point
// glyphs with leader lines and degree labels; pane 1 records where each glyph went.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Triple wheel (views 0 and 1): natal ring inside, progressed in the middle, transit outside.
void TripleWheelWrite(int32_t tab, int32_t pane);
/// Single wheel of ring Vgamen - 2 (views 2, 3, 4).
void SingleWheelWrite(int32_t tab, int32_t pane);
/// Double wheel (views 5 N+T, 6 N+P, 7 P+T), the first ring inside.
void DoubleWheelWrite(int32_t tab, int32_t pane);
/// The wheel of the tab's view; the list view (8) and unknown views draw no wheel.
void WheelWrite(int32_t tab, int32_t pane);

/// Aspect lines (or midpoint pictures) of the tab's view between the glyphs of the wheel just
/// drawn; the renderer calls it when ZasouSenMode is not 0. Picks one of the six routines below.
void CAspect(int32_t tab, int32_t pane);
/// Aspect lines of the single wheel.
void aspect1jyu(int32_t tab, int32_t pane);
/// Aspect lines of the double wheel.
void aspect2jyu(int32_t tab, int32_t pane);
/// Aspect lines of the triple wheel.
void aspect3jyu(int32_t tab, int32_t pane);
/// Midpoint pictures of the single wheel's dial.
void MPaspect1jyu(int32_t tab, int32_t pane);
/// Midpoint pictures of the double wheel's dial.
void MPaspect2jyu(int32_t tab, int32_t pane);
/// Midpoint pictures of the triple wheel's dial.
void MPaspect3jyu(int32_t tab, int32_t pane);

/// Inner and outer ring of a double-wheel view (5, 6, 7); false for other views.
bool DoubleWheelRings(int32_t viewMode, int32_t& inner, int32_t& outer);

}  // namespace TEV64nptKZ001chartnpt
