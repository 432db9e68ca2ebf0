/*
 * Builds the one-wheel settings window and wires its four pages to the live settings. Each edit
 * calls a rule from settings_rules or writes a live field, then calls Changed, which copies the
 * live state into HoronSettei. Form701Set goes the other way, filling every control from the live
 * state with Filling set, so the change events it triggers write nothing. Colours move by drag and
 * drop from the palette and the line samples, through HoverIndex and DraggedColour. Apply
 * recomputes the chart, Close writes the settings file and 初期化 loads the defaults; ShowSettings
 * creates, fills, shows modally and deletes the window.
 */
#include "horoscope_small/settings_window/form701.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/TEV64vmqxcommA1.h"
#include "core/text.h"
#include "dialogs/date_entry.h"
#include "horoscope/settings/color_presets.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/live_settings.h"
#include "horoscope_small/settings_file.h"
#include "horoscope_small/settings_rules.h"
#include "horoscope_small/wheel_geometry.h"
#include "platform/rtl/numbers.h"
#include "platform/vcl/form_build.h"  // Make, MakeButton, MakeGrid, ... (found through their vcl arguments)

namespace TEV64horon701settei {

using namespace TEV64horon001;

// The open window, if any. The constructor sets it, the destructor clears it only when it still
// points to that window, and the free Form701Set checks it.
TForm701* Form701 = nullptr;
// Called, when set, after Apply and after Close.
std::function<void()> Form701ChartWrite;
// Colours of the palette grid; only entry 0 is ever replaced, by the その他 button's dialog.
TPalette Palette = PaletteFactoryColours;
// The palette entry last under the pointer or pressed; the start of a drag reads the colour from
// it.
int32_t HoverIndex = 0;
// The colour that a drop on the aspect grid or on the chart colour list writes.
vcl::TColor DraggedColour = vcl::clBlack;

namespace {

// Pixel layout of the grids.
constexpr int PointCellHeight = 21;
constexpr int AspectRowHeight = 30;
constexpr int ColourLabelWidth = 36;
// Row 0 holds the aspect labels; rows 1..4 are wide colour, wide line, tight colour and tight
// line, as the row labels written by Form701Set say.
constexpr std::array<int, 5> ColourRowHeights{36, 18, 60, 18, 60};
constexpr int PaletteCell = 27;
constexpr int ChartColourCellWidth = 40;
constexpr int ChartColourRowHeight = 26;
constexpr int ChartColourLineWidth = 2;
// ColourListDropRow finds the row of a drop with ChartColourRowPitch, and the five colour buttons
// are placed at the same pitch. Rows drawn at another height would send a drop to the wrong
// colour.
static_assert(ChartColourRowHeight + ChartColourLineWidth == ChartColourRowPitch, "drops follow the rows drawn");
constexpr int ButtonHeight = 24;
// Background of a field whose text is not taken.
constexpr vcl::TColor RefusedFieldColour = 0xC0C0FF;

}  // namespace

// ---------------------------------------------------------------- layout

TForm701::TForm701(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form701";
    Caption = "１重円の設定";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = -15;
    Font->Charset = 128;
    ClientWidth = 634;
    ClientHeight = 444;

    PageControl1 = Make<vcl::TPageControl>(this, this, "PageControl1", 0, 0, 545, 444);
    TabSheet1 = MakeTabSheet(this, PageControl1, "TabSheet1", "　表示設定　");
    TabSheet2 = MakeTabSheet(this, PageControl1, "TabSheet2", "　座相設定　");
    TabSheet3 = MakeTabSheet(this, PageControl1, "TabSheet3", "　表示色設定　");
    TabSheet5 = MakeTabSheet(this, PageControl1, "TabSheet5", "　計算設定　");
    // The pages must be built before the Esc handlers below, which read Button1..Button6, the
    // buttons MakeDisplayPage creates.
    MakeDisplayPage();
    MakeAspectPage();
    MakeColourPage();
    MakeCalculationPage();

    Button38 = MakeButton(this, this, "Button38", "閉じる", 553, 30, 76, 28);
    Button14 = MakeButton(this, this, "Button14", "適　用", 553, 64, 76, 28);
    Button36 = MakeButton(this, this, "Button36", "初期化", 553, 98, 76, 28);
    Button33 = MakeButton(this, this, "Button33", "中　止", 553, 132, 76, 28);
    Button38->OnClick = [this](vcl::TObject* s) { Button38Click(s); };
    Button14->OnClick = [this](vcl::TObject* s) { Button14Click(s); };
    Button36->OnClick = [this](vcl::TObject* s) { Button36Click(s); };
    Button33->OnClick = [this](vcl::TObject* s) { Button33Click(s); };

    // Esc closes from the form itself, the six point buttons and the two point grids.
    auto escape = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnKeyUp = escape;
    for (vcl::TButton* b : {Button1, Button2, Button3, Button4, Button5, Button6}) b->OnKeyUp = escape;

    // Registered only once every control exists, so the free Form701Set never reaches a half-built
    // window.
    Form701 = this;
}

TForm701::~TForm701()
{
    if (Form701 == this) Form701 = nullptr;
}

void TForm701::MakeDisplayPage()
{
    vcl::TTabSheet* p = TabSheet1;
    StaticText1 = MakeText(this, p, "StaticText1", "チャート表示", 8, 12, 140);
    Button1 = MakeButton(this, p, "Button1", "全表示", 310, 8, 70, ButtonHeight);
    Button2 = MakeButton(this, p, "Button2", "標準", 384, 8, 70, ButtonHeight);
    Button3 = MakeButton(this, p, "Button3", "非表示", 458, 8, 70, ButtonHeight);
    // Column 0 is empty and columns 1..24 show points 0..23, which is why keys use Col - 1 and
    // clicks go through PointAt.
    StringGrid1 = MakeGrid(this, p, "StringGrid1", 8, 38, 25, 1, PointCellWidth, PointCellHeight, 0, 1, 0);
    // GridDraw paints the cells from the flags, not from cell text.
    StringGrid1->DefaultDrawing = false;
    FitGrid(StringGrid1);
    StaticText2 = MakeText(this, p, "StaticText2", "座 相 表 示", 8, 86, 140);
    Button4 = MakeButton(this, p, "Button4", "全表示", 310, 82, 70, ButtonHeight);
    Button5 = MakeButton(this, p, "Button5", "標準", 384, 82, 70, ButtonHeight);
    Button6 = MakeButton(this, p, "Button6", "非表示", 458, 82, 70, ButtonHeight);
    StringGrid2 = MakeGrid(this, p, "StringGrid2", 8, 112, 25, 1, PointCellWidth, PointCellHeight, 0, 1, 0);
    StringGrid2->DefaultDrawing = false;
    FitGrid(StringGrid2);
    RadioGroup1 = MakeGroup(this, p, "RadioGroup1", "数値表示設定", 8, 160, 200, 72, {"小数表示", "度分表示"});
    RadioGroup1->OnClick = [this](vcl::TObject*) {
        // Filling skips the write while Form701Set sets the index; -1 means no item is chosen.
        if (Filling || RadioGroup1->ItemIndex() < 0) return;
        DegreeFormat = RadioGroup1->ItemIndex();
        Changed();
    };

    for (vcl::TStringGrid* g : {StringGrid1, StringGrid2}) {
        const bool points = g == StringGrid1;
        g->OnDrawCell = [this, g](vcl::TObject*, int c, int, vcl::TRect r, vcl::TGridDrawState st) {
            GridDraw(g, c, r, st);
        };
        // Both grids redraw, because a display click also changes the point's line flag, which the
        // second grid shows. A refused toggle (the empty column, or a line click on a hidden
        // point) neither redraws nor calls Changed.
        auto toggle = [this, points](int k) {
            if (!(points ? PointFlagToggle(k) : LineFlagToggle(k))) return;
            StringGrid1->Invalidate();
            StringGrid2->Invalidate();
            Changed();
        };
        g->OnMouseUp = [toggle](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int) {
            toggle(PointAt(x));
        };
        g->OnKeyUp = [this, g, toggle](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) {
            if (k == vcl::VK_SPACE) {
                // Space toggles the point of the focused column; any other key goes to FormKeyUp,
                // so Esc closes from either grid.
                if (g->Col() >= 1) toggle(g->Col() - 1);
                return;
            }
            FormKeyUp(s, k, sh);
        };
    }
    // Button i + 1 gets number i + 1 of PointGridButton: 1..3 act on the display grid, 4..6 on the
    // line grid.
    const std::array<vcl::TButton*, 6> buttons{Button1, Button2, Button3, Button4, Button5, Button6};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->OnClick = [this, i](vcl::TObject*) {
            PointGridButton(static_cast<int32_t>(i) + 1);
            StringGrid1->Invalidate();
            StringGrid2->Invalidate();
            Changed();
        };
}

void TForm701::MakeAspectPage()
{
    vcl::TTabSheet* p = TabSheet2;
    StringGrid3 = MakeGrid(this, p, "StringGrid3", 8, 12, 27, 1, AspectCellWidth, AspectRowHeight, 0, 1, 0);
    StringGrid3->DefaultDrawing = false;
    // Must equal AspectLabelWidth, which AspectGridClick uses to find the column under a click.
    StringGrid3->ColWidths[0] = AspectLabelWidth;
    FitGrid(StringGrid3);
    Button15 = MakeButton(this, p, "Button15", "全", 8, 56, 60, ButtonHeight);
    Button16 = MakeButton(this, p, "Button16", "一種", 74, 56, 60, ButtonHeight);
    Button18 = MakeButton(this, p, "Button18", "HN=12", 140, 56, 70, ButtonHeight);
    Button17 = MakeButton(this, p, "Button17", "無", 216, 56, 60, ButtonHeight);

    GroupBox1 = Make<vcl::TGroupBox>(this, p, "GroupBox1", 8, 96, 520, 136);
    GroupBox1->Caption = "許容度";
    // Four fields for each class (wide approaching and separating, tight the same), two for the
    // parallels.
    const std::array<int, 10> left{12, 56, 108, 152, 212, 256, 308, 352, 420, 468};
    const char* names[10] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    for (int i = 0; i < 10; ++i) {
        auto* e = Make<vcl::TEdit>(this, GroupBox1, names[i], left[static_cast<std::size_t>(i)], 98, 40, 24);
        OrbEdits[static_cast<std::size_t>(i)] = e;
        // A text that is no orb leaves the orb as it was; the field shows it is not taken and,
        // when it is left so, says why and shows the orb in force again.
        e->OnChange = [this, i, e](vcl::TObject*) {
            // Text that OrbFromText refuses only colours the field; Orbs[i] and HoronSettei change
            // only for a number within 0..180. While Filling, the text is the orb already in
            // force.
            if (Filling) return;
            double orb = 0;
            const bool taken = OrbFromText(e->Text(), orb);
            e->Color = taken ? vcl::clWindow : RefusedFieldColour;
            if (!taken) return;
            Orbs[static_cast<std::size_t>(i)] = orb;
            Changed();
        };
        e->OnExit = [this, e](vcl::TObject*) {
            // On leaving a field that still holds refused text, OrbEditSet puts back the orbs in
            // force and the normal colour, and the message, when a message function is set, says
            // what the field takes.
            if (double orb = 0; Filling || OrbFromText(e->Text(), orb)) return;
            OrbEditSet();
            if (ShowChartMessage) ShowChartMessage(OrbRefusedMessage);
        };
    }
    Edit1 = OrbEdits[0], Edit2 = OrbEdits[1], Edit3 = OrbEdits[2], Edit4 = OrbEdits[3], Edit5 = OrbEdits[4];
    Edit6 = OrbEdits[5], Edit7 = OrbEdits[6], Edit8 = OrbEdits[7], Edit9 = OrbEdits[8], Edit10 = OrbEdits[9];
    MakeLabel(this, GroupBox1, "", "メジャー", 72, 24);
    MakeLabel(this, GroupBox1, "", "マイナー", 272, 24);
    MakeLabel(this, GroupBox1, "", AspectGlyph(24) + " " + AspectGlyph(25), 452, 24);
    for (int group = 0; group < 2; ++group) {
        const int x = group == 0 ? 12 : 212;
        MakeLabel(this, GroupBox1, "", "ワイド", x + 20, 50);
        MakeLabel(this, GroupBox1, "", "タイト", x + 116, 50);
        for (int i = 0; i < 4; ++i)
            MakeLabel(this, GroupBox1, "", i % 2 == 0 ? "接近" : "離反", left[static_cast<std::size_t>(group * 4 + i)] + 5,
                      74);
    }
    MakeLabel(this, GroupBox1, "", "ワイド", 418, 74);
    MakeLabel(this, GroupBox1, "", "タイト", 466, 74);

    Button19 = MakeButton(this, p, "Button19", "接近", 8, 244, 76, ButtonHeight);
    Button20 = MakeButton(this, p, "Button20", "離反", 90, 244, 76, ButtonHeight);
    Button34 = MakeButton(this, p, "Button34", "初期化", 172, 244, 76, ButtonHeight);
    Button24 = MakeButton(this, p, "Button24", "出生用", 254, 244, 76, ButtonHeight);

    StringGrid3->OnDrawCell = [this](vcl::TObject*, int c, int, vcl::TRect r, vcl::TGridDrawState st) {
        DrawAspectGridCell(c, r, st);
    };
    StringGrid3->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int) {
        if (!AspectGridClick(x)) return;
        Stringgrid3View();
        Changed();
    };
    // The aspect grid does not close the window on Esc.
    StringGrid3->OnKeyUp = [this](vcl::TObject*, uint16_t& k, vcl::TShiftState) {
        if (k != vcl::VK_SPACE || StringGrid3->Col() < 1) return;
        if (AspectToggle(StringGrid3->Col() - 1)) {
            Stringgrid3View();
            Changed();
        }
    };
    for (auto [button, number] : {std::pair{Button15, 15}, std::pair{Button16, 16}, std::pair{Button17, 17},
                                  std::pair{Button18, 18}})
        button->OnClick = [this, number](vcl::TObject*) {
            AspectButton(number);
            Stringgrid3View();
            Changed();
        };
    for (auto [button, number] : {std::pair{Button19, 19}, std::pair{Button20, 20}, std::pair{Button24, 24},
                                  std::pair{Button34, 34}})
        button->OnClick = [this, number](vcl::TObject*) {
            // OrbEditSet shows the preset in the fields without their change events writing it
            // back.
            OrbButton(number);
            OrbEditSet();
            Changed();
        };
}

