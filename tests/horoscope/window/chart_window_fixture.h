#pragma once
// A program folder of its own for each chart-window test, made from the installation data with
// the built ephemeris file, and the chart window shown on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "horoscope/chart/chart_state.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/paths.h"
#include "tests/vcl/harness.h"

namespace chart_window_test {

class TChartWindowFixture : public ::testing::Test {
protected:
    /// Makes the folder (named after prefix and the test), makes it the program and current
    /// folder, resets the chart state and shows the chart window.
    void OpenWindow(const std::string& prefix)
    {
        namespace fs = std::filesystem;
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = vcltest::TempDir(prefix + name);
        fs::copy(SUITE_SOURCE_DIR "/data", Dir, fs::copy_options::recursive);
        fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        vcl::Application->ProgramFolder = Dir;
        ASSERT_TRUE(rtl::SetCurrentDir(Dir));
        TEV64nptKZ001chartnpt::ChartStateReset();
        Form = new TEV64nptKZ001chartnpt::TForm001(nullptr);
        vcltest::ShowForm(Form);
    }
    void TearDown() override
    {
        delete Form;
        Form = nullptr;
        vcl::Application->OnModalBegin = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }

    std::string Dir;
    TEV64nptKZ001chartnpt::TForm001* Form = nullptr;
};

}  // namespace chart_window_test
