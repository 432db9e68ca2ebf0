/*
 * Reads and writes colour presets as keyed text lines. Ten keys carry aspect colours and line
 * bytes for indices 0 to 25 in two columns, the five chart colours and, under CPS, the point
 * colours of three rings. ReadColorFile reads the file and rejects damaged text. It parses into a
 * copy of the caller's tables and copies back only when all succeeded, then compares the file's
 * keys with those ColorPresetLines writes. ReadColor does this for Kcacolor, Kcaline and
 * KChartColor and reports problems through ChartMessage; WriteColor writes the lines atomically.
 */
#include "horoscope/settings/color_presets.h"

#include "horoscope/chart/chart_tables.h"
#include "horoscope/settings/keyed_lines.h"
#include "core/missing_file_texts.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

const std::array<uint8_t, 26> HardAspectFlag = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 1,
                                                1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};

// Names without a folder, each formed from ProgramPrefix.
std::string ColorWhiteFileName() { return cs::ProgramPrefix + "ColorWhite.ivm"; }
std::string ColorBlueFileName() { return cs::ProgramPrefix + "ColorBlue.ivm"; }
std::string ColorBlackFileName() { return cs::ProgramPrefix + "ColorBlack.ivm"; }

namespace {

// Rings 0 and 1 have 48 point colours and ring 2 has 24, so the CPS line holds 120 values.
constexpr int PlansCount(int ring) { return ring < 2 ? 48 : 24; }

bool ReadColorKey(TKeyedReader& r, const std::string& key, TColorPreset& p)
{
    // Keys match with their ":=". w picks column 0 (CAW, CLW) or 1 (CAT, CLT), each filling
    // indices 0 to 25 only, never slot -1. Reading returns false at the first value that fails; an
    // unknown key reads nothing and returns true.
    for (int w = 0; w < 2; ++w) {
        if (key == (w == 0 ? "CAW:=" : "CAT:=")) {
            for (int k = 0; k <= 25; ++k) {
                if (!r.ReadInt32(p.Cacolor[k][static_cast<size_t>(w)])) return false;
            }
            return true;
        }
        if (key == (w == 0 ? "CLW:=" : "CLT:=")) {
            for (int k = 0; k <= 25; ++k) {
                if (!r.ReadByte(p.Caline[k][static_cast<size_t>(w)])) return false;
            }
            return true;
        }
    }
    if (key == "CBA:=") return r.ReadInt32(p.ChartColor.Back);
    if (key == "CLI:=") return r.ReadInt32(p.ChartColor.Line);
    if (key == "CPL:=") return r.ReadInt32(p.ChartColor.Plan);
    if (key == "CSI:=") return r.ReadInt32(p.ChartColor.Sign);
    if (key == "CVA:=") return r.ReadInt32(p.ChartColor.Val);
    if (key == "CPS:=") {
        for (int ring = 0; ring < 3; ++ring) {
            for (int pt = 0; pt < PlansCount(ring); ++pt) {
                if (!r.ReadInt32(p.ChartColor.Plans[static_cast<size_t>(pt)][static_cast<size_t>(ring)])) return false;
            }
        }
        return true;
    }
    return true;  // another key: skipped with its line
}

}  // namespace

int32_t ParseColorPreset(const std::string& bytes, TColorPreset& preset)
{
    // SkipLine after each key drops the rest of the line, so surplus values are ignored; only a
    // reader Error ends the loop early.
    TKeyedReader r(bytes);
    while (!r.Eof()) {
        const std::string key = r.ReadKey();
        // A false without an error is a short line: its missing values stay as they were.
        if (!ReadColorKey(r, key, preset) && r.Error != 0) break;
        r.SkipLine();
    }
    return r.Error;
}

