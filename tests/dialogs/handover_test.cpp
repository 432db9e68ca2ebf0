#include "dialogs/birthdata_fixture.h"

#include <filesystem>
#include <functional>

#include "platform/rtl/io_messages.h"
#include "tests/damaged_text.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using namespace TEV64vmqxcommC1;

TNatalHistory Numbered()
{
    TNatalHistory h;
    for (size_t i = 0; i < h.size(); ++i)
        h[i] = "L" + std::to_string(i + 1);
    return h;
}

TEST(NatalHistoryUpdate, MovesToTopOrPushesOutTheOldest)
{
    TNatalHistory h = Numbered();
    NatalHistoryUpdate(h, "L5");
    const TNatalHistory moved{"L5", "L1", "L2", "L3", "L4", "L6", "L7", "L8", "L9", "L10", "L11", "L12"};
    EXPECT_EQ(h, moved);

    h = Numbered();
    NatalHistoryUpdate(h, "new");
    const TNatalHistory pushed{"new", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"};
    EXPECT_EQ(h, pushed);

    TNatalHistory empty{};
    NatalHistoryUpdate(empty, "a");
    EXPECT_EQ(empty[0], "a");
    EXPECT_EQ(empty[1], "");
}

class HandOverTest : public TBirthDataTest {
protected:
    std::vector<std::string> ProgLines(const char* name) const
    {
        return rtl::ReadAllLines(Dir.Path + "prog/" + name);
    }
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            BornData[i] = NatalDataRecord{19800101, 123000, -0.5, 51.5, "人" + std::to_string(i), "所", "", i % 3, false};
        maxnatnumber = count;
    }
};

TEST_F(HandOverTest, OneRecordGoesOverInUniversalTimeAndIntoTheHistory)
{
    Fill(3);
    ASSERT_TRUE(NatalDataHandOver(NatalDataChosenLines({1}, 1, 1, maxnatnumber)));
    const std::vector<std::string> lines = ProgLines(HandOverFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "19800101 033000 -000.500  051.500 \"所\",\"人1\",\"\",1");
    const std::vector<std::string> history = ProgLines(RecordHistoryFileName);
    ASSERT_EQ(history.size(), 12u);
    EXPECT_EQ(history[0], lines[0]);
    EXPECT_EQ(history[1], "");
}

TEST_F(HandOverTest, SeveralRecordsInListOrderLeaveTheRecordHistory)
{
    Fill(5);
    ASSERT_TRUE(NatalDataHandOver(NatalDataChosenLines({4, 0, 2}, 0, 1, maxnatnumber)));
    const std::vector<std::string> lines = ProgLines(HandOverFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("人0"), std::string::npos);
    EXPECT_NE(lines[2].find("人4"), std::string::npos);
    EXPECT_FALSE(rtl::FileExists(Dir.Path + "prog/" + RecordHistoryFileName));
}

TEST_F(HandOverTest, PlaceholderLineIsNeverHandedOver)
{
    Fill(1);
    ASSERT_TRUE(NatalDataHandOver({0}));
    const std::vector<std::string> before = ProgLines(HandOverFileName);
    maxnatnumber = 0;  // the list now shows only the "no records" line 0
    BornData[0].Dnam = "データがありません";
    EXPECT_TRUE(NatalDataChosenLines({0}, 0, 0, maxnatnumber).empty());
    EXPECT_TRUE(NatalDataChosenLines({}, 0, 0, maxnatnumber).empty());
    EXPECT_FALSE(NatalDataHandOver({0}));
    maxnatnumber = -1;
    EXPECT_FALSE(NatalDataHandOver({0}));
    EXPECT_EQ(ProgLines(HandOverFileName), before);
}

TEST(NatalDataChosenLines, CurrentLineCountsOnlyBeforeAnyClick)
{
    EXPECT_EQ(NatalDataChosenLines({}, 2, 0, 5), std::vector<int32_t>{2});
    EXPECT_TRUE(NatalDataChosenLines({}, 2, 1, 5).empty());
    EXPECT_TRUE(NatalDataChosenLines({}, -1, 0, 5).empty());
    EXPECT_EQ(NatalDataChosenLines({3, 3, 1}, 0, 1, 5), (std::vector<int32_t>{1, 3}));
}

