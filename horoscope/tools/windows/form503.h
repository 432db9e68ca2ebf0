#pragma once
// The sensitive-point movement window of the full horoscope program, TForm503 of the unit
// TEV64nptKZ503kanjutenedou: the trails of the chart points over 101 moments on a zodiac disc,
// the table of their positions at the chosen ring and the aspect lines there. The start and step
// are the chart's F70FET and F70DET; the samples and the ring are the unit's state.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/tools/point_movement.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ503kanjutenedou {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
/// Shown when a typed date or time is none (when the common texts hold no such message).
inline constexpr const char* TypedMomentText = "日付と時刻は数字で入力してください";
inline constexpr const char* MoveFontName = "ＭＳ ゴシック";

/// Puts the check mark on interval item k (0..8) and takes it off the others.
void menucheck(int32_t k);

class TForm503 : public vcl::TForm {
public:
    explicit TForm503(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // 年月日入力
    vcl::TMenuItem* N2 = nullptr;  // 時分秒入力
    vcl::TMenuItem* N3 = nullptr;  // 間隔
    std::array<vcl::TMenuItem*, 9> Kankaku{};  // the interval items under N3
    vcl::TMenuItem* N5 = nullptr;  // 座相線
    vcl::TMenuItem* N6 = nullptr;  // 印刷
    vcl::TMenuItem* N7 = nullptr;  // 拡大
    vcl::TMenuItem* N8 = nullptr;  // 縮小
    vcl::TMenuItem* N9 = nullptr;  // the other mode
    vcl::TMenuItem* N4 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;
    vcl::TPrintDialog* PrintDialog1 = nullptr;
    /// Runs the recomputation that key presses asked for, once for a burst of keys.
    vcl::TTimer* Timer1 = nullptr;

    /// Draws everything: on the screen, or on the printer page while the chart's printing flag is
    /// set. Also the resize handler.
    void MoveWrite();
    void N1Click(vcl::TObject* Sender);
    /// Takes a typed date and time as the diagram's moment F70FET, carried into the real moment;
    /// false, with a message, when they are no packed date and time.
    [[nodiscard]] bool TakeTypedMoment(const std::string& dateText, const std::string& timeText);
    void N2Click(vcl::TObject* Sender);
    /// Interval item k: the step, recompute, check mark, redraw.
    void KankakuClick(int32_t k);
    void N5Click(vcl::TObject* Sender);
    void N6Click(vcl::TObject* Sender);
    void N7Click(vcl::TObject* Sender);
    void N8Click(vcl::TObject* Sender);
    void N9Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    /// Esc, ← and →, Page Up and Page Down.
    void FormKeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// The character keys that move the start.
    void FormKeyPress(vcl::TObject* Sender, char16_t& Key);
    void Timer1Timer(vcl::TObject* Sender);

    /// Recomputations and drawings since the window was made (for the tests).
    [[nodiscard]] int32_t Recomputes() const noexcept { return recomputes_; }
    [[nodiscard]] int32_t Drawings() const noexcept { return drawings_; }
    /// What the last drawing drew: the layout and the shown points (for the tests).
    [[nodiscard]] const TMoveLayout& DrawnLayout() const noexcept { return layout_; }
    [[nodiscard]] const std::array<bool, MovePointCount>& DrawnPoints() const noexcept { return shown_; }

private:
    void Recompute();
    void Zoom(double factor);
    /// Text at (x, y) with the font height Trunc(size x MFS), plus the print offset on paper.
    void formWrite70(double x, double y, double size, const std::string& text, vcl::TColor colour);
    /// A line; on paper broken styles are drawn as pieces of fixed lengths in millimetres.
    void line70(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
                vcl::TPenMode mode);
    /// A trail: runs of joined segments as solid paths in a colour.
    void trail70(const std::vector<TMoveSegment>& segments, vcl::TColor colour);
    /// A circle outline round (x, y) of radius r in a colour and style (always solid on paper).
    void circle70C(double x, double y, double r, vcl::TColor colour, vcl::TPenStyle style);
    void WriteTable(int32_t sample);
    void WriteTexts();

    vcl::TCanvas* target_ = nullptr;
    int32_t offset_ = 0;  // print offset on paper
    TMoveLayout layout_;
    std::array<bool, MovePointCount> shown_{};
    int32_t recomputes_ = 0;
    int32_t drawings_ = 0;
};

/// The window while its command runs.
extern TForm503* Form503;

}  // namespace TEV64nptKZ503kanjutenedou
