#include "core/text_file_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sys/stat.h>

#include "core/missing_file_texts.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "tests/damaged_text.h"
#include "tests/rtl/temp_dir.h"

namespace {

using TEV64vmqxcommA1::TTextFileState;

const std::string ShippedDataFolder = std::string(SUITE_SOURCE_DIR) + "/data/";

/// The files the installation ships: every one is a text file of the code page that one of the
/// programs reads (settings, language texts, tables, presets, persons and places).
std::vector<std::string> ShippedTextFiles()
{
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ShippedDataFolder))
        if (e.is_regular_file()) files.push_back(e.path().string());
    return files;
}

TEST(IsGarbledText, ShippedFilesAreText)
{
    for (const std::string& path : ShippedTextFiles()) {
        SCOPED_TRACE(path);
        std::string bytes;
        ASSERT_TRUE(TEV64vmqxcommA1::ReadWholeFile(path, bytes));
        EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText(bytes));
        EXPECT_EQ(TEV64vmqxcommA1::TextBytesState(bytes), TTextFileState::Sound);
    }
}

// Every damage of every shipped file is told: garbled, or cut short; the empty file is left to
// the readers, which find no line in it.
TEST(TextBytesState, TellsEachDamageOfEachShippedFile)
{
    for (const std::string& path : ShippedTextFiles()) {
        std::string intact;
        ASSERT_TRUE(TEV64vmqxcommA1::ReadWholeFile(path, intact));
        for (const auto& d : testsupport::TextDamages(intact)) {
            SCOPED_TRACE(path + ": " + d.Name);
            const std::string_view name = d.Name;
            const TTextFileState state = TEV64vmqxcommA1::TextBytesState(d.Bytes);
            if (name == "empty")
                EXPECT_EQ(state, TTextFileState::Sound);
            else if (name == "cut short")  // a cut between the two bytes of a character too
                EXPECT_EQ(state, TTextFileState::CutShort);
            else
                EXPECT_EQ(state, TTextFileState::Garbled);
        }
    }
}

TEST(TextBytesState, ACutThroughTheLastCharacterIsCutShort)
{
    const struct {
        const char* Name;
        std::string Bytes;
        TTextFileState State;
    } cases[] = {
        {"Shift-JIS kanji 決定 cut after its lead byte", "001\x8C\x88\x92", TTextFileState::CutShort},
        {"cut after a whole kanji", "001\x8C\x88", TTextFileState::CutShort},
        {"cut after the line's CR", "001\x8C\x88\r", TTextFileState::CutShort},
        {"a lone lead byte before a line end", "001\x8C\r\n", TTextFileState::Garbled},
        {"a byte the code page does not define at the end", "001\xFD", TTextFileState::Garbled},
        {"a lone lead byte inside, cut after it", "0\x8C\r\n1\x8C", TTextFileState::Garbled},
        {"a NUL before the cut lead byte", std::string("0\0\x8C", 3), TTextFileState::Garbled},
        {"a lead byte alone", "\x8C", TTextFileState::CutShort},
        {"a control character before the cut lead byte", "0\x01" "1\x8C", TTextFileState::Garbled},
        {"UTF-16 cut after a character", "\xFF\xFE" "a", TTextFileState::Garbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TEV64vmqxcommA1::TextBytesState(c.Bytes), c.State);
    }
}

