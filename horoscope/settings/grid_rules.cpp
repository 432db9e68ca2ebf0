/*
 * Maps pixel positions to grid cells, maps cells to array entries, and applies clicks, keys and
 * preset buttons by changing the chart unit's arrays in place. The point grids index KVbyte and
 * KVbyte2 by point (0..47) and ring (row / 2), the aspect-kind grid indexes Kat[set][kind], and
 * the orb grid indexes Korb[set][element]. A mouse handler first turns a position into a cell with
 * a *CellAt or *At function, then acts on that cell. Its boolean result tells the caller whether
 * anything was hit and a repaint is needed.
 */
#include "horoscope/settings/grid_rules.h"

#include "core/text.h"
#include "core/typed_input.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/slot_files.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

const std::array<std::string, 5> PointGridRowLabel{"N1", "N2", "P1", "P2", "Ｔ"};
const std::array<std::string, 6> RingPairLabel{"N-N", "N-P", "N-T", "P-P", "P-T", "T-T"};

namespace {

/// Integer division rounded down (pixel positions left of or above a grid are negative).
constexpr int32_t FloorDiv(int32_t a, int32_t b) noexcept
{
    // Example: FloorDiv(-5, 19) gives q = 0 with a remainder and opposite signs, so the result is
    // -1; plain division would give 0. AspectKindAt relies on this to tell the label column from
    // kind 0.
    const int32_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool InsidePointGrid(TGridCell c) noexcept
{
    return c.Col >= 0 && c.Col < PointGridColumns && c.Row >= 0 && c.Row < PointGridRows;
}

/// The first point of a point-grid row: 24 on the second person's rows (1 and 3), else 0.
int32_t RowFirstPoint(int32_t row) noexcept { return (row == 1 || row == 3) ? 24 : 0; }

/// The aspect-line rule of one point: on only while the point is shown.
void ToggleLine(int32_t p, int32_t r) noexcept
{
    cs::KVbyte2[p][r] = (cs::KVbyte[p][r] == 0 && cs::KVbyte2[p][r] == 1) ? 0 : 1;
}

}  // namespace

int32_t PointGridPoint(int32_t col, int32_t row) noexcept
{
    // The row is not checked here; callers check it before they use the result as an index.
    if (col <= 0) return -1;
    // Example: column 5 on row 1 gives 24 + 4 = 28, and column 1 on row 0 gives point 0.
    return RowFirstPoint(row) + col - 1;
}

uint8_t PointGridFlag(TPointGrid grid, int32_t col, int32_t row) noexcept
{
    // The bounds check keeps p within 0..47 and r within 0..2 before the arrays are indexed.
    if (col <= 0 || !InsidePointGrid({col, row})) return 0;
    const int32_t p = PointGridPoint(col, row);
    const int32_t r = PointGridRing(row);
    return grid == TPointGrid::Points ? cs::KVbyte[p][r] : cs::KVbyte2[p][r];
}

std::optional<TGridCell> PointGridCellAt(int32_t X, int32_t Y) noexcept
{
    // The check for negative values is needed because division truncates toward zero: X = -10
    // would otherwise give column 0.
    if (X < 0 || Y < 0) return std::nullopt;
    const int32_t row = Y / PointGridCellSize;
    if (row >= PointGridRows) return std::nullopt;
    int32_t col = X / PointGridCellSize;
    // Example: X = 530 gives 530 / 21 = 25, which becomes column 24. Y = 105 gives row 5, which is
    // rejected.
    if (col > PointGridColumns - 1) col = PointGridColumns - 1;  // the right edge counts as point 23
    return TGridCell{col, row};
}

bool PointGridClick(TPointGrid grid, TGridCell cell) noexcept
{
    if (!InsidePointGrid(cell)) return false;
    const int32_t r = PointGridRing(cell.Row);
    const int32_t q = RowFirstPoint(cell.Row);
    if (grid == TPointGrid::Points) {
        if (cell.Col == 0) {
            // The new value comes from the row's first point and is written to all 24 points in
            // both arrays. Example: row 3 gives r = 1 and points 24..47.
            const uint8_t value = cs::KVbyte[q][r] == 0 ? 1 : 0;
            for (int32_t p = q; p < q + 24; ++p) {
                cs::KVbyte[p][r] = value;
                cs::KVbyte2[p][r] = value;
            }
        } else {
            const int32_t p = PointGridPoint(cell.Col, cell.Row);
            cs::KVbyte[p][r] = cs::KVbyte[p][r] == 0 ? 1 : 0;
            // KVbyte2 copies the new KVbyte value, so a point and its line always change together
            // here.
            cs::KVbyte2[p][r] = cs::KVbyte[p][r];
        }
    } else {
        if (cell.Col == 0) {
            for (int32_t p = q; p < q + 24; ++p) ToggleLine(p, r);
        } else {
            ToggleLine(PointGridPoint(cell.Col, cell.Row), r);
        }
    }
    return true;
}

bool PointGridMouseUp(TPointGrid grid, int32_t X, int32_t Y) noexcept
{
    const auto cell = PointGridCellAt(X, Y);
    // PointGridClick runs only when a cell was found.
    return cell && PointGridClick(grid, *cell);
}

TGridKeyResult PointGridKeyUp(TPointGrid grid, int32_t key, TGridCell focused) noexcept
{
    if (key == 27) return TGridKeyResult::CloseDialog;
    if (key == 32) {
        // The grid repaints even when the focused cell lies outside and the click did nothing.
        PointGridClick(grid, focused);
        return TGridKeyResult::Repaint;
    }
    return TGridKeyResult::Nothing;
}

void PointGridButton(int32_t button) noexcept
{
    // The loop covers 48 points on 3 rings. Example: p = 30 gives 30 % 24 = 6, which is in the
    // standard range.
    for (int32_t p = 0; p < 48; ++p) {
        const bool standard = (p % 24) < 12;  // Sun .. Midheaven of either person
        for (int32_t r = 0; r < 3; ++r) {
            uint8_t& shown = cs::KVbyte[p][r];
            uint8_t& line = cs::KVbyte2[p][r];
            switch (button) {
            case 1: shown = 0; line = 0; break;
            case 2: shown = standard ? 0 : 1; line = shown; break;
            case 3: shown = 1; line = 1; break;
            case 4: line = shown == 1 ? 1 : 0; break;
            case 5: line = standard ? (shown == 1 ? 1 : 0) : 1; break;
            case 6: line = 1; break;
            // A number outside 1..6 returns on the first entry, so nothing changes.
            default: return;
            }
        }
    }
}

uint8_t AspectKindFlag(int32_t col, int32_t row) noexcept
{
    if (col <= 0 || col > 26 || row < 0 || row > 5) return 0;
    // Columns 1..26 map to Kat indexes 0..25.
    return cs::Kat[row][col - 1];
}

std::optional<TAspectKindHit> AspectKindAt(int32_t X, int32_t Y) noexcept
{
    if (X < 0 || Y < 0) return std::nullopt;
    const int32_t set = Y / (AspectKindRowHeight + AspectKindLineWidth);
    if (set > 5) return std::nullopt;
    // The pitch is 20 down and 19 across. Example: X = 32 gives FloorDiv(0, 19) = 0, which is kind
    // 0; X = 31 gives -1, the label column; X = 526 gives 494 / 19 = 26, which is rejected; Y =
    // 120 gives set 6, which is rejected.
    const int32_t kind = FloorDiv(X - (AspectKindLabelWidth - 1), AspectKindColumnWidth + AspectKindLineWidth);
    if (kind > 25) return std::nullopt;
    return TAspectKindHit{set, kind < 0 ? AspectKindLabelColumn : kind};
}

bool AspectKindMouseUp(int32_t X, int32_t Y) noexcept
{
    const auto hit = AspectKindAt(X, Y);
    if (!hit) return false;
    if (hit->Kind == AspectKindLabelColumn) {
        cs::Kat[hit->Set].fill(1);
    } else {
        uint8_t& used = cs::Kat[hit->Set][hit->Kind];
        used = used == 0 ? 1 : 0;
    }
    return true;
}

TGridKeyResult AspectKindKeyUp(int32_t key, TGridCell focused) noexcept
{
    // Unlike PointGridKeyUp, Esc is not handled here.
    if (key != 32 || focused.Col < 1 || focused.Col > 26 || focused.Row < 0 || focused.Row > 5)
        return TGridKeyResult::Nothing;
    uint8_t& used = cs::Kat[focused.Row][focused.Col - 1];
    used = used == 0 ? 1 : 0;
    return TGridKeyResult::Repaint;
}

void Aspect1syuSet(int32_t s) noexcept
{
    if (s < 0 || s > 7) return;
    // Each entry becomes 1 exactly where AspectClass[k] is 2; everything else becomes 0.
    for (int32_t k = 0; k < 26; ++k) cs::Kat[s][k] = TEV64nptKZ001chartnpt::AspectClass[k] == 2 ? 1 : 0;
}

void AspectKindButton(int32_t button) noexcept
{
    // The button number is checked once before the loop, so an unknown number leaves every set
    // untouched.
    if (button < 15 || button > 18) return;
    for (int32_t s = 0; s < 6; ++s) {
        switch (button) {
        case 15: cs::Kat[s].fill(0); break;
        case 16: Aspect1syuSet(s); break;
        case 17: cs::Kat[s].fill(1); break;
        case 18:
            Aspect1syuSet(s);
            // These four kinds are set to 0 after Aspect1syuSet has run.
            for (int32_t k : {1, 11, 13, 23}) cs::Kat[s][k] = 0;
            break;
        }
    }
}

std::string OrbGridCellText(int32_t col, int32_t row)
{
    if (row < 0 || row > 5 || col < 0 || col > 10) return {};
    if (col == 0) return RingPairLabel[row];
    return rtl::FloatToStr(cs::Korb[row][col - 1]);
}

std::optional<TGridCell> OrbGridCellAt(int32_t X, int32_t Y) noexcept
{
    if (X < 0 || Y < 0) return std::nullopt;
    // Example: X = 75 gives 75 / 38 = 1 and X = 76 gives 2, so the line pixels 36..37 belong to
    // column 0.
    const int32_t col = X / (OrbGridCellWidth + OrbGridLineWidth);
    const int32_t row = Y / (OrbGridCellHeight + OrbGridLineWidth);
    if (col > 10 || row > 5) return std::nullopt;
    return TGridCell{col, row};
}

void OrbGridSetEditText(int32_t col, int32_t row, const std::string& value) noexcept
{
    if (col < 1 || col > 10 || row < 0 || row > 5) return;
    double orb = 0;
    // Korb changes only when ReadTypedNumber accepts the text and the number lies in
    // 0..MaxOrbCell; otherwise the old orb stays.
    if (TEV64vmqxcommA1::ReadTypedNumber(value, 0, MaxOrbCell, orb)) cs::Korb[row][col - 1] = orb;
}

void OrbButton(int32_t button) noexcept
{
    // Button 34 is handled before the loop so that setOrb runs once rather than once per set.
    if (button == 34) {
        setOrb();
        return;
    }
    for (int32_t s = 0; s < 6; ++s) {
        cs::ORBs& o = cs::Korb[s];
        switch (button) {
        case 19:
            for (int32_t e : {1, 3, 5, 7}) o[e] = 0;
            break;
        case 20:
            for (int32_t e : {0, 2, 4, 6}) o[e] = 0;
            break;
        case 24:
            // Elements 0, 1, 4 and 5 are only raised to 1, never lowered, while 2, 3, 6 and 7 are
            // set to exactly 1. Elements 8 and 9 are left alone by every button except 26.
            for (int32_t e : {0, 1, 4, 5})
                if (o[e] < 1) o[e] = 1;
            for (int32_t e : {2, 3, 6, 7}) o[e] = 1;
            break;
        case 25:
            for (int32_t e : {0, 1, 4, 5}) o[e] = 1.5;
            break;
        case 26:
            for (int32_t e = 0; e < 8; ++e) o[e] = 1;
            o[8] = 0;
            o[9] = 0;
            break;
        // An unknown number returns during set 0, before anything has changed.
        default: return;
        }
    }
}

std::array<std::string, 4> SpecialOrbFieldTexts()
{
    // The two Tpk values are shown one less than they are stored.
    return {rtl::FloatToStr(cs::TokOrbW), rtl::FloatToStr(cs::TokOrbT), rtl::FloatToStr(cs::TpkOrbW - 1),
            rtl::FloatToStr(cs::TpkOrbT - 1)};
}

}  // namespace TEV64nptKZ701settei
