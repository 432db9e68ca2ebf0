#pragma once
// The solar and lunar timing window of the full horoscope program, TForm510 of the unit
// TEV64nptKZ510viewsunmoontime: for the current tab, where each point stands inside its house as
// a moment within a solar year (upper block) and a lunar month (lower block), six pairings of a
// house ring with a point ring each. Its hidden mode (HiddenClickCount of the chart window at 6
// or more) offers the batch export of the solar-return picture of each year of a range as JPEG
// files in the output folder.
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/tools/sun_moon_timing.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ510viewsunmoontime {

/// Face of the window's texts; the glyphs come from the symbol font behind it.
inline constexpr const char* TimingFontName = "ＭＳ ゴシック";
/// The status line at the end of an export (54 characters).
inline const std::string CompletionText = " complrtion" + std::string(43, ' ');

/// One picture the export wrote: its year, its path and the return moment of that year.
struct TTimingExported {
    int32_t Year = 0;
    std::string Path;
    double Dymd = 0;
    double Dhms = 0;
    int64_t Moment = 0;  // ephemeris time of the return
};

class TForm510 : public vcl::TForm {
public:
    explicit TForm510(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TButton* Button1 = nullptr;

    /// Draws the two blocks, or in the hidden mode shows the export controls; also the resize
    /// handler. When the chart's last computation (pane 1) could not read its positions, draws
    /// no block and says why through ChartMessage, once while the window is open.
    void form510View();
    /// Text at (Trunc x, Trunc y) in a colour, font height Trunc(MFS * size).
    void form510Write(double x, double y, double size, const std::string& text, vcl::TColor colour);
    /// Esc closes; Page Up and Page Down zoom.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    /// Ctrl+Shift+Alt clicks count towards the hidden mode.
    void FormMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    /// The batch export of the years Edit1 .. Edit2, as one change of the charts (TChartChange): a
    /// year whose chart cannot be computed ends the export with a message, and the charts as they
    /// last could be computed come back.
    void Button1Click(vcl::TObject* Sender);

    /// What the last drawing computed, per block (for the tests and a look at the figures).
    [[nodiscard]] const std::array<TTimingBlock, 2>& DrawnBlocks() const noexcept { return drawn_; }
    [[nodiscard]] bool Drawn() const noexcept { return hasDrawn_; }
    /// The pictures of the last export, in order.
    [[nodiscard]] const std::vector<TTimingExported>& Exported() const noexcept { return exported_; }

private:
    void ShowExportControls(bool show);
    std::array<TTimingBlock, 2> drawn_{};
    bool hasDrawn_ = false;
    bool failureTold_ = false;
    std::vector<TTimingExported> exported_;
};

/// The window while its command runs.
extern TForm510* Form510;

}  // namespace TEV64nptKZ510viewsunmoontime
