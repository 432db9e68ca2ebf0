#include <filesystem>

#include "dialogs/TEV64vmqxcommC3.h"

#include "dialogs/window_fixture.h"
#include "platform/rtl/io_messages.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommC2::TForm95;
using namespace windowtest;

class MaintenanceWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        TEV64vmqxcommC1::n.DDirectory = NatDir();
        TEV64vmqxcommC1::n.DFileName = "sample.dat";
    }

    /// Opens the window and runs drive in it; drive ends it with the end or cancel button.
    void Run(const std::function<void(TForm95&)>& drive)
    {
        bool ran = false;
        OnNextModal([&](vcl::TForm* f) {
            auto* form = dynamic_cast<TForm95*>(f);
            ASSERT_NE(form, nullptr);
            ran = true;
            drive(*form);
            if (form->ModalResult == vcl::mrNone)
                form->Button4->Click();
        });
        EXPECT_EQ(TEV64vmqxcommC2::MenteNatalData(), 1);
        EXPECT_TRUE(ran);
    }

    static int FileLine(TForm95& f, const std::string& name)
    {
        const auto& v = TEV64vmqxcommC2::viewfilename;
        const auto it = std::find(v.begin(), v.end(), name);
        return it == v.end() ? -1 : static_cast<int>(it - v.begin());
    }

    static void OpenFile(TForm95& f, const std::string& name)
    {
        const int i = FileLine(f, name);
        ASSERT_GE(i, 0) << name;
        ClickLine(f.ListBox3, i);
    }
};

// The input dialog stands in for the real one: it records the start record and answers with
// the record the test set.
NatalDataRecord InputStart;
NatalDataRecord InputAnswer;
NatalDataRecord FakeInput(const NatalDataRecord& start)
{
    InputStart = start;
    return InputAnswer;
}

TEST_F(MaintenanceWindow, OpensOnTheChosenFileWithItsPersons)
{
    Run([&](TForm95& f) {
        EXPECT_EQ(std::string(f.Caption), "出生データメンテナンス　Ver 15.01");
        EXPECT_EQ(f.Folder(), NatDir());
        EXPECT_EQ(f.CurrentFile(), "sample.dat");
        EXPECT_GE(FileLine(f, "sample.csv"), 0);
        ASSERT_EQ(TEV64vmqxcommC2::maxnatnumber, 6);
        ASSERT_EQ(f.ListBox4->Items->Count, 6);
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "山田太郎");
        EXPECT_EQ(std::string(f.Button1->Caption), "データ追加");
        EXPECT_EQ(std::string(f.ComboBox1->Items->Strings[3]), "生年月日正順");
        // The record commands wait for the record list, the file commands are there at once.
        EXPECT_FALSE(f.Button1->Enabled);
        EXPECT_TRUE(f.Button6->Enabled);
        ClickLine(f.ListBox4, 0);
        EXPECT_TRUE(f.Button1->Enabled);
        EXPECT_FALSE(f.Button6->Enabled);

        // Detail view: local date and time at +09:00, zone name, place and coordinates.
        f.Button3->Click();
        EXPECT_TRUE(Has(f.ListBox4->Items->Strings[0], "19800101 123000"));
        EXPECT_TRUE(Has(f.ListBox4->Items->Strings[0], "(JST)"));
        EXPECT_TRUE(Has(f.ListBox4->Items->Strings[0], "東京都千代田区"));
        f.ListBox4->Selected[1] = true;
        f.ListBox4->Selected[3] = true;
        EXPECT_TRUE(Grab(&f, PicturePath("maintenance_window.png")));
    });
}