TEST_F(HandOverTest, HistoryChoiceHandsOverThatLineOnly)
{
    TNatalHistory h{};
    for (int i = 0; i < 6; ++i)
        h[i] = RecordLine(i);
    ASSERT_TRUE(NatalHistoryWrite(Dir.Path + "prog/" + RecordHistoryFileName, h));
    ASSERT_TRUE(NatalDataHistoryChoice(h[4]));
    EXPECT_EQ(ProgLines(HandOverFileName), std::vector<std::string>{h[4]});
    const std::vector<std::string> after = ProgLines(RecordHistoryFileName);
    EXPECT_EQ(after[0], h[4]);
    EXPECT_EQ(after[4], h[3]);
    EXPECT_EQ(after[5], h[5]);
    EXPECT_FALSE(NatalDataHistoryChoice("データがありません"));
    EXPECT_EQ(ProgLines(HandOverFileName), std::vector<std::string>{h[4]});
}

// A choice writes the hand-over file anew; one there that the programs cannot read (they name
// it) is first moved aside whole, and a sound one is simply replaced.
TEST_F(HandOverTest, ADamagedHandOverFileIsKeptAsideBeforeAChoiceIsWritten)
{
    Fill(3);
    const std::string path = Dir.Path + "prog/" + HandOverFileName;
    ASSERT_TRUE(NatalDataHandOver({0}));
    const std::string intact = Dir.ReadBytes(std::string("prog/") + HandOverFileName);
    std::string impossible = intact;
    impossible.replace(0, 8, "19800132");
    for (const auto& d : testsupport::HandOverDamages(intact, impossible)) {
        SCOPED_TRACE(d.Name);
        std::filesystem::remove(path + ".unreadable");
        Dir.WriteBytes(std::string("prog/") + HandOverFileName, d.Bytes);
        ASSERT_TRUE(NatalDataHandOver({2}));
        EXPECT_TRUE(std::filesystem::exists(path + ".unreadable"));
        EXPECT_EQ(Dir.ReadBytes(std::string("prog/") + HandOverFileName + ".unreadable"), d.Bytes);
        ASSERT_EQ(ProgLines(HandOverFileName).size(), 1u);
        EXPECT_NE(ProgLines(HandOverFileName)[0].find("人2"), std::string::npos);

        Dir.WriteBytes(std::string("prog/") + HandOverFileName, d.Bytes);
        ASSERT_TRUE(NatalDataHistoryChoice(RecordLine(1)));
        EXPECT_TRUE(std::filesystem::exists(path + ".unreadable2"));
        EXPECT_EQ(ProgLines(HandOverFileName), std::vector<std::string>{RecordLine(1)});
        std::filesystem::remove(path + ".unreadable2");
    }
    std::filesystem::remove(path + ".unreadable");
    ASSERT_TRUE(NatalDataHandOver({1}));
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable")) << "a sound file is replaced, not kept";
}

TEST_F(HandOverTest, LastChoiceIsWrittenAndReadBackSafely)
{
    auto& s = TEV64vmqxcommA1::vmqxBaseSettei;
    const std::string nat = Dir.Path + "nat/";
    WriteNat("a.dat", {"0"});
    Dir.WriteBytes("other/b.dat", "0\r\n");
    EXPECT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/b.dat", 4), 0);
    const std::vector<std::string> last = ProgLines(LastChoiceFileName);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[0], Dir.Path + "other");
    EXPECT_EQ(last[1], "b.dat");
    EXPECT_EQ(last[2], "4");
    EXPECT_EQ(ProgLines(FileHistoryFileName)[0], Dir.Path + "other/b.dat");

    NatCois c = NatalDataFileChoisRead();
    EXPECT_EQ(c.DDirectory, Dir.Path + "other/");
    EXPECT_EQ(c.DFileName, "b.dat");
    EXPECT_EQ(c.DlistIndex, 4);

    s.NATALMEMRint = 1;  // forget: the folder but no file
    c = NatalDataFileChoisRead();
    EXPECT_EQ(c.DFileName, "");
    EXPECT_EQ(c.DlistIndex, -1);
    s.NATALMEMRint = 0;

    // The remembered file is gone from its folder but lies in the birth-data folder.
    EXPECT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/a.dat", 2), 0);
    c = NatalDataFileChoisRead();
    EXPECT_EQ(c.DDirectory, nat);
    EXPECT_EQ(c.DFileName, "a.dat");
    EXPECT_EQ(c.DlistIndex, 2);

    Dir.WriteBytes("prog/NatCTemp.tmp", "/x\r\nb.dat\r\nnot a number\r\n");
    c = NatalDataFileChoisRead();
    EXPECT_EQ(c.DDirectory, nat);
    EXPECT_EQ(c.DFileName, "");
    EXPECT_EQ(c.DlistIndex, -1);
}

}  // namespace

