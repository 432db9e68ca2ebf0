/*
 * Holds the current colour set, its number and the five set names as shared globals, and rebuilds
 * the stage, palace and cycle colours from the set. ColorSetLoad reads a set file through
 * ColorSetTake, falls back to the default set on any fault, records the set number and calls
 * ColorSetApply, so Derived matches ColorSet after every load. Code that changes ColorSet directly
 * must call ColorSetApply itself. ColorSetSave writes the six values in the order and layout that
 * ColorSetTake reads back. The names follow the same take, load and save pattern, with
 * DefaultSetNames as the fallback.
 */
#include "east_asian/four_pillars/colors.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64sichu1 {

TColorSet ColorSet;
int32_t ColorSetNo = 0;
const std::array<std::string, 5> DefaultSetNames = {"設定１", "設定２", "設定３", "設定４", "設定５"};
std::array<std::string, 5> ColorSetNames = DefaultSetNames;
// Derived starts from the default set so it is usable before any load; FixedColors keeps those
// same colours and is never reassigned.
TDerivedColors Derived = DeriveColors(TColorSet{});
const TDerivedColors FixedColors = DeriveColors(TColorSet{});

TDerivedColors DeriveColors(const TColorSet& s) noexcept
{
    // Back is not used by any derived colour; Line fills the plain positions of the cycle. For
    // example, Stage[0] gets Daikichi and Stage[6] gets Shoukyou.
    const int32_t G = s.Daikichi, g = s.Shoukichi, B = s.Daikyou, b = s.Shoukyou, L = s.Line;
    TDerivedColors d;
    d.Stage = {G, g, G, G, G, g, b, B, B, B, b, g};  // 長生 … 養
    d.Palace = {B, g, G, G, g, g, g, b, B};          // 坎 … 離
    d.Cycle = {B, B, L, L, L, b, G, b, L, L, G, B};  // ゼロ … 背信
    return d;
}

void ColorSetApply() noexcept { Derived = DeriveColors(ColorSet); }

std::string ColorSetPath(const std::string& systemFolder, int32_t n)
{
    return systemFolder + "Sichuc" + std::to_string(n) + ".ivm";
}

EastAsian::TOwnFileFault ColorSetTake(std::string_view bytes, TColorSet& set, EastAsian::TOwnFileCount* count)
{
    using EastAsian::TOwnFileFault;
    if (const TOwnFileFault fault = EastAsian::OwnFileBytesFault(bytes, false); fault != TOwnFileFault::None)
        return fault;
    // Reading on past the end of a short file would give zeros, a black background with black
    // lines, and a value repeated would shift the others into the wrong colours: six numbers or
    // none.
    const std::vector<std::string_view> words = TEV64vmqxcommA1::TextValues(bytes);
    // Too few words is CutShort before any number is parsed.
    if (words.size() < 6) return TOwnFileFault::CutShort;
    // Too many words is passed to OwnFileCountFault, which may fill count with the numbers found
    // and expected.
    if (words.size() > 6) return EastAsian::OwnFileCountFault(words.size(), 6, count, TEV64vmqxcommA1::TCounted::Values);
    int32_t v[6] = {};
    for (size_t i = 0; i < 6; ++i)
        if (!rtl::TryStrToInt(words[i], v[i])) return TOwnFileFault::BadValue;
    // The set is written only after all six values parse, so a bad sixth value leaves it
    // unchanged. The field order here matches the order ColorSetSave writes.
    set = {v[0], v[1], v[2], v[3], v[4], v[5]};
    return TOwnFileFault::None;
}

EastAsian::TOwnFileFault ColorSetLoad(const std::string& systemFolder, int32_t n, EastAsian::TOwnFileCount* count)
{
    TColorSet set;
    std::string bytes;
    EastAsian::TOwnFileFault fault = EastAsian::TOwnFileFault::Unreadable;
    if (TEV64vmqxcommA1::ReadWholeFile(ColorSetPath(systemFolder, n), bytes)) fault = ColorSetTake(bytes, set, count);
    // Any fault, including an unreadable file, gives the whole default set rather than a partial
    // one, yet ColorSetNo still becomes n.
    ColorSet = fault == EastAsian::TOwnFileFault::None ? set : TColorSet{};
    ColorSetNo = n;
    ColorSetApply();
    return fault;
}

std::string ColorSetSave(const std::string& systemFolder, int32_t n)
{
    const int32_t v[6] = {ColorSet.Daikichi, ColorSet.Shoukichi, ColorSet.Daikyou,
                          ColorSet.Shoukyou, ColorSet.Back,      ColorSet.Line};
    std::string text;
    for (int32_t x : v) {
        char field[16];
        // Each value is right-aligned in ten characters, so 16711935 becomes two spaces then eight
        // digits, and the padding alone separates it from the value before.
        std::snprintf(field, sizeof field, "%10d", x);
        // A number of ten characters or more would run into the one before it.
        if (!text.empty() && field[0] != ' ') text += ' ';
        text += field;
    }
    const std::string path = ColorSetPath(systemFolder, n);
    return rtl::UnwritableDetail(path, rtl::SaveText(path, text));  // a failed write leaves the old file whole
}

std::string ColorNamePath(const std::string& systemFolder) { return systemFolder + "Sichucc.ivm"; }

EastAsian::TOwnFileFault ColorNameTake(std::string_view bytes, std::array<std::string, 5>& names,
                                       EastAsian::TOwnFileCount* count)
{
    using EastAsian::TOwnFileFault;
    // Unlike the set file, the names file is judged with its line ends, since each name occupies
    // one ended line.
    if (const TOwnFileFault fault = EastAsian::OwnFileBytesFault(bytes, true); fault != TOwnFileFault::None)
        return fault;
    const std::vector<std::string> lines = EastAsian::OwnFileLines(bytes);
    if (const TOwnFileFault fault = EastAsian::OwnFileCountFault(lines.size(), names.size(), count); fault != TOwnFileFault::None)
        return fault;
    // The copy runs only when exactly five lines were found, so names is untouched on every fault.
    std::copy_n(lines.begin(), names.size(), names.begin());
    return TOwnFileFault::None;
}

EastAsian::TOwnFileFault ColorNameLoad(const std::string& systemFolder, EastAsian::TOwnFileCount* count)
{
    std::array<std::string, 5> names = DefaultSetNames;
    std::string bytes;
    EastAsian::TOwnFileFault fault = EastAsian::TOwnFileFault::Unreadable;
    if (TEV64vmqxcommA1::ReadWholeFile(ColorNamePath(systemFolder), bytes)) fault = ColorNameTake(bytes, names, count);
    // On any fault the defaults replace all five names, discarding whatever ColorNameTake may have
    // partly read.
    ColorSetNames = fault == EastAsian::TOwnFileFault::None ? names : DefaultSetNames;
    return fault;
}

std::string ColorNameSave(const std::string& systemFolder)
{
    std::vector<std::string> lines(ColorSetNames.begin(), ColorSetNames.end());
    const std::string path = ColorNamePath(systemFolder);
    return rtl::UnwritableDetail(path, rtl::SaveLines(path, lines));
}

}  // namespace TEV64sichu1
