#include "dialogs/window_fixture.h"

#include <algorithm>
#include <filesystem>

#include "core/missing_file_texts.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommC1::TForm94;
using namespace windowtest;

class SelectionDialog : public TWindowTest {
protected:
    /// Calls the dialog and runs drive in it; drive ends it (OK or cancel).
    NatalDataRecord Choose(bool multiSelect, const std::function<void(TForm94&)>& drive)
    {
        bool ran = false;
        OnNextModal([&](vcl::TForm* f) {
            auto* form = dynamic_cast<TForm94*>(f);
            ASSERT_NE(form, nullptr);
            ran = true;
            drive(*form);
            if (form->ModalResult == vcl::mrNone)
                form->Button3->Click();
        });
        const NatalDataRecord r = TEV64vmqxcommC1::CoisNatalData(multiSelect);
        EXPECT_TRUE(ran);
        return r;
    }

    static void OpenFile(TForm94& f, const std::string& name)
    {
        const auto& v = TEV64vmqxcommC1::viewfilename;
        const auto it = std::find(v.begin(), v.end(), name);
        ASSERT_NE(it, v.end()) << name;
        ClickLine(f.ListBox1, static_cast<int>(it - v.begin()));
    }
};

TEST_F(SelectionDialog, ChoosesOnePersonAndRemembersTheChoice)
{
    const NatalDataRecord r = Choose(false, [&](TForm94& f) {
        // A fresh installation: the birth-data folder, no file, the "no records" line.
        EXPECT_EQ(std::string(f.Caption), "出生データ選択　Ver 14.01");
        EXPECT_EQ(f.Folder(), NatDir());
        EXPECT_EQ(f.CurrentFile(), "");
        ASSERT_EQ(f.ListBox2->Items->Count, 1);
        EXPECT_EQ(f.ListBox2->Items->Strings[0](), "データがありません");

        OpenFile(f, "sample.dat");
        ASSERT_EQ(f.ListBox2->Items->Count, 6);
        EXPECT_EQ(f.ListBox2->Items->Strings[1](), "佐藤花子");
        ClickLine(f.ListBox2, 1);
        f.Button4->Click();
    });
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dnam, "佐藤花子");
    EXPECT_EQ(r.Dymd, 19920715);  // local time at +09:00 of 1992-07-14 21:45 UT
    EXPECT_EQ(r.Dhms, 64500);
    const auto handOver = Lines("NatDTemp.tmp");
    ASSERT_EQ(handOver.size(), 1u);
    EXPECT_EQ(handOver[0], "19920714 214500  135.500  034.700 \"大阪府大阪市北区\",\"佐藤花子\",\"サンプル\",1");
    EXPECT_EQ(Lines("NatDmen.tmp")[0], handOver[0]);
    const auto last = Lines("NatCTemp.tmp");
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1], "sample.dat");
    EXPECT_EQ(last[2], "1");

    // The next call opens on that file and line; OK at once takes it again.
    const NatalDataRecord again = Choose(false, [&](TForm94& f) {
        EXPECT_EQ(f.CurrentFile(), "sample.dat");
        EXPECT_EQ(f.ListBox2->ItemIndex, 1);
        EXPECT_EQ(std::string(f.ComboBox1->Items->Strings[1]), NatDir() + "sample.dat");
        EXPECT_TRUE(Grab(&f, PicturePath("selection_dialog.png")));
        f.Button4->Click();
    });
    EXPECT_TRUE(again.Dcan);
    EXPECT_EQ(again.Dnam, "佐藤花子");
}

