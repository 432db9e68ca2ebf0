#pragma once
// The Nine Star program's main window: reading moment, natal star, settings, the four boards
// with their readings, printing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/nine_star/board.h"
#include "east_asian/nine_star/pillars.h"
#include "east_asian/nine_star/reading_state.h"
#include "east_asian/nine_star/texts.h"
#include "platform/vcl/vcl.h"

namespace TEV64sangen1 {

/// The birth-data selection dialog (several choices allowed); the program calls it through this
/// hook so that the dialog's unit can be linked in where it is built. An unset hook or one that
/// returns Dcan false changes nothing.
extern std::function<TEV64vmqxcommA1::NatalDataRecord(bool)> CoisNatalDataHook;

/// The current person (local time) and the reading moment (local packed date and time).
extern TEV64vmqxcommA1::NatalDataRecord Natal;
extern double ReadDymd, ReadDhms;
/// The natal star 1..9; 0 while none is known (the ephemeris file was damaged where the person's
/// star is read, and none was picked since): no cell is drawn as the natal star's and the rows
/// hold no reading but NoNatalStarText.
extern int32_t NatalStar;
/// The program's settings ("TEV64Sangen.ivm").
extern TSangenSettei Settei;
/// The program folder, ending in "/".
extern std::string CurrentDirP;

/// The message for a birth whose natal star the ephemeris file cannot give with the day-star
/// mode: "出生日時が天文暦の範囲外です（<the days of SangenSpan>）。本命星はメニューで選んでください".
[[nodiscard]] std::string NatalOutsideMessage(int32_t mode);

/// What the reading rows say while there is no natal star (NatalStar 0), and what the start-up
/// message adds to the damaged file's text then.
inline constexpr const char* NoNatalStarText = "本命星がありません。本命星はメニューで選んでください";

/// The last line of the message for a person not taken ("出生変更"), as the other East Asian
/// programs say it.
inline constexpr const char* PersonKeptText = "本命星は前の人物のままにします。";
/// The last line of the message for a reading moment not taken.
inline constexpr const char* ReadingKeptText = "九星盤は前の日時のままにします。";

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N16 = nullptr;  // 日時入力
    vcl::TMenuItem* N23 = nullptr;  // 設定
    vcl::TMenuItem* N24 = nullptr;  // 場所設定
    vcl::TMenuItem* N12 = nullptr;  // 色設定
    vcl::TMenuItem* N13 = nullptr;
    vcl::TMenuItem* N14 = nullptr;
    vcl::TMenuItem* N15 = nullptr;
    vcl::TMenuItem* N18 = nullptr;  // 暦設定
    std::array<vcl::TMenuItem*, 4> ModeItem{};  // N19 ... N22: 即切替, 近方閏有, 近方閏無, 後のみ
    vcl::TMenuItem* N28 = nullptr;  // 暦設定２
    vcl::TMenuItem* N29 = nullptr;  // 文字種設定
    vcl::TMenuItem* N1 = nullptr;   // 出生変更
    vcl::TMenuItem* N17 = nullptr;  // 本命星
    std::array<vcl::TMenuItem*, 9> StarItem{};  // N2, N3, N4, N6 ... N11: 一白 ... 九紫
    vcl::TMenuItem* Print1 = nullptr;
    vcl::TMenuItem* N5 = nullptr;   // ﾊﾞｰｼﾞｮﾝ
    vcl::TMenuItem* N25 = nullptr;  // ＜
    vcl::TMenuItem* N27 = nullptr;  // ■
    vcl::TMenuItem* N26 = nullptr;  // ＞
    vcl::TMenuItem* Exit1 = nullptr;

    void FormCreate();
    /// The start-up of FormCreate with the program folder given (the folder of the hand-over
    /// file): base settings from the current folder, person, settings file, present moment, chart.
    void StartUp(const std::string& programFolder);
    void CRTOut();
    void SangenDraw();
    void BoardDraw(double x, double y, int32_t cell, int32_t centre);
    /// Draws a text with its top-left corner at (x, y), on the window picture or the printer page.
    void SangenText(double x, double y, double height, const std::string& text, int32_t color, int32_t back);

    void N16Click(vcl::TObject* Sender);
    void N24Click(vcl::TObject* Sender);
    void N13Click(vcl::TObject* Sender);
    void N14Click(vcl::TObject* Sender);
    void N15Click(vcl::TObject* Sender);
    void SchemeClick(int32_t scheme);
    void N19Click(vcl::TObject* Sender);
    void N20Click(vcl::TObject* Sender);
    void N21Click(vcl::TObject* Sender);
    void N22Click(vcl::TObject* Sender);
    void ModeClick(int32_t mode);
    void N28Click(vcl::TObject* Sender);
    void N29Click(vcl::TObject* Sender);
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    void N6Click(vcl::TObject* Sender);
    void N7Click(vcl::TObject* Sender);
    void N8Click(vcl::TObject* Sender);
    void N9Click(vcl::TObject* Sender);
    void N10Click(vcl::TObject* Sender);
    void N11Click(vcl::TObject* Sender);
    void StarClick(int32_t star);
    void Print1Click(vcl::TObject* Sender);
    void N5Click(vcl::TObject* Sender);
    void N25Click(vcl::TObject* Sender);
    void N27Click(vcl::TObject* Sender);
    void N26Click(vcl::TObject* Sender);
    void Exit1Click(vcl::TObject* Sender);
    void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// Drawing unit, printing flag and printer margin of the last drawing.
    int32_t U = 0;
    bool Printing = false;
    int32_t Margin = 0;
    TSangenColors Colors;

    /// Ticks the items of the colour scheme, the natal star and the day-star mode.
    void TickItems();

private:
    void StepBy(double days);
    /// Takes a new reading moment (local packed date and time). While boards are shown, one for
    /// which the ephemeris file gives none (outside it, a damaged block) is refused: the message
    /// says why, and the boards and the moment before stay. false when refused.
    bool TakeReadingMoment(double date, double time);
    bool TakeReadingDay(double dayNumber);
    void WriteSettings();
    [[nodiscard]] vcl::TCanvas* DrawCanvas();
};

extern TForm1* Form1;

}  // namespace TEV64sangen1
