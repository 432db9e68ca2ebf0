/*
 * Builds the settings dialog for the triple chart in code (five pages of controls, a right-hand
 * command column and a panel of 16 saved slots) and wires each control to rule functions that edit
 * working copies such as KVbyte, Kat, Kcacolor, Kcaline and KChartColor. Form701Set copies the
 * working values into the controls with Loading raised, so the change handlers that setting a
 * control fires do not write back. Outside loading, choice handlers write straight into the
 * working values. 決定, 適用 and 記憶 first check the text fields through DialogValuesTaken, which on
 * success hands them to BaseSetteiRestore. The chart window takes part through four function
 * pointers, each checked for null before use. The global Form701 points at the live dialog.
 */
#include "horoscope/settings/dialogs/form701.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/settings/access_code.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope/settings/color_rules.h"
#include "horoscope/settings/epoch.h"
#include "horoscope/settings/grid_rules.h"
#include "horoscope/settings/slot_files.h"
#include "horoscope/settings/user_points.h"
#include "horoscope/settings/window_sizes.h"
#include "horoscope/settings/working_copies.h"
#include "platform/rtl/numbers.h"
#include "platform/vcl/form_build.h"  // Make, MakeButton, MakeGrid, ... (found through their vcl arguments)

namespace TEV64nptKZ701settei {

using namespace TEV64nptKZ001chartnpt;
using rtl::FloatToStr;

// Set by the constructor and cleared by the destructor. Form701Set does nothing while it is null.
TForm701* Form701 = nullptr;
// The palette entry last under the pointer. It is -1 until the pointer first crosses a palette
// cell and keeps its last value when the pointer leaves the cells.
int32_t dragnumber = -1;
vcl::TColor dragcolor = vcl::clBlack;
// The palette shown in StringGrid7, indexed column*7 + row. FormCreate refills it, and その他 changes
// entry 0.
std::array<int32_t, 77> dragcolors{};

// Hooks the chart window installs. Each call site tests for null, so with no hook the matching
// action is skipped.
void (*Form701ChartApply)(vcl::TObject* sender) = nullptr;
void (*Form701ChartHiddenButtons)(bool visible) = nullptr;
void (*Form701ChartOuterSize)(int32_t& width, int32_t& height) = nullptr;
void (*Form701ChartWriteAspectData)() = nullptr;

// Maps the saved start size to a RadioGroup15 item: 6 when both sides hold the maximised marker,
// the preset index when ChartSizePresetOf finds one, and 7 (current size) for any other size.
int32_t StartSizeItem(int32_t width, int32_t height) noexcept
{
    if (width == MaximisedChartSize && height == MaximisedChartSize) return 6;
    const int32_t i = ChartSizePresetOf(width, height);
    return i >= 0 ? i : 7;
}

namespace {

constexpr vcl::TColor FlagOnFace = 0xFFFF00;
constexpr vcl::TColor FlagOffFace = 0xA4A0A0;
constexpr vcl::TColor FlagOffLine = 0x808080;
constexpr int ButtonHeight = 22;

void SetEnabledText(vcl::TControl* c, bool on) { c->Enabled = on; }

std::string Num(double v) { return FloatToStr(v); }

/// The button face of a flag cell: raised aqua when 0, sunken grey otherwise.
void FlagFace(vcl::TCanvas* cv, const vcl::TRect& r, int flag)
{
    // Flag 0 is drawn as the lit face with a black outline; any other value gets the grey face and
    // grey outline.
    cv->Brush->Color = flag == 0 ? FlagOnFace : FlagOffFace;
    cv->Pen->Color = flag == 0 ? vcl::clBlack : FlagOffLine;
    cv->Rectangle(r);
}

// With flag 0 the top and left edges are white and the bottom and right black, which looks raised;
// otherwise the colours swap and the cell looks pressed.
void Bevel(vcl::TCanvas* cv, const vcl::TRect& r, int flag)
{
    cv->Pen->Color = flag == 0 ? vcl::clWhite : vcl::clBlack;
    cv->MoveTo(r.Left + 1, r.Bottom - 1);
    cv->LineTo(r.Left + 1, r.Top + 1);
    cv->LineTo(r.Right - 1, r.Top + 1);
    cv->Pen->Color = flag == 0 ? vcl::clBlack : vcl::clWhite;
    cv->LineTo(r.Right - 1, r.Bottom - 1);
    cv->LineTo(r.Left + 1, r.Bottom - 1);
}

}  // namespace

// ---------------------------------------------------------------- layout

TForm701::TForm701(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form701";
    Caption = "３重円の設定";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poMainFormCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = 15;
    ClientWidth = 648;
    ClientHeight = 495;

    Label1 = MakeLabel(this, this, "Label1", "", 4, 4);
    Label2 = MakeLabel(this, this, "Label2", "", 4, 24);

    // The page control is 549 wide, so the command buttons and slot panel fit in the strip from x
    // 553 to the 648-pixel client edge.
    PageControl1 = Make<vcl::TPageControl>(this, this, "PageControl1", 0, 0, 549, 495);
    TabSheet1 = MakeTabSheet(this, PageControl1, "TabSheet1", "表示設定");
    TabSheet2 = MakeTabSheet(this, PageControl1, "TabSheet2", "座相設定");
    TabSheet3 = MakeTabSheet(this, PageControl1, "TabSheet3", "表示色設定");
    TabSheet5 = MakeTabSheet(this, PageControl1, "TabSheet5", "計算設定");
    TabSheet4 = MakeTabSheet(this, PageControl1, "TabSheet4", "初期表示");

    // ---- page 1: points and aspect lines shown, user points ----
    vcl::TTabSheet* p1 = TabSheet1;
    StaticText145 = MakeText(this, p1, "StaticText145", "チャート表示", 4, 4, 140);
    Button1 = MakeButton(this, p1, "Button1", "全表示", 330, 2, 66, 20);
    Button2 = MakeButton(this, p1, "Button2", "標準", 400, 2, 66, 20);
    Button3 = MakeButton(this, p1, "Button3", "非表示", 470, 2, 66, 20);
    StringGrid1 = MakeGrid(this, p1, "StringGrid1", 4, 24, 25, 5, PointGridCellSize, PointGridCellSize, 0, 1, 0);
    FitGrid(StringGrid1);
    StaticText1 = MakeText(this, p1, "StaticText1", "座 相 表 示", 4, 138, 140);
    Button4 = MakeButton(this, p1, "Button4", "全表示", 330, 136, 66, 20);
    Button5 = MakeButton(this, p1, "Button5", "標準", 400, 136, 66, 20);
    Button6 = MakeButton(this, p1, "Button6", "非表示", 470, 136, 66, 20);
    StringGrid2 = MakeGrid(this, p1, "StringGrid2", 4, 158, 25, 6, PointGridCellSize, PointGridCellSize, 0, 1, 0);
    FitGrid(StringGrid2);
    // Both point grids are painted wholly by the OnDrawCell handlers set further down.
    for (vcl::TStringGrid* g : {StringGrid1, StringGrid2}) g->DefaultDrawing = false;

    StaticText12 = MakeText(this, p1, "StaticText12", "ユーザー感受点設定", 4, 292, 200);
    Label30 = MakeLabel(this, p1, "Label30", "\xEE\x80\x97 Ｕ DSC\xEE\x80\x9E AV", 36, 310);
    Label30->Font->Height = 12;
    Label4 = MakeLabel(this, p1, "Label4", "星座", 188, 310);
    Label5 = MakeLabel(this, p1, "Label5", "度数", 246, 310);
    StaticText2 = MakeText(this, p1, "StaticText2", "黄緯度数", 340, 310, 72);
    StaticText2->Font->Height = 12;
    // These parallel arrays give row k's controls. Their order (3, 13, 4, 16, 5 and so on) must
    // match the accessors UserType .. UserRaDc, or rows would mix controls.
    vcl::TRadioGroup** types[5] = {&RadioGroup3, &RadioGroup13, &RadioGroup4, &RadioGroup16, &RadioGroup5};
    vcl::TComboBox** signs[5] = {&ComboBox1, &ComboBox4, &ComboBox2, &ComboBox5, &ComboBox3};
    vcl::TEdit** degrees[5] = {&Edit1, &Edit4, &Edit2, &Edit6, &Edit3};
    vcl::TScrollBar** bars[5] = {&ScrollBar1, &ScrollBar7, &ScrollBar2, &ScrollBar8, &ScrollBar3};
    vcl::TEdit** lats[5] = {&Edit29, &Edit5, &Edit30, &Edit7, &Edit31};
    vcl::TStaticText** radcs[5] = {&StaticText6, &StaticText4, &StaticText7, &StaticText5, &StaticText8};
    const char* typeNames[5] = {"RadioGroup3", "RadioGroup13", "RadioGroup4", "RadioGroup16", "RadioGroup5"};
    const char* signNames[5] = {"ComboBox1", "ComboBox4", "ComboBox2", "ComboBox5", "ComboBox3"};
    const char* degNames[5] = {"Edit1", "Edit4", "Edit2", "Edit6", "Edit3"};
    const char* barNames[5] = {"ScrollBar1", "ScrollBar7", "ScrollBar2", "ScrollBar8", "ScrollBar3"};
    const char* latNames[5] = {"Edit29", "Edit5", "Edit30", "Edit7", "Edit31"};
    const char* radcNames[5] = {"StaticText6", "StaticText4", "StaticText7", "StaticText5", "StaticText8"};
    for (int k = 0; k < 5; ++k) {
        // User-point rows are 27 pixels apart, starting at y 328.
        const int y = 328 + k * 27;
        UserPointRowLabel[static_cast<size_t>(k)] = MakeLabel(this, p1, "", PointGridRowLabel[static_cast<size_t>(k)].c_str(), 6, y + 5);
        auto* g = Make<vcl::TRadioGroup>(this, p1, typeNames[k], 30, y - 4, 150, 28);
        // Five empty items in five columns. Form701SetCaption does not fill them, so only the
        // positions matter; UserTypeClick reads the chosen index.
        for (int i = 0; i < 5; ++i) g->Items->Add("");
        g->Columns = 5;
        g->ItemIndex = 0;
        g->OnClick = [this, k](vcl::TObject*) { UserTypeClick(k); };
        *types[k] = g;
        auto* cb = Make<vcl::TComboBox>(this, p1, signNames[k], 184, y, 52, 22);
        cb->Style = vcl::csDropDownList;
        for (const std::string& glyph : SignGlyph) cb->Items->Add(glyph);
        // The sign box, degree edit and latitude edit all go to Edit1Change, which recomputes all
        // five rows, not only row k.
        cb->OnChange = [this](vcl::TObject* s) { Edit1Change(s); };
        *signs[k] = cb;
        auto* e = Make<vcl::TEdit>(this, p1, degNames[k], 240, y, 36, 22);
        e->OnChange = [this](vcl::TObject* s) { Edit1Change(s); };
        *degrees[k] = e;
        auto* sb = Make<vcl::TScrollBar>(this, p1, barNames[k], 278, y + 2, 58, 18);
        sb->Kind = vcl::sbHorizontal;
        // Position 0 within 0..29: the whole degree within a sign. ScrollBar1Change copies it into
        // the degree edit.
        sb->SetParams(0, 0, 29);
        sb->OnChange = [this](vcl::TObject* s) { ScrollBar1Change(s); };
        *bars[k] = sb;
        auto* lat = Make<vcl::TEdit>(this, p1, latNames[k], 340, y, 40, 22);
        lat->OnChange = [this](vcl::TObject* s) { Edit1Change(s); };
        *lats[k] = lat;
        auto* t = MakeText(this, p1, radcNames[k], "", 384, y + 2, 154, 18);
        t->Font->Height = 11;
        t->BorderStyle = vcl::sbsSunken;
        *radcs[k] = t;
        // Rows start disabled; Form701Set enables each one from its held type.
        EnableUserRow(k, false);
    }

    // ---- page 2: aspect kinds and orbs ----
    vcl::TTabSheet* p2 = TabSheet2;
    StringGrid3 = MakeGrid(this, p2, "StringGrid3", 4, 22, 27, 6, AspectKindColumnWidth, AspectKindRowHeight, AspectKindLineWidth, 1, 0);
    StringGrid3->ColWidths[0] = AspectKindLabelWidth;
    StringGrid3->DefaultDrawing = false;
    FitGrid(StringGrid3);
    LabelDexter = MakeLabel(this, p2, "LabelDexter", "DeXter", 4 + 2 + AspectKindLabelWidth + 1 + 19, 4);
    LabelSinister = MakeLabel(this, p2, "LabelSinister", "Sinister", 4 + 2 + AspectKindLabelWidth + 1 + 13 * 19, 4);
    Button15 = MakeButton(this, p2, "Button15", "全", 4, 150, 50, ButtonHeight);
    Button16 = MakeButton(this, p2, "Button16", "一種", 58, 150, 60, ButtonHeight);
    Button18 = MakeButton(this, p2, "Button18", "HN=12", 122, 150, 66, ButtonHeight);
    Button17 = MakeButton(this, p2, "Button17", "無", 192, 150, 50, ButtonHeight);

    StaticText39 = MakeText(this, p2, "StaticText39", "許容度", 4, 182, 80);
    constexpr int orbLeft = 4;
    constexpr int orbTop = 238;
    // orbX gives a column's left edge: orbX(2) = 4 + 2 + 2*38 = 82, so the Major label starts at
    // 74.
    constexpr int orbPitch = 38;  // 36-pixel cells and 2-pixel lines
    auto orbX = [](int col) { return orbLeft + 2 + col * orbPitch; };
    Label3 = MakeLabel(this, p2, "Label3", "Major", orbX(2) - 8, 184);
    Label6 = MakeLabel(this, p2, "Label6", "Minor", orbX(6) - 8, 184);
    Label27 = MakeLabel(this, p2, "Label27", "", orbX(9) + 10, 184);
    Label7 = MakeLabel(this, p2, "Label7", "Wide", orbX(1) + 18, 200);
    Label10 = MakeLabel(this, p2, "Label10", "Tight", orbX(3) + 14, 200);
    Label21 = MakeLabel(this, p2, "Label21", "Wide", orbX(5) + 18, 200);
    Label22 = MakeLabel(this, p2, "Label22", "Tight", orbX(7) + 14, 200);
    Label28 = MakeLabel(this, p2, "Label28", "Wide", orbX(9), 200);
    Label29 = MakeLabel(this, p2, "Label29", "Tight", orbX(10) - 2, 200);
    vcl::TLabel** nearLabels[4] = {&Label11, &Label16, &Label23, &Label25};
    vcl::TLabel** farLabels[4] = {&Label15, &Label24, &Label26, &Label14};
    const char* nearNames[4] = {"Label11", "Label16", "Label23", "Label25"};
    const char* farNames[4] = {"Label15", "Label24", "Label26", "Label14"};
    for (int i = 0; i < 4; ++i) {
        *nearLabels[i] = MakeLabel(this, p2, nearNames[i], "接近", orbX(1 + 2 * i) + 3, 218);
        *farLabels[i] = MakeLabel(this, p2, farNames[i], "離反", orbX(2 + 2 * i) + 3, 218);
    }
    StringGrid5 = MakeGrid(this, p2, "StringGrid5", orbLeft, orbTop, 11, 6, OrbGridCellWidth, OrbGridCellHeight, OrbGridLineWidth, 1, 0);
    StringGrid5->Options = StringGrid5->Options() | vcl::goEditing;
    FitGrid(StringGrid5);
    Button34 = MakeButton(this, p2, "Button34", "初期化", 434, 238, 104, ButtonHeight);
    Button19 = MakeButton(this, p2, "Button19", "接近", 434, 262, 104, ButtonHeight);
    Button20 = MakeButton(this, p2, "Button20", "離反", 434, 286, 104, ButtonHeight);
    Button24 = MakeButton(this, p2, "Button24", "tight１ﾟ", 434, 310, 104, ButtonHeight);
    Button25 = MakeButton(this, p2, "Button25", "Wide1.5ﾟ", 434, 334, 104, ButtonHeight);
    Button26 = MakeButton(this, p2, "Button26", "All 1.0ﾟ", 434, 358, 104, ButtonHeight);

    GroupBox1 = Make<vcl::TGroupBox>(this, p2, "GroupBox1", 4, 388, 210, 56);
    GroupBox1->Caption = "特定座相表示設定";
    LabelTokW = MakeLabel(this, GroupBox1, "", "Wide", 8, 26);
    Edit8 = Make<vcl::TEdit>(this, GroupBox1, "Edit8", 50, 22, 44, 22);
    // These texts only hold until Form701SetCaption or Form701Set write the held orb values.
    Edit8->Text = "3";
    LabelTokT = MakeLabel(this, GroupBox1, "", "Tight", 104, 26);
    Edit9 = Make<vcl::TEdit>(this, GroupBox1, "Edit9", 154, 22, 44, 22);
    Edit9->Text = "1";
    GroupBox2 = Make<vcl::TGroupBox>(this, p2, "GroupBox2", 222, 388, 210, 56);
    GroupBox2->Caption = "度数域座相表示設定";
    LabelTpkW = MakeLabel(this, GroupBox2, "", "Wide", 8, 26);
    Edit10 = Make<vcl::TEdit>(this, GroupBox2, "Edit10", 50, 22, 44, 22);
    Edit10->Text = "3";
    LabelTpkT = MakeLabel(this, GroupBox2, "", "Tight", 104, 26);
    Edit11 = Make<vcl::TEdit>(this, GroupBox2, "Edit11", 154, 22, 44, 22);
    Edit11->Text = "1";

    // ---- page 3: colours ----
    vcl::TTabSheet* p3 = TabSheet3;
    StaticText9 = MakeText(this, p3, "StaticText9", "座相線の色と種類", 2, 6, 18, 166);
    StaticText9->WordWrap = true;
    StaticText9->Font->Height = 12;
    StringGrid4 = MakeGrid(this, p3, "StringGrid4", 22, 4, 27, 5, 16, 18, 1, 1, 1);
    StringGrid4->ColWidths[0] = 40;
    // AspectColorRowHeights in color_rules.h lists the same heights. AspectColorDrop works from
    // fixed pixel bounds, so a change here must be matched there.
    const int rowHeights4[5] = {34, 18, 47, 18, 45};
    for (int r = 0; r < 5; ++r) StringGrid4->RowHeights[r] = rowHeights4[r];
    StringGrid4->DefaultDrawing = false;
    FitGrid(StringGrid4);
    Label20 = MakeLabel(this, p3, "Label20", "", 4, 178);
    StringGrid6 = MakeGrid(this, p3, "StringGrid6", 4, 196, 1, 5, 36, 26, 2, 0, 0);
    StringGrid6->DefaultDrawing = false;
    FitGrid(StringGrid6);
    Button7 = MakeButton(this, p3, "Button7", "背景色", 48, 198, 96, 24);
    Button8 = MakeButton(this, p3, "Button8", "線色", 48, 226, 96, 24);
    Button9 = MakeButton(this, p3, "Button9", "数値色", 48, 254, 96, 24);
    Button10 = MakeButton(this, p3, "Button10", "星座宮色", 48, 282, 96, 24);
    Button11 = MakeButton(this, p3, "Button11", "感受点色", 48, 310, 96, 24);
    StaticText38 = MakeText(this, p3, "StaticText38", "ドラック元", 152, 178, 110);
    // The index of each sample is its pen-style code (sourceOf returns Style(i)), so this order
    // must stay 0 solid .. 4 dash-dot-dot.
    const char* penTexts[5] = {"―――――――", "- - - - - - -", "………………", "―･―･―･―･", "―‥―‥―‥"};
    const char* penNames[5] = {"StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText34"};
    for (int i = 0; i < 5; ++i) {
        auto* t = MakeText(this, p3, penNames[i], penTexts[i], 152, 198 + i * 28, 110, 22);
        t->BorderStyle = vcl::sbsSingle;
        PenSamples[static_cast<size_t>(i)] = t;
    }
    // 11 x 7 cells of 16 x 19 with 1-pixel lines, the same figures PaletteEntryAt divides by.
    StringGrid7 = MakeGrid(this, p3, "StringGrid7", 268, 196, 11, 7, 16, 19, 1, 0, 0);
    StringGrid7->DefaultDrawing = false;
    FitGrid(StringGrid7);
    Button13 = MakeButton(this, p3, "Button13", "その他", 464, 196, 74, ButtonHeight);
    Label34 = MakeLabel(this, p3, "Label34", "short cut", 464, 226);
    Button21 = MakeButton(this, p3, "Button21", "白", 464, 244, 24, ButtonHeight);
    Button22 = MakeButton(this, p3, "Button22", "紺", 489, 244, 24, ButtonHeight);
    Button23 = MakeButton(this, p3, "Button23", "黒", 514, 244, 24, ButtonHeight);
    Button28 = MakeButton(this, p3, "Button28", "吉凶別", 464, 270, 74, ButtonHeight);
    Button29 = MakeButton(this, p3, "Button29", "Tight-Wide", 464, 296, 74, ButtonHeight);
    Button29->Font->Height = 12;
    StaticText3 = MakeText(this, p3, "StaticText3", "感受点色", 4, 344, 100);
    Image1 = Make<vcl::TImage>(this, p3, "Image1", 4, 362, 505, 99);
    ColorDialog1 = new vcl::TColorDialog(this);

    // ---- page 4: calculation ----
    vcl::TTabSheet* p4 = TabSheet5;
    RadioGroup10 = MakeGroup(this, p4, "RadioGroup10", "室形式", 4, 4, 172, 252,
                             {"Placidus", "Campanus", "Regiomontanus", "Egypt", "Koch", "Equal", "SolarSign", "Solar",
                              "Geodetic.Pla.", "Geodetic.Koch", "AsnSign"});
    RadioGroup11 = MakeGroup(this, p4, "RadioGroup11", "進行形式", 180, 4, 172, 252,
                             {"1日1年伝統法", "1日1年ＶＭ法", "ﾀﾞｲﾚｸｼｮﾝ黄経", "ﾀﾞｲﾚｸｼｮﾝ赤経", "ﾀﾞｲﾚｸｼｮﾝＨＺ",
                              "１度１年黄経", "１度１年赤経", "１度１年ＨＺ", "１月１年黄経", "ＣＰＳ"});
    RadioGroup12 = MakeGroup(this, p4, "RadioGroup12", "経過形式", 356, 4, 182, 70, {"Normal", "Reverse"});
    RadioGroup6 = MakeGroup(this, p4, "RadioGroup6", "合成設定", 356, 78, 182, 70, {"位置ベクトル合成", "中間時期合成"});
    RadioGroup7 = MakeGroup(this, p4, "RadioGroup7", "ノード設定", 356, 152, 182, 100, {"真平均位置", "真位置", "平均位置"});
    GroupBox3 = Make<vcl::TGroupBox>(this, p4, "GroupBox3", 4, 262, 534, 196);
    GroupBox3->Caption = "春分点設定";
    // Created on the page, then moved into GroupBox3, so its position 8, 20 counts from the group
    // box once reparented.
    RadioGroup8 = MakeGroup(this, p4, "RadioGroup8", "", 8, 20, 300, 104, {"真幾", "平幾", "真視", "平視", "固定春分点"}, 2);
    StaticText10 = MakeText(this, GroupBox3, "StaticText10", "２０００年１２月１日", 318, 24, 206, 22);
    StaticText10->BorderStyle = vcl::sbsSunken;
    RadioGroup8->Parent = GroupBox3;
    RadioGroup8->Font->Height = 12;
    Label12 = MakeLabel(this, GroupBox3, "Label12", "", 8, 130);
    Label17 = MakeLabel(this, GroupBox3, "Label17", "100年", 318, 56);
    ScrollBar4 = Make<vcl::TScrollBar>(this, GroupBox3, "ScrollBar4", 370, 56, 154, 18);
    // Position 2, range -200..100. The year bar below starts at 94 in 0..99 and the month bar at 6
    // in 1..12; Button27 returns to these three values.
    ScrollBar4->SetParams(2, -200, 100);
    Label18 = MakeLabel(this, GroupBox3, "Label18", "１年", 318, 84);
    ScrollBar5 = Make<vcl::TScrollBar>(this, GroupBox3, "ScrollBar5", 370, 84, 154, 18);
    ScrollBar5->SetParams(94, 0, 99);
    Label19 = MakeLabel(this, GroupBox3, "Label19", "１月", 318, 112);
    ScrollBar6 = Make<vcl::TScrollBar>(this, GroupBox3, "ScrollBar6", 370, 112, 154, 18);
    ScrollBar6->SetParams(6, 1, 12);
    for (vcl::TScrollBar* b : {ScrollBar4, ScrollBar5, ScrollBar6}) {
        b->Kind = vcl::sbHorizontal;
        b->OnChange = [this](vcl::TObject* s) { ScrollBar4Change(s); };
    }
    Button12 = MakeButton(this, GroupBox3, "Button12", "ﾘｾｯﾄ", 370, 146, 70, 24);
    Button27 = MakeButton(this, GroupBox3, "Button27", "ﾘｾｯﾄ", 450, 146, 70, 24);

    // ---- page 5: start-up ----
    vcl::TTabSheet* p5 = TabSheet4;
    RadioGroup14 = MakeGroup(this, p5, "RadioGroup14", "初期画面種", 4, 4, 200, 196,
                             {"全データ３重円", "３重円出生", "３重円進行", "３重円経過", "出生", "進行", "経過", "一覧表"});
    RadioGroup15 = MakeGroup(this, p5, "RadioGroup15", "初期画面サイズ", 210, 4, 200, 196,
                             {"900x600", "1280x800", "1440x900", "1600x1000", "1920x1080", "1920x1200", "最大化",
                              "現在の大きさ"});
    RadioGroup1 = MakeGroup(this, p5, "RadioGroup1", "数値表示設定", 4, 206, 200, 70, {"小数表示", "度分表示"});
    RadioGroup2 = MakeGroup(this, p5, "RadioGroup2", "視差設定", 210, 206, 200, 70, {"視差無視", "視差考慮"});
    RadioGroup9 = MakeGroup(this, p5, "RadioGroup9", "画面モード", 4, 282, 200, 112, {"通常", "四画面", "上下", "左右"});
    CheckBox3 = Make<vcl::TCheckBox>(this, p5, "CheckBox3", 214, 288, 240, 22);
    CheckBox3->Caption = "タブ名自動更新";
    CheckBox1 = Make<vcl::TCheckBox>(this, p5, "CheckBox1", 214, 314, 200, 22);
    CheckBox1->Caption = "表示精度";
    CheckBox2 = Make<vcl::TCheckBox>(this, p5, "CheckBox2", 214, 340, 200, 22);
    CheckBox2->Caption = "発見年考慮";
    Button30 = MakeButton(this, p5, "Button30", "特殊出力", 214, 366, 100, 24);
    Button30->Enabled = false;
    Label33 = MakeLabel(this, p5, "Label33", "", 4, 402);
    // These three stay hidden until the expert gesture on TabSheet4 shows them through
    // ShowExpertControls.
    CheckBox1->Visible = false;
    CheckBox2->Visible = false;
    Button30->Visible = false;

    // ---- right column and slot panel ----
    Button38 = MakeButton(this, this, "Button38", "決　定", 556, 4, 88, 26);
    Button14 = MakeButton(this, this, "Button14", "適　用", 556, 33, 88, 26);
    Button36 = MakeButton(this, this, "Button36", "初期化", 556, 62, 88, 26);
    Button33 = MakeButton(this, this, "Button33", "中　止", 556, 91, 88, 26);
    Panel6 = Make<vcl::TPanel>(this, this, "Panel6", 553, 122, 93, 370);
    Panel6->Caption = "";
    StaticText11 = MakeText(this, Panel6, "StaticText11", "登録設定", 4, 4, 84);
    Button40 = MakeButton(this, Panel6, "Button40", "読　込", 4, 24, 84, 24);
    Button41 = MakeButton(this, Panel6, "Button41", "記　憶", 4, 52, 84, 24);
    Edit28 = Make<vcl::TEdit>(this, Panel6, "Edit28", 4, 80, 84, 22);
    // Tall enough for 16 rows of 15 pixels plus 6 for the border.
    ListBox13 = Make<vcl::TListBox>(this, Panel6, "ListBox13", 4, 106, 84, 16 * 15 + 6);
    // Rows of 15 pixels (the list is sized for 16 of them) with a smaller font than the
    // window's, so that neighbouring names keep apart.
    ListBox13->Style = vcl::lbOwnerDrawFixed;
    ListBox13->ItemHeight = 15;
    ListBox13->Font->Height = 12;
    // Names read 設定00 .. 設定15, padded below 10. Form701Set replaces them with the saved slot
    // captions.
    for (int i = 0; i < 16; ++i) ListBox13->Items->Add(i < 10 ? "設定0" + std::to_string(i) : "設定" + std::to_string(i));

    // ---- handlers ----
    Button38->OnClick = [this](vcl::TObject* s) { Button38Click(s); };
    Button14->OnClick = [this](vcl::TObject* s) { Button14Click(s); };
    Button36->OnClick = [this](vcl::TObject* s) { Button36Click(s); };
    Button33->OnClick = [this](vcl::TObject* s) { Button33Click(s); };
    ListBox13->OnClick = [this](vcl::TObject* s) { ListBox13Click(s); };
    Button40->OnClick = [this](vcl::TObject* s) { Button40Click(s); };
    Button41->OnClick = [this](vcl::TObject* s) { Button41Click(s); };
    RadioGroup1->OnClick = [this](vcl::TObject* s) { RadioGroup1Click(s); };
    RadioGroup2->OnClick = [this](vcl::TObject* s) { RadioGroup2Click(s); };
    RadioGroup6->OnClick = [this](vcl::TObject* s) { RadioGroup6Click(s); };
    RadioGroup7->OnClick = [this](vcl::TObject* s) { RadioGroup7Click(s); };
    RadioGroup8->OnClick = [this](vcl::TObject* s) { RadioGroup8Click(s); };
    RadioGroup9->OnClick = [this](vcl::TObject* s) { RadioGroup9Click(s); };
    RadioGroup10->OnClick = [this](vcl::TObject* s) { RadioGroup10Click(s); };
    RadioGroup11->OnClick = [this](vcl::TObject* s) { RadioGroup11Click(s); };
    RadioGroup12->OnClick = [this](vcl::TObject* s) { RadioGroup12Click(s); };
    RadioGroup14->OnClick = [this](vcl::TObject* s) { RadioGroup14Click(s); };
    RadioGroup15->OnClick = [this](vcl::TObject* s) { RadioGroup15Click(s); };
    CheckBox1->OnClick = [this](vcl::TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](vcl::TObject* s) { CheckBox2Click(s); };
    CheckBox3->OnClick = [this](vcl::TObject* s) { CheckBox3Click(s); };
    Button12->OnClick = [this](vcl::TObject* s) { Button12Click(s); };
    Button27->OnClick = [this](vcl::TObject* s) { Button27Click(s); };
    Button21->OnClick = [this](vcl::TObject* s) { Button21Click(s); };
    Button22->OnClick = [this](vcl::TObject* s) { Button22Click(s); };
    Button23->OnClick = [this](vcl::TObject* s) { Button23Click(s); };
    Button28->OnClick = [this](vcl::TObject* s) { Button28Click(s); };
    Button29->OnClick = [this](vcl::TObject* s) { Button29Click(s); };
    Button30->OnClick = [this](vcl::TObject* s) { Button30Click(s); };
    TabSheet4->OnMouseUp = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        TabSheet4MouseUp(s, b, sh, x, y);
    };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Esc also closes the dialog while one of the point-grid buttons has the focus.
    for (vcl::TButton* b : {Button1, Button2, Button3, Button4, Button5, Button6})
        b->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Point grids: clicks and the space bar flip flags, Esc closes.
    for (vcl::TStringGrid* g : {StringGrid1, StringGrid2}) {
        // Each grid captures which table it edits, so one handler body serves both.
        const TPointGrid kind = g == StringGrid1 ? TPointGrid::Points : TPointGrid::Lines;
        g->OnMouseUp = [this, kind](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
            if (PointGridMouseUp(kind, x, y)) RepaintPointGrids();
        };
        g->OnKeyUp = [this, g, kind](vcl::TObject*, uint16_t& k, vcl::TShiftState) {
            switch (PointGridKeyUp(kind, k, {g->Col(), g->Row()})) {
            // Esc sets ModalResult 1, the same value as 中止, and nothing is checked or taken.
            case TGridKeyResult::CloseDialog: ModalResult = 1; break;
            case TGridKeyResult::Repaint: g->Invalidate(); break;
            case TGridKeyResult::Nothing: break;
            }
        };
    }
    const std::array<vcl::TButton*, 6> pointButtons{Button1, Button2, Button3, Button4, Button5, Button6};
    for (size_t i = 0; i < pointButtons.size(); ++i)
        pointButtons[i]->OnClick = [this, i](vcl::TObject*) {
            // The six buttons pass the numbers 1..6 in the order 全表示, 標準, 非表示 for points, then the
            // same three for lines.
            PointGridButton(static_cast<int32_t>(i) + 1);
            RepaintPointGrids();
        };
    // Aspect kinds.
    StringGrid3->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        if (AspectKindMouseUp(x, y)) Stringgrid3View();
    };
    StringGrid3->OnKeyUp = [this](vcl::TObject*, uint16_t& k, vcl::TShiftState) {
        if (AspectKindKeyUp(k, {StringGrid3->Col(), StringGrid3->Row()}) == TGridKeyResult::Repaint) Stringgrid3View();
    };
    for (auto [button, number] : {std::pair{Button15, 15}, std::pair{Button16, 16}, std::pair{Button17, 17},
                                  std::pair{Button18, 18}})
        button->OnClick = [this, number](vcl::TObject*) {
            // The number passed is the button's own number, 15..18.
            AspectKindButton(number);
            Stringgrid3View();
        };
    // The orb grid's editor.
    OrbEditor = Make<vcl::TEdit>(this, TabSheet2, "OrbEditor", 0, 0, 36, 18);
    OrbEditor->Font->Height = 12;
    OrbEditor->Visible = false;
    OrbEditor->OnChange = [this](vcl::TObject*) {
        // orbEditCol_ is -1 while no cell is being edited, so the OnChange that filling the editor
        // causes is not taken as an edit.
        if (orbEditCol_ >= 1) StringGrid5SetEditText(orbEditCol_, orbEditRow_, OrbEditor->Text);
    };
    // Leaving the editor only hides it; each keystroke was already written through OnChange.
    OrbEditor->OnExit = [this](vcl::TObject*) { OrbEditor->Visible = false; };
    OrbEditor->OnKeyDown = [this](vcl::TObject*, uint16_t& k, vcl::TShiftState) {
        if (k == vcl::VK_RETURN || k == vcl::VK_ESCAPE) {
            OrbEditor->Visible = false;
            StringGrid5->SetFocus();
        }
    };
    StringGrid5->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        // Column 0 holds labels and never opens the editor.
        if (const auto cell = OrbGridCellAt(x, y); cell && cell->Col >= 1) OpenOrbEditor(cell->Col, cell->Row);
    };
    // Orb presets.
    for (auto [button, number] : {std::pair{Button19, 19}, std::pair{Button20, 20}, std::pair{Button24, 24},
                                  std::pair{Button25, 25}, std::pair{Button26, 26}, std::pair{Button34, 34}})
        button->OnClick = [this, number](vcl::TObject*) {
            OrbButton(number);
            FillOrbGrid();
            // Only 初期化 (34) also resets the four special-orb fields.
            if (number == 34) {
                const auto t = SpecialOrbFieldTexts();
                Edit8->Text = t[0];
                Edit9->Text = t[1];
                Edit10->Text = t[2];
                Edit11->Text = t[3];
            }
        };

    // Colours: the colour dialog behind five buttons, drags from the palette and the pen samples.
    Button7->OnClick = [this](vcl::TObject*) { ChartColorButton(KChartColor.Back, false); };
    Button8->OnClick = [this](vcl::TObject*) { ChartColorButton(KChartColor.Line, false); };
    Button9->OnClick = [this](vcl::TObject*) { ChartColorButton(KChartColor.Val, false); };
    Button10->OnClick = [this](vcl::TObject*) { ChartColorButton(KChartColor.Sign, false); };
    Button11->OnClick = [this](vcl::TObject*) { ChartColorButton(KChartColor.Plan, true); };
    Button13->OnClick = [this](vcl::TObject*) {
        // その他 edits palette entry 0 only, with the colour dialog starting at its current value.
        ColorDialog1->Color = dragcolors[0];
        if (!ColorDialog1->Execute()) return;
        dragcolors[0] = ColorDialog1->Color;
        StringGrid7->Invalidate();
    };
    // With automatic drag mode a drag starts from a mouse press on the palette, the preview or any
    // pen sample.
    StringGrid7->DragMode = vcl::dmAutomatic;
    Image1->DragMode = vcl::dmAutomatic;
    for (vcl::TStaticText* t : PenSamples) t->DragMode = vcl::dmAutomatic;
    auto palettePointer = [](int x, int y) {
        // Outside the cells PaletteEntryAt is empty, and dragnumber keeps its previous entry.
        if (const auto n = PaletteEntryAt(x, y)) dragnumber = *n;
    };
    StringGrid7->OnMouseDown = [palettePointer](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        palettePointer(x, y);
        // The bounds test covers the -1 that dragnumber holds before the pointer has crossed a
        // cell.
        if (dragnumber >= 0 && dragnumber < 77) dragcolor = dragcolors[static_cast<size_t>(dragnumber)];
    };
    StringGrid7->OnMouseMove = [palettePointer](vcl::TObject*, vcl::TShiftState sh, int x, int y) {
        // While the left button is held the entry is not updated, so moving during a drag does not
        // change the cell read at the press.
        if (!sh.Contains(vcl::ssLeft)) palettePointer(x, y);
    };
    // Any source that is not a pen sample counts as the palette, the preview image included.
    auto sourceOf = [this](vcl::TObject* source) {
        for (size_t i = 0; i < PenSamples.size(); ++i)
            if (source == PenSamples[i]) return TDragSource::Style(static_cast<uint8_t>(i));
        return TDragSource::Palette();
    };
    // Both grids accept every drag; the rules in color_rules decide what a drop changes.
    auto acceptAll = [](vcl::TObject*, vcl::TObject*, int, int, vcl::TDragState, bool& accept) { accept = true; };
    StringGrid6->OnDragOver = acceptAll;
    StringGrid4->OnDragOver = acceptAll;
    Image1->OnDragOver = [this, sourceOf](vcl::TObject*, vcl::TObject* source, int, int, vcl::TDragState, bool& accept) {
        // The preview refuses pen samples while hovering, but the drop handler below also needs
        // the palette as source.
        accept = !sourceOf(source).PenStyle;
    };
    Image1->OnDragDrop = [this](vcl::TObject*, vcl::TObject* source, int x, int y) {
        // A drag started on Image1 itself is accepted while hovering but ignored here.
        if (source != StringGrid7) return;
        if (PreviewDrop(TDragSource::Palette(), x, y, dragcolor)) Form701Image1Draw();
    };
    StringGrid6->OnDragDrop = [this, sourceOf](vcl::TObject*, vcl::TObject* source, int, int y) {
        StringGrid6->Visible = false;
        const bool changed = ColorRowDrop(sourceOf(source), y, dragcolor);
        StringGrid6->Visible = true;
        if (changed) Stringgrid46View();
    };
    StringGrid4->OnDragDrop = [this, sourceOf](vcl::TObject*, vcl::TObject* source, int x, int y) {
        if (AspectColorDrop(sourceOf(source), x, y, dragcolor)) Stringgrid46View();
    };

    // Cell painters.
    auto pointGrid = [this](vcl::TStringGrid* g, bool lines) {
        g->OnDrawCell = [this, g, lines](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState st) {
            // The grids are 25 columns by 5 rows; cells beyond that are not painted.
            if (r > 4 || c > 24) return;
            vcl::TCanvas* cv = g->Canvas;
            int flag = 0;
            if (c > 0) {
                // Rows 1 and 3 hold points 24..47, the other rows 0..23. Example: column 1 on row
                // 1 is point 24, on row 2 point 0. The ring is r / 2.
                const int p = (r == 1 || r == 3) ? c + 23 : c - 1;
                // StringGrid2 shows the line flags KVbyte2 and StringGrid1 the point flags KVbyte.
                const auto& table = lines ? KVbyte2 : KVbyte;
                flag = table[static_cast<size_t>(p)][static_cast<size_t>(r / 2)];
            }
            cv->Brush->Color = vcl::clBtnFace;
            cv->Pen->Color = vcl::clBtnText;
            if (c != 0) {
                FlagFace(cv, rect, flag);
            } else {
                cv->Rectangle(rect);
            }
            cv->Brush->Style = vcl::bsClear;
            // The glyph size follows the cell height less 4; label cells switch to 13 below.
            cv->Font->Height = std::abs(rect.Bottom - rect.Top) - 4;
            cv->Font->Color = vcl::clBtnText;
            if (c == 0) {
                cv->Font->Height = 13;
                cv->TextOut(rect.Left + 2, rect.Top + 3, PointGridRowLabel[static_cast<size_t>(r)]);
            } else {
                const int p = (r == 1 || r == 3) ? c + 23 : c - 1;
                cv->TextOut(rect.Left + 2, rect.Top + 2, PointGlyph[p]);
                Bevel(cv, rect, flag);
            }
            cv->Brush->Style = vcl::bsSolid;
            // With default drawing off, the focus frame has to be drawn here.
            if (st.Contains(vcl::gdFocused)) cv->DrawFocusRect(rect);
        };
    };
    pointGrid(StringGrid1, false);
    pointGrid(StringGrid2, true);
    StringGrid3->OnDrawCell = [this](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState) {
        vcl::TCanvas* cv = StringGrid3->Canvas;
        cv->Font->Color = vcl::clBtnText;
        if (c == 0) {
            cv->Brush->Color = vcl::clBtnFace;
            cv->FillRect(rect);
            cv->Brush->Style = vcl::bsClear;
            cv->Font->Height = 12;
            cv->TextOut(rect.Left + 2, rect.Top + 3, RingPairLabel[static_cast<size_t>(r)]);
            cv->Brush->Style = vcl::bsSolid;
            return;
        }
        // The flag comes from column c - 1, but the glyph from AspectGlyph[c], so the glyph table
        // is read one place higher than the flag table.
        const int flag = Kat[static_cast<size_t>(r)][static_cast<size_t>(c - 1)];
        FlagFace(cv, rect, flag);
        cv->Brush->Style = vcl::bsClear;
        cv->Font->Height = 14;
        cv->TextOut(rect.Left + 1, rect.Top + 2, AspectGlyph[static_cast<size_t>(c)]);
        cv->Brush->Style = vcl::bsSolid;
    };
    StringGrid4->OnDrawCell = [this](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState) {
        vcl::TCanvas* cv = StringGrid4->Canvas;
        cv->Brush->Color = vcl::clBtnFace;
        cv->FillRect(rect);
        cv->Font->Color = vcl::clBtnText;
        cv->Font->Height = 12;
        cv->Brush->Style = vcl::bsClear;
        if (r == 0 && c > 0) {
            // the glyph of the kind above its side letter (d, s or a blank)
            std::string text = StringGrid4->Cells[c][r]();
            std::string side;
            // The header text is a kind glyph and possibly a trailing ASCII side letter. UTF-8
            // glyph bytes are all 0x80 or above, so only a final byte below 0x80 is split off and
            // drawn below.
            if (!text.empty() && static_cast<unsigned char>(text.back()) < 0x80) {
                side = text.substr(text.size() - 1);
                text.pop_back();
            }
            cv->Font->Height = 14;
            cv->TextOut(rect.Left + 1, rect.Top + 2, text);
            cv->Font->Height = 12;
            cv->TextOut(rect.Left + 4, rect.Top + 18, side);
            cv->Brush->Style = vcl::bsSolid;
            return;
        }
        if (r == 0 || c == 0) {
            cv->TextOut(rect.Left + 1, rect.Top + 2, StringGrid4->Cells[c][r]());
            cv->Brush->Style = vcl::bsSolid;
            return;
        }
        cv->Brush->Style = vcl::bsSolid;
        const int k = c - 1;
        // w is the Kcacolor and Kcaline part: 0 wide for rows 1 and 2, 1 tight for rows 3 and 4.
        const int w = (r == 1 || r == 2) ? 0 : 1;  // rows 1-2 wide, 3-4 tight
        // Rows 1 and 3 are solid colour samples; rows 2 and 4 draw the pen style in that colour on
        // the chart background.
        if (r == 1 || r == 3) {
            cv->Brush->Color = Kcacolor[k][static_cast<size_t>(w)];
            cv->FillRect(rect);
        } else {
            cv->Brush->Color = KChartColor.Back;
            cv->FillRect(rect);
            cv->Pen->Color = Kcacolor[k][static_cast<size_t>(w)];
            const int style = Kcaline[k][static_cast<size_t>(w)];
            // the pen style as a vertical pattern
            for (int y = rect.Top + 2; y < rect.Bottom - 2; ++y) {
                // The pattern repeats every 8 pixels down the cell's middle column. Style 1 lights
                // phases 0..4, style 2 the even phases, style 3 phases 0..3 and 6, and style 4
                // phases 0..2, 4 and 6.
                const int phase = (y - rect.Top) % 8;
                const bool on = style == 0 || (style == 1 && phase < 5) || (style == 2 && phase % 2 == 0) ||
                                (style == 3 && (phase < 4 || phase == 6)) ||
                                (style == 4 && (phase < 3 || phase == 4 || phase == 6));
                if (on) cv->SetPixel((rect.Left + rect.Right) / 2, y, Kcacolor[k][static_cast<size_t>(w)]);
            }
        }
    };
    StringGrid6->OnDrawCell = [this](vcl::TObject*, int, int r, vcl::TRect rect, vcl::TGridDrawState) {
        StringGrid6->Canvas->Brush->Color = ColorRowColor(r);
        StringGrid6->Canvas->FillRect(rect);
    };
    StringGrid7->OnDrawCell = [this](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState) {
        // Cell (c, r) shows palette entry c*7 + r, the same index PaletteEntryAt returns.
        StringGrid7->Canvas->Brush->Color = dragcolors[static_cast<size_t>(c * 7 + r)];
        StringGrid7->Canvas->FillRect(rect);
    };

    // The global is set before FormCreate, so code reached from there can already find the dialog.
    Form701 = this;
    FormCreate(this);
}

