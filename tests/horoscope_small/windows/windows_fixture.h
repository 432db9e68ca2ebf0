#pragma once
// Chart state for the one-wheel program's tool windows: the installation's common texts and
// symbol font, a chart of 1990-01-01 12:00 JST in Tokyo computed with the installation's
// ephemeris file, and hand-made points where a test needs exact positions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/language.h"
#include "horoscope_small/chart_calc.h"
#include "horoscope_small/chart_state.h"
#include "horoscope_small/wheel_geometry.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace small_windows_test {

inline std::string Screenshot(const std::string& name)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    return std::string(SCREENSHOT_DIR) + "/" + name;
}

class TSmallWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace TEV64horon001;
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        ASSERT_TRUE(fontLoaded);
        ChartStateReset();
        WheelStateReset();
        ASSERT_EQ(TEV64vmqxcommA1::LanguageDataRead(SUITE_SOURCE_DIR "/data/sysTEV64/langu/TEV64common.jpn",
                                                    LanguageDataStr2),
                  0);
        BaseSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
        BaseSettei.LANGUAGES = "jpn";
        BaseSettei.EPHEMERIS = SMALL_EPHEMERIS;
        BaseSettei.ddu = 0.375;
        ChartColor.Back = 0xFFFFFF;
        ChartColor.Line = 0x404040;
        ChartColor.Plan = 0xA00000;
        ChartColor.Sign = 0x0000B0;
        ChartColor.Val = 0x00A0A0;
        for (auto& a : ChartColor.Aspect) a = {0x00A000, 0x0000E0};
    }

    // 1990-01-01 12:00 JST, Tokyo, titled as the live mode titles the chart.
    void Tokyo1990()
    {
        using namespace TEV64horon001;
        ChartData.Dymd = 19900101;
        ChartData.Dhms = 120000;
        ChartData.Dlon = 139.6917;
        ChartData.Dlat = 35.6895;
        ChartData.Dnat = "東京";
        ChartData.Dnam = "現在時";
        THO = 0;
        ChartCalc();
        ASSERT_TRUE(ChartPointsValid);
    }

    // Hand-made points: every one at its own longitude and declination, valid as if read; the
    // tests move the few they look at and keep the others out through AST or PLT.
    static void PlainPoints()
    {
        using namespace TEV64horon001;
        for (int k = 0; k < 24; ++k) {
            auto& p = ChartPoints[static_cast<std::size_t>(k)];
            p = {};
            p.LP = 0.7 + 13.3 * k + 0.011 * k * k;
            p.DC = -40 + 3.7 * k;
            p.DX = 1;
        }
        ChartPointsValid = true;
    }
};

}  // namespace small_windows_test