void TForm701::MakeColourPage()
{
    vcl::TTabSheet* p = TabSheet3;
    StaticText3 = MakeText(this, p, "StaticText3", "座相線の色と種類", 4, 4, 200);
    StringGrid4 = MakeGrid(this, p, "StringGrid4", 2, 24, 27, 5, AspectCellWidth, 18, 1, 1, 1);
    StringGrid4->DefaultDrawing = false;
    StringGrid4->ColWidths[0] = ColourLabelWidth;
    for (int r = 0; r < 5; ++r) StringGrid4->RowHeights[r] = ColourRowHeights[static_cast<std::size_t>(r)];
    FitGrid(StringGrid4);

    StaticText4 = MakeText(this, p, "StaticText4", "ドラック元", 4, 234, 120);
    // Sample i drops line style i: solid, dash, dot, dash-dot, dash-dot-dot, as the settings
    // number the styles.
    const char* samples[5] = {"―――――――", "- - - - - - -", "………………", "―･―･―･―", "―‥―‥―"};
    const char* sampleNames[5] = {"StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText34"};
    for (int i = 0; i < 5; ++i) {
        auto* t = MakeText(this, p, sampleNames[i], samples[i], 4, 256 + i * 28, 124, 22);
        t->BorderStyle = vcl::sbsSingle;
        // An automatic drag starts on a press; the drop handlers tell a sample from the palette by
        // comparing the source with LineSamples.
        t->DragMode = vcl::dmAutomatic;
        LineSamples[static_cast<std::size_t>(i)] = t;
    }
    StaticText30 = LineSamples[0], StaticText31 = LineSamples[1], StaticText32 = LineSamples[2];
    StaticText33 = LineSamples[3], StaticText34 = LineSamples[4];

    StringGrid5 = MakeGrid(this, p, "StringGrid5", 140, 234, PaletteSide, PaletteSide, PaletteCell, PaletteCell, 1, 0, 0);
    StringGrid5->DefaultDrawing = false;
    FitGrid(StringGrid5);
    // The press handler picks the colour under the pointer before the automatic drag carries it.
    StringGrid5->DragMode = vcl::dmAutomatic;
    Button13 = MakeButton(this, p, "Button13", "その他", 318, 234, 70, ButtonHeight);
    Button21 = MakeButton(this, p, "Button21", "白", 318, 264, 33, ButtonHeight);
    Button22 = MakeButton(this, p, "Button22", "黒", 355, 264, 33, ButtonHeight);

    StaticText5 = MakeText(this, p, "StaticText5", "表示色設定", 396, 234, 136);
    StringGrid6 = MakeGrid(this, p, "StringGrid6", 396, 254, 1, ChartColourRowCount, ChartColourCellWidth,
                           ChartColourRowHeight, ChartColourLineWidth, 0, 0);
    StringGrid6->DefaultDrawing = false;
    FitGrid(StringGrid6);
    const char* colourNames[5] = {"Button7", "Button8", "Button9", "Button10", "Button11"};
    const char* colourCaptions[5] = {"背景色", "線色", "数値色", "星座宮色", "感受点色"};
    vcl::TButton** colourButtons[5] = {&Button7, &Button8, &Button9, &Button10, &Button11};
    // Each button sits beside the colour row it sets, at the row pitch of StringGrid6.
    for (int i = 0; i < 5; ++i)
        *colourButtons[i] = MakeButton(this, p, colourNames[i], colourCaptions[i], 442,
                                       256 + i * (ChartColourRowHeight + ChartColourLineWidth), 90,
                                       ChartColourRowHeight);
    ColorDialog1 = new vcl::TColorDialog(this);

    StringGrid4->OnDrawCell = [this](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState st) {
        DrawColourGridCell(c, r, rect, st);
    };
    StringGrid6->OnDrawCell = [this](vcl::TObject*, int, int r, vcl::TRect rect, vcl::TGridDrawState) {
        // Row r is one of the five chart colours in TChartColourRow order; Back stands in before
        // the switch.
        int32_t colour = ChartColor.Back;
        switch (static_cast<TChartColourRow>(r)) {
        case TChartColourRow::Back: colour = ChartColor.Back; break;
        case TChartColourRow::Line: colour = ChartColor.Line; break;
        case TChartColourRow::Val: colour = ChartColor.Val; break;
        case TChartColourRow::Sign: colour = ChartColor.Sign; break;
        case TChartColourRow::Plan: colour = ChartColor.Plan; break;
        }
        StringGrid6->Canvas->Brush->Style = vcl::bsSolid;
        StringGrid6->Canvas->Brush->Color = colour;
        StringGrid6->Canvas->FillRect(rect);
    };
    StringGrid5->OnDrawCell = [this](vcl::TObject*, int c, int r, vcl::TRect rect, vcl::TGridDrawState) {
        StringGrid5->Canvas->Brush->Style = vcl::bsSolid;
        StringGrid5->Canvas->Brush->Color = Palette[static_cast<std::size_t>(PaletteEntryOfCell(c, r))];
        StringGrid5->Canvas->FillRect(rect);
    };
    StringGrid5->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) {
        StringGrid5MouseMove(s, sh, x, y);
    };
    StringGrid5->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        StringGrid5MouseDown(s, b, sh, x, y);
    };
    // Both grids accept any drag; the drop handlers decide what a source means.
    auto acceptAll = [](vcl::TObject*, vcl::TObject*, int, int, vcl::TDragState, bool& accept) { accept = true; };
    StringGrid4->OnDragOver = acceptAll;
    StringGrid6->OnDragOver = acceptAll;
    StringGrid4->OnDragDrop = [this](vcl::TObject* s, vcl::TObject* src, int x, int y) { StringGrid4DragDrop(s, src, x, y); };
    StringGrid6->OnDragDrop = [this](vcl::TObject* s, vcl::TObject* src, int x, int y) { StringGrid6DragDrop(s, src, x, y); };

    Button7->OnClick = [this](vcl::TObject*) { ChooseColour(ChartColor.Back); };
    Button8->OnClick = [this](vcl::TObject*) { ChooseColour(ChartColor.Line); };
    Button9->OnClick = [this](vcl::TObject*) { ChooseColour(ChartColor.Val); };
    Button10->OnClick = [this](vcl::TObject*) { ChooseColour(ChartColor.Sign); };
    Button11->OnClick = [this](vcl::TObject*) { ChooseColour(ChartColor.Plan); };
    Button13->OnClick = [this](vcl::TObject*) {
        // The dialog opens with the colour it had last.
        bool chosen = false;
        try {
            chosen = ColorDialog1->Execute();
        } catch (const std::exception&) {
            // A failing colour dialog leaves the palette as it was; there is nothing to report.
        }
        // Only a chosen colour replaces entry 0; the grid is redrawn either way.
        if (chosen) Palette[0] = ColorDialog1->Color;
        StringGrid5->Invalidate();
    };
    // The presets are read from the system-data folder through the member ReadColor below.
    Button21->OnClick = [this](vcl::TObject*) { ReadColor(BaseSettei.SYSTEMDAT + WhiteColourPreset); };
    Button22->OnClick = [this](vcl::TObject*) { ReadColor(BaseSettei.SYSTEMDAT + BlackColourPreset); };
}

