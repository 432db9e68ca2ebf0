/*
 * Tests the sfnt font checker: SfntFault judges font bytes and FontFileFault a font file, and both
 * must report Sound for the symbol font the build writes and for a font made by other tools. Each
 * named fault is provoked by copying the sound bytes and damaging one field of the table directory
 * or of the head table. The helpers write big-endian numbers and find directory records in that
 * copy. The shared set of damaged fonts is also written to disk, to show that LoadSymbolFont
 * refuses each one and leaves FontSetRevision unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/vcl/vcl.h"
#include "tests/damaged_font.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;
using testsupport::FileBytes;
using testsupport::WriteBytes;

// Every test copies these bytes before damaging them, so each case starts from the same sound
// font.
std::string SoundFont()
{
    return FileBytes(testsupport::BuiltSymbolFont(vcltest::SuiteDir()));
}

void PutBe32(std::string& b, size_t at, uint32_t v)
{
    // Big-endian, as sfnt stores its numbers: k = 0 writes the top byte, so 0x11223344 lands as 11
    // 22 33 44. The caller must keep at + 4 within the string.
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<char>(v >> (24 - 8 * k));
}

void PutBe16(std::string& b, size_t at, uint16_t v)
{
    // High byte first: 0x0100 becomes 01 00.
    b[at] = static_cast<char>(v >> 8);
    b[at + 1] = static_cast<char>(v);
}

/// Where the directory entry of a table begins.
size_t RecordOf(const std::string& font, const char (&tag)[5])
{
    // Records follow the 12-byte offset table, 16 bytes each: tag, checksum at +4, offset at +8,
    // length at +12. No record can start at 0, so 0 means the tag was not found, and the tests
    // assert against it.
    for (size_t at = 12; at + 16 <= font.size(); at += 16)
        if (font.compare(at, 4, tag, 4) == 0) return at;
    return 0;
}

TEST(SymbolFontCheck, TheBuiltFontPasses)
{
    const std::string font = SoundFont();
    // A size floor catches an empty or missing build output before the checks run on it; the
    // message names the file the build should have written.
    ASSERT_GT(font.size(), 1000u) << "the build writes " << testsupport::BuiltSymbolFont(vcltest::SuiteDir());
    EXPECT_EQ(SfntFault(font), TFontFault::Sound);
    EXPECT_EQ(FontFileFault(testsupport::BuiltSymbolFont(vcltest::SuiteDir())), TFontFault::Sound);
}

TEST(SymbolFontCheck, AFontOfAnotherMakerPasses)
{
    // The font the symbols are taken from: made by other tools than ours, so the check is not
    // one that only our own font writer satisfies.
    const std::string dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Skipped rather than failed on a system without that font installed.
    if (!std::filesystem::exists(dejaVu)) GTEST_SKIP() << "needs " << dejaVu;
    EXPECT_EQ(FontFileFault(dejaVu), TFontFault::Sound);
}

TEST(SymbolFontCheck, EveryKindOfDamageIsRefusedAndNotLoaded)
{
    const std::string sound = SoundFont();
    ASSERT_FALSE(sound.empty());
    const std::string dir = vcltest::TempDir("damaged_symbol_font");
    for (const auto& d : testsupport::DamagedFonts(sound)) {
        SCOPED_TRACE(d.Name);
        // A variant equal to the sound font would make the fault expectation test nothing.
        ASSERT_NE(d.Bytes, sound);
        EXPECT_NE(SfntFault(d.Bytes), TFontFault::Sound);
        // One file name serves every variant and is overwritten each round.
        const std::string path = dir + "vmqxeudc.tte";
        WriteBytes(path, d.Bytes);
        EXPECT_NE(FontFileFault(path), TFontFault::Sound);
        // A refused load must not change the font set, so the revision counter must read the same
        // afterwards.
        const unsigned revision = FontSetRevision();
        EXPECT_FALSE(LoadSymbolFont(path));
        EXPECT_EQ(FontSetRevision(), revision);
    }
    // The intact font loads from the same directory, so the refusals above come from the damage
    // and not from the place.
    const std::string path = dir + "intact.tte";
    WriteBytes(path, sound);
    EXPECT_TRUE(LoadSymbolFont(path));
    // A path that was never written reports Missing, not a damage fault.
    EXPECT_EQ(FontFileFault(dir + "none.tte"), TFontFault::Missing);
}

TEST(SymbolFontCheck, EachCheckCatchesItsOwnFault)
{
    const std::string sound = SoundFont();
    ASSERT_FALSE(sound.empty());
    const size_t glyf = RecordOf(sound, "glyf");
    const size_t headRecord = RecordOf(sound, "head");
    ASSERT_NE(glyf, 0u);
    ASSERT_NE(headRecord, 0u);
    // The head table's own offset, needed for faults inside the table rather than in its directory
    // record.
    const uint32_t head = testsupport::TableSpan(sound, "head").Offset;

    struct TCase {
        const char* Name;
        std::function<void(std::string&)> Damage;
        TFontFault Want;
    };
    // The table count sits at byte 4 and the search range at byte 6. A count of 0xFFFF needs 12 +
    // 16 × 65535 bytes of directory, which is past the end, hence Cut.
    const TCase cases[] = {
        {"a font collection's tag", [](std::string& b) { b.replace(0, 4, "ttcf"); }, TFontFault::NotSfnt},
        {"no tables", [](std::string& b) { PutBe16(b, 4, 0); }, TFontFault::Directory},
        {"a table count past the end", [](std::string& b) { PutBe16(b, 4, 0xFFFF); }, TFontFault::Cut},
        {"search range not of the count", [](std::string& b) { PutBe16(b, 6, 0x0100); }, TFontFault::Directory},
        {"tables out of order",
         [](std::string& b) {
             // Swapping the first two 16-byte records breaks the ascending tag order the directory
             // must keep.
             const std::string first = b.substr(12, 16);
             b.replace(12, 16, b.substr(28, 16));
             b.replace(28, 16, first);
         },
         TFontFault::Directory},
        {"a table over the directory", [&](std::string& b) { PutBe32(b, glyf + 8, 0); }, TFontFault::Directory},
        {"a table off its 4-byte boundary", [&](std::string& b) { PutBe32(b, glyf + 8, head + 2); }, TFontFault::Directory},
        // offset + length wraps round to a small number in 32 bits
        {"a table near 4 GiB",
         [&](std::string& b) {
             // 0xFFFFFFF0 + 0x20 is 0x100000010, which is 0x10 in 32 bits; the checker must still
             // see that the table runs past the file.
             PutBe32(b, glyf + 8, 0xFFFFFFF0);
             PutBe32(b, glyf + 12, 0x20);
         },
         TFontFault::Cut},
        {"a table longer than the file", [&](std::string& b) { PutBe32(b, glyf + 12, 0x00100000); }, TFontFault::Cut},
        {"no head table", [&](std::string& b) { b.replace(headRecord, 4, "heaD"); }, TFontFault::NoHead},
        {"head's magic number overwritten", [&](std::string& b) { PutBe32(b, head + 12, 0); }, TFontFault::NoHead},
        {"head cut below its fields", [&](std::string& b) { PutBe32(b, headRecord + 12, 20); }, TFontFault::NoHead},
        {"a table's checksum entry changed",
         [&](std::string& b) { b[glyf + 7] = static_cast<char>(b[glyf + 7] ^ 1); },
         TFontFault::TableSum},
        // head's own checksum leaves the adjustment out: only the sum of the whole file sees it
        {"the whole file's adjustment changed",
         [&](std::string& b) { b[head + 11] = static_cast<char>(b[head + 11] ^ 1); },
         TFontFault::FileSum},
        {"a byte appended", [](std::string& b) { b += '\x01'; }, TFontFault::FileSum},
    };
    // Each case damages a fresh copy of the sound bytes, so no damage leaks into the next case.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string bytes = sound;
        c.Damage(bytes);
        // Compared as ints so that a mismatch prints both fault numbers.
        EXPECT_EQ(static_cast<int>(SfntFault(bytes)), static_cast<int>(c.Want));
    }
}

}  // namespace
