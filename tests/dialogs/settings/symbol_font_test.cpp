/*
 * Tests how GaijiInstall installs the symbol font for the current user. It copies the font from
 * the program folder into the user's font folder, writes one value per symbol-font face into a
 * value store, and writes a fontconfig file that lets the given families fall back on the font.
 * The fixture builds a temporary home: HOME points into the test folder, the XDG data and config
 * variables are unset, and the old environment is put back in TearDown. Each test places a sound
 * font, a damaged font or no font, calls GaijiInstall with a TMemoryStore, and checks the report,
 * the files, the stored values and the messages. The Result values seen here are: 1 for a fresh
 * copy, 0 when the copy was already there, 2 for a missing source, and 4 for a damaged one.
 */
#include "dialogs/settings/symbol_font.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "core/missing_file_texts.h"
#include "platform/rtl/io_messages.h"
#include "tests/damaged_font.h"
#include "tests/dialogs/settings/b1_fixture.h"

namespace {

namespace B1 = TEV64vmqxcommB1;
using b1test::Messages;

/// The values in memory; keys and writes can be made to fail.
class TMemoryStore : public B1::TValueStore {
public:
    // The key is kept even when opening fails, so later reads and writes go under "key|name".
    // Returning false is how FailOpen makes every face fail.
    bool OpenKey(const std::string& key) override
    {
        Key = key;
        return !FailOpen;
    }
    // Values[] inserts an empty entry for a name never written, so an unknown name reads as "".
    std::string ReadString(const std::string& name) override { return Values[Key + "|" + name]; }
    bool WriteString(const std::string& name, const std::string& value) override
    {
        // With FailWrites set, nothing is stored and each face's write reports failure, which
        // GaijiInstall turns into one message per face.
        if (FailWrites)
            return false;
        Values[Key + "|" + name] = value;
        return true;
    }
    // After closing, Key is empty, so any later access would land under "|name".
    void CloseKey() override { Key.clear(); }

