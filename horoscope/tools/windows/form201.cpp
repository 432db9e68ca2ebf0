/*
 * Builds and runs the chart animation window: the controls and menus are made in code, and their
 * handlers write the shared guruguru settings (interval, stop orb, stop points, rings and aspect,
 * place kind and step) that the chart window's animation reads. The buttons start, step or stop
 * the chart window's timer through the chart_link function pointers, any of which may be empty, in
 * which case that part is skipped. While the window lives it is registered as AnimationControls
 * and answers Reverse, AllTransits and ShowMoment. Start and Step check in a fixed order: place
 * step, then orb, then, for a date animation (kind 0), the start fields; the first failure shows
 * its message and ends the click. The programBars_ flag separates interval bar moves made by code
 * from moves by the user, so that only the user's moves clear the presets.
 */
#include "horoscope/tools/windows/form201.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/present_moment.h"
#include "core/timescale.h"
#include "core/typed_input.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/window_routines.h"
#include "horoscope/tools/animation_rates.h"
#include "horoscope/tools/windows/chart_link.h"
#include "platform/rtl/numbers.h"
#include "platform/vcl/form_build.h"

namespace TEV64nptKZ201guruguru {

using namespace TEV64nptKZ001chartnpt;

namespace {

// The glyphs of the stop aspect list: kinds 0..23 of the 24-angle table (an angle above 180°
// with the glyph of its mirror angle), parallel, contra-parallel and the five groups.
const char* const StopAspectItems[31] = {
    "\uE01F", "\uE024", "\uE027", "\uE025", "\uE028", "\uE020", "\uE029", "\uE021", "\uE022", "\uE02A",
    "\uE02B", "\uE026", "\uE023", "\uE026", "\uE02B", "\uE02A", "\uE022", "\uE021", "\uE029", "\uE020",
    "\uE028", "\uE025", "\uE027", "\uE024", "\uE02C", "\uE02D", "全部", "\uE01F\uE022",
    "\uE01F\uE021\uE023", "\uE01F\uE023", "１種ﾉﾐ",
};
const char* const RingItems[3] = {"Ｎ", "Ｐ", "Ｔ"};

std::string Num(double v) { return rtl::FloatToStr(v); }

// Entry n of LanguageDataStr, or the design caption when that entry is empty, so a window with no
// program text for n still shows a caption.
std::string Text(int32_t n, const char* fallback)
{
    const std::string& t = LanguageDataStr[static_cast<std::size_t>(n)];
    return t.empty() ? std::string(fallback) : t;
}

using vcl::Make;

vcl::TLabel* MakeLabel(TForm201* f, vcl::TWinControl* parent, const char* name, const char* caption, int x, int y)
{
    auto* l = Make<vcl::TLabel>(f, parent, name, x, y, 10, 16);
    l->Caption = caption;
    return l;
}

// A fixed 30-pixel right-aligned value, so that numbers of different lengths end at the same edge,
// just before the unit labels at x 78.
vcl::TLabel* MakeValue(TForm201* f, const char* name, int x, int y)
{
    auto* l = Make<vcl::TLabel>(f, f, name, x, y, 30, 16);
    l->AutoSize = false;
    l->Alignment = vcl::taRightJustify;
    l->Caption = "0";
    return l;
}

// A horizontal bar from 0 to max, starting at 0, where each arrow click and each click on the
// track moves one unit; callers that need a bigger track step raise LargeChange afterwards, as the
// days bar does.
vcl::TScrollBar* MakeBar(TForm201* f, vcl::TWinControl* parent, const char* name, int x, int y, int w, int max)
{
    auto* b = Make<vcl::TScrollBar>(f, parent, name, x, y, w, 17);
    b->Kind = vcl::sbHorizontal;
    b->SetParams(0, 0, max);
    b->SmallChange = 1;
    b->LargeChange = 1;
    return b;
}

// A drop-down list, so only listed items can be chosen; ItemIndex stays -1 until the user picks
// one.
vcl::TComboBox* MakeList(TForm201* f, vcl::TWinControl* parent, const char* name, int x, int y, int w)
{
    auto* c = Make<vcl::TComboBox>(f, parent, name, x, y, w, 24);
    c->Style = vcl::csDropDownList;
    c->DropDownCount = 16;
    return c;
}

vcl::TButton* MakeButton(TForm201* f, const char* name, const char* caption, int x, int y)
{
    auto* b = Make<vcl::TButton>(f, f, name, x, y, 90, 26);
    b->Caption = caption;
    return b;
}

}  // namespace

TForm201::TForm201(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form201";
    Caption = "";
    BorderStyle = vcl::bsDialog;
    Font->Height = 14;
    // Controls come before menus; the client size is set only after both are built.
    BuildControls();
    BuildMenus();
    // after the menu, which takes its height from the window
    ClientWidth = 404;
    ClientHeight = 318;
    // OnShow repeats the corner placement, because Width and Height may only be final once the
    // window shows; anchorRight_ stays -1 until PlaceBottomRight is called, and while it does
    // nothing moves.
    OnClose = [this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    OnShow = [this](vcl::TObject*) {
        if (anchorRight_ >= 0) PlaceBottomRight(anchorRight_, anchorBottom_);
    };
    // From here on the chart window's animation asks this window for its direction and
    // all-transits choice and hands it each moved moment.
    AnimationControls = this;
}

TForm201::~TForm201()
{
    // Only the window that is still registered unhooks itself, so a newer window registered later
    // stays in place.
    if (AnimationControls == this) AnimationControls = nullptr;
}

void TForm201::BuildControls()
{
    // start moment
    Label2 = MakeLabel(this, this, "Label2", "開始日時", 8, 10);
    Edit1 = Make<vcl::TEdit>(this, this, "Edit1", 76, 6, 84, 24);
    Edit2 = Make<vcl::TEdit>(this, this, "Edit2", 164, 6, 70, 24);
    Button5 = Make<vcl::TButton>(this, this, "Button5", 240, 5, 66, 26);
    Button5->Caption = "↑現在";
    CheckBox1 = Make<vcl::TCheckBox>(this, this, "CheckBox1", 316, 8, 84, 20);
    CheckBox1->Caption = "逆行";

    // interval: a value, its unit and its bar per row; the presets on the right
    Label1 = MakeLabel(this, this, "Label1", "間隔", 8, 40);
    // Rows 22 pixels apart; the first three rows also carry the two columns of presets.
    const int rowY[4] = {40, 62, 84, 106};
    Label9 = MakeValue(this, "Label9", 44, rowY[0]);
    Label10 = MakeValue(this, "Label10", 44, rowY[1]);
    Label11 = MakeValue(this, "Label11", 44, rowY[2]);
    Label12 = MakeValue(this, "Label12", 44, rowY[3]);
    Label3 = MakeLabel(this, this, "Label3", "日", 78, rowY[0]);
    Label4 = MakeLabel(this, this, "Label4", "時", 78, rowY[1]);
    Label5 = MakeLabel(this, this, "Label5", "分", 78, rowY[2]);
    Label6 = MakeLabel(this, this, "Label6", "秒", 78, rowY[3]);
    // Bar maxima give the ranges: days 0..365, hours 0..23, minutes 0..59, seconds 0..59.
    ScrollBar3 = MakeBar(this, this, "ScrollBar3", 98, rowY[0], 160, 365);
    ScrollBar4 = MakeBar(this, this, "ScrollBar4", 98, rowY[1], 160, 23);
    ScrollBar5 = MakeBar(this, this, "ScrollBar5", 98, rowY[2], 160, 59);
    ScrollBar6 = MakeBar(this, this, "ScrollBar6", 98, rowY[3], 160, 59);
    ScrollBar3->LargeChange = 10;
    const char* presetCaptions[6] = {"1日", "恒星日", "1年", "1分", "10分", "１時間"};
    vcl::TRadioButton** presets[6] = {&RadioButton1, &RadioButton2, &RadioButton3,
                                      &RadioButton4, &RadioButton5, &RadioButton6};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        // i / 3 picks the column and i % 3 the row; for example i = 4 (10分) lands at x 268 + 68 =
        // 336 on row y 62.
        auto* r = Make<vcl::TRadioButton>(this, this, name.c_str(), 268 + (i / 3) * 68, rowY[i % 3], 66, 20);
        r->Caption = presetCaptions[i];
        // i is captured by value, so each preset passes its own index 0..5 to PresetClick, which
        // uses it to index IntervalPresets.
        r->OnClick = [this, i](vcl::TObject*) { PresetClick(i); };
        *presets[i] = r;
    }

    // speed
    Label7 = MakeLabel(this, this, "Label7", "速度", 8, 134);
    // Speed positions 0..10 are turned into a rate in Hz by guruguruTtoI when the bar changes.
    ScrollBar2 = MakeBar(this, this, "ScrollBar2", 98, 134, 160, 10);
    StaticText2 = Make<vcl::TStaticText>(this, this, "StaticText2", 268, 132, 70, 20);
    StaticText2->Caption = "1Hz";

    // stop settings
    GroupBox1 = Make<vcl::TGroupBox>(this, this, "GroupBox1", 6, 158, 392, 86);
    GroupBox1->Caption = "停止設定";
    Label8 = MakeLabel(this, GroupBox1, "Label8", "ｵｰﾌﾞ ", 8, 26);
    Edit3 = Make<vcl::TEdit>(this, GroupBox1, "Edit3", 50, 22, 56, 24);
    // The orb bar counts tenths of a degree, so 0..64 covers orbs from 0 to 6.4.
    ScrollBar1 = MakeBar(this, GroupBox1, "ScrollBar1", 114, 26, 180, 64);
    ComboBox1 = MakeList(this, GroupBox1, "ComboBox1", 8, 54, 62);
    ComboBox4 = MakeList(this, GroupBox1, "ComboBox4", 72, 54, 52);
    ComboBox2 = MakeList(this, GroupBox1, "ComboBox2", 132, 54, 110);
    ComboBox3 = MakeList(this, GroupBox1, "ComboBox3", 250, 54, 62);
    ComboBox5 = MakeList(this, GroupBox1, "ComboBox5", 314, 54, 52);
    // Both point lists get the same 24 glyphs, so an ItemIndex is a point number from 0 to 23.
    for (vcl::TComboBox* c : {ComboBox1, ComboBox3})
        for (int p = 0; p < 24; ++p) c->Items->Add(PointGlyph[p]);
    for (vcl::TComboBox* c : {ComboBox4, ComboBox5})
        for (const char* r : RingItems) c->Items->Add(r);
    // The item order of StopAspectItems is what gives meaning to ComboBox2's ItemIndex, which is
    // written to guruguruStopAspect as it stands.
    for (const char* a : StopAspectItems) ComboBox2->Items->Add(a);

    // place steps and the all-transits box
    CheckBox2 = Make<vcl::TCheckBox>(this, this, "CheckBox2", 8, 252, 60, 20);
    CheckBox2->Caption = "緯度";
    CheckBox3 = Make<vcl::TCheckBox>(this, this, "CheckBox3", 70, 252, 60, 20);
    CheckBox3->Caption = "経度";
    Edit4 = Make<vcl::TEdit>(this, this, "Edit4", 132, 250, 56, 24);
    Edit4->Text = "0.1";
    Edit4->Hint = "緯度経度のステップ";
    Edit4->ShowHint = true;
    CheckBox4 = Make<vcl::TCheckBox>(this, this, "CheckBox4", 200, 252, 200, 20);
    CheckBox4->Caption = "全ての経過に適用する";

    Button1 = MakeButton(this, "Button1", "開始", 8, 284);
    Button2 = MakeButton(this, "Button2", "ｽﾃｯﾌﾟ", 106, 284);
    Button3 = MakeButton(this, "Button3", "停止", 204, 284);
    Button4 = MakeButton(this, "Button4", "終了", 302, 284);

    // handlers, after every control holds its design value
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };
    ScrollBar1->OnChange = [this](vcl::TObject* s) { ScrollBar1Change(s); };
    ScrollBar2->OnChange = [this](vcl::TObject* s) { ScrollBar2Change(s); };
    ScrollBar3->OnChange = [this](vcl::TObject* s) { ScrollBar3Change(s); };
    for (vcl::TScrollBar* b : {ScrollBar4, ScrollBar5, ScrollBar6})
        b->OnChange = [this](vcl::TObject* s) { IntervalPartChange(s); };
    for (vcl::TComboBox* c : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        c->OnChange = [this](vcl::TObject* s) { ComboBoxChange(s); };
    CheckBox2->OnClick = [this](vcl::TObject* s) { CheckBox2Click(s); };
    CheckBox3->OnClick = [this](vcl::TObject* s) { CheckBox3Click(s); };
    Edit4->OnChange = [this](vcl::TObject* s) { Edit4Change(s); };
    Edit3->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { Edit3KeyUp(s, k, sh); };
    // One key handler is shared by the form and the controls listed below; Edit3 keeps its own
    // handler, which also closes the window on Escape.
    const vcl::TKeyEvent keys = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnKeyUp = keys;
    for (vcl::TWinControl* c : std::initializer_list<vcl::TWinControl*>{
             Edit1, Edit2, Button1, Button2, Button3, Button4, ComboBox1, ComboBox2, ComboBox3, ComboBox4,
             ComboBox5, ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6, CheckBox1,
             RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        c->OnKeyUp = keys;
}

void TForm201::BuildMenus()
{
    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Each item is owned by the form, named so that Form201SetCaption can fetch its shortcut by
    // name, and appended under its parent.
    auto item = [this](vcl::TMenuItem* parent, const char* name, const char* caption) {
        auto* m = new vcl::TMenuItem(this);
        m->Name = name;
        m->Caption = caption;
        parent->Add(m);
        return m;
    };
    // 動作 repeats the buttons' names for the keyboard; its items carry no action.
    M100 = item(MainMenu1->Items, "M100", "動作");
    M101 = item(M100, "M101", "開始");
    M102 = item(M100, "M102", "ステップ");
    M103 = item(M100, "M103", "停止");
    M104 = item(M100, "M104", "終了");
    N100 = item(MainMenu1->Items, "N100", "表示");
    N101 = item(N100, "N101", "黄道系表示");
    N102 = item(N100, "N102", "赤道系表示");
    N103 = item(N100, "N103", "室座標系表示");
    item(N100, "N104", "-");
    // The pointer order matches ViewItems, with N115 last to pair with 一覧表表示; the loop assumes
    // ViewItems has no more than 9 entries.
    vcl::TMenuItem** views[9] = {&N110, &N111, &N112, &N113, &N114, &N116, &N117, &N118, &N115};
    const char* captions[9] = {"３重円全表示", "３重円単表示", "出生円表示", "進行円表示", "経過円表示",
                               "２重円出生経過", "２重円出生進行", "２重円進行経過", "一覧表表示"};
    for (std::size_t i = 0; i < ViewItems.size(); ++i) {
        *views[i] = item(N100, ViewItems[i].Name, captions[i]);
        // The view number is captured by value, so each item sets its own Vgamen.
        const int32_t v = ViewItems[i].Vgamen;
        (*views[i])->OnClick = [this, v](vcl::TObject*) { ViewClick(v); };
    }
    // The three coordinate items use ZahyoMode 0, 2 and 4, the same values as the chart window's
    // N101..N103.
    N101->OnClick = [this](vcl::TObject*) { CoordinateClick(0); };
    N102->OnClick = [this](vcl::TObject*) { CoordinateClick(2); };
    N103->OnClick = [this](vcl::TObject*) { CoordinateClick(4); };
    Menu = MainMenu1;
}

void TForm201::Form201SetCaption()
{
    // Shortcuts come from the chart window's items of the same name, so the same keys work in both
    // windows; when the window is not linked the items keep none.
    if (ChartWindowShortCut)
        for (vcl::TMenuItem* m : {N101, N102, N103, N110, N111, N112, N113, N114, N116, N117, N118, N115})
            m->ShortCut = ChartWindowShortCut(std::string(m->Name).c_str());
    // The text is appended to the caption the opener set, not put in its place.
    Caption = Caption() + Text(201, "グルグル");
    Label2->Caption = Text(202, "開始日時");
    Label3->Caption = Text(203, "日");
    Label4->Caption = Text(204, "時");
    Label5->Caption = Text(205, "分");
    Label6->Caption = Text(206, "秒");
    Button1->Caption = Text(207, "開始");
    Button4->Caption = Text(208, "終了");
    Button3->Caption = Text(209, "停止");
    Label1->Caption = Text(210, "間隔");
    CheckBox1->Caption = Text(211, "逆行");
    GroupBox1->Caption = Text(212, "停止設定");
    Label7->Caption = Text(213, "速度");
    RadioButton1->Caption = Text(214, "1日");
    RadioButton2->Caption = Text(215, "恒星日");
    RadioButton3->Caption = Text(216, "1年");
    RadioButton4->Caption = Text(217, "1分");
    RadioButton5->Caption = Text(218, "10分");
    RadioButton6->Caption = Text(219, "１時間");
    CheckBox2->Caption = Text(220, "緯度");
    CheckBox3->Caption = Text(221, "経度");
    Button5->Caption = Text(222, "↑現在");
    CheckBox4->Caption = Text(236, "全ての経過に適用する");
    Form201RadioButtonCheckedFalse();
}

void TForm201::Form201RadioButtonCheckedFalse()
{
    for (vcl::TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
        r->Checked = false;
}

void TForm201::RadioButtonset()
{
    // The absolute value is written back, so a negative interval loses its sign for good here.
    guruguruHMS = std::fabs(guruguruHMS);
    // guruguruHMS is packed as hours × 10000 + minutes × 100 + seconds, the form
    // IntervalPartChange builds; for example 13045 stands for 1 h 30 min 45 s.
    const THmsParts p = SplitHms(guruguruHMS);
    Label9->Caption = Num(guruguruDays);
    Label10->Caption = Num(p.Hours);
    Label11->Caption = Num(p.Minutes);
    Label12->Caption = Num(p.Seconds);
    // The days bar takes only the whole days.
    SetIntervalBars(static_cast<int32_t>(rtl::Trunc(guruguruDays)), static_cast<int32_t>(p.Hours),
                    static_cast<int32_t>(p.Minutes), static_cast<int32_t>(p.Seconds));
}

void TForm201::SetIntervalBars(int32_t days, int32_t hours, int32_t minutes, int32_t seconds)
{
    // With the flag set, ScrollBar3Change and IntervalPartChange still take the new values and
    // labels but leave the presets checked; the flag works only because those handlers run during
    // the Position assignments.
    programBars_ = true;
    ScrollBar3->Position = days;
    ScrollBar4->Position = hours;
    ScrollBar5->Position = minutes;
    ScrollBar6->Position = seconds;
    programBars_ = false;
}

void TForm201::PlaceBottomRight(int right, int bottom)
{
    anchorRight_ = right;
    anchorBottom_ = bottom;
    // Left and Top come from the current size; for example a 410-pixel-wide window anchored at
    // right 1000 gets Left 590.
    Left = right - Width();
    Top = bottom - Height();
}

void TForm201::SetSpeedPosition(int32_t position)
{
    ScrollBar2->Position = position;
    // Setting a position the bar already holds fires no OnChange, so the handler is called
    // directly to bring the timer interval and the rate text in line.
    ScrollBar2Change(ScrollBar2);  // also when the bar stood there already
}

bool TForm201::TimerRunning() const
{
    // Without a link, or with no timer, the animation counts as stopped.
    vcl::TTimer* t = ChartWindowTimer ? ChartWindowTimer() : nullptr;
    return t && t->Enabled;
}

void TForm201::SetTimer(bool enabled)
{
    if (vcl::TTimer* t = ChartWindowTimer ? ChartWindowTimer() : nullptr) t->Enabled = enabled;
}

bool TForm201::OrbAccepted()
{
    // The orb field is read as a whole; a text that is no number keeps the orb it had.
    double orb = 0;
    // The lower bound is 0 and there is no upper bound; the 8-degree limit is checked separately
    // so that it can have its own message.
    if (!TEV64vmqxcommA1::ReadTypedNumber(Edit3->Text, 0, HUGE_VAL, orb)) {
        vcl::ShowMessage(BadStopOrbText);
        return false;
    }
    // The value is stored before the limit check, so an orb above MaxStopOrb that is refused still
    // remains in guruguruStopOrb.
    guruguruStopOrb = orb;
    if (guruguruStopOrb <= MaxStopOrb) return true;
    vcl::ShowMessage(Text(223, "停止オーブは８度以下にしてください"));
    return false;
}

bool TForm201::TakeStartFields()
{
    const TStartMoment m = ReadStartMoment(Edit1->Text, Edit2->Text, EPT);
    if (!m.Ok) {
        vcl::ShowMessage(BadStartMomentText);
        return false;
    }
    // Only target 1, the transit record TData with Ettrans, and target 2, the first natal record
    // NData1[0] with Etnatal, take the moment; for any other target valid fields are accepted and
    // nothing is written.
    if (guruguruTarget != 1 && guruguruTarget != 2) return true;
    ChartVal& tab = ChartV[ChartTabNumber];
    NatalDataRecord& r = guruguruTarget == 1 ? tab.TData : tab.NData1[0];
    r.Dymd = m.Dymd;
    r.Dhms = m.Dhms;
    ShowMoment(m.Dymd, m.Dhms);  // the fields show the real moment the chart starts from
    // The ephemeris time is made from the same date and time with the zone offset BaseSettei.ddu
    // and EPT, so the record and its time agree.
    const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(m.Dymd, m.Dhms, BaseSettei.ddu, EPT);
    (guruguruTarget == 1 ? Ettrans : Etnatal) = et;
    return true;
}

bool TForm201::TakePlaceStep()
{
    double step = 0;
    if (!TEV64vmqxcommA1::ReadTypedNumber(Edit4->Text, -MaxPlaceStep, MaxPlaceStep, step)) {
        // Only a place animation moves by the step: a date animation runs whatever the field holds.
        if (guruguruKind == 0) return true;
        vcl::ShowMessage(BadPlaceStepText);
        return false;
    }
    // The step is kept in whole degrees; for example 2.4 is stored as 2.
    guruguruT2Step = static_cast<int32_t>(rtl::Round(step));
    return true;
}

void TForm201::Button1Click(vcl::TObject*)
{
    if (!TakePlaceStep()) return;
    // ↑現在 is disabled while a run is being started; Stop and Step enable it again.
    Button5->Enabled = false;
    if (!OrbAccepted()) return;
    // Every entry of ChartOrb takes the one stop orb.
    ChartOrb.fill(guruguruStopOrb);
    if (guruguruKind == 0 && !TakeStartFields()) return;
    // From here the chart window's timer drives the animation; this window only starts and stops
    // it.
    SetTimer(true);
}

void TForm201::Button2Click(vcl::TObject*)
{
    // The timer is stopped first, so a single step never runs alongside a running animation.
    SetTimer(false);
    if (!TakePlaceStep()) return;
    if (!OrbAccepted()) return;
    Button5->Enabled = true;
    if (guruguruKind == 0 && !TakeStartFields()) return;
    // one step of the button never reaches the other tabs: only the timer applies to all transits
    const int32_t r = AnimationStep(Reverse(), false);
    if (r == AnimationLatitudeBound) vcl::ShowMessage(Text(224, "緯度の限界に達したので停止しました"));
    // Only a date animation moves a moment; the fields then show the record the step moved, TData
    // for target 1 and NData1[0] otherwise.
    if (r == AnimationMoved && guruguruKind == 0) {
        const ChartVal& tab = ChartV[ChartTabNumber];
        const NatalDataRecord& moved = guruguruTarget == 1 ? tab.TData : tab.NData1[0];
        ShowMoment(moved.Dymd, moved.Dhms);
    }
    if (ChartWindowRedraw) ChartWindowRedraw();
}

void TForm201::Button3Click(vcl::TObject*)
{
    SetTimer(false);
    Button5->Enabled = true;
}

void TForm201::Button4Click(vcl::TObject*)
{
    SetTimer(false);
    // FormClose sets the same values again, so a close by Escape or by the title bar leaves the
    // same state.
    guruguruTarget = 0;
    Close();
}

void TForm201::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    SetTimer(false);
    guruguruTarget = 0;
    // Unregistering here as well means the chart window stops asking a closed window, even before
    // it is destroyed.
    if (AnimationControls == this) AnimationControls = nullptr;
}

void TForm201::Button5Click(vcl::TObject*)
{
    // The present moment in the zone BaseSettei.ddu is written as yyyymmdd and hhmmss, the forms
    // ReadStartMoment reads back on Start.
    const TEV64vmqxcommA1::TZoneMoment now = TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu);
    char date[48], time[48];
    std::snprintf(date, sizeof date, "%04d%02d%02d", now.Year, now.Month, now.Day);
    std::snprintf(time, sizeof time, "%02d%02d%02d", now.Hour, now.Minute, now.Second);
    Edit1->Text = date;
    Edit2->Text = time;
}

void TForm201::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        Close();
        return;
    }
    // the box itself takes Space as its own toggle
    if (Key == vcl::VK_SPACE && Sender != CheckBox1 && TimerRunning()) CheckBox1->Checked = !CheckBox1->Checked;
}

