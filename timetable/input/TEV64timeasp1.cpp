/*
 * Builds and runs the input window of the aspect time table. The constructor lays out the controls
 * and wires their events, and then StartUp reads the base settings, the language texts, the stored
 * settings and the hand-over files of persons and transit place. Controls write into the shared
 * Settei as they change, and ControlsToSettei reads the typed fields back and checks them before a
 * search, a save or the close. Button1Click hands Settei, the persons and the place to a
 * TTimeAspCharts source and a result window, then hides this window. FormClose writes Settei back
 * unless the file was held back, or unless the settings are unchanged since a start that found no
 * file.
 */
#include "timetable/input/TEV64timeasp1.h"

#include <algorithm>
#include <cmath>

#include "core/access_code.h"
#include "core/calendar.h"
#include "core/hand_over_file.h"
#include "core/home_place.h"
#include "core/language.h"
#include "core/missing_file_texts.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/text_file_check.h"
#include "core/timescale.h"
#include "core/zone_change.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/settings/startup.h"
#include "timetable/folders.h"
#include "timetable/settings/table_lines.h"
#include "timetable/settings/texts.h"

namespace TEV64timeasp1 {

namespace A1 = TEV64vmqxcommA1;
namespace asp = TEV64timeasp;
namespace out = TEV64timeout;

UvmqxBaseSettei vmqxBaseSettei;
LanguageDataString LanguageCommon, LanguageOwn;
TTimeAspSettei Settei = DefaultTimeAspSettei();
// Set when the settings file stays in place unread (it could not be moved aside or opened);
// FormClose then does not write over it.
bool SetteiHeldBack = false;
// True while the persons chosen in the dialog could not be written to the hand-over file;
// ReadTempNData then keeps GroupData as chosen and does not reread the file.
bool PersonsOnlyInMemory = false;
// True while a newly chosen transit place has not reached the place file, so a reread of the
// settings keeps the place chosen here.
bool PlaceOnlyInMemory = false;

// aside is the new name MoveAside gave the damaged file; an empty aside means the file still lies
// under its own name, and the text then says it stays untouched at the close.
std::string UnreadableSetteiText(const std::string& path, const std::string& aside, const std::string& cause)
{
    return "設定ファイル " + path + " を読めませんでした（" + cause + "）。既定の設定で動作します。" +
           (aside.empty() ? std::string("元のファイルはそのまま残し、終了時にも書き換えません。")
                          : "元のファイルは " + aside + " に名前を変えて残しました。");
}
// Output resolution level; only the access-code gesture in FormMouseUp changes it, and Label4
// tells it.
uint8_t Resolution = 0;
NatalDataRecord Person;
std::vector<NatalDataRecord> GroupData;
// -1 for a single person, otherwise the number of group members, as TakeHandOverPersons sets it;
// ShowPerson and Button1Click treat only values above 1 as a group.
int32_t GroupCount = -1;
TTransitPlace TransitPlace;
// The program folder with a final separator; the hand-over files and the symbol font are looked
// for there.
std::string CurrentDirP;
TForm1* Form1 = nullptr;

// Hooks to the birth-data, place and basic-settings dialogs. An empty hook makes Button3Click and
// Button40Click do nothing, and makes Button42Click skip its dialog.
std::function<NatalDataRecord(bool)> CoisNatalDataHook;
std::function<A1::NatPoDataRecord(const std::string&)> CoisNatPoDataHook;
std::function<void(UvmqxBaseSettei&)> BasicSetteiHook;
std::function<bool(const std::string&, const std::string&, std::string&)> AccessCodeQuery = MaskedInputQuery;
// Every "today" the window uses comes through Now, so replacing it changes the dates the period
// fields, the equinox moment and the table header get.
std::function<TLocalMoment()> Now = PresentMoment;

// Reads the present date and time on the clock of the zone in the base settings, so it follows a
// zone changed in Button42Click.
TLocalMoment PresentMoment()
{
    TLocalMoment m;
    A1::PresentZoneMoment(vmqxBaseSettei.ddu, m.Dymd, m.Dhms);
    return m;
}

namespace {

// Pixel size of one grid cell; the mouse handlers divide positions by it and the row buttons are
// placed by multiples of it.
constexpr int Cell = 15;
// A chosen cell (value 0 in Settei) is filled with ChosenColor and drawn with a black glyph; an
// unchosen one gets UnchosenColor and the grey glyph.
constexpr vcl::TColor ChosenColor = 0xFFFF00;
constexpr vcl::TColor UnchosenColor = 0x808000;
constexpr vcl::TColor UnchosenGlyph = 0x808080;
// Grid items run down each column: item i is column i / GridRows and row i % GridRows.
constexpr int PointColumns = 24, AspectGridColumns = 15, GridRows = 5;

// The window's texts before the language files are read (and where an entry is missing).
const char* const HandOverTooLong = "引き継ぎファイルの人数が多すぎます。先頭の201人だけを読み込みました。";
const char* const ProgramVersion = "ver.12.01";

// Accepts only ASCII letters and digits, so a code such as "../x" cannot move the language path
// out of its folder; an empty code is refused.
bool IsLanguageCode(const std::string& code)
{
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Six digits with leading zeros and no sign: 93000 and -93000 both show as "093000".
std::string TimeText(double dhms) { return rtl::FormatFloat("000000", std::fabs(dhms)); }

}  // namespace

// typed changes only when the box closes with OK, and the return value tells that. The edit is
// cleared before the box goes, so the masked text does not stay in the control.
bool MaskedInputQuery(const std::string& caption, const std::string& prompt, std::string& typed)
{
    vcl::TForm box(nullptr);
    box.Caption = caption;
    box.BorderStyle = vcl::bsDialog;
    box.Position = vcl::poScreenCenter;
    box.ClientWidth = 260;
    box.ClientHeight = 96;
    auto* label = new vcl::TLabel(&box);
    label->Parent = &box;
    label->SetBounds(12, 10, 236, 18);
    label->Caption = prompt;
    auto* edit = new vcl::TEdit(&box);
    edit->Parent = &box;
    edit->SetBounds(12, 30, 236, 24);
    edit->PasswordChar = u'*';
    auto* ok = new vcl::TButton(&box);
    ok->Parent = &box;
    ok->SetBounds(92, 62, 75, 26);
    ok->Caption = "OK";
    ok->Default = true;
    ok->ModalResult = vcl::mrOk;
    auto* cancel = new vcl::TButton(&box);
    cancel->Parent = &box;
    cancel->SetBounds(173, 62, 75, 26);
    cancel->Caption = "キャンセル";
    cancel->Cancel = true;
    cancel->ModalResult = vcl::mrCancel;
    box.ActiveControl = edit;
    const bool accepted = box.ShowModal() == vcl::mrOk;
    if (accepted) typed = edit->Text;
    edit->Text = std::string();
    return accepted;
}

// Creates every control at fixed coordinates with built-in Japanese captions, which
// TimeAspLanguageSet replaces where the language file has a text. FormCreate runs last, once every
// control that the start-up fills exists.
TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "進行経過時期表";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    ClientWidth = 764;
    ClientHeight = 588;

