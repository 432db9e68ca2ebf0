#pragma once
// The Sabian list window, TForm998 of the unit TEV64nptKZ998sabian: a zoomable list of text
// lines that the opener fills and shows modally (the Sabian texts, the natal Sabian table, the
// members of a composite). The smaller horoscope program's captions for the same window are in
// TEV64horon998sabian.
#include <cstdint>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ998sabian {

/// The list window.
class TForm998 : public vcl::TForm {
public:
    explicit TForm998(vcl::TComponent* Owner);
    ~TForm998() override;

    vcl::TListBox* ListBox1 = nullptr;
    vcl::TButton* Button1 = nullptr;  // 閉じる
    vcl::TButton* Button4 = nullptr;  // 拡大
    vcl::TButton* Button5 = nullptr;  // 縮小

    /// Caption and buttons from the language tables: program texts 474, 475, 476, common text 1.
    void Form998SetCaption();
    void Button1Click(vcl::TObject* Sender);
    /// The list's font one point larger, the window in proportion.
    void Button4Click(vcl::TObject* Sender);
    /// The list's font one point smaller (not below 1), the window in proportion.
    void Button5Click(vcl::TObject* Sender);
    /// Esc closes, Page Up is 拡大, Page Down 縮小 (on the window, the list and the buttons).
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The list's rows to the height of its font (after a change of the font's size).
    void FitRows();
    /// Height of a row for a text cell of textHeight pixels, and how far down in it the text
    /// stands: the glyphs keep a clear pixel line above and below.
    [[nodiscard]] static int RowHeight(int textHeight) noexcept;
    [[nodiscard]] static int TextOffset(int textHeight) noexcept;

    /// Width of the button column at the right of the list.
    static constexpr int ButtonColumn = 99;
};

/// The window while one is open (set by its constructor, cleared by its destructor).
extern TForm998* Form998;

}  // namespace TEV64nptKZ998sabian

namespace TEV64horon998sabian {

/// The smaller horoscope program's setting of the window: fixed texts "サビアン", "終了",
/// "フォント拡大", "フォント縮小", 581 x 153 client pixels (the list 482 wide) at the screen centre.
void Form998SetCaption(TEV64nptKZ998sabian::TForm998& form);

}  // namespace TEV64horon998sabian
