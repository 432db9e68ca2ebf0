#pragma once
// The divided-harmonic vibration table window TForm407: for each natal point used as a
// divided-harmonic factor, how many of the 24 points fall into each degree of a sign, and the
// totals as bars.
#include "horoscope/tools/harmonic_tables.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ407dhchart {

class TForm407 : public vcl::TForm {
public:
    explicit TForm407(vcl::TComponent* Owner);

    vcl::TStringGrid* StringGrid1 = nullptr;  // 26 columns x 31 rows
    vcl::TButton* Button1 = nullptr;          // 閉じる
    vcl::TImage* Image1 = nullptr;            // the bars, 130 x 438

    /// Counts the natal points of pane 1 and fills the grid and the bars.
    void horonptaddharmodev();
    void Button1Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The counts of the last filling.
    [[nodiscard]] const TVibration& Counted() const noexcept { return counted_; }

private:
    TVibration counted_;
};

extern TForm407* Form407;

}  // namespace TEV64nptKZ407dhchart
