#pragma once
// The divided-harmonic point window TForm403: which point of the current tab is the
// divided-harmonic sensitive point.
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ403dhpin {

class TForm403 : public vcl::TForm {
public:
    explicit TForm403(vcl::TComponent* Owner);

    vcl::TComboBox* ComboBox1 = nullptr;  // the 24 point glyphs
    vcl::TButton* Button1 = nullptr;      // 決　　定
    vcl::TButton* Button2 = nullptr;      // 分割調波解除
    vcl::TButton* Button3 = nullptr;      // 中　　止

    /// Captions from the language texts.
    void Form403SetCaption();
    /// The chosen point into the tab (kept only by 決定).
    void ComboBox1Change(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
};

/// The window the chart window's command has created.
extern TForm403* Form403;

}  // namespace TEV64nptKZ403dhpin
