#pragma once
// The chart-settings dialog of the full horoscope program, TForm701 of the unit
// TEV64nptKZ701settei ("３重円の設定"): five pages of controls over the working copies of the
// chart settings, the commands 決定, 適用, 初期化 and 中止, and the panel of the 16 settings slots.
// The controls edit the working copies only; 決定, 適用 and 記憶 copy them back.
#include <array>
#include <cstdint>
#include <string>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ701settei {

class TForm701;

/// The dialog while it exists, else null.
extern TForm701* Form701;
/// Palette entry under the pointer and the colour being dragged (colour page).
extern int32_t dragnumber;
extern vcl::TColor dragcolor;
/// The 77 colours of the palette grid, column x 7 + row of its 11 x 7 cells.
extern std::array<int32_t, 77> dragcolors;

// What the dialog asks of the chart window, set by the window before it opens the dialog and
// cleared after; null in tests that have no window.
/// The window's view-mode routine with the given sender, then its redraw (適用).
extern void (*Form701ChartApply)(vcl::TObject* sender);
/// Shows or hides the chart window's two hidden buttons of the expert mode.
extern void (*Form701ChartHiddenButtons)(bool visible);
/// The chart window's present outer width and height (start size "現在の大きさ").
extern void (*Form701ChartOuterSize)(int32_t& width, int32_t& height);
/// The chart window's aspect export (特殊出力).
extern void (*Form701ChartWriteAspectData)();

/// The start-size item (0..7) that names a stored start size: 0..5 the window-size presets,
/// 6 maximised (0 x 0), 7 any other size.
[[nodiscard]] int32_t StartSizeItem(int32_t width, int32_t height) noexcept;

class TForm701 : public vcl::TForm {
public:
    explicit TForm701(vcl::TComponent* Owner);
    ~TForm701() override;

    vcl::TLabel* Label1 = nullptr;  // form-level labels the page control covers
    vcl::TLabel* Label2 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;  // 表示設定
    vcl::TTabSheet* TabSheet2 = nullptr;  // 座相設定
    vcl::TTabSheet* TabSheet3 = nullptr;  // 表示色設定
    vcl::TTabSheet* TabSheet5 = nullptr;  // 計算設定
    vcl::TTabSheet* TabSheet4 = nullptr;  // 初期表示

    // ---- page 1 ----
    vcl::TStaticText* StaticText145 = nullptr;
    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStringGrid* StringGrid2 = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TButton* Button5 = nullptr;
    vcl::TButton* Button6 = nullptr;
    vcl::TStaticText* StaticText12 = nullptr;
    vcl::TLabel* Label30 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    std::array<vcl::TLabel*, 5> UserPointRowLabel{};
    // Rows N1, N2, P1, P2, Ｔ (k = 0..4).
    vcl::TRadioGroup *RadioGroup3 = nullptr, *RadioGroup13 = nullptr, *RadioGroup4 = nullptr, *RadioGroup16 = nullptr,
                     *RadioGroup5 = nullptr;
    vcl::TComboBox *ComboBox1 = nullptr, *ComboBox4 = nullptr, *ComboBox2 = nullptr, *ComboBox5 = nullptr,
                   *ComboBox3 = nullptr;
    vcl::TEdit *Edit1 = nullptr, *Edit4 = nullptr, *Edit2 = nullptr, *Edit6 = nullptr, *Edit3 = nullptr;
    vcl::TScrollBar *ScrollBar1 = nullptr, *ScrollBar7 = nullptr, *ScrollBar2 = nullptr, *ScrollBar8 = nullptr,
                    *ScrollBar3 = nullptr;
    vcl::TEdit *Edit29 = nullptr, *Edit5 = nullptr, *Edit30 = nullptr, *Edit7 = nullptr, *Edit31 = nullptr;
    vcl::TStaticText *StaticText6 = nullptr, *StaticText4 = nullptr, *StaticText7 = nullptr, *StaticText5 = nullptr,
                     *StaticText8 = nullptr;