    // Keys are "<store key>|<face>", for example "eudc/932|MS UI Gothic", which is the form
    // Value() reads.
    std::map<std::string, std::string> Values;
    std::string Key;
    bool FailOpen = false;
    bool FailWrites = false;
};

/// A temporary home: HOME points into the test folder, the XDG folders are unset.
class SymbolFontTest : public b1test::TB1Test {
protected:
    // Each variable's earlier value is saved, or nullopt if it was unset, so TearDown can restore
    // it or unset it again.
    void SetUp() override
    {
        b1test::TB1Test::SetUp();
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const char* v = std::getenv(name);
            Saved[name] = v != nullptr ? std::optional<std::string>(v) : std::nullopt;
        }
        Home = Dir.Path + "home/";
        // The default font folder becomes home/.local/share/fonts/ and the fontconfig file goes
        // under home/.config, inside the test folder.
        setenv("HOME", Home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        // The cache folder also points into the temporary home.
        setenv("XDG_CACHE_HOME", (Home + ".cache").c_str(), 1);
        // The tests read stored values under the key eudc/932, which matches this code page.
        B1::Use92BaseSettei.GCODEPAGE = "932";
    }
    void TearDown() override
    {
        // The environment is restored before the base fixture's teardown, so later tests see the
        // variables as they were.
        for (const auto& [name, value] : Saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        b1test::TB1Test::TearDown();
    }
    /// The font the build makes: a copy passes the check the installation makes.
    static const std::string& SoundFont()
    {
        // The static is read once per test program and shared by every test. The damaged fonts are
        // all derived from it.
        static const std::string bytes = testsupport::FileBytes(testsupport::BuiltSymbolFont(SUITE_DIR));
        return bytes;
    }
    void ShipFont()
    {
        // An ASSERT inside a void helper only returns from ShipFont, and the calling test goes on
        // with a GaijiInstall that finds no source.
        ASSERT_FALSE(SoundFont().empty()) << "the build writes the symbol font";
        // The font goes into the program folder, which is where GaijiInstall copies it from.
        Dir.WriteBytes("vmqxeudc.tte", SoundFont());
    }
    std::string InstalledFont() const { return Home + ".local/share/fonts/vmqxeudc.tte"; }
    // This goes through operator[], so a face that was never written reads as "".
    std::string Value(const std::string& face) { return Store.Values["eudc/932|" + face]; }

    std::map<std::string, std::optional<std::string>> Saved;
    std::string Home;
    TMemoryStore Store;
    // These are the families named in the fontconfig file. The values are written for
    // B1::SymbolFontFaces instead, five faces in these tests.
    const std::vector<std::string> Faces{"ＭＳ Ｐゴシック", "Noto Sans CJK JP"};
};

TEST_F(SymbolFontTest, InstallsIntoTheUsersFontFolder)
{
    ShipFont();
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    // Result 1 means the font was copied at this opening.
    EXPECT_EQ(r.Result, 1);
    // CurrentWinDirStr is left at the user font folder the copy went to.
    EXPECT_EQ(B1::CurrentWinDirStr, Home + ".local/share/fonts/");
    EXPECT_EQ(Dir.ReadBytes("home/.local/share/fonts/vmqxeudc.tte"), SoundFont());
    // One value is written for each symbol-font face, five here, and each names the installed
    // copy.
    EXPECT_EQ(r.ValuesWritten, 5);
    for (const char* face : B1::SymbolFontFaces)
        EXPECT_EQ(Value(face), InstalledFont()) << face;
    const std::string config = Dir.ReadBytes("home/.config/fontconfig/conf.d/50-vmqxeudc.conf");
    EXPECT_NE(config.find("<family>ＭＳ Ｐゴシック</family>"), std::string::npos);
    EXPECT_NE(config.find("<family>Noto Sans CJK JP</family>"), std::string::npos);
    // Each family in Faces is given the font as an accepted fallback.
    EXPECT_NE(config.find("<accept><family>vmqxeudc</family></accept>"), std::string::npos);
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(r.ConfigFailed);
    // GaijiInstall leaves the current directory at the program folder it started in.
    EXPECT_EQ(rtl::IncludeTrailingSlash(rtl::GetCurrentDir()), Dir.Path);
}

TEST_F(SymbolFontTest, AlreadyInstalledIsLeftAsItIs)
{
    ShipFont();
    (void)B1::GaijiInstall(Store, Faces);
    Dir.WriteBytes("home/.local/share/fonts/vmqxeudc.tte", "the user's copy");
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    // A copy already in the font folder gives Result 0. Since the values already name it, none are
    // written.
    EXPECT_EQ(r.Result, 0);
    EXPECT_EQ(r.ValuesWritten, 0);
    EXPECT_EQ(Dir.ReadBytes("home/.local/share/fonts/vmqxeudc.tte"), "the user's copy");
    EXPECT_TRUE(Messages.empty());
    // Text 37 gets its fixed text only when the font had to be installed.
    EXPECT_EQ(B1::LanguageDataStr[37], "ＶＭ外字の登録が出来ませんでした。フォントの設定を確認して下さい。");
}

TEST_F(SymbolFontTest, MissingSourceSaysSoAndStillRegisters)
{
    // No ShipFont here, so the program folder has no font and the result is 2.
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    EXPECT_EQ(r.Result, 2);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "vmqxeudc.tteがありません。ＶＭＱＸを再インストールしてください。");
    // The values are still written, naming the path where the copy will go, as the later assertion
    // shows.
    EXPECT_EQ(Value("MS UI Gothic"), InstalledFont());

    Messages.clear();
    // Once text 35 of the language data is set, it takes the place of the fixed missing-font
    // message.
    B1::LanguageDataStr[35] = "symbol font missing";
    (void)B1::GaijiInstall(Store, Faces);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], "symbol font missing");
}

TEST_F(SymbolFontTest, ADamagedFontIsNotInstalledAndSaysSo)
{
    ASSERT_FALSE(SoundFont().empty());
    // Each damaged variant differs from the sound font. The home folder is removed each round so
    // no earlier copy makes the result 0.
    for (const auto& d : testsupport::DamagedFonts(SoundFont())) {
        SCOPED_TRACE(d.Name);
        ASSERT_NE(d.Bytes, SoundFont());
        std::filesystem::remove_all(Home);
        Messages.clear();
        Store.Values.clear();
        // WriteBytes returns the path written, which the message is expected to name.
        const std::string shipped = Dir.WriteBytes("vmqxeudc.tte", d.Bytes);
        const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
        // Result 4 is a damaged source: nothing lands in the font folder and the program folder's
        // file is untouched.
        EXPECT_EQ(r.Result, 4);
        EXPECT_FALSE(std::filesystem::exists(InstalledFont()));
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], "記号フォント " + shipped +
                                   " が壊れているため、フォントフォルダに登録しませんでした。記号を正しく表示できません。"
                                   "インストールし直すか、インストール元からフォントをコピーし直してください。");
        EXPECT_EQ(Dir.ReadBytes("vmqxeudc.tte"), d.Bytes);  // the program folder's file is left as it is
        // As with a missing font, the values and the fontconfig file are in place for the copy a
        // later opening makes.
        EXPECT_EQ(Value("MS UI Gothic"), InstalledFont());
    }
    // Once the program folder holds a good font again, the next opening installs it.
    Messages.clear();
    // With a sound font back in the program folder, the next call copies it, showing that the
    // damaged rounds left nothing in the way.
    ShipFont();
    EXPECT_EQ(B1::GaijiInstall(Store, Faces).Result, 1);
    EXPECT_EQ(Dir.ReadBytes("home/.local/share/fonts/vmqxeudc.tte"), SoundFont());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(SymbolFontTest, ValueNamingTheCopyAmongOtherTextCounts)
{
    ShipFont();
    // This value already names the installed copy after other text separated by ';', so it counts
    // as in place and is kept.
    Store.Values["eudc/932|ＭＳ ゴシック"] = "/old/path;" + InstalledFont();
    // The path differs only in letter case, so it does not count as naming the copy.
    Store.Values["eudc/932|MS UI Gothic"] = Home + ".local/share/fonts/VMQXEUDC.TTE";  // other case: rewritten
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    // Four of the five faces are written: every face except the one whose value already named the
    // copy.
    EXPECT_EQ(r.ValuesWritten, 4);
    EXPECT_EQ(Value("ＭＳ ゴシック"), "/old/path;" + InstalledFont());
    EXPECT_EQ(Value("MS UI Gothic"), InstalledFont());
}

