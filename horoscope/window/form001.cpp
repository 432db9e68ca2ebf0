/*
 * Builds the chart window in code, lets the chart engine and pane renderer reach it, and wires
 * each menu item to its command. The constructor sets Form001 first, because the hook functions
 * below reach the window only through it. It then builds the controls and the menus, registers the
 * hooks, and runs FormCreate last. Menu items are made from ChartMenuEntries and found by name
 * through items_. Items whose command is not built yet are disabled, and commands that change
 * charts are wrapped in a TChartChange. The destructor clears every hook the constructor set, so
 * the engine never calls into a destroyed window.
 */
#include "horoscope/window/form001.h"

#include <exception>

#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/drawing/pane_render.h"
#include "horoscope/tools/animation.h"
#include "horoscope/tools/windows/chart_link.h"
#include "horoscope/window/menu_tree.h"

namespace TEV64nptKZ001chartnpt {

std::vector<std::string> CommandLineParams;
// The one chart window. While it is null, the hooks below return 0, false or nullptr, or do
// nothing.
TForm001* Form001 = nullptr;

namespace {

// The pane renderer and the chart engine reach the window through these.
int32_t ClientWidthOfForm() { return Form001 ? static_cast<int32_t>(Form001->ClientWidth) : 0; }
int32_t ClientHeightOfForm() { return Form001 ? static_cast<int32_t>(Form001->ClientHeight) : 0; }
// Running means the animation timer is enabled; Timer1Timer and the animation commands stop it by
// disabling it.
bool AnimationRunning() { return Form001 && Form001->Timer1->Enabled; }
void MenuRefresh()
{
    if (Form001) Form001->MENUENCKeck();
}
void StopTimer()
{
    if (Form001) Form001->Timer1->Enabled = false;
}
void Message(const std::string& text) { vcl::ShowMessage(text); }
vcl::TForm* ChartForm() { return Form001; }
void Redraw()
{
    if (Form001) Form001->ChartWrite(Form001);
}
vcl::TTimer* AnimationTimer() { return Form001 ? Form001->Timer1 : nullptr; }
// Returns 0 when there is no window, no item of that name, or no shortcut on the item.
uint16_t ShortCutOfItem(const char* name)
{
    vcl::TMenuItem* m = Form001 ? Form001->Item(name) : nullptr;
    return m ? static_cast<uint16_t>(m->ShortCut) : 0;
}
// While the animation runs, the other panes follow only when every transit moves.
bool AnimationAllPanes() { return AnimationControls && AnimationControls->AllTransits(); }

// With no bevel and an empty caption, the panel shows only its children.
vcl::TPanel* NewPanel(vcl::TComponent* owner, vcl::TWinControl* parent, const char* name, vcl::TAlign align)
{
    auto* p = new vcl::TPanel(owner);
    p->Name = name;
    p->Parent = parent;
    p->BevelOuter = vcl::bvNone;
    p->Caption = "";
    p->Align = align;
    return p;
}

vcl::TImage* NewImage(vcl::TComponent* owner, vcl::TWinControl* parent, const char* name)
{
    auto* i = new vcl::TImage(owner);
    i->Name = name;
    i->Parent = parent;
    i->Align = vcl::alClient;
    return i;
}

vcl::TSplitter* NewSplitter(vcl::TComponent* owner, vcl::TWinControl* parent, const char* name, vcl::TAlign align)
{
    auto* s = new vcl::TSplitter(owner);
    s->Name = name;
    s->Parent = parent;
    s->Align = align;  // first: an aligned splitter takes the parent's full height or width
    // The thickness of 3 pixels goes across the split: height for a top splitter, width for a left
    // one.
    if (align == vcl::alTop) s->Height = 3;
    else s->Width = 3;
    return s;
}

}  // namespace

TForm001::TForm001(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    // Set before anything else, so that code run from FormCreate or the builders already finds the
    // window through the hooks.
    Form001 = this;
    Name = "Form001";
    Caption = ProgramTitle;  // until the program texts give theirs
    SetBounds(0, 0, 640, 480);
    // The client size is set after the bounds, which leaves 8 by 46 pixels for the frame, caption
    // and menu within the 640 by 480 bounds.
    ClientWidth = 632;
    ClientHeight = 434;
    Constraints->MinWidth = 640;
    Constraints->MinHeight = 400;
    // The form gets key events before the focused control.
    KeyPreview = true;
    // The controls must come first: BuildMenus attaches the popup menus to TabSet1, Image1 and
    // Image2.
    BuildControls();
    BuildMenus();

    ChartPaneImage[1] = Image1;
    ChartPaneImage[2] = Image2;
    ChartPaneImage[3] = Image3;
    ChartPaneImage[4] = Image4;
    ChartClientWidth = &ClientWidthOfForm;
    ChartClientHeight = &ClientHeightOfForm;
    ChartAnimationRunning = &AnimationRunning;
    ChartAnimationAllPanes = &AnimationAllPanes;
    ChartMenuRefresh = &MenuRefresh;
    ChartStopTimer = &StopTimer;
    ChartMessage = &Message;
    ChartWindowForm = &ChartForm;
    ChartWindowRedraw = &Redraw;
    ChartWindowTimer = &AnimationTimer;
    ChartWindowShortCut = &ShortCutOfItem;

    // Assigned before FormCreate, so a resize during the start-up already reaches FormResize.
    OnResize = [this](vcl::TObject* s) { FormResize(s); };
    try {
        FormCreate(this);
    } catch (const std::exception& e) {
        // As the platform does with an error that escapes the creation handler: shown, and the
        // rest of the start-up skipped.
        if (vcl::Application) vcl::Application->ShowException(e);
        else throw;
    }
}

TForm001::~TForm001()
{
    // Empties all pane image slots, so no renderer draws into images this window owned.
    ChartPaneImage = {};
    ChartClientWidth = nullptr;
    ChartClientHeight = nullptr;
    ChartAnimationRunning = nullptr;
    ChartMenuRefresh = nullptr;
    ChartStopTimer = nullptr;
    ChartMessage = nullptr;
    ChartWindowForm = nullptr;
    ChartWindowRedraw = nullptr;
    ChartWindowTimer = nullptr;
    ChartWindowShortCut = nullptr;
    ChartAnimationAllPanes = nullptr;
    // Clears the global only if it still names this window, so another window registered later is
    // not lost.
    if (Form001 == this) Form001 = nullptr;
}

void TForm001::BuildControls()
{
    TabSet1 = new vcl::TTabSet(this);
    TabSet1->Name = "TabSet1";
    TabSet1->Parent = this;
    TabSet1->Height = 24;
    TabSet1->TabHeight = 22;
    TabSet1->Font->Height = 16;
    TabSet1->Align = vcl::alTop;
    TabSet1->DragMode = vcl::dmAutomatic;  // a left press starts a drag once the mouse moves
    TabSet1->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        TabSet1MouseDown(s, b, sh, x, y);
    };
    TabSet1->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        TabSet1MouseUp(s, b, sh, x, y);
    };
    TabSet1->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) { TabSet1MouseMove(s, sh, x, y); };
    TabSet1->OnDragOver = [this](vcl::TObject* s, vcl::TObject* src, int x, int y, vcl::TDragState st, bool& a) {
        TabSet1DragOver(s, src, x, y, st, a);
    };
    TabSet1->OnDragDrop = [this](vcl::TObject* s, vcl::TObject* src, int x, int y) { TabSet1DragDrop(s, src, x, y); };
    TabSet1->OnEndDrag = [this](vcl::TObject* s, vcl::TObject* t, int x, int y) { TabSet1EndDrag(s, t, x, y); };
    TabSet1->OnPaint = [this](vcl::TObject*) {
        // A width of zero or less means no drop marker is shown, and the tab strip paints only
        // itself.
        if (dropMarker_.Width() <= 0) return;
        TabSet1->Canvas->Brush->Color = vcl::clBlack;
        TabSet1->Canvas->Brush->Style = vcl::bsSolid;
        TabSet1->Canvas->FillRect(dropMarker_);
    };

    // Fills the client area below TabSet1, which is top-aligned, and holds the four panes.
    Panel7 = NewPanel(this, this, "Panel7", vcl::alClient);
    // Creation order is the order of alignment: Panel1 on top, Splitter1 under it, Panel2 the rest.
    Panel1 = NewPanel(this, Panel7, "Panel1", vcl::alTop);
    Splitter1 = NewSplitter(this, Panel7, "Splitter1", vcl::alTop);
    Panel2 = NewPanel(this, Panel7, "Panel2", vcl::alClient);

    // Panel1's left part holds Image1 with the two export buttons, Splitter2 follows it, and
    // Panel4 takes the rest with Image2.
    Panel3 = NewPanel(this, Panel1, "Panel3", vcl::alLeft);
    Image1 = NewImage(this, Panel3, "Image1");
    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = Panel3;
    Button1->Caption = "クリップボートへ";
    Button1->SetBounds(8, 8, 120, 25);
    // Both buttons start hidden; they run the clipboard picture and aspect table exports of the
    // hidden expert mode.
    Button1->Visible = false;
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2 = new vcl::TButton(this);
    Button2->Name = "Button2";
    Button2->Parent = Panel3;
    Button2->Caption = "座相出力";
    Button2->SetBounds(8, 40, 120, 25);
    Button2->Visible = false;
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Splitter2 = NewSplitter(this, Panel1, "Splitter2", vcl::alLeft);
    Panel4 = NewPanel(this, Panel1, "Panel4", vcl::alClient);
    Image2 = NewImage(this, Panel4, "Image2");

    // Panel2 repeats the same left, splitter, rest layout for Image3 and Image4.
    Panel5 = NewPanel(this, Panel2, "Panel5", vcl::alLeft);
    Image3 = NewImage(this, Panel5, "Image3");
    Splitter3 = NewSplitter(this, Panel2, "Splitter3", vcl::alLeft);
    Panel6 = NewPanel(this, Panel2, "Panel6", vcl::alClient);
    Image4 = NewImage(this, Panel6, "Image4");

    Timer1 = new vcl::TTimer(this);
    Timer1->Name = "Timer1";
    // Stays off until an animation command starts it; each tick moves the chart one step.
    Timer1->Enabled = false;
    // An interval of 1 ms makes ticks as frequent as the platform allows; the re-entry guard in
    // Timer1Timer keeps them from nesting.
    Timer1->Interval = 1;
    PrintDialog1 = new vcl::TPrintDialog(this);
    PrintDialog1->Name = "PrintDialog1";
    OpenTextFileDialog1 = new vcl::TOpenDialog(this);
    OpenTextFileDialog1->Name = "OpenTextFileDialog1";
    SaveTextFileDialog1 = new vcl::TSaveDialog(this);
    SaveTextFileDialog1->Name = "SaveTextFileDialog1";
}

