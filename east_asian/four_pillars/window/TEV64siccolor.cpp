/*
 * Builds and runs a modal editor for one colour set. Six buttons each open a colour dialog for one
 * of ColorSet's six colours, the panels beside them show those colours, and an image draws a
 * sample in them. Every edit goes straight into the shared ColorSet. 登録 saves the set under SetNo
 * along with the list of set names. 終了 reads the ticked set back through Form1, recomputes the
 * chart at KeptMoment and redraws it. RunColorEditor loads set n before ColorView, because the
 * panels and the sample read ColorSet.
 */
#include "east_asian/four_pillars/window/TEV64siccolor.h"

#include "east_asian/four_pillars/colors.h"
#include "east_asian/four_pillars/names.h"
#include "east_asian/four_pillars/window/TEV64sichu1.h"

namespace TEV64siccolor {

using namespace TEV64sichu1;

namespace {
// Returns a reference, so ColourButtonClick can write the chosen colour through it. Any k other
// than 0..4 falls to Daikyou.
int32_t& Slot(int k)
{
    switch (k) {
    case 0: return ColorSet.Line;
    case 1: return ColorSet.Back;
    case 2: return ColorSet.Daikichi;
    case 3: return ColorSet.Shoukichi;
    case 4: return ColorSet.Shoukyou;
    default: return ColorSet.Daikyou;
    }
}
}  // namespace

TForm3::TForm3(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "色設定";
    SetBounds(100, 100, 420, 330);
    // The buttons and the sample have fixed places: a smaller window would cut them.
    Constraints->MinWidth = 420;
    Constraints->MinHeight = 330;
    // Rows are 32 pixels apart: button k sits at y = 8 + 32k, with its panel two pixels lower at x
    // 110. For k = 5 that gives y 168 and 170.
    static const char* captions[6] = {"線色変更", "背景色変更", "大吉色変更", "小吉色変更", "小凶色変更", "大凶色変更"};
    vcl::TButton** buttons[6] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6};
    for (int k = 0; k < 6; ++k) {
        *buttons[k] = new vcl::TButton(this);
        vcl::TButton* b = *buttons[k];
        b->Parent = this;
        b->Caption = captions[k];
        b->SetBounds(8, 8 + k * 32, 96, 26);
        Fields[k] = new vcl::TPanel(this);
        Fields[k]->Parent = this;
        Fields[k]->SetBounds(110, 10 + k * 32, 40, 22);
    }
    Label1 = new vcl::TLabel(this);
    Label1->Parent = this;
    Label1->Caption = "登録名";
    Label1->SetBounds(8, 206, 60, 20);
    Edit1 = new vcl::TEdit(this);
    Edit1->Parent = this;
    Edit1->SetBounds(70, 202, 120, 24);
    Button7 = new vcl::TButton(this);
    Button7->Parent = this;
    Button7->Caption = "登録";
    Button7->SetBounds(8, 240, 90, 28);
    Button7->OnClick = [this](vcl::TObject* s) { Button7Click(s); };
    Button8 = new vcl::TButton(this);
    Button8->Parent = this;
    Button8->Caption = "終　　了";
    Button8->SetBounds(104, 240, 90, 28);
    Button8->OnClick = [this](vcl::TObject* s) { Button8Click(s); };
    Image1 = new vcl::TImage(this);
    Image1->Parent = this;
    Image1->SetBounds(206, 8, 190, 200);
    ColorDialog1 = new vcl::TColorDialog(this);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };
    Button6->OnClick = [this](vcl::TObject* s) { Button6Click(s); };
}

void TForm3::Button1Click(vcl::TObject*) { ColourButtonClick(0); }
void TForm3::Button2Click(vcl::TObject*) { ColourButtonClick(1); }
void TForm3::Button3Click(vcl::TObject*) { ColourButtonClick(2); }
void TForm3::Button4Click(vcl::TObject*) { ColourButtonClick(3); }
void TForm3::Button5Click(vcl::TObject*) { ColourButtonClick(4); }
void TForm3::Button6Click(vcl::TObject*) { ColourButtonClick(5); }

void TForm3::ColourButtonClick(int k)
{
    // The dialog opens on the current colour; on Cancel the slot keeps it, and ColorView still
    // redraws.
    ColorDialog1->Color = static_cast<vcl::TColor>(Slot(k));
    if (ColorDialog1->Execute()) Slot(k) = static_cast<int32_t>(ColorDialog1->Color);
    ColorView();
}

void TForm3::Button7Click(vcl::TObject*)
{
    // The name goes into ColorSetNames before the two writes, so ColorNameWrite saves the name
    // just typed.
    ColorSetNames[SetNo] = Edit1->Text;
    ColorSetWrite(SetNo);
    ColorNameWrite();
}

void TForm3::Button8Click(vcl::TObject*)
{
    // Changes not stored with 登録 are dropped: the ticked set is read again.
    if (Form1) {
        // ColorSetNo is the ticked set, not SetNo, and reading it overwrites every unsaved edit in
        // ColorSet. Without Form1 the edits stay in ColorSet.
        Form1->ColorSetRead(ColorSetNo);
        SichuCalc(KeptMoment);
        Form1->CRTOut();
    }
    ModalResult = vcl::mrOk;
}

void TForm3::ColorView()
{
    for (int k = 0; k < 6; ++k) Fields[k]->Color = static_cast<vcl::TColor>(Slot(k));
    // The sample reads Derived's colours only after ColorSetApply has run on the current set.
    ColorSetApply();
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Height = 18;
    c->Brush->Color = static_cast<vcl::TColor>(ColorSet.Back);
    c->Pen->Color = static_cast<vcl::TColor>(ColorSet.Back);
    c->FillRect(vcl::TRect{0, 0, Image1->Width, Image1->Height});
    auto text = [c](int x, int y, std::string_view s, int32_t colour) {
        c->Font->Color = static_cast<vcl::TColor>(colour);
        c->TextOut(x, y, std::string(s));
    };
    text(0, 0, "色設定サンプル", ColorSet.Line);
    // Four names to a row, 45 pixels apart: for j = 5 that is x 45, y 40. Stages fill rows 1 to 3,
    // cycles rows 4 to 6, and the nine palaces rows 7 to 9 at 30-pixel steps.
    for (int j = 0; j < 12; ++j) text((j % 4) * 45, (j / 4 + 1) * 20, StageNames[j], Derived.Stage[j]);
    for (int j = 0; j < 12; ++j) text((j % 4) * 45, (j / 4 + 4) * 20, CycleNames[j], Derived.Cycle[j]);
    for (int j = 0; j < 9; ++j) text((j % 4) * 30, (j / 4 + 7) * 20, PalaceNames[j], Derived.Palace[j]);
    Image1->Invalidate();
}

void RunColorEditor(vcl::TComponent* Owner, int n)
{
    auto* f = new TForm3(Owner);
    f->SetNo = n;
    // With the main form, ColorSetRead also ticks set n in its menu and reports a damaged file.
    // Otherwise ColorSetLoad's result is dropped.
    if (Form1) Form1->ColorSetRead(n);
    else (void)ColorSetLoad(SichuSettei.SYSTEMDAT, n);
    f->ColorView();
    f->Edit1->Text = ColorSetNames[n];
    // Returns once 終了 sets ModalResult; the form is then released.
    f->ShowModal();
    f->Release();
}

}  // namespace TEV64siccolor