TEST_F(SymbolFontTest, FailedValuesNameTheirFace)
{
    ShipFont();
    // Every write fails, so each of the five faces gives its own message, in the order of
    // SymbolFontFaces.
    Store.FailWrites = true;
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    EXPECT_TRUE(r.ValuesFailed);
    const std::string t37 = "ＶＭ外字の登録が出来ませんでした。フォントの設定を確認して下さい。";
    // Each expected message is the face name joined to text 37, exactly as the code builds it.
    const std::vector<std::string> want{"ＭＳ Ｐゴシック " + t37, "ＭＳ ゴシック " + t37, "MS UI Gothic" + t37,
                                        "メイリオ" + t37, "Yu Gothic UI" + t37};
    EXPECT_EQ(Messages, want);
}

TEST_F(SymbolFontTest, UnopenableStoreFailsEveryFace)
{
    // The font is already installed, so the result stays 0 while the values fail.
    Dir.WriteBytes("home/.local/share/fonts/vmqxeudc.tte", "installed");
    Store.FailOpen = true;
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    EXPECT_EQ(r.Result, 0);
    EXPECT_TRUE(r.ValuesFailed);
    ASSERT_EQ(Messages.size(), 5u);
    // Text 37 has not been loaded at a first opening, so each message is the face text alone.
    EXPECT_EQ(Messages[0], "ＭＳ Ｐゴシック ");  // text 37 is still empty at a first opening
    EXPECT_EQ(Messages[2], "MS UI Gothic");
}

TEST_F(SymbolFontTest, XdgFoldersAndAnUnwritableConfig)
{
    ShipFont();
    const std::string data = Dir.Path + "data";
    // An absolute XDG_DATA_HOME moves the font folder to <data>/fonts/.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // A file where the fontconfig folder should be: the config cannot be written.
    Dir.WriteBytes("config/fontconfig", "not a folder");
    const std::string config = Dir.Path + "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
    EXPECT_EQ(r.Result, 1);
    EXPECT_EQ(Dir.ReadBytes("data/fonts/vmqxeudc.tte"), SoundFont());
    EXPECT_TRUE(r.ConfigFailed);
    ASSERT_EQ(Messages.size(), 1u);
    // The message begins with text 37, then the config file's path, each on its own line.
    EXPECT_TRUE(Messages[0].starts_with("ＶＭ外字の登録が出来ませんでした。フォントの設定を確認して下さい。\n" + config +
                                        "/fontconfig/conf.d/50-vmqxeudc.conf\n"))
        << Messages[0];

    // A relative XDG_DATA_HOME is ignored and the folder falls back to $HOME/.local/share/fonts/.
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(B1::UserFontFolder(), Home + ".local/share/fonts/");
}

