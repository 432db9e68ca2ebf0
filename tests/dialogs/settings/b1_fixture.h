#pragma once
// A clean basic-settings unit for each test: a temporary program folder that is also the
// current folder, fresh unit state, and the unit's messages collected instead of shown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/settings/TEV64vmqxcommB1.h"
#include "platform/rtl/paths.h"
#include "tests/rtl/temp_dir.h"

namespace b1test {

inline std::vector<std::string> Messages;

inline void CollectMessage(const std::string& text)
{
    Messages.push_back(text);
}

class TB1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace B1 = TEV64vmqxcommB1;
        Before = rtl::GetCurrentDir();
        ASSERT_TRUE(rtl::SetCurrentDir(Dir.Path));
        B1::CurrentDir = B1::CurrentDirP = Dir.Path;
        B1::Use92BaseSettei = {};
        B1::LanguageDataStr = {};
        B1::MaxLanguageDataNumber = 0;
        B1::TimeZoneDataNumber = 0;
        B1::fastD = B1::lastD = B1::fastj = B1::lastj = 0;
        B1::CurrentWinDirStr.clear();
        TEV64vmqxcommA1::languageData = {};
        TEV64vmqxcommA1::TimeZoneDataS = {};
        Messages.clear();
        B1::ShowMessageProc = &CollectMessage;
    }
    void TearDown() override
    {
        rtl::SetCurrentDir(Before);
        TEV64vmqxcommB1::CurrentDir.clear();
        TEV64vmqxcommB1::CurrentDirP.clear();
    }

    TTempDir Dir;
    std::string Before;
};

}  // namespace b1test
