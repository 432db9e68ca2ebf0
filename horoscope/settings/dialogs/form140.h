#pragma once
// The resolution dialog of the full horoscope program, TForm140 of the unit
// TEV64nptKZ140resolution: the chart window's width on a scroll bar, the height kept in the
// window's proportions, applied while the dialog stays open or on 決定, undone by 中止.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ001chartnpt {

// Window figures the chart window hands to the resolution dialog before it opens it.
extern int32_t Form1sw;  // window width minus the chart picture's width
extern int32_t Form1sh;  // window height minus the chart picture's height
extern int32_t Form1wk;  // window width when the dialog opened
extern int32_t Form1hk;  // window height when the dialog opened
extern double GAxy;      // window height / window width when the dialog opened
// The window size 決定 and 適用 set; written by the dialog's scroll bar.
extern int32_t Form1w;
extern int32_t Form1h;

}  // namespace TEV64nptKZ001chartnpt

namespace TEV64nptKZ140resolution {

/// What one scroll-bar position gives: the size text and the window size to set.
struct TResolutionSize {
    std::string Text;          // picture width, "X", picture height
    int32_t WindowWidth = 0;   // Form1w
    int32_t WindowHeight = 0;  // Form1h
};
/// The sizes of a picture width `position` at the height ratio `gaxy`, with the window's frame
/// of `frameWidth` x `frameHeight` pixels around the picture. Heights are truncated.
[[nodiscard]] TResolutionSize ResolutionSize(int32_t position, double gaxy, int32_t frameWidth, int32_t frameHeight);

/// The resolution dialog. It works on the chart window it is given.
class TForm140 : public vcl::TForm {
public:
    TForm140(vcl::TComponent* Owner, vcl::TForm* chartWindow);

    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TScrollBar* ScrollBar1 = nullptr;
    vcl::TButton* Button3 = nullptr;  // 適用
    vcl::TButton* Button1 = nullptr;  // 中止
    vcl::TButton* Button2 = nullptr;  // 決定

    /// The chart window's resize handler (redraws at the new size).
    std::function<void()> ChartResize;
    /// Takes the check marks off the fixed window-size commands.
    std::function<void()> UncheckFixedSizes;

    /// Texts from the language files; the scroll bar at the chart window's width.
    void Form140SetCaption();
    void ScrollBar1Change(vcl::TObject* Sender);
    /// 中止: the size the window had when the dialog opened.
    void Button1Click(vcl::TObject* Sender);
    /// 決定: the chosen size, and the dialog closes.
    void Button2Click(vcl::TObject* Sender);
    /// 適用: the chosen size; the dialog stays open.
    void Button3Click(vcl::TObject* Sender);

private:
    void SizeChartWindow(int32_t width, int32_t height);
    void CentreChartWindow();
    vcl::TForm* chart_;
};

}  // namespace TEV64nptKZ140resolution