void TForm201::ScrollBar1Change(vcl::TObject*)
{
    // The bar counts tenths, so position 25 gives an orb of 2.5.
    guruguruStopOrb = ScrollBar1->Position() / 10.0;
    Edit3->Text = Num(guruguruStopOrb);
}

void TForm201::ScrollBar2Change(vcl::TObject*)
{
    guruguruHz = guruguruTtoI(ScrollBar2->Position);
    // The interval is 1000 / guruguruHz milliseconds in integer division; for example 3 Hz gives
    // 333 ms.
    if (vcl::TTimer* t = ChartWindowTimer ? ChartWindowTimer() : nullptr) t->Interval = 1000 / guruguruHz;
    StaticText2->Caption = std::to_string(guruguruHz) + "Hz";
}

void TForm201::ScrollBar3Change(vcl::TObject*)
{
    guruguruDays = ScrollBar3->Position;
    Label9->Caption = Num(guruguruDays);
    // A user move clears the presets, since the interval no longer matches any of them.
    if (!programBars_) Form201RadioButtonCheckedFalse();
}

void TForm201::IntervalPartChange(vcl::TObject* Sender)
{
    // All three bars are read each time, so the packed value is always whole; for example 1, 30
    // and 45 give 13045.
    guruguruHMS = ScrollBar4->Position() * 10000.0 + ScrollBar5->Position() * 100.0 + ScrollBar6->Position();
    // Only the label of the bar that moved is rewritten.
    if (Sender == ScrollBar4) Label10->Caption = std::to_string(ScrollBar4->Position());
    if (Sender == ScrollBar5) Label11->Caption = std::to_string(ScrollBar5->Position());
    if (Sender == ScrollBar6) Label12->Caption = std::to_string(ScrollBar6->Position());
    if (!programBars_) Form201RadioButtonCheckedFalse();
}

