#pragma once
// The half-sum table window of the full horoscope program, TForm505 of the unit
// TEV64nptKZ505harfsum: the half sums of one ring of the current chart on a harmonic dial,
// sorted by dial position, the 40 axes or all pairs.
#include <cstdint>
#include <vector>

#include "horoscope/tools/half_sums.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ505harfsum {

/// Face of the window and of its table.
inline constexpr const char* HalfSumFontName = "ＭＳ ゴシック";

class TForm505 : public vcl::TForm {
public:
    explicit TForm505(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // Ｎ
    vcl::TMenuItem* N2 = nullptr;  // Ｐ
    vcl::TMenuItem* N3 = nullptr;  // Ｔ
    vcl::TMenuItem* N4 = nullptr;  // ４０軸
    vcl::TMenuItem* N5 = nullptr;  // 全軸
    vcl::TMenuItem* N6 = nullptr;  // ハーモ数
    vcl::TMenuItem* N7 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;

    /// Captions from the language texts.
    void Form505SetCaption();
    /// Computes and draws the table of ring (0..2) in mode (0 40 axes, 1 all pairs) on the dial
    /// of harmonic HN. When the chart's last computation (pane 1) could not read its positions,
    /// draws no table and says why through ChartMessage, once while the window is open.
    void MidPointView(int32_t ring, int32_t mode, double HN);
    /// MidPointView of the current tab's ring with the kept mode and harmonic number.
    void Redraw();
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    void N5Click(vcl::TObject* Sender);
    /// Asks for the harmonic number.
    void N6Click(vcl::TObject* Sender);
    void N7Click(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom the window.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The sorted entries of the last drawing.
    [[nodiscard]] const std::vector<THalfSumEntry>& DrawnEntries() const noexcept { return entries_; }

private:
    std::vector<THalfSumEntry> entries_;
    bool failureTold_ = false;
};

/// The window while its command runs.
extern TForm505* Form505;

}  // namespace TEV64nptKZ505harfsum