void TForm701::MakeCalculationPage()
{
    vcl::TTabSheet* p = TabSheet5;
    // The item index is the house system number THO, 0..10.
    RadioGroup10 = MakeGroup(this, p, "RadioGroup10", "室形式", 8, 8, 176, 300,
                             {"Placidus", "Campanus", "Regiomontanus", "Egypt", "Koch", "Equal", "SolarSign", "Solar",
                              "Geodetic.Pla.", "Geodetic.Koch", "AsnSign"});
    RadioGroup7 = MakeGroup(this, p, "RadioGroup7", "ノード設定", 192, 8, 176, 100, {"真平均位置", "真位置", "平均位置"});
    GroupBox2 = Make<vcl::TGroupBox>(this, p, "GroupBox2", 192, 116, 340, 196);
    GroupBox2->Caption = "春分点設定";
    // The item index is BUNTEN, 0..4; item 4, 固定, enables the epoch controls.
    RadioGroup8 = MakeGroup(this, GroupBox2, "RadioGroup8", "", 8, 20, 96, 164, {"真幾", "平幾", "真視", "平視", "固定"});
    StaticText10 = MakeText(this, GroupBox2, "StaticText10", "", 112, 26, 218, 22);
    StaticText10->BorderStyle = vcl::sbsSunken;
    Label1 = MakeLabel(this, GroupBox2, "Label1", "100年", 112, 62);
    Label2 = MakeLabel(this, GroupBox2, "Label2", "1年", 112, 90);
    Label3 = MakeLabel(this, GroupBox2, "Label3", "１月", 112, 118);
    ScrollBar4 = Make<vcl::TScrollBar>(this, GroupBox2, "ScrollBar4", 164, 62, 166, 18);
    // The limits are those EpochBarsOf holds each bar within, so any bars it returns can be shown.
    ScrollBar4->SetParams(0, EpochCenturyMin, EpochCenturyMax);
    ScrollBar5 = Make<vcl::TScrollBar>(this, GroupBox2, "ScrollBar5", 164, 90, 166, 18);
    ScrollBar5->SetParams(0, 0, 99);
    ScrollBar6 = Make<vcl::TScrollBar>(this, GroupBox2, "ScrollBar6", 164, 118, 166, 18);
    ScrollBar6->SetParams(1, 1, 12);
    for (vcl::TScrollBar* b : {ScrollBar4, ScrollBar5, ScrollBar6}) {
        b->Kind = vcl::sbHorizontal;
        // All three bars share one handler, which reads all three positions on any change.
        b->OnChange = [this](vcl::TObject* s) { ScrollBar4Change(s); };
    }
    Button12 = MakeButton(this, GroupBox2, "Button12", "ﾘｾｯﾄ", 164, 152, 78, ButtonHeight);
    Button23 = MakeButton(this, GroupBox2, "Button23", "ﾘｾｯﾄ", 252, 152, 78, ButtonHeight);
    Button12->Hint = "128年1月";
    Button23->Hint = "294年6月";
    Button12->ShowHint = true;
    Button23->ShowHint = true;

    RadioGroup10->OnClick = [this](vcl::TObject*) {
        if (Filling || RadioGroup10->ItemIndex() < 0) return;
        THO = static_cast<uint8_t>(RadioGroup10->ItemIndex());
        Changed();
    };
    RadioGroup7->OnClick = [this](vcl::TObject*) {
        if (Filling || RadioGroup7->ItemIndex() < 0) return;
        NOD = static_cast<uint8_t>(RadioGroup7->ItemIndex());
        Changed();
    };
    RadioGroup8->OnClick = [this](vcl::TObject* s) { RadioGroup8Click(s); };
    Button12->OnClick = [this](vcl::TObject* s) { Button12Click(s); };
    Button23->OnClick = [this](vcl::TObject* s) { Button23Click(s); };
}

