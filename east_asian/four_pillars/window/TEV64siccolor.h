#pragma once
// The colour-set editor of the Four Pillars program.
#include "platform/vcl/vcl.h"

namespace TEV64siccolor {

class TForm3 : public vcl::TForm {
public:
    explicit TForm3(vcl::TComponent* Owner);
    vcl::TButton* Button1 = nullptr;  // 線色変更
    vcl::TButton* Button2 = nullptr;  // 背景色変更
    vcl::TButton* Button3 = nullptr;  // 大吉色変更
    vcl::TButton* Button4 = nullptr;  // 小吉色変更
    vcl::TButton* Button5 = nullptr;  // 小凶色変更
    vcl::TButton* Button6 = nullptr;  // 大凶色変更
    vcl::TPanel* Fields[6] = {};    // the six colours in the same order
    vcl::TButton* Button7 = nullptr;  // 登録
    vcl::TButton* Button8 = nullptr;  // 終了
    vcl::TLabel* Label1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;
    int SetNo = 0;

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button6Click(vcl::TObject* Sender);
    /// The colour dialog for colour k (0 line, 1 background, 2 大吉, 3 小吉, 4 小凶, 5 大凶);
    /// on OK the current set takes the chosen colour. The sample is redrawn either way.
    void ColourButtonClick(int k);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void ColorView();
};

/// Opens the editor for set n modally (the set is loaded and ticked first).
void RunColorEditor(vcl::TComponent* Owner, int n);

}  // namespace TEV64siccolor
