#pragma once
// The harmonic table window TForm406: one column per harmonic of the current tab's 24 natal
// points, optionally sorted by a modulus, with contact marks; the radix list on the left picks
// the reference point and marks points.
#include <cstdint>

#include "horoscope/tools/harmonic_tables.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ406hnchart {

/// Face of the table picture and of the list.
inline constexpr const char* TableFontName = "ＭＳ ゴシック";
/// The window's fixed height and smallest width.
inline constexpr int32_t FormHeight = 455;
inline constexpr int32_t FormMinWidth = 280;

class TForm406 : public vcl::TForm {
public:
    explicit TForm406(vcl::TComponent* Owner);

    vcl::TRadioGroup* RadioGroup1 = nullptr;  // kind: Ａ Ｋ Ｄ
    vcl::TRadioGroup* RadioGroup2 = nullptr;  // Sort: 無し 360 .. 30
    vcl::TLabel* Label3 = nullptr;            // modulus per 24
    vcl::TRadioGroup* RadioGroup3 = nullptr;  // count: 14 24 100
    vcl::TRadioGroup* RadioGroup4 = nullptr;  // coordinates
    vcl::TLabel* Label1 = nullptr;            // Orb
    vcl::TLabel* Label2 = nullptr;            // the orb
    vcl::TTrackBar* TrackBar1 = nullptr;      // orb in tenths of a degree
    vcl::TStringGrid* StringGrid1 = nullptr;  // the radix list
    vcl::TButton* Button1 = nullptr;          // 閉じる
    vcl::TButton* Button2 = nullptr;          // 非表示 / 再表示
    vcl::TScrollBox* ScrollBox1 = nullptr;
    vcl::TImage* Image1 = nullptr;            // the table picture

    /// Captions and settings of the controls from the chart and the kept state.
    void horonptaddharmo();
    /// The harmonic columns from the controls and the natal points.
    void caluculateharmo();
    /// Draws the table picture.
    void viewhnimage();

    void KindOrSortClick(vcl::TObject* Sender);
    void CountClick(vcl::TObject* Sender);
    void CoordinateClick(vcl::TObject* Sender);
    void TrackBar1Change(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void StringGrid1DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void StringGrid1KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void StringGrid1MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void FormKeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// What the last drawing showed.
    [[nodiscard]] const TTablePicture& Drawn() const noexcept { return drawn_; }

private:
    void Refresh(bool calculate);
    void ScrollToSelectedColumn();
    [[nodiscard]] std::array<bool, PointCount> Marked() const;
    TTablePicture drawn_;
    bool filling_ = false;
};

/// The window while its command runs.
extern TForm406* Form406;

}  // namespace TEV64nptKZ406hnchart
