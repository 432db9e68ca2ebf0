#pragma once
// A program folder for an East Asian program started on base settings of given bytes: the built
// installation's system data and ephemeris (links), the folder current and the application's
// program folder while the object lives, as the program finds them at a start from the launcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/forms.h"
#include "tests/damaged_text.h"
#include "tests/vcl/harness.h"

namespace eastasiantest {

/// The base settings file the installation was built with.
inline std::string InstalledBaseSettings()
{
    std::ifstream in(vcltest::SuiteDir() + "/VmqxTEV64.dat", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The row of BaseSettingsDamages that stands for no base settings file at all (the launcher's
/// first start cancelled): the installation is laid out without it.
inline constexpr const char* NoBaseSettingsFile = "no base settings file";

class TInstallationWithSettings {
public:
    TInstallationWithSettings(const std::string& name, const std::string& settingsBytes)
        : TInstallationWithSettings(name, settingsBytes, true)
    {
    }
    /// The installation with the base settings of a row of BaseSettingsDamages.
    TInstallationWithSettings(const std::string& name, const testsupport::TTextDamage& d)
        : TInstallationWithSettings(name, d.Bytes, std::string_view(d.Name) != NoBaseSettingsFile)
    {
    }
    TInstallationWithSettings(const std::string& name, const std::string& settingsBytes, bool withFile)
    {
        namespace fs = std::filesystem;
        Dir = vcltest::TempDir(name);
        if (!Dir.ends_with('/')) Dir += '/';
        // The tables are copied, so that a file the program writes (its settings) stays in the test;
        // the pictures and the ephemeris are only read.
        if (!fs::exists(Dir + "eph")) fs::create_directory_symlink(vcltest::SuiteDir() + "/eph", Dir + "eph");
        fs::create_directories(Dir + "sysTEV64");
        for (const auto& e : fs::directory_iterator(vcltest::SuiteDir() + "/sysTEV64")) {
            const fs::path to = Dir + "sysTEV64/" + e.path().filename().string();
            if (e.is_directory()) {
                if (!fs::exists(to)) fs::create_directory_symlink(e.path(), to);
            } else {
                fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing);
            }
        }
        fs::remove(Dir + "VmqxTEV64.dat");
        if (withFile) std::ofstream(Dir + "VmqxTEV64.dat", std::ios::binary | std::ios::trunc) << settingsBytes;
        fs::current_path(Dir);
        vcl::Application->ProgramFolder = Dir;
    }
    ~TInstallationWithSettings()
    {
        std::filesystem::current_path(Previous);
        vcl::Application->ProgramFolder = PreviousProgramFolder;
    }
    TInstallationWithSettings(const TInstallationWithSettings&) = delete;
    TInstallationWithSettings& operator=(const TInstallationWithSettings&) = delete;

    std::string Dir;  // ends in "/"

private:
    std::filesystem::path Previous = std::filesystem::current_path();
    std::string PreviousProgramFolder = vcl::Application->ProgramFolder;
};

/// The texts of the message boxes a script answered.
inline std::vector<std::string> Messages(vcltest::TDialogScript& dialogs)
{
    std::vector<std::string> m;
    for (const vcl::TDialogRequest& r : dialogs->Requests)
        if (r.Kind == vcl::dkMessage) m.push_back(r.Text);
    return m;
}

/// The installation's base settings damaged in each way of TextDamages, holding a zone no place
/// has ("impossible zone") or no offset at all ("zone of no offset"), saved with CR CR LF line ends
/// (a CR left at the end of every value), and none at all (NoBaseSettingsFile); none when the
/// installation has no base settings with a zone.
inline std::vector<testsupport::TTextDamage> BaseSettingsDamages()
{
    const std::string intact = InstalledBaseSettings();
    if (intact.find("ZNE=+09:00") == std::string::npos) return {};
    std::string zone = intact;
    zone.replace(zone.find("ZNE=+09:00"), 10, "ZNE=+99999999999");
    std::string noOffset = intact;
    noOffset.replace(noOffset.find("ZNE=+09:00"), 10, "ZNE=+9:00");
    std::string doubled;
    for (const char c : intact) {
        if (c == '\r') doubled += '\r';
        doubled += c;
    }
    std::vector<testsupport::TTextDamage> damages = testsupport::TextDamages(intact);
    damages.push_back({"impossible zone", zone});
    damages.push_back({"zone of no offset", noOffset});
    damages.push_back({"doubled line ends", doubled});
    damages.push_back({NoBaseSettingsFile, ""});
    return damages;
}

/// True for the damages of BaseSettingsDamages whose file is read but for its zone.
inline bool OnlyTheZone(const testsupport::TTextDamage& d)
{
    return std::string_view(d.Name) == "impossible zone" || std::string_view(d.Name) == "zone of no offset";
}

/// Checks (gtest) that the messages m are the one message that names the base settings of the
/// program folder dir and what is wrong with them by the damage d: a value that cannot be read by
/// its key and value, or a file that cannot be read, with the installation's settings in its
/// place; no message for a missing file.
inline void ExpectBaseSettingsNamed(const std::vector<std::string>& m, const std::string& dir,
                                    const testsupport::TTextDamage& d)
{
    const std::string_view name = d.Name;
    // No base settings at all is the launcher's to tell: the program goes on with the
    // installation's settings without a word.
    if (name == NoBaseSettingsFile) {
        EXPECT_TRUE(m.empty()) << ::testing::PrintToString(m);
        return;
    }
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    EXPECT_TRUE(m[0].starts_with("基本設定ファイル " + dir + "VmqxTEV64.dat ")) << m[0];
    if (name == "impossible zone") {
        EXPECT_NE(m[0].find("ZNE=+99999999999 はありえない値です"), std::string::npos) << m[0];
    } else if (name == "zone of no offset") {
        EXPECT_NE(m[0].find("ZNE=+9:00 はありえない値です"), std::string::npos) << m[0];
    } else if (name == "doubled line ends") {
        EXPECT_NE(m[0].find("SYS=sysTEV64/<CR>"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("はありえない値です"), std::string::npos) << m[0];
    } else {
        EXPECT_NE(m[0].find("を読めません（"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("インストール時の設定で動作します"), std::string::npos) << m[0];
    }
}

/// Checks (gtest) that the message names the file (a folder in its place) with its path on a line
/// of its own and the cause, and that the folder is left in place.
inline void ExpectFolderNamed(const std::string& message, const std::string& file)
{
    EXPECT_NE(message.find(file + "\r"), std::string::npos) << message;
    EXPECT_NE(message.find("ファイルを開けません（ファイルではなくフォルダです）。"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_directory(file)) << "the folder is left in place";
}

}  // namespace eastasiantest