TForm701::~TForm701()
{
    // Cleared only when it still points here, so a newer dialog keeps its pointer.
    if (Form701 == this) Form701 = nullptr;
}

vcl::TRadioGroup* TForm701::UserType(int k) const
{
    // k must be 0..4: std::array's operator[] does no bounds check.
    return std::array{RadioGroup3, RadioGroup13, RadioGroup4, RadioGroup16, RadioGroup5}[static_cast<size_t>(k)];
}
vcl::TComboBox* TForm701::UserSign(int k) const
{
    return std::array{ComboBox1, ComboBox4, ComboBox2, ComboBox5, ComboBox3}[static_cast<size_t>(k)];
}
vcl::TEdit* TForm701::UserDegree(int k) const { return std::array{Edit1, Edit4, Edit2, Edit6, Edit3}[static_cast<size_t>(k)]; }
vcl::TScrollBar* TForm701::UserBar(int k) const
{
    return std::array{ScrollBar1, ScrollBar7, ScrollBar2, ScrollBar8, ScrollBar3}[static_cast<size_t>(k)];
}
vcl::TEdit* TForm701::UserLatitude(int k) const
{
    return std::array{Edit29, Edit5, Edit30, Edit7, Edit31}[static_cast<size_t>(k)];
}
vcl::TStaticText* TForm701::UserRaDc(int k) const
{
    return std::array{StaticText6, StaticText4, StaticText7, StaticText5, StaticText8}[static_cast<size_t>(k)];
}