    // Local factories; each control is owned and parented by the form, so it is freed with the
    // form.
    auto label = [this](int x, int y, int w, const std::string& text) {
        auto* l = new vcl::TLabel(this);
        l->Parent = this;
        l->AutoSize = false;
        l->SetBounds(x, y, w, 16);
        l->Caption = text;
        return l;
    };
    auto button = [this](int x, int y, int w, int h, const std::string& text, vcl::TNotifyEvent click) {
        auto* b = new vcl::TButton(this);
        b->Parent = this;
        b->SetBounds(x, y, w, h);
        b->Caption = text;
        b->OnClick = std::move(click);
        return b;
    };
    auto edit = [this](int x, int y, int w, const std::string& text) {
        auto* e = new vcl::TEdit(this);
        e->Parent = this;
        e->SetBounds(x, y, w, 22);
        e->Text = text;
        return e;
    };
    auto scrollBar = [this](int x, int y, int w, int min, int max, int pos) {
        auto* s = new vcl::TScrollBar(this);
        s->Parent = this;
        s->Kind = vcl::sbHorizontal;
        s->SetBounds(x, y, w, 18);
        s->SetParams(pos, min, max);
        return s;
    };
    auto radioGroup = [this](int x, int y, int w, int h, const std::string& caption,
                             std::initializer_list<const char*> items, int columns) {
        auto* g = new vcl::TRadioGroup(this);
        g->Parent = this;
        g->SetBounds(x, y, w, h);
        g->Caption = caption;
        for (const char* i : items) g->Items->Add(i);
        g->Columns = columns;
        return g;
    };
    auto staticText = [this](int x, int y, int w, int h, const std::string& text) {
        auto* s = new vcl::TStaticText(this);
        s->Parent = this;
        s->SetBounds(x, y, w, h);
        s->Caption = text;
        return s;
    };
    auto grid = [this](int x, int y, int columns) {
        auto* g = new vcl::TListBox(this);
        g->Parent = this;
        g->Style = vcl::lbOwnerDrawFixed;
        g->ItemHeight = Cell;
        // The first bounds only measure the frame. With 24 columns the box is 364 wide; if its
        // client is then 358 (a 6-pixel frame), the second width is 720 + 4 - 358 = 366, whose
        // client is 360 = 24 × 15.
        g->SetBounds(x, y, columns * Cell + 4, GridRows * Cell + 4);
        // the frame's width as the desktop draws it: the cells fill the client area exactly
        g->SetBounds(x, y, 2 * columns * Cell + 4 - g->ClientWidth, 2 * GridRows * Cell + 4 - g->ClientHeight);
        g->Columns = columns;
        // One empty item per cell gives the owner-draw handler an index for each cell; what a cell
        // shows comes from Settei, not from the item.
        for (int i = 0; i < columns * GridRows; ++i) g->Items->Add("");
        return g;
    };

    StaticText14 = staticText(8, 6, 330, 20, "Ｖesmiroth QJ 進行経過時期表");
    StaticText14->OnClick = [this](vcl::TObject* s) { StaticText14Click(s); };
    Label4 = label(346, 8, 300, "出力結果は5分単位で丸められます");

    // points: 24 columns x 5 rows
    PointGridLabel = label(8, 30, 200, "感受点");
    ListBox1 = grid(44, 48, PointColumns);
    ListBox1->OnDrawItem = [this](vcl::TWinControl*, int i, vcl::TRect r, vcl::TOwnerDrawState) {
        DrawCell(ListBox1, i, r, true);
    };
    ListBox1->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        ListBox1MouseUp(s, b, sh, x, y);
    };
    ListBox1->OnKeyDown = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { ListBox1KeyDown(s, k, sh); };
    const char* rowNames[] = {"Ｎ", "Ｐ", "Ｔ", "ＲＰ", "ＲＴ"};
    const char* rowButtons[] = {"全", "標", "非"};
    // labels and buttons beside the rows of cells
    const int pointButtonsX = 44 + ListBox1->Width + 6;
    // Row labels and buttons start below the grid's top frame, half the difference of outer and
    // client height, so each one lines up with its row of cells.
    const int pointTop = 48 + (ListBox1->Height - ListBox1->ClientHeight) / 2;
    for (int r = 0; r < GridRows; ++r) {
        PointRowLabels[r] = label(8, pointTop + r * Cell, 34, rowNames[r]);
        // Three buttons per row: kind 0 chooses all, 1 chooses the standard set, 2 chooses none
        // (see PointRowButtonClick).
        for (int k = 0; k < 3; ++k)
            PointRowButtons[r * 3 + k] = button(pointButtonsX + k * 27, pointTop + r * Cell, 26, Cell, rowButtons[k],
                                                [this, r, k](vcl::TObject*) { PointRowButtonClick(r, k); });
    }

