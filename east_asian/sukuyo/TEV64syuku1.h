#pragma once
// The Sukuyō program's main window: the mansion wheel of the person's natal mansion and a
// four-month calendar of daily mansions.
#include <functional>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/sukuyo/files.h"
#include "east_asian/sukuyo/mansions.h"
#include "platform/vcl/vcl.h"

namespace TEV64syuku1 {

/// The birth-data selection dialog (the shared entry CoisNatalData); a record with Dcan false
/// when nothing was chosen. Until the program is linked with that dialog, the default hook
/// answers "nothing chosen".
extern std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> ChooseNatalData;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;
    vcl::TButton* Button1 = nullptr;   // 出生変更
    vcl::TButton* Button3 = nullptr;   // 印刷
    vcl::TButton* Button2 = nullptr;   // 画面切替
    vcl::TButton* Button7 = nullptr;   // 文字色
    vcl::TButton* Button8 = nullptr;   // 背景色
    vcl::TButton* Button18 = nullptr;  // 宿数
    vcl::TRadioGroup* RadioGroup1 = nullptr;
    vcl::TButton* Button5 = nullptr;   // 流月＋
    vcl::TButton* Button4 = nullptr;   // 流月－
    vcl::TStaticText* StaticText157 = nullptr;
    vcl::TButton* Button6 = nullptr;   // 終了

    void FormCreate();
    /// The start-up of FormCreate with the program folder given (current folder, symbol font,
    /// base settings and hand-over file are taken from there).
    void StartUp(const std::string& programFolder);
    void CRTOut(vcl::TObject* Sender);
    void CRTOutM27(vcl::TObject* Sender);
    void CRTOutM28(vcl::TObject* Sender);
    void CRTOutCal();
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button6Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void RadioGroup1Click(vcl::TObject* Sender);
    void StaticText157Click(vcl::TObject* Sender);

    // Program state.
    std::string ProgramDir;             // with a trailing "/"
    TEV64vmqxcommA1::UvmqxBaseSettei Settei;
    TEV64vmqxcommA1::NatalDataRecord Subject;  // local time of Settei.ddu
    TSyukuSettei Colours;               // colours, count and method as saved
    int32_t NatalSyuku = 0;
    int32_t ViewMode = 0;               // 0 wheel, 1 calendar
    int32_t CalStart = 0;               // yyyymmdd, the day ignored
    bool PrintFlag = false;
    int32_t PrintMargin = 0;
    int32_t U = 10;                     // drawing unit in pixels
    /// What the start-up found wrong with the month table (file, path, problem, what to do);
    /// empty when it was read.
    std::string MonthTableProblem;

private:
    void WheelOut(int32_t count);
    void Surface(int32_t& W, int32_t& H);
    void FormWrite(int32_t x, int32_t y, double size, const std::string& text, vcl::TColor colour);
    /// FormWrite at size 1, smaller when the text would reach past x = right.
    void FormWriteFit(int32_t x, int32_t y, int32_t right, const std::string& text, vcl::TColor colour);
    [[nodiscard]] vcl::TCanvas* DrawCanvas();
    void SaveSettei();
    /// True when no month table is loaded (missing or unreadable).
    [[nodiscard]] bool NoMonthTable() const;
    /// Draws, from (x, y) down and within x..right, that the month table could not be read.
    void TableProblemOut(int32_t x, int32_t y, int32_t right, vcl::TColor colour);
    void NatalByDayNumber();
    bool inRadioSync_ = false;
    bool started_ = false;  // the start-up has loaded settings and tables: a resize may redraw
};

/// The window's version label.
inline constexpr const char* SyukuVersionLabel = "ＶesmirothＱＪ 宿曜Ver. 11.00";
/// What the calendar says in place of its months for a person without a mansion.
inline constexpr const char* SyukuNoNatalText = "本命宿がありません";

}  // namespace TEV64syuku1
