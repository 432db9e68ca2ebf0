#pragma once
// The planet arrangement window of the one-wheel program, TForm501 of the unit
// TEV64horon501hairetsu: the chart's points on a circle with their dispositor lines and the
// counts by element, quality and polarity (the geometry is horoscope/tools/arrangement.h).
//
// Opening (機能 › 天体配列): create, set Width and Height (Trunc(MFS x 15), Trunc(MFS x 24)),
// Form501SetCaption, CentreOn(the main window's bounds), TENTAIHAIRETU, ShowModal, delete.
#include <cstdint>

#include "horoscope/tools/arrangement.h"
#include "platform/vcl/vcl.h"

namespace TEV64horon501hairetsu {

/// 1 = only the ten planets 0..9 are drawn (toggled by 数); kept between openings, 0 at start.
extern int32_t ArrangementTenPlanets;

/// The arrangement's input from the chart state: LP of ChartPoints, PLT, the rotation by
/// CoordMode, THO and HouseCusps.
[[nodiscard]] TEV64nptKZ501hairetsu::TArrangementInput SmallArrangementInput(int32_t width, int32_t height);

class TForm501 : public vcl::TForm {
public:
    explicit TForm501(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* Exit1 = nullptr;  // 数
    vcl::TMenuItem* Exit2 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;

    /// 数 and the common text 1 (閉じる).
    void Form501SetCaption();
    /// Centres the window on a rectangle of the screen (the main window's).
    void CentreOn(int32_t left, int32_t top, int32_t width, int32_t height);
    /// Draws the arrangement at the client size; also the resize handler. When the chart's points
    /// could not be read, draws nothing and says why through ShowChartMessage, once while the
    /// window is open.
    void TENTAIHAIRETU();
    /// 数: toggles ArrangementTenPlanets and redraws.
    void Exit1Click(vcl::TObject* Sender);
    /// 閉じる.
    void Exit2Click(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom the window (the resize redraws).
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// What the last drawing drew.
    [[nodiscard]] const TEV64nptKZ501hairetsu::TArrangementPlan& DrawnPlan() const noexcept { return drawn_; }

private:
    TEV64nptKZ501hairetsu::TArrangementPlan drawn_;
    bool failureTold_ = false;
};

}  // namespace TEV64horon501hairetsu
