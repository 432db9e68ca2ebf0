/*
 * Exercises the dialog functions and classes in two ways. TDialogScript stands in for the dialogs,
 * answering each request from a queue of scripted answers and recording what was asked; two
 * further tests drive Qt's own QFileDialog through the harness while Execute waits on it. The last
 * test checks how filter strings are split into types and how name masks match regardless of case.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "platform/vcl/qtglue.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

TEST(DialogService, MessageBoxesReturnTheButtonPressed)
{
    // Each ThenAnswer queues one answer, taken in order by the next dialog; every call is recorded
    // in Requests with its text, buttons, type and place.
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(mrYes);
    dialogs->ThenAnswer(mrNo);
    dialogs->ThenAnswer(mrOk);
    EXPECT_EQ(MessageDlg("上書きしますか", mtConfirmation, mbYesNo, 0), mrYes);
    EXPECT_EQ(MessageDlgPos("x", mtWarning, mbYesNoCancel, 0, 10, 20), mrNo);
    // MessageBox's flags arrive in the same request form: MB_OKCANCEL as mbOK | mbCancel,
    // MB_ICONWARNING as mtWarning, and the mrOk answer comes back as IDOK.
    EXPECT_EQ(Application->MessageBox("本文", "題", MB_OKCANCEL | MB_ICONWARNING), IDOK);
    ASSERT_EQ(dialogs->Requests.size(), 3u);
    EXPECT_EQ(dialogs->Requests[0].Text, "上書きしますか");
    EXPECT_EQ(dialogs->Requests[0].Buttons, mbYes | mbNo);
    EXPECT_EQ(dialogs->Requests[1].X, 10);
    EXPECT_EQ(dialogs->Requests[1].MsgType, mtWarning);
    EXPECT_EQ(dialogs->Requests[2].Caption, "題");
    EXPECT_EQ(dialogs->Requests[2].Buttons, mbOK | mbCancel);
    EXPECT_EQ(dialogs->Requests[2].MsgType, mtWarning);
    EXPECT_EQ(dialogs->Unexpected, 0);
}

TEST(DialogService, InputBoxKeepsTheDefaultOnCancel)
{
    vcltest::TDialogScript dialogs;
    dialogs->ThenAnswer(mrCancel, "typed");
    // On cancel InputBox returns its default, "start", not the text the answer carried.
    EXPECT_EQ(InputBox("パスワード入力", "コード", "start"), "start");
    dialogs->ThenAnswer(mrOk, "新しい名前");
    std::string value = "old";
    EXPECT_TRUE(InputQuery("名前変更", "名前", value));
    EXPECT_EQ(value, "新しい名前");
    dialogs->ThenAnswer(mrCancel);
    value = "kept";
    EXPECT_FALSE(InputQuery("名前変更", "名前", value));
    EXPECT_EQ(value, "kept");
    // The dialog is handed the variable's current value as its starting text.
    EXPECT_EQ(dialogs->Requests[1].Value, "old");
    EXPECT_EQ(dialogs->Requests[1].Text, "名前");
}

TEST(DialogService, FileDialogsCarryTheirSettingsAndSaveAddsTheExtension)
{
    vcltest::TDialogScript dialogs;
    TSaveDialog save(nullptr);
    save.InitialDir = "/tmp/out";
    save.Filter = "Dual Data files  (*.hD)|*.hD|Single Data files(*.h3)|*.h3";
    save.DefaultExt = "hD";
    save.FileName = "tab.hD";
    // A returned name without extension gets DefaultExt: "/tmp/out/chart" becomes
    // "/tmp/out/chart.hD"; a name already ending in ".h3" is kept as returned.
    dialogs->ThenAnswer(mrOk, "/tmp/out/chart");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/out/chart.hD");
    dialogs->ThenAnswer(mrOk, "/tmp/out/chart.h3");
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/out/chart.h3");
    EXPECT_EQ(dialogs->Requests[0].Kind, dkSaveFile);
    EXPECT_EQ(dialogs->Requests[0].InitialDir, "/tmp/out");
    EXPECT_EQ(dialogs->Requests[0].Filter, save.Filter);

    TOpenDialog open(nullptr);
    open.FileName = "before";
    dialogs->ThenAnswer(mrCancel);
    // Cancel returns false and leaves FileName as it was.
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "before");

    TColorDialog colour(nullptr);
    colour.Color = clWhite;
    // Then computes the answer from the request: the colour request carries the dialog's Color, so
    // RGB(1, 2, 3) comes back only if clWhite was passed in.
    dialogs->Then([](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrOk;
        a.Color = r.Color == clWhite ? RGB(1, 2, 3) : clBlack;
        return a;
    });
    ASSERT_TRUE(colour.Execute());
    EXPECT_EQ(colour.Color, RGB(1, 2, 3));
}

// The tab-set save dialog of the full horoscope in Qt's own dialog: choosing a file type gives the
// typed name that type's own suffix, never a pattern of the listing, and the listing shows the
// files of the type in either letter case. The name returned is the one shown.
TEST(FileDialogs, ASaveDialogGivesTheNameTheChosenTypesOwnSuffix)
{
    const std::string dir = vcltest::TempDir("save_types");
    // Files of both types in several letter cases, plus other.txt, which is in neither expected
    // listing, written straight under dir.
    for (const char* n : {"upper.HD", "lower.hd", "mixed.hD", "single.h3", "SINGLE.H3", "other.txt"}) std::ofstream(dir + n) << "x";
    const std::vector<std::string> dual{"lower.hd", "mixed.hD", "upper.HD"}, single{"SINGLE.H3", "single.h3"};
    struct TStep {
        int Type;  // 0-based in the type list
        const char* Name;
        std::vector<std::string> Listed;
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
        const char* Saved;
        // FilterIndex counts types from 1, so the second type is expected as 2, unlike Type, which
        // counts from 0.
        int FilterIndex;
    };
    const TCase cases[] = {
        {"to single data and back", {{1, "TabSet.h3", single}, {0, "TabSet.hD", dual}}, "TabSet.hD", 1},
        {"to single data", {{1, "TabSet.h3", single}}, "TabSet.h3", 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSaveDialog d(nullptr);
        d.InitialDir = dir;
        d.Filter = "Dual Data files  (*.hD)|*.hD|Single Data files(*.h3)|*.h3";
        d.DefaultExt = "hD";
        d.FileName = "TabSet.hD";
        bool saved = false;
        std::vector<std::string> atStart, names;
        std::vector<std::vector<std::string>> listed;
        ASSERT_TRUE(vcltest::WhileFileDialogUp([&] { saved = d.Execute(); }, [&](QFileDialog* q) {
            atStart = vcltest::ListedFiles(q, [&](const auto& n) { return n == dual; });
            auto* types = q->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (const TStep& step : c.Steps) {
                // the arrow keys choose in the type box as a person does
                QTest::keyClick(types, step.Type > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
                // From "TabSet.hD", choosing the second type gives "TabSet.h3", and choosing the
                // first again gives "TabSet.hD".
                names.push_back(S(vcltest::NameBox(q)->text()));
                listed.push_back(vcltest::ListedFiles(q, [&](const auto& n) { return n == step.Listed; }));
            }
            vcltest::AcceptButton(q)->click();
        }));
        EXPECT_EQ(atStart, dual);
        ASSERT_EQ(names.size(), c.Steps.size());
        for (size_t i = 0; i < c.Steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(names[i], c.Steps[i].Name);
            EXPECT_EQ(listed[i], c.Steps[i].Listed);
        }
        ASSERT_TRUE(saved);
        EXPECT_EQ(d.FileName, dir + c.Saved);
        // The saved name must hold no pattern character from the filter.
        EXPECT_EQ(d.FileName.find_first_of("[]*?"), std::string::npos) << d.FileName;
        // The saved name and FilterIndex follow the last type chosen.
        EXPECT_EQ(d.FilterIndex, c.FilterIndex);
    }
}

// An open dialog as the basic settings pick a folder with it, in Qt's own dialog, going into an
// empty folder: 開く takes a typed name that is not there unless an existing file is asked for,
// and a wildcard as the name filters the listing ("*.*" every name, as the original platform's),
// stays in the name box and gives the folder it is pressed in.
TEST(FileDialogs, AnOpenDialogInAnEmptyFolderTakesANewNameOrAWildcard)
{
    const std::string dir = vcltest::TempDir("open_empty");
    for (const char* n : {"a.txt", "b.dat", "noext"}) std::ofstream(dir + n) << "x";
    ASSERT_TRUE(QDir().mkpath(Q(dir + "空")));
    const std::vector<std::string> all{"a.txt", "b.dat", "noext"};
    struct TCase {
        const char* Name;
        const char* FileName;
        uint32_t Options;
        const char* Filter;
        const char* Typed;  // typed into the name box in the empty folder (nullptr: nothing)
        std::vector<std::string> Listed;
        const char* NameBox;  // in the empty folder, before typing
        bool CanOpen;
        const char* Chosen;  // the name returned, under dir ("" none)
    };
    // Chosen "空/" is the folder itself, as a wildcard gives; ParseFilter turns "|" into no types,
    // so the name "*.*" alone decides that listing.
    const TCase cases[] = {
        {"wildcard *.* without a filter", "*.*", ofHideReadOnly, "|", nullptr, all, "*.*", true, "空/"},
        {"wildcard *.txt", "*.txt", ofHideReadOnly, "", nullptr, {"a.txt"}, "*.txt", true, "空/"},
        {"a new name", "", ofHideReadOnly, "すべて|*.*", "new.dat", all, "", true, "空/new.dat"},
        {"a new name where an existing file is asked for", "", ofHideReadOnly | ofFileMustExist, "すべて|*.*",
         "new.dat", all, "", false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenDialog d(nullptr);
        d.InitialDir = dir;
        d.FileName = c.FileName;
        d.Options = c.Options;
        d.Filter = c.Filter;
        bool chosen = false, entered = false, canOpen = false;
        std::vector<std::string> listed;
        std::string nameBox;
        ASSERT_TRUE(vcltest::WhileFileDialogUp([&] { chosen = d.Execute(); }, [&](QFileDialog* q) {
            listed = vcltest::ListedFiles(q, [&](const auto& n) { return n == c.Listed; });
            // The listing was read before this, in dir; EnterFolder then moves the dialog into the
            // empty subfolder.
            entered = vcltest::EnterFolder(q, dir + "空");
            QLineEdit* box = vcltest::NameBox(q);
            nameBox = S(box->text());
            if (c.Typed) {
                box->setFocus();
                // Selecting all first makes the typed name replace what the box held.
                box->selectAll();
                QTest::keyClicks(box, QString::fromUtf8(c.Typed));
            }
            canOpen = vcltest::AcceptButton(q)->isEnabled();
            // Accept is clicked only when enabled, so a refused name chooses nothing.
            if (canOpen) vcltest::AcceptButton(q)->click();
        }));
        EXPECT_EQ(listed, c.Listed);
        EXPECT_TRUE(entered);
        EXPECT_EQ(nameBox, c.NameBox);
        EXPECT_EQ(canOpen, c.CanOpen);
        // An empty Chosen means Execute must return false.
        EXPECT_EQ(chosen, *c.Chosen != '\0');
        if (chosen) {
            EXPECT_EQ(d.FileName, dir + c.Chosen);
        }
    }
}

TEST(Filters, PatternsAreSplitAndMatchedWithoutRegardToCase)
{
    const auto f = ParseFilter("テキスト|*.txt;*.csv|すべて|*.*");
    // Texts and patterns alternate, and the patterns of one entry split on ';', giving two entries
    // here.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, "テキスト");
    EXPECT_EQ(f[0].second, (std::vector<std::string>{"*.txt", "*.csv"}));
    EXPECT_EQ(f[1].second, (std::vector<std::string>{"*.*"}));
    // A filter with an empty text and an empty pattern yields no entries.
    EXPECT_TRUE(ParseFilter("|").empty());

    struct TCase {
        const char* Name;
        const char* Pattern;
        bool Want;
    };
    const TCase cases[] = {
        {"NATALPO.DAT", "*.dat", true},  {"natalpo.dat", "Natalpo.dat", true}, {"a.DaT", "*.dAt", true},
        {"a.dat.bak", "*.dat", false},   {"VMSM001.BMP", "VMSM???.bmp", true}, {"VMSM01.BMP", "VMSM???.bmp", false},
        {"noext", "*.*", true},          {"a+b(1).hD", "*.hd", true},          {"出生.csv", "*.CSV", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Pattern);
        EXPECT_EQ(MatchesMask(c.Name, c.Pattern), c.Want);
    }
}

}  // namespace
