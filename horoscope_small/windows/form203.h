#pragma once
// The time-table reader of the one-wheel program, TForm203 of the unit TEV64horon203jikihyou:
// every line of a time-table file in a list; 読込表示 loads the selected line into ChartData and
// redraws at once, 決定 hands the chosen index back in gikiNamber.
//
// Opening (the main window's 時期表読込): create the window, Form203SetCaption, fill ListBox1
// with the file's lines, set ChartRedraw, ShowModal, delete; then read gikiNamber.
#include <cstdint>
#include <functional>

#include "horoscope/tools/timetable_lines.h"
#include "horoscope_small/windows/timetable_moment.h"
#include "platform/vcl/vcl.h"

namespace TEV64horon203jikihyou {

/// Result of the reader: -1 cancelled (キャンセル, Esc, the close box, 決定 without a selection),
/// 0 or more the chosen line's index.
extern int32_t gikiNamber;

/// Said when the line to load holds no date.
using TEV64nptKZ203jikihyou::NotAnEventLineText;

class TForm203 : public vcl::TForm {
public:
    explicit TForm203(vcl::TComponent* Owner);
    ~TForm203() override;

    vcl::TListBox* ListBox1 = nullptr;
    vcl::TButton* Button3 = nullptr;  // 決定
    vcl::TButton* Button2 = nullptr;  // 読込表示
    vcl::TButton* Button1 = nullptr;  // キャンセル
    vcl::TButton* Button4 = nullptr;  // 拡大
    vcl::TButton* Button5 = nullptr;  // 縮小

    /// Redraws the main window after 読込表示 has recomputed the chart (the opener sets it).
    std::function<void()> ChartRedraw;

    /// gikiNamber := -1; キャンセル and 決定 from the common texts 2 and 4.
    void Form203SetCaption();
    /// キャンセル: gikiNamber := -1, closes.
    void Button1Click(vcl::TObject* Sender);
    /// 読込表示: the selected line into ChartData, ChartCalc, ChartRedraw; the window stays open.
    void Button2Click(vcl::TObject* Sender);
    /// 決定: gikiNamber := the selected line (-1 none), closes. A line without a date is refused
    /// with a message and the window stays open.
    void Button3Click(vcl::TObject* Sender);
    /// 拡大: the list's font one point larger, the window in proportion, centred on the screen.
    void Button4Click(vcl::TObject* Sender);
    /// 縮小: the same one point smaller; nothing at font size 1.
    void Button5Click(vcl::TObject* Sender);
    /// Esc closes (gikiNamber stays -1), Page Up 拡大, Page Down 縮小.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// The list, filled by the opener, scrolls sideways as far as its widest line.
    void FormShow(vcl::TObject* Sender);

    /// Sets the window's size (the least size holds) and centres it on the screen.
    void ResizeCentred(int width, int height);

    /// Width of the button column at the right of the list.
    static constexpr int ButtonColumn = 100;
};

/// The window while one is open.
extern TForm203* Form203;

}  // namespace TEV64horon203jikihyou