    // aspects: 15 columns x 5 pair groups
    AspectGridLabel = label(8, 138, 200, "座相");
    ListBox2 = grid(150, 156, AspectGridColumns);
    ListBox2->OnDrawItem = [this](vcl::TWinControl*, int i, vcl::TRect r, vcl::TOwnerDrawState) {
        DrawCell(ListBox2, i, r, false);
    };
    ListBox2->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        ListBox2MouseUp(s, b, sh, x, y);
    };
    ListBox2->OnKeyDown = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { ListBox2KeyDown(s, k, sh); };
    // Each aspect row stands for a group of chart pairs; ControlsToSettei copies these five rows
    // into the further pair kinds.
    const char* aspectRows[] = {"N-P N-RP", "N-T N-RT", "P-P P-RP RP-RP", "P-T P-RT RP-T RP-RT", "T-T T-RT RT-RT"};
    const int aspectButtonsX = 150 + ListBox2->Width + 6;
    const int aspectTop = 156 + (ListBox2->Height - ListBox2->ClientHeight) / 2;
    for (int r = 0; r < GridRows; ++r) {
        AspectRowLabels[r] = label(8, aspectTop + r * Cell, 140, aspectRows[r]);
        for (int k = 0; k < 3; ++k)
            AspectRowButtons[r * 3 + k] = button(aspectButtonsX + k * 27, aspectTop + r * Cell, 26, Cell, rowButtons[k],
                                                 [this, r, k](vcl::TObject*) { AspectRowButtonClick(r, k); });
    }

    // person and transit place
    StaticText11 = staticText(500, 48, 256, 54, "");
    StaticText11->WordWrap = true;
    StaticText11->BorderStyle = vcl::sbsSunken;
    // Clicking the person box opens the same birth-data dialog as the button below it.
    StaticText11->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button3 = button(500, 106, 90, 24, "出生変更", [this](vcl::TObject* s) { Button3Click(s); });
    StaticText13 = staticText(500, 140, 256, 38, "");
    StaticText13->WordWrap = true;
    StaticText13->BorderStyle = vcl::sbsSunken;
    Button40 = button(500, 182, 90, 24, "場所変更", [this](vcl::TObject* s) { Button40Click(s); });

    // period
    StartLabel = label(8, 250, 64, "開始日");
    Edit1 = edit(72, 246, 96, "20000101");
    EndLabel = label(178, 250, 64, "終了日");
    Edit2 = edit(242, 246, 96, "20001231");
    Button41 = button(346, 244, 90, 26, "年齢入力", [this](vcl::TObject* s) { Button41Click(s); });
    Button43 = button(442, 244, 110, 26, "入力値初期化", [this](vcl::TObject* s) { Button43Click(s); });
    RadioGroup4 = radioGroup(8, 274, 544, 44, "計算期間", {"7日", "１月", "１年", "２年", "５年", "10年", "50年", "100年"}, 8);
    // A preset span sets the end from the start only on a user's click; while TimeAspLanguageSet
    // fills the controls, filling_ blocks this.
    RadioGroup4->OnClick = [this](vcl::TObject*) {
        if (!filling_) PeriodEndSet(true);
    };

    // method, harmonics, user point
    MethodLabel = label(8, 330, 80, "進行形式");
    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->Parent = this;
    ComboBox1->Style = vcl::csDropDownList;
    ComboBox1->SetBounds(90, 326, 160, 22);
    for (const char* name : asp::ProgressMethodNames) ComboBox1->Items->Add(name);
    // An ItemIndex of -1 (nothing chosen) is stored as 0.
    ComboBox1->OnChange = [this](vcl::TObject*) { Settei.Method = std::max(0, ComboBox1->ItemIndex()); };
    DhLabel = label(262, 330, 110, "分割調波設定");
    ComboBox2 = new vcl::TComboBox(this);
    ComboBox2->Parent = this;
    ComboBox2->Style = vcl::csDropDownList;
    ComboBox2->SetBounds(374, 326, 120, 22);
    ComboBox2->Items->Add("未使用");
    for (int p = 0; p < 24; ++p) ComboBox2->Items->Add(out::PointSymbol(p));
    // Item 0 means unused, so Dh becomes -1 or the point index 0..23.
    ComboBox2->OnChange = [this](vcl::TObject*) { Settei.Dh = ComboBox2->ItemIndex() - 1; };

    HNLabel = label(8, 362, 48, "ＨＮ＝");
    Edit5 = edit(56, 358, 56, "1");
    ScrollBar1 = scrollBar(116, 360, 130, 1, 120, 1);
    // The bar and the edit mirror each other; filling_ keeps the fills done by TimeAspLanguageSet
    // from writing back into Settei.
    ScrollBar1->OnChange = [this](vcl::TObject*) {
        if (filling_) return;
        Settei.HN = ScrollBar1->Position;
        SetEdit(Edit5, std::to_string(ScrollBar1->Position()));
    };
    RadioGroup3 = radioGroup(262, 350, 232, 40, "調波種別", {"Ｋ調波", "Ａ調波"}, 2);
    RadioGroup3->OnClick = [this](vcl::TObject*) { Settei.HNKind = std::max(0, RadioGroup3->ItemIndex()); };

    UserLabel = label(8, 402, 100, "ﾕｰｻﾞｰ感受点");
    ComboBox3 = new vcl::TComboBox(this);
    ComboBox3->Parent = this;
    ComboBox3->Style = vcl::csDropDownList;
    ComboBox3->SetBounds(110, 398, 56, 22);
    ComboBox3->Items->Add("未");
    // Item 0 means no user point and 1..12 the signs; EnableUserDegree enables the degree only in
    // that range.
    for (int s = 0; s < 12; ++s) ComboBox3->Items->Add(out::SignSymbol(s));
    ComboBox3->OnChange = [this](vcl::TObject*) {
        // Choosing a sign enables the degree edit and bar, and choosing item 0 disables them.
        Settei.UserSign = std::max(0, ComboBox3->ItemIndex());
        EnableUserDegree();
    };
    Edit4 = edit(172, 398, 44, "0");
    DegreeLabel = label(220, 402, 20, "度");
    ScrollBar2 = scrollBar(244, 400, 130, 0, 29, 0);
    ScrollBar2->OnChange = [this](vcl::TObject*) {
        if (filling_) return;
        Settei.UserDegree = ScrollBar2->Position;
        SetEdit(Edit4, std::to_string(ScrollBar2->Position()));
    };
    Button4 = button(384, 396, 110, 26, "特殊設定解除", [this](vcl::TObject* s) { Button4Click(s); });

    // node, equinox and epoch
    RadioGroup7 = radioGroup(8, 430, 270, 40, "ノード設定", {"真平均位置", "真位置", "平均位置"}, 3);
    RadioGroup7->OnClick = [this](vcl::TObject*) { Settei.NodeMode = std::max(0, RadioGroup7->ItemIndex()); };
    RadioGroup1 = radioGroup(284, 430, 270, 40, "春分点設定", {"真幾", "平幾", "真視", "平視", "固定"}, 5);
    RadioGroup1->OnClick = [this](vcl::TObject* s) { RadioGroup1Click(s); };
    StaticText1 = staticText(8, 478, 150, 20, "");
    // The epoch is set by two year bars read through EpochYear and a month bar 0..11 shown as
    // 1..12; the starting positions 2, 28 and 1 are the ones Button35Click puts back.
    ScrollBar4 = scrollBar(162, 479, 120, -200, 100, 2);
    ScrollBar5 = scrollBar(288, 479, 120, 0, 99, 28);
    ScrollBar6 = scrollBar(414, 479, 70, 0, 11, 1);
    for (vcl::TScrollBar* s : {ScrollBar4, ScrollBar5, ScrollBar6})
        s->OnChange = [this](vcl::TObject* sender) { EpochScroll(sender); };
    Button35 = button(490, 476, 64, 24, "ﾘｾｯﾄ", [this](vcl::TObject* s) { Button35Click(s); });

    // options
    CheckBox2 = new vcl::TCheckBox(this);
    CheckBox2->Parent = this;
    CheckBox2->SetBounds(8, 506, 70, 22);
    CheckBox2->Caption = "視差";
    CheckBox2->OnClick = [this](vcl::TObject*) { Settei.Parallax = CheckBox2->Checked() ? 1 : 0; };
    CheckBox3 = new vcl::TCheckBox(this);
    CheckBox3->Parent = this;
    CheckBox3->SetBounds(84, 506, 80, 22);
    CheckBox3->Caption = "許容度";
    // The orb bar and edit are enabled only while the orb option is checked.
    CheckBox3->OnClick = [this](vcl::TObject*) {
        Settei.OrbOption = CheckBox3->Checked() ? 1 : 0;
        ScrollBar3->Enabled = CheckBox3->Checked();
        Edit6->Enabled = CheckBox3->Checked();
    };
    Edit6 = edit(168, 506, 56, "0.10");
    ScrollBar3 = scrollBar(228, 508, 130, 1, 30, 1);
    // The orb bar counts in tenths: positions 1..30 give orbs 0.1..3.0, e.g. 7 gives 0.70.
    ScrollBar3->OnChange = [this](vcl::TObject*) {
        if (filling_) return;
        Settei.Orb = ScrollBar3->Position() / 10.0;
        SetEdit(Edit6, rtl::FormatFloat("0.00", Settei.Orb));
    };
    StaticText4 = staticText(8, 534, 190, 20, "");
    Button37 = button(200, 532, 56, 24, "変更", [this](vcl::TObject* s) { Button37Click(s); });
    StaticText6 = staticText(266, 534, 190, 20, "");
    Button38 = button(458, 532, 56, 24, "変更", [this](vcl::TObject* s) { Button38Click(s); });
    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->Parent = this;
    CheckBox1->SetBounds(8, 560, 96, 22);
    CheckBox1->Caption = "ﾌｧｲﾙ出力";
    // The output name and its change button are enabled only while file output is checked.
    CheckBox1->OnClick = [this](vcl::TObject*) {
        Settei.FileOut = CheckBox1->Checked() ? 1 : 0;
        Edit3->Enabled = CheckBox1->Checked();
        Button44->Enabled = CheckBox1->Checked();
    };
    Edit3 = edit(106, 560, 346, "timeasp");
    Button44 = button(458, 559, 56, 24, "変更", [this](vcl::TObject* s) { Button44Click(s); });

    // commands
    Button1 = button(600, 420, 150, 34, "計算開始", [this](vcl::TObject* s) { Button1Click(s); });
    Button36 = button(600, 464, 150, 26, "設定読出", [this](vcl::TObject* s) { Button36Click(s); });
    Button39 = button(600, 494, 150, 26, "設定保存", [this](vcl::TObject* s) { Button39Click(s); });
    Button42 = button(600, 524, 150, 26, "基本設定", [this](vcl::TObject* s) { Button42Click(s); });
    Button2 = button(600, 556, 150, 26, "終　了", [this](vcl::TObject* s) { Button2Click(s); });

    SaveDialog1 = new vcl::TSaveDialog(this);
    SaveDialog1->DefaultExt = "asp";
    SaveDialog1->Filter = "時期表ファイル (*.asp)|*.asp";

    // A mouse-up on the form itself is the gesture that asks for the access code (FormMouseUp).
    OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        FormMouseUp(s, b, sh, x, y);
    };
    OnClose = [this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };
    FormCreate();
}

// A result window that outlives this form must not call back into it, so its destroy callback is
// removed here.
TForm1::~TForm1()
{
    if (Form3) Form3->OnDestroyed = nullptr;
}

std::string TForm1::Own(int32_t n) const { return LanguageOwn[static_cast<size_t>(n)]; }

// Falls back to the fixed text when the language table's entry is empty.
std::string TForm1::OwnOr(int32_t n, const std::string& fixed) const
{
    const std::string text = Own(n);
    return text.empty() ? fixed : text;
}

std::string TForm1::SetteiWriteErrorText(const std::string& path) const
{
    // The language text says what failed; the file and what to do follow in fixed words, so that
    // a text of any language names them.
    return OwnOr(TextSetteiWriteError, "設定ファイルを保存できませんでした") + "\n" +
           rtl::UnwritableDetail(path, rtl::FailedWriteOf(path));
}
std::string TForm1::PlaceWriteErrorText(const std::string& path) const
{
    // As the settings file: the language text, then the file and what to do in fixed words.
    return OwnOr(TextPlaceWriteError, "経過地ファイルを保存できませんでした") + "\n" +
           rtl::UnwritableDetail(path, rtl::FailedWriteOf(path));
}
std::string TForm1::Common(int32_t n) const { return LanguageCommon[static_cast<size_t>(n)]; }

// Saves and restores filling_ rather than clearing it, so a call made during a fill does not end
// that fill early.
void TForm1::SetEdit(vcl::TEdit* e, const std::string& text)
{
    const bool was = filling_;
    filling_ = true;
    e->Text = text;
    filling_ = was;
}

void TForm1::FormCreate() { StartUp(rtl::ProgramFolder()); }

