#pragma once
// The rising-times window of the full horoscope program, TForm509 of the unit
// TEV64nptKZ509risetime: one grid of 17 points with the moment each rises over the birth place
// near the natal day and its longitude then. The grid is recomputed on every resize.
#include <cstdint>

#include "horoscope/chart/chart_state.h"
#include "horoscope/tools/rise_times.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ509risetime {

class TForm509 : public vcl::TForm {
public:
    explicit TForm509(vcl::TComponent* Owner);

    vcl::TStringGrid* StringGrid1 = nullptr;

    /// RiseTime with the chart window's current natal moment, place and options.
    void FormResize(vcl::TObject* Sender);
    /// Esc closes (result 1); Page Up enlarges the window by the square root of 2, Page Down
    /// shrinks it by as much while it is wider than 300 pixels. Bound to the form and the grid.
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// How many times the table has been computed (a look for the tests at the resize handling).
    [[nodiscard]] int32_t ComputeCount() const noexcept { return computeCount_; }
    /// The rows of the last computation.
    [[nodiscard]] const std::array<TRiseRow, 17>& Rows() const noexcept { return rows_; }

private:
    friend void RiseTime(int64_t, double, double, int64_t, uint8_t, uint8_t, const TEV64vmqxcommA1::UvmqxBaseSettei&,
                         const TEV64nptKZ001chartnpt::UChartColor&);
    std::array<TRiseRow, 17> rows_{};
    int32_t computeCount_ = 0;
    bool failureShown_ = false;  // the unread-ephemeris text goes out once a window
};

/// Computes the table for the natal moment ET (ephemeris time) at the birth place (lon east,
/// lat north, degrees) with the fixed equinox epoch, the parallax option sisa (1 topocentric
/// Moon) and the node option, and fills the grid of Form509 (sizes from its client area, caption
/// program text 360). Rows without a rising show marks; a position that could not be read shows
/// program text 164 once for the window. The colours are not used. Does nothing without Form509.
void RiseTime(int64_t ET, double lon, double lat, int64_t epoch, uint8_t sisa, uint8_t nodemode,
              const TEV64vmqxcommA1::UvmqxBaseSettei& settei, const TEV64nptKZ001chartnpt::UChartColor& colours);

/// The window while its command runs.
extern TForm509* Form509;

}  // namespace TEV64nptKZ509risetime