namespace {

// The last choice as the dialog writes it, damaged every way a text file can be: the dialog opens
// the birth-data folder without a file and names the damaged file, and the next choice keeps its
// bytes beside the new one.
TEST_F(HandOverTest, ADamagedLastChoiceIsToldAndKeptAside)
{
    Dir.WriteBytes("other/b.dat", "0\r\n");
    ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/b.dat", 4), 0);
    const std::string path = Dir.Path + "prog/" + LastChoiceFileName;
    const std::string intact = Dir.ReadBytes(std::string("prog/") + LastChoiceFileName);
    std::string impossible = intact;
    impossible.replace(impossible.rfind('4'), 1, "99999999999");
    std::string belowNone = intact;
    belowNone.replace(belowNone.rfind('4'), 1, "-2");
    std::vector<testsupport::TTextDamage> damages = testsupport::HandOverDamages(intact, impossible);
    damages.push_back({"a line below -1", belowNone});
    damages.push_back({"two lines", intact.substr(0, intact.rfind('4'))});
    damages.push_back({"a line that is no number", intact.substr(0, intact.rfind('4')) + "four\r\n"});
    // Its lines are taken by their place: one more or one less is named with both counts (a
    // repeated last line had been taken without a word, two lines told as a damaged file).
    damages.push_back({"the last line repeated", intact + "4\r\n"});
    const auto counted = [](const std::string& name) { return name == "two lines" || name == "the last line repeated"; };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.Name);
        Dir.WriteBytes(std::string("prog/") + LastChoiceFileName, d.Bytes);
        const bool impossibleValue = d.Name == std::string("an impossible number") || d.Name == std::string("a line below -1");
        TEV64vmqxcommA1::THandOverCheck check;
        const NatCois c = NatalDataFileChoisRead(check);
        EXPECT_EQ(check.Fault, impossibleValue ? TEV64vmqxcommA1::THandOverFault::Impossible
                               : counted(d.Name) ? TEV64vmqxcommA1::THandOverFault::WrongCount
                                                 : TEV64vmqxcommA1::THandOverFault::Damaged);
        if (counted(d.Name)) {
            const std::string lines = d.Name == std::string("two lines") ? "2" : "4";
            EXPECT_NE(LastChoiceFaultText(check).find("3 行のはずが " + lines + " 行"), std::string::npos)
                << LastChoiceFaultText(check);
        }
        EXPECT_EQ(c.DDirectory, Dir.Path + "nat/");
        EXPECT_EQ(c.DFileName, "");
        EXPECT_EQ(c.DlistIndex, -1);
        const std::string text = LastChoiceFaultText(check);
        EXPECT_EQ(text.rfind("前回選んだ出生データを記録したファイル " + path + " ", 0), 0u) << text;
        EXPECT_NE(text.find(impossibleValue ? "ありえない値" : "を読めません"), std::string::npos) << text;

        // The next choice: the damaged bytes go aside whole, the new choice is written.
        ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/b.dat", 4), 0);
        EXPECT_EQ(Dir.ReadBytes(std::string("prog/") + LastChoiceFileName + ".unreadable"), d.Bytes);
        EXPECT_EQ(Dir.ReadBytes(std::string("prog/") + LastChoiceFileName), intact);
        std::filesystem::remove(path + ".unreadable");
    }
}

TEST_F(HandOverTest, ASoundOrMissingLastChoiceIsNotTold)
{
    const std::string path = Dir.Path + "prog/" + LastChoiceFileName;
    TEV64vmqxcommA1::THandOverCheck check;
    (void)NatalDataFileChoisRead(check);
    EXPECT_EQ(check.Fault, TEV64vmqxcommA1::THandOverFault::Missing);
    EXPECT_EQ(LastChoiceFaultText(check), "");

    WriteNat("a.dat", {"0"});
    for (const int32_t index : {-1, 0, 9999}) {
        SCOPED_TRACE(index);
        ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "nat/a.dat", index), 0);
        const NatCois c = NatalDataFileChoisRead(check);
        EXPECT_EQ(check.Fault, TEV64vmqxcommA1::THandOverFault::None);
        EXPECT_EQ(LastChoiceFaultText(check), "");
        EXPECT_EQ(c.DFileName, "a.dat");
        EXPECT_EQ(c.DlistIndex, index);
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable")) << "a sound file is replaced, not kept";
    }
    // A remembered file that is gone is no damage of the last choice: nothing is told.
    ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "gone/x.dat", 3), 0);
    const NatCois c = NatalDataFileChoisRead(check);
    EXPECT_EQ(check.Fault, TEV64vmqxcommA1::THandOverFault::None);
    EXPECT_EQ(c.DFileName, "");
}

}  // namespace

