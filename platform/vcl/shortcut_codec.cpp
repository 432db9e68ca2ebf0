/*
 * Converts menu shortcuts between a key with Shift, Ctrl and Alt, the 16-bit code, and the text a
 * menu shows. KeyName is the single naming table: ShortCutToText asks it for the low byte's name,
 * and TextToShortCut strips modifier prefixes and then searches key codes 1 to 255 for the first
 * whose name matches, so any key KeyName cannot name has no text and cannot be parsed back.
 */
#include "platform/vcl/shortcut_codec.h"

#include <cctype>
#include <utility>

namespace vcl {

namespace {
struct TKeyName {
    uint16_t Key;
    const char* Name;
};
// Names of the keys that are neither letters, digits nor function keys, as menus show them.
constexpr TKeyName KeyNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"},
    {VK_HOME, "Home"}, {VK_LEFT, "Left"}, {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}, {VK_PAUSE, "Pause"},
    {VK_MULTIPLY, "Num *"}, {VK_ADD, "Num +"}, {VK_SUBTRACT, "Num -"}, {VK_DECIMAL, "Num Del"},
    {VK_DIVIDE, "Num /"},
    {VK_OEM_1, ";"}, {VK_OEM_PLUS, "="}, {VK_OEM_COMMA, ","}, {VK_OEM_MINUS, "-"},
    {VK_OEM_PERIOD, "."}, {VK_OEM_2, "/"}, {VK_OEM_3, "`"}, {VK_OEM_4, "["}, {VK_OEM_5, "\\"},
    {VK_OEM_6, "]"}, {VK_OEM_7, "'"},
};

std::string KeyName(uint16_t key)
{
    // Letters and digits are their own virtual key codes, so the code itself is the name; 0x41
    // gives "A".
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    // F1 to F24 are consecutive codes; VK_F1 + 10 gives "F11".
    if (key >= VK_F1 && key <= VK_F24) return "F" + std::to_string(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) return "Num " + std::to_string(key - VK_NUMPAD0);
    // Searched in table order; a key in no range and not in the table gets an empty name.
    for (const auto& k : KeyNames) {
        if (k.Key == key) return k.Name;
    }
    return {};
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s)
{
    // Only blanks are trimmed, not tabs; an all-blank text becomes empty.
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) noexcept
{
    // A key above 0xFF cannot fit the low byte without colliding with the modifier bits, so it
    // gives 0, no shortcut.
    if (key & 0xFF00) return 0;
    TShortCut sc = key;
    if (shift.Contains(ssShift)) sc |= scShift;
    if (shift.Contains(ssCtrl)) sc |= scCtrl;
    if (shift.Contains(ssAlt)) sc |= scAlt;
    return sc;
}

void ShortCutToKey(TShortCut sc, uint16_t& key, TShiftState& shift) noexcept
{
    // The low byte is the key; bits 0x2000, 0x4000 and 0x8000 are read back as Shift, Ctrl and
    // Alt, and bits 0x0100 to 0x1F00 are dropped.
    key = sc & 0xFF;
    shift = {};
    if (sc & scShift) shift << ssShift;
    if (sc & scCtrl) shift << ssCtrl;
    if (sc & scAlt) shift << ssAlt;
}

std::string ShortCutToText(TShortCut sc)
{
    const std::string name = KeyName(sc & 0xFF);
    if (name.empty()) return {};
    std::string text;
    // Modifiers are always written as Shift, Ctrl, Alt whatever order they were set in: 0x6041
    // becomes "Shift+Ctrl+A".
    if (sc & scShift) text += "Shift+";
    if (sc & scCtrl) text += "Ctrl+";
    if (sc & scAlt) text += "Alt+";
    return text + name;
}

TShortCut TextToShortCut(const std::string& text)
{
    std::string rest = Trim(text);
    TShortCut mods = 0;
    // modifiers in any order; "+" itself may be the key ("Ctrl++" is not a form menus write)
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, bit] : {std::pair{"shift", scShift}, std::pair{"ctrl", scCtrl}, std::pair{"alt", scAlt}}) {
            const std::string low = Lower(rest);
            const std::string p = prefix;
            if (low.compare(0, p.size(), p) == 0) {
                const std::string after = Trim(rest.substr(p.size()));
                // A prefix counts only when a "+" follows it with something after that, so
                // "Shift+" alone keeps its text and names no key.
                if (!after.empty() && after[0] == '+' && after.size() > 1) {
                    rest = Trim(after.substr(1));
                    mods |= bit;
                    found = true;
                }
            }
        }
    }
    const std::string want = Lower(rest);
    if (want.empty()) return 0;
    // The first key whose name matches wins, so a name that two codes share always parses to the
    // lower code.
    for (uint16_t key = 1; key <= 0xFF; ++key) {
        const std::string name = KeyName(key);
        if (!name.empty() && Lower(name) == want) return static_cast<TShortCut>(key | mods);
    }
    return 0;
}

}  // namespace vcl
