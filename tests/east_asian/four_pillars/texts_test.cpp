#include "east_asian/four_pillars/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "east_asian/four_pillars/handover.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/textfile.h"
#include "tests/east_asian/table_damages.h"

namespace {

using namespace TEV64sichu1;

const std::string DataFile = std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/四柱.dat";

std::string TempFile(const std::string& name) { return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name; }

// The installation's table: every block in place, texts of the field in the code page.
TEST(SichuTextRead, ReadsTheInstalledTable)
{
    const TSichuTexts t = SichuTextRead(DataFile);
    EXPECT_EQ(t.Pillar[0].rfind("甲子", 0), 0u);
    EXPECT_NE(t.Pillar[0].find("海中金"), std::string::npos);
    EXPECT_EQ(t.Stem[0].rfind("陽の木", 0), 0u);
    EXPECT_EQ(t.Branch[11].rfind("水の陰支", 0), 0u);
    EXPECT_EQ(t.Pairing[0].rfind("自立心が強く", 0), 0u);
    EXPECT_NE(t.Pairing[0].find("我が強く"), std::string::npos);  // the note on a doubled 比肩
    EXPECT_NE(t.Pairing[99].find("慈愛深く"), std::string::npos);
    EXPECT_EQ(t.Stage[47].rfind("時柱は", 0), 0u);
    EXPECT_NE(t.Stage[47].find("大切に養われ"), std::string::npos);
    EXPECT_NE(t.Star[56].find("日柱の刃"), std::string::npos);
    for (const auto& s : t.Star) EXPECT_FALSE(s.empty());
}

TEST(SichuTextRead, MissingOrShortFileRaisesTheIoError)
{
    EXPECT_THROW((void)SichuTextRead(TempFile("no_such_table.dat")), rtl::EInOutError);
    const std::string shortFile = TempFile("short_table.dat");
    rtl::WriteAllLinesAtomic(shortFile, std::vector<std::string>(346, "x"));
    EXPECT_THROW((void)SichuTextRead(shortFile), rtl::EInOutError);
}

// The installed table damaged: refused whole, with the file and what is wrong in the failure (an
// empty file is empty, another encoding is named, a CR of CR CR LF or a line of 1 MiB is no text of
// the table). Read as it stood, the UTF-8 copy gave mojibake texts and CR CR LF texts with a CR
// in each, without a word, and an empty file was told as cut short.
TEST(SichuTextRead, DamagedTableIsRefusedWithItsCause)
{
    const std::string intact = eastasiantest::ReadBytes(DataFile);
    ASSERT_GT(intact.size(), 1000u);
    for (const eastasiantest::TTableDamage& d : eastasiantest::TableDamages(intact, true)) {
        SCOPED_TRACE(d.Name);
        const std::string path = TempFile("damaged_四柱.dat");
        eastasiantest::WriteBytes(path, d.Bytes);
        try {
            const TSichuTexts t = SichuTextRead(path);
            ADD_FAILURE() << "taken: " << t.Stem[0];
        } catch (const rtl::EInOutError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(d.Cause), std::string::npos) << text;
        }
    }
}

TSichuChart PlainChart()
{
    TSichuChart c;
    c.Stem = {0, 2, 4, 6};
    c.Branch = {0, 2, 4, 6, 8};
    c.StemGod = {6, 4, 10, 2};
    c.HiddenGod = {8, 9, 5, 3};
    c.Stage = {0, 3, 4, 11, 1};
    return c;  // no stars in any column
}

TEST(ExplanationLines, PillarsGodsStagesAndStars)
{
    TSichuTexts t;
    for (int i = 0; i < 10; ++i) t.Stem[i] = "S" + std::to_string(i);
    for (int i = 0; i < 12; ++i) t.Branch[i] = "B" + std::to_string(i);
    for (int i = 0; i < 100; ++i) t.Pairing[i] = "P" + std::to_string(i);
    for (int i = 0; i < 48; ++i) t.Stage[i] = "G" + std::to_string(i);
    for (int i = 0; i < 57; ++i) t.Star[i] = "T" + std::to_string(i + 1);
    TSichuChart c = PlainChart();
    const auto plain = ExplanationLines(c, t);
    ASSERT_EQ(plain.size(), 26u);  // no star lines at all without stars
    EXPECT_EQ(plain[0], "年　甲　S0");
    EXPECT_EQ(plain[3], "　　寅　B2");
    EXPECT_EQ(plain[9], "年　偏官偏印");
    EXPECT_EQ(plain[10], "　　　　P68");
    EXPECT_EQ(plain[11], "　　長生　G0");   // stage 0, year pillar
    EXPECT_EQ(plain[12], "　　伸びる力に乗って困難を越えて実力を示す");
    EXPECT_EQ(plain[17], "日　　　正財");  // the day stem itself has no god
    EXPECT_EQ(plain[18], "");
    EXPECT_EQ(plain[19], "　　帝旺　G18");  // stage 4, day pillar
    EXPECT_EQ(plain[20], "");
    c.Stars[4].Good[0] = 1;
    c.Stars[4].GoodCount = 1;
    c.Stars[2].Bad[0] = 57;
    c.Stars[2].BadCount = 1;
    const auto starred = ExplanationLines(c, t);
    ASSERT_EQ(starred.size(), 28u);
    EXPECT_EQ(starred[26], "　　日刃　　　T57");  // columns in order: day before life palace
    EXPECT_EQ(starred[27], "　　注受　　　T1");
}

