#pragma once
// The classical dignities window of the full horoscope program, TForm508 of the unit
// TEV64nptKZ508koten: for one ring of the current chart the essential dignities of the seven
// traditional planets with their scores, the degree lords of the cusps, of the lot of Fortune
// and of the nodes, and the daily motions. The ring is KotenRing, kept between openings.
#include <cstdint>
#include <string>

#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/dignities.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ508koten {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
inline constexpr const char* KotenFontName = "ＭＳ ゴシック";

class TForm508 : public vcl::TForm {
public:
    explicit TForm508(vcl::TComponent* Owner);

    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;  // Ｎ
    vcl::TMenuItem* N2 = nullptr;  // Ｐ
    vcl::TMenuItem* N3 = nullptr;  // Ｔ
    vcl::TMenuItem* N4 = nullptr;  // 閉じる
    vcl::TImage* Image1 = nullptr;

    /// Sets the menu captions from the language texts, then computes and draws the table of
    /// ring KotenRing from the chart's points and cusps, the notation (0 decimal, else degrees
    /// and minutes) and the colours; later redraws (menu, resize) use the same tables. When the
    /// chart's last computation (pane 1) failed to read its positions, says why through
    /// ChartMessage, once, and draws no table.
    void KotenHyou(const TEV64nptKZ001chartnpt::PlanetPointNPT& points,
                   const TEV64nptKZ001chartnpt::houseDegree& cusps, int32_t notation,
                   const TEV64nptKZ001chartnpt::UChartColor& colours);
    /// Text at (trunc x, trunc y), font height trunc(MFS x size).
    void form508Write(double x, double y, double size, const std::string& text, vcl::TColor colour);
    /// A pen line between the truncated points.
    void line508(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
                 vcl::TPenMode mode);
    void N1Click(vcl::TObject* Sender);
    void N2Click(vcl::TObject* Sender);
    void N3Click(vcl::TObject* Sender);
    void N4Click(vcl::TObject* Sender);
    /// Esc closes; Page Up and Page Down zoom the window, centred on the screen.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// What the last drawing drew, and its drawing unit.
    [[nodiscard]] const TKotenTable& DrawnTable() const noexcept { return drawn_; }
    [[nodiscard]] int32_t DrawnUnit() const noexcept { return unit_; }

private:
    void Redraw();

    const TEV64nptKZ001chartnpt::PlanetPointNPT* points_ = nullptr;
    const TEV64nptKZ001chartnpt::houseDegree* cusps_ = nullptr;
    int32_t notation_ = 0;
    TEV64nptKZ001chartnpt::UChartColor colours_{};
    TKotenTable drawn_;
    int32_t unit_ = 0;
    bool positionsRead_ = false;  // the chart's positions were read: there is a table to draw
};

/// The window while its command runs.
extern TForm508* Form508;

}  // namespace TEV64nptKZ508koten
