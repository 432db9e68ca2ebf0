// The smaller horoscope's window at its first start on the desktops of the work-area table.
#include <gtest/gtest.h>

#include "horoscope_small/chart_state.h"
#include "horoscope_small/settings_file.h"
#include "horoscope_small/wheel_geometry.h"
#include "horoscope_small/window/form1.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64horon001;

class SmallHoroscopeWorkArea : public vcltest::TWorkAreaTest {};

TEST_P(SmallHoroscopeWorkArea, TheFirstWindowOpensInside)
{
    ChartStateReset();
    WheelStateReset();
    HoronSettei = THoronSettei{};
    TForm1* form = Open(new TForm1(nullptr));
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

WORK_AREA_TABLE(SmallHoroscope, SmallHoroscopeWorkArea);

}  // namespace