TEST_F(SelectionDialog, CompositeHandsOverTheSelectedPersonsInListOrder)
{
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.dat", -1);
    const NatalDataRecord r = Choose(true, [&](TForm94& f) {
        ASSERT_EQ(f.CurrentFile(), "sample.dat");
        f.Button8->Click();  // name ascending
        EXPECT_EQ(std::string(f.Button8->Caption), "名前正順");
        ASSERT_EQ(f.ListBox2->Items->Count, 6);
        ClickLine(f.ListBox2, 0);
        ClickLine(f.ListBox2, 2, vcl::ssCtrl);
        ClickLine(f.ListBox2, 4, vcl::ssCtrl);
        f.Button4->Click();
    });
    EXPECT_TRUE(r.Dcan);
    const auto handOver = Lines("NatDTemp.tmp");
    ASSERT_EQ(handOver.size(), 3u);
    EXPECT_TRUE(Has(handOver[0], "\"伊藤一郎\""));
    EXPECT_TRUE(Has(handOver[1], "\"山田太郎\""));
    EXPECT_TRUE(Has(handOver[2], "\"鈴木みどり\""));
    EXPECT_TRUE(Lines("NatDmen.tmp").empty());  // a composite is no single choice for the history
}

TEST_F(SelectionDialog, SortButtonsStepThroughTheirOrders)
{
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.dat", -1);
    const auto& born = TEV64vmqxcommC1::BornData;
    Choose(false, [&](TForm94& f) {
        EXPECT_EQ(std::string(f.Button8->Caption), "ソート無し");
        for (int i = 0; i < 9; ++i)
            f.Button8->Click();
        EXPECT_EQ(std::string(f.Button8->Caption), "性別正順");  // the highest code first
        EXPECT_EQ(born[0].Dsex, 2);
        EXPECT_EQ(born[1].Dsex, 2);
        EXPECT_EQ(born[5].Dsex, 0);
        f.Button8->Click();
        f.Button8->Click();  // eleven presses: back to the file's order
        EXPECT_EQ(std::string(f.Button8->Caption), "ソートなし");
        EXPECT_EQ(f.ListBox2->Items->Strings[0](), "山田太郎");

        f.Button6->Click();
        EXPECT_EQ(std::string(f.Button6->Caption), "名前順▲");
        f.Button6->Click();
        EXPECT_EQ(TEV64vmqxcommC1::viewfilename.at(0), "sample.dat");
        for (int i = 0; i < 4; ++i)
            f.Button6->Click();
        f.Button6->Click();  // seven presses: no file sort
        EXPECT_EQ(std::string(f.Button6->Caption), "ﾌｧｲﾙ･ｿｰﾄ");
        EXPECT_EQ(TEV64vmqxcommC1::ColumnToSortA, 0);
    });
}

TEST_F(SelectionDialog, ThePlaceholderLineIsNeverHandedOver)
{
    Dir.WriteBytes("nat/empty.dat", "0\r\n");
    Dir.WriteBytes("NatDTemp.tmp", "before\r\n");
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    const NatalDataRecord r = Choose(false, [&](TForm94& f) {
        OpenFile(f, "empty.dat");
        ASSERT_EQ(f.ListBox2->Items->Count, 1);
        ClickLine(f.ListBox2, 0);
        f.Button4->Click();
    });
    EXPECT_FALSE(r.Dcan);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].Text, "データが選択されていません");
    EXPECT_EQ(Dir.ReadBytes("NatDTemp.tmp"), "before\r\n");
}

TEST_F(SelectionDialog, CancelAndAHistoryChoice)
{
    Dir.WriteBytes("NatDTemp.tmp", "before\r\n");
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.csv", 0);
    const NatalDataRecord cancelled = Choose(false, [&](TForm94& f) {
        f.Button7->Click();  // folder reset: the birth-data folder, no file
        EXPECT_EQ(f.CurrentFile(), "");
        ChooseItem(f.ComboBox1, 1);  // the file history brings the file back
        EXPECT_EQ(f.CurrentFile(), "sample.csv");
        ASSERT_EQ(f.ListBox2->Items->Count, 3);
        ClickLine(f.ListBox2, 2);
        f.Button3->Click();
    });
    EXPECT_FALSE(cancelled.Dcan);
    EXPECT_EQ(Dir.ReadBytes("NatDTemp.tmp"), "before\r\n");

    const std::string line = "20100227 150500  140.872  038.268 \"宮城県仙台市\",\"加藤あおい\",\"\",2";
    TEV64vmqxcommC1::TNatalHistory h{};
    h[0] = "19800101 033000  139.767  035.681 \"東京都千代田区\",\"山田太郎\",\"サンプル\",0";
    h[1] = line;
    TEV64vmqxcommC1::NatalHistoryWrite(Dir.Path + "NatDmen.tmp", h);
    const NatalDataRecord chosen = Choose(false, [&](TForm94& f) {
        EXPECT_EQ(std::string(f.ComboBox2->Items->Strings[0]), "＜最近選んだデータ＞");
        ChooseItem(f.ComboBox2, 2);
        f.Button4->Click();
    });
    EXPECT_TRUE(chosen.Dcan);
    EXPECT_EQ(Lines("NatDTemp.tmp"), std::vector<std::string>{line});
    EXPECT_EQ(Lines("NatDmen.tmp")[0], line);
}

