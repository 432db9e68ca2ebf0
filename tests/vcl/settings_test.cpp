/*
 * Checks TSettingsStore, which keeps keys and values in an ini file in the user's config folder.
 * The fixture points XDG_CONFIG_HOME at a fresh temporary folder for each test and afterwards puts
 * the variable back as it was, or unsets it.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstdlib>

#include "platform/vcl/settings.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        saved_ = old ? old : "";
        // Tells an unset variable from one set to empty, so TearDown can unset it instead of
        // setting it to "".
        hadOld_ = old != nullptr;
        config_ = vcltest::TempDir("config");
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_) setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
    }
    std::string config_;
    std::string saved_;
    bool hadOld_ = false;
};

TEST_F(SettingsStore, KeepsValuesInAnIniFileOfTheUsersConfigFolder)
{
    {
        TSettingsStore s;
        EXPECT_EQ(s.FileName(), config_ + "TEV64/TEV64.ini");
        // OpenKey with false does not create the key, so it fails while the key is not there.
        EXPECT_FALSE(s.OpenKey("eudc\\932", false));  // not there yet
        ASSERT_TRUE(s.OpenKey("eudc\\932", true));
        s.WriteString("ＭＳ ゴシック", "/home/u/.local/share/fonts/vmqxeudc.tte");
        s.WriteInteger("count", 42);
        s.CloseKey();
    }
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(config_ + "TEV64/TEV64.ini")));
    TSettingsStore again;
    // The key was written with a backslash and is found here with a slash, so both separators name
    // the same key.
    EXPECT_TRUE(again.KeyExists("eudc/932"));
    ASSERT_TRUE(again.OpenKey("eudc/932", false));
    EXPECT_TRUE(again.ValueExists("ＭＳ ゴシック"));
    EXPECT_EQ(again.ReadString("ＭＳ ゴシック"), "/home/u/.local/share/fonts/vmqxeudc.tte");
    EXPECT_EQ(again.ReadInteger("count"), 42);
    EXPECT_EQ(again.ReadInteger("missing", -7), -7);
    EXPECT_EQ(again.ReadString("missing"), "");
    EXPECT_TRUE(again.DeleteValue("count"));
    // Deleting a value that is gone gives false.
    EXPECT_FALSE(again.DeleteValue("count"));
    EXPECT_FALSE(again.ValueExists("count"));
    again.CloseKey();
    // Deleting the parent key takes its subkey with it.
    EXPECT_TRUE(again.DeleteKey("eudc"));
    EXPECT_FALSE(again.KeyExists("eudc/932"));
}

TEST_F(SettingsStore, ATextThatIsNoNumberReadsAsTheFallback)
{
    TSettingsStore s("other.ini");
    s.WriteString("n", "12abc");
    EXPECT_EQ(s.ReadInteger("n", 3), 3);
    s.WriteString("n", "-15");
    EXPECT_EQ(s.ReadInteger("n", 3), -15);
}

}  // namespace
