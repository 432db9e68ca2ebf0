// The chart window's view commands: coordinate system, view of the current tab, exchange of the
// persons, aspect lines, 13-moon data, aspect comparison, single-aspect limit, screen modes, and
// the window's own key and mouse handlers.
#include <array>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/view_state.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {
namespace {

// Position k in this array is the index NA1xxClick receives, from NA100 at 0 to NA112 at 12. The
// binding loop and NACheckOut both walk this array, so an item added here is bound and also
// cleared with the others.
constexpr std::array<const char*, 13> LimitItems = {"NA100", "NA101", "NA102", "NA103", "NA104",
                                                    "NA105", "NA106", "NA107", "NA108", "NA109",
                                                    "NA110", "NA111", "NA112"};

// Virtual key codes the window answers.
constexpr uint16_t VkPrior = 33;
constexpr uint16_t VkNext = 34;
constexpr uint16_t VkLeft = 37;
constexpr uint16_t VkRight = 39;

// Resolves ChartTabNumber through TabInUse before indexing ChartV, so every view command below
// changes the same tab record.
ChartVal& CurrentTab() { return ChartV[TabInUse(ChartTabNumber)]; }

}  // namespace

void TForm001::BindViewCommands()
{
    auto on = [this](std::string_view name, vcl::TNotifyEvent handler) {
        // A name for which Item returns null is skipped without error, and nothing is bound for
        // it.
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = std::move(handler);
    };
    on("N101", [this](vcl::TObject* s) { N101Click(s); });
    on("N102", [this](vcl::TObject* s) { N102Click(s); });
    on("N103", [this](vcl::TObject* s) { N103Click(s); });
    on("N110", [this](vcl::TObject* s) { N110Click(s); });
    on("N111", [this](vcl::TObject* s) { N111Click(s); });
    on("N112", [this](vcl::TObject* s) { N112Click(s); });
    on("N113", [this](vcl::TObject* s) { N113Click(s); });
    on("N114", [this](vcl::TObject* s) { N114Click(s); });
    on("N115", [this](vcl::TObject* s) { N115Click(s); });
    on("N116", [this](vcl::TObject* s) { N116Click(s); });
    on("N117", [this](vcl::TObject* s) { N117Click(s); });
    on("N118", [this](vcl::TObject* s) { N118Click(s); });
    on("N130", [this](vcl::TObject* s) { N130Click(s); });
    on("N131", [this](vcl::TObject* s) { N131Click(s); });
    on("NA00", [this](vcl::TObject* s) { NA00Click(s); });
    on("NA01", [this](vcl::TObject* s) { NA01Click(s); });
    on("NA02", [this](vcl::TObject* s) { NA02Click(s); });
    // Each limit handler captures its own k by value and ignores the sender.
    for (size_t k = 0; k < LimitItems.size(); ++k)
        on(LimitItems[k], [this, k](vcl::TObject*) { NA1xxClick(static_cast<int32_t>(k)); });
    on("N151", [this](vcl::TObject* s) { N151Click(s); });
    on("N152", [this](vcl::TObject* s) { N152Click(s); });
    on("N153", [this](vcl::TObject* s) { N153Click(s); });
    on("N154", [this](vcl::TObject* s) { N154Click(s); });
    // KeyPreview lets the form's key handlers see keys before the focused control does, which
    // FormKeyUp relies on for the arrow and page keys.
    KeyPreview = true;
    OnKeyUp = [this](vcl::TObject* s, uint16_t& key, vcl::TShiftState shift) { FormKeyUp(s, key, shift); };
    OnKeyDown = [this](vcl::TObject* s, uint16_t& key, vcl::TShiftState shift) { FormKeyDown(s, key, shift); };
    OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState shift, int x, int y) {
        FormMouseUp(s, b, shift, x, y);
    };
    PopupMenu2->OnPopup = [this](vcl::TObject* s) { PopupMenu2Popup(s); };
}

// ---- coordinate system ----

void TForm001::N101Click(vcl::TObject*) { ZahyoMode = 0; ChartWrite(this); }
// These three commands store only 0, 2 and 4 in ZahyoMode.
void TForm001::N102Click(vcl::TObject*) { ZahyoMode = 2; ChartWrite(this); }
void TForm001::N103Click(vcl::TObject*) { ZahyoMode = 4; ChartWrite(this); }

// ---- view of the current tab ----

void TForm001::N110Click(vcl::TObject*) { CurrentTab().Vgamen = 0; ChartWrite(this); }
void TForm001::N112Click(vcl::TObject*) { CurrentTab().Vgamen = 2; ChartWrite(this); }
void TForm001::N113Click(vcl::TObject*) { CurrentTab().Vgamen = 3; ChartWrite(this); }
void TForm001::N114Click(vcl::TObject*) { CurrentTab().Vgamen = 4; ChartWrite(this); }
// Two rings: 5 natal and transit, 6 natal and progressed, 7 progressed and transit.
void TForm001::N116Click(vcl::TObject*) { CurrentTab().Vgamen = 5; ChartWrite(this); }
void TForm001::N117Click(vcl::TObject*) { CurrentTab().Vgamen = 6; ChartWrite(this); }
void TForm001::N118Click(vcl::TObject*) { CurrentTab().Vgamen = 7; ChartWrite(this); }
void TForm001::N115Click(vcl::TObject*) { CurrentTab().Vgamen = 8; ChartWrite(this); }