TEST(IsGarbledText, JudgesTheBytes)
{
    const struct {
        const char* Name;
        std::string Bytes;
        bool Garbled;
    } cases[] = {
        {"ASCII lines", "SYS=sysTEV64/\r\nLAG=jpn\r\n", false},
        {"Shift-JIS kanji 決定", "001\x8C\x88\x92\xE8\r\n", false},
        {"half-width katakana", "\xB6\xC5\r\n", false},
        {"a tab between values", "N101\tF1\r\n", false},
        {"lone LF line ends", "SYS=a\nLAG=jpn\n", false},
        // A control character is never written by the suite's writers: the line it stands in
        // would be taken with it (a folder, a caption), so the whole file is of other bytes.
        {"a stray control character", "garbage\r\n\x01\x02\r\n", true},
        {"a control character inside a value", "LAG=jp\x01n\r\n", true},
        {"end-of-file mark of old editors", "LAG=jpn\r\n\x1A", true},
        {"escape", "SYS=\x1B[0m\r\n", true},
        {"DEL", "SYS=a\x7F\r\n", true},
        {"one NUL", std::string("SYS=a\0b\r\n", 9), true},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBFSYS=a\r\n", true},
        {"UTF-16 big-endian mark", std::string("\xFE\xFF\x00S", 4), true},
        {"lead byte without its trail at the end", "001\x8C", true},
        {"lead byte before a line end", "001\x8C\r\n", true},
        {"byte the code page does not define", "001\xFD\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TEV64vmqxcommA1::IsGarbledText(c.Bytes), c.Garbled);
    }
}

// A file saved in another encoding is named as such, whatever its mark: the language file as UTF-16
// without a mark and as UTF-8 (where the code page is Shift-JIS) had been read as mojibake text,
// and UTF-16 with its mark was told only as "UTF-16 など別の形式で保存されたか、壊れています".
TEST(TextDamageCause, NamesTheEncodingTheFileWasSavedIn)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    const std::string intact = rtl::ToAnsi("SYS=sysTEV64/\r\n決定=はい\r\n");
    const std::string utf8 = rtl::FromAnsi(intact);
    const std::string utf16 = testsupport::Utf16LE(utf8);
    std::string utf16be = utf16;
    for (size_t i = 0; i + 1 < utf16be.size(); i += 2) std::swap(utf16be[i], utf16be[i + 1]);
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Encoding;  // empty: no encoding is named
    } cases[] = {
        {"UTF-16 with its mark", utf16, "UTF-16"},
        {"UTF-16 without its mark", utf16.substr(2), "UTF-16"},
        {"UTF-16 big-endian without its mark", utf16be.substr(2), "UTF-16"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, "UTF-8"},
        {"UTF-8 without a mark", utf8, "UTF-8"},
        {"UTF-32 with its mark", std::string("\xFF\xFE\x00\x00S\x00\x00\x00\n\x00\x00\x00", 12), "UTF-32"},
        {"zeros", std::string(intact.size(), '\0'), ""},
        {"zeros after a line", intact + std::string(64, '\0'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(TEV64vmqxcommA1::IsGarbledText(c.Bytes));
        const std::string cause = TEV64vmqxcommA1::TextDamageCause(c.Bytes);
        if (c.Encoding.empty()) {
            EXPECT_EQ(cause, TEV64vmqxcommA1::GarbledFileCause);
        } else {
            EXPECT_EQ(cause, "文字のファイルではありません。" + c.Encoding +
                                 " で保存されています（読めるのはシフトJIS で保存したファイルです）");
        }
    }
    EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText(intact)) << "Shift-JIS text is no UTF-8";
    // half-width katakana of the code page in pairs that are also whole two-byte UTF-8 ("ﾃｽ")
    EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText(rtl::ToAnsi("NAM=ﾃｽ\r\n"))) << "half-width katakana is no UTF-8";
    EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText("SYS=sysTEV64/\r\n")) << "ASCII is text of every code page";
}