// Order matters. The folder and symbol font come first, then the settings that fill the controls,
// then the language texts over the captions, and last NoteSetteiSaved, which compares against the
// controls as they were filled. Clearing both in-memory flags makes the hand-over files be read.
void TForm1::StartUp(const std::string& programFolder)
{
    CurrentDirP = AddPathDirectory(programFolder);
    vcl::LoadSymbolFont(CurrentDirP + "vmqxeudc.tte");
    PersonsOnlyInMemory = false;
    PlaceOnlyInMemory = false;
    TimeAspSetteiRead();
    TimeAspLanguageSet();
    NoteSetteiSaved();
}

// Anything at the path counts, a folder included, so such a folder also marks the file as there.
bool TForm1::SetteiFileThere() const
{
    const std::string path = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + TimeAspSetteiFileName;
    return A1::IsAnythingAt(path);
}

// ControlsToSettei writes into Settei, so the earlier Settei is put back and only its lines are
// kept. If the fields do not read, SavedSetteiLines stays empty and FormClose will save.
void TForm1::NoteSetteiSaved()
{
    // Only where there was no file: one that was there is written at close as it was read (a
    // damaged one, moved aside, anew); one that holds the same already is left alone.
    SavedSetteiLines.clear();
    if (SetteiWasThere) return;
    const TTimeAspSettei kept = Settei;
    if (ControlsToSettei(false)) SavedSetteiLines = TimeAspSetteiLines(Settei);
    Settei = kept;
}

void TForm1::TimeAspSetteiRead()
{
    // Missing or damaged settings are told there, with one round through the basic settings
    // dialog; without any, the program works with the installation's
    // folders, ephemeris and zone.
    const bool settingsRead = TEV64vmqxcommB1::StartUpSettei(vmqxBaseSettei, BasicSetteiHook, &vcl::ShowMessage) == 0;
    // A language code of other characters than letters and digits could lead out of the folder.
    if (IsLanguageCode(vmqxBaseSettei.LANGUAGES)) {
        const std::string langu = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + "langu/";
        // Language files missing or damaged behind settings that were read are named; the
        // window keeps the captions it was made with where their texts are missing.
        for (const auto& [stem, table] : {std::pair<const char*, A1::LanguageDataString*>{"TEV64common.", &LanguageCommon},
                                          {"TEV64timeasp.", &LanguageOwn}}) {
            const std::string path = langu + stem + vmqxBaseSettei.LANGUAGES;
            // A failing language file is named only when the base settings were read, so one cause
            // does not bring two messages.
            if (A1::LanguageDataRead(path, *table) != 0 && settingsRead)
                vcl::ShowMessage(A1::LanguageFileMissingText(path));
        }
    }
    // The texts put together with numbers and the messages fall back to the installation's
    // Japanese where the language file gave none.
    FillBuiltInTexts(LanguageOwn);
    // Today goes into the period fields first; the stored period then overwrites it below.
    const TLocalMoment now = Now();
    SetEdit(Edit1, DateText(now.Dymd));
    SetEdit(Edit2, DateText(now.Dymd));
    // The stored equinox choice comes back in the window: it is the mode the positions use.
    const std::string setteiPath = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + TimeAspSetteiFileName;
    SetteiHeldBack = false;
    // (once there in this run, a file -- also one moved aside as damaged -- is written at close)
    SetteiWasThere = SetteiWasThere || SetteiFileThere();
    std::string cause;
    // Only SetteiUnreadable and SetteiCannotOpen lead to a message; any other result goes on with
    // Settei as the read left it.
    const int32_t read = TimeAspSetteiReadFile(setteiPath, Settei, &cause);
    if (read == SetteiUnreadable) {
        // Nothing of it was taken: the window runs on the settings it had (the defaults at the
        // start) and the user's file is not written over: moved aside, or left alone.
        const std::string aside = rtl::MoveAside(setteiPath);
        // Held back only when the move failed, because the damaged file then still lies under the
        // name FormClose would write.
        SetteiHeldBack = aside.empty();
        vcl::ShowMessage(UnreadableSetteiText(setteiPath, aside, cause));
    } else if (read == SetteiCannotOpen) {
        // A folder under its name or a file that may not be read is the user's: it stays, and
        // is not written over at the close.
        SetteiHeldBack = true;
        vcl::ShowMessage("設定ファイル " + setteiPath + A1::CannotOpenText(setteiPath) + "既定の設定で動作します。" +
                         "元のファイルはそのまま残し、終了時にも書き換えません。" + A1::CannotOpenAdvice(setteiPath));
    }
    SetEdit(Edit1, Settei.PeriodStart);
    SetEdit(Edit2, Settei.PeriodEnd);
    SetEdit(Edit3, Settei.OutputName);

    ReadTempNData();
    // A NATALMEMR base setting whose number truncates to 1 (e.g. "1" or "1.9") replaces the
    // hand-over persons with one record of the present moment.
    if (rtl::Trunc(A1::StringToFloatN(vmqxBaseSettei.NATALMEMR)) == 1) {
        GroupData.assign(1, PresentPerson(now));
        GroupCount = -1;
    }
    // Person is a copy of the first member, kept apart from GroupData.
    Person = GroupData.front();
    if (Person.Dymd == 0 && Person.Dhms == 0) {
        // A record without a moment stands for the present moment at the home place.
        Person.Dymd = now.Dymd;
        Person.Dhms = now.Dhms;
        A1::TakeHomePlace(Person);
        // Written back so that the group's first entry and Person agree.
        GroupData.front() = Person;
    }
    ShowPerson();
    ShowPlace();
}

void TForm1::ReadTempNData()
{
    // A hand-over file that is there but cannot be taken is named; nothing of it reaches the
    // person or the place, which stand as without the file.
    // A file that could not take what was chosen here holds another's: what was chosen stays.
    const std::string handOverPath = CurrentDirP + "NatDTemp.tmp";
    // Skipped while the chosen persons exist only in memory, so a file still holding someone
    // else's persons does not replace them.
    if (!PersonsOnlyInMemory) {
        const A1::THandOverCheck persons =
            A1::CheckHandOverFile(handOverPath, A1::THandOverKind::Persons, vmqxBaseSettei.ddu);
        // A damaged file is not parsed: an empty THandOver goes in, and TakeHandOverPersons names
        // the fault and falls back to the present moment.
        TakeHandOverPersons(persons, A1::IsHandOverDamage(persons.Fault)
                                         ? THandOver{}
                                         : ReadHandOver(handOverPath, vmqxBaseSettei.ddu));
    }

    const std::string placePath = CurrentDirP + NatPTempFileName;
    // Skipped likewise while a place chosen here has not reached the file.
    if (PlaceOnlyInMemory) return;
    const A1::THandOverCheck place = A1::CheckHandOverFile(placePath, A1::THandOverKind::Place, vmqxBaseSettei.ddu);
    // A damaged place file gives way to the home place with a message; otherwise the file is read
    // into TransitPlace.
    if (A1::IsHandOverDamage(place.Fault)) {
        const A1::NatPoDataRecord home = A1::HomePlace();
        TransitPlace = TTransitPlace{home.Dlon, home.Dlat, home.Dnat, home.Dnay};
        vcl::ShowMessage(A1::HandOverFaultText(
            place, A1::THandOverKind::Place,
            {std::string("経過地は") + A1::HomePlaceName + "（インストール時の場所）で始めます。",
             "「場所変更」で経過地を選び直してください。"}));
    } else {
        (void)NatPTempRead(placePath, TransitPlace);
    }
}

// GroupData always holds at least one person after this; the present-moment person stands in for
// an empty or damaged file. GroupCount becomes -1 for one person, else the count (three persons
// give 3).
void TForm1::TakeHandOverPersons(const A1::THandOverCheck& check, const THandOver& handOver)
{
    THandOver taken;
    if (A1::IsHandOverDamage(check.Fault))
        vcl::ShowMessage(A1::HandOverFaultText(check, A1::THandOverKind::Persons, A1::PersonHandOverAdvice()));
    else
        taken = handOver;
    GroupData = taken.Persons;
    if (GroupData.empty()) GroupData.push_back(PresentPerson(Now()));
    GroupCount = GroupData.size() == 1 ? -1 : static_cast<int32_t>(GroupData.size());
    // LinesIgnored is above zero when the file held more persons than the limit; the message says
    // that only the first ones were taken.
    if (taken.LinesIgnored > 0) vcl::ShowMessage(HandOverTooLong);
}