// ---------------------------------------------------------------- filling

void Form701Set()
{
    if (Form701) Form701->Form701Set();
}

void TForm701::Form701Set()
{
    // Setting a control runs its change event; while filling, those events write nothing, so
    // opening the window changes no setting.
    Filling = true;
    RadioGroup1->ItemIndex = DegreeFormat;
    OrbEditSet();
    StringGrid4->Visible = false;
    // Column k + 1 labels aspect k with its glyph and the mark from AspectLabelMark; column 0 is
    // left for the row labels.
    for (int k = 0; k < 26; ++k) StringGrid4->Cells[k + 1][0] = AspectGlyph(k) + AspectLabelMark(k);
    const char* rowLabels[4] = {"Ｗ色", "Ｗ線", "Ｔ色", "Ｔ線"};
    for (int r = 1; r <= 4; ++r) StringGrid4->Cells[0][r] = rowLabels[r - 1];
    StringGrid4->Visible = true;
    RadioGroup10->ItemIndex = THO;
    RadioGroup8->ItemIndex = BaseSettei.BUNTEN;
    RadioGroup7->ItemIndex = NOD;
    // The bars come from the epoch in force, and the label shows that epoch's own day rather than
    // the first of the bars' month.
    const TEpochBars bars = EpochBarsOf(SyunbuntenTime);
    ScrollBar4->Position = bars.Century;
    ScrollBar5->Position = bars.Year;
    ScrollBar6->Position = bars.Month;
    StaticText10->Caption = EpochTextOf(SyunbuntenTime);
    // The epoch controls are usable only in the fixed equinox mode, 4.
    EnableEpochControls(BaseSettei.BUNTEN == 4);
    StringGrid1->Invalidate();
    StringGrid2->Invalidate();
    Stringgrid3View();
    Stringgrid46View();
    StringGrid5->Invalidate();
    Filling = false;
}