TEST_F(MaintenanceWindow, AddAndChangeGoThroughTheInputDialog)
{
    TDialogScript dialogs;
    Run([&](TForm95& f) {
        // Without an input dialog the commands say so and change nothing.
        TEV64vmqxcommC2::NatalDataInput = nullptr;
        ClickLine(f.ListBox4, 1);
        f.Button2->Click();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Text, "出生データ入力画面を開けませんでした");

        TEV64vmqxcommC2::NatalDataInput = &FakeInput;
        InputAnswer = {20000101, 120000, 135.0, 35.0, "変更後", "神戸", "", 1, true};
        ClickLine(f.ListBox4, 1);
        f.Button2->Click();
        EXPECT_EQ(InputStart.Dnam, "佐藤花子");
        EXPECT_EQ(f.ListBox4->Items->Strings[1](), "変更後");

        InputAnswer = {19990909, 90909, -0.5, 51.5, "追加", "ロンドン", "", 0, true};
        f.Button1->Click();
        EXPECT_EQ(f.ListBox4->Items->Count, 7);

        InputAnswer.Dcan = false;  // the user cancelled the input: nothing changes
        InputAnswer.Dnam = "取り消し";
        f.Button1->Click();
        EXPECT_EQ(f.ListBox4->Items->Count, 7);
    });
    const auto lines = Lines("nat/sample.dat");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "7");
    EXPECT_TRUE(Has(lines[2], "\"神戸\",\"変更後\""));
    EXPECT_TRUE(Has(lines[2], "20000101 030000 "));  // written in universal time
    EXPECT_TRUE(Has(lines[7], "-000.500  051.500 \"ロンドン\",\"追加\""));
}

TEST_F(MaintenanceWindow, ChangeOpensTheBirthDataInputDialog)
{
    TDialogScript dialogs;
    Run([&](TForm95& f) {
        ClickLine(f.ListBox4, 1);
        bool opened = false;
        OnNextModal([&](vcl::TForm* m) {
            auto* input = dynamic_cast<TEV64vmqxcommC3::TForm96*>(m);
            ASSERT_NE(input, nullptr);
            opened = true;
            EXPECT_EQ(std::string(input->Edit5->Text), "佐藤花子");
            input->Edit5->Text = std::string("佐藤花子（旧姓）");
            input->Button1->Click();
        });
        f.Button2->Click();
        EXPECT_TRUE(opened);
        EXPECT_EQ(f.ListBox4->Items->Strings[1](), "佐藤花子（旧姓）");
    });
    EXPECT_EQ(dialogs->Unexpected, 0);
    EXPECT_TRUE(Has(Lines("nat/sample.dat")[2], "\"大阪府大阪市北区\",\"佐藤花子（旧姓）\",\"サンプル\",1"));
}

TEST_F(MaintenanceWindow, CancelRestoresEveryFileAsItWasAtEntry)
{
    const std::string datBefore = Dir.ReadBytes("nat/sample.dat");
    const std::string csvBefore = Dir.ReadBytes("nat/sample.csv");
    TEV64vmqxcommC2::NatalDataInput = &FakeInput;
    InputAnswer = {19990909, 90909, 1, 2, "追加", "どこか", "", 0, true};
    Run([&](TForm95& f) {
        ClickLine(f.ListBox4, 0);
        f.Button1->Click();
        OpenFile(f, "sample.csv");
        ASSERT_EQ(f.ListBox4->Items->Count, 3);
        ClickLine(f.ListBox4, 0);
        ClickLine(f.ListBox4, 2, vcl::ssCtrl);
        f.Button5->Click();
        ASSERT_EQ(f.ListBox4->Items->Count, 1);
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "小林さくら");
        EXPECT_NE(Dir.ReadBytes("nat/sample.dat"), datBefore);
        EXPECT_NE(Dir.ReadBytes("nat/sample.csv"), csvBefore);
        f.Button15->Click();
    });
    EXPECT_EQ(Dir.ReadBytes("nat/sample.dat"), datBefore);
    EXPECT_EQ(Dir.ReadBytes("nat/sample.csv"), csvBefore);
    // The backups of this window are gone once it is closed.
    const std::filesystem::path mine = Dir.Path + "sys/ntemp/" + std::to_string(::getpid());
    EXPECT_FALSE(std::filesystem::exists(mine) && !std::filesystem::is_empty(mine));
}