void TForm1::ShowPerson()
{
    // A group shows only its size; a single person shows name, date, six-digit time, place name
    // and coordinates.
    if (GroupCount > 1) {
        StaticText11->Caption = Own(TextGroupLoaded) + " " + std::to_string(GroupCount) + Own(95);
        return;
    }
    StaticText11->Caption = Person.Dnam + " " + DateText(Person.Dymd) + " " + TimeText(Person.Dhms) + " " + Person.Dnat +
                            " " + rtl::FormatFloat("0.000", Person.Dlat) + "N " + rtl::FormatFloat("0.000", Person.Dlon) +
                            "E" + Person.Dnay;
}

void TForm1::ShowPlace()
{
    StaticText13->Caption = TransitPlace.Dnat + " " + rtl::FormatFloat("0.000", TransitPlace.Dlat) + "N " +
                            rtl::FormatFloat("0.000", TransitPlace.Dlon) + "E";
}

void TForm1::SetOptionLabels()
{
    // Ingress and ShortForm use 0 for "used" and 1 for "not used".
    StaticText4->Caption = Own(TextIngress) + Own(Settei.Ingress == 0 ? TextUsed : TextNotUsed);
    StaticText6->Caption = Own(TextDetail) + Own(Settei.ShortForm == 0 ? TextUsed : TextNotUsed);
}

void TForm1::EnableUserDegree()
{
    const bool on = Settei.UserSign >= 1 && Settei.UserSign <= 12;
    Edit4->Enabled = on;
    ScrollBar2->Enabled = on;
}

void TForm1::EnableEpoch()
{
    // The epoch controls are enabled only for equinox item 4, the fixed epoch.
    const bool fixed = RadioGroup1->ItemIndex() == 4;
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{StaticText1, ScrollBar4, ScrollBar5, ScrollBar6, Button35})
        c->Enabled = fixed;
}

void TForm1::ShowEpoch()
{
    // The month bar's 0..11 shows as 1..12, and the day is always 1, the same moment EquinoxMoment
    // and EpochScroll compute.
    const double year = EpochYear(ScrollBar4->Position, ScrollBar5->Position);
    StaticText1->Caption = rtl::FloatToStr(year) + Own(TextEpochYear) + std::to_string(ScrollBar6->Position() + 1) +
                           Own(TextEpochMonth) + "1" + Own(TextEpochDay);
}

void TForm1::TimeAspLanguageSet()
{
    // filling_ stays on throughout, so the handlers that check it neither write into Settei nor
    // recompute the period while controls are set; PeriodEndSet runs once after the flag is off.
    filling_ = true;
    // a text the language files lack leaves the caption the window was made with
    const auto put = [](auto&& target, const std::string& text) {
        if (!text.empty()) target = text;
    };
    put(Caption, Own(TextCaption));
    put(Button1->Caption, Own(1));
    put(Button2->Caption, Own(2));
    put(Button36->Caption, Own(3));
    put(Button39->Caption, Own(4));
    for (int r = 0; r < GridRows; ++r) {
        for (int k = 0; k < 3; ++k) {
            put(PointRowButtons[r * 3 + k]->Caption, Own(TextAll + k));
            put(AspectRowButtons[r * 3 + k]->Caption, Own(TextAll + k));
        }
        put(PointRowLabels[r]->Caption, Own(TextPointRowFirst + r));
        put(AspectRowLabels[r]->Caption, Own(TextAspectRowFirst + r));
    }
    put(PointGridLabel->Caption, Own(57));
    put(AspectGridLabel->Caption, Own(63));
    put(Button42->Caption, Own(8));
    put(Button3->Caption, Own(9));
    put(Button40->Caption, Own(10));
    put(RadioGroup4->Caption, Own(14));
    for (int i = 0; i < 8; ++i) put(RadioGroup4->Items->Strings[i], Own(TextPresetFirst + i));
    // No preset span shows as chosen after a language change.
    RadioGroup4->ItemIndex = -1;
    put(Button43->Caption, Own(23));
    put(MethodLabel->Caption, Own(24));
    put(DhLabel->Caption, Own(25));
    put(ComboBox2->Items->Strings[0], Own(26));
    put(HNLabel->Caption, Own(27));
    put(UserLabel->Caption, Own(28));
    put(ComboBox3->Items->Strings[0], Own(29));
    put(DegreeLabel->Caption, Own(96));
    put(Button4->Caption, Own(30));
    put(RadioGroup7->Caption, Own(31));
    for (int i = 0; i < 3; ++i) put(RadioGroup7->Items->Strings[i], Common(323 + i));
    put(RadioGroup1->Caption, Own(32));
    for (int i = 0; i < 5; ++i) put(RadioGroup1->Items->Strings[i], Own(TextEquinoxFirst + i));
    put(Button35->Caption, Own(38));
    put(CheckBox2->Caption, Own(39));
    put(CheckBox3->Caption, Own(40));
    put(Button37->Caption, Own(41));
    put(Button38->Caption, Own(41));
    put(Button44->Caption, Own(41));
    put(CheckBox1->Caption, Own(42));
    put(StaticText14->Caption, Own(46));
    put(RadioGroup3->Caption, Own(49));
    put(RadioGroup3->Items->Strings[0], Common(402));
    put(RadioGroup3->Items->Strings[1], Common(403));
    for (int i = 0; i < 10; ++i) put(ComboBox1->Items->Strings[i], Common(200 + i));
    put(SaveDialog1->Title, Own(75));
    // An empty filter text keeps the built-in filter; otherwise the "*.asp" pattern is appended.
    put(SaveDialog1->Filter, Own(76).empty() ? std::string() : Own(76) + "|*.asp");
    put(Label4->Caption, Own(ResolutionNoteText(Resolution)));
    SetOptionLabels();

    const TLocalMoment now = Now();
    // Each run resets the period fields: today and today plus 365 days in date mode, or ages 0 and
    // 100 in age mode, together with the matching labels.
    if (Settei.PeriodMode == 0) {
        put(Button41->Caption, Own(TextAgeModeButtonInDateMode));
        Edit1->Text = DateText(now.Dymd);
        Edit2->Text = DatePlusDays(now.Dymd, 365, vmqxBaseSettei.ddu);
        put(StartLabel->Caption, Own(TextDateStart));
        put(EndLabel->Caption, Own(TextDateEnd));
    } else {
        put(Button41->Caption, Own(TextDateModeButtonInAgeMode));
        Edit1->Text = "0";
        Edit2->Text = "100";
        put(StartLabel->Caption, Own(TextAgeStart));
        put(EndLabel->Caption, Own(TextAgeEnd));
    }
    CheckBox1->Checked = Settei.FileOut == 1;
    Edit3->Enabled = Settei.FileOut == 1;
    Button44->Enabled = Settei.FileOut == 1;
    ComboBox1->ItemIndex = std::clamp(Settei.Method, 0, 9);
    ComboBox2->ItemIndex = std::clamp(Settei.Dh + 1, 0, 24);
    // An HN of 0 is taken as 1.
    if (Settei.HN == 0) Settei.HN = 1;
    Edit5->Text = rtl::FloatToStr(Settei.HN);
    ScrollBar1->Position = std::clamp(static_cast<int>(Settei.HN), 1, 120);
    // the user point is off after every call
    Settei.UserSign = 0;
    ComboBox3->ItemIndex = 0;
    Edit4->Text = rtl::FloatToStr(Settei.UserDegree);
    EnableUserDegree();
    RadioGroup3->ItemIndex = std::clamp(Settei.HNKind, 0, 1);
    RadioGroup1->ItemIndex = std::clamp(Settei.Bunten, 0, 4);
    EnableEpoch();
    ShowEpoch();
    CheckBox3->Checked = Settei.OrbOption == 1;
    ScrollBar3->Enabled = Settei.OrbOption == 1;
    Edit6->Enabled = Settei.OrbOption == 1;
    CheckBox2->Checked = Settei.Parallax == 1;
    RadioGroup7->ItemIndex = std::clamp(Settei.NodeMode, 0, 2);
    ListBox1->Invalidate();
    ListBox2->Invalidate();
    // An empty output name becomes Timeasp.asp in the output folder of the base settings.
    if (Edit3->Text().empty()) Edit3->Text = rtl::IncludeTrailingSlash(vmqxBaseSettei.OUTPUTDAT) + "Timeasp.asp";
    if (Settei.Orb == 0) Settei.Orb = 0.1;
    Edit6->Text = rtl::FormatFloat("0.00", Settei.Orb);
    // The bar moves only for an orb in (0, 1]: 0.35 gives position 3; an orb above 1 keeps the bar
    // where it was.
    if (Settei.Orb > 0 && Settei.Orb <= 1) ScrollBar3->Position = static_cast<int>(rtl::Trunc(Settei.Orb * 10));
    filling_ = false;
    // Called without tell, so a start field that does not read as a number leaves both fields as
    // they are, without a message.
    PeriodEndSet();
}