void TForm701::OrbEditSet()
{
    // Filling is saved and restored, so a call from Form701Set leaves it set and a call from an
    // event leaves it clear.
    const bool filling = Filling;
    Filling = true;  // the fields show the orbs; reading them back would change nothing
    for (std::size_t i = 0; i < OrbEdits.size(); ++i) {
        OrbEdits[i]->Text = rtl::FloatToStr(Orbs[i]);
        OrbEdits[i]->Color = vcl::clWindow;
    }
    Filling = filling;
}

void TForm701::Stringgrid3View()
{
    StringGrid3->Invalidate();
}

void TForm701::Stringgrid46View()
{
    StringGrid4->Invalidate();
    StringGrid6->Invalidate();
}

void TForm701::Changed()
{
    // Each edit ends here, keeping HoronSettei equal to the live state that Close writes.
    SetteiFromLiveState(HoronSettei);
}

void TForm701::EnableEpochControls(bool on)
{
    for (vcl::TControl* c :
         std::initializer_list<vcl::TControl*>{StaticText10, ScrollBar4, ScrollBar5, ScrollBar6, Button12, Button23})
        c->Enabled = on;
}

// ---------------------------------------------------------------- colours

void TForm701::StringGrid5MouseMove(vcl::TObject*, vcl::TShiftState Shift, int X, int Y)
{
    // While a drag runs the pointer is over other controls; the entry picked stays.
    if (Shift.Contains(vcl::ssLeft)) return;
    // Positions off the cells give -1 and leave the entry picked.
    const int32_t i = PaletteEntryAt(X, Y);
    if (i >= 0) HoverIndex = i;
}

