#pragma once
// The compatibility program's main window: the two persons, the four chart tabs, the settings
// tab with its ten stored sets and colour grids, printing, the time-step and window-size keys
// and the version message.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "compatibility/window/window_rules.h"
#include "core/TEV64vmqxcommA1.h"
#include "platform/vcl/vcl.h"

namespace TEV64aisyou1 {

/// The 36 colours of the palette grid (entry 0 can be replaced with "その他").
extern std::array<int32_t, 36> Palette;
/// The colour being dragged from the palette.
extern int32_t DraggedColour;

/// The birth-data selection dialog and the basic settings dialog; the program sets the shared
/// dialogs here, tests their stand-ins. An unset selection hook chooses nothing.
extern std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> CoisNatalDataHook;
extern std::function<bool(TEV64vmqxcommA1::UvmqxBaseSettei&)> BasicSetteiHook;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);
    ~TForm1() override;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;  // 相性座相
    vcl::TTabSheet* TabSheet2 = nullptr;  // 相性上昇点
    vcl::TTabSheet* TabSheet3 = nullptr;  // 相性ハーフサム
    vcl::TTabSheet* TabSheet4 = nullptr;  // 座興相性
    vcl::TTabSheet* TabSheet5 = nullptr;  // 設定
    vcl::TImage* Image1 = nullptr;  // aspect grids
    vcl::TImage* Image2 = nullptr;  // ascendant grid
    vcl::TImage* Image3 = nullptr;  // half sums
    vcl::TImage* Image4 = nullptr;  // score

    vcl::TButton* Button4 = nullptr;  // 出生Ａ変更
    vcl::TButton* Button5 = nullptr;  // 出生Ｂ変更
    vcl::TButton* Button3 = nullptr;  // 印 刷
    vcl::TStaticText* StaticText157 = nullptr;  // product label
    vcl::TButton* Button21 = nullptr;  // 基本設定
    vcl::TButton* Button1 = nullptr;   // 終 了

    // settings tab
    vcl::TLabel* Label24 = nullptr;  // 表示色設定
    vcl::TLabel* Label25 = nullptr;  // ハーモ数
    vcl::TLabel* Label26 = nullptr;  // 許容度
    vcl::TLabel* Label27 = nullptr;  // ハーフサム
    vcl::TLabel* Label28 = nullptr;  // 座相許容度
    vcl::TLabel* Label7 = nullptr;   // ワイド
    vcl::TLabel* Label8 = nullptr;   // タイト
    vcl::TLabel* Label37 = nullptr;  // drag-source label over the palette
    vcl::TEdit* Edit9 = nullptr;  // wide orb
    vcl::TEdit* Edit3 = nullptr;  // tight orb
    vcl::TEdit* Edit2 = nullptr;  // half-sum harmonic
    vcl::TEdit* Edit1 = nullptr;  // half-sum orb
    vcl::TEdit* Edit4 = nullptr;  // name of the selected set
    vcl::TListBox* ListBox1 = nullptr;  // the ten sets
    vcl::TButton* Button40 = nullptr;  // 読込
    vcl::TButton* Button41 = nullptr;  // 記憶
    vcl::TButton* Button6 = nullptr;   // 白
    vcl::TButton* Button22 = nullptr;  // 黒
    vcl::TButton* Button13 = nullptr;  // その他
    vcl::TButton* Button7 = nullptr;   // 背景色
    vcl::TButton* Button8 = nullptr;   // 線色
    vcl::TButton* Button9 = nullptr;   // 数値色
    vcl::TButton* Button10 = nullptr;  // 星座宮色
    vcl::TButton* Button11 = nullptr;  // 感受点色
    vcl::TButton* Button12 = nullptr;  // 吉軸色
    vcl::TButton* Button14 = nullptr;  // 凶軸色
    vcl::TStringGrid* StringGrid6 = nullptr;  // role colours
    vcl::TStringGrid* StringGrid4 = nullptr;  // aspect colours, wide and tight
    vcl::TStringGrid* StringGrid7 = nullptr;  // palette
    vcl::TColorDialog* ColorDialog1 = nullptr;

    /// Start-up: base settings, texts and captions, persons, settings set 0 and the set names,
    /// the moments of the start-up day, then every tab drawn. Runs again after "基本設定".
    void FormCreate(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Image1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void Button3Click(vcl::TObject* Sender);
    void Button21Click(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void StaticText157Click(vcl::TObject* Sender);
    void PageControl1Change(vcl::TObject* Sender);
    void FormResize(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Edit9Change(vcl::TObject* Sender);
    void Edit3Change(vcl::TObject* Sender);
    void Edit2Change(vcl::TObject* Sender);
    void Edit1Change(vcl::TObject* Sender);
    /// A number field's text changed: taken into the settings when it is a number in the field's
    /// range, else the field is marked and the setting stays.
    void NumberFieldChange(vcl::TEdit* edit, TNumberField field);
    /// A number field lost the focus: a marked field is told and shows the setting in force again.
    void NumberFieldExit(vcl::TEdit* edit, TNumberField field);
    void Button6Click(vcl::TObject* Sender);
    void Button22Click(vcl::TObject* Sender);
    void Button13Click(vcl::TObject* Sender);
    void ListBox1Click(vcl::TObject* Sender);
    void Edit4Change(vcl::TObject* Sender);
    void Button40Click(vcl::TObject* Sender);
    void Button41Click(vcl::TObject* Sender);
    void StringGrid7MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void StringGrid7MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void StringGrid7StartDrag(vcl::TObject* Sender);
    void StringGrid6DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void StringGrid4DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void StringGrid6DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void StringGrid4DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void StringGrid7DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void WMSysCommand(vcl::TWMSysCommand& Message) override;

    /// Shows the orbs, the half-sum values and the selected set's name in their fields.
    void SetteiView();
    /// Draws the four chart tabs: aspect grids, half sums, ascendant grid, score.
    void ChartTabsDraw();
    /// Repaints both colour grids (hidden and shown again).
    void ColourGridsView();

    /// Palette entry under the pointer's last position over the palette grid.
    int32_t HoverIndex = 0;
    /// The layout unit of the aspect grid as last drawn on Image1 (the heading lines' height).
    int32_t AspectGridCell = 0;

private:
    /// One command that changes the charts (a step, the restart after the base settings): change()
    /// runs, the charts are computed, and when the ephemeris refuses them (the reads tell it) the
    /// base settings, persons, moments, the settings set in force and its selection are those of
    /// before again. Every tab is drawn from what stands.
    void ChartChange(const std::function<void()>& change);
    void ChoosePerson(int32_t person);
    void ColourButton(int32_t role);
    void SetCaptions();
    void LayoutControls();
    /// Sizes a chart picture to its sheet; false when it already had that size.
    bool FitImage(vcl::TImage* image);
    void SheetResize(vcl::TImage* image);
    void BuildSettingsTab();
    /// Whether an entry field has the keyboard focus (typing then never steps the time).
    [[nodiscard]] bool EntryFieldFocused() const;
    bool viewing_ = false;  // SetteiView fills the fields; their change handlers then stay quiet
};

extern TForm1* Form1;

}  // namespace TEV64aisyou1
