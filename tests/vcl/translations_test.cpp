// The desktop's standard dialogs speak the language of the base settings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <fstream>
#include <functional>

#include "platform/vcl/printers.h"
#include "platform/vcl/qtglue.h"
#include "platform/vcl/translations.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

/// Opens a standard dialog with `open`, hands it to `inspect` once it runs modally, then closes it.
/// false when no dialog came up.
bool WhileDialogUp(const std::function<void()>& open, const std::function<void(QDialog*)>& inspect)
{
    bool seen = false;
    int tries = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries > 2000) poll.stop();
            return;
        }
        poll.stop();
        seen = true;
        inspect(dialog);
        dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

/// The texts of every button of a dialog.
QStringList ButtonTexts(QDialog* dialog)
{
    QStringList out;
    for (auto* b : dialog->findChildren<QAbstractButton*>()) {
        if (!b->text().isEmpty()) out << b->text();
    }
    return out;
}

/// Every text a person reads in a dialog (hidden parts too: they show once an option is opened):
/// the title, labels, buttons, group titles, tool tips, column headers and the items of combo
/// boxes that list choices (not folders or font names).
QStringList ShownTexts(QDialog* dialog)
{
    QStringList out{dialog->windowTitle()};
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->model()) {
                for (int i = 0; i < h->model()->columnCount(); ++i) out << h->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
        auto* c = qobject_cast<QComboBox*>(w);
        if (c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i) {
                if (!c->itemText(i).startsWith('/')) out << c->itemText(i);
            }
        }
        out << w->toolTip();
    }
    out.removeAll(QString());
    return out;
}

/// Texts that read as English: a word of three or more Latin letters other than the names and
/// abbreviations that stay Latin in Japanese texts too, and the file patterns of a file type.
QStringList EnglishTexts(const QStringList& texts)
{
    static const QStringList latin{"HTML", "PDF", "ANSI", "JIS", "ARCH", "PRC", "Extra", "Plus", "Small", "Super"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    static const QRegularExpression pattern(QStringLiteral("[*?][^ ()]*"));
    QStringList out;
    for (const QString& t : texts) {
        auto it = word.globalMatch(QString(t).remove(pattern));
        while (it.hasNext()) {
            if (!latin.contains(it.next().captured())) {
                out << t;
                break;
            }
        }
    }
    return out;
}

/// Each test starts up the application from a program folder of its own, as a program does.
class StandardTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = Application->ProgramFolder;
        current_ = QDir::currentPath();
        Application->ProgramFolder = vcltest::TempDir("standard_texts");
    }
    void TearDown() override
    {
        Application->ProgramFolder = folder_;
        QDir::setCurrent(current_);
        LoadStandardTexts("");
    }
    void WriteSettings(const std::string& lines)
    {
        std::ofstream(Application->ProgramFolder + "VmqxTEV64.dat", std::ios::binary) << lines;
    }
    /// The button texts of a message box with OK and Cancel, shown by the desktop's dialogs.
    static QStringList OkCancelButtons()
    {
        QStringList texts;
        const bool up = WhileDialogUp([] { MessageDlg("保存しますか", mtConfirmation, mbOKCancel, 0); },
                                      [&](QDialog* d) { texts = ButtonTexts(d); });
        EXPECT_TRUE(up);
        return texts;
    }

private:
    std::string folder_;
    QString current_;
};

TEST_F(StandardTexts, MessageBoxButtonsFollowTheLanguageOfTheBaseSettings)
{
    struct TCase {
        const char* Settings;  // "" no settings file
        const char* Cancel;
        const char* Ok;
    };
    const TCase cases[] = {
        {"SYS=sysTEV64\\\r\nLAG=jpn\r\nCOP=932\r\n", "キャンセル", "OK"},
        {"", "キャンセル", "OK"},                 // no base settings yet: the suite's Japanese
        {"LAG=eng\r\nLAG=jpn  \r\n", "キャンセル", "OK"},  // the last line counts, blanks dropped
        {"LAG=eng\r\n", "Cancel", "OK"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Settings);
        QFile::remove(vcl::Q(Application->ProgramFolder + "VmqxTEV64.dat"));
        if (*c.Settings) WriteSettings(c.Settings);
        Application->Initialize(nullptr);  // the folder holds no symbol font
        const QStringList buttons = OkCancelButtons();
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.Cancel))) << buttons.join(" | ").toStdString();
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(c.Ok))) << buttons.join(" | ").toStdString();
    }
}

