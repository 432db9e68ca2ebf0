#pragma once
// The explanation window of the Four Pillars program.
#include "platform/vcl/vcl.h"

namespace TEV64sicsetu {

class TForm30 : public vcl::TForm {
public:
    explicit TForm30(vcl::TComponent* Owner);
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TButton* Button1 = nullptr;  // 閉じる
    /// Fills the list from the chart and the text table; also the resize handler.
    void SetumeiAdd(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
};

}  // namespace TEV64sicsetu