namespace {

// The two history files as the dialog writes them, damaged every way a text file can be: nothing
// of them is taken, the message names the file, and the next choice keeps their bytes beside the
// new list, which holds the new entry alone.
TEST_F(HandOverTest, ADamagedHistoryIsToldAndKeptAside)
{
    Fill(3);
    const std::string filesPath = Dir.Path + "prog/" + FileHistoryFileName;
    const std::string recordsPath = Dir.Path + "prog/" + RecordHistoryFileName;
    Dir.WriteBytes("other/b.dat", "0\r\n");
    Dir.WriteBytes("other/c.dat", "0\r\n");
    ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/c.dat", 0), 0);
    ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/b.dat", 0), 0);
    ASSERT_TRUE(NatalDataHandOver({2}));
    ASSERT_TRUE(NatalDataHandOver({1}));
    struct TKind {
        TNatalHistoryKind Kind;
        std::string Path;
        const char* Named;
        std::function<void()> Write;  // the next choice, which writes the history anew
        std::string Top;              // the entry it puts on top
    };
    const TKind kinds[] = {
        {TNatalHistoryKind::Files, filesPath, "最近使った出生データファイルの一覧を記録したファイル ",
         [&] { ASSERT_EQ(NatalDataFileChoisWrite(Dir.Path + "other/b.dat", 0), 0); }, Dir.Path + "other/b.dat"},
        {TNatalHistoryKind::Records, recordsPath, "最近選んだ人物の一覧を記録したファイル ",
         [&] { ASSERT_TRUE(NatalDataHandOver({1})); }, "19800101 033000 -000.500  051.500 \"所\",\"人1\",\"\",1"},
    };
    for (const TKind& k : kinds) {
        const std::string intact = Dir.ReadBytes(k.Path.substr(Dir.Path.size()));
        std::string impossible = intact;
        impossible.replace(0, 8, "99999999");  // the first record's date: no month 99
        std::vector<testsupport::TTextDamage> damages = testsupport::HandOverDamages(intact, impossible);
        for (const auto& d : damages) {
            const bool recordsOnly = d.Name == std::string("an impossible number");
            if (recordsOnly && k.Kind == TNatalHistoryKind::Files) continue;  // a list of paths holds no number
            SCOPED_TRACE(std::string(k.Named) + d.Name);
            Dir.WriteBytes(k.Path.substr(Dir.Path.size()), d.Bytes);
            const TEV64vmqxcommA1::THandOverCheck check = NatalHistoryCheck(k.Path, k.Kind);
            EXPECT_EQ(check.Fault, TEV64vmqxcommA1::THandOverFault::Damaged);
            EXPECT_EQ(check.Line, recordsOnly ? 1 : 0);
            const std::string text = NatalHistoryFaultText(check, k.Kind);
            EXPECT_EQ(text.rfind(k.Named + k.Path + " ", 0), 0u) << text;
            EXPECT_NE(text.find(".unreadable の名前で残します"), std::string::npos) << text;

            k.Write();
            EXPECT_EQ(Dir.ReadBytes(k.Path.substr(Dir.Path.size()) + ".unreadable"), d.Bytes);
            const std::vector<std::string> now = rtl::ReadAllLines(k.Path);
            ASSERT_EQ(now.size(), 12u);
            EXPECT_EQ(now[0], k.Top);
            for (size_t i = 1; i < now.size(); ++i) EXPECT_EQ(now[i], "") << "nothing taken from the damaged list";
            std::filesystem::remove(k.Path + ".unreadable");
            Dir.WriteBytes(k.Path.substr(Dir.Path.size()), intact);
        }
    }
}

// A hundred asides of earlier damaged histories beside the file stopped the move aside, and the
// chosen person then silently never reached the history (the fuzz target found it). The choice is
// recorded whatever lies beside the file; where a file cannot be written at all, it is told.
TEST_F(HandOverTest, AChoiceIsRecordedOrToldWhateverLiesBesideTheHistory)
{
    const std::string records = Dir.Path + "prog/" + RecordHistoryFileName;
    Dir.WriteBytes(std::string("prog/") + RecordHistoryFileName, "damaged");
    for (int n = 1; n <= 100; ++n)
        Dir.WriteBytes(std::string("prog/") + RecordHistoryFileName + ".unreadable" + (n == 1 ? "" : std::to_string(n)), "old");
    TNotWritten note;
    ASSERT_TRUE(NatalDataHistoryChoice(RecordLine(3), &note));
    EXPECT_EQ(note.Text(), "");
    EXPECT_EQ(NatalHistoryRead(records)[0], RecordLine(3));
    EXPECT_EQ(Dir.ReadBytes(std::string("prog/") + RecordHistoryFileName + ".unreadable101"), "damaged");

    // A folder under the history's name is left where it is, and the history not written is told.
    std::filesystem::remove(records);
    std::filesystem::create_directories(records);
    note = {};
    ASSERT_TRUE(NatalDataHistoryChoice(RecordLine(4), &note));
    std::string notWritten = note.Text();
    EXPECT_TRUE(std::filesystem::is_directory(records));
    EXPECT_EQ(ProgLines(HandOverFileName), std::vector<std::string>{RecordLine(4)});
    EXPECT_NE(notWritten.find("最近選んだ人物の一覧を記録したファイル " + records + " に書き込めませんでした"), std::string::npos)
        << notWritten;
    EXPECT_NE(notWritten.find("フォルダです"), std::string::npos) << notWritten;

    // A program folder that is gone: nothing can be written, and each file not written is named.
    TEV64vmqxcommC1::CurrentDirP = Dir.Path + "gone/";
    Fill(2);
    note = {};
    ASSERT_TRUE(NatalDataHandOver({1}, &note)) << "the choice stands";
    notWritten = note.Text();
    EXPECT_NE(notWritten.find("人物の引き継ぎファイル " + Dir.Path + "gone/" + HandOverFileName), std::string::npos)
        << notWritten;
    EXPECT_NE(notWritten.find("最近選んだ人物の一覧を記録したファイル " + Dir.Path + "gone/" + RecordHistoryFileName),
              std::string::npos)
        << notWritten;
    // the cause, and what to do
    EXPECT_NE(notWritten.find("（フォルダがありません）"), std::string::npos) << notWritten;
    EXPECT_NE(notWritten.find("フォルダの場所と名前を確かめて"), std::string::npos) << notWritten;
}

/// How often text stands in message.
size_t Count(const std::string& message, const std::string& text)
{
    size_t n = 0;
    for (size_t at = message.find(text); at != std::string::npos; at = message.find(text, at + 1)) ++n;
    return n;
}

// In an installation whose folder cannot be written, the one message after OK had said the
// cause and what to do four times, once for each file. The folder's cause and the advice are
// said once, with the files listed and what each one's failure means; a file that failed for a
// cause of its own keeps its own message.
TEST_F(HandOverTest, FilesOfOneFolderNotWrittenAreToldWithTheCauseOnce)
{
    namespace fs = std::filesystem;
    Fill(2);
    const auto choose = [&] {
        TNotWritten note;
        EXPECT_TRUE(NatalDataHandOver({1}, &note)) << "the choice stands";
        (void)NatalDataFileChoisWrite(Dir.Path + "nat/a.dat", 1, &note);
        return note.Text();
    };
    const std::string consequence[] = {"ほかのプログラムには渡りません", "選んだ人物は、次に起動したときの一覧に載りません",
                                       "この選択は、次に起動したときには使われません",
                                       "選んだファイルは、次に起動したときの一覧に載りません"};
    const char* files[] = {HandOverFileName, RecordHistoryFileName, LastChoiceFileName, FileHistoryFileName};

    // the program folder gone: one cause for the four files
    CurrentDirP = Dir.Path + "gone/";
    std::string told = choose();
    const std::string cause = rtl::UnwritableCause(rtl::TUnwritable::NoFolder);
    const std::string advice = rtl::UnwritableAdvice(rtl::TUnwritable::NoFolder);
    EXPECT_EQ(Count(told, cause), 1u) << told;
    EXPECT_EQ(Count(told, advice), 1u) << told;
    for (const char* file : files) EXPECT_EQ(Count(told, Dir.Path + "gone/" + file), 1u) << file << "\n" << told;
    for (const std::string& c : consequence) EXPECT_EQ(Count(told, c), 1u) << c << "\n" << told;

    // a full disk under three of the names, a folder under the fourth's: the three together, the
    // folder with its own cause and advice
    CurrentDirP = Dir.Path + "prog/";
    for (const char* file : {HandOverFileName, RecordHistoryFileName, LastChoiceFileName})
        fs::create_symlink("/dev/full", Dir.Path + "prog/" + file);
    fs::create_directories(Dir.Path + "prog/" + FileHistoryFileName);
    told = choose();
    const std::string full = rtl::UnwritableCause(rtl::TUnwritable::DiskFull);
    EXPECT_EQ(Count(told, full), 1u) << told;
    EXPECT_EQ(Count(told, rtl::UnwritableAdvice(rtl::TUnwritable::DiskFull)), 1u) << told;
    EXPECT_EQ(Count(told, rtl::UnwritableCause(rtl::TUnwritable::Folder)), 1u) << told;
    EXPECT_EQ(Count(told, rtl::UnwritableAdvice(rtl::TUnwritable::Folder)), 1u) << told;
    EXPECT_NE(told.find("最近使った出生データファイルの一覧を記録したファイル " + Dir.Path + "prog/" + FileHistoryFileName +
                        " に書き込めませんでした"),
              std::string::npos)
        << told;
    for (const char* file : {HandOverFileName, RecordHistoryFileName, LastChoiceFileName})
        EXPECT_EQ(Count(told, Dir.Path + "prog/" + file), 1u) << file << "\n" << told;
    for (const std::string& c : consequence) EXPECT_EQ(Count(told, c), 1u) << c << "\n" << told;
    // the links, which are what stood there, are kept
    EXPECT_EQ(Count(told, "前のまま残っています"), 3u) << told;

    // one file alone that cannot be written: its own message, as ever
    for (const char* file : {HandOverFileName, RecordHistoryFileName, LastChoiceFileName}) fs::remove(Dir.Path + "prog/" + file);
    told = choose();
    EXPECT_EQ(told.rfind("最近使った出生データファイルの一覧を記録したファイル " + Dir.Path + "prog/" + FileHistoryFileName +
                             " に書き込めませんでした。選んだファイルは、次に起動したときの一覧に載りません。",
                         0),
              0u)
        << told;
    EXPECT_EQ(Count(told, rtl::UnwritableCause(rtl::TUnwritable::Folder)), 1u) << told;
}

// What the writer leaves and what a hand edit of the format leaves is taken as it is: fewer or
// more lines, lines ending in LF alone, empty lines between records.
TEST_F(HandOverTest, ASoundOrHandEditedHistoryIsNotTold)
{
    const std::string record = "19800101 033000 -000.500  051.500 \"所\",\"人1\",\"\",1";
    const std::string ansi = rtl::ToAnsi(record);  // the file's bytes
    const std::pair<TNatalHistoryKind, std::string> sound[] = {
        {TNatalHistoryKind::Records, ansi + "\r\n"},
        {TNatalHistoryKind::Records, ansi + "\n\n" + ansi + "\n"},
        {TNatalHistoryKind::Records, std::string(12, '\n') + ansi + "\r\n" + ansi + "\r\n"},
        {TNatalHistoryKind::Files, "/home/a/b.dat\r\n\r\n"},
        {TNatalHistoryKind::Files, "\r\n"},
    };
    for (const auto& [kind, bytes] : sound) {
        SCOPED_TRACE(bytes);
        Dir.WriteBytes("prog/h.tmp", bytes);
        const TEV64vmqxcommA1::THandOverCheck check = NatalHistoryCheck(Dir.Path + "prog/h.tmp", kind);
        EXPECT_EQ(check.Fault, TEV64vmqxcommA1::THandOverFault::None);
        EXPECT_EQ(NatalHistoryFaultText(check, kind), "");
    }
    const TEV64vmqxcommA1::THandOverCheck missing = NatalHistoryCheck(Dir.Path + "prog/none.tmp", TNatalHistoryKind::Files);
    EXPECT_EQ(missing.Fault, TEV64vmqxcommA1::THandOverFault::Missing);
    EXPECT_EQ(NatalHistoryFaultText(missing, TNatalHistoryKind::Files), "");

    // A sound history is written over, with the new entry on top.
    ASSERT_TRUE(NatalDataHistoryChoice(record));
    Dir.WriteBytes(std::string("prog/") + RecordHistoryFileName, "\n" + ansi + "\n");
    ASSERT_TRUE(NatalDataHistoryChoice(record));
    EXPECT_EQ(ProgLines(RecordHistoryFileName)[0], record);
    EXPECT_EQ(ProgLines(RecordHistoryFileName)[1], "");
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + "prog/" + RecordHistoryFileName + ".unreadable"));
}

}  // namespace