// ---------------------------------------------------------------- creation, texts, keys

void TForm701::FormCreate(vcl::TObject*)
{
    HiddenClickCount = 0;
    // The palette returns to the factory colours each time, dropping any その他 change.
    dragcolors = FactoryPalette();
    HiddenClickCount = 0;
}

void TForm701::Form701SetCaption()
{
    // P reads LanguageDataStr and C reads LanguageDataStr2 by number.
    const auto P = [](int n) -> std::string { return LanguageDataStr[n]; };
    const auto C = [](int n) -> std::string { return LanguageDataStr2[n]; };
    Caption = P(365);
    Label1->Caption = P(366);
    Label2->Caption = P(367);
    TabSheet1->Caption = P(368);
    Label4->Caption = P(369);
    Label5->Caption = P(370);
    StaticText145->Caption = P(371);
    StaticText1->Caption = P(372);
    Button1->Caption = P(373);
    Button2->Caption = P(374);
    Button3->Caption = P(375);
    Label30->Caption = P(376);
    Button4->Caption = P(377);
    Button5->Caption = P(378);
    Button6->Caption = P(379);
    StaticText12->Caption = P(380);
    StaticText2->Caption = P(381);
    TabSheet2->Caption = P(382);
    Label3->Caption = P(383);
    Label6->Caption = P(384);
    for (vcl::TLabel* l : {Label7, Label21, Label28}) l->Caption = P(385);
    for (vcl::TLabel* l : {Label10, Label22, Label29}) l->Caption = P(386);
    for (vcl::TLabel* l : {Label11, Label16, Label23, Label25}) l->Caption = P(387);
    for (vcl::TLabel* l : {Label15, Label24, Label26, Label14}) l->Caption = P(388);
    Label27->Caption = P(389);
    Button15->Caption = P(390);
    Button16->Caption = P(391);
    Button17->Caption = P(392);
    Button18->Caption = P(393);
    StaticText39->Caption = P(394);
    Button34->Caption = P(395);
    Button19->Caption = P(387);
    Button20->Caption = P(388);
    // The orb fields show the held values unchanged here, while Form701Set shows the two
    // degree-range ones less 1.
    Edit8->Text = Num(TokOrbW);
    Edit9->Text = Num(TokOrbT);
    Edit10->Text = Num(TpkOrbW);
    Edit11->Text = Num(TpkOrbT);
    TabSheet3->Caption = P(396);
    Label20->Caption = P(397);
    StaticText9->Caption = P(398);
    Button7->Caption = P(399);
    Button8->Caption = P(400);
    Button9->Caption = P(401);
    Button10->Caption = P(402);
    Button11->Caption = P(403);
    StaticText38->Caption = P(404);
    Button13->Caption = P(405);
    Button21->Caption = P(406);
    Button22->Caption = P(433);
    Button23->Caption = P(407);
    Label34->Caption = P(434);
    TabSheet5->Caption = P(408);
    Label12->Caption = P(409);
    Label17->Caption = P(410);
    Label18->Caption = P(411);
    Label19->Caption = P(412);
    Button12->Caption = P(413);
    RadioGroup6->Caption = P(414);
    RadioGroup7->Caption = P(415);
    RadioGroup10->Caption = P(416);
    RadioGroup11->Caption = P(417);
    RadioGroup12->Caption = P(418);
    Button27->Caption = P(413);
    TabSheet4->Caption = P(419);
    RadioGroup14->Caption = P(420);
    RadioGroup15->Caption = P(421);
    RadioGroup1->Caption = P(422);
    RadioGroup2->Caption = P(423);
    CheckBox1->Caption = P(424);
    CheckBox2->Caption = P(425);
    Button36->Caption = P(426);
    Button38->Caption = C(4);
    Button41->Caption = P(427);
    Button40->Caption = P(428);
    StaticText11->Caption = P(429);
    Button14->Caption = C(3);
    Button33->Caption = C(2);
    RadioGroup9->Caption = P(144);
    Label33->Caption = P(478);
    // An empty entry 454 gets a default written into the language table itself, so later readers
    // see it too.
    if (LanguageDataStr[454].empty()) LanguageDataStr[454] = "タブ名自動更新";
    CheckBox3->Caption = P(454);

    auto setItems = [](vcl::TRadioGroup* g, const std::vector<std::string>& items) {
        // Only as many items are renamed as both the group and the list hold; no items are added
        // or removed.
        for (size_t i = 0; i < items.size() && static_cast<int>(i) < g->Items->Count(); ++i)
            g->Items->Strings[static_cast<int>(i)] = items[i];
    };
    setItems(RadioGroup1, {C(479), C(480)});
    setItems(RadioGroup2, {C(477), C(478)});
    setItems(RadioGroup9, {P(145), P(146), P(147), P(148)});
    std::vector<std::string> houses;
    for (int i = 220; i <= 230; ++i) houses.push_back(C(i));
    setItems(RadioGroup10, houses);
    std::vector<std::string> progs;
    for (int i = 200; i <= 209; ++i) progs.push_back(C(i));
    setItems(RadioGroup11, progs);
    setItems(RadioGroup12, {C(210), C(215)});
    setItems(RadioGroup7, {C(323), C(324), C(325)});
    setItems(RadioGroup6, {P(175), P(176)});
    // Each equinox item joins two language texts with "-"; the fifth uses one text alone.
    setItems(RadioGroup8, {C(396) + "-" + C(399), C(397) + "-" + C(399), C(396) + "-" + C(398),
                           C(397) + "-" + C(398), C(400)});
    setItems(RadioGroup15, {P(27), P(28), P(29), P(30), P(31), P(32), P(33), P(149)});
    // Items 1..3 are P(15) followed by C(406), C(407) and C(408).
    setItems(RadioGroup14, {P(14), P(15) + C(406), P(15) + C(407), P(15) + C(408), P(16), P(17), P(18), P(19)});

    // The dialog always opens on the first page, with the preview drawn from the current colours.
    PageControl1->ActivePage = TabSheet1;
    Form701Image1Draw();
}

