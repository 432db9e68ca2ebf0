#pragma once
// The colour-set editor of the Four Pillars program.
#include "platform/vcl/vcl.h"

namespace TEV64siccolor {

class TForm3 : public vcl::TForm {
public:
    explicit TForm3(vcl::TComponent* Owner);
    vcl::TButton* Buttons[6] = {};  // 線色変更, 背景色変更, 大吉色変更, 小吉色変更, 小凶色変更, 大凶色変更
    vcl::TPanel* Fields[6] = {};    // the six colours in the same order
    vcl::TButton* Button7 = nullptr;  // 登録
    vcl::TButton* Button8 = nullptr;  // 終了
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;
    int SetNo = 0;

    /// Button1Click … Button6Click: a new colour for the line, background, 大吉, 小吉, 小凶, 大凶.
    void ColourButtonClick(int k);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void ColorView();
};

/// Opens the editor for set n modally (the set is loaded and ticked first).
void RunColorEditor(vcl::TComponent* Owner, int n);

}  // namespace TEV64siccolor
