#include "east_asian/four_pillars/colors.h"

#include <cstdio>

#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"

namespace TEV64sichu1 {

TColorSet ColorSet;
int32_t ColorSetNo = 0;
std::array<std::string, 5> ColorSetNames = {"設定１", "設定２", "設定３", "設定４", "設定５"};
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
    TColorSet set;
    bool ok = true;
    try {
        rtl::TTextFile f(ColorSetPath(systemFolder, n));
        f.Reset();
        set.Daikichi = f.ReadInt();
        set.Shoukichi = f.ReadInt();
        set.Daikyou = f.ReadInt();
        set.Shoukyou = f.ReadInt();
        set.Back = f.ReadInt();
        set.Line = f.ReadInt();
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        set = TColorSet{};
        ok = false;
    }
    ColorSet = set;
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
        text += field;
    }
    try {
        rtl::TTextFile f(ColorSetPath(systemFolder, n));
        f.Rewrite();
        f.Write(text);
        f.CloseFile();
        return true;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

bool ColorNameLoad(const std::string& systemFolder)
{
    std::array<std::string, 5> names = {"設定１", "設定２", "設定３", "設定４", "設定５"};
    bool ok = true;
    try {
        rtl::TTextFile f(systemFolder + "Sichucc.ivm");
        f.Reset();
        std::array<std::string, 5> read;
        for (auto& s : read) s = f.ReadLn();
        f.CloseFile();
        names = read;
    } catch (const rtl::EInOutError&) {
        ok = false;
    }
    ColorSetNames = names;
    return ok;
}

bool ColorNameSave(const std::string& systemFolder)
{
    try {
        rtl::TTextFile f(systemFolder + "Sichucc.ivm");
        f.Rewrite();
        for (const auto& s : ColorSetNames) f.WriteLn(s);
        f.CloseFile();
        return true;
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

}  // namespace TEV64sichu1