// Widths of a fixed-pitch font: 2 for a full-width character, 1 for an ASCII one.
int FakeWidth(std::string_view ch) { return ch.size() == 1 ? 1 : 2; }

TEST(WrapExplanationLine, BreaksToTheWidthWithIndentAndLineBreakingRules)
{
    struct TCase { const char* Name; const char* Line; int Width; std::vector<std::string> Want; };
    const TCase cases[] = {
        {"fits", "　　沐浴　年柱は祖先", 20, {"　　沐浴　年柱は祖先"}},
        {"continuation under the text", "　　沐浴　年柱は祖先と家系", 20, {"　　沐浴　年柱は祖先", "　　　　　と家系"}},
        {"、 not at a line start: one character goes down with it", "あいうえお、かきくけこ", 10,
         {"あいうえ", "お、かきく", "けこ"}},
        {"。 likewise, also after an indent", "　あいうえ。かきくけこさし", 10, {"　あいう", "　え。かき", "　くけこさ", "　し"}},
        {"「 not at a line end", "あいう「えお」かき", 8, {"あいう", "「えお」", "かき"}},
        {"deep indents are cut to half the width", "　　　　　　　　あいうえおかきくけこ", 20,
         {"　　　　　　　　あい", "　　　　　うえおかき", "　　　　　くけこ"}},
        {"ASCII counts its own width", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(WrapExplanationLine(c.Line, c.Width, FakeWidth), c.Want);
    }
}

TEST(JudgementSentence, OnePerStageAndGod)
{
    EXPECT_EQ(JudgementSentence(0, 0), "兄弟の力を得る");
    EXPECT_FALSE(JudgementSentence(11, 9).empty());
    EXPECT_TRUE(JudgementSentence(12, 0).empty());
    EXPECT_TRUE(JudgementSentence(0, 10).empty());
}

TEST(ParseHandOverLine, FieldsAndMissingSeparators)
{
    bool sexOk = false;
    const auto r = ParseHandOverLine("19840210 30000 139.69 35.69 \"東京\",\"山田　太郎\",\"見本\",1", sexOk);
    EXPECT_EQ(r.Dymd, 19840210);
    EXPECT_EQ(r.Dhms, 30000);
    EXPECT_DOUBLE_EQ(r.Dlon, 139.69);
    EXPECT_EQ(r.Dnat, "東京");
    EXPECT_EQ(r.Dnam, "山田　太郎");
    EXPECT_EQ(r.Dnay, "見本");
    EXPECT_EQ(r.Dsex, 1);
    EXPECT_TRUE(sexOk);
    const auto broken = ParseHandOverLine("19840210 30000 139.69 35.69 \"東京\" \"山田\"", sexOk);
    EXPECT_EQ(broken.Dymd, 19840210);
    EXPECT_TRUE(broken.Dnat.empty());
    EXPECT_TRUE(broken.Dnam.empty());
    EXPECT_FALSE(sexOk);  // no sex to be found
}

// The sex is the one character after the remark: 0, 1 and 2 are taken; anything else (another
// digit, a letter, a full-width digit, nothing) gives the default 0 and is reported.
TEST(ParseHandOverLine, BadSexCharacterGivesTheDefault)
{
    struct TCase { const char* Sex; int Want; bool Ok; };
    const TCase cases[] = {{"0", 0, true}, {"1", 1, true}, {"2", 2, true}, {"3", 0, false}, {"9", 0, false},
                           {"x", 0, false}, {"１", 0, false}, {"", 0, false}, {"-1", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sex);
        bool sexOk = !c.Ok;
        const auto r = ParseHandOverLine(std::string("19840210 30000 139.69 35.69 \"東京\",\"名\",\"備考\",") + c.Sex, sexOk);
        EXPECT_EQ(r.Dsex, c.Want);
        EXPECT_EQ(sexOk, c.Ok);
        EXPECT_EQ(r.Dnam, "名");  // the rest of the record is read all the same
        EXPECT_EQ(r.Dymd, 19840210);
    }
}

// Only the first line counts, and universal time becomes local time at the zone.
TEST(NatDTempRead, FirstLineInLocalTime)
{
    const std::string folder = ::testing::TempDir() + std::to_string(::getpid()) + "_sichu_handover/";
    std::filesystem::create_directories(folder);
    rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp", {"19991231 200000 135 35 \"a\",\"first\",\"\",0",
                                                  "20100101 000000 0 0 \"b\",\"second\",\"\",1"});
    TEV64vmqxcommA1::NatalDataRecord r;
    EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverRead);
    EXPECT_EQ(r.Dnam, "first");
    EXPECT_EQ(r.Dymd, 20000101);
    EXPECT_EQ(r.Dhms, 50000);
    rtl::WriteAllLinesAtomic(folder + "NatDTemp.tmp", {"19991231 200000 135 35 \"a\",\"first\",\"\",F"});
    EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverBadSex);
    EXPECT_EQ(r.Dsex, 0);
    EXPECT_EQ(r.Dymd, 20000101);
    std::filesystem::remove(folder + "NatDTemp.tmp");
    EXPECT_EQ(NatDTempRead(folder, 0.375, r), HandOverNone);
    EXPECT_TRUE(r.Dnam.empty());
    EXPECT_GT(r.Dymd, 20000000);  // the present moment
}

}  // namespace
