#pragma once
// A fresh chart state and an empty system-data folder of its own for each settings test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/settings/TEV64nptKZ701settei.h"
#include "tests/present_clock.h"

namespace settings_test {

/// The suite's shipped system-data folder.
inline std::string ShippedSystemFolder() { return std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/"; }

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Messages the routines show, collected instead of shown.
inline std::vector<std::string> Messages;
inline void CollectMessage(const std::string& text) { Messages.push_back(text); }
// The fixture's clock: 2024-03-15 03:30:00 UTC, 12:30 at the +09:00 of the base settings.
inline constexpr int64_t FixtureUtc = 1710473400;

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/settings_testXXXXXX";
        Dir = mkdtemp(pattern);
        namespace cs = TEV64nptKZ001chartnpt;
        cs::ChartStateReset();
        cs::BaseSettei.SYSTEMDAT = Dir + "/";
        cs::BaseSettei.ddu = 0.375;
        cs::LanguageDataStr[127] = "設定";
        cs::LanguageDataStr[430] = "設定ファイルがありません";
        cs::LanguageDataStr[432] = " に書き込めません";
        cs::LanguageDataStr[431] = "を読めません";
        Messages.clear();
        SavedMessage = cs::ChartMessage;
        cs::ChartMessage = &CollectMessage;
    }
    void TearDown() override
    {
        TEV64nptKZ001chartnpt::ChartMessage = SavedMessage;
        std::filesystem::remove_all(Dir);
    }
    std::string Path(const std::string& name) const { return Dir + "/" + name; }
    /// Copies a file of the shipped system-data folder into the test's folder.
    void CopyShipped(const std::string& name) const
    {
        std::filesystem::copy_file(ShippedSystemFolder() + name, Path(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::string Dir;
    void (*SavedMessage)(const std::string&) = nullptr;
    testclock::TFixedUtcClock Clock{FixtureUtc};
};

}  // namespace settings_test
