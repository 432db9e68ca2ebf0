#include <gtest/gtest.h>

#include "east_asian/nine_star/board.h"

namespace {

using namespace TEV64sangen1;

// The Lo Shu square with south on top and east on the left: 4 9 2 / 3 5 7 / 8 1 6.
TEST(BoardStar, CentreFiveIsTheLoShuSquareAndEveryBoardHoldsEachStarOnce)
{
    constexpr int32_t LoShu[9] = {4, 9, 2, 3, 5, 7, 8, 1, 6};
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(BoardStar(i, 5), LoShu[i]) << "cell " << i;
    for (int32_t c = 1; c <= 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(BoardStar(4, c), c);
        int32_t seen = 0;
        for (int32_t i = 0; i < 9; ++i) seen |= 1 << BoardStar(i, c);
        EXPECT_EQ(seen, 0x3FE);
    }
}

TEST(StarCell, NatalOnItsOwnCentreStandsInTheMiddleElseInItsLoShuCell)
{
    constexpr int32_t LoShuCellOf[10] = {0, 7, 2, 3, 0, 4, 8, 5, 6, 1};
    for (int32_t s = 1; s <= 9; ++s) {
        EXPECT_EQ(StarCell(s, s), 4) << s;
        EXPECT_EQ(StarCell(s, 5), LoShuCellOf[s]) << s;
    }
}

// KakeStar must agree with reading the second board at the natal star's cell on the first.
TEST(KakeStar, IsTheStarOfTheSecondBoardInTheNatalCellOfTheFirst)
{
    for (int32_t natal = 1; natal <= 9; ++natal)
        for (int32_t c1 = 1; c1 <= 9; ++c1)
            for (int32_t c2 = 1; c2 <= 9; ++c2)
                ASSERT_EQ(KakeStar(natal, c1, c2), BoardStar(StarCell(natal, c1), c2)) << natal << c1 << c2;
}

struct TRelationCase {
    int32_t A, B, Want;
};
TEST(KikkyoRelation, SameGeneratingAndControllingElements)
{
    constexpr TRelationCase cases[] = {
        {1, 1, RelationSame},     {5, 8, RelationSame},     {3, 4, RelationSame},    {6, 7, RelationSame},
        {1, 3, RelationGenerate}, {3, 1, RelationGenerate}, {9, 2, RelationGenerate}, {6, 1, RelationGenerate},
        {1, 9, RelationControl},  {9, 1, RelationControl},  {6, 3, RelationControl}, {4, 8, RelationControl},
        {2, 1, RelationControl},  {0, 1, RelationSame},     {10, 9, RelationSame},
    };
    for (const auto& c : cases) EXPECT_EQ(KikkyoRelation(c.A, c.B), c.Want) << c.A << "," << c.B;
}

struct TCurseCase {
    int32_t Natal, Cell, Met, Want;
};
TEST(TatariKind, OnlyTheListedCellsAndMetStarsBringACurse)
{
    constexpr TCurseCase cases[] = {
        {1, 2, 5, CurseGod},   {1, 2, 7, CurseGod},    {1, 2, 6, CurseNone},  {1, 8, 9, CurseBuddha},
        {1, 6, 4, CurseLiving}, {2, 6, 5, CurseGod},   {2, 6, 7, CurseNone},  {2, 7, 5, CurseLiving},
        {3, 3, 4, CurseLiving}, {5, 4, 9, CurseLiving}, {6, 3, 7, CurseBuddha}, {6, 5, 9, CurseLiving},
        {7, 2, 4, CurseLiving}, {7, 2, 7, CurseNone},  {9, 1, 7, CurseGod},   {9, 8, 4, CurseLiving},
        {0, 2, 5, CurseNone},
    };
    for (const auto& c : cases) EXPECT_EQ(TatariKind(c.Natal, c.Cell, c.Met), c.Want) << c.Natal << "/" << c.Cell << "/" << c.Met;
}

struct TSupportCase {
    const char* Name;
    int32_t Row, Natal;
    std::array<int32_t, 4> Centres;  // year, month, day, hour
    int32_t Want;
};
TEST(SupportStar, TheMediatingElementOfTheOtherBoards)
{
    const TSupportCase cases[] = {
        // Row 0, natal 一白: met on the month board is 二黒 (土 controls 水), 金 mediates.
        {"day board gives metal", 0, 1, {8, 2, 7, 1}, 7},
        {"both give metal, day wins", 0, 1, {7, 2, 6, 1}, 6},
        {"only the year board gives metal", 0, 1, {7, 2, 3, 1}, 7},
        {"neither gives metal", 0, 1, {3, 2, 3, 1}, 0},
        {"same element met: none", 0, 1, {7, 1, 6, 1}, 0},
        {"generating met: none", 0, 1, {7, 3, 6, 1}, 0},
        // Row 1, natal 九紫: met on the year board is 六白 (火 controls 金), 土 mediates.
        {"fire against metal needs earth", 1, 9, {1, 6, 4, 1}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(SupportStar(c.Row, c.Natal, c.Centres), c.Want) << c.Name;
}

TEST(SangenRow, PairsTheBoardsOfEachRow)
{
    // Centres year 1, month 2, day 3, hour 4; natal 5.
    const std::array<int32_t, 4> centres{1, 2, 3, 4};
    for (int32_t r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const TSangenRow row = SangenRow(r, 5, centres);
        const int32_t base = centres[static_cast<size_t>(RowBaseBoard[static_cast<size_t>(r)])];
        const int32_t other = centres[static_cast<size_t>(RowMetBoard[static_cast<size_t>(r)])];
        EXPECT_EQ(BoardStar(row.Cell, base), 5);
        EXPECT_EQ(row.Met, BoardStar(row.Cell, other));
        EXPECT_EQ(row.ReadingIndex, row.Cell * 9 + row.Met - 1);
        EXPECT_EQ(row.Relation, KikkyoRelation(5, row.Met));
    }
    // Row 0 is the hour board against the month board: on centre 4 the star 5 stands in cell 8
    // (乾), and cell 8 of centre 2 holds 3 (木 controls 土).
    const TSangenRow r0 = SangenRow(0, 5, centres);
    EXPECT_EQ(r0.Cell, 8);
    EXPECT_EQ(r0.Met, KakeStar(5, 4, 2));
    EXPECT_EQ(r0.Met, 3);
    EXPECT_EQ(r0.Relation, RelationControl);
}

}  // namespace