// Damaged history files: the dialog names each with its path and lists nothing of them; the next
// choice keeps their bytes beside the new lists, which start with that choice alone.
TEST_F(SelectionDialog, DamagedHistoriesAreToldListNothingAndAreKeptAside)
{
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.csv", 0);
    const std::string line = rtl::ToAnsi("20100227 150500  140.872  038.268 \"宮城県仙台市\",\"加藤あおい\",\"\",2");
    const std::string zeros(300, '\0');
    const std::string utf16("\xFF\xFE" "1\0" "9\0" "8\0" "0\0" "\r\0\n\0", 14);
    struct Case {
        const char* Name;
        std::string Files;    // NatCmen.tmp
        std::string Records;  // NatDmen.tmp
        std::vector<std::string> Told;
        bool Folders;  // an empty folder under each told name instead of its bytes
    };
    const Case cases[] = {
        {"files zeros, records UTF-16", zeros, utf16, {"NatCmen.tmp", "NatDmen.tmp"}, false},
        {"records with a line that is no record", NatDir() + "sample.csv\r\n",
         line + "\r\n99999999 150500  140.872  038.268 \"x\",\"y\",\"\",2\r\n", {"NatDmen.tmp"}, false},
        {"files cut short", NatDir() + "sample.c", line + "\r\n", {"NatCmen.tmp"}, false},
        {"both folders", "", "", {"NatCmen.tmp", "NatDmen.tmp"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const char* name : {"NatCmen.tmp", "NatDmen.tmp"}) {
            std::filesystem::remove(Dir.Path + name);
            if (c.Folders)
                std::filesystem::create_directory(Dir.Path + name);
            else
                Dir.WriteBytes(name, name == std::string("NatCmen.tmp") ? c.Files : c.Records);
        }
        TDialogScript dialogs;
        dialogs->Then(vcl::mrOk);
        const NatalDataRecord r = Choose(false, [&](TForm94& f) {
            if (Has(c.Told.front(), "NatCmen")) {
                for (int i = 1; i < f.ComboBox1->Items->Count; ++i)
                    EXPECT_EQ(std::string(f.ComboBox1->Items->Strings[i]), "") << i;
            }
            if (Has(c.Told.back(), "NatDmen")) {
                for (int i = 1; i < f.ComboBox2->Items->Count; ++i)
                    EXPECT_EQ(std::string(f.ComboBox2->Items->Strings[i]), "") << i;
            }
            ASSERT_EQ(f.CurrentFile(), "sample.csv");
            ClickLine(f.ListBox2, 1);
            f.Button4->Click();
        });
        EXPECT_TRUE(r.Dcan);
        // A folder is the user's: it stays, and the new list cannot be written there either.
        ASSERT_EQ(dialogs->Requests.size(), c.Folders ? 2u : 1u) << "one message for the dialog's start";
        const std::string& text = dialogs->Requests[0].Text;
        for (const std::string& name : c.Told) {
            EXPECT_TRUE(Has(text, "を記録したファイル " + Dir.Path + name + " ")) << text;
            if (c.Folders) {
                EXPECT_TRUE(Has(text, "ファイルではなくフォルダです")) << text;
                EXPECT_TRUE(Has(dialogs->Requests[1].Text, Dir.Path + name + " に書き込めませんでした"));
                EXPECT_TRUE(std::filesystem::is_directory(Dir.Path + name));
                EXPECT_FALSE(std::filesystem::exists(Dir.Path + name + ".unreadable"));
                continue;
            }
            EXPECT_EQ(Dir.ReadBytes(name + ".unreadable"), name == "NatCmen.tmp" ? c.Files : c.Records);
            std::filesystem::remove(Dir.Path + name + ".unreadable");
            const auto now = Lines(name.c_str());
            ASSERT_EQ(now.size(), 12u);
            for (size_t i = 1; i < now.size(); ++i) EXPECT_EQ(now[i], "") << name << " took from the damaged list";
        }
        if (!c.Folders) {
            EXPECT_EQ(Lines("NatCmen.tmp")[0], NatDir() + "sample.csv");
        }
    }
}

// The maintenance button opens the maintenance window over the dialog; a record edited there
// through the input dialog shows in the dialog's list when the window closes.
NatalDataRecord Renamed(const NatalDataRecord& start)
{
    NatalDataRecord r = start;
    r.Dnam = start.Dnam + "（改）";
    r.Dcan = true;
    return r;
}

TEST_F(SelectionDialog, MaintenanceButtonEditsAndTheListFollows)
{
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.csv", -1);
    TEV64vmqxcommC2::NatalDataInput = &Renamed;
    const NatalDataRecord r = Choose(false, [&](TForm94& f) {
        ASSERT_EQ(f.CurrentFile(), "sample.csv");
        OnNextModal([&](vcl::TForm* m) {
            auto* w = dynamic_cast<TEV64vmqxcommC2::TForm95*>(m);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->CurrentFile(), "sample.csv");
            ClickLine(w->ListBox4, 1);
            w->Button2->Click();
            w->Button4->Click();
        });
        f.Button5->Click();
        EXPECT_EQ(f.CurrentFile(), "sample.csv");
        ASSERT_EQ(f.ListBox2->Items->Count, 3);
        EXPECT_EQ(f.ListBox2->Items->Strings[1](), "小林さくら（改）");
        ClickLine(f.ListBox2, 1);
        f.Button4->Click();
    });
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dnam, "小林さくら（改）");
    EXPECT_TRUE(Has(Lines("nat/sample.csv")[1], "\"小林さくら（改）\""));
}

