#pragma once
// The fixed-star window of the full horoscope program, TForm507 of the unit TEV64nptKZ507fixstar:
// the 111 stars of the catalogue with their aspects to the 24 points of one ring of the current
// chart, and by choice their positions, names or descriptions. The ring (FixedStarNPTmode) is set
// by the command on each opening; the display mode is the chart window's FixedStarSort, kept
// between openings.
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/tools/fixed_stars.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ507fixstar {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
inline constexpr const char* FixedStarFontName = "ＭＳ ゴシック";
/// Room for the vertical scroll bar beside the picture (which is taller than the window).
inline constexpr int32_t FixedStarScrollBarRoom = 20;
/// Height of the texts right of the aspect columns, in rows.
inline constexpr double FixedStarTextSize = 0.8;

/// Where the position view's columns start, in pixels: sign, degrees, declination, value, name.
struct TFixedStarColumns {
    double Sign = 0;
    double Degrees = 0;
    double Dec = 0;
    double Value = 0;
    double Name = 0;
};

class TForm507 : public vcl::TForm {
public:
    explicit TForm507(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // Ｎ
    vcl::TMenuItem* N2 = nullptr;  // Ｐ
    vcl::TMenuItem* N3 = nullptr;  // Ｔ
    vcl::TMenuItem* N4 = nullptr;  // 黄経
    vcl::TMenuItem* N5 = nullptr;  // 名称
    vcl::TMenuItem* N6 = nullptr;  // 説明
    vcl::TMenuItem* N7 = nullptr;  // 拡大 (Page Up)
    vcl::TMenuItem* N8 = nullptr;  // 縮小 (Page Down)
    vcl::TMenuItem* N9 = nullptr;  // 閉じる
    vcl::TScrollBox* ScrollBox1 = nullptr;  // the client area; the picture scrolls in it
    vcl::TImage* Image1 = nullptr;

    /// The caption and the menu texts from the language tables.
    void Form507SetCaption();
    /// Picture width := client width (less the vertical scroll bar's room), MFS := Trunc(width /
    /// 40) (at most 40), picture height := Trunc(MFS x 135).
    void SizePicture();
    /// Reads the catalogue and draws the table of ring in display mode (0 position, 1 name,
    /// 2 description). A catalogue that could not be read whole (missing, damaged, cut short, a
    /// value no star has) is told once while the window is open, naming the file and what to do;
    /// only the stars read before the fault are drawn.
    /// When the chart's last computation (pane 1) could not read its positions, draws no table
    /// and says why through ChartMessage, once while the window is open.
    void FixedStarView(int32_t ring, int32_t mode);
    /// Text at (Trunc x, Trunc y) with the font height Trunc(|MFS x size|) in a colour.
    void Form507Write(double x, double y, double size, const std::string& text, vcl::TColor colour);

    void RingClick(int32_t ring);
    void ModeClick(int32_t mode);
    /// 拡大 and 縮小: width and height times 1.4142 or 0.7071 (not below a width of 300), centred.
    void Zoom(double factor);
    void CloseClick(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// What the last drawing drew (for the tests and for a look at the figures).
    [[nodiscard]] const std::vector<TFixedStarRow>& DrawnRows() const noexcept { return rows_; }
    [[nodiscard]] const TFixedStarCatalogue& DrawnCatalogue() const noexcept { return catalogue_; }
    [[nodiscard]] int64_t DrawnMoment() const noexcept { return moment_; }
    [[nodiscard]] const TFixedStarColumns& DrawnColumns() const noexcept { return columns_; }
    /// How often the window said that the catalogue is incomplete.
    [[nodiscard]] int32_t ShortCatalogueReports() const noexcept { return reports_; }

private:
    std::vector<TFixedStarRow> rows_;
    TFixedStarColumns columns_;
    TFixedStarCatalogue catalogue_;
    int64_t moment_ = 0;
    int32_t reports_ = 0;
    bool drawn_ = false;
    bool failureTold_ = false;
};

/// The window while its command runs.
extern TForm507* Form507;

/// A catalogue name without the designation in brackets after it ("Aldebaran (α Tau)" gives
/// "Aldebaran").
[[nodiscard]] std::string FixedStarShortName(const std::string& name);

/// The ring of the table for a chart view (Hmode; a view without a ring gives the natal ring).
[[nodiscard]] int32_t FixedStarRingOfView(int32_t viewMode) noexcept;

}  // namespace TEV64nptKZ507fixstar
