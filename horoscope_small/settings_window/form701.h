#pragma once
// The settings window of the one-wheel horoscope program, TForm701 of the unit
// TEV64horon701settei ("１重円の設定"): four pages that edit the live settings directly (points
// shown, aspects and orbs, colours and line styles, house system, node and equinox modes), and
// the buttons 閉じる, 適用, 初期化 and 中止 at the right.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "horoscope_small/palette.h"
#include "platform/vcl/vcl.h"

namespace TEV64horon701settei {

class TForm701;

/// The window while it exists, else null.
extern TForm701* Form701;

/// The main window's redraw of the chart from the state as it is (no recomputation); 適用 runs
/// it after ChartCalc, 閉じる after writing the settings file. Empty: nothing is redrawn.
extern std::function<void()> Form701ChartWrite;

/// The palette of the colour page (the program's 36 colours; その他 replaces entry 0), the
/// palette entry under the pointer and the colour being dragged.
extern TEV64horon001::TPalette Palette;
extern int32_t HoverIndex;
extern vcl::TColor DraggedColour;

/// The 設定 command: creates the window, fills it, turns to its first page, runs it modally and
/// releases it. @return the modal result (mrOk after 閉じる, mrCancel after 中止 or Esc)
int ShowSettings(vcl::TComponent* owner);
/// Fills every control of the open window from the settings (nothing when it is not open).
void Form701Set();

class TForm701 : public vcl::TForm {
public:
    explicit TForm701(vcl::TComponent* Owner);
    ~TForm701() override;

    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;  // 表示設定
    vcl::TTabSheet* TabSheet2 = nullptr;  // 座相設定
    vcl::TTabSheet* TabSheet3 = nullptr;  // 表示色設定
    vcl::TTabSheet* TabSheet5 = nullptr;  // 計算設定

    // Display page.
    vcl::TStaticText *StaticText1 = nullptr, *StaticText2 = nullptr;
    vcl::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    vcl::TButton *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    vcl::TStringGrid* StringGrid1 = nullptr;  // points shown
    vcl::TStringGrid* StringGrid2 = nullptr;  // aspect lines drawn
    vcl::TRadioGroup* RadioGroup1 = nullptr;

    // Aspect page.
    vcl::TStringGrid* StringGrid3 = nullptr;
    vcl::TButton *Button15 = nullptr, *Button16 = nullptr, *Button18 = nullptr, *Button17 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;  // 許容度
    std::array<vcl::TEdit*, 10> OrbEdits{};  // Edit1 .. Edit10
    vcl::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
               *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    vcl::TButton *Button19 = nullptr, *Button20 = nullptr, *Button34 = nullptr, *Button24 = nullptr;

    // Colour page.
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TStringGrid* StringGrid4 = nullptr;  // aspect colours and line styles
    vcl::TStaticText* StaticText4 = nullptr;
    std::array<vcl::TStaticText*, 5> LineSamples{};  // StaticText30 .. StaticText34
    vcl::TStaticText *StaticText30 = nullptr, *StaticText31 = nullptr, *StaticText32 = nullptr,
                     *StaticText33 = nullptr, *StaticText34 = nullptr;
    vcl::TStringGrid* StringGrid5 = nullptr;  // palette
    vcl::TButton *Button13 = nullptr, *Button21 = nullptr, *Button22 = nullptr;
    vcl::TStaticText* StaticText5 = nullptr;
    vcl::TStringGrid* StringGrid6 = nullptr;  // chart colours
    vcl::TButton *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                 *Button11 = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;

    // Calculation page.
    vcl::TRadioGroup *RadioGroup10 = nullptr, *RadioGroup7 = nullptr, *RadioGroup8 = nullptr;
    vcl::TGroupBox* GroupBox2 = nullptr;  // 春分点設定
    vcl::TStaticText* StaticText10 = nullptr;
    vcl::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    vcl::TScrollBar *ScrollBar4 = nullptr, *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    vcl::TButton *Button12 = nullptr, *Button23 = nullptr;

    // The buttons at the right.
    vcl::TButton *Button38 = nullptr, *Button14 = nullptr, *Button36 = nullptr, *Button33 = nullptr;

    void Form701Set();
    void OrbEditSet();
    void Stringgrid3View();
    void Stringgrid46View();
    void GridDraw(vcl::TStringGrid* grid, int ACol, vcl::TRect Rect, vcl::TGridDrawState State);
    /// Reads a colour preset file into the aspect colours and styles and the chart colours; a
    /// file that cannot be read is reported and changes nothing.
    void ReadColor(const std::string& FileName);

    void Button14Click(vcl::TObject* Sender);  // 適用
    void Button38Click(vcl::TObject* Sender);  // 閉じる
    void Button36Click(vcl::TObject* Sender);  // 初期化
    void Button33Click(vcl::TObject* Sender);  // 中止
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    void StringGrid4DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void StringGrid6DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void StringGrid5MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void StringGrid5MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void StringGrid5StartDrag(vcl::TObject* Sender);

    void RadioGroup8Click(vcl::TObject* Sender);
    void ScrollBar4Change(vcl::TObject* Sender);
    void Button12Click(vcl::TObject* Sender);
    void Button23Click(vcl::TObject* Sender);

private:
    void MakeDisplayPage();
    void MakeAspectPage();
    void MakeColourPage();
    void MakeCalculationPage();
    void DrawAspectLabel(vcl::TCanvas* cv, int k, int x, int y, int markX, int markY);
    void DrawAspectGridCell(int ACol, vcl::TRect Rect, vcl::TGridDrawState State);
    void DrawColourGridCell(int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void ChooseColour(int32_t& colour);
    void EnableEpochControls(bool on);
    /// The live settings changed: the settings record follows them.
    void Changed();

    bool Filling = false;  // Form701Set runs: the controls' events write nothing back
};

}  // namespace TEV64horon701settei
