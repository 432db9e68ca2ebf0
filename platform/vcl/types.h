/*
 * Shared value types for the class library: colours packed as 0x00BBGGRR integers, points and
 * rectangles, bit-flag sets for held keys, anchors and owner-draw state, key codes, modal results,
 * and the std::function signatures of event handlers. Handlers receive the Sender, and some also
 * take reference parameters (Key, Handled, Accept, Action, CanClose) through which they change
 * what the caller does next. Plain colours keep the top byte zero, system colours set it to 0x80,
 * and clNone and clDefault use top bytes (0x1F, 0x20) that fall in neither range.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

// These are only declared here, so the event signatures can pass pointers to them without the full
// classes.
class TObject;
class TWinControl;

/// A colour as the files keep it: 0x00BBGGRR. Values with the top byte 0x80 name system colours.
using TColor = int32_t;

// Red sits in the low byte and blue in the high one, so clRed is 0x0000FF while clNavy, 0x800000,
// is half-strength blue.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
// The top bytes 0x1F and 0x20 keep these two apart from every RGB value and from every 0x80 system
// colour, so code can test for them before drawing.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// system colours: resolved against the desktop palette when drawn
constexpr TColor clScrollBar = static_cast<TColor>(0x80000000);
// The cast is needed because 0x80000001 is an unsigned literal above INT32_MAX, and it turns into
// a negative int32_t. The low byte is the system index, and some index values are not given names
// here.
constexpr TColor clBackground = static_cast<TColor>(0x80000001);
constexpr TColor clActiveCaption = static_cast<TColor>(0x80000002);
constexpr TColor clInactiveCaption = static_cast<TColor>(0x80000003);
constexpr TColor clMenu = static_cast<TColor>(0x80000004);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clWindowFrame = static_cast<TColor>(0x80000006);
constexpr TColor clMenuText = static_cast<TColor>(0x80000007);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clCaptionText = static_cast<TColor>(0x80000009);
constexpr TColor clHighlight = static_cast<TColor>(0x8000000D);
constexpr TColor clHighlightText = static_cast<TColor>(0x8000000E);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010);
constexpr TColor clGrayText = static_cast<TColor>(0x80000011);
constexpr TColor clBtnText = static_cast<TColor>(0x80000012);
constexpr TColor clInactiveCaptionText = static_cast<TColor>(0x80000013);
constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000014);
constexpr TColor clInfoBk = static_cast<TColor>(0x80000018);

/// Makes a colour from red, green and blue, 0..255 each.
[[nodiscard]] constexpr TColor RGB(int r, int g, int b) noexcept
{
    // Each component is masked to 8 bits so it cannot spill into its neighbour: RGB(255, 128, 0)
    // is 0x0080FF, and RGB(266, 0, 0) wraps to red 10.
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// These read the bytes of a packed value. On a system colour they return bytes of the 0x80 code
// (GetRValue(clBtnFace) is 0x0F), not the drawn colour, so such a colour goes through ColorToRGB
// first.
[[nodiscard]] constexpr int GetRValue(TColor c) noexcept { return c & 0xFF; }
[[nodiscard]] constexpr int GetGValue(TColor c) noexcept { return (c >> 8) & 0xFF; }
[[nodiscard]] constexpr int GetBValue(TColor c) noexcept { return (c >> 16) & 0xFF; }
/// The plain BBGGRR value of a colour: system colours become their current desktop colour.
[[nodiscard]] TColor ColorToRGB(TColor c);

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

/// A rectangle with exclusive right and bottom edges, as the original platform keeps it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    [[nodiscard]] int Width() const noexcept { return Right - Left; }
    [[nodiscard]] int Height() const noexcept { return Bottom - Top; }
    [[nodiscard]] bool Contains(const TPoint& p) const noexcept
    {
        // Only the left and top edges are inside: Rect(0, 0, 10, 10) contains (9, 9) but not (10,
        // 0) or (0, 10).
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
[[nodiscard]] inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
// This turns a width and height into exclusive edges: Bounds(5, 5, 10, 20) gives {5, 5, 15, 25},
// whose Width() is 10 again.
[[nodiscard]] inline TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }
[[nodiscard]] inline TPoint Point(int x, int y) { return {x, y}; }

/// Keys and buttons held during a key or mouse event.
enum TShiftFlag : uint32_t {
    // Each flag is its own power of two, so flags combine by OR into one TShiftState.
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
struct TShiftState {
    uint32_t Bits = 0;
    TShiftState() = default;
    // Because this constructor is not explicit, a raw mask such as ssShift | ssCtrl can be passed
    // wherever a TShiftState is expected.
    TShiftState(uint32_t bits) : Bits(bits) {}
    [[nodiscard]] bool Contains(TShiftFlag f) const noexcept { return (Bits & f) != 0; }
    // This adds one flag and returns the same object so calls can chain: TShiftState() << ssShift
    // << ssCtrl leaves Bits at 5.
    TShiftState& operator<<(TShiftFlag f) noexcept
    {
        Bits |= f;
        return *this;
    }
    friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// Virtual key codes of the original platform; letters and digits are their ASCII codes.
enum : uint16_t {
    // Letters and digits have no names here; a handler compares Key with the character itself,
    // e.g. 'A' for 0x41.
    VK_LBUTTON = 0x01, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
    VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
    VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
    VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74,
    VK_F6 = 0x75, VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B,
    VK_F24 = 0x87,
    VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
    VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE,
};

/// Modal results, as buttons and message boxes return them.
enum TModalResult : int {
    // The values are not contiguous (8 is followed by 12), so a result cannot be used as an index
    // into a dense array.
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrClose = 8, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14,
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// The anchor kinds are bit flags held together in a TAnchors, e.g. akLeft | akTop is 3.
enum TAnchorKind : uint32_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint32_t;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The draw-state flags are bits as well and can be set together; Contains tests one of them.
enum TOwnerDrawFlag : uint32_t { odSelected = 1, odFocused = 2, odDisabled = 4 };
struct TOwnerDrawState {
    uint32_t Bits = 0;
    [[nodiscard]] bool Contains(TOwnerDrawFlag f) const noexcept { return (Bits & f) != 0; }
};

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TDragMode { dmManual, dmAutomatic };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;
using TDrawItemEvent =
    std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y,
                                          TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

}  // namespace vcl