TEST_F(MaintenanceWindow, CopiesRecordsBetweenFilesThroughTheStore)
{
    Run([&](TForm95& f) {
        ClickLine(f.ListBox4, 1);
        ClickLine(f.ListBox4, 4, vcl::ssCtrl);
        f.Button7->Click();
        EXPECT_EQ(std::string(f.StaticText1->Caption), "ﾃﾝﾎﾟﾗﾘ人数=2");
        OpenFile(f, "sample.csv");
        ClickLine(f.ListBox4, 0);
        f.Button8->Click();
        f.Button8->Click();  // the store keeps its records: a second paste appends them again
        ASSERT_EQ(f.ListBox4->Items->Count, 7);
        EXPECT_EQ(f.ListBox4->Items->Strings[3](), "佐藤花子");
        EXPECT_EQ(f.ListBox4->Items->Strings[4](), "伊藤一郎");
        EXPECT_EQ(f.ListBox4->Items->Strings[6](), "伊藤一郎");
    });
    EXPECT_EQ(TEV64vmqxcommC2::TempNumber, 2);  // kept for the next opening
    const auto lines = Lines("nat/sample.csv");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(Has(lines[3], "19920714,214500, 135.500, 034.700,\"大阪府大阪市北区\",\"佐藤花子\""));
}

TEST_F(MaintenanceWindow, SortAndDragRewriteTheFileInTheNewOrder)
{
    Run([&](TForm95& f) {
        ClickLine(f.ListBox4, 0);
        ChooseItem(f.ComboBox1, 1);  // name ascending, UTF-16 code units
        f.Button18->Click();
        ASSERT_EQ(f.ListBox4->Items->Count, 6);
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "伊藤一郎");
        EXPECT_EQ(f.ListBox4->Items->Strings[5](), "高橋ひかる");
        // The third record dropped on the first line comes first; the first two move down.
        DragLine(f.ListBox4, 2, vcl::Point(f.ListBox4->ItemRect(0).Left + 5, f.ListBox4->ItemRect(0).Top + 5));
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "山田太郎");
        EXPECT_EQ(f.ListBox4->Items->Strings[1](), "伊藤一郎");
        EXPECT_EQ(f.ListBox4->Items->Strings[2](), "佐藤花子");
        // Dropped below the last line it goes last.
        DragLine(f.ListBox4, 0, vcl::Point(f.ListBox4->ItemRect(0).Left + 5, f.ListBox4->ClientHeight - 3));
        EXPECT_EQ(f.ListBox4->Items->Strings[5](), "山田太郎");
    });
    const auto lines = Lines("nat/sample.dat");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(Has(lines[1], "\"伊藤一郎\""));
    EXPECT_TRUE(Has(lines[6], "\"山田太郎\""));
}