    // ---- page 2 ----
    vcl::TStringGrid* StringGrid3 = nullptr;
    vcl::TLabel* LabelDexter = nullptr;
    vcl::TLabel* LabelSinister = nullptr;
    vcl::TButton *Button15 = nullptr, *Button16 = nullptr, *Button18 = nullptr, *Button17 = nullptr;
    vcl::TStaticText* StaticText39 = nullptr;
    vcl::TStringGrid* StringGrid5 = nullptr;
    vcl::TLabel *Label3 = nullptr, *Label6 = nullptr;
    vcl::TLabel *Label7 = nullptr, *Label21 = nullptr, *Label28 = nullptr;             // Wide
    vcl::TLabel *Label10 = nullptr, *Label22 = nullptr, *Label29 = nullptr;            // Tight
    vcl::TLabel *Label11 = nullptr, *Label16 = nullptr, *Label23 = nullptr, *Label25 = nullptr;  // 接近
    vcl::TLabel *Label15 = nullptr, *Label24 = nullptr, *Label26 = nullptr, *Label14 = nullptr;  // 離反
    vcl::TLabel* Label27 = nullptr;  // parallel glyphs
    vcl::TButton *Button34 = nullptr, *Button19 = nullptr, *Button20 = nullptr, *Button24 = nullptr,
                 *Button25 = nullptr, *Button26 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;  // 特定座相表示設定
    vcl::TGroupBox* GroupBox2 = nullptr;  // 度数域座相表示設定
    vcl::TLabel *LabelTokW = nullptr, *LabelTokT = nullptr, *LabelTpkW = nullptr, *LabelTpkT = nullptr;
    vcl::TEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
    /// The in-cell editor of the orb grid, over the cell clicked last.
    vcl::TEdit* OrbEditor = nullptr;

    // ---- page 3 ----
    vcl::TStaticText* StaticText9 = nullptr;
    vcl::TStringGrid* StringGrid4 = nullptr;
    vcl::TStringGrid* StringGrid6 = nullptr;
    vcl::TButton *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr;
    vcl::TStaticText* StaticText38 = nullptr;
    std::array<vcl::TStaticText*, 5> PenSamples{};  // StaticText30 .. StaticText34
    vcl::TStringGrid* StringGrid7 = nullptr;
    vcl::TButton* Button13 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;
    vcl::TLabel* Label20 = nullptr;
    vcl::TLabel* Label34 = nullptr;
    vcl::TButton *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr, *Button28 = nullptr,
                 *Button29 = nullptr;

    // ---- page 4 (計算設定) ----
    vcl::TRadioGroup *RadioGroup10 = nullptr, *RadioGroup11 = nullptr, *RadioGroup12 = nullptr,
                     *RadioGroup6 = nullptr, *RadioGroup7 = nullptr;
    vcl::TGroupBox* GroupBox3 = nullptr;  // 春分点設定
    vcl::TRadioGroup* RadioGroup8 = nullptr;
    vcl::TStaticText* StaticText10 = nullptr;
    vcl::TLabel *Label12 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    vcl::TScrollBar *ScrollBar4 = nullptr, *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    vcl::TButton* Button12 = nullptr;
    vcl::TButton* Button27 = nullptr;

    // ---- page 5 (初期表示) ----
    vcl::TRadioGroup *RadioGroup14 = nullptr, *RadioGroup15 = nullptr, *RadioGroup1 = nullptr,
                     *RadioGroup2 = nullptr, *RadioGroup9 = nullptr;
    vcl::TCheckBox *CheckBox3 = nullptr, *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    vcl::TButton* Button30 = nullptr;
    vcl::TLabel* Label33 = nullptr;

    // ---- right column and slot panel ----
    vcl::TButton *Button38 = nullptr, *Button14 = nullptr, *Button36 = nullptr, *Button33 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TStaticText* StaticText11 = nullptr;
    vcl::TButton *Button40 = nullptr, *Button41 = nullptr;
    vcl::TEdit* Edit28 = nullptr;
    vcl::TListBox* ListBox13 = nullptr;

    /// The row controls by user point k = 0..4.
    [[nodiscard]] vcl::TRadioGroup* UserType(int k) const;
    [[nodiscard]] vcl::TComboBox* UserSign(int k) const;
    [[nodiscard]] vcl::TEdit* UserDegree(int k) const;
    [[nodiscard]] vcl::TScrollBar* UserBar(int k) const;
    [[nodiscard]] vcl::TEdit* UserLatitude(int k) const;
    [[nodiscard]] vcl::TStaticText* UserRaDc(int k) const;

