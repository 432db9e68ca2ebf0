#pragma once
// House frames of the wheel's rings and the short degree labels of the wheel.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Twelve cusps of ring from rInner to rOuter; house numbers on rLabel for ring N (and ring P in
/// view 7). spare is not read. Numbers drawn in pane 1 are recorded in TPhouse.
void H3FAST(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t spare, int32_t rLabel, int32_t ring,
            double unit, double rotation, int32_t pane);
/// The 24 (last 23) or 16 (last 15) divisions: odd ones full spokes, even ones dotted half
/// spokes with a house number; cusp degrees outside the ring in views 4, 5 and 6.
void H3CENTER(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t spare, int32_t rLabel, int32_t ring,
              int32_t last, double unit, double rotation, int32_t pane, int32_t viewMode);
/// Twelve cusps of the single wheel with their degrees written outside the ring.
void H1FAST(int32_t cx, int32_t cy, int32_t rInner, int32_t rOuter, int32_t rLabel, int32_t ring, double unit,
            double rotation, int32_t pane, int32_t viewMode);
/// Two-line degree label (degrees over minutes or hundredths) with its top-left at (x, y).
void H1DEGRE(int32_t x, int32_t y, int32_t displayMode, double degree, int32_t pane, int32_t viewMode);
/// Whole-degree label centred on x, size 0.65.
void H2DEGRE(int32_t x, int32_t y, int32_t displayMode, double degree, int32_t pane, int32_t viewMode);
/// Whole-degree label centred on x, size 0.5.
void H3DEGRE(int32_t x, int32_t y, int32_t displayMode, double degree, int32_t pane, int32_t viewMode);

}  // namespace TEV64nptKZ001chartnpt
