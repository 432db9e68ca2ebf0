#pragma once
// A program folder of its own for each chart-window test, made from the installation data with
// the built ephemeris file, and the chart window shown on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/paths.h"
#include "tests/vcl/harness.h"

namespace chart_window_test {

/// The font installation and the settings store of the basic settings dialog write into the
/// home folder: a folder of the test's own while it runs.
class TScopedHome {
public:
    explicit TScopedHome(const std::string& dir)
    {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
        std::filesystem::create_directories(dir);
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_DATA_HOME", (dir + "/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/.config").c_str(), 1);
    }
    ~TScopedHome()
    {
        const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) setenv(names[i], saved_[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
    }
    TScopedHome(const TScopedHome&) = delete;
    TScopedHome& operator=(const TScopedHome&) = delete;

private:
    std::vector<std::optional<std::string>> saved_;
};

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
        desktop_.reset();
        vcl::Application->OnModalBegin = nullptr;
        (void)rtl::SetCurrentDir(vcltest::SuiteDir());
    }

    /// The offscreen platform's screen, 800 x 600, holds none of the window's larger sizes (the
    /// size menu goes up to a 1920 x 1200 picture), and a window is made smaller to fit its
    /// screen: a test of those sizes runs on a screen as large as a 2560 x 1600 monitor from here
    /// on.
    void UseLargeScreen() { desktop_.emplace(vcltest::OneScreenDesktop(2560, 1600, 0, 0)); }
    std::string Dir;
    TEV64nptKZ001chartnpt::TForm001* Form = nullptr;

private:
    std::optional<vcltest::TDesktopScope> desktop_;
};

}  // namespace chart_window_test
