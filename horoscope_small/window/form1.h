#pragma once
// The main window of the one-wheel horoscope program, TForm1 of the unit TEV64horon001: the
// chart picture with its pop-up hints, the menus, the step keys, the live present-moment mode,
// the window size keys, printing and the program's two files at start and close.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "horoscope_small/settings_file.h"
#include "platform/vcl/vcl.h"

namespace TEV64horon001 {

class TChartChange;

/// The program folder, ending in "/" (set at start).
extern std::string CurrentDirP;
/// The live-mode mark ("D" while live mode is on, else empty) and the last clock text read by
/// the live-mode timer.
extern std::string LiveMark;
extern std::string LastClockText;
/// Hit index of the mouse (-1 none, 0..23 a point, 401.. a house number), the index handed to
/// the hint window when the pop-up menu opens, and the hint mode of the last pop-up item.
extern int32_t MouseHitIndex;
extern int32_t HintIndex;
extern int32_t HintMode;
/// Whole degree of the point of the last left click, -1 none (the Sabian list opens there).
extern int32_t SabianDegree;

/// Title of the chart while live mode is on.
inline constexpr const char* LiveTitle = "現在時";

/// What a change makes of the chart moment: it stays what it was, it becomes the present moment
/// (a clock reading: a new zone of the base settings keeps the reading), or a moment given to the
/// program (a person, a typed, loaded, stepped or found moment: an instant, which a new zone shows
/// on its own clock).
enum class TMomentKind { Kept, Present, Given };

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);
    ~TForm1() override;

    vcl::TImage* Image1 = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TOpenDialog* OpenTextFileDialog1 = nullptr;

    // 表示
    vcl::TMenuItem *N1 = nullptr, *N24 = nullptr, *N22 = nullptr, *N15 = nullptr, *N21 = nullptr, *N16 = nullptr,
                   *N18 = nullptr, *N19 = nullptr, *N20 = nullptr, *close1 = nullptr;
    // 機能
    vcl::TMenuItem *N7 = nullptr, *N25 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr,
                   *N6 = nullptr, *N8 = nullptr, *N9 = nullptr, *N10 = nullptr, *N11 = nullptr, *N12 = nullptr,
                   *N14 = nullptr;
    // 設定, 基本設定, 印刷, バージョン, 閉じる
    vcl::TMenuItem *settei2 = nullptr, *kihonsettei = nullptr, *N123 = nullptr, *N124 = nullptr, *Print2 = nullptr,
                   *help = nullptr, *close2 = nullptr;
    // pop-up menu of Image1
    vcl::TMenuItem *N108 = nullptr, *N109 = nullptr, *N112 = nullptr, *N113 = nullptr, *N114 = nullptr,
                   *N115 = nullptr, *N117 = nullptr, *N116 = nullptr, *N110 = nullptr, *N111 = nullptr;

    // ---- start, close, size (form1.cpp) ----
    void FormCreate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormResize(vcl::TObject* Sender);
    /// Draws the chart from the chart state on Image1 (or the printer page while printing).
    void ChartWrite(vcl::TObject* Sender);
    /// ChartCalc, then ChartWrite; one ephemeris message at most. A chart whose points cannot be
    /// read gives way to the chart as it stood (TChartChange).
    void Recompute();
    /// One change of the chart: change (a moment, a person, a place, the settings) on the chart
    /// state, then Recompute; when the changed chart cannot be computed, the chart as it stood
    /// before change comes back and is drawn. The chart moment becomes of the kind moment when
    /// the changed chart stands.
    void Recompute(const std::function<void()>& change, TMomentKind moment = TMomentKind::Kept);
    /// Minimising through the title bar minimises the window itself.
    void WMSysCommand(vcl::TWMSysCommand& Message) override;

    // ---- menu commands (commands.cpp) ----
    void N24Click(vcl::TObject* Sender);
    void N22Click(vcl::TObject* Sender);
    void N15Click(vcl::TObject* Sender);
    void N21Click(vcl::TObject* Sender);
    void N16Click(vcl::TObject* Sender);
    void N18Click(vcl::TObject* Sender);
    void N19Click(vcl::TObject* Sender);
    void N20Click(vcl::TObject* Sender);
    void close1Click(vcl::TObject* Sender);
    void N25Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    void N5Click(vcl::TObject* Sender);
    void N6Click(vcl::TObject* Sender);
    void N8Click(vcl::TObject* Sender);
    void N9Click(vcl::TObject* Sender);
    void N10Click(vcl::TObject* Sender);
    void N11Click(vcl::TObject* Sender);
    void N12Click(vcl::TObject* Sender);
    void N14Click(vcl::TObject* Sender);
    void settei2Click(vcl::TObject* Sender);
    void kihonsetteiClick(vcl::TObject* Sender);
    void N124Click(vcl::TObject* Sender);
    void helpClick(vcl::TObject* Sender);

    // ---- keys and live mode (keys.cpp) ----
    void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Timer1Timer(vcl::TObject* Sender);

    // ---- mouse, hints, printing (mouse_print.cpp) ----
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Image1MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void Image1DblClick(vcl::TObject* Sender);
    void PopupMenu1Popup(vcl::TObject* Sender);
    void N108Click(vcl::TObject* Sender);
    void N112Click(vcl::TObject* Sender);
    void N113Click(vcl::TObject* Sender);
    void N114Click(vcl::TObject* Sender);
    void N115Click(vcl::TObject* Sender);
    void N117Click(vcl::TObject* Sender);
    void N116Click(vcl::TObject* Sender);
    void N110Click(vcl::TObject* Sender);
    void N111Click(vcl::TObject* Sender);
    void Print2Click(vcl::TObject* Sender);

    /// Last mouse position over Image1 (image pixels); the hint window opens there.
    int32_t MouseX = 0;
    int32_t MouseY = 0;

private:
    /// Whether the chart moment is the present moment (else a moment given to the program).
    bool MomentIsPresent = true;
    /// Where the settings file was not there at the start: its lines as the window stood when it
    /// was made; a close that would write the same, with still no file there, writes nothing.
    std::vector<std::string> StartSetteiLines;
    /// The settings as a close now writes them (the window's size and state, the live state);
    /// requested: with the size the program asked for in place of the one the window has.
    [[nodiscard]] THoronSettei ClosingSettei(bool requested);

    /// Settles a change whose chart moment became of the kind moment: when the changed chart gives
    /// way to the one before, the kind of before comes back with it.
    void SettleMoment(TChartChange& kept, TMomentKind moment);
    void BuildMenus();
    void StepMoment(int64_t seconds);
    void Jump(int32_t menuNumber);
    void LiveModeOn();
    void LiveModeOff();
    void ResizeBy(int32_t width, int32_t height);
    void ShowHint(int32_t mode, int32_t clientHeight);
};

/// The main window (set when it is created).
extern TForm1* Form1;

}  // namespace TEV64horon001
