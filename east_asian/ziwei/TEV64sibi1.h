#pragma once
// The Zi Wei Dou Shu program's main window: person choice, flow year, colours, printing and the
// chart of twelve palace boxes around the centre panel.
#include <functional>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/ziwei/sibi_files.h"
#include "east_asian/ziwei/sibi_keisan.h"
#include "platform/vcl/vcl.h"

namespace TEV64sibi1 {

// Module state of the program (one window for its lifetime), written by TForm1.
extern TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;
extern double ddu;                          // zone offset of the base settings, days
extern std::string ProgramFolder;           // ends in the path separator
extern TEV64vmqxcommA1::NatalDataRecord Subject;  // local time at ddu
extern TSolarTermTable* SolarTerms;         // loaded at start-up, unused by the chart
extern TSibiColours Colours;
extern bool Printing;
extern int32_t PrintMargin;
extern int32_t U;                           // drawing unit, pixels

/// The birth-data selection dialog (several choices allowed). The suite's dialog plugs in here;
/// without it the choice is cancelled.
extern std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> CoisNatalDataHook;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);
    vcl::TImage* Image1 = nullptr;
    vcl::TButton* Button1 = nullptr;  // 出　生
    vcl::TButton* Button3 = nullptr;  // 印刷
    vcl::TButton* Button5 = nullptr;  // 流月＋
    vcl::TButton* Button4 = nullptr;  // 流月－
    vcl::TButton* Button7 = nullptr;  // 文字色
    vcl::TButton* Button8 = nullptr;  // 背景色
    vcl::TButton* Button2 = nullptr;  // 設定記憶
    vcl::TButton* Button6 = nullptr;  // 終了
    vcl::TStaticText* StaticText157 = nullptr;
    /// True when start-up loaded both tables and drew the first chart.
    bool Started = false;
    /// What start-up found wrong with a table (file, path, problem, what to do); empty when both
    /// were read.
    std::string TableProblem;

    void FormCreate(vcl::TObject* Sender);
    void CRTOutM(vcl::TObject* Sender);
    void SibiOut();
    void PalaceDraw(int32_t b, int32_t x, int32_t y);
    /// Draws, for a birth outside the month table, the person and the range of the table.
    void OutsideDraw();
    /// Draws, in place of the chart on a picture W pixels wide, why there is none: TableProblem.
    void TableProblemDraw(int32_t W);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void StaticText157Click(vcl::TObject* Sender);
    /// Key releases on the window: nothing to do.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// The window's system commands: a minimise minimises the window itself, then the standard
    /// handling runs.
    void WMSysCommand(vcl::TWMSysCommand& Msg) override;

private:
    vcl::TCanvas* Target();
    /// The canvas drawn on, with the chart's font in the text colour.
    vcl::TCanvas* ChartFont();
    void formWrite(double x, double y, const std::string& text);
    /// formWrite inside the centre panel: a text that would reach the boxes on its right is cut
    /// there, or, when keepWhole, moved left; a line below the panel moves up into it.
    void PanelWrite(double x, double y, const std::string& text, bool keepWhole = false);
    void DrawLineAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    double T = 0;  // day number of the last computation
};

}  // namespace TEV64sibi1