// The fontconfig file that cannot be written had been told only when the font was installed at
// the same opening, and then without its path or cause: with the font in place the failure went
// by without a word. Every opening that cannot write it tells it with the file, the cause and
// what to do, and the user's entry stays as it was.
TEST_F(SymbolFontTest, AConfigThatCannotBeWrittenIsToldAtEveryOpening)
{
    // The font is already in place, so only the config can fail, and Result is 0 at every opening.
    Dir.WriteBytes("home/.local/share/fonts/vmqxeudc.tte", "installed");
    const std::string path = Home + ".config/fontconfig/conf.d/50-vmqxeudc.conf";
    // Each case blocks the config path in one way and names the cause the message must carry.
    const struct {
        const char* Name;
        std::function<void()> Put;
        rtl::TUnwritable Cause;
    } cases[] = {
        {"a folder in place of the file", [&] { std::filesystem::create_directories(path); }, rtl::TUnwritable::Folder},
        {"a file in place of its folder", [&] { Dir.WriteBytes("home/.config/fontconfig/conf.d", "x"); },
         rtl::TUnwritable::NoFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(Home + ".config");
        c.Put();
        // This records what blocked the path, a folder marker or the file's bytes, so the test can
        // check it is still there after both openings.
        const std::string before = std::filesystem::is_directory(path) ? "<folder>" : Dir.ReadBytes("home/.config/fontconfig/conf.d");
        // Two openings in a row check that the failure is told each time, not only at the first.
        for (int opening = 0; opening < 2; ++opening) {
            Messages.clear();
            const B1::TGaijiReport r = B1::GaijiInstall(Store, Faces);
            EXPECT_EQ(r.Result, 0);
            EXPECT_TRUE(r.ConfigFailed);
            ASSERT_EQ(Messages.size(), 1u) << "told at opening " << opening;
            EXPECT_NE(Messages[0].find(path), std::string::npos) << Messages[0];
            // The cause and advice texts come from rtl, so the message is checked against the same
            // wording the program uses.
            EXPECT_NE(Messages[0].find(rtl::UnwritableCause(c.Cause)), std::string::npos) << Messages[0];
            EXPECT_NE(Messages[0].find(rtl::UnwritableAdvice(c.Cause)), std::string::npos) << Messages[0];
        }
        EXPECT_EQ(std::filesystem::is_directory(path) ? "<folder>" : Dir.ReadBytes("home/.config/fontconfig/conf.d"), before)
            << "what stood in the way stays";
    }
    // a link to a full disk: told, and the link stays
    std::filesystem::remove_all(Home + ".config");
    std::filesystem::create_directories(Home + ".config/fontconfig/conf.d");
    // Writing through a link to /dev/full fails with "no space left on device", which should be
    // reported as a full disk.
    std::filesystem::create_symlink("/dev/full", path);
    Messages.clear();
    (void)B1::GaijiInstall(Store, Faces);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_NE(Messages[0].find(rtl::UnwritableCause(rtl::TUnwritable::DiskFull)), std::string::npos) << Messages[0];
    // The link itself must stay a link rather than being replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

/// The first font of fc-match's fallback list for a family that is not of the family itself,
/// as the desktop resolves it.
std::string FirstFallback(const std::string& family)
{
    // fc-match -s prints the family's sorted fallback list, one font per line. Its error output is
    // dropped, so a missing family gives no lines.
    const std::string command = "fc-match -s '" + family + "' 2>/dev/null";
    std::string found;
    // If the pipe cannot be opened, the result is "", the same as no fallback found.
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[512];
        // Every line is read, even after a match, so the command's output is drained before
        // pclose.
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) {
            const std::string line = buffer;
            // The first line that does not name the family itself in quotes is the first real
            // fallback.
            if (found.empty() && line.find("\"" + family + "\"") == std::string::npos)
                found = line;
        }
        ::pclose(p);
    }
    return found;
}

TEST_F(SymbolFontTest, DesktopFontconfigFallsBackToTheInstalledFont)
{
    const std::string built = std::string(SUITE_DIR) + "/vmqxeudc.tte";
    // The test is skipped, not failed, where the build made no font or fontconfig's tools are
    // absent.
    if (!std::filesystem::exists(built) || std::system("command -v fc-match >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the built symbol font and fontconfig's fc-match";
    ASSERT_TRUE(std::filesystem::copy_file(built, Dir.Path + "vmqxeudc.tte"));
    // The check before installing shows that the fallback that appears afterwards comes from this
    // install.
    EXPECT_EQ(FirstFallback("DejaVu Serif").find("vmqxeudc"), std::string::npos);  // not before installing
    (void)B1::GaijiInstall(Store, {"DejaVu Serif"});
    // fc-match now resolves through the config written under the temporary home, so the symbol
    // font is the first fallback.
    EXPECT_NE(FirstFallback("DejaVu Serif").find("\"vmqxeudc\""), std::string::npos) << FirstFallback("DejaVu Serif");
}

TEST_F(SymbolFontTest, ConfigEscapesFaceNames)
{
    // The face name holds all three XML special characters.
    const std::string text = B1::SymbolFontConfig({"A&B <x>"});
    EXPECT_NE(text.find("<family>A&amp;B &lt;x&gt;</family>"), std::string::npos);
    // The raw name must not appear anywhere, so no unescaped copy is left in the file.
    EXPECT_EQ(text.find("A&B"), std::string::npos);
}

}  // namespace