// A birth-data file cut short inside a record: the dialog names it once with its path, lists the
// records before the cut, and says nothing more while the same file is shown in other orders and
// views. The file is never written.
TEST_F(SelectionDialog, ADamagedBirthDataFileIsToldOnceAndListsWhatReadWhole)
{
    const std::string intact = Dir.ReadBytes("nat/sample.dat");
    const std::string cut = intact.substr(0, intact.find(rtl::ToAnsi("高橋")) - 5);
    Dir.WriteBytes("nat/sample.dat", cut);
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.dat", 0);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    Choose(false, [&](TForm94& f) {
        ASSERT_EQ(dialogs->Requests.size(), 1u) << "told as the dialog opens";
        EXPECT_EQ(dialogs->Requests[0].MsgType, vcl::mtWarning);
        EXPECT_TRUE(Has(dialogs->Requests[0].Text, "出生データファイル " + NatDir() + "sample.dat は途中で切れています"))
            << dialogs->Requests[0].Text;
        ASSERT_EQ(f.ListBox2->Items->Count, 3);
        EXPECT_EQ(f.ListBox2->Items->Strings[0](), "山田太郎");
        EXPECT_EQ(f.ListBox2->Items->Strings[2](), "鈴木みどり");
        for (int i = 0; i < 3; ++i)
            f.Button8->Click();  // other orders
        f.Button2->Click();      // the detail view
        ClickLine(f.ListBox1, f.ListBox1->ItemIndex);  // the same file chosen again
        EXPECT_EQ(dialogs->Requests.size(), 1u) << "told once";
        f.Button3->Click();
    });
    EXPECT_EQ(Dir.ReadBytes("nat/sample.dat"), cut);
}

// Nothing of a file that is no text of the code page is listed: a line says it cannot be read.
TEST_F(SelectionDialog, AFileOfOtherBytesListsNothing)
{
    Dir.WriteBytes("nat/sample.csv", std::string(210, '\0'));
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.csv", 0);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    Choose(false, [&](TForm94& f) {
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_TRUE(Has(dialogs->Requests[0].Text, "出生データファイル " + NatDir() + "sample.csv を読めません"));
        ASSERT_EQ(f.ListBox2->Items->Count, 1);
        EXPECT_EQ(f.ListBox2->Items->Strings[0](), "このファイルは読めません");
        f.Button3->Click();
    });
}