void TForm1::PeriodEndSet(bool tell)
{
    // The end counts from the real date of the start, which the start field then shows.
    double start = 0;
    std::string shown;
    // A start that does not read stops here with both fields unchanged; the warning comes only for
    // a user's preset click.
    if (!ReadPeriodField(Settei.PeriodMode, Edit1->Text, start, shown)) {
        if (tell) vcl::MessageDlg(Own(TextPeriodNoNumber), vcl::mtWarning, vcl::mbOK);
        return;
    }
    SetEdit(Edit1, shown);
    Edit2->Text = PeriodEndText(Settei.PeriodMode, shown, RadioGroup4->ItemIndex, vmqxBaseSettei.ddu);
}

// ---- grids ----

void TForm1::DrawCell(vcl::TListBox* grid, int Index, vcl::TRect Rect, bool points)
{
    // Items run down each column: item 7 is column 1, row 2.
    const int column = Index / GridRows, row = Index % GridRows;
    const bool chosen = points ? Settei.Points[row][column] == 0 : Settei.Aspects[row][column] == 0;
    vcl::TCanvas* c = grid->Canvas;
    c->Brush->Color = chosen ? ChosenColor : UnchosenColor;
    c->FillRect(Rect);
    c->Font->Color = chosen ? vcl::clBlack : UnchosenGlyph;
    c->Brush->Style = vcl::bsClear;
    c->TextOut(Rect.Left + 2, Rect.Top + 2, points ? out::PointSymbol(column) : out::AspectSymbol(column));
    c->Brush->Style = vcl::bsSolid;
    // Dark lower and right edges with light upper and left edges give each cell a raised look.
    c->Pen->Color = vcl::clBlack;
    c->MoveTo(Rect.Left, Rect.Bottom - 1);
    c->LineTo(Rect.Right - 1, Rect.Bottom - 1);
    c->LineTo(Rect.Right - 1, Rect.Top - 1);
    c->Pen->Color = vcl::clWhite;
    c->MoveTo(Rect.Left, Rect.Bottom - 1);
    c->LineTo(Rect.Left, Rect.Top);
    c->LineTo(Rect.Right - 1, Rect.Top);
}

void TForm1::ToggleCell(bool points, int32_t column, int32_t row)
{
    // Flips between 0 and 1; any other stored value becomes 0, that is chosen.
    int32_t& cell = points ? Settei.Points[row][column] : Settei.Aspects[row][column];
    cell = cell == 0 ? 1 : 0;
    (points ? ListBox1 : ListBox2)->Invalidate();
}

void TForm1::ListBox1MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int X, int Y)
{
    // Pixel to cell: X 47, Y 20 give column 3, row 1. Since -7 / 15 is 0 in C++, negative
    // positions are refused explicitly, as are clicks past the last column or row.
    const int column = X / Cell, row = Y / Cell;
    if (X < 0 || Y < 0 || column >= PointColumns || row >= GridRows) return;
    ToggleCell(true, column, row);
}

void TForm1::ListBox2MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int X, int Y)
{
    const int column = X / Cell, row = Y / Cell;
    if (X < 0 || Y < 0 || column >= AspectGridColumns || row >= GridRows) return;
    ToggleCell(false, column, row);
}

void TForm1::ListBox1KeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const int i = ListBox1->ItemIndex;
    // Space toggles the focused item's cell; with no item focused (-1) nothing happens.
    if (Key != vcl::VK_SPACE || i < 0) return;
    ToggleCell(true, i / GridRows, i % GridRows);
}

void TForm1::ListBox2KeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const int i = ListBox2->ItemIndex;
    if (Key != vcl::VK_SPACE || i < 0) return;
    ToggleCell(false, i / GridRows, i % GridRows);
}

void TForm1::RedrawRow(vcl::TListBox* grid, int32_t)
{
    // The whole grid is repainted; the focus index is cleared for the repaint request and put back
    // afterwards.
    const int keep = grid->ItemIndex;
    grid->ItemIndex = -1;
    grid->Invalidate();
    grid->ItemIndex = keep;
}

void TForm1::PointRowButtonClick(int32_t row, int32_t kind)
{
    // Kind 0 chooses all 24 points, kind 1 only the first 12, kind 2 none (1 in every cell).
    for (int p = 0; p < PointColumns; ++p) Settei.Points[row][p] = kind == 0 || (kind == 1 && p < 12) ? 0 : 1;
    RedrawRow(ListBox1, row);
}

void TForm1::AspectRowButtonClick(int32_t row, int32_t kind)
{
    // As for points, with the first 5 aspects as the standard set.
    for (int a = 0; a < AspectGridColumns; ++a) Settei.Aspects[row][a] = kind == 0 || (kind == 1 && a < 5) ? 0 : 1;
    RedrawRow(ListBox2, row);
}

// ---- settings from the controls, and the search ----

int64_t TForm1::EquinoxMoment() const
{
    // Fixed mode gives 0:00 on the first day of the epoch month.
    if (RadioGroup1->ItemIndex() == 4)
        return A1::YYMMDDHHMSSCtoEphmerisTime(EpochYear(ScrollBar4->Position, ScrollBar5->Position),
                                              ScrollBar6->Position() + 1, 1, 0, 0, 0, vmqxBaseSettei.ddu, 0);
    // Otherwise today at 0:00 local time. Dymd 20240315 splits into 2024, 3, 15; a negative Dymd
    // is split on its absolute value and the year made negative, so -7530101 gives -753, 1, 1.
    const TLocalMoment now = Now();
    const double a = std::fabs(now.Dymd);
    double year = std::trunc(a / 10000);
    const double month = std::trunc((a - year * 10000) / 100);
    const double day = a - year * 10000 - month * 100;
    if (now.Dymd < 0) year = -year;
    return A1::YYMMDDHHMSSCtoEphmerisTime(year, month, day, 0, 0, 0, vmqxBaseSettei.ddu, 0);
}

bool TForm1::ControlsToSettei(bool tell)
{
    TNumberFields fields{Edit1->Text, Edit2->Text, Edit6->Text, Edit4->Text, Edit5->Text};
    TNumbers n;
    TPeriod period;
    // A nonzero text is the language number of the message for the first field that does not read;
    // the period is checked only once the numbers have read.
    int32_t text = ReadNumberFields(fields, n);
    if (text == 0 && !ReadPeriod(Settei.PeriodMode, fields.PeriodStart, fields.PeriodEnd, Person,
                                 vmqxBaseSettei.ddu, period))
        text = TextPeriodNoNumber;
    // On failure Settei has not been touched, so callers can rely on it staying as it was.
    if (text != 0) {
        if (tell) vcl::MessageDlg(Own(text), vcl::mtWarning, vcl::mbOK);
        return false;
    }
    // The fields show the real dates the search runs over (20240230 is 20240301).
    SetEdit(Edit1, period.StartText);
    SetEdit(Edit2, period.EndText);
    // pair kinds 5..13 take the window's rows
    constexpr int32_t CopiedFrom[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 3, 4, 2, 3, 4};
    // Kinds 5..13 take rows 0, 1, 2, 3, 3, 4, 2, 3, 4 in turn, so kind 9 gets row 3; entries 0..4
    // of the table only fill its places.
    for (int k = 5; k < asp::PairKindCount; ++k) Settei.Aspects[k] = Settei.Aspects[CopiedFrom[k]];
    Settei.FileOut = CheckBox1->Checked() ? 1 : 0;
    Settei.Orb = n.Orb;
    Settei.OutputName = Edit3->Text;
    Settei.Method = std::max(0, ComboBox1->ItemIndex());
    Settei.Bunten = std::max(0, RadioGroup1->ItemIndex());
    Settei.NodeMode = std::max(0, RadioGroup7->ItemIndex());
    Settei.Parallax = CheckBox2->Checked() ? 1 : 0;
    // The equinox moment is fixed here from the controls, so a search and a save both carry the
    // epoch or today's date at this call.
    Settei.EquinoxX = EquinoxMoment();
    Settei.UserSign = std::max(0, ComboBox3->ItemIndex());
    Settei.UserDegree = n.Degree;
    Settei.HN = n.HN;
    Settei.HNKind = std::max(0, RadioGroup3->ItemIndex());
    Settei.Dh = ComboBox2->ItemIndex() - 1;
    Settei.PeriodStart = period.StartText;
    Settei.PeriodEnd = period.EndText;
    return true;
}

