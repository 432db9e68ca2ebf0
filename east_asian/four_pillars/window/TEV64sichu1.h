#pragma once
// The Four Pillars program's main window: start-up, menus, chart drawing and printing.
#include <functional>
#include <string>

#include "east_asian/four_pillars/chart.h"
#include "platform/vcl/vcl.h"

namespace TEV64sichu1 {

/// The birth-data selection dialog; set by the program block when the selection unit is built in.
extern std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> CoisNatalDataHook;

/// Program folder (with a trailing separator), the kept moment, drawing unit and printing state.
extern std::string ProgramDir;
extern int64_t KeptMoment;
extern int32_t QuorvyMode;
extern bool Printing;
extern int32_t PrintMargin;
extern int32_t U;

/// The chart window.
class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);
    vcl::TImage* Image1 = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // 出生変更
    vcl::TMenuItem* N2 = nullptr;  // 流年-
    vcl::TMenuItem* N3 = nullptr;  // 流年+
    vcl::TMenuItem* N4 = nullptr;  // 説明
    vcl::TMenuItem* Print1 = nullptr;
    vcl::TMenuItem* N7 = nullptr;  // 色指定
    vcl::TMenuItem* N8 = nullptr;  // 色設定
    vcl::TMenuItem* SetItems[5] = {};   // N9 … N13: the five sets under 色指定
    vcl::TMenuItem* EditItems[5] = {};  // N14 … N18: the five sets under 色設定
    vcl::TMenuItem* N5 = nullptr;  // ﾊﾞｰｼﾞｮﾝ
    vcl::TMenuItem* N6 = nullptr;
    vcl::TMenuItem* quorvyMode1 = nullptr;
    vcl::TMenuItem* N19 = nullptr;  // 大運切除
    vcl::TMenuItem* Exit1 = nullptr;

    void FormCreate();
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    void Print1Click(vcl::TObject* Sender);
    void N9Click(vcl::TObject* Sender);
    void N10Click(vcl::TObject* Sender);
    void N11Click(vcl::TObject* Sender);
    void N12Click(vcl::TObject* Sender);
    void N13Click(vcl::TObject* Sender);
    void N14Click(vcl::TObject* Sender);
    void N15Click(vcl::TObject* Sender);
    void N16Click(vcl::TObject* Sender);
    void N17Click(vcl::TObject* Sender);
    void N18Click(vcl::TObject* Sender);
    /// 色指定 → set n: reads the set, recomputes and redraws.
    void SetClick(int n);
    /// 色設定 → set n: the colour-set editor for set n, then recomputes and redraws.
    void EditClick(int n);
    void N6Click(vcl::TObject* Sender);
    void quorvyMode1Click(vcl::TObject* Sender);
    void N19Click(vcl::TObject* Sender);
    void Exit1Click(vcl::TObject* Sender);

    /// Moment of the current person, chart, drawing. A chart refused while there is one before
    /// is told in a message, and the chart before is drawn again.
    void CRTOut();
    /// Draws the current chart (on the page while printing) without computing it again.
    void ChartDraw();
    void MeishikiDraw();
    void TaiunDraw(double offset);
    /// Reads colour set n, ticks it under 色指定 and applies it.
    void ColorSetRead(int n);
    /// Reads the set names and gives both menus their captions.
    void ColorNameRead();

private:
    vcl::TCanvas* Target() const;
    void formWrite(double x, double y, double size, const std::string& text, int32_t colour);
    void DrawLineAt(double x1, double y1, double x2, double y2, int32_t colour, int32_t style, int32_t mode);
};

extern TForm1* Form1;

/// Writes the current set as set n and says in a message box whether that worked.
void ColorSetWrite(int n);
/// Writes the five set names and says in a message box whether that worked.
void ColorNameWrite();

}  // namespace TEV64sichu1
