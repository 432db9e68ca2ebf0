#pragma once
// The Arabic parts window of the full horoscope program, TForm504 of the unit
// TEV64nptKZ504arabic: nineteen parts of one ring of the current chart with their signs, degrees
// and aspects to the chart points 0..23.
#include <cstdint>
#include <string>

#include "horoscope/tools/arabic_parts.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ504arabic {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
inline constexpr const char* ArabicFontName = "ＭＳ ゴシック";

/// The inputs of a ring from the chart state: the first pane's longitudes, the cusps and the
/// clock time (the transit record for ring 2, the natal record otherwise), and the aspect sets
/// of the ring (use sets 0, 3, 5; always the natal orbs).
[[nodiscard]] TArabicInput ChartArabicInput(int32_t ring);
[[nodiscard]] TArabicAspects ChartArabicAspects(int32_t ring);

class TForm504 : public vcl::TForm {
public:
    explicit TForm504(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // Ｎ
    vcl::TMenuItem* N2 = nullptr;  // Ｐ
    vcl::TMenuItem* N3 = nullptr;  // Ｔ
    vcl::TMenuItem* N4 = nullptr;  // 拡大
    vcl::TMenuItem* N5 = nullptr;  // 縮小
    vcl::TMenuItem* N6 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;

    /// Captions from the language texts.
    void Form504SetCaption();
    /// Computes and draws the table of ring (0 natal, 1 progressed, 2 transit); 3 or more
    /// draws nothing. When the chart's last computation (pane 1) could not read its positions,
    /// draws no table and says why through ChartMessage, once while the window is open.
    void arabicpartView(int32_t ring);
    /// Text at (trunc x, trunc y) in a colour, font height trunc(|MFS x size|).
    void Form504Write(double x, double y, double size, const std::string& text, vcl::TColor colour);
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    /// 拡大 and Page Up: 1.4142 times the size, centred on the screen.
    void N4Click(vcl::TObject* Sender);
    /// 縮小 and Page Down: nothing below a width of 637, else 0.7071 times, centred.
    void N5Click(vcl::TObject* Sender);
    void N6Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// Redraws the ring of the current tab's view mode.
    void FormResize(vcl::TObject* Sender);

    /// What the last drawing drew, its ring (-1 none yet) and its drawing unit.
    [[nodiscard]] const TArabicTable& DrawnTable() const noexcept { return drawn_; }
    [[nodiscard]] int32_t DrawnRing() const noexcept { return ring_; }
    [[nodiscard]] int32_t DrawnUnit() const noexcept { return unit_; }

private:
    TArabicTable drawn_;
    int32_t ring_ = -1;
    int32_t unit_ = 0;
    bool failureTold_ = false;
};

/// The window while its command runs.
extern TForm504* Form504;

}  // namespace TEV64nptKZ504arabic