void TForm701::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // 27 is Esc; the dialog closes with the same result as 中止.
    if (Key == 27) ModalResult = 1;
}

void TForm701::FormClose(vcl::TObject*) {}

// ---------------------------------------------------------------- loader

void Form701Set()
{
    TForm701* f = Form701;
    if (!f) return;
    // Held until the end so that the change handlers fired by setting ItemIndex, Position and Text
    // below return early and do not write into the working values.
    f->Loading = true;
    // 1-2 slots
    (void)Dhoro3nptInsCaptionRead();
    for (int i = 0; i < 16; ++i) f->ListBox13->Items->Strings[i] = nptInsCaption[static_cast<size_t>(i)];
    // The slot index is clamped to 0..15 before it indexes the list and the captions; -1 becomes
    // 0.
    const int slot = std::clamp(Dhoro3nptInsNumber, 0, 15);
    f->ListBox13->ItemIndex = slot;
    f->Edit28->Text = nptInsCaption[static_cast<size_t>(slot)];
    // 3
    f->RadioGroup1->ItemIndex = Kdg;
    f->RadioGroup2->ItemIndex = Ksisa;
    // 4 user points: exactly as held (fields keep fractions, the scroll bar the whole degree)
    for (int k = 0; k < 5; ++k) {
        const TUserPointRow row = UserPointRowOf(k);
        f->UserType(k)->ItemIndex = row.Type;
        f->UserSign(k)->ItemIndex = row.Sign;
        f->UserBar(k)->Position = row.ScrollBar;
        f->UserDegree(k)->Text = row.Degree;
        f->UserLatitude(k)->Text = row.Latitude;
        f->EnableUserRow(k, row.InputsEnabled);
    }
    // Called directly because Edit1Change is muted while loading; it takes all five rows and fills
    // their text columns.
    f->UserPoint();
    // 5
    f->StringGrid1->Invalidate();
    f->StringGrid2->Invalidate();
    // 6 orbs
    f->FillOrbGrid();
    f->Label3->Caption = LanguageDataStr[383];
    f->Label6->Caption = LanguageDataStr[384];
    for (vcl::TLabel* l : {f->Label7, f->Label21}) l->Caption = LanguageDataStr[385];
    for (vcl::TLabel* l : {f->Label10, f->Label22}) l->Caption = LanguageDataStr[386];
    for (vcl::TLabel* l : {f->Label11, f->Label16, f->Label23, f->Label25}) l->Caption = LanguageDataStr[387];
    for (vcl::TLabel* l : {f->Label15, f->Label24, f->Label26, f->Label14}) l->Caption = LanguageDataStr[388];
    f->Label27->Caption = AspectGlyphSide[25] + AspectGlyphSide[26];
    f->Label28->Caption = LanguageDataStr[385];
    f->Label29->Caption = LanguageDataStr[386];
    // 7 aspect colour grid
    f->StringGrid4->Visible = false;
    for (int k = 0; k < 26; ++k) f->StringGrid4->Cells[k + 1][0] = AspectGlyphSide[static_cast<size_t>(k + 1)];
    f->StringGrid4->Cells[0][1] = LanguageDataStr[400];
    f->StringGrid4->Cells[0][2] = LanguageDataStr[385];
    f->StringGrid4->Cells[0][3] = LanguageDataStr[400];
    f->StringGrid4->Cells[0][4] = LanguageDataStr[386];
    f->StringGrid4->Visible = true;
    f->Form701Image1Draw();
    // 8 calculation
    const int tab = std::clamp(ChartTabNumber, 0, 100);
    f->RadioGroup10->ItemIndex = KChartV[tab].TIHOUSE;
    f->RadioGroup11->ItemIndex = KChartV[tab].TIPROG;
    // Any TITRAN other than 0 shows as item 1, and RadioGroup12Click stores item 1 as 5; a held 3,
    // for example, shows as item 1 and becomes 5 once the group is clicked.
    f->RadioGroup12->ItemIndex = KChartV[tab].TITRAN == 0 ? 0 : 1;
    f->RadioGroup8->ItemIndex = KBUNTEN;
    f->RadioGroup6->ItemIndex = KGouseitype;
    f->RadioGroup7->ItemIndex = Knodemode;
    // 9 epoch
    const TEpochBars bars = EpochBarsOf(KSyunbuntenTime);
    f->ScrollBar4->Position = bars.Century;
    f->ScrollBar5->Position = bars.Year;
    f->ScrollBar6->Position = bars.Month;
    f->StaticText10->Caption = EpochTextOf(KSyunbuntenTime);
    // The epoch bars, text and reset buttons are usable only when item 4 (固定春分点) is chosen.
    f->EnableEpochControls(KBUNTEN == 4);
    // 10-12
    f->RadioGroup14->ItemIndex = kFastChartType;
    f->RadioGroup15->ItemIndex = StartSizeItem(kChartWindoeX, kChartWindoeY);
    f->RadioGroup9->ItemIndex = kGamenBunkatu;
    // 13
    f->Edit8->Text = Num(TokOrbW);
    f->Edit9->Text = Num(TokOrbT);
    // The degree-range fields show their values less 1: TpkOrbW = 4 shows as "3".
    f->Edit10->Text = Num(TpkOrbW - 1);
    f->Edit11->Text = Num(TpkOrbT - 1);
    // 14
    f->CheckBox3->Checked = TabNameAuto != 1;
    f->CheckBox1->Checked = KDATAoutview != 0;
    f->CheckBox2->Checked = KDATAdiscover != 0;
    f->Loading = false;
}