// Text of the code page that also reads as UTF-8 had been refused as "UTF-8 で保存されています":
// the menu with the caption 貊ｿ (E6 BB BF) came up with every button empty, and Four Pillars' set
// names went back to their defaults. What a writer of the suite writes is text of the code page,
// whatever else its bytes could be; a file an editor saved as UTF-8 is still named.
TEST(OtherEncoding, TextOfTheCodePageIsNeverNamedAndAnEditorsUtf8FileIs)
{
    ASSERT_EQ(rtl::CodePage(), 932);
    // captions and lines a writer of the suite may write: every byte sequence a character of the
    // code page, and the whole also UTF-8 with kana or kanji in it
    for (const char* written : {"\xE6\xBB\xBF\r\n",              // 貊ｿ
                                "\xE6\x9D\xB1\xE4\xBA\xAC\xE9\x83\xBD\r\n",  // 譚ｱ莠ｬ驛ｽ ("東京都" in UTF-8)
                                "caption\r\n\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\r\nprogram\r\n",  // 縺ｫ縺｡縺ｯ ("にちは")
                                "\xE6\xBB\xBF\r\n\x8C\x88\x92\xE8\r\n"}) {   // 貊ｿ, 決定
        SCOPED_TRACE(rtl::FromAnsi(written));
        ASSERT_TRUE(rtl::IsAnsiDefined(written));
        EXPECT_EQ(TEV64vmqxcommA1::OtherEncoding(written), "");
        EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText(written));
        EXPECT_EQ(TEV64vmqxcommA1::TextBytesState(written), TTextFileState::Sound);
        EXPECT_EQ(TEV64vmqxcommA1::WithoutCutCharacter(written), written);
    }
    // Every character of three bytes of UTF-8 whose bytes are also text of the code page, on a
    // line of its own as a writer leaves it, is text.
    int both = 0;
    for (int lead = 0xE0; lead <= 0xEF; ++lead) {
        for (int second = 0x80; second <= 0xBF; ++second) {
            for (int third = 0x80; third <= 0xBF; ++third) {
                const std::string line{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third), '\r',
                                       '\n'};
                if (!rtl::IsAnsiDefined(line)) continue;
                ++both;
                EXPECT_FALSE(TEV64vmqxcommA1::IsGarbledText(line)) << std::hex << lead << " " << second << " " << third;
            }
        }
    }
    EXPECT_GT(both, 1000) << "the code page is Shift-JIS: many characters of UTF-8 are also its text";
    // A file cut through the last character of such text is cut short, not of another encoding.
    EXPECT_EQ(TEV64vmqxcommA1::TextBytesState("\xE6\xBB\xBF\r\n\xE6"), TTextFileState::CutShort);
    EXPECT_EQ(TEV64vmqxcommA1::WithoutCutCharacter("\xE6\xBB\xBF\r\n\xE6"), "\xE6\xBB\xBF\r\n");

    // Files an editor saved as UTF-8: lines of kana and kanji with their line ends, with and
    // without the mark (which is no text of the code page), and a cut through the last character.
    const std::string utf8 = "四柱推命の設定\r\n生年月日を入れてください。\r\n";
    for (const std::string& saved : {utf8, "\xEF\xBB\xBF" + utf8, std::string("春の設定\n秋の設定\n"),
                                     std::string("\xEF\xBB\xBF" "東京都\r\n"), utf8 + "\xE6\x9D"}) {
        SCOPED_TRACE(saved);
        EXPECT_EQ(TEV64vmqxcommA1::OtherEncoding(saved), "UTF-8");
        EXPECT_EQ(TEV64vmqxcommA1::TextBytesState(saved), TTextFileState::Garbled);
    }
}

