#pragma once
// The harmonic dial window TForm404: the dial of the current tab (30, 45, 90 or 180 degrees),
// the ring pairs of the dial's midpoint lines and their two orbs.
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ404evhmins {

class TForm404 : public vcl::TForm {
public:
    explicit TForm404(vcl::TComponent* Owner);

    vcl::TRadioGroup* RadioGroup1 = nullptr;      // the four dials
    vcl::TStaticText* StaticText1 = nullptr;      // "HN=" and the dial's degrees
    vcl::TCheckListBox* CheckListBox1 = nullptr;  // the nine ring pairs
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TEdit* Edit1 = nullptr;                  // orb of the midpoint lines
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TEdit* Edit2 = nullptr;                  // tight orb
    vcl::TButton* Button1 = nullptr;              // 決　　定
    vcl::TButton* Button2 = nullptr;              // 中　　止
    vcl::TButton* Button3 = nullptr;              // 調波解除

    /// Captions from the language texts; the dial, pairs and orbs from the chart state.
    void Form404SetCaption();
    /// Stores the dial, the pairs and the orbs, then closes.
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    /// 調波解除 into the edit copy, then closes.
    void Button3Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
};

/// The window the chart window's command has created.
extern TForm404* Form404;

}  // namespace TEV64nptKZ404evhmins
