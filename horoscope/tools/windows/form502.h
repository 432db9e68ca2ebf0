#pragma once
// The ephemeris table window of the full horoscope program, TForm502 of the unit
// TEV64nptKZ502TENMONRK: 20 rows of moments from a start at a fixed interval with up to six
// chosen points, drawn on a picture; a pop-up item copies 21 rows as text.
#include <cstdint>
#include <string>

#include "horoscope/tools/ephemeris_table.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ502TENMONRK {

/// Face of the window and of its table.
inline constexpr const char* TableFontName = "ＭＳ ゴシック";

/// The start, interval, place and points of the last drawing (the copy item uses them).
extern TTableSetup LastTable;

class TForm502 : public vcl::TForm {
public:
    explicit TForm502(vcl::TComponent* Owner);

    vcl::TEdit* Edit1 = nullptr;  // start date yyyymmdd
    vcl::TEdit* Edit2 = nullptr;  // start time hhmmss
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TComboBox* ComboBox3 = nullptr;
    vcl::TComboBox* ComboBox4 = nullptr;
    vcl::TComboBox* ComboBox5 = nullptr;
    vcl::TComboBox* ComboBox6 = nullptr;
    vcl::TLabel* Label2 = nullptr;  // 間隔
    vcl::TEdit* Edit3 = nullptr;    // interval, days
    vcl::TEdit* Edit4 = nullptr;    // interval, hhmmss
    vcl::TCheckBox* CheckBox1 = nullptr;  // ２データ
    vcl::TButton* Button1 = nullptr;      // 再表示
    vcl::TButton* Button2 = nullptr;      // 閉じる
    vcl::TImage* Image1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // クリップボードにコピー

    /// The place of the positions: the transit record's when true (the opener took the start
    /// from it), else the natal place of the current tab.
    bool TransitPlace = false;

    /// Captions from the language texts.
    void Form502SetCaption();
    /// Reads the fields and lists and draws the table; also the resize handler.
    void TENMONREKIview(vcl::TObject* Sender);
    /// Copies 21 rows of the last drawing's table as text.
    void N1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    /// Esc closes; F1..F3 switch the chart's coordinate system; Page Up / Page Down zoom.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The list of point list k (0..5).
    [[nodiscard]] vcl::TComboBox* PointList(int32_t k) const noexcept;
    /// How many times the table has been drawn (a look for the tests at the resize handling).
    [[nodiscard]] int32_t DrawCount() const noexcept { return drawCount_; }
    /// The texts of the last drawing and where they stand.
    [[nodiscard]] const std::vector<TPlacedText>& DrawnTexts() const noexcept { return drawn_; }

private:
    void PointListChange(int32_t k);
    bool ReadFields();
    std::vector<TPlacedText> drawn_;
    int32_t drawCount_ = 0;
    bool inView_ = false;
};

/// The window while its command runs.
extern TForm502* Form502;

}  // namespace TEV64nptKZ502TENMONRK