// A number of a file is read whole: what follows it on its line, a CR left of CR CR LF among them,
// makes it no number; and a line of 1 MiB is no short value.
TEST(LineNumber, ReadsTheWholeLineOrNothing)
{
    const struct {
        const char* Line;
        bool Number;
        double Value;
    } cases[] = {
        {"20240101", true, 20240101}, {" +0.3750000 ", true, 0.375}, {"-100", true, -100},
        {"20240101\r", false, 0},     {"50000x", false, 0},           {"1e400", false, 0},
        {"NaN", false, 0},            {"", false, 0},                {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        double value = 0;
        EXPECT_EQ(TEV64vmqxcommA1::LineNumber(c.Line, value), c.Number);
        if (c.Number) {
            EXPECT_EQ(value, c.Value);
        }
        int32_t whole = 0;
        EXPECT_EQ(TEV64vmqxcommA1::LineNumber(c.Line, whole), c.Number && c.Value == static_cast<int32_t>(c.Value) &&
                                                                   std::string(c.Line).find('.') == std::string::npos);
    }
    double value = 0;
    EXPECT_FALSE(TEV64vmqxcommA1::LineNumber("0.375" + std::string(1 << 20, ' '), value));
    EXPECT_FALSE(TEV64vmqxcommA1::IsBadShortLine("山田 太郎\t1"));
    EXPECT_TRUE(TEV64vmqxcommA1::IsBadShortLine("tev64horo\r"));
    EXPECT_TRUE(TEV64vmqxcommA1::IsBadShortLine(std::string(1 << 20, 'x')));
}

// Each shipped file with one byte of it overwritten by a control character is no text of the
// writers any more: the line would have been read with it.
TEST(TextBytesState, OneControlCharacterInAShippedFileIsGarbled)
{
    for (const std::string& path : ShippedTextFiles()) {
        std::string intact;
        ASSERT_TRUE(TEV64vmqxcommA1::ReadWholeFile(path, intact));
        // a character of one byte from the middle on, not the second byte of a double-byte
        // character (whose first byte is 0x81 or above); in a file of double-byte text alone,
        // the CR of a line end
        const auto standalone = [&](size_t i) {
            const auto b = static_cast<unsigned char>(intact[i]);
            return b >= 0x20 && b < 0x7F && (i == 0 || static_cast<unsigned char>(intact[i - 1]) < 0x80);
        };
        size_t at = intact.size() / 2;
        while (at < intact.size() && !standalone(at)) ++at;
        if (at == intact.size()) at = intact.find("\r\n", intact.size() / 2);
        ASSERT_LT(at, intact.size()) << path;
        for (const char control : {'\x01', '\x0B', '\x0C', '\x1A', '\x1B', '\x7F'}) {
            SCOPED_TRACE(path + ": " + std::to_string(static_cast<int>(control)));
            std::string damaged = intact;
            damaged[at] = control;
            EXPECT_EQ(TEV64vmqxcommA1::TextBytesState(damaged), TTextFileState::Garbled);
        }
    }
}

TEST(TextFileState, MissingAndUnreadableFiles)
{
    TTempDir dir;
    std::string bytes = "left over";
    EXPECT_EQ(TEV64vmqxcommA1::TextFileState(dir.Path + "none.txt", bytes), TTextFileState::Missing);
    EXPECT_TRUE(bytes.empty());
    const std::string path = dir.WriteBytes("lines.TXT", "a\r\nb\r\n");
    EXPECT_EQ(TEV64vmqxcommA1::TextFileState(dir.Path + "LINES.txt", bytes), TTextFileState::Sound);
    EXPECT_EQ(bytes, "a\r\nb\r\n");
    if (::geteuid() != 0) {  // root reads whatever the permission bits say
        std::filesystem::permissions(path, std::filesystem::perms::none);
        EXPECT_EQ(TEV64vmqxcommA1::TextFileState(path, bytes), TTextFileState::Unreadable);
    }
}

// A device or a pipe in place of a file (a link to /dev/zero gives zeros without end, a pipe waits
// for a writer) and a file larger than any text file are files that cannot be read: refused at
// once without their bytes, and named with the path and the cause like a folder in their place.
// Every line of a file the suite's writers could have written stays within the longest line taken.
TEST(TextFileState, ADeviceAPipeOrAFileOfNoSensibleSizeIsUnreadableAndNamed)
{
    TTempDir dir;
    const std::string zero = dir.Path + "TEV64startupKZ.hD";
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string pipe = dir.Path + "NatDTemp.tmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string huge = dir.WriteBytes("sample.dat", "19800101 033000\r\n");
    std::filesystem::resize_file(huge, rtl::MaxTextFileBytes + 1);
    for (const auto& [path, cause] : {std::pair{zero, std::string("読み込めません")}, std::pair{pipe, std::string("読み込めません")},
                                      std::pair{huge, std::string(rtl::NoSensibleSizeCause)}}) {
        SCOPED_TRACE(path);
        std::string bytes = "left over";
        EXPECT_FALSE(TEV64vmqxcommA1::ReadWholeFile(path, bytes));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(TEV64vmqxcommA1::TextFileState(path, bytes), TTextFileState::Unreadable);
        const std::string text = "ファイル " + path + TEV64vmqxcommA1::CannotOpenText(path);
        EXPECT_NE(text.find(path + " を開けません（" + cause + "）"), std::string::npos) << text;
    }
    const std::string limit(rtl::MaxLineBytes, 'x');
    EXPECT_FALSE(TEV64vmqxcommA1::HoldsLineOfNoSensibleLength("a\r\n" + limit + "\r\nb"));
    EXPECT_TRUE(TEV64vmqxcommA1::HoldsLineOfNoSensibleLength("a\r\n" + limit + "x\r\nb"));
    EXPECT_TRUE(TEV64vmqxcommA1::HoldsLineOfNoSensibleLength("a\n" + limit + "x"));
    for (const std::string& file : ShippedTextFiles()) {
        std::string bytes;
        ASSERT_TRUE(TEV64vmqxcommA1::ReadWholeFile(file, bytes)) << file;
        EXPECT_FALSE(TEV64vmqxcommA1::HoldsLineOfNoSensibleLength(bytes)) << file;
    }
}

// A folder under a file's name read as no file at all (the programs went on without a word) or
// threw the stream library's English "basic_filebuf::underflow error"; it is a file that cannot be
// read, and the message says it is a folder and what to do, naming it.
TEST(TextFileState, AFolderInPlaceOfAFileIsUnreadableAndSaidToBeAFolder)
{
    TTempDir dir;
    const std::string path = dir.Path + "Sichuc0.ivm";
    std::filesystem::create_directories(path);
    std::string bytes = "left over";
    EXPECT_FALSE(TEV64vmqxcommA1::ReadWholeFile(path, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(TEV64vmqxcommA1::TextFileState(path, bytes), TTextFileState::Unreadable);
    const std::string text = "ファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) +
                             TEV64vmqxcommA1::CannotOpenAdvice(path);
    EXPECT_NE(text.find("フォルダです"), std::string::npos) << text;
    EXPECT_NE(text.find("フォルダを別の場所に移す"), std::string::npos) << text;
    const std::string language = TEV64vmqxcommA1::LanguageFileMissingText(path);
    EXPECT_NE(language.find(path + " を開けません（ファイルではなくフォルダです）"), std::string::npos) << language;
}

// A cut between the bytes of a character leaves a lead byte at the end: only that is taken off,
// and only where no line end follows; any other byte that is no text stays for IsGarbledText.
TEST(WithoutCutCharacter, TakesOffOnlyAHalfCharacterAtTheEnd)
{
    const struct {
        const char* Name;
        std::string Bytes;
        std::string Kept;
    } cases[] = {
        {"a lead byte at the end", "001\x8C\x88\x92", "001\x8C\x88"},
        {"sound text", "001\x8C\x88\r\n", "001\x8C\x88\r\n"},
        {"a lead byte before a line end", "001\x8C\r\n", "001\x8C\r\n"},
        {"a NUL at the end", std::string("001\0", 4), std::string("001\0", 4)},
        {"a byte the code page lacks before the cut", "0\xFD" "1\x8C", "0\xFD" "1\x8C"},
        {"a byte the code page lacks at the end", "001\xFD", "001\xFD"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TEV64vmqxcommA1::WithoutCutCharacter(c.Bytes), c.Kept);
    }
}

}  // namespace

// The rule of the keyed files: the keys a file lacks and those it gives more often than its
// writer writes them, in the words every program uses for them.
TEST(KeyFaults, NamesTheKeysMissingAndGivenTooOften)
{
    namespace A1 = TEV64vmqxcommA1;
    const std::vector<A1::TLineKey> keys = {{"OOA:="}, {"DGT:=", "HHN:="}, {"PLT:=", "", 2}, {"WSF:="}};
    const struct {
        const char* Name;
        std::vector<std::string_view> Lines;
        std::vector<std::string> Missing;
        std::vector<std::string> Repeated;
        const char* Text;
    } cases[] = {
        {"every key as written", {"OOA:= 6.00", "DGT:= 8.00", "PLT:= 0", "PLT:= 0", "WSF:= 0"}, {}, {}, ""},
        {"the other spelling counts for its key", {"OOA:= 6.00", "HHN:= 8.00", "PLT:= 0", "PLT:= 0", "WSF:= 0"}, {}, {}, ""},
        {"a key of two lines with one left is not missing", {"OOA:= 6", "DGT:= 8", "PLT:= 0", "WSF:= 0"}, {}, {}, ""},
        {"a key lost", {"DGT:= 8", "PLT:= 0", "PLT:= 0", "WSF:= 0"}, {"OOA:="}, {},
         "に OOA:= の行がありません（前の値のままです）"},
        {"both spellings of one key", {"OOA:= 6", "DGT:= 8", "HHN:= 4", "PLT:= 0", "PLT:= 0", "WSF:= 0"}, {}, {"DGT:="},
         "に DGT:= の行が 2 行以上あります（後の行の値を使います）"},
        {"a key of two lines given three times, another twice, two lost",
         {"OOA:= 6", "OOA:= 7", "PLT:= 0", "PLT:= 0", "PLT:= 1"}, {"DGT:=", "WSF:="}, {"OOA:=", "PLT:="},
         "に DGT:=、WSF:= の行がありません（前の値のままです）。また OOA:= の行が 2 行以上あり、PLT:= の行が 3 行以上あります"
         "（後の行の値を使います）"},
        {"a key must begin its line", {" OOA:= 6", "DGT:= 8", "PLT:= 0", "PLT:= 0", "WSF:= 0"}, {"OOA:="}, {},
         "に OOA:= の行がありません（前の値のままです）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const A1::TKeyFaults faults = A1::KeyFaults(A1::LineKeys(c.Lines, 5), keys);
        EXPECT_EQ(faults.Missing, c.Missing);
        std::vector<std::string> repeated;
        for (const A1::TRepeatedKey& r : faults.Repeated) repeated.push_back(r.Key);
        EXPECT_EQ(repeated, c.Repeated);
        EXPECT_EQ(faults.Any(), !c.Missing.empty() || !c.Repeated.empty());
        EXPECT_EQ(A1::KeyFaultsText(faults, "前の値のままです"), c.Text);
    }
}

TEST(WrittenKeys, CountsTheLinesOfEachKeyInTheOrderTheyCome)
{
    namespace A1 = TEV64vmqxcommA1;
    const std::vector<std::string_view> lines = {"PLT:= 0 1", "OTT:= 6", "PLT:= 0 1", "N001  Ctrl+F1", "CBA"};
    const std::vector<A1::TLineKey> keys = A1::WrittenKeys(A1::LineKeys(lines, 5));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].Key, "PLT:=");
    EXPECT_EQ(keys[0].Written, 2u);
    EXPECT_EQ(keys[1].Key, "OTT:=");
    EXPECT_EQ(keys[1].Written, 1u);
    EXPECT_EQ(keys[2].Key, "N001 ");
    EXPECT_EQ(keys[3].Key, "CBA");
    EXPECT_FALSE(A1::KeyFaults(A1::LineKeys(lines, 5), keys).Any());
}