// ---------------------------------------------------------------- commands

TSetteiDialogValues TForm701::DialogValues() const
{
    // Takes a snapshot of every typed or scrolled value that DialogValuesProblem checks, so that
    // checking and storing use the same figures.
    TSetteiDialogValues v;
    v.ScrollBar4 = ScrollBar4->Position;
    v.ScrollBar5 = ScrollBar5->Position;
    v.ScrollBar6 = ScrollBar6->Position;
    v.Edit8 = Edit8->Text;
    v.Edit9 = Edit9->Text;
    v.Edit10 = Edit10->Text;
    v.Edit11 = Edit11->Text;
    // Column 0 holds labels, so orb columns 1..10 go to OrbCells indices 0..9 for each of the six
    // rows.
    for (int row = 0; row < 6; ++row)
        for (int col = 1; col <= 10; ++col)
            v.OrbCells[static_cast<size_t>(row)][static_cast<size_t>(col - 1)] = StringGrid5->Cells[col][row]();
    for (int k = 0; k < 5; ++k) {
        v.UserKind[static_cast<size_t>(k)] = UserType(k)->ItemIndex;
        v.UserDegree[static_cast<size_t>(k)] = UserDegree(k)->Text;
        v.UserLatitude[static_cast<size_t>(k)] = UserLatitude(k)->Text;
    }
    return v;
}

