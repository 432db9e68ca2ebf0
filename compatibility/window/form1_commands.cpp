// The window's commands: the persons, printing, the time-step and window-size keys, the version
// message and the system commands.
#include "compatibility/window/form1.h"

#include "compatibility/aisyou_files.h"
#include "compatibility/drawing/aisyou_draw.h"
#include "compatibility/window/window_rules.h"
#include "dialogs/birthdata/handover.h"

namespace TEV64aisyou1 {

void TForm1::ChartChange(const std::function<void()>& change)
{
    const TAisyouSettings settings = AisyouSettings;
    const int set = ListBox1->ItemIndex();
    if (!AisyouChange(change)) {
        AisyouSettings = settings;
        if (set >= 0 && set < ListBox1->Items->Count()) ListBox1->ItemIndex = set;
        SetteiView();
        ColourGridsView();
    }
    ChartTabsDraw();
}

void TForm1::ChoosePerson(int32_t person)
{
    // The choice itself, as the dialog keeps it: the hand-over file may not have been written.
    const auto choose = []() -> std::optional<std::string> {
        if (!CoisNatalDataHook || CoisNatalDataHook(false).Dcan == 0) return std::nullopt;
        return TEV64vmqxcommC1::ChosenHandOver();
    };
    // The charts are computed with the new person before it is taken: a person the ephemeris
    // refuses (the reads tell it) leaves the persons and every tab as they were.
    const auto take = [] { return AisyouKeisanKeeps(); };
    const int32_t result = AisyouPersonChoose(person, choose, take);
    if (result == PersonChosen || result == PersonRefused) ChartTabsDraw();
}

void TForm1::Button4Click(vcl::TObject*) { ChoosePerson(0); }

void TForm1::Button5Click(vcl::TObject*) { ChoosePerson(1); }

void TForm1::Image1MouseUp(vcl::TObject* Sender, vcl::TMouseButton, vcl::TShiftState, int, int Y)
{
    // The two heading lines name the persons: a click there changes that person. The unit is the
    // aspect grid's own, whichever tab was drawn last.
    const int32_t cell = AspectGridCell;
    if (cell <= 0) return;
    if (Y < cell) Button4Click(Sender);
    else if (Y > cell && Y < 2 * cell) Button5Click(Sender);
}

void TForm1::Button3Click(vcl::TObject*)
{
    const int tab = PageControl1->ActivePageIndex();
    if (tab < 0 || tab > 2) return;  // the score is not printed; the settings tab has no drawing
    struct TPrintingFlag {
        ~TPrintingFlag() { Printing = false; }
    } clearAfterwards;
    vcl::TPrintDialog dialog(this);
    if (!dialog.Execute()) return;
    Printing = true;
    vcl::TPrinter* p = vcl::Printer();
    // Without a printer the page goes into a PDF file in the output folder.
    p->PdfFolder = BaseSettei.OUTPUTDAT;
    p->Title = "相性座相";
    TAisyouRedraw redraw;
    p->BeginDoc();
    static constexpr void (*Draw[])(vcl::TCanvas*, int32_t, int32_t) = {AspectGridDraw, AscendantDraw, HalfSumDraw};
    Draw[tab](p->Canvas, p->PageWidth(), p->PageHeight());
    p->EndDoc();
}

void TForm1::StaticText157Click(vcl::TObject*)
{
    // The suite's version text comes from this program's own copy of the core, not from a
    // library loaded at run time.
    vcl::ShowMessage(
        AisyouVersionText(AisyouText(18), TEV64vmqxcommA1::VMQXvarsion(BaseSettei), AisyouText(19), AisyouText(20)));
}

bool TForm1::EntryFieldFocused() const
{
    return dynamic_cast<vcl::TEdit*>(static_cast<vcl::TWinControl*>(ActiveControl())) != nullptr;
}

void TForm1::FormKeyPress(vcl::TObject*, char16_t& Key)
{
    // The window previews every key; a character typed into an orb, harmonic or name field
    // belongs to the field alone.
    if (EntryFieldFocused()) return;
    double days = 0;
    if (!AisyouStepKeyDays(Key, days)) return;
    ChartChange([days] { ProgressDay += days; });
}

void TForm1::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const TWindowSize now{Width(), Height()};
    if (Key == vcl::VK_PRIOR) {
        const TWindowSize s = PageUpSize(now, {vcl::Screen->Width(), vcl::Screen->Height()});
        if (!(s == now)) SetBounds(Left(), Top(), s.Width, s.Height);
    } else if (Key == vcl::VK_NEXT) {
        if (const auto s = PageDownSize(now)) SetBounds(Left(), Top(), s->Width, s->Height);
    }
}

void TForm1::WMSysCommand(vcl::TWMSysCommand& Message)
{
    if ((Message.CmdType & 0xFFF0) == vcl::SC_MINIMIZE) WindowState = vcl::wsMinimized;
    vcl::TForm::WMSysCommand(Message);
}

}  // namespace TEV64aisyou1
