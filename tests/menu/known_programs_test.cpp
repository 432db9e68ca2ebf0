/*
 * Checks the pure menu helpers without any window. The known-program table is built from language
 * texts and then drives three lookups: retitling slots that hold bare names, finding a caption for
 * a chosen path, and resolving a slot's file name against the program folder. The remaining tests
 * check which texts the menu file can store and how the zone and about texts are put together.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/known_programs.h"
#include "rtl/temp_dir.h"

namespace {

using namespace TEV64vmqxvmq;
using TEV64vmqxcommA1::LanguageDataString;

// Texts from MenuText::FirstKnown through last hold "t" plus their index. Every other text stays
// empty, so the first empty text comes right after last.
LanguageDataString TextsFilledTo(int last)
{
    LanguageDataString t{};
    for (int n = MenuText::FirstKnown; n <= last; ++n) t[static_cast<size_t>(n)] = "t" + std::to_string(n);
    return t;
}

TEST(KnownProgramsSet, EndsAtTheFirstEmptyText)
{
    struct TCase { const char* Name; int LastFilled; int32_t WantCount; };
    const TCase cases[] = {
        {"none filled", 19, 0},
        {"texts 20 to 29", 29, 5},
        {"texts 20 to 30: an odd end", 30, 5},
        {"texts 20 to 100, all", 100, 40},
        {"past 100 counts nothing more", 200, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKnownPrograms known{};
        const LanguageDataString texts = TextsFilledTo(c.LastFilled);
        const int32_t count = KnownProgramsSet(texts, known);
        ASSERT_EQ(count, c.WantCount);
        // The loop also checks the entry just past the count. With last 30 it is {"t30", ""}: the
        // filled name had no caption, so it did not count.
        for (int32_t j = 0; j <= count; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(known[static_cast<size_t>(j)].fname, texts[static_cast<size_t>(20 + 2 * j)]);
            EXPECT_EQ(known[static_cast<size_t>(j)].titol, texts[static_cast<size_t>(21 + 2 * j)]);
        }
    }
    // with texts 20 to 29 the sixth entry (index 5) comes from texts 30 and 31
    LanguageDataString texts = TextsFilledTo(29);
    texts[31] = "orphan caption";
    TKnownPrograms known{};
    // A stale entry at the count shows that the entry past the end is overwritten from its texts
    // rather than left as it was.
    known[5] = {"stale", "stale"};
    EXPECT_EQ(KnownProgramsSet(texts, known), 5);
    EXPECT_EQ(known[5], (PTNS{"orphan caption", ""}));
}

// Three entries: two with the same name in different letter case. The count comes back through the
// parameter.
TKnownPrograms SuiteTable(int32_t& count)
{
    LanguageDataString t{};
    t[20] = "TEV64horoKZ";
    t[21] = "ホロスコープ";
    t[22] = "TEV64sangen";
    t[23] = "三元九星";
    t[24] = "tev64SANGEN";  // a later entry for the same name wins
    t[25] = "九星";
    TKnownPrograms known{};
    count = KnownProgramsSet(t, known);
    return known;
}

TEST(RetitleSlots, RenamesBareLowerCaseNamesOnly)
{
    int32_t count = 0;
    const TKnownPrograms known = SuiteTable(count);
    TMenuSlots slots{};
    slots[0] = {"old", "tev64horokz"};
    slots[1] = {"mine", "/opt/suite/tev64horokz"};  // a chosen path keeps its caption
    // Only a slot name that equals the lower-cased known name exactly is retitled. Mixed case or
    // any folder keeps the slot's own caption.
    slots[2] = {"mine", "TEV64horoKZ"};             // compared exactly with the lower-case form
    slots[3] = {"old", "tev64sangen"};
    slots[4] = {"", ""};
    RetitleSlots(slots, known, count);
    EXPECT_EQ(slots[0].titol, "ホロスコープ");
    EXPECT_EQ(slots[1].titol, "mine");
    EXPECT_EQ(slots[2].titol, "mine");
    EXPECT_EQ(slots[3].titol, "九星");
    EXPECT_EQ(slots[4], (PTNS{"", ""}));
}

TEST(KnownCaptionOf, MatchesTheFileNameInAnyFolderAndCase)
{
    int32_t count = 0;
    const TKnownPrograms known = SuiteTable(count);
    EXPECT_EQ(KnownCaptionOf("/home/u/ダウンロード/TEV64HOROKZ", known, count), "ホロスコープ");
    EXPECT_EQ(KnownCaptionOf("C:\\Program Files\\tev64horokz", known, count), "ホロスコープ");
    EXPECT_EQ(KnownCaptionOf("/x/TEV64sangen", known, count), "九星");
    EXPECT_EQ(KnownCaptionOf("/x/TEV64horoKZ.old", known, count), "");
    // Only the last path part is compared, without regard to case, with either slash as separator.
    // A suffix like ".old" therefore stops the match.
    EXPECT_EQ(KnownCaptionOf("/TEV64horoKZ/other", known, count), "") << "the folder does not count";
}

TEST(SlotProgramPath, TakesBareNamesInTheProgramFolder)
{
    TTempDir dir;
    dir.WriteBytes("TEV64horoKZ", "");
    // The bare name finds the existing file in any case, and a backslash becomes a slash under the
    // program folder.
    EXPECT_EQ(SlotProgramPath("tev64horokz", dir.Path), dir.Path + "TEV64horoKZ") << "letter case resolved";
    EXPECT_EQ(SlotProgramPath("/opt/abs/prog", dir.Path), "/opt/abs/prog");
    EXPECT_EQ(SlotProgramPath("sub\\prog", dir.Path), dir.Path + "sub/prog");
}

TEST(FitsMenuFile, OnlyTextsTheCodePageHolds)
{
    struct TCase { const char* Name; const char* Text; bool Want; };
    constexpr TCase cases[] = {
        {"ASCII path", "/usr/local/bin/tool", true},
        {"Japanese and half-width kana", "/home/山田/ﾌﾟﾛｸﾞﾗﾑ/星占い", true},
        {"Latin letter with accent", "/home/josé/tool", false},
        {"Hangul", "/opt/한글", false},
        {"a question mark itself is fine", "/opt/what?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FitsMenuFile(c.Text), c.Want);
    }
}

TEST(MenuTexts, ZoneLabelAndAbout)
{
    TEV64vmqxcommA1::UvmqxBaseSettei s{};
    s.DTIMEZOME = "+09:00";
    s.DTIMENAME = "JST";
    EXPECT_EQ(ZoneLabelText("地方時", s), "\n地方時\n+09:00\nJST");
    LanguageDataString t{};
    t[5] = "A";
    t[6] = "B";
    t[7] = "C";
    // About text traced: t[5] + version, a blank line, t[6] + "ｖ14.02", a blank line, t[7].
    EXPECT_EQ(AboutText(t, "1.0"), "A1.0\n\nBｖ14.02\n\nC");
}

}  // namespace
