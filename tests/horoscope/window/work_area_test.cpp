// The full horoscope's chart window at its first start, its settings dialog and a tool window of
// the chart (天文暦) on the desktops of the work-area table.
#include <gtest/gtest.h>

#include <functional>

#include "horoscope/chart/chart_state.h"
#include "horoscope/window/form001.h"
#include "tests/vcl/work_area_table.h"

namespace {

using namespace TEV64nptKZ001chartnpt;

class HoroscopeWorkArea : public vcltest::TWorkAreaTest {
protected:
    TForm001* OpenChartWindow()
    {
        ChartStateReset();
        return Open(new TForm001(nullptr));
    }
    /// Opens a window of the chart window's menu command `item`, which runs modally, checks it
    /// and closes it.
    void ExpectCommandWindowFitted(TForm001* chart, const char* item)
    {
        int shown = 0;
        vcltest::OnNextModal([&](vcl::TForm* f) {
            ++shown;
            ExpectFitted(f);
            f->ModalResult = vcl::mrCancel;
        });
        ASSERT_TRUE(chart->Item(item)->Enabled());
        chart->Item(item)->Click();
        EXPECT_EQ(shown, 1) << "the command opened its window";
    }
};

TEST_P(HoroscopeWorkArea, TheFirstChartWindowOpensInside)
{
    TForm001* form = OpenChartWindow();
    ExpectFitted(form);
    EXPECT_TRUE(Errors.empty());
}

TEST_P(HoroscopeWorkArea, TheSettingsDialogOpensInside)
{
    ExpectCommandWindowFitted(OpenChartWindow(), "N701");
}

TEST_P(HoroscopeWorkArea, TheEphemerisTableOpensInside)
{
    ExpectCommandWindowFitted(OpenChartWindow(), "N502");
}

WORK_AREA_TABLE(Horoscope, HoroscopeWorkArea);

}  // namespace
