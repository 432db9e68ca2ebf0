#pragma once
// The planet arrangement window of the full horoscope program, TForm501 of the unit
// TEV64nptKZ501hairetsu: one ring of the current chart on a circle with its dispositor lines and
// the counts by element, quality and polarity. The ring and the ten-planet mode are the chart
// window's options (HairetuRing, HairetuCount); the window keeps no state of its own.
#include <cstdint>
#include <string>

#include "horoscope/tools/arrangement.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ501hairetsu {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
inline constexpr const char* ArrangementFontName = "ＭＳ ゴシック";

// ---- drawing routines on plain values, shared by every window that draws an arrangement ----
/// Text at (Trunc x, Trunc y) with the font height Trunc(height) in a colour.
void Form501Write(vcl::TCanvas* canvas, double x, double y, double height, const std::string& text, vcl::TColor colour);
/// Circle outline of radius r round (x, y) with a solid pen of a colour, as two half-circle arcs.
void circle5(vcl::TCanvas* canvas, int32_t x, int32_t y, int32_t r, vcl::TColor colour);
/// Line between the truncated points with a pen colour, style and mode.
void line5(vcl::TCanvas* canvas, double x1, double y1, double x2, double y2, vcl::TColor colour,
           vcl::TPenStyle style, vcl::TPenMode mode);

/// The arrangement's input from the chart state: the ring's longitudes from the first pane, the
/// shown points of that ring, the ten-planet mode and the rotation of the current tab.
[[nodiscard]] TArrangementInput ChartArrangementInput(int32_t ring, int32_t width, int32_t height);

class TForm501 : public vcl::TForm {
public:
    explicit TForm501(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;     // Ｎ
    vcl::TMenuItem* N2 = nullptr;     // Ｐ
    vcl::TMenuItem* N3 = nullptr;     // Ｔ
    vcl::TMenuItem* Exit1 = nullptr;  // 数
    vcl::TMenuItem* Exit2 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;

    /// Captions of 数 and 閉じる.
    void Form501SetCaption();
    /// Draws the arrangement of ring HairetuRing at the client size; also the resize handler.
    /// When the chart's last computation (pane 1) could not read its positions, draws nothing
    /// and says why through ChartMessage, once while the window is open.
    void TENTAIHAIRETU();
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    /// Toggles the ten-planet mode.
    void Exit1Click(vcl::TObject* Sender);
    void Exit2Click(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom the window.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// What the last drawing drew (for the tests and for a look at the figures).
    [[nodiscard]] const TArrangementPlan& DrawnPlan() const noexcept { return drawn_; }

private:
    TArrangementPlan drawn_;
    bool failureTold_ = false;
};

/// The window while its command runs.
extern TForm501* Form501;

}  // namespace TEV64nptKZ501hairetsu
