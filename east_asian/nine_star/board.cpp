#include "east_asian/nine_star/board.h"

#include "east_asian/sexagenary.h"

namespace TEV64sangen1 {

using EastAsian::NineUp;

namespace {

// Steps of the cells from the centre star along the Lo Shu path (centre 5: 4 9 2 / 3 5 7 / 8 1 6).
constexpr std::array<int32_t, 9> CellOffset{8, 4, 6, 7, 9, 2, 3, 5, 1};

// Elements 0 木, 1 火, 2 土, 3 金, 4 水 of the stars 1..9.
constexpr std::array<int32_t, 9> ElementOfStar{4, 2, 0, 0, 2, 3, 3, 2, 1};

// The other two boards of each row, after its base and met boards.
constexpr std::array<int32_t, 4> RowThirdBoard{0, 1, 1, 0};
constexpr std::array<int32_t, 4> RowFourthBoard{2, 3, 3, 2};

// Curse table: for each natal star and curse kind, the cell and up to two met stars that bring it
// (cell -1: never).
struct TCurseRule {
    int32_t Cell;
    int32_t MetA;
    int32_t MetB;
};
constexpr TCurseRule NoCurse{-1, 0, 0};
constexpr std::array<std::array<TCurseRule, 3>, 9> CurseRules{{
    {{{2, 5, 7}, {8, 5, 9}, {6, 5, 4}}},
    {{{6, 5, 5}, {2, 5, 5}, {7, 5, 5}}},
    {{{8, 5, 7}, NoCurse, {3, 4, 5}}},
    {{{6, 5, 7}, NoCurse, {0, 5, 4}}},
    {{{7, 5, 7}, NoCurse, {4, 5, 9}}},
    {{NoCurse, {3, 5, 7}, {5, 5, 9}}},
    {{NoCurse, NoCurse, {2, 5, 4}}},
    {{{5, 5, 7}, NoCurse, {0, 5, 4}}},
    {{{1, 5, 7}, NoCurse, {8, 5, 4}}},
}};

}  // namespace

int32_t BoardStar(int32_t cell, int32_t centre) noexcept
{
    if (cell < 0 || cell > 8) return 0;
    return NineUp(static_cast<int64_t>(centre) + CellOffset[static_cast<size_t>(cell)] - 1);
}

int32_t StarCell(int32_t star, int32_t centre) noexcept
{
    int32_t found = 0;
    for (int32_t i = 0; i < 9; ++i) {
        if (BoardStar(i, centre) == star) found = i;
    }
    return found;
}

int32_t KakeStar(int32_t natal, int32_t centre1, int32_t centre2) noexcept
{
    return NineUp(static_cast<int64_t>(natal) + centre2 - centre1 - 1);
}

int32_t StarElement(int32_t star) noexcept
{
    return (star >= 1 && star <= 9) ? ElementOfStar[static_cast<size_t>(star - 1)] : -1;
}

int32_t KikkyoRelation(int32_t a, int32_t b) noexcept
{
    const int32_t ea = StarElement(a);
    const int32_t eb = StarElement(b);
    if (ea < 0 || eb < 0 || ea == eb) return RelationSame;
    // Generation runs one element on (木→火→土→金→水→木), control two on (木→土→水→火→金→木).
    const int32_t step = ((eb - ea) % 5 + 5) % 5;
    return (step == 1 || step == 4) ? RelationGenerate : RelationControl;
}

int32_t TatariKind(int32_t natal, int32_t cell, int32_t met) noexcept
{
    if (natal < 1 || natal > 9) return CurseNone;
    const auto& rules = CurseRules[static_cast<size_t>(natal - 1)];
    for (int32_t kind = 0; kind < 3; ++kind) {
        const TCurseRule& r = rules[static_cast<size_t>(kind)];
        if (r.Cell == cell && (met == r.MetA || met == r.MetB)) return kind + 1;
    }
    return CurseNone;
}

int32_t SupportStar(int32_t row, int32_t natal, const std::array<int32_t, 4>& centres) noexcept
{
    if (row < 0 || row > 3) return 0;
    const auto r = static_cast<size_t>(row);
    const int32_t base = centres[static_cast<size_t>(RowBaseBoard[r])];
    const int32_t d = KakeStar(natal, base, centres[static_cast<size_t>(RowMetBoard[r])]);
    const int32_t e = KakeStar(natal, base, centres[static_cast<size_t>(RowThirdBoard[r])]);
    const int32_t f = KakeStar(natal, base, centres[static_cast<size_t>(RowFourthBoard[r])]);
    if (KikkyoRelation(natal, d) != RelationControl) return 0;
    // The mediating element is the one the controlling element generates: it is fed by the
    // controller and feeds the controlled (natal 水 against 土 needs 金).
    const int32_t en = StarElement(natal);
    const int32_t ed = StarElement(d);
    const int32_t controller = ((ed - en + 5) % 5 == 2) ? en : ed;
    const int32_t mediator = (controller + 1) % 5;
    if (StarElement(f) == mediator) return f;
    if (StarElement(e) == mediator) return e;
    return 0;
}

TSangenRow SangenRow(int32_t row, int32_t natal, const std::array<int32_t, 4>& centres) noexcept
{
    TSangenRow out;
    if (row < 0 || row > 3) return out;
    const auto r = static_cast<size_t>(row);
    const int32_t base = centres[static_cast<size_t>(RowBaseBoard[r])];
    out.Cell = StarCell(natal, base);
    out.Met = KakeStar(natal, base, centres[static_cast<size_t>(RowMetBoard[r])]);
    out.Relation = KikkyoRelation(natal, out.Met);
    out.Curse = TatariKind(natal, out.Cell, out.Met);
    out.Support = SupportStar(row, natal, centres);
    out.ReadingIndex = out.Cell * 9 + out.Met - 1;
    return out;
}

}  // namespace TEV64sangen1