TEST_F(MaintenanceWindow, FileCommandsCheckNamesAskBeforeDeletingAndCancelBringsTheFileBack)
{
    const std::string csvBefore = Dir.ReadBytes("nat/sample.csv");
    TDialogScript dialogs;
    Run([&](TForm95& f) {
        dialogs->Then(vcl::mrOk, "../outside.dat");  // a path, not a name: refused
        dialogs->Then(vcl::mrYes);
        f.Button6->Click();
        dialogs->Then(vcl::mrOk, "new.dat");
        f.Button6->Click();
        dialogs->Then(vcl::mrOk, "new.dat");  // taken
        dialogs->Then(vcl::mrYes);
        f.Button6->Click();
        ASSERT_EQ(dialogs->Requests.size(), 5u);
        EXPECT_TRUE(Has(dialogs->Requests[1].Text, "区切り"));
        EXPECT_EQ(dialogs->Requests[4].Text, "同じ名前のファイルがあります\n" + NatDir() + "new.dat");
        EXPECT_EQ(f.CurrentFile(), "new.dat");
        EXPECT_EQ(TEV64vmqxcommC2::maxnatnumber, 0);
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "データがありません");

        // a folder of the name is called a folder, with its path; nothing is made or renamed
        std::filesystem::create_directory(NatDir() + "taken.dat");
        for (vcl::TButton* command : {f.Button6, f.Button11}) {
            dialogs->Then(vcl::mrOk, "taken.dat");
            dialogs->Then(vcl::mrYes);
            command->Click();
            EXPECT_EQ(dialogs->Requests.back().Text, "同じ名前のフォルダがあります\n" + NatDir() + "taken.dat");
            EXPECT_TRUE(std::filesystem::is_directory(NatDir() + "taken.dat"));
            EXPECT_EQ(f.CurrentFile(), "new.dat");
        }
        std::filesystem::remove(NatDir() + "taken.dat");

        dialogs->Then(vcl::mrOk, "renamed.dat");
        f.Button11->Click();
        EXPECT_GE(FileLine(f, "renamed.dat"), 0);
        EXPECT_EQ(FileLine(f, "new.dat"), -1);

        OpenFile(f, "sample.csv");
        dialogs->Then(vcl::mrNo);
        f.Button10->Click();
        EXPECT_TRUE(Has(dialogs->Requests.back().Text, "sample.csv"));
        EXPECT_GE(FileLine(f, "sample.csv"), 0);
        dialogs->Then(vcl::mrYes);
        f.Button10->Click();
        EXPECT_EQ(FileLine(f, "sample.csv"), -1);
        EXPECT_EQ(f.ListBox4->Items->Strings[0](), "データが選択されていません");
        f.Button15->Click();
    });
    EXPECT_EQ(dialogs->Unexpected, 0);
    EXPECT_FALSE(std::filesystem::exists(Dir.Path + "outside.dat"));
    EXPECT_EQ(Dir.ReadBytes("nat/renamed.dat"), "0\r\n");
    EXPECT_EQ(Dir.ReadBytes("nat/sample.csv"), csvBefore);
}

// A delete that fails is told with the file and why, and the list stays as the folder holds it
// (here the file went away behind the window's back). Nothing had been said.
TEST_F(MaintenanceWindow, ADeleteThatFailsIsTold)
{
    TDialogScript dialogs;
    Run([&](TForm95& f) {
        OpenFile(f, "sample.csv");
        std::filesystem::remove(NatDir() + "sample.csv");
        dialogs->Then(vcl::mrYes);  // delete?
        dialogs->Then(vcl::mrYes);  // what failed
        f.Button10->Click();
        ASSERT_EQ(dialogs->Requests.size(), 2u);
        EXPECT_TRUE(Has(dialogs->Requests[1].Text, NatDir() + "sample.csv")) << dialogs->Requests[1].Text;
        EXPECT_TRUE(Has(dialogs->Requests[1].Text, "見つかりません")) << dialogs->Requests[1].Text;
        EXPECT_EQ(FileLine(f, "sample.csv"), -1);
    });
    EXPECT_EQ(dialogs->Unexpected, 0);
}

