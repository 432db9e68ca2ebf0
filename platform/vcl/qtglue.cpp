/*
 * Converts between the library's colour, key, shift-state and font types and Qt's. A colour whose
 * top byte is 0x80 is looked up in the application palette by its low byte, and any other colour
 * keeps its low 24 bits. Letter, digit and function keys are converted by arithmetic, and the
 * remaining keys go through a table of pairs. CellMetrics sizes a text line from the pixel size
 * for faces whose family name holds "CJK", and from Qt's font metrics otherwise.
 */
#include "platform/vcl/qtglue.h"

#include <QApplication>
#include <QFontMetrics>
#include <cmath>
#include <QPalette>

namespace vcl {

namespace {
// System colour indices of the original platform and the desktop palette roles that play them.
QColor SystemColor(int index)
{
    // Without an application object there is no desktop palette, so Qt's default palette is used.
    const QPalette pal = QApplication::instance() ? QApplication::palette() : QPalette();
    switch (index) {
    case 0x00: return pal.color(QPalette::Button);         // scroll bar
    case 0x01: return pal.color(QPalette::Dark);           // desktop
    case 0x02: return pal.color(QPalette::Highlight);      // active caption
    case 0x03: return pal.color(QPalette::Midlight);       // inactive caption
    case 0x04: return pal.color(QPalette::Window);         // menu
    case 0x05: return pal.color(QPalette::Base);           // window
    case 0x06: return pal.color(QPalette::Shadow);         // window frame
    case 0x07: return pal.color(QPalette::WindowText);     // menu text
    case 0x08: return pal.color(QPalette::Text);           // window text
    case 0x09: return pal.color(QPalette::HighlightedText);
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);
    case 0x10: return pal.color(QPalette::Dark);
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x13: return pal.color(QPalette::Text);
    case 0x14: return pal.color(QPalette::Light);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}
}  // namespace

TColor ColorToRGB(TColor c)
{
    // Example: 0x80000005 has top byte 0x80, so its low byte 5 selects the Base role; any other
    // value, such as 0x00123456, becomes 0x123456.
    if ((static_cast<uint32_t>(c) & 0xFF000000u) == 0x80000000u) {
        return FromQColor(SystemColor(c & 0xFF));
    }
    return c & 0xFFFFFF;
}

QColor ToQColor(TColor c)
{
    if (c == clNone) {
        return QColor(Qt::transparent);
    }
    const TColor v = ColorToRGB(c);
    return QColor(GetRValue(v), GetGValue(v), GetBValue(v));
}

// The alpha channel is dropped, so a transparent QColor comes back as an opaque RGB value.
TColor FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

bool IsEmBoxFace(const QFont& font)
{
    // Only the first family is tested, and the match on "CJK" is case-sensitive.
    const QString f = font.families().isEmpty() ? font.family() : font.families().front();
    return f.contains(QLatin1String("CJK"));
}

TCellMetrics CellMetrics(const QFont& font)
{
    // A font set in points has no pixel size (Qt reports -1), so it takes the font-metrics branch
    // even when its face matches.
    if (IsEmBoxFace(font) && font.pixelSize() > 0) {
        // the replaced Japanese faces: cell = character height, 86 % above the base line
        const int px = font.pixelSize();
        // Example: px 20 gives lround(17.2) = 17 above the base line and 3 below, a cell of
        // exactly 20.
        const int ascent = static_cast<int>(std::lround(px * 0.86));
        return {ascent, px - ascent};
    }
    const QFontMetrics fm(font);
    return {fm.ascent(), fm.descent()};
}

TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (mods & Qt::ShiftModifier) s << ssShift;
    if (mods & Qt::ControlModifier) s << ssCtrl;
    if (mods & Qt::AltModifier) s << ssAlt;
    if (buttons & Qt::LeftButton) s << ssLeft;
    if (buttons & Qt::RightButton) s << ssRight;
    if (buttons & Qt::MiddleButton) s << ssMiddle;
    return s;
}

namespace {
struct TKeyPair {
    int Qt;
    uint16_t VK;
};
constexpr TKeyPair KeyPairs[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_Equal, VK_OEM_PLUS},
};
}  // namespace

uint16_t VKFromQtKey(int key)
{
    // Qt's letter and digit key values equal their uppercase ASCII codes, which the virtual keys
    // use too.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<uint16_t>(key);  // the same ASCII codes on both sides
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
    }
    // Linear search in which the first pair with this Qt key wins; a key that is not in the table
    // gives 0.
    for (const auto& p : KeyPairs) {
        if (p.Qt == key) return p.VK;
    }
    return 0;
}

uint16_t VKFromQtKey(int key, Qt::KeyboardModifiers mods)
{
    // With the keypad flag, digits and operators get keypad codes instead: Key_Plus gives VK_ADD
    // rather than VK_OEM_PLUS. Other keypad keys, such as Enter, fall through to the plain
    // mapping.
    if (mods & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<uint16_t>(VK_NUMPAD0 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Period: return VK_DECIMAL;
        case Qt::Key_Slash: return VK_DIVIDE;
        default: break;
        }
    }
    return VKFromQtKey(key);
}

int QtKeyFromVK(uint16_t vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
    // Keypad codes come back as the plain Qt digit or operator keys, so this direction does not
    // keep the keypad distinction.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return Qt::Key_0 + (vk - VK_NUMPAD0);
    if (vk == VK_ADD) return Qt::Key_Plus;
    if (vk == VK_SUBTRACT) return Qt::Key_Minus;
    if (vk == VK_DIVIDE) return Qt::Key_Slash;
    if (vk == VK_DECIMAL) return Qt::Key_Period;
    // Where several Qt keys share a code, the earliest pair decides: VK_TAB gives Key_Tab,
    // VK_RETURN gives Key_Return and VK_OEM_PLUS gives Key_Plus, so Key_Backtab, Key_Enter and
    // Key_Equal are never returned.
    for (const auto& p : KeyPairs) {
        if (p.VK == vk) return p.Qt;
    }
    return 0;
}

}  // namespace vcl
