#pragma once
// Conversions between the library's types and Qt's; only the library's own sources include it.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>
#include <string>

#include "platform/vcl/types.h"

namespace vcl {

[[nodiscard]] inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
[[nodiscard]] inline std::string S(const QString& s) { return s.toStdString(); }
[[nodiscard]] QColor ToQColor(TColor c);

/// Ascent and descent of a text line, as the original's fonts had them: the Japanese faces keep
/// their em box (the faces they stand in for had no extra line gap), others their own metrics.
struct TCellMetrics {
    int Ascent = 0;
    int Descent = 0;
    [[nodiscard]] int Height() const noexcept { return Ascent + Descent; }
};
[[nodiscard]] TCellMetrics CellMetrics(const QFont& font);
[[nodiscard]] bool IsEmBoxFace(const QFont& font);
[[nodiscard]] TColor FromQColor(const QColor& c);
[[nodiscard]] inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
[[nodiscard]] inline TRect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
[[nodiscard]] TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
/// The original platform's virtual key code of a Qt key (0 when it has none).
[[nodiscard]] uint16_t VKFromQtKey(int qtKey);
/// As VKFromQtKey, but the digits and operators of the numeric keypad give their own codes
/// (VK_NUMPAD0..9, VK_MULTIPLY, VK_ADD, VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE).
[[nodiscard]] uint16_t VKFromQtKey(int qtKey, Qt::KeyboardModifiers mods);
/// The Qt key of a virtual key code (0 when it has none).
[[nodiscard]] int QtKeyFromVK(uint16_t vk);
/// The Qt shape of a cursor number (crDefault, crHelp, ...); crDefault and unknown numbers: arrow.
[[nodiscard]] Qt::CursorShape CursorShapeOf(int cursor);

}  // namespace vcl