bool TForm701::DialogValuesTaken()
{
    const TSetteiDialogValues values = DialogValues();
    // An empty text means no problem. Otherwise the message is shown and nothing at all is stored.
    const std::string problem = DialogValuesProblem(values);
    if (!problem.empty()) {
        vcl::ShowMessage(problem);
        return false;
    }
    BaseSetteiRestore(values);
    return true;
}

void TForm701::Button38Click(vcl::TObject*)
{
    // The dialog closes only when the values were taken; after a rejected value it stays open.
    if (!DialogValuesTaken()) return;
    ModalResult = 1;
}

void TForm701::Button14Click(vcl::TObject* Sender)
{
    if (!DialogValuesTaken()) return;
    // The chart is redrawn through the hook only after the values were taken.
    if (Form701ChartApply) Form701ChartApply(Sender);
}

void TForm701::Button36Click(vcl::TObject*)
{
    // InsFastSet and the white preset into the live colours, then into the working copies, so
    // that the controls show the factory settings and 決定 keeps them.
    InsFactoryDefaults();
    BaseSetteiBakup();
    Form701Set();
    Stringgrid46View();
}

// 中止 closes without taking the fields. Choices already written to the working values stay there.
void TForm701::Button33Click(vcl::TObject*) { ModalResult = 1; }