std::vector<std::string> ColorPresetLines(const TColorPreset& preset)
{
    // The ten keys are written in a fixed order, CAW, CAT, CLW, CLT, CBA, CLI, CPL, CSI, CVA, CPS;
    // PresetKeys takes the expected key list from this output.
    std::vector<std::string> lines;
    for (int w = 0; w < 2; ++w) {
        std::vector<std::string> v;
        for (int k = 0; k <= 25; ++k) v.push_back(std::to_string(preset.Cacolor[k][static_cast<size_t>(w)]));
        lines.push_back(KeyedLine(w == 0 ? "CAW:=" : "CAT:=", v));
    }
    for (int w = 0; w < 2; ++w) {
        std::vector<std::string> v;
        for (int k = 0; k <= 25; ++k) v.push_back(std::to_string(preset.Caline[k][static_cast<size_t>(w)]));
        lines.push_back(KeyedLine(w == 0 ? "CLW:=" : "CLT:=", v));
    }
    const cs::UChartColor& c = preset.ChartColor;
    lines.push_back(KeyedLine("CBA:=", {std::to_string(c.Back)}));
    lines.push_back(KeyedLine("CLI:=", {std::to_string(c.Line)}));
    lines.push_back(KeyedLine("CPL:=", {std::to_string(c.Plan)}));
    lines.push_back(KeyedLine("CSI:=", {std::to_string(c.Sign)}));
    lines.push_back(KeyedLine("CVA:=", {std::to_string(c.Val)}));
    std::vector<std::string> v;
    for (int ring = 0; ring < 3; ++ring) {
        for (int pt = 0; pt < PlansCount(ring); ++pt) v.push_back(std::to_string(c.Plans[static_cast<size_t>(pt)][static_cast<size_t>(ring)]));
    }
    lines.push_back(KeyedLine("CPS:=", v));
    return lines;
}

namespace {

// The ten keys of a preset as ColorPresetLines writes them.
const std::vector<TEV64vmqxcommA1::TLineKey>& PresetKeys()
{
    // Built once from a default preset, keeping the keys of its lines.
    static const std::vector<TEV64vmqxcommA1::TLineKey> keys =
        TEV64vmqxcommA1::KeysWrittenIn(ColorPresetLines(TColorPreset{}), KeyedKeyLength);
    return keys;
}

// ParseColorPreset, counting the lines whose key is one of the ten colour keys.
int32_t ParseColorLines(const std::string& bytes, TColorPreset& preset, int32_t& keyLines)
{
    keyLines = 0;
    TKeyedReader r(bytes);
    while (!r.Eof()) {
        const std::string key = r.ReadKey();
        // A key counts once per line it heads, so a repeated key counts twice; the caller only
        // tells zero from nonzero.
        for (const char* k : {"CAW:=", "CAT:=", "CLW:=", "CLT:=", "CBA:=", "CLI:=", "CPL:=", "CSI:=", "CVA:=", "CPS:="})
            keyLines += key == k ? 1 : 0;
        if (!ReadColorKey(r, key, preset) && r.Error != 0) break;
        r.SkipLine();
    }
    return r.Error;
}

}  // namespace

TPresetRead ReadColorFile(const std::string& path, cs::TRangeArray<std::array<int32_t, 2>, -1, 25>& cacolor,
                          cs::TRangeArray<std::array<uint8_t, 2>, -1, 25>& caline, cs::UChartColor& chartColor)
{
    TPresetRead result;
    std::string bytes;
    // A read error returns before the damage check and damage returns before parsing, both leaving
    // the caller's tables unchanged.
    result.Code = ReadFileBytes(path, bytes);
    if (result.Code != 0) return result;
    result.Damage = cs::TextDamage(bytes);
    if (result.Damage != cs::TTextDamage::None) return result;
    // The parse works on a copy seeded with the current values, so a key missing from the file, or
    // a short line, keeps the current colour.
    TColorPreset preset{cacolor, caline, chartColor};
    int32_t keyLines = 0;
    // A reader error becomes BadValue; a file with no colour key at all becomes Format.
    if (ParseColorLines(bytes, preset, keyLines) != 0) result.Damage = cs::TTextDamage::BadValue;
    else if (keyLines == 0) result.Damage = cs::TTextDamage::Format;
    // A damaged preset colours nothing: half a preset (or one of other bytes) could leave the
    // glyphs in the colour of the background.
    if (result.Damage != cs::TTextDamage::None) return result;
    cacolor = preset.Cacolor;
    caline = preset.Caline;
    chartColor = preset.ChartColor;
    namespace A1 = TEV64vmqxcommA1;
    // Missing or unexpected keys are looked for only after a good read, when the colours are
    // already applied.
    result.Keys = A1::KeyFaults(A1::LineKeys(A1::TextLines(bytes), KeyedKeyLength), PresetKeys());
    return result;
}