TEST_F(StandardTexts, EveryStandardDialogSpeaksJapanese)
{
    WriteSettings("LAG=jpn\r\n");
    Application->Initialize(nullptr);  // the folder holds no symbol font
    const std::string dir = vcltest::TempDir("standard_texts_files");
    std::ofstream(dir + "a.dat") << "x";

    struct TCase {
        const char* Name;
        std::function<void()> Open;
        std::vector<const char*> Expected;  // texts that must be among those shown
    };
    const std::vector<TCase> cases{
        {"message box", [] { MessageDlg("?", mtConfirmation, mbYes | mbNo | mbOK | mbCancel | mbAbort | mbRetry | mbIgnore | mbAll | mbNoToAll | mbClose, 0); },
         {"はい(&Y)", "いいえ(&N)", "キャンセル", "閉じる"}},
        {"Windows message box", [] { Application->MessageBox("?", "題", MB_YESNOCANCEL | MB_ICONQUESTION); },
         {"はい(&Y)", "いいえ(&N)", "キャンセル"}},
        {"input box", [] { (void)InputBox("名前変更", "名前", "a"); }, {"OK", "キャンセル"}},
        {"open dialog", [&] {
             TOpenDialog d(nullptr);
             d.InitialDir = dir;
             d.Filter = "データ|*.dat";
             d.Execute();
         }, {"開く(&O)", "キャンセル", "名前"}},
        {"save dialog", [&] {
             TSaveDialog d(nullptr);
             d.InitialDir = dir;
             d.Execute();
         }, {"保存(&S)", "キャンセル"}},
        {"folder dialog", [&] {
             std::string folder = dir;
             SelectDirectory("フォルダ", "", folder);
         }, {"キャンセル"}},
        {"colour dialog", [] {
             TColorDialog d(nullptr);
             d.Execute();
         }, {"色を選択", "OK", "キャンセル"}},
        {"font dialog", [] {
             TFontDialog d(nullptr);
             d.Execute();
         }, {"フォントの選択", "キャンセル"}},
        {"print dialog", [] {
             QPrinter printer;
             printer.setOutputFormat(QPrinter::PdfFormat);
             QPrintDialog d(&printer);
             d.exec();
         }, {"印刷", "キャンセル", "両面印刷"}},
        {"page setup dialog", [] {
             QPrinter printer;
             printer.setOutputFormat(QPrinter::PdfFormat);
             QPageSetupDialog d(&printer);
             d.exec();
         }, {"ページ設定", "キャンセル"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList texts;
        ASSERT_TRUE(WhileDialogUp(c.Open, [&](QDialog* d) { texts = ShownTexts(d); }));
        for (const char* e : c.Expected) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(e))) << e << " not among: " << texts.join(" | ").toStdString();
        }
        EXPECT_EQ(EnglishTexts(texts).join(" | ").toStdString(), "");
    }
}

/// What the detail view of a file dialog shows of a folder: the texts of its type column and
/// what is missing from the width of the size, type and date columns for their header and
/// every entry, or from the view for the last of them to end inside it.
struct TFileColumns {
    QString FolderType;
    int Rows = 0;
    QStringList Cut;
};

TFileColumns FileColumns(QDialog* dialog, const QString& folder, const QString& subfolder)
{
    TFileColumns out;
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!tree || !model) {
        out.Cut << QStringLiteral("no detail view");
        return out;
    }
    const QModelIndex parent = model->index(folder);
    out.Rows = model->rowCount(parent);
    out.FolderType = model->data(model->index(subfolder).siblingAtColumn(2)).toString();
    QHeaderView* header = tree->header();
    const QFontMetrics cellFont(tree->font());
    const int cellMargins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    const int headerMargins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 1; c <= 3; ++c) {
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        const int size = header->sectionSize(c);
        if (size < QFontMetrics(header->font()).horizontalAdvance(title) + headerMargins) {
            out.Cut << QStringLiteral("header %1 (%2 px)").arg(title).arg(size);
        }
        for (int r = 0; r < out.Rows; ++r) {
            const QString text = model->data(model->index(r, c, parent)).toString();
            if (size < cellFont.horizontalAdvance(text) + cellMargins) out.Cut << QStringLiteral("%1 in %2 (%3 px)").arg(text, title).arg(size);
        }
    }
    const int end = header->sectionViewportPosition(3) + header->sectionSize(3);
    if (end > tree->viewport()->width()) {
        out.Cut << QStringLiteral("date column ends at %1 of %2 px").arg(end).arg(tree->viewport()->width());
    }
    return out;
}

TEST_F(StandardTexts, FileDialogNamesFoldersInJapaneseAndItsColumnsAreNotCut)
{
    WriteSettings("LAG=jpn\r\n");
    Application->Initialize(nullptr);  // the folder holds no symbol font
    const std::string dir = vcltest::TempDir("file_dialog_columns");
    ASSERT_TRUE(QDir().mkpath(Q(dir + "出生データの控え")));
    std::ofstream(dir + "とても長い名前の出生データファイル.dat") << std::string(1234567, 'x');
    std::ofstream(dir + "a.tmp") << "x";
    const QString folder = QDir(Q(dir)).absolutePath();

    struct TCase {
        const char* Name;
        std::function<void()> Open;
        int Rows;  // what the view lists: the folder chooser only the folder
    };
    const TCase cases[] = {
        {"file dialog",
         [&] {
             TOpenDialog d(nullptr);
             d.InitialDir = dir;
             d.Execute();
         },
         3},
        {"folder chooser",
         [&] {
             std::string chosen = dir;
             (void)SelectDirectory("フォルダの選択", "", chosen);
         },
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TFileColumns columns;
        ASSERT_TRUE(WhileDialogUp(c.Open, [&](QDialog* d) {
            // the folder is read in the background: wait until it is shown in full and fitted
            for (int i = 0; i < 500; ++i) {
                columns = FileColumns(d, folder, folder + "/出生データの控え");
                if (columns.Rows == c.Rows && columns.Cut.isEmpty() && !columns.FolderType.isEmpty()) break;
                QTest::qWait(10);
            }
        }));
        EXPECT_EQ(columns.Rows, c.Rows);
        // the wording of Qt's own Japanese file dialog
        EXPECT_EQ(columns.FolderType.toStdString(), "フォルダ");
        EXPECT_EQ(columns.Cut.join(" | ").toStdString(), "");
    }
}

}  // namespace
