#include "east_asian/four_pillars/colors.h"

#include <cstdio>
#include <sstream>

#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64sichu1 {

TColorSet ColorSet;
int32_t ColorSetNo = 0;
const std::array<std::string, 5> DefaultSetNames = {"設定１", "設定２", "設定３", "設定４", "設定５"};
std::array<std::string, 5> ColorSetNames = DefaultSetNames;
TDerivedColors Derived = DeriveColors(TColorSet{});
const TDerivedColors FixedColors = DeriveColors(TColorSet{});

TDerivedColors DeriveColors(const TColorSet& s) noexcept
{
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

bool ColorSetLoad(const std::string& systemFolder, int32_t n)
{
    // Six whole numbers separated by white space, on one line or several. A file that ends
    // before the sixth (or holds something else) counts as unreadable: reading on past its end
    // would give zeros, a black background with black lines.
    TColorSet set;
    bool ok = false;
    try {
        rtl::TTextFile f(ColorSetPath(systemFolder, n));
        f.Reset();
        std::string text, line;
        while (f.ReadLn(line)) text += line + " ";
        f.CloseFile();
        std::istringstream in(text);
        int32_t v[6] = {};
        std::string word;
        int32_t count = 0;
        while (count < 6 && in >> word && rtl::TryStrToInt(word, v[count])) ++count;
        if (count == 6) {
            set = {v[0], v[1], v[2], v[3], v[4], v[5]};
            ok = true;
        }
    } catch (const rtl::EInOutError&) {
        ok = false;
    }
    ColorSet = ok ? set : TColorSet{};
    ColorSetNo = n;
    ColorSetApply();
    return ok;
}

bool ColorSetSave(const std::string& systemFolder, int32_t n)
{
    const int32_t v[6] = {ColorSet.Daikichi, ColorSet.Shoukichi, ColorSet.Daikyou,
                          ColorSet.Shoukyou, ColorSet.Back,      ColorSet.Line};
    std::string text;
    for (int32_t x : v) {
        char field[16];
        std::snprintf(field, sizeof field, "%10d", x);
        // A number of ten characters or more would run into the one before it.
        if (!text.empty() && field[0] != ' ') text += ' ';
        text += field;
    }
    try {
        rtl::TTextFile f(ColorSetPath(systemFolder, n));
        f.RewriteAtomic();  // a failed write leaves the old file whole
        f.Write(text);
        f.CloseFile();
        return true;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

bool ColorNameLoad(const std::string& systemFolder)
{
    // A file of fewer than five lines keeps the default names of the sets it does not name.
    std::array<std::string, 5> names = DefaultSetNames;
    bool ok = true;
    try {
        rtl::TTextFile f(systemFolder + "Sichucc.ivm");
        f.Reset();
        std::string line;
        for (auto& s : names) {
            if (!f.ReadLn(line)) {
                ok = false;
                break;
            }
            s = line;
        }
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        names = DefaultSetNames;
        ok = false;
    }
    ColorSetNames = names;
    return ok;
}

bool ColorNameSave(const std::string& systemFolder)
{
    try {
        rtl::TTextFile f(systemFolder + "Sichucc.ivm");
        f.RewriteAtomic();  // a failed write leaves the old file whole
        for (const auto& s : ColorSetNames) f.WriteLn(s);
        f.CloseFile();
        return true;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

}  // namespace TEV64sichu1
