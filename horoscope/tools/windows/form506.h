#pragma once
// The astro-locality map window of the full horoscope program, TForm506 of the unit
// TEV64nptKZ506map: over a world map page, the places where the chosen chart points stand on the
// meridian, on the horizon or at the zenith distance of an aspect angle.
#include <array>
#include <cstdint>
#include <string>

#include "horoscope/tools/locality_map.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ506map {

/// Face of the labels and of the grids' texts.
inline constexpr const char* MapFontName = "ＭＳ ゴシック";

/// A line on a canvas: black brush, the pen's colour, style and mode, ends truncated.
void line506(vcl::TCanvas* c, double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
             vcl::TPenMode mode);
/// A text with its top-left corner at (x, y), height trunc(MFS x size), on a black box.
void form506Write(vcl::TCanvas* c, double x, double y, double size, const std::string& text, vcl::TColor colour);

class TForm506 : public vcl::TForm {
public:
    explicit TForm506(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;        // the map page
    vcl::TPaintBox* DrawGrid1 = nullptr;  // points 0..22
    vcl::TPaintBox* DrawGrid2 = nullptr;  // line kinds 0..12
    vcl::TButton* Button1 = nullptr;      // ↑
    vcl::TButton* Button2 = nullptr;      // ↓
    vcl::TButton* Button3 = nullptr;      // 閉じる
    vcl::TButton* Button4 = nullptr;      // points: 無し
    vcl::TButton* Button5 = nullptr;      // 標準
    vcl::TButton* Button6 = nullptr;      // 全
    vcl::TButton* Button7 = nullptr;      // 表示
    vcl::TButton* Button8 = nullptr;      // lines: 無し
    vcl::TButton* Button9 = nullptr;      // IC-MC
    vcl::TButton* Button10 = nullptr;     // ASC－DSC
    vcl::TButton* Button11 = nullptr;     // IC-MC＋ASN-DSN
    vcl::TButton* Button12 = nullptr;     // メジャー
    vcl::TButton* Button13 = nullptr;     // 全座相
    vcl::TRadioGroup* RadioGroup1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;  // why no line can be drawn on the page

    /// Labels of the line kinds.
    std::array<std::string, MapKindCount> ga22{};
    /// The chart's drawing unit while the window is open.
    double tenpmfs = 0;

    /// Captions from the language texts.
    void Form506SetCaption();
    /// The map names of the remembered row on the radio items; another row changes nothing.
    void MapTitleView();
    /// Loads map page n: the picture and its georeference.
    /// @return 0 loaded; 1 the picture or the georeference is missing or malformed (the picture is
    ///         then blank and no line is drawn until a good page is loaded)
    int32_t ReadMap(int32_t n);
    /// Draws the chosen line kinds of one chart point of one ring on the page; nothing when the
    /// chart's last computation (pane 1) could not read its positions.
    void MapLineView(int32_t point, int32_t ring);

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void RadioGroup1Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// The lines and labels drawn since the page was last loaded.
    [[nodiscard]] const TMapLines& DrawnLines() const noexcept { return lines_; }

private:
    void PaintGrid(vcl::TPaintBox* grid, bool points);
    void GridMouseDown(vcl::TPaintBox* grid, bool points, int x);
    void CloseWindow();
    TMapLines lines_;
    bool radioQuiet_ = false;
    bool failureTold_ = false;  // the chart's failed read has been told while the window is open
};

/// The window while its command runs.
extern TForm506* Form506;

}  // namespace TEV64nptKZ506map
