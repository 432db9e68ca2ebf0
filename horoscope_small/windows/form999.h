#pragma once
// The hint window of the one-wheel program, TForm999 of the unit TEV64horon999help: a picture of
// short texts about the point or house the chart's pop-up menu was opened on. Modes (HintMode):
// 0 the point's aspects, 1..6 what the point signifies (人物, 物品, 場所, 動植物, その他,
// 宝石金属色等), 7 the point in its house, 8 the meaning of house HintCode mod 100.
//
// Opening (the pop-up items): create, set HintMode and HintCode, place the window, set its
// ClientHeight (the resize draws), call hintview, ShowModal, delete. Nothing keeps the window on
// the screen and nothing is redrawn afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope_small/windows/hint_list.h"
#include "platform/vcl/vcl.h"

namespace TEV64horon999help {

class TForm999 : public vcl::TForm {
public:
    explicit TForm999(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;

    /// The main window's hint mode (0..8) and hint index (a point 0..23, or 401..412 a house).
    int32_t HintMode = 0;
    int32_t HintCode = -1;

    /// Draws the window for HintMode and HintCode at the client size.
    void hintview();
    /// Fills Lines with the aspect list of the chosen point; the number of lines minus 1.
    int32_t aspecthint();
    /// House (1..12; 1..8 for Egypt) of the chosen point by CoordMode, HouseCusps and THO; -1 none.
    [[nodiscard]] int32_t houseint() const;
    /// Draws aspect line i in its four pieces at y = i x line height.
    void COLORTXTOUT(int32_t i);
    void FormResize(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom by 1.7320508 and 0.57735027.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The aspect list of the last aspecthint.
    std::vector<TSmallHintLine> Lines;
    /// The text lines drawn by the last hintview in modes 1..8.
    std::vector<std::string> TextLines;
    /// Line height of the last hintview.
    [[nodiscard]] double LineHeight() const noexcept { return lineHeight_; }

private:
    double lineHeight_ = 0;
};

}  // namespace TEV64horon999help