TEST_F(MaintenanceWindow, AFileThatDoesNotReadWholeOpensReadOnly)
{
    // The count says 2, three records follow, and one line does not read: a rewrite from what
    // was read would lose two lines.
    const std::string bytes = rtl::ToAnsi(
        "2\r\n"
        "19800101 033000  139.767  035.681 \"東京\",\"一\",\"\",0\r\n"
        "19800101 033000  139.767  035.681 \"東京\",\"二\",\"\",x\r\n"
        "19800101 033000  139.767  035.681 \"東京\",\"三\",\"\",1\r\n");
    Dir.WriteBytes("nat/broken.dat", bytes);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    Run([&](TForm95& f) {
        OpenFile(f, "broken.dat");
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].MsgType, vcl::mtWarning);
        EXPECT_FALSE(std::string(f.StatusBar1->SimpleText).empty());
        ClickLine(f.ListBox4, 0);
        EXPECT_FALSE(f.Button5->Enabled);
        EXPECT_FALSE(f.Button18->Enabled);
        EXPECT_TRUE(f.Button7->Enabled);  // copying out of it is safe
        f.Button5->Click();
        f.Button18->Click();
        DragLine(f.ListBox4, 1, vcl::Point(f.ListBox4->ItemRect(0).Left + 5, f.ListBox4->ItemRect(0).Top + 5));
    });
    EXPECT_EQ(Dir.ReadBytes("nat/broken.dat"), bytes);

    // Opened on that file, the window says so before it shows.
    TEV64vmqxcommC1::n.DFileName = "broken.dat";
    dialogs->Then(vcl::mrOk);
    const size_t before = dialogs->Requests.size();
    Run([&](TForm95& f) {
        EXPECT_EQ(f.CurrentFile(), "broken.dat");
        ASSERT_EQ(dialogs->Requests.size(), before + 1);
        EXPECT_TRUE(Has(dialogs->Requests.back().Text, "broken.dat"));
    });
    EXPECT_EQ(Dir.ReadBytes("nat/broken.dat"), bytes);
}

TEST_F(MaintenanceWindow, GeometryFileSetsTheSizeAndAMaximisedCloseKeepsTheNormalOne)
{
    using TEV64vmqxcommC1::TWindowGeometry;
    const std::string path = Dir.Path + "sys/" + TEV64vmqxcommC1::MaintenanceGeometryFileName;
    ASSERT_TRUE(TEV64vmqxcommC1::GeometryFileWrite(path, {30, 40, 500, 420, 250, 300, 0}));
    Run([&](TForm95& f) {
        EXPECT_EQ(f.Width(), 640);  // never narrower than the design
        EXPECT_EQ(f.Height(), 420);
        EXPECT_EQ(f.Panel2->Width(), 250);
        f.Width = 700;
    });
    TWindowGeometry g{};
    ASSERT_TRUE(TEV64vmqxcommC1::GeometryFileRead(path, g));
    EXPECT_EQ(g[2], 700);
    EXPECT_EQ(g[4], 250);
    EXPECT_EQ(g[6], 0);

    g[6] = 2;
    ASSERT_TRUE(TEV64vmqxcommC1::GeometryFileWrite(path, g));
    Run([&](TForm95& f) { EXPECT_EQ(f.WindowState(), vcl::wsMaximized); });
    TWindowGeometry after{};
    ASSERT_TRUE(TEV64vmqxcommC1::GeometryFileRead(path, after));
    EXPECT_EQ(after, g);  // lines 1 to 6 keep the normal geometry, line 7 the state
}

// The window writes its geometry file at every close: a file that cannot be written (here a
// folder in its place) is told at the first close of the run with the file and the cause, not again.
TEST_F(MaintenanceWindow, AGeometryFileThatCannotBeWrittenIsToldAtTheFirstCloseOnly)
{
    const std::string geometry = Dir.Path + "sys/" + TEV64vmqxcommC1::MaintenanceGeometryFileName;
    std::filesystem::create_directories(geometry);
    TDialogScript dialogs;
    dialogs->Then(vcl::mrOk);
    Run([](TForm95&) {});
    Run([](TForm95&) {});
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_TRUE(Has(dialogs->Requests[0].Text, geometry)) << dialogs->Requests[0].Text;
    EXPECT_TRUE(Has(dialogs->Requests[0].Text, rtl::UnwritableCause(rtl::TUnwritable::Folder))) << dialogs->Requests[0].Text;
    EXPECT_TRUE(std::filesystem::is_directory(geometry));
}

}  // namespace