void TForm701::ListBox13Click(vcl::TObject*)
{
    const int i = ListBox13->ItemIndex;
    // ItemIndex is -1 when nothing is selected; then neither the caption field nor the slot number
    // changes.
    if (i < 0 || i > 15) return;
    Edit28->Text = nptInsCaption[static_cast<size_t>(i)];
    Dhoro3nptInsNumber = i;
}

void TForm701::Button40Click(vcl::TObject*)
{
    const int i = ListBox13->ItemIndex;
    // Without a selection the current slot number is read. The result is not checked, and the
    // controls are reloaded either way.
    if (i >= 0 && i <= 15) Dhoro3nptInsNumber = i;
    (void)Dhoro3nptInsRead(Dhoro3nptInsNumber);
    Form701Set();
    Stringgrid46View();
}

void TForm701::Button41Click(vcl::TObject*)
{
    const std::string t = Edit28->Text;
    const int n = std::clamp(Dhoro3nptInsNumber, 0, 15);
    const std::string file = Dhoro3nptInsFilename(n);
    const std::string msg = LanguageDataStr[450] + "\n" + LanguageDataStr[451] + t + "\n" + LanguageDataStr[452] + file +
                            "\n" + LanguageDataStr[453];
    // Answering No leaves the slot, its caption and the working values as they were.
    if (vcl::MessageDlg(msg, vcl::mtConfirmation, vcl::mbYesNo) != vcl::mrYes) return;
    // The check runs after the confirmation; a rejected field stops the save before any caption or
    // file is written.
    if (!DialogValuesTaken()) return;
    // The caption is stored and listed first, then the slot file and the caption file are written,
    // each result unchecked.
    nptInsCaption[static_cast<size_t>(n)] = t;
    ListBox13->Items->Strings[n] = t;
    (void)Dhoro3nptInsWrite(n);
    (void)Dhoro3nptInsCaptionWrite();
}

// ---------------------------------------------------------------- choices

void TForm701::RadioGroup1Click(vcl::TObject*)
{
    if (Loading) return;
    Kdg = RadioGroup1->ItemIndex;
    // The display format changes how the user points read, so their text columns are rebuilt.
    UserPoint();
}
void TForm701::RadioGroup2Click(vcl::TObject*)
{
    if (!Loading) Ksisa = static_cast<uint8_t>(RadioGroup2->ItemIndex);
}
void TForm701::RadioGroup6Click(vcl::TObject*)
{
    if (!Loading) KGouseitype = RadioGroup6->ItemIndex;
}
void TForm701::RadioGroup7Click(vcl::TObject*)
{
    if (!Loading) Knodemode = static_cast<uint8_t>(RadioGroup7->ItemIndex);
}
void TForm701::RadioGroup8Click(vcl::TObject*)
{
    if (Loading) return;
    KBUNTEN = static_cast<uint8_t>(RadioGroup8->ItemIndex);
    EnableEpochControls(KBUNTEN == 4);
}
void TForm701::RadioGroup9Click(vcl::TObject*)
{
    if (!Loading) kGamenBunkatu = RadioGroup9->ItemIndex;
}
void TForm701::RadioGroup10Click(vcl::TObject*)
{
    if (!Loading) KChartV[std::clamp(ChartTabNumber, 0, 100)].TIHOUSE = static_cast<uint8_t>(RadioGroup10->ItemIndex);
}
void TForm701::RadioGroup11Click(vcl::TObject*)
{
    if (!Loading) KChartV[std::clamp(ChartTabNumber, 0, 100)].TIPROG = static_cast<uint8_t>(RadioGroup11->ItemIndex);
}
void TForm701::RadioGroup12Click(vcl::TObject*)
{
    // Item 1 (Reverse) is stored as 5 and item 0 as 0, the values Form701Set maps back.
    if (!Loading) KChartV[std::clamp(ChartTabNumber, 0, 100)].TITRAN = RadioGroup12->ItemIndex == 1 ? 5 : 0;
}
void TForm701::RadioGroup14Click(vcl::TObject*)
{
    if (!Loading) kFastChartType = RadioGroup14->ItemIndex;
}
void TForm701::RadioGroup15Click(vcl::TObject*)
{
    if (Loading) return;
    const int i = RadioGroup15->ItemIndex;
    // Items 0..5 take a preset size, 6 the maximised marker in both sides, and 7 the chart
    // window's current outer size through the hook. Without the hook item 7 changes nothing.
    if (i >= 0 && i <= 5) {
        kChartWindoeX = ChartSizePresets[static_cast<size_t>(i)].Width;
        kChartWindoeY = ChartSizePresets[static_cast<size_t>(i)].Height;
    } else if (i == 6) {
        kChartWindoeX = MaximisedChartSize;
        kChartWindoeY = MaximisedChartSize;
    } else if (i == 7 && Form701ChartOuterSize) {
        Form701ChartOuterSize(kChartWindoeX, kChartWindoeY);
    }
}
void TForm701::CheckBox1Click(vcl::TObject*)
{
    if (!Loading) KDATAoutview = CheckBox1->Checked ? 1 : 0;
}
void TForm701::CheckBox2Click(vcl::TObject*)
{
    if (!Loading) KDATAdiscover = CheckBox2->Checked ? 1 : 0;
}
void TForm701::CheckBox3Click(vcl::TObject*)
{
    if (!Loading) TabNameAuto = CheckBox3->Checked ? 0 : 1;
}

// ---------------------------------------------------------------- epoch

void TForm701::ScrollBar4Change(vcl::TObject*)
{
    if (Loading) return;
    // The date text is rebuilt from the three bar positions.
    StaticText10->Caption = EpochText({ScrollBar4->Position, ScrollBar5->Position, ScrollBar6->Position});
}

void TForm701::Button12Click(vcl::TObject*)
{
    ScrollBar4->Position = EpochResetBars.Century;
    ScrollBar5->Position = EpochResetBars.Year;
    ScrollBar6->Position = EpochResetBars.Month;
    // Called directly because setting a bar to the position it already holds fires no change, and
    // the text would then stay stale.
    ScrollBar4Change(ScrollBar4);
}

void TForm701::Button27Click(vcl::TObject*)
{
    ScrollBar4->Position = 2;
    // The same positions the constructor gives the three bars.
    ScrollBar5->Position = 94;
    ScrollBar6->Position = 6;
    ScrollBar4Change(ScrollBar4);
}

void TForm701::EnableEpochControls(bool on)
{
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{StaticText10, ScrollBar4, ScrollBar5, ScrollBar6, Button12, Button27})
        c->Enabled = on;
}

// ---------------------------------------------------------------- colour presets

