#pragma once
// The time-table reader window, TForm203 of the unit TEV64nptKZ203jikihyou: every line of a
// time-table file in a list; a chosen line becomes the transit moment or a birth moment of the
// current chart tab. The opener fills the list, sets TypeNT, shows the window modally and reads
// the result from gikiNamber.
#include <cstdint>

#include "horoscope/tools/timetable_lines.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ203jikihyou {

/// The reader window.
class TForm203 : public vcl::TForm {
public:
    explicit TForm203(vcl::TComponent* Owner);
    ~TForm203() override;

    vcl::TListBox* ListBox1 = nullptr;
    vcl::TButton* Button3 = nullptr;  // 決定
    vcl::TButton* Button2 = nullptr;  // 読込表示
    vcl::TButton* Button1 = nullptr;  // 中止
    vcl::TButton* Button6 = nullptr;  // 終了
    vcl::TButton* Button4 = nullptr;  // 拡大
    vcl::TButton* Button5 = nullptr;  // 縮小

    /// gikiNamber := -1 and the captions from the language tables (program texts 230-233,
    /// common texts 0, 2, 4).
    void form203SetCaption();
    /// 中止: back to the file choice (gikiNamber -1).
    void Button1Click(vcl::TObject* Sender);
    /// 読込表示 and the list's double click: loads the selected line into the chart by TypeNT and
    /// redraws; the window stays open.
    void Button2Click(vcl::TObject* Sender);
    /// 決定: gikiNamber := the selected line (-1 none). A line that holds no date is refused
    /// with a message and the window stays open.
    void Button3Click(vcl::TObject* Sender);
    /// The list's font one point larger.
    void Button4Click(vcl::TObject* Sender);
    /// The list's font one point smaller while it is above 1.
    void Button5Click(vcl::TObject* Sender);
    /// 終了: ends the command (gikiNamber -2).
    void Button6Click(vcl::TObject* Sender);
    /// Esc closes like 中止, Page Up is 拡大, Page Down 縮小 (the window and its buttons).
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// The list, filled by the opener, scrolls sideways as far as its widest line.
    void FormShow(vcl::TObject* Sender);

    /// Width of the button area at the right of the list.
    static constexpr int ButtonArea = 188;
};

/// The sideways scroll width that shows the whole of a list's widest line in the list's font
/// (0 for an empty list).
[[nodiscard]] int WidestLineScrollWidth(vcl::TListBox& list);

/// The window while one is open (set by its constructor, cleared by its destructor).
extern TForm203* Form203;

}  // namespace TEV64nptKZ203jikihyou