    void FormCreate(vcl::TObject* Sender);
    void Form701SetCaption();
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void FormClose(vcl::TObject* Sender);

    // Commands and slots.
    void Button38Click(vcl::TObject* Sender);  // 決定
    void Button14Click(vcl::TObject* Sender);  // 適用
    void Button36Click(vcl::TObject* Sender);  // 初期化
    void Button33Click(vcl::TObject* Sender);  // 中止
    void ListBox13Click(vcl::TObject* Sender);
    void Button40Click(vcl::TObject* Sender);  // 読込
    void Button41Click(vcl::TObject* Sender);  // 記憶

    // Choices.
    void RadioGroup1Click(vcl::TObject* Sender);
    void RadioGroup2Click(vcl::TObject* Sender);
    void RadioGroup6Click(vcl::TObject* Sender);
    void RadioGroup7Click(vcl::TObject* Sender);
    void RadioGroup8Click(vcl::TObject* Sender);
    void RadioGroup9Click(vcl::TObject* Sender);
    void RadioGroup10Click(vcl::TObject* Sender);
    void RadioGroup11Click(vcl::TObject* Sender);
    void RadioGroup12Click(vcl::TObject* Sender);
    void RadioGroup14Click(vcl::TObject* Sender);
    void RadioGroup15Click(vcl::TObject* Sender);
    void CheckBox1Click(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void CheckBox3Click(vcl::TObject* Sender);

    // Fixed-equinox epoch.
    void ScrollBar4Change(vcl::TObject* Sender);
    void Button12Click(vcl::TObject* Sender);  // ﾘｾｯﾄ (0128-01)
    void Button27Click(vcl::TObject* Sender);  // ﾘｾｯﾄ (0294-06)
    /// Enables the epoch controls exactly for the fixed-epoch mode.
    void EnableEpochControls(bool on);

    // Colour presets and line styles.
    void Button21Click(vcl::TObject* Sender);  // 白
    void Button22Click(vcl::TObject* Sender);  // 紺
    void Button23Click(vcl::TObject* Sender);  // 黒
    void Button28Click(vcl::TObject* Sender);  // 吉凶別
    void Button29Click(vcl::TObject* Sender);  // Tight-Wide

    // User points.
    void UserPoint();
    void Edit1Change(vcl::TObject* Sender);
    void ScrollBar1Change(vcl::TObject* Sender);
    void UserTypeClick(int k);
    void EnableUserRow(int k, bool on);

    /// The expert mode: a mouse release on the start page itself.
    void TabSheet4MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void ShowExpertControls(bool on);
    void Button30Click(vcl::TObject* Sender);

    /// The colour preview of the point colours.
    void Form701Image1Draw();
    /// The colour dialog for one chart colour; the point colours follow the general one.
    void ChartColorButton(int32_t& member, bool pointColours);
    /// Repaints the aspect colour and chart colour grids.
    void Stringgrid46View();
    /// Repaints both point grids.
    void RepaintPointGrids();
    /// Draws the colour preview and repaints the aspect-kind grid.
    void Stringgrid3View();
    /// Refills the orb grid from Korb sets 0..5 (no edit handler runs).
    void FillOrbGrid();
    /// Opens the orb grid's editor over cell (col, row), columns 1..10, rows 0..5.
    void OpenOrbEditor(int col, int row);
    /// Every change of the editor's text: the orb of its cell (blank or unreadable text gives 0).
    void StringGrid5SetEditText(int ACol, int ARow, const std::string& Value);

    /// True while the loader fills the controls: change handlers then do nothing.
    bool Loading = false;

private:
    int orbEditCol_ = -1;
    int orbEditRow_ = -1;

public:

private:
    void ApplyPreset(const std::string& fileName);
    [[nodiscard]] struct TSetteiDialogValues DialogValues() const;
    /// Checks the dialog's typed numbers; shows the message of the first that is refused and
    /// returns false, else takes every value back into the live settings (BaseSetteiRestore).
    [[nodiscard]] bool DialogValuesTaken();
};

/// Fills every control of Form701 from the working copies; no change handler runs and no
/// setting changes, except that the user points are read back from the controls once.
void Form701Set();

}  // namespace TEV64nptKZ701settei