void TForm201::PresetClick(int32_t preset)
{
    // preset is 0..5 from the radio buttons' captured indices.
    const TIntervalPreset& p = IntervalPresets[static_cast<std::size_t>(preset)];
    guruguruDays = p.Days;
    guruguruHMS = p.Hms;
    // RadioButtonset moves the bars with programBars_ set, so the preset just clicked stays
    // checked.
    RadioButtonset();
}

void TForm201::Edit3KeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) {
        Close();
        return;
    }
    // A text that is no number (yet) keeps the orb; a run or a step refuses it with a message.
    double orb = 0;
    if (!TEV64vmqxcommA1::ReadTypedNumber(Edit3->Text, 0, HUGE_VAL, orb)) return;
    guruguruStopOrb = orb;
    // A typed orb above the bar's range stays as typed; within it the bar follows, and a bar
    // that moves writes its own reading back.
    if (guruguruStopOrb <= 6.4) ScrollBar1->Position = static_cast<int>(rtl::Trunc(guruguruStopOrb * 10));
}

void TForm201::Edit4Change(vcl::TObject*)
{
    // While the text is no step (half typed) the step stays; a run or a step refuses it.
    double step = 0;
    if (TEV64vmqxcommA1::ReadTypedNumber(Edit4->Text, -MaxPlaceStep, MaxPlaceStep, step))
        guruguruT2Step = static_cast<int32_t>(rtl::Round(step));
}