asp::TListingInputs TForm1::ListingInputs() const
{
    asp::TListingInputs in;
    in.Points = Settei.Points;
    // Only the window's five rows go over; the further pair kinds stay in Settei.
    for (int r = 0; r < GridRows; ++r) in.AspectUse[r] = Settei.Aspects[r];
    in.PeriodMode = Settei.PeriodMode;
    // The period fields hold the texts ControlsToSettei checked; any text that does not read
    // becomes 0.
    in.StartValue = rtl::StrToFloatDef(Settei.PeriodStart, 0);
    in.EndValue = rtl::StrToFloatDef(Settei.PeriodEnd, 0);
    in.Person = Person;
    in.Zone = vmqxBaseSettei.ddu;
    in.Calendar = 0;
    in.UserSign = Settei.UserSign;
    in.UserDegree = Settei.UserDegree;
    in.HN = Settei.HN;
    in.HarmonicKind = Settei.HNKind;
    in.DividedHarmonic = Settei.Dh;
    in.OrbOn = Settei.OrbOption == 1;
    in.Orb = Settei.Orb;
    // Ingress 0 means used.
    in.IngressOn = Settei.Ingress == 0;
    return in;
}

void TForm1::Button1Click(vcl::TObject*)
{
    // When the fields do not read, ControlsToSettei has already shown the warning and nothing
    // starts.
    if (!ControlsToSettei()) return;
    const asp::TListingInputs in = ListingInputs();

    asp::TTimeAspCharts charts;
    charts.Settings.Ephemeris = vmqxBaseSettei.EPHEMERIS;
    charts.Settings.Equinox = static_cast<uint8_t>(Settei.Bunten);
    charts.Settings.NodeMode = static_cast<uint8_t>(Settei.NodeMode);
    charts.Settings.Parallax = static_cast<uint8_t>(Settei.Parallax);
    charts.Settings.EquinoxMoment = Settei.EquinoxX;
    charts.Settings.Zone = vmqxBaseSettei.ddu;
    charts.Settings.Calendar = 0;
    charts.Settings.Method = Settei.Method;
    // A group only when GroupCount is above 1; otherwise the search runs on Person alone.
    charts.Persons = GroupCount > 1 ? GroupData : std::vector<NatalDataRecord>{Person};
    // The chart source computes transits at the transit place and reads the settings and persons
    // from charts.
    asp::TEphemerisChartSource source(charts, TransitPlace.Dlon, TransitPlace.Dlat);

    out::TTableSetup setup;
    setup.Options.ZoneDays = vmqxBaseSettei.ddu;
    setup.Options.Resolution = Resolution;
    setup.Options.OrbField = Settei.OrbOption == 1;
    setup.Options.Detail = Settei.ShortForm == 0;
    setup.Texts.Year = Common(420);
    setup.Texts.Month = Common(421);
    setup.Texts.Day = Common(422);
    setup.Texts.Hour = Common(423);
    setup.Texts.Minute = Common(424);
    setup.Texts.Second = Common(425);
    setup.Texts.KHarmonic = Common(402);
    setup.Texts.AHarmonic = Common(403);
    setup.ZoneName = vmqxBaseSettei.DTIMENAME;
    const TLocalMoment now = Now();
    // Today's date for the header: Dymd 20240315 gives 2024, fmod(202403.15, 100) → 3 and
    // fmod(20240315, 100) → 15.
    setup.Year = static_cast<int32_t>(now.Dymd / 10000);
    setup.Month = static_cast<int32_t>(std::fmod(now.Dymd / 100, 100));
    setup.Day = static_cast<int32_t>(std::fmod(now.Dymd, 100));
    auto rowEmpty = [&](int row) {
        for (int p = 0; p < 24; ++p)
            if (in.Points[row][p] == 0) return false;
        return true;
    };
    // Transit-only when the natal, progressed and RP rows choose no point and no user point is
    // set; the T and RT rows are not looked at.
    setup.Subject.TransitOnly = rowEmpty(asp::RowN) && in.UserSign == 0 && rowEmpty(asp::RowP) && rowEmpty(asp::RowRP);
    setup.Subject.Person = Person;
    setup.Subject.Dh = Settei.Dh;
    setup.Subject.HN = Settei.HN;
    setup.Subject.HNKind = Settei.HNKind;
    // An empty path means no output file.
    setup.OutputPath = Settei.FileOut == 1 ? OutputPathOf(Settei.OutputName, vmqxBaseSettei.OUTPUTDAT) : std::string();

    // The result window has no owner; it clears Form3 through OnDestroyed when it goes. This
    // window hides while it is up.
    Form3 = new out::TForm3(nullptr);
    Form3->SetTexts(LanguageCommon, LanguageOwn);
    Form3->InputForm = this;
    Form3->FreeOnClose = FreeResultWindow;
    Form3->ProgramFolder = CurrentDirP;
    Form3->OnDestroyed = [this] { Form3 = nullptr; };
    Visible = false;
    Form3->Show();
    // The search starts after the window is shown.
    Form3->RunSearch(in, source, setup);
}

void TForm1::Button2Click(vcl::TObject*) { Close(); }

void TForm1::Button3Click(vcl::TObject*)
{
    if (!CoisNatalDataHook) return;
    const NatalDataRecord chosen = CoisNatalDataHook(true);
    // A record whose Dcan is false ends the click with the persons unchanged.
    if (!chosen.Dcan) return;
    // The persons chosen, from the dialog and not from the hand-over file, which it may not have
    // been able to write (nor is the transit place file read back: the place stays as set here).
    const std::string& bytes = TEV64vmqxcommC1::ChosenHandOver();
    A1::THandOverCheck check;
    check.Path = A1::InstalledPath(CurrentDirP + "NatDTemp.tmp");
    // No bytes counts as a missing file. Otherwise the bytes are checked as the file would be,
    // with the line of any fault in check.Line.
    check.Fault = bytes.empty() ? A1::THandOverFault::Missing
                                : A1::HandOverBytesFault(bytes, A1::THandOverKind::Persons, vmqxBaseSettei.ddu, check.Line);
    TakeHandOverPersons(check, ReadHandOverBytes(bytes, vmqxBaseSettei.ddu));
    // When the dialog could not write the hand-over file, the persons stay only in memory, and
    // ReadTempNData will not replace them.
    PersonsOnlyInMemory = !TEV64vmqxcommC1::ChosenHandOverWritten();
    Person = GroupData.front();
    ShowPerson();
}

void TForm1::Button40Click(vcl::TObject*)
{
    if (!CoisNatPoDataHook) return;
    const A1::NatPoDataRecord place = CoisNatPoDataHook(Own(TextPlaceDialog));
    if (!place.Dcan) return;
    TransitPlace.Dlon = place.Dlon;
    TransitPlace.Dlat = place.Dlat;
    TransitPlace.Dnat = place.Dnat;
    TransitPlace.Dnay = place.Dnay;
    // The place file is written anew: one that could not be read keeps its bytes aside.
    PlaceOnlyInMemory = true;
    // A damaged place file that could not be moved aside is held back: a message names it, and
    // nothing is written.
    if (!A1::SetDamagedHandOverAside(CurrentDirP + NatPTempFileName, A1::THandOverKind::Place, vmqxBaseSettei.ddu))
        vcl::ShowMessage(A1::HandOverHeldBackText(CurrentDirP + NatPTempFileName, A1::THandOverKind::Place));
    else if (NatPTempWrite(CurrentDirP + NatPTempFileName, TransitPlace) != 0)
        vcl::MessageDlg(PlaceWriteErrorText(CurrentDirP + NatPTempFileName), vcl::mtError, vcl::mbOK);
    else
        PlaceOnlyInMemory = false;
    ShowPlace();
}