void TForm701::StringGrid5MouseDown(vcl::TObject* Sender, vcl::TMouseButton, vcl::TShiftState, int X, int Y)
{
    const int32_t i = PaletteEntryAt(X, Y);
    if (i < 0) return;
    HoverIndex = i;
    // The colour is taken at the press, so a drag carries the pressed entry even when no hover
    // came before it.
    DraggedColour = Palette[static_cast<std::size_t>(i)];
    StringGrid5StartDrag(Sender);
}

void TForm701::StringGrid5StartDrag(vcl::TObject*)
{
    // Read again from HoverIndex, but only when it is a valid entry.
    if (HoverIndex >= 0 && HoverIndex < PaletteSize) DraggedColour = Palette[static_cast<std::size_t>(HoverIndex)];
}

void TForm701::StringGrid4DragDrop(vcl::TObject*, vcl::TObject* Source, int X, int Y)
{
    // A position that AspectGridDropAt cannot place is ignored.
    const std::optional<TAspectGridDrop> drop = AspectGridDropAt(X, Y);
    if (!drop) return;
    std::array<int32_t, 26> wide{}, tight{};
    int32_t style = -1;
    // A source that is one of the five samples drops its style number; any other source drops
    // DraggedColour.
    for (std::size_t i = 0; i < LineSamples.size(); ++i)
        if (Source == LineSamples[i]) style = static_cast<int32_t>(i);
    const std::size_t which = style >= 0 ? 1 : 0;  // styles or colours
    // The current wide and tight values of the kind dropped are copied out and changed by
    // ApplyAspectGridDrop. The result goes back into the same kind, so a style drop never touches
    // the colours and a colour drop never touches the styles.
    for (std::size_t k = 0; k < wide.size(); ++k) {
        wide[k] = which == 1 ? ChartColor.Style[k][0] : ChartColor.Aspect[k][0];
        tight[k] = which == 1 ? ChartColor.Style[k][1] : ChartColor.Aspect[k][1];
    }
    ApplyAspectGridDrop(*drop, style >= 0 ? style : static_cast<int32_t>(DraggedColour), wide, tight);
    for (std::size_t k = 0; k < wide.size(); ++k) {
        auto& target = which == 1 ? ChartColor.Style[k] : ChartColor.Aspect[k];
        target = {wide[k], tight[k]};
    }
    Stringgrid46View();
    Changed();
}

