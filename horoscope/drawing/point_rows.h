#pragma once
// Rows of the side tables: one point per line, and the twelve-row table of house cusps.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// One point row at (x, y): glyph, position in the coordinate system mode (0, 2, 4), motion mark,
/// second coordinate and, in harmonic charts, the quarter mark. A point hidden on the wheel is
/// written in grey. size 0 counts as 1.
void H841(int32_t point, int32_t mode, int32_t ring, int32_t x, int32_t y, double size, int32_t pane);
/// As H841; positionsOnly not 0 leaves out the second coordinate and the quarter mark.
void H842(int32_t point, int32_t mode, int32_t ring, int32_t x, int32_t y, double size, int32_t pane,
          int32_t positionsOnly);
/// The twelve cusps of ring of the first person, one row each from (x, y).
void HouseDegre(int32_t ring, double x, double y, double size, int32_t pane);
/// The same for the second person (cusp rows 25..36).
void HouseDegre2(int32_t ring, double x, double y, double size, int32_t pane);

}  // namespace TEV64nptKZ001chartnpt