void TForm001::BuildMenus()
{
    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    PopupMenu1 = new vcl::TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    PopupMenu2 = new vcl::TPopupMenu(this);
    PopupMenu2->Name = "PopupMenu2";

    // Entries are made in table order. An entry's Parent must appear earlier in the table, because
    // Item finds only the items already made.
    for (const TMenuEntry& e : ChartMenuEntries()) {
        auto* m = new vcl::TMenuItem(this);
        m->Caption = std::string(e.DefaultCaption);
        // Separators get no name and no items_ entry, so Item can never return them.
        if (e.Name != "-") {
            m->Name = std::string(e.Name);
            // emplace does not overwrite, so for a duplicate name items_ keeps the first item.
            items_.emplace(std::string(e.Name), m);
        }
        vcl::TMenuItem* parent = nullptr;
        if (!e.Parent.empty()) parent = Item(e.Parent);
        else if (e.Home == TMenuHome::MainMenu) parent = MainMenu1->Items;
        else if (e.Home == TMenuHome::ChartPopup) parent = PopupMenu1->Items;
        else parent = PopupMenu2->Items;
        parent->Add(m);
    }

    // Each member is nullptr when the table has no item of that name.
    auto bind = [this](vcl::TMenuItem*& member, std::string_view name) { member = Item(name); };
    bind(N000, "N000"), bind(N001, "N001"), bind(N002, "N002"), bind(N010, "N010"), bind(N011, "N011");
    bind(N012, "N012"), bind(N020, "N020"), bind(N021, "N021"), bind(N030, "N030"), bind(N031, "N031");
    bind(N040, "N040"), bind(N099, "N099");
    bind(N101, "N101"), bind(N102, "N102"), bind(N103, "N103"), bind(N110, "N110"), bind(N112, "N112");
    bind(N113, "N113"), bind(N114, "N114"), bind(N115, "N115"), bind(N116, "N116"), bind(N117, "N117");
    bind(N118, "N118"), bind(N130, "N130"), bind(N131, "N131"), bind(N148, "N148");
    bind(N151, "N151"), bind(N152, "N152"), bind(N153, "N153"), bind(N154, "N154");
    bind(NA00, "NA00"), bind(NA01, "NA01");
    bind(N200, "N200"), bind(N201, "N201"), bind(N208, "N208"), bind(N300, "N300"), bind(N900, "N900");
    bind(N2001, "N2001"), bind(N2002, "N2002"), bind(N2010, "N2010"), bind(N2011, "N2011"), bind(N2020, "N2020");

    // The item must exist, since it is dereferenced without a check.
    auto on = [](vcl::TMenuItem* item, vcl::TNotifyEvent handler) { item->OnClick = std::move(handler); };
    on(N001, [this](vcl::TObject* s) { N001Click(s); });
    on(N002, [this](vcl::TObject* s) { N002Click(s); });
    on(N010, [this](vcl::TObject* s) { N010Click(s); });
    on(N011, [this](vcl::TObject* s) { N011Click(s); });
    on(N012, [this](vcl::TObject* s) { N012Click(s); });
    on(N020, [this](vcl::TObject* s) { N020Click(s); });
    on(N021, [this](vcl::TObject* s) { N021Click(s); });
    on(N030, [this](vcl::TObject* s) { N030Click(s); });
    on(N031, [this](vcl::TObject* s) { N031Click(s); });
    on(N040, [this](vcl::TObject* s) { N040Click(s); });
    on(N099, [this](vcl::TObject* s) { N099Click(s); });
    // N900 and the N20xx items reuse the handlers of N099, N020, N021, N030, N031 and N040, so
    // both items of each pair run the same command.
    on(N900, [this](vcl::TObject* s) { N099Click(s); });
    on(N2001, [this](vcl::TObject* s) { N020Click(s); });
    on(N2002, [this](vcl::TObject* s) { N021Click(s); });
    on(N2010, [this](vcl::TObject* s) { N030Click(s); });
    on(N2011, [this](vcl::TObject* s) { N031Click(s); });
    on(N2020, [this](vcl::TObject* s) { N040Click(s); });
    on(Item("N141"), [this](vcl::TObject* s) { N141Click(s); });
    on(Item("N142"), [this](vcl::TObject* s) { N142Click(s); });
    on(Item("N143"), [this](vcl::TObject* s) { N143Click(s); });
    on(Item("N144"), [this](vcl::TObject* s) { N144Click(s); });
    on(Item("N145"), [this](vcl::TObject* s) { N145Click(s); });
    on(Item("N146"), [this](vcl::TObject* s) { N146Click(s); });
    on(Item("N147"), [this](vcl::TObject* s) { N147Click(s); });
    on(N148, [this](vcl::TObject* s) { N148Click(s); });
    on(Item("N149"), [this](vcl::TObject* s) { N149Click(s); });
    on(Item("N800"), [this](vcl::TObject* s) { N800Click(s); });
    on(Item("N702"), [this](vcl::TObject* s) { N702Click(s); });
    on(Item("N701"), [this](vcl::TObject* s) { N701Click(s); });
    // These binders, defined with their commands, attach their handlers through Item with a null
    // check.
    BindDataCommands();
    BindTimetableCommands();
    BindAnimationCommands();
    BindHarmonicCommands();
    BindHarmonicTableCommands();
    BindListDateCommands();
    BindMomentCommands();
    on(Item("N601"), [this](vcl::TObject* s) { N601Click(s); });
    on(Item("N602"), [this](vcl::TObject* s) { N602Click(s); });
    on(Item("N603"), [this](vcl::TObject* s) { N603Click(s); });
    on(Item("N604"), [this](vcl::TObject* s) { N604Click(s); });
    on(Item("N605"), [this](vcl::TObject* s) { N605Click(s); });
    on(Item("N209"), [this](vcl::TObject* s) { N209Click(s); });

    BindViewCommands();
    BindArrangementCommand();
    BindFixedStarCommand();
    BindMapCommand();
    BindMovementCommand();
    BindTimingCommand();
    BindTableCommands();
    BindRiseCommand();
    BindClassicCommands();
    BindMouseCommands();

    // Command items whose commands come later stay disabled; menus that hold items stay open.
    for (const TMenuEntry& e : ChartMenuEntries()) {
        if (e.Name == "-") continue;
        // Every named entry was made above, so m is never null here.
        vcl::TMenuItem* m = Item(e.Name);
        // Only leaf items are gated; a submenu (Count > 0) keeps its default enabled state.
        if (m->Count == 0) m->Enabled = MenuCommandBuilt(e.Name);
    }

    // Each command that may change the charts runs as one change: a chart it leaves that cannot
    // be computed gives way to the charts as they were (see ChartWrite).
    for (const TMenuEntry& e : ChartMenuEntries()) {
        // This pass runs after every binder, so each handler assigned above is wrapped. A handler
        // assigned later to one of these items would run unwrapped, and items with no handler are
        // skipped.
        if (e.Name == "-" || !MenuCommandChangesCharts(e.Name)) continue;
        vcl::TMenuItem* m = Item(e.Name);
        if (m == nullptr || !m->OnClick) continue;
        // The old handler is moved into the lambda. change is created before the command runs and
        // destroyed after it returns, so the command's whole effect is one change.
        m->OnClick = [command = std::move(m->OnClick)](vcl::TObject* s) {
            const TChartChange change;
            command(s);
        };
    }

    Menu = MainMenu1;
    TabSet1->PopupMenu = PopupMenu2;
    // Only the two top panes offer the chart pop-up menu; Image3 and Image4 get no pop-up menu
    // here.
    Image1->PopupMenu = PopupMenu1;
    Image2->PopupMenu = PopupMenu1;
}

vcl::TMenuItem* TForm001::Item(std::string_view name) const
{
    // Separators and unknown names are not in items_, so both give nullptr.
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// A null item is ignored. A submenu follows enabled, while a command item also needs its command
// built: enabled = true on an unbuilt command still gives false.
void TForm001::SetCommandEnabled(vcl::TMenuItem* item, bool enabled)
{
    if (!item) return;
    const bool command = item->Count == 0;
    item->Enabled = enabled && (!command || MenuCommandBuilt(item->Name));
}

void TForm001::ApplyMenuCaptions()
{
    for (const TMenuEntry& e : ChartMenuEntries()) {
        // A negative TextNo means the entry has no language text and keeps its default caption.
        if (e.TextNo < 0 || e.Name == "-") continue;
        // A text the language file leaves empty keeps the caption the item was made with.
        const std::string& text = LanguageDataStr[static_cast<size_t>(e.TextNo)];
        if (!text.empty()) Item(e.Name)->Caption = text;
    }
}

// Also the handler of N900, so both items close the window.
void TForm001::N099Click(vcl::TObject*) { Close(); }

}  // namespace TEV64nptKZ001chartnpt
