/*
 * Finds which glyph or house label of a drawn chart lies under a surface point, from tables of
 * top-left corners, and turns the answer into a code. A code is point k + 100 × ring,
 * HouseCodeBase + house number, or NoHit. PopupItemsOf and HintKindOfItem map codes and item names
 * to popup items and hint kinds. The rest finds the Sabian file and reads the two lines of one
 * whole degree from it.
 */
#include "horoscope/chart/hit_test.h"

#include <cmath>

#include "core/angles.h"
#include "core/text_file_check.h"
#include "horoscope/chart/damaged_files.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ001chartnpt {

namespace {

bool InBox(int32_t x, int32_t y, const std::array<int32_t, 2>& corner, double w) noexcept
{
    // A corner that was never drawn lies just off the picture; with a box of a few units it would
    // still cover the picture's top-left corner, so it must be left out, not tested.
    if (corner[0] == NotDrawn && corner[1] == NotDrawn) return false;
    // The bounds are strict, so a click exactly on the box edge misses.
    return corner[0] < x && x < corner[0] + w && corner[1] < y && y < corner[1] + w;
}

struct TRange {
    int32_t First;
    int32_t Last;
};

// The same person ranges as RingPointRange, without its ring 2 rule.
TRange PersonRange(int32_t persons) noexcept
{
    if (persons == 1) return {0, 23};
    if (persons == 2) return {24, 47};
    return {0, 47};
}

}  // namespace

// Later matches overwrite earlier ones, so where boxes overlap, the last scanned wins: a higher
// point, or the outer ring. Example: point 5 of ring 1 gives 105. Views 1 and above 7 never hit.
int32_t GlyphAt(int32_t x, int32_t y, int32_t view, int32_t persons, const TGlyphCorners& corners, double unit,
                const TPointRingBytes& shown) noexcept
{
    const TRange range = PersonRange(persons);
    int32_t found = NoHit;
    auto scan = [&](int32_t ring, TRange points, double w, bool skipHidden) {
        for (int32_t k = points.First; k <= points.Last; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            const auto ur = static_cast<std::size_t>(ring);
            // Only single-ring views skip a point, and only when its byte in shown is nonzero.
            if (skipHidden && shown[uk][ur] != 0) continue;
            if (InBox(x, y, corners[uk][ur], w)) found = k + 100 * ring;
        }
    };
    switch (view) {
    case 0:
        scan(0, range, 0.7 * unit, false);
        scan(1, range, 0.7 * unit, false);
        scan(2, {0, 23}, 0.7 * unit, false);
        break;
    case 2:
    case 3:
    case 4:
        scan(view - 2, range, unit, true);
        break;
    case 5:
    case 6:
    case 7: {
        const int32_t inner = view == 7 ? 1 : 0;
        const int32_t outer = view == 6 ? 1 : 2;
        scan(inner, range, 0.8 * unit, false);
        scan(outer, outer == 2 ? TRange{0, 23} : range, 0.8 * unit, false);
        break;
    }
    default:
        break;
    }
    return found;
}

int32_t HouseLabelAt(int32_t x, int32_t y, int32_t houseSystem, const THouseLabelCorners& corners,
                     double unit) noexcept
{
    // Systems 1 and 3 label every other entry: entry i counts as house i / 2 + 1, so entry 4 is
    // house 3 there and house 5 otherwise.
    const bool halfDivisions = houseSystem == 1 || houseSystem == 3;
    int32_t found = NoHit;
    for (int32_t i = 0; i < static_cast<int32_t>(corners.size()); ++i) {
        if (halfDivisions && i % 2 == 1) continue;
        if (InBox(x, y, corners[static_cast<std::size_t>(i)], unit))
            found = HouseCodeBase + (halfDivisions ? i / 2 + 1 : i + 1);
    }
    return found;
}

TPopupItems PopupItemsOf(int32_t code) noexcept
{
    TPopupItems items;
    const int32_t k = code % 100;  // truncated: -1 stays -1
    items.Aspects = code <= HouseCodeBase;
    // Meanings only for point numbers 0..9 and 17..20 within the ring.
    items.Meanings = code <= HouseCodeBase && ((k >= 0 && k < 10) || (k >= 17 && k <= 20));
    items.HouseState = items.Meanings;
    items.HouseMeaning = code > HouseCodeBase;
    return items;
}

// Exact match only, so any other text gives -1; N1015 maps to 6 and N1016 to 5.
int32_t HintKindOfItem(std::string_view item) noexcept
{
    struct TKind {
        std::string_view Item;
        int32_t Kind;
    };
    static constexpr TKind Kinds[] = {{"N1000", 0}, {"N1011", 1}, {"N1012", 2}, {"N1013", 3}, {"N1014", 4},
                                      {"N1015", 6}, {"N1016", 5}, {"N1020", 7}, {"N1030", 8}};
    for (const TKind& k : Kinds)
        if (k.Item == item) return k.Kind;
    return -1;
}

// The names are appended directly, so systemFolder must end in a separator. An empty language
// always gives sabian.txt.
std::string SabianFilePath(const std::string& systemFolder, const std::string& language)
{
    const std::string own = systemFolder + "sabian." + language;
    // a folder under the language's name is that file, not to be read: it is named, never passed over
    if (!language.empty() && TEV64vmqxcommA1::IsAnythingAt(own)) return own;
    return systemFolder + "sabian.txt";
}

int32_t WholeDegreeOf(double coordDeg) noexcept
{
    if (!std::isfinite(coordDeg)) return 0;
    // Floor of the reduced value, so 12.9 gives 12.
    const auto n = static_cast<int32_t>(std::floor(TEV64vmqxcommA1::DC360(coordDeg)));
    return n >= 360 ? 0 : n;  // a tiny negative value reduces to 360.0 exactly
}

// The file holds eight lines per degree. Reads from the start through the group of degree and
// keeps that group's first two lines. Lines past the end of the file count as empty, and a
// negative degree reads nothing and gives two empty texts.
void SabianGroupLines(const std::string& path, int32_t degree, std::string& first, std::string& second)
{
    CheckSabianFile(path);
    rtl::TTextFile f(path, rtl::TIoMode::Checked);
    f.Reset();
    std::string a;
    std::string b;
    for (int32_t group = 0; group <= degree; ++group) {
        for (int32_t line = 0; line < 8; ++line) {
            std::string text = f.Eof() ? std::string() : f.ReadLn();
            if (group == degree && line == 0) a = std::move(text);
            if (group == degree && line == 1) b = std::move(text);
        }
    }
    f.CloseFile();
    first = rtl::Trim(a);
    second = rtl::Trim(b);
}

}  // namespace TEV64nptKZ001chartnpt