void TForm701::ApplyPreset(const std::string& fileName)
{
    StringGrid4->Visible = false;
    (void)ReadColor(BaseSettei.SYSTEMDAT + fileName);
    StringGrid4->Visible = true;
    // The controls, preview and colour grids are reloaded so they show whatever the preset
    // changed.
    Form701Set();
    Form701Image1Draw();
    Stringgrid46View();
}

void TForm701::Button21Click(vcl::TObject*) { ApplyPreset(ColorWhiteFileName()); }
void TForm701::Button22Click(vcl::TObject*) { ApplyPreset(ColorBlueFileName()); }
void TForm701::Button23Click(vcl::TObject*) { ApplyPreset(ColorBlackFileName()); }

void TForm701::Button28Click(vcl::TObject*)
{
    for (int k = 0; k < 26; ++k) {
        // Hard aspects get wide lines dash-dot-dot (4) and tight lines dash (1); the others get
        // wide dot (2) and tight solid (0).
        const bool hard = HardAspectFlag[static_cast<size_t>(k)] != 0;
        Kcaline[k][0] = hard ? 4 : 2;
        Kcaline[k][1] = hard ? 1 : 0;
    }
    Stringgrid46View();
}

void TForm701::Button29Click(vcl::TObject*)
{
    for (int k = 0; k < 26; ++k) {
        // Every kind gets dotted (2) wide lines and solid (0) tight lines, whatever colour it has.
        Kcaline[k][0] = 2;
        Kcaline[k][1] = 0;
    }
    Stringgrid46View();
}

void TForm701::RepaintPointGrids()
{
    StringGrid1->Invalidate();
    StringGrid2->Invalidate();
}

void TForm701::Stringgrid3View()
{
    Form701Image1Draw();
    StringGrid3->Invalidate();
}

void TForm701::FillOrbGrid()
{
    // Any open edit ends first, and orbEditCol_ = -1 keeps the refill from writing through the
    // editor.
    if (OrbEditor) {
        orbEditCol_ = -1;
        OrbEditor->Visible = false;
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 11; ++c) StringGrid5->Cells[c][r] = OrbGridCellText(c, r);
}

void TForm701::OpenOrbEditor(int col, int row)
{
    // Only data cells (columns 1..10, rows 0..5) are editable.
    if (col < 1 || col > 10 || row < 0 || row > 5) return;
    const vcl::TRect r = StringGrid5->CellRect(col, row);
    // Half the gap between outer and client width is the border on one side; it converts the cell
    // rectangle to the page's coordinates.
    const int frame = (StringGrid5->Width - StringGrid5->ClientWidth) / 2;
    orbEditCol_ = -1;  // filling the editor is no edit
    // The editor is placed over the cell one pixel higher and a little larger, so it covers the
    // cell and its grid lines.
    OrbEditor->SetBounds(StringGrid5->Left + frame + r.Left, StringGrid5->Top + frame + r.Top - 1,
                         r.Right - r.Left + OrbGridLineWidth, r.Bottom - r.Top + OrbGridLineWidth + 2);
    OrbEditor->Text = StringGrid5->Cells[col][row]();
    // The column is set only after Text, so filling the editor is not written back.
    orbEditCol_ = col;
    orbEditRow_ = row;
    OrbEditor->Visible = true;
    OrbEditor->BringToFront();
    OrbEditor->SetFocus();
    OrbEditor->SelectAll();
}

void TForm701::StringGrid5SetEditText(int ACol, int ARow, const std::string& Value)
{
    // The rule is given the text first; the cell then shows exactly what was typed.
    OrbGridSetEditText(ACol, ARow, Value);
    StringGrid5->Cells[ACol][ARow] = Value;
}

void TForm701::Stringgrid46View()
{
    Form701Image1Draw();
    StringGrid4->Invalidate();
    StringGrid6->Invalidate();
}

void TForm701::Form701Image1Draw()
{
    vcl::TCanvas* cv = Image1->Canvas;
    // The whole preview is cleared to the chart background before the five rows are drawn.
    cv->Brush->Color = KChartColor.Back;
    cv->FillRect(vcl::Bounds(0, 0, Image1->Width, Image1->Height));
    cv->Font->Name = "ＭＳ ゴシック";
    cv->Font->Height = 12;
    auto frame = [cv](const vcl::TRect& r) {
        cv->Brush->Color = KChartColor.Line;
        cv->FrameRect(r);
    };
    // Rows N1, N2, P1, P2, Ｔ: the first person's points on every ring, the second's on N and P.
    for (int row = 0; row < 5; ++row) {
        // The ring and the first point index follow the same mapping PreviewDrop uses, so a drop
        // lands on the cell shown.
        const int ring = row / 2;
        const int first = (row == 1 || row == 3) ? 24 : 0;
        for (int j = 0; j < 24; ++j) {
            // Point j sits in column j + 1 at x = 20*(j+1); column 0 at x = 0 holds the row label.
            const vcl::TRect cell = vcl::Bounds(PreviewCellSize * (j + 1), PreviewCellSize * row, PreviewCellSize, PreviewCellSize);
            const int32_t colour = KChartColor.Plans[static_cast<size_t>(first + j)][static_cast<size_t>(ring)];
            cv->Brush->Color = KChartColor.Back;
            cv->Pen->Color = colour;
            cv->Font->Color = colour;
            cv->Rectangle(cell);
            cv->Brush->Style = vcl::bsClear;
            // The glyph is PointGlyph[j] on both halves, so rows N2 and P2 repeat the glyphs of N1
            // and P1 in their own colours.
            cv->TextOut(cell.Left + 1, cell.Top + 1, PointGlyph[j]);
            cv->Brush->Style = vcl::bsSolid;
            frame(cell);
        }
        const vcl::TRect label = vcl::Bounds(0, PreviewCellSize * row, PreviewCellSize, PreviewCellSize);
        cv->Brush->Color = KChartColor.Back;
        // Label cells are drawn in the general point colour Plan, not a per-point colour.
        cv->Pen->Color = KChartColor.Plan;
        cv->Font->Color = KChartColor.Plan;
        cv->FillRect(label);
        cv->TextOut(label.Left + 1, label.Top + 1, PointGridRowLabel[static_cast<size_t>(row)]);
        frame(label);
    }
    Image1->Invalidate();
}

void TForm701::ChartColorButton(int32_t& member, bool pointColours)
{
    // The dialog starts at the current colour. Cancel keeps it, and the grids are repainted either
    // way.
    ColorDialog1->Color = member;
    if (ColorDialog1->Execute()) {
        member = ColorDialog1->Color;
        if (pointColours) SetAllPointColors();
    }
    Stringgrid46View();
}

// ---------------------------------------------------------------- user points

void TForm701::EnableUserRow(int k, bool on)
{
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{UserSign(k), UserDegree(k), UserBar(k), UserLatitude(k), UserRaDc(k)})
        SetEnabledText(c, on);
}

void TForm701::UserTypeClick(int k)
{
    if (Loading) return;
    const int i = UserType(k)->ItemIndex;
    // A negative ItemIndex is stored as type 0; only type 1 leaves the row's inputs enabled.
    KUserPointT[static_cast<size_t>(k)] = static_cast<uint8_t>(std::max(0, i));
    EnableUserRow(k, i == 1);
}

void TForm701::Edit1Change(vcl::TObject*)
{
    if (!Loading) UserPoint();
}

void TForm701::ScrollBar1Change(vcl::TObject*)
{
    if (Loading) return;
    for (int k = 0; k < 5; ++k) {
        // The text is rewritten only when it differs, so each real change fires one Edit1Change
        // and UserPoint. Example: bar 17 writes "17" over "17.5".
        const std::string t = std::to_string(static_cast<int>(UserBar(k)->Position));
        if (UserDegree(k)->Text() != t) UserDegree(k)->Text = t;
    }
}

void TForm701::UserPoint()
{
    // All five rows are taken before any text column is written.
    for (int k = 0; k < 5; ++k) UserPointTake(k, UserSign(k)->ItemIndex, UserDegree(k)->Text, UserLatitude(k)->Text);
    for (int k = 0; k < 5; ++k) UserRaDc(k)->Caption = UserPointText(k);
}

// ---------------------------------------------------------------- expert mode

void TForm701::ShowExpertControls(bool on)
{
    CheckBox1->Visible = on;
    CheckBox2->Visible = on;
    Button30->Visible = on;
    if (Form701ChartHiddenButtons) Form701ChartHiddenButtons(on);
}

void TForm701::TabSheet4MouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState Shift, int, int)
{
    // Only clicks made while Shift, Ctrl and Alt are all held count.
    if (!(Shift.Contains(vcl::ssShift) && Shift.Contains(vcl::ssCtrl) && Shift.Contains(vcl::ssAlt))) return;
    ++HiddenClickCount;
    // From the sixth such click on, every click asks for the code. Cancelling or a wrong code sets
    // the count back to 0; a matching code leaves it above 5.
    if (HiddenClickCount > 5) {
        std::string typed;
        if (!vcl::InputQuery("パスワード入力", "Pass", typed)) {
            HiddenClickCount = 0;
        } else if (!ExpertCodeMatches(typed)) {
            HiddenClickCount = 0;
            // A code typed against a damaged file is never wrong for the reason it seems.
            if (const std::string problem = ExpertCodeFileProblem(); !problem.empty()) vcl::ShowMessage(problem);
        }
        // The typed characters are overwritten with zero bytes before the string goes out of
        // scope.
        typed.assign(typed.size(), '\0');
    }
    // The expert controls are shown only while the count is above 5 and hidden again once it drops
    // back to 0.
    ShowExpertControls(HiddenClickCount > 5);
}

void TForm701::Button30Click(vcl::TObject*)
{
    // With no hook installed, the button does nothing.
    if (Form701ChartWriteAspectData) Form701ChartWriteAspectData();
}

}  // namespace TEV64nptKZ701settei
