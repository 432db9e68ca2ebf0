#pragma once
// The harmonic number window TForm401: the Addey and K harmonic numbers of the current tab's
// natal ring, and (after six Ctrl+Shift+Alt clicks on its background) of the progressed and
// transit rings.
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ401hnin {

class TForm401 : public vcl::TForm {
public:
    explicit TForm401(vcl::TComponent* Owner);

    vcl::TRadioGroup* RadioGroup1 = nullptr;  // natal
    vcl::TRadioGroup* RadioGroup2 = nullptr;  // progressed
    vcl::TRadioGroup* RadioGroup3 = nullptr;  // transit
    vcl::TEdit* Edit1 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TEdit* Edit3 = nullptr;
    vcl::TButton* Button1 = nullptr;  // 決　　定
    vcl::TButton* Button2 = nullptr;  // 中　　止
    vcl::TButton* Button3 = nullptr;  // 調波解除

    void RadioGroup1Click(vcl::TObject* Sender);
    void RadioGroup2Click(vcl::TObject* Sender);
    void RadioGroup3Click(vcl::TObject* Sender);
    /// Stores the three numbers into the tab and its edit copy, then closes; a refused field
    /// leaves the window open with nothing stored.
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    /// 調波解除 into the edit copy, then closes.
    void Button3Click(vcl::TObject* Sender);
    void FormMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
};

/// The window the chart window's command has created.
extern TForm401* Form401;

/// Captions from the language texts and the natal row's preset from the current tab.
void TForm401Caption();

}  // namespace TEV64nptKZ401hnin