void TForm701::StringGrid6DragDrop(vcl::TObject*, vcl::TObject* Source, int, int Y)
{
    // Line samples carry no colour, so their drops here are ignored.
    for (vcl::TStaticText* t : LineSamples)
        if (Source == t) return;
    // Y becomes a row by the row pitch; a negative row is outside the list.
    const int32_t row = ColourListDropRow(Y, ChartColourRowPitch, ChartColourRowCount);
    if (row < 0) return;
    switch (static_cast<TChartColourRow>(row)) {
    case TChartColourRow::Back: ChartColor.Back = DraggedColour; break;
    case TChartColourRow::Line: ChartColor.Line = DraggedColour; break;
    case TChartColourRow::Val: ChartColor.Val = DraggedColour; break;
    case TChartColourRow::Sign: ChartColor.Sign = DraggedColour; break;
    case TChartColourRow::Plan: ChartColor.Plan = DraggedColour; break;
    }
    Stringgrid46View();
    Changed();
}

void TForm701::ChooseColour(int32_t& colour)
{
    // The dialog opens at the colour being changed. Only a chosen colour is stored and passed on
    // through Changed, but the grids redraw either way.
    ColorDialog1->Color = colour;
    bool chosen = false;
    try {
        chosen = ColorDialog1->Execute();
    } catch (const std::exception&) {
        // A failing colour dialog leaves the colour as it was; there is nothing to report.
    }
    if (chosen) {
        colour = ColorDialog1->Color;
        Changed();
    }
    Stringgrid46View();
}

