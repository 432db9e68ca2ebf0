#pragma once
// The nine-star boards and the four readings of the chart.
//
// A board with centre star c is the magic square with south on top and east on the left; its
// cells are numbered row by row from the top left: 0 巽 (south-east), 1 離 (south), 2 坤,
// 3 震 (east), 4 中, 5 兌 (west), 6 艮, 7 坎 (north), 8 乾 (north-west).
// Elements of the stars: 1 水; 2, 5, 8 土; 3, 4 木; 6, 7 金; 9 火.
#include <array>
#include <cstddef>
#include <cstdint>

namespace TEV64sangen1 {

/// Relation of two stars: 0 same element (中吉), 1 one generates the other (大吉), 2 one controls
/// the other (大凶).
enum : int32_t { RelationSame = 0, RelationGenerate = 1, RelationControl = 2 };
/// Curse kinds: 0 none, 1 神の崇, 2 仏の崇, 3 生霊の崇.
enum : int32_t { CurseNone = 0, CurseGod = 1, CurseBuddha = 2, CurseLiving = 3 };

/// The star standing in a cell 0..8 of the board with centre star centre (1..9).
[[nodiscard]] int32_t BoardStar(int32_t cell, int32_t centre) noexcept;
/// The cell 0..8 in which a star stands on the board of a centre star (the last matching cell).
[[nodiscard]] int32_t StarCell(int32_t star, int32_t centre) noexcept;
/// The star that stands on board centre2 in the cell where natal stands on board centre1.
[[nodiscard]] int32_t KakeStar(int32_t natal, int32_t centre1, int32_t centre2) noexcept;
/// Element of a star: 0 木, 1 火, 2 土, 3 金, 4 水; -1 for a number outside 1..9.
[[nodiscard]] int32_t StarElement(int32_t star) noexcept;
/// Relation of two stars (RelationSame, RelationGenerate, RelationControl); 0 for a star outside 1..9.
[[nodiscard]] int32_t KikkyoRelation(int32_t a, int32_t b) noexcept;
/// The curse of a natal star standing in a cell and meeting a star there (CurseNone..CurseLiving).
[[nodiscard]] int32_t TatariKind(int32_t natal, int32_t cell, int32_t met) noexcept;
/// The support star (助) of row 0..3 for a natal star and the centre stars of the year, month,
/// day and hour boards; 0 when the row's relation is not controlling or no board offers one.
[[nodiscard]] int32_t SupportStar(int32_t row, int32_t natal, const std::array<int32_t, 4>& centres) noexcept;

/// One row of the chart: where the natal star stands on the row's base board and what it meets.
struct TSangenRow {
    int32_t Cell = 0;          // 0..8 on the base board
    int32_t Met = 0;           // the star met there, 1..9
    int32_t Relation = 0;      // RelationSame, RelationGenerate, RelationControl
    int32_t Curse = 0;         // CurseNone..CurseLiving
    int32_t Support = 0;       // support star 1..9, 0 none
    int32_t ReadingIndex = 0;  // Cell * 9 + Met - 1, 0..80
};

/// The base and met boards of the rows (0 year, 1 month, 2 day, 3 hour boards): row 0 hour and
/// month, row 1 day and year, row 2 year and day, row 3 month and hour.
inline constexpr std::array<int32_t, 4> RowBaseBoard{3, 2, 0, 1};
inline constexpr std::array<int32_t, 4> RowMetBoard{1, 0, 2, 3};

/// The reading of row 0..3 for a natal star and the four centre stars.
[[nodiscard]] TSangenRow SangenRow(int32_t row, int32_t natal, const std::array<int32_t, 4>& centres) noexcept;

}  // namespace TEV64sangen1