// The dialog writes its geometry file at every close. A folder in its place (a read-only
// installation alike) had been passed over without a word; it is told at the first close of the
// run, with the file and the cause, and not at every later one.
TEST_F(SelectionDialog, AGeometryFileThatCannotBeWrittenIsToldAtTheFirstCloseOnly)
{
    const std::string geometry = Dir.Path + "sys/" + TEV64vmqxcommC1::SelectionGeometryFileName;
    std::filesystem::create_directories(geometry);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    for (int close = 0; close < 3; ++close) {
        SCOPED_TRACE(close);
        Choose(false, [&](TForm94& f) { f.Button3->Click(); });
    }
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    const std::string& text = dialogs->Requests[0].Text;
    EXPECT_TRUE(Has(text, geometry)) << text;
    EXPECT_TRUE(Has(text, rtl::UnwritableCause(rtl::TUnwritable::Folder))) << text;
    EXPECT_TRUE(std::filesystem::is_directory(geometry));
}

// A folder under the name of the birth-data file of the last choice: the dialog names it with its
// path, the cause and what to do, lists no person, and leaves the folder where it is.
TEST_F(SelectionDialog, AFolderUnderTheLastChosenFileNameIsToldAndListsNothing)
{
    for (const char* name : {"sample.dat", "sample.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = NatDir() + name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directory(path);
        TEV64vmqxcommC1::NatalDataFileChoisWrite(path, 0);
        TDialogScript dialogs;
        dialogs->Then(vcl::mrOk);
        const NatalDataRecord r = Choose(false, [&](TForm94& f) {
            ASSERT_EQ(dialogs->Requests.size(), 1u);
            const std::string& text = dialogs->Requests[0].Text;
            EXPECT_TRUE(Has(text, "出生データファイル " + path + TEV64vmqxcommA1::CannotOpenText(path))) << text;
            EXPECT_TRUE(Has(text, TEV64vmqxcommA1::CannotOpenAdvice(path))) << text;
            EXPECT_TRUE(Has(text, rtl::UnreadableCause(rtl::UnreadableAt(path)))) << text;
            ASSERT_EQ(f.ListBox2->Items->Count, 1);
            EXPECT_EQ(f.ListBox2->Items->Strings[0](), "このファイルは読めません");
            f.Button4->Click();
        });
        EXPECT_EQ(r.Dnam, "") << "no person handed over";
        EXPECT_TRUE(std::filesystem::is_directory(path));
        std::filesystem::remove_all(path);
    }
}

// A damaged last choice: the dialog names it, opens the birth-data folder without a file, and
// the next accepted choice sets its bytes aside before it writes the new one.
TEST_F(SelectionDialog, ADamagedLastChoiceIsToldAndKeptAside)
{
    const std::string damaged = "nat\r\nsampl";
    Dir.WriteBytes("NatCTemp.tmp", damaged);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    const NatalDataRecord r = Choose(false, [&](TForm94& f) {
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_TRUE(Has(dialogs->Requests[0].Text, "ファイル " + Dir.Path + "NatCTemp.tmp を読めません"))
            << dialogs->Requests[0].Text;
        EXPECT_EQ(f.Folder(), NatDir());
        EXPECT_EQ(f.CurrentFile(), "");
        OpenFile(f, "sample.dat");
        ClickLine(f.ListBox2, 1);
        EXPECT_EQ(dialogs->Requests.size(), 1u);
        f.Button4->Click();
    });
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(Dir.ReadBytes("NatCTemp.tmp.unreadable"), damaged);
    EXPECT_EQ(Lines("NatCTemp.tmp"), (std::vector<std::string>{Dir.Path + "nat", "sample.dat", "1"}));
}

// A choice from the person history is the person the dialog gives its caller, not the one the
// record list happens to show (the first person of the file opened on).
TEST_F(SelectionDialog, AHistoryChoiceGivesTheHistoryPerson)
{
    TEV64vmqxcommC1::NatalDataFileChoisWrite(NatDir() + "sample.dat", 0);
    const std::string line = "20100227 150500  140.872  038.268 \"宮城県仙台市\",\"加藤あおい\",\"\",2";
    TEV64vmqxcommC1::TNatalHistory h{};
    h[0] = line;
    TEV64vmqxcommC1::NatalHistoryWrite(Dir.Path + "NatDmen.tmp", h);
    const NatalDataRecord chosen = Choose(false, [&](TForm94& f) {
        ASSERT_EQ(f.ListBox2->ItemIndex, 0);  // 山田太郎
        ChooseItem(f.ComboBox2, 1);
        f.Button4->Click();
    });
    EXPECT_TRUE(chosen.Dcan);
    EXPECT_EQ(chosen.Dnam, "加藤あおい");
    EXPECT_EQ(chosen.Dymd, 20100228);  // 2010-02-27 15:05 UT: 00:05 at +09:00
    EXPECT_EQ(chosen.Dhms, 500);
    EXPECT_EQ(TEV64vmqxcommC1::ChosenHandOver(), rtl::ToAnsi(line) + "\r\n");
}

// Where the dialog cannot write its files (folders in their places), what it chose still reaches
// its caller and its next opening: the persons in memory as the hand-over file would hold them,
// the file and line it was chosen from, and the histories with the choice on top. The next
// opening had read back what the files still held: no file, no history, and a message.
TEST_F(SelectionDialog, WhatCouldNotBeWrittenStillReachesTheCallerAndTheNextOpening)
{
    for (const char* name : {"NatDTemp.tmp", "NatCTemp.tmp", "NatCmen.tmp", "NatDmen.tmp"})
        std::filesystem::create_directories(Dir.Path + name + "/inside");
    TEV64vmqxcommC1::SetChosenHandOver("stale\r\n");
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    const NatalDataRecord r = Choose(true, [&](TForm94& f) {
        dialogs->Requests.clear();
        OpenFile(f, "sample.dat");
        ClickLine(f.ListBox2, 1);
        ClickLine(f.ListBox2, 2, vcl::ssCtrl);
        f.Button4->Click();
    });
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dnam, "佐藤花子");
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_TRUE(Has(dialogs->Requests[0].Text, "ほかのプログラムには渡りません")) << dialogs->Requests[0].Text;
    const std::string& chosen = TEV64vmqxcommC1::ChosenHandOver();
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), '\n'), 2);
    EXPECT_TRUE(Has(chosen, rtl::ToAnsi("\"佐藤花子\""))) << chosen;
    EXPECT_TRUE(Has(chosen, rtl::ToAnsi("\"鈴木みどり\""))) << chosen;

    // one person, so that the person history takes it too
    dialogs->Requests.clear();
    dialogs->Then(vcl::mrOk);
    (void)Choose(false, [&](TForm94& f) {
        EXPECT_EQ(f.CurrentFile(), "sample.dat");
        ClickLine(f.ListBox2, 3);
        f.Button4->Click();
    });
    dialogs->Requests.clear();
    const NatalDataRecord again = Choose(false, [&](TForm94& f) {
        EXPECT_TRUE(dialogs->Requests.empty()) << dialogs->Requests[0].Text;
        EXPECT_EQ(f.CurrentFile(), "sample.dat");
        EXPECT_EQ(f.ListBox2->ItemIndex, 3);
        EXPECT_EQ(std::string(f.ComboBox1->Items->Strings[1]), NatDir() + "sample.dat");
        EXPECT_TRUE(Has(f.ComboBox2->Items->Strings[1](), "\"高橋ひかる\"")) << f.ComboBox2->Items->Strings[1]();
        f.Button3->Click();
    });
    EXPECT_FALSE(again.Dcan);
    EXPECT_TRUE(TEV64vmqxcommC1::ChosenHandOver().empty()) << "a cancelled dialog hands nothing over";
    for (const char* name : {"NatDTemp.tmp", "NatCTemp.tmp", "NatCmen.tmp", "NatDmen.tmp"})
        EXPECT_TRUE(std::filesystem::is_directory(Dir.Path + name)) << name;
}

}  // namespace