void TForm1::Button36Click(vcl::TObject*)
{
    // The same sequence as StartUp, so stored settings, texts and hand-over files are all read
    // again.
    TimeAspSetteiRead();
    TimeAspLanguageSet();
    NoteSetteiSaved();
}

void TForm1::Button42Click(vcl::TObject*)
{
    // The old zone is kept so that the records can be moved from it to the new one.
    const double zoneBefore = vmqxBaseSettei.ddu;
    if (BasicSetteiHook) BasicSetteiHook(vmqxBaseSettei);
    (void)A1::UseBaseSettings(vmqxBaseSettei);
    // The persons are the instants they were read as, now on the clock of the new zone (as a
    // start of the program there reads them from the hand-over file); the period starts again
    // on today of that zone.
    for (NatalDataRecord& r : GroupData) A1::MoveToZone(r, zoneBefore, vmqxBaseSettei.ddu, 0);
    // Person is a separate copy of the first member, so it is moved as well.
    A1::MoveToZone(Person, zoneBefore, vmqxBaseSettei.ddu, 0);
    ShowPerson();
    // Refills the window, which also starts the period on today of the new zone.
    TimeAspLanguageSet();
}

void TForm1::Button39Click(vcl::TObject*)
{
    // The fields must read before anything is written; a write failure names the file and what to
    // do.
    if (!ControlsToSettei()) return;
    const std::string path = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + TimeAspSetteiFileName;
    if (TimeAspSetteiWriteFile(path, Settei) != 0) vcl::MessageDlg(SetteiWriteErrorText(path), vcl::mtError, vcl::mbOK);
}

void TForm1::Button4Click(vcl::TObject*)
{
    // Rereads the settings, then sets the divided harmonic off, HN to 1, no user point and equinox
    // mode 2 before the controls are refilled.
    TimeAspSetteiRead();
    Settei.Dh = -1;
    Settei.HN = 1;
    Edit5->Text = "1";
    ComboBox2->ItemIndex = 0;
    Settei.UserSign = 0;
    ComboBox3->ItemIndex = 0;
    EnableUserDegree();
    Settei.Bunten = 2;
    RadioGroup1->ItemIndex = 2;
    TimeAspLanguageSet();
}

void TForm1::Button43Click(vcl::TObject*)
{
    // TimeAspLanguageSet at the end refills the fields and labels for the current mode in the same
    // way.
    if (Settei.PeriodMode == 0) {
        const TLocalMoment now = Now();
        Edit1->Text = DateText(now.Dymd);
        Edit2->Text = DatePlusDays(now.Dymd, 365, vmqxBaseSettei.ddu);
        StartLabel->Caption = Own(TextDateStart);
        EndLabel->Caption = Own(TextDateEnd);
    } else {
        Edit1->Text = "0";
        Edit2->Text = "100";
        StartLabel->Caption = Own(TextAgeStart);
        EndLabel->Caption = Own(TextAgeEnd);
    }
    TimeAspLanguageSet();
}

void TForm1::Button41Click(vcl::TObject*)
{
    // Switches between date mode 0 and age mode 1; the refill sets the matching fields, labels and
    // button caption.
    Settei.PeriodMode = 1 - Settei.PeriodMode;
    TimeAspLanguageSet();
}

void TForm1::Button37Click(vcl::TObject*)
{
    // The option flags flip between 0 and 1, and their labels follow.
    Settei.Ingress = 1 - Settei.Ingress;
    SetOptionLabels();
}

void TForm1::Button38Click(vcl::TObject*)
{
    Settei.ShortForm = 1 - Settei.ShortForm;
    SetOptionLabels();
}

void TForm1::Button44Click(vcl::TObject*)
{
    SaveDialog1->InitialDir = vmqxBaseSettei.OUTPUTDAT;
    if (!SaveDialog1->Execute()) return;
    std::string name = SaveDialog1->FileName;
    // A name with no dot in its file part gets ".asp": "out" becomes "out.asp", and "a.b/out"
    // becomes "a.b/out.asp".
    if (rtl::ExtractFileName(name).find('.') == std::string::npos) name += ".asp";
    Edit3->Text = name;
}

void TForm1::RadioGroup1Click(vcl::TObject*)
{
    // Item -1 (nothing chosen) leaves Bunten as it was.
    if (RadioGroup1->ItemIndex() != 4 && RadioGroup1->ItemIndex() >= 0) Settei.Bunten = RadioGroup1->ItemIndex;
    if (RadioGroup1->ItemIndex() == 4) Settei.Bunten = 4;
    EnableEpoch();
    if (RadioGroup1->ItemIndex() == 4) ShowEpoch();
}

void TForm1::EpochScroll(vcl::TObject*)
{
    // The epoch moment is recomputed at every move of any epoch bar, at 0:00 on day 1 of the month
    // shown.
    Settei.EquinoxX = A1::YYMMDDHHMSSCtoEphmerisTime(EpochYear(ScrollBar4->Position, ScrollBar5->Position),
                                                     ScrollBar6->Position() + 1, 1, 0, 0, 0, vmqxBaseSettei.ddu, 0);
    ShowEpoch();
}

void TForm1::Button35Click(vcl::TObject* Sender)
{
    // Puts the epoch bars back to their starting positions; the explicit EpochScroll then
    // recomputes EquinoxX and the caption.
    ScrollBar4->Position = 2;
    ScrollBar5->Position = 28;
    ScrollBar6->Position = 1;
    EpochScroll(Sender);
}

void TForm1::StaticText14Click(vcl::TObject*)
{
    vcl::ShowMessage(Own(TextVersion1) + A1::VMQXvarsion(vmqxBaseSettei) + "\n\n" + Own(TextVersion2) + ProgramVersion +
                     "\n\n" + Own(TextVersion3));
}

void TForm1::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    // Nothing is written when the fields do not read or the file is held back.
    if (!ControlsToSettei(false) || SetteiHeldBack) return;
    // Where there was no file, settings unchanged since the start are nothing to save (in an
    // installation the user may not write, settings never changed are not told at every close).
    if (!SavedSetteiLines.empty() && TimeAspSetteiLines(Settei) == SavedSetteiLines && !SetteiFileThere()) return;
    const std::string path = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + TimeAspSetteiFileName;
    if (TimeAspSetteiWriteFile(path, Settei) != 0) vcl::MessageDlg(SetteiWriteErrorText(path), vcl::mtError, vcl::mbOK);
}

void TForm1::FormMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState Shift, int, int)
{
    // Acts only on a click with Shift, Ctrl and Alt held together.
    if (!Shift.Contains(vcl::ssShift) || !Shift.Contains(vcl::ssCtrl) || !Shift.Contains(vcl::ssAlt)) return;
    // The lambda asks for the code, checks it against the file in SYSTEMDAT and returns whether it
    // matched.
    const uint8_t next = NextResolution(Resolution, [this] {
        std::string typed;
        const bool asked = AccessCodeQuery && AccessCodeQuery(Own(TextAccessCodeTitle), Own(TextAccessCodePrompt), typed);
        const bool ok = asked && AccessCodeMatches(vmqxBaseSettei.SYSTEMDAT, typed);
        // The typed code is overwritten in memory before it leaves scope.
        std::fill(typed.begin(), typed.end(), '\0');
        // A code typed against a damaged file is never wrong for the reason it seems.
        if (asked && !ok) {
            const std::string path = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + AccessCodeFileName;
            if (const std::string problem = TEV64vmqxcommA1::AccessCodeFileProblem(path); !problem.empty())
                vcl::ShowMessage(problem);
        }
        return ok;
    });
    // the note always tells the resolution in force, also after a refused code
    Resolution = next;
    Label4->Caption = Own(ResolutionNoteText(next));
}

void TForm1::WMSysCommand(vcl::TWMSysCommand& Message)
{
    // A minimize command sets WindowState first, and then the default handling runs.
    if (Message.CmdType == vcl::SC_MINIMIZE) WindowState = vcl::wsMinimized;
    vcl::TForm::WMSysCommand(Message);
}

}  // namespace TEV64timeasp1