void TForm201::ComboBoxChange(vcl::TObject* Sender)
{
    // Each index goes into its setting as it stands; -1 means nothing chosen.
    if (Sender == ComboBox1) guruguruStopPoint1 = ComboBox1->ItemIndex;
    if (Sender == ComboBox2) guruguruStopAspect = ComboBox2->ItemIndex;
    if (Sender == ComboBox3) guruguruStopPoint2 = ComboBox3->ItemIndex;
    if (Sender == ComboBox4) guruguruStopRing1 = ComboBox4->ItemIndex;
    if (Sender == ComboBox5) guruguruStopRing2 = ComboBox5->ItemIndex;
}

void TForm201::CheckBox2Click(vcl::TObject*)
{
    // Latitude (kind 1) and longitude (kind 2) exclude each other, and kind 0 is a date animation;
    // unchecking the other box may run its own click handler, which lands on the same kind.
    if (CheckBox2->Checked) {
        guruguruKind = 1;
        CheckBox3->Checked = false;
    } else {
        guruguruKind = CheckBox3->Checked ? 2 : 0;
    }
}

void TForm201::CheckBox3Click(vcl::TObject*)
{
    if (CheckBox3->Checked) {
        guruguruKind = 2;
        CheckBox2->Checked = false;
    } else {
        guruguruKind = CheckBox2->Checked ? 1 : 0;
    }
}

void TForm201::ViewClick(int32_t vgamen)
{
    // The view is set on the active tab only.
    ChartV[ChartTabNumber].Vgamen = vgamen;
    // a running timer redraws at its next tick
    if (!TimerRunning() && ChartWindowRedraw) ChartWindowRedraw();
}

void TForm201::CoordinateClick(int32_t zahyoMode)
{
    ZahyoMode = zahyoMode;
    // ZahyoMode is shared by the whole chart, not set per tab.
    if (!TimerRunning() && ChartWindowRedraw) ChartWindowRedraw();
}

bool TForm201::Reverse() const { return CheckBox1->Checked; }

// A disabled box counts as off whatever its tick.
bool TForm201::AllTransits() const { return CheckBox4->Enabled && CheckBox4->Checked; }

// Both numbers are written as FloatToStr gives them.
void TForm201::ShowMoment(double dymd, double dhms)
{
    Edit1->Text = Num(dymd);
    Edit2->Text = Num(dhms);
}

}  // namespace TEV64nptKZ201guruguru