void TForm701::ReadColor(const std::string& FileName)
{
    // The preset is read into a full copy of the settings that first takes the live state. Keys
    // the preset lacks, and everything a failed read leaves, therefore keep the values in force
    // when the copy goes back to the live state.
    THoronSettei s = HoronSettei;
    SetteiFromLiveState(s);
    StringGrid4->Visible = false;
    const TSetteiReadResult r = TEV64horon001::ReadColor(FileName, s);
    StringGrid4->Visible = true;
    if (!r.Message.empty() && ShowChartMessage) ShowChartMessage(r.Message);
    // Key faults of a preset that was read get their own message, naming the installed path.
    if (r.Keys.Any() && ShowChartMessage)
        ShowChartMessage(TEV64nptKZ701settei::PresetKeysMessage(TEV64vmqxcommA1::InstalledPath(FileName), r.Keys));
    SetteiToLiveState(s);
    Changed();
    Stringgrid46View();
}

// ---------------------------------------------------------------- calculation page

void TForm701::RadioGroup8Click(vcl::TObject*)
{
    if (Filling || RadioGroup8->ItemIndex() < 0) return;
    BaseSettei.BUNTEN = static_cast<uint8_t>(RadioGroup8->ItemIndex());
    EnableEpochControls(BaseSettei.BUNTEN == 4);
    Changed();
}

void TForm701::ScrollBar4Change(vcl::TObject*)
{
    if (Filling) return;
    const TEpochBars bars{ScrollBar4->Position(), ScrollBar5->Position(), ScrollBar6->Position()};
    StaticText10->Caption = EpochText(bars);
    // The epoch chosen here is the one the fixed equinox uses from now on, and the one saved.
    SyunbuntenTime = EpochMoment(bars);
    Changed();
}

void TForm701::Button12Click(vcl::TObject*)
{
    // Each position set can run the change event with a mix of new and old bars. The call after
    // them reads all three new positions, so SyunbuntenTime ends at the reset epoch even when no
    // bar moved.
    ScrollBar4->Position = EpochReset128.Century;
    ScrollBar5->Position = EpochReset128.Year;
    ScrollBar6->Position = EpochReset128.Month;
    ScrollBar4Change(ScrollBar4);
}

void TForm701::Button23Click(vcl::TObject*)
{
    ScrollBar4->Position = EpochReset294.Century;
    ScrollBar5->Position = EpochReset294.Year;
    ScrollBar6->Position = EpochReset294.Month;
    ScrollBar4Change(ScrollBar4);
}

// ---------------------------------------------------------------- the buttons at the right

void TForm701::Button14Click(vcl::TObject*)
{
    {
        const TCommandScope command;
        ChartCalc();
    }
    // At high latitudes the computation may have turned the house system to Equal: show it.
    if (RadioGroup10->ItemIndex() != THO) {
        // Filling keeps the radio group's handler from running while the computed THO is shown.
        Filling = true;
        RadioGroup10->ItemIndex = THO;
        Filling = false;
    }
    // Takes the computation's changes, such as THO, into HoronSettei.
    Changed();
    if (Form701ChartWrite) Form701ChartWrite();
}

void TForm701::Button38Click(vcl::TObject*)
{
    // HoronSettei takes the live state before the file is written from it.
    Changed();
    const std::string path = BaseSettei.SYSTEMDAT + SettingsFileName;
    // A damaged file that could not be moved aside at start-up is not written over here either.
    const int32_t e = SettingsFileHeldBack ? 0 : WriteStartupHoroscopeData(path, HoronSettei);
    // With the file held back e stays 0, and no message is shown.
    if (e != 0 && ShowChartMessage) ShowChartMessage(FileWriteFailedMessage(path, e));
    if (Form701ChartWrite) Form701ChartWrite();
    // mrOk ends ShowModal in ShowSettings with that result.
    ModalResult = vcl::mrOk;
}

void TForm701::Button36Click(vcl::TObject*)
{
    Changed();
    // Every setting but WSF returns to its default, and the fixed epoch becomes 0:00 of the first
    // day of the present date's month at the base zone. The defaults then go to the live state,
    // and the controls are refilled.
    ChartSetteiDefault(HoronSettei, MonthStartTime(TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu).Dymd, BaseSettei.ddu));
    SetteiToLiveState(HoronSettei);
    Form701Set();
}

void TForm701::Button33Click(vcl::TObject*)
{
    // Nothing is undone: each edit has already reached the live state and HoronSettei through
    // Changed.
    ModalResult = vcl::mrCancel;
}

void TForm701::FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState)
{
    // Esc works as 中止.
    if (Key == vcl::VK_ESCAPE) Button33Click(Sender);
}

// ---------------------------------------------------------------- the 設定 command

int ShowSettings(vcl::TComponent* owner)
{
    auto* f = new TForm701(owner);
    // The controls are filled from the live state before the window shows.
    f->Form701Set();
    f->PageControl1->ActivePage = f->TabSheet1;
    // 閉じる ends the modal loop with mrOk; 中止 and Esc end it with mrCancel.
    const int result = f->ShowModal();
    // Deleting the window clears Form701 through the destructor.
    delete f;
    return result;
}

}  // namespace TEV64horon701settei
