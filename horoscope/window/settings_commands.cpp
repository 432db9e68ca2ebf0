// Commands of the option menu: the settings, the shortcut editor and the basic settings.
#include <algorithm>
#include <string>
#include <string_view>

#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/form702/TEV64nptKZ702shortcut.h"
#include "horoscope/settings/shortcuts.h"
#include "horoscope/window/form001.h"
#include "horoscope/settings/dialogs/form140.h"
#include "horoscope/settings/dialogs/form701.h"
#include "horoscope/settings/dialogs/form800.h"
#include "horoscope/settings/window_sizes.h"
#include "horoscope/settings/working_copies.h"

namespace TEV64nptKZ001chartnpt {

namespace {

// What the settings dialog asks of the chart window.
void SettingsApply(vcl::TObject* sender)
{
    if (!Form001) return;
    Form001->ChartViewMode();
    Form001->ChartWrite(sender);
}

void SettingsHiddenButtons(bool visible)
{
    if (!Form001) return;
    Form001->Button1->Visible = visible;
    Form001->Button2->Visible = visible;
}

void SettingsOuterSize(int32_t& width, int32_t& height)
{
    if (!Form001) return;
    width = Form001->Width;
    height = Form001->Height;
}

void SettingsAspectExport()
{
    if (Form001) Form001->WriteAspectData(Form001);
}

}  // namespace

void TForm001::N701Click(vcl::TObject*)
{
    namespace st = TEV64nptKZ701settei;
    st::BaseSetteiBakup();
    st::Form701ChartApply = &SettingsApply;
    st::Form701ChartHiddenButtons = &SettingsHiddenButtons;
    st::Form701ChartOuterSize = &SettingsOuterSize;
    st::Form701ChartWriteAspectData = &SettingsAspectExport;
    auto* f = new st::TForm701(vcl::Application);
    st::Form701 = f;
    f->Form701SetCaption();
    st::Form701Set();
    f->Button14->Enabled = true;
    f->ShowModal();
    delete f;
    st::Form701ChartApply = nullptr;
    st::Form701ChartHiddenButtons = nullptr;
    st::Form701ChartOuterSize = nullptr;
    st::Form701ChartWriteAspectData = nullptr;
    ChartViewMode();
    ChartWrite(this);
}

void TForm001::N702Click(vcl::TObject*)
{
    namespace sc = TEV64nptKZ702shortcut;
    // The editor applies the table to this window's menu (決定書込, 初期値に戻す).
    sc::ApplyShortcutsToMenu = [this] { setshotcut(); };
    auto* f = new sc::TForm702(vcl::Application);
    f->form702SetCaption();
    // The file is read again each time, so keys left by an editing that was not written are gone.
    (void)TEV64nptKZ701settei::LoadShortcuts();
    sc::setshotcut();
    f->setform();
    f->ShowModal();
    f->Release();
    sc::ApplyShortcutsToMenu = nullptr;
}

// ---- window size and version ----

namespace {
constexpr const char* SizeItems[] = {"N141", "N142", "N143", "N144", "N145", "N146", "N147", "N148", "N149"};
}  // namespace

void TForm001::TickSizeItem(std::string_view chosen)
{
    for (const char* n : SizeItems)
        if (vcl::TMenuItem* m = Item(n)) m->Checked = n == chosen;
}

void TForm001::N141Click(vcl::TObject*) { WindowState = vcl::wsMinimized; }

void TForm001::SizePreset(std::string_view item)
{
    const auto& presets = TEV64nptKZ701settei::ChartSizePresets;
    const auto it = std::find_if(presets.begin(), presets.end(), [&](const auto& p) { return p.MenuItem == item; });
    if (it == presets.end()) return;
    // The frame around the chart picture, measured before anything changes.
    const int frameWidth = Width - Image1->Width;
    const int frameHeight = Height - Image1->Height;
    WindowState = vcl::wsNormal;
    // One redraw at the end, not one for each side that changes.
    ResizeRedraw = 0;
    SetBounds(Left, Top, frameWidth + it->Width, frameHeight + it->Height);
    if (vcl::Screen) {
        Left = (vcl::Screen->Width - Width) / 2;
        Top = (vcl::Screen->Height - Height) / 2;
    }
    ResizeRedraw = 1;
    Realign();
    ChartViewMode();
    TickSizeItem(item);
    ChartWrite(this);
}

void TForm001::N142Click(vcl::TObject*) { SizePreset("N142"); }
void TForm001::N143Click(vcl::TObject*) { SizePreset("N143"); }
void TForm001::N144Click(vcl::TObject*) { SizePreset("N144"); }
void TForm001::N145Click(vcl::TObject*) { SizePreset("N145"); }
void TForm001::N146Click(vcl::TObject*) { SizePreset("N146"); }
void TForm001::N147Click(vcl::TObject*) { SizePreset("N147"); }

void TForm001::N148Click(vcl::TObject*)
{
    ResizeRedraw = 0;
    WindowState = vcl::wsMaximized;
    ResizeRedraw = 1;
    Realign();
    ChartViewMode();
    TickSizeItem("N148");
    ChartWrite(this);
}

void TForm001::N149Click(vcl::TObject*)
{
    Form1sw = Width - Image1->Width;
    Form1sh = Height - Image1->Height;
    Form1wk = Width;
    Form1hk = Height;
    WindowState = vcl::wsNormal;
    ResizeRedraw = 0;
    GAxy = static_cast<double>(Height) / static_cast<double>(Width);
    auto* f = new TEV64nptKZ140resolution::TForm140(vcl::Application, this);
    f->ChartResize = [this] { FormResize(this); };
    f->UncheckFixedSizes = [this] {
        for (const char* n : SizeItems)
            if (std::string_view(n) != "N149") Item(n)->Checked = false;
    };
    f->Form140SetCaption();
    f->StaticText1->Caption = std::to_string(static_cast<int>(Width)) + "X" + std::to_string(static_cast<int>(Height));
    f->ShowModal();
    delete f;
    // Closed from its title bar the dialog set nothing back: the window must go on redrawing
    // when it is resized.
    ResizeRedraw = 1;
    TickSizeItem("N149");
}

void TForm001::N800Click(vcl::TObject*)
{
    TEV64nptKZ701settei::BaseSetteiBakup();
    auto* f = new TEV64nptKZ800version::TForm800(vcl::Application);
    f->ShowModal();
    delete f;
}

}  // namespace TEV64nptKZ001chartnpt