void TForm001::N111Click(vcl::TObject*)
{
    ExchangePersons(CurrentTab());
    ChartWrite(this);
}

// ---- aspect lines, 13-moon data, comparison ----

void TForm001::N130Click(vcl::TObject*)
{
    // The next mode depends on the current tab's HMNT as well as the current mode; the check mark
    // is on for any mode except 0.
    ZasouSenMode = NextZasouSenMode(ZasouSenMode, CurrentTab().HMNT);
    N130->Checked = ZasouSenMode != 0;
    ChartWrite(this);
}

void TForm001::N131Click(vcl::TObject*)
{
    // Any stored value other than 1, not only 0, becomes 1 on a click.
    DreamSpellView = DreamSpellView == 1 ? 0 : 1;
    N131->Checked = DreamSpellView == 1;
    ChartWrite(this);
}

void TForm001::NA00Click(vcl::TObject*)
{
    // NA00 and NA01 work as a pair: each click sets DosuHikaku, checks the clicked item and
    // unchecks the other.
    DosuHikaku = 0;
    NA01->Checked = false;
    NA00->Checked = true;
    ChartWrite(this);
}

void TForm001::NA01Click(vcl::TObject*)
{
    DosuHikaku = 1;
    NA00->Checked = false;
    NA01->Checked = true;
    ChartWrite(this);
}

// ---- single-aspect limit ----

void TForm001::NACheckOut()
{
    for (const char* n : LimitItems)
        if (vcl::TMenuItem* m = Item(n)) m->Checked = false;
    // Order matters: NA02Click copies Kat into at first, so this fill of row 6 stays, while
    // NA1xxClick calls this first and then replaces all of at with LimitedAspectUse.
    at[6].fill(1);
}

void TForm001::NA02Click(vcl::TObject*)
{
    // -1 means no limit, distinct from the indices 0 to 12 that NA1xxClick stores.
    ZasouGentei = -1;
    at = Kat;
    NACheckOut();
    ChartWrite(this);
}

void TForm001::NA1xxClick(int32_t k)
{
    // An index outside the thirteen items leaves ZasouGentei, at and the check marks unchanged.
    if (k < 0 || k >= static_cast<int32_t>(LimitItems.size())) return;
    ZasouGentei = k;
    NACheckOut();
    // at is rebuilt from the unchanged Kat each time, so choosing a second limit does not stack on
    // the first.
    at = LimitedAspectUse(Kat, k);
    Item(LimitItems[static_cast<size_t>(k)])->Checked = true;
    ChartWrite(this);
}

// ---- screen modes ----

namespace {
// The menu check, the view layout and the redraw run in that order while the window is hidden, if
// it was shown; a window that was already hidden stays hidden.
void ScreenMode(TForm001& f, int32_t mode)
{
    const bool shown = f.Visible;
    if (shown) f.Hide();
    GamenBunkatu = mode;
    f.MENUENCKeck();
    f.ChartViewMode();
    f.ChartWrite(&f);
    if (shown) f.Show();
}
}  // namespace

void TForm001::N151Click(vcl::TObject*) { ScreenMode(*this, 0); }
void TForm001::N152Click(vcl::TObject*) { ScreenMode(*this, 1); }
void TForm001::N153Click(vcl::TObject*) { ScreenMode(*this, 2); }
void TForm001::N154Click(vcl::TObject*) { ScreenMode(*this, 3); }

// ---- the window's own handlers ----

void TForm001::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == VkLeft || Key == VkRight) {
        ChartVal& tab = CurrentTab();
        // Left steps VgamenMem by −1 and Right by +1 through NextVgamenMem, and the chart is
        // redrawn.
        tab.VgamenMem = NextVgamenMem(tab.VgamenMem, Key == VkLeft ? -1 : +1);
        ChartWrite(this);
    } else if (Key == VkPrior || Key == VkNext) {
        // With no Screen object, ScaledWindow gets a screen size of 0 by 0.
        const int sw = vcl::Screen ? static_cast<int>(vcl::Screen->Width) : 0;
        const int sh = vcl::Screen ? static_cast<int>(vcl::Screen->Height) : 0;
        // ScaledWindow gets true for Prior and false for Next, with the current size; the bounds
        // change only when it reports a change.
        const TScaledWindow s = ScaledWindow(Key == VkPrior, Width, Height, sw, sh);
        // No redraw here: the resize handler redraws while ResizeRedraw is 1.
        if (s.Changed) SetBounds(s.Left, s.Top, s.Width, s.Height);
    }
}

void TForm001::FormKeyDown(vcl::TObject*, uint16_t&, vcl::TShiftState) {}

void TForm001::FormMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    // Records the window's size after each mouse release: Height into ChartWindoeY and Width into
    // ChartWindoeX.
    ChartWindoeY = Height;
    ChartWindoeX = Width;
}

void TForm001::PopupMenu2Popup(vcl::TObject*) {}

}  // namespace TEV64nptKZ001chartnpt