int32_t ReadColorInto(const std::string& path, cs::TRangeArray<std::array<int32_t, 2>, -1, 25>& cacolor,
                      cs::TRangeArray<std::array<uint8_t, 2>, -1, 25>& caline, cs::UChartColor& chartColor)
{
    const TPresetRead r = ReadColorFile(path, cacolor, caline, chartColor);
    // Silent variant: any damage maps to rtl::ioerr::InvalidNumber, while a read error keeps its
    // own code.
    return r.Code != 0 ? r.Code : r.Damage != cs::TTextDamage::None ? rtl::ioerr::InvalidNumber : 0;
}

std::string PresetDamagedMessage(const std::string& path, cs::TTextDamage damage, const std::string& consequence)
{
    // The path is shown as given, while PresetKeysMessage shows it through InstalledPath.
    return "配色ファイル " + path + " を読めません（" + cs::TextDamageReason(damage) + "）。" + consequence +
           cs::ReinstallAdvice;
}

std::string PresetKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys)
{
    return "配色ファイル " + TEV64vmqxcommA1::InstalledPath(path) + " " +
           TEV64vmqxcommA1::KeyFaultsText(keys, "その色は前のままです") + "。" +
           cs::ReinstallAdvice;
}

int32_t ReadColor(const std::string& FileName)
{
    // Three cases send a message, each only when ChartMessage is set: key faults after a good
    // read, damaged text, and a read error for which UnreadableAt reports something other than
    // None. Any other read error gets no message.
    const TPresetRead r = ReadColorFile(FileName, cs::Kcacolor, cs::Kcaline, cs::KChartColor);
    if (r.Code == 0 && r.Damage == cs::TTextDamage::None && r.Keys.Any() && cs::ChartMessage != nullptr)
        cs::ChartMessage(PresetKeysMessage(FileName, r.Keys));
    if (r.Code == 0 && r.Damage != cs::TTextDamage::None && cs::ChartMessage != nullptr)
        cs::ChartMessage(PresetDamagedMessage(FileName, r.Damage, "配色は変わりません。"));
    // There but not to be read (a folder under its name, no read permission): told as well, where
    // the colours had silently stayed.
    if (r.Code != 0 && rtl::UnreadableAt(FileName) != rtl::TUnreadable::None && cs::ChartMessage != nullptr)
        cs::ChartMessage("配色ファイル " + FileName + TEV64vmqxcommA1::CannotOpenText(FileName) + "配色は変わりません。" +
                         TEV64vmqxcommA1::CannotOpenAdvice(FileName));
    return r.Code != 0 ? r.Code : r.Damage != cs::TTextDamage::None ? rtl::ioerr::InvalidNumber : 0;
}

// IOResult is read and discarded before the write, and the value read after the write is returned.
int32_t WriteColor(const std::string& path, const TColorPreset& preset)
{
    (void)rtl::IOResult();
    rtl::WriteAllLinesAtomic(path, ColorPresetLines(preset), rtl::TIoMode::Unchecked);
    return rtl::IOResult();
}

}  // namespace TEV64nptKZ701settei
