/*
 * Shows the standard dialogs (message, text input, file, folder, colour, font, print setup) by
 * filling a TDialogRequest and passing it to the current TDialogService. By default that service
 * is TQtDialogService, which builds Qt dialogs; SetDialogService can put another in its place. The
 * free functions and the dialog components only translate their arguments or properties into a
 * request and read the answer back, so every request goes through whichever service is installed.
 * Filter strings of the form "description|patterns|..." are split by ParseFilter and turned into
 * Qt name filters.
 */
#include "platform/vcl/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <cctype>

#include "platform/vcl/fonts.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {

// Parent for every dialog: the modal window open now, otherwise the active window, so a dialog
// opened from a modal one stacks above it.
QWidget* ActiveWindow()
{
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    return QApplication::activeWindow();
}

// The application's title when an application object exists, otherwise an empty string.
std::string DefaultCaption()
{
    return Application ? Application->Title() : std::string();
}

/// A filter pattern as Qt's listing takes it: "*.*" matches every name on the original platform,
/// also one without a dot, and Qt's needs "*" for that.
QString QtPattern(const std::string& pattern)
{
    return pattern == "*.*" ? QStringLiteral("*") : Q(pattern);
}

/// One entry of a file dialog's type list: the description and the patterns Qt lists by.
QString NameFilter(const std::string& desc, const std::vector<std::string>& patterns)
{
    QStringList p;
    for (const auto& one : patterns) p << QtPattern(one);
    // Qt takes the last "(...)" of an entry for its patterns: the description keeps none. Qt
    // keeps the entries simplified, and the chosen one is found again by its text.
    return (Q(desc).remove('(').remove(')') + " (" + p.join(' ') + ")").simplified();
}

QStringList NameFilters(const std::string& filter)
{
    QStringList out;
    for (const auto& [desc, patterns] : ParseFilter(filter)) out << NameFilter(desc, patterns);
    return out;
}

// Any '*' or '?' makes a name a wildcard, as in "*.txt" or "a?.c".
bool IsWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

/// The patterns of a file name that is a wildcard ("*.txt;*.csv").
std::vector<std::string> WildcardPatterns(const std::string& name)
{
    // The leading "|" makes the whole name the pattern part of one entry with an empty
    // description, so ParseFilter splits it on ';': "*.txt;*.csv" gives {"*.txt", "*.csv"}.
    const auto parsed = ParseFilter("|" + name);
    return parsed.empty() ? std::vector<std::string>{} : parsed.front().second;
}

/// The detail view of a file dialog: each time a folder has been read, the size, type and date
/// columns take the width of their header and their widest entry, and the dialog grows (within
/// its screen) until they stand beside the name column uncut.
void FitFileColumns(QFileDialog& dlg)
{
    // Looks up the widgets of Qt's own dialog; when either is missing, the dialog keeps the size
    // Qt gives it.
    auto* tree = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dlg.findChild<QFileSystemModel*>();
    if (!tree || !model) return;
    // The tree is the connection's context, so the connection ends when the tree, a child of the
    // dialog, is destroyed.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [&dlg, tree] {
        QHeaderView* header = tree->header();
        // Column 0, the name, is not resized; it takes the width that remains.
        for (int c = 1; c < header->count(); ++c) tree->resizeColumnToContents(c);
        int wanted = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (!header->isSectionHidden(c)) wanted += header->sectionSize(c);
        }
        // Example: visible columns totalling 900 in a viewport 800 wide leave 100 missing, so the
        // dialog widens by 100, up to its screen's available width.
        const int missing = wanted - tree->viewport()->width();
        if (missing <= 0) return;
        int width = dlg.width() + missing;
        if (const QScreen* screen = dlg.screen()) width = std::min(width, screen->availableGeometry().width());
        // The dialog only ever grows; when the screen cap leaves it no wider, nothing changes.
        if (width > dlg.width()) dlg.resize(width, dlg.height());
    });
}

class TQtDialogService : public TDialogService {
public:
    TDialogAnswer Run(const TDialogRequest& r) override
    {
        switch (r.Kind) {
        case dkMessage: return Message(r);
        case dkInput: return Input(r);
        case dkOpenFile:
        case dkSaveFile: return File(r);
        case dkColor: return Color(r);
        case dkFont: return Font(r);
        case dkFolder: return Folder(r);
        // A print request reports only whether the print setup was confirmed.
        case dkPrint: {
            TDialogAnswer a;
            a.Result = RunPrintSetup() ? mrOk : mrCancel;
            return a;
        }
        }
        // A kind not handled by the switch gets a default-constructed answer.
        return {};
    }

private:
    static TDialogAnswer Message(const TDialogRequest& r)
    {
        QMessageBox box(ActiveWindow());
        // An empty caption takes the application title.
        box.setWindowTitle(Q(r.Caption.empty() ? DefaultCaption() : r.Caption));
        box.setText(Q(r.Text));
        switch (r.MsgType) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtInformation: box.setIcon(QMessageBox::Information); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct TB {
            TMsgDlgBtn Bit;
            QMessageBox::StandardButton Qt;
            int Result;
        };
        // Each row maps a button bit to the Qt button that is shown, and maps Qt's pressed button
        // back to the modal result.
        static const TB map[] = {
            {mbYes, QMessageBox::Yes, mrYes}, {mbNo, QMessageBox::No, mrNo},
            {mbOK, QMessageBox::Ok, mrOk}, {mbCancel, QMessageBox::Cancel, mrCancel},
            {mbAbort, QMessageBox::Abort, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
            {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::YesToAll, mrAll},
            {mbNoToAll, QMessageBox::NoToAll, mrNoToAll}, {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
            {mbClose, QMessageBox::Close, mrClose},
        };
        QMessageBox::StandardButtons buttons;
        for (const auto& b : map) {
            if (r.Buttons & b.Bit) buttons |= b.Qt;
        }
        // When no known bit is set, the box still gets an OK button so that it can be closed.
        if (!buttons) buttons = QMessageBox::Ok;
        box.setStandardButtons(buttons);
        // The box is moved only when both coordinates are non-negative; MessageDlg passes -1, -1
        // to leave the placement to Qt.
        if (r.X >= 0 && r.Y >= 0) box.move(r.X, r.Y);
        const int pressed = box.exec();
        TDialogAnswer a;
        // A return value that matches no row of the table stays mrCancel.
        a.Result = mrCancel;
        for (const auto& b : map) {
            if (pressed == b.Qt) a.Result = b.Result;
        }
        return a;
    }

    static TDialogAnswer Input(const TDialogRequest& r)
    {
        bool ok = false;
        const QString text = QInputDialog::getText(ActiveWindow(), Q(r.Caption), Q(r.Text), QLineEdit::Normal,
                                                   Q(r.Value), &ok);
        TDialogAnswer a;
        a.Result = ok ? mrOk : mrCancel;
        // On cancel, the caller's value is given back unchanged.
        a.Value = ok ? S(text) : r.Value;
        return a;
    }

    static TDialogAnswer File(const TDialogRequest& r)
    {
        const bool open = r.Kind == dkOpenFile;
        QFileDialog dlg(ActiveWindow(), Q(r.Caption));
        dlg.setAcceptMode(r.Kind == dkSaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A name typed in an open dialog need not exist unless the caller asks for an existing
        // file, as on the original platform: some callers take only the folder of the name.
        dlg.setFileMode(r.Kind == dkSaveFile ? QFileDialog::AnyFile
                        : r.MultiSelect       ? QFileDialog::ExistingFiles
                        : r.MustExist         ? QFileDialog::ExistingFile
                                              : QFileDialog::AnyFile);
        // Qt's own dialog is used rather than the platform's, so the tree view and model that
        // FitFileColumns looks for exist.
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        // The listing matches the patterns without regard to letter case, as the original did,
        // so each pattern stays as it is written: a save dialog gives the typed name the suffix
        // of the type chosen, and that must be the pattern's own ("TabSet.h3", "TabSet.hD").
        dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
        FitFileColumns(dlg);
        if (!r.InitialDir.empty()) dlg.setDirectory(Q(r.InitialDir));
        QStringList filters = NameFilters(r.Filter);
        // Counts only the caller's filters; FilterIndex refers to these alone, not to a wildcard
        // entry appended after them.
        const qsizetype ownFilters = filters.size();
        // A wildcard as the name of an open dialog filters the listing and stays in the name box.
        const bool wildcardName = open && IsWildcard(r.Value);
        // A name "*.txt" appends the entry "*.txt (*.txt)" and selects it.
        if (wildcardName) filters << NameFilter(r.Value, WildcardPatterns(r.Value));
        // FilterIndex counts from 1; a value outside the caller's filters leaves Qt's own choice.
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            if (wildcardName) dlg.selectNameFilter(filters.back());
            else if (r.FilterIndex >= 1 && r.FilterIndex <= ownFilters) dlg.selectNameFilter(filters[r.FilterIndex - 1]);
        }
        // A wildcard goes into the name box only in an open dialog; a save dialog starts with no
        // name then.
        if (!r.Value.empty() && (wildcardName || !IsWildcard(r.Value))) dlg.selectFile(Q(r.Value));
        TDialogAnswer a;
        // A cancelled dialog, or one with nothing selected, answers mrCancel with no files.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
            a.Result = mrCancel;
            return a;
        }
        a.Result = mrOk;
        for (QString f : dlg.selectedFiles()) {
            // Open pressed on a wildcard: the folder shown, with no file name. The callers that
            // pass one take the folder of the name.
            if (open && IsWildcard(S(QFileInfo(f).fileName()))) f = QFileInfo(f).path() + '/';
            a.Files.push_back(S(f));
        }
        // Value is the first selected file.
        a.Value = a.Files.front();
        // Qt's chosen entry is mapped back. One of the caller's filters gives its 1-based index,
        // the appended wildcard entry keeps the request's index, and an entry that is not found
        // gives 0. With three own filters and the wildcard at position 3, the answer is
        // r.FilterIndex.
        const qsizetype chosenFilter = filters.indexOf(dlg.selectedNameFilter());
        a.FilterIndex = chosenFilter >= 0 && chosenFilter < ownFilters ? static_cast<int>(chosenFilter) + 1
                        : chosenFilter >= ownFilters                   ? r.FilterIndex
                                                                       : 0;
        return a;
    }

    static TDialogAnswer Color(const TDialogRequest& r)
    {
        // An invalid colour means the dialog was cancelled, and the request's colour is returned.
        const QColor c = QColorDialog::getColor(ToQColor(r.Color), ActiveWindow(), Q(r.Caption));
        TDialogAnswer a;
        a.Result = c.isValid() ? mrOk : mrCancel;
        a.Color = c.isValid() ? FromQColor(c) : r.Color;
        return a;
    }

    static TDialogAnswer Font(const TDialogRequest& r)
    {
        // A negative FontHeight is a pixel size (-12 gives 12 px); any other height leaves Qt's
        // default size.
        QFont initial(Q(MapFontFace(r.FontName)));
        if (r.FontHeight < 0) initial.setPixelSize(-r.FontHeight);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, ActiveWindow(), Q(r.Caption));
        TDialogAnswer a;
        a.Result = ok ? mrOk : mrCancel;
        a.FontName = ok ? S(f.family()) : r.FontName;
        // The answer's height is always negative pixels. A font given in points is converted: 9 pt
        // at 96 pixels per inch is 9 * 96 / 72 = 12, so the height is -12.
        a.FontHeight = ok ? (f.pixelSize() > 0 ? -f.pixelSize() : -static_cast<int>(f.pointSizeF() * ScreenPixelsPerInch / 72.0 + 0.5))
                          : r.FontHeight;
        a.FontStyle = ok ? ((f.bold() ? fsBold : 0u) | (f.italic() ? fsItalic : 0u) | (f.underline() ? fsUnderline : 0u) |
                            (f.strikeOut() ? fsStrikeOut : 0u))
                         : r.FontStyle;
        // The font colour is not asked of Qt's dialog; it is passed through unchanged.
        a.FontColor = r.FontColor;
        return a;
    }

    static TDialogAnswer Folder(const TDialogRequest& r)
    {
        // Qt's own dialog, as for files: its texts are translated and its columns fitted.
        QFileDialog dlg(ActiveWindow(), Q(r.Caption), Q(r.Value));
        // Only folders can be chosen and listed, in Qt's own dialog like the file dialogs, so
        // FitFileColumns finds its view.
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        FitFileColumns(dlg);
        QString dir;
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) dir = dlg.selectedFiles().constFirst();
        TDialogAnswer a;
        // An empty selection counts as a cancel, and Value keeps the starting folder.
        a.Result = dir.isEmpty() ? mrCancel : mrOk;
        a.Value = dir.isEmpty() ? r.Value : S(dir);
        return a;
    }
};

// Holds the current service, created with the Qt one on first use.
std::shared_ptr<TDialogService>& Current()
{
    static std::shared_ptr<TDialogService> service = std::make_shared<TQtDialogService>();
    return service;
}

}  // namespace

TDialogService& DialogService() { return *Current(); }

std::shared_ptr<TDialogService> SetDialogService(std::shared_ptr<TDialogService> service)
{
    // The previous service is returned so the caller can put it back; passing null installs a new
    // Qt service.
    auto previous = Current();
    Current() = service ? std::move(service) : std::make_shared<TQtDialogService>();
    return previous;
}

// The help context is ignored. Each of the four typed messages gets its own fixed caption; any
// other type takes the application title.
int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int x, int y)
{
    TDialogRequest r;
    r.Kind = dkMessage;
    r.Text = msg;
    r.MsgType = type;
    r.Buttons = buttons;
    r.X = x;
    r.Y = y;
    switch (type) {
    case mtWarning: r.Caption = "警告"; break;
    case mtError: r.Caption = "エラー"; break;
    case mtInformation: r.Caption = "情報"; break;
    case mtConfirmation: r.Caption = "確認"; break;
    default: r.Caption = DefaultCaption(); break;
    }
    return DialogService().Run(r).Result;
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return MessageDlgPos(msg, type, buttons, helpContext, -1, -1);
}

// The answer is ignored; mtCustom shows no icon.
void ShowMessage(const std::string& msg)
{
    TDialogRequest r;
    r.Kind = dkMessage;
    r.Caption = DefaultCaption();
    r.Text = msg;
    r.MsgType = mtCustom;
    r.Buttons = mbOK;
    DialogService().Run(r);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    TDialogRequest r;
    r.Kind = dkInput;
    r.Caption = caption;
    r.Text = prompt;
    r.Value = value;
    const TDialogAnswer a = DialogService().Run(r);
    if (a.Result != mrOk) return false;
    value = a.Value;
    return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue)
{
    std::string value = defaultValue;
    // InputQuery leaves value untouched on cancel, and the default is returned in that case.
    return InputQuery(caption, prompt, value) ? value : defaultValue;
}

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory)
{
    TDialogRequest r;
    r.Kind = dkFolder;
    r.Caption = caption;
    // The dialog starts in the given directory, or in root when none is given.
    r.Value = directory.empty() ? root : directory;
    const TDialogAnswer a = DialogService().Run(r);
    if (a.Result != mrOk) return false;
    // Trailing slashes are dropped, but a lone "/" is kept: "/home/x/" becomes "/home/x".
    directory = a.Value;
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return true;
}

// Splits on '|' into alternating description and pattern parts, then splits patterns on ';' and
// trims spaces. "Text|*.txt; *.log|All|*.*" gives ("Text", {"*.txt", "*.log"}) and ("All",
// {"*.*"}). A trailing description with no patterns is dropped.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The `<=` makes an empty string give one empty part, and a trailing '|' give a final empty
    // part.
    while (start <= filter.size()) {
        const size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    // Parts are taken in pairs; an odd last part has no patterns and is skipped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::vector<std::string> patterns;
        size_t s = 0;
        const std::string& p = parts[i + 1];
        while (s <= p.size()) {
            const size_t semi = p.find(';', s);
            std::string one = p.substr(s, semi == std::string::npos ? std::string::npos : semi - s);
            const auto b = one.find_first_not_of(' ');
            // Only leading and trailing spaces are trimmed; a pattern that is all spaces is
            // dropped, and an entry left with no patterns is skipped.
            if (b != std::string::npos) patterns.push_back(one.substr(b, one.find_last_not_of(' ') - b + 1));
            if (semi == std::string::npos) break;
            s = semi + 1;
        }
        if (!patterns.empty()) out.emplace_back(parts[i], patterns);
    }
    return out;
}

bool MatchesMask(const std::string& fileName, const std::string& pattern)
{
    // "*.*" matches every name, also one without a dot, as on the original platform
    if (pattern == "*.*" || pattern == "*") return true;
    // Builds an anchored, case-insensitive expression: '*' becomes ".*", '?' becomes ".", and
    // every other character is escaped. "a?.TXT" matches "ab.txt" but not "abc.txt".
    QString rx;
    for (QChar c : Q(pattern)) {
        if (c == '*') rx += ".*";
        else if (c == '?') rx += ".";
        else rx += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(rx), QRegularExpression::CaseInsensitiveOption);
    return re.match(Q(fileName)).hasMatch();
}

// ---- the dialog components ------------------------------------------------------------------

bool TOpenDialog::Run(TDialogKind kind)
{
    TDialogRequest r;
    r.Kind = kind;
    r.Caption = Title;
    r.Value = FileName;
    r.InitialDir = InitialDir;
    r.Filter = Filter;
    r.FilterIndex = FilterIndex;
    r.DefaultExt = DefaultExt;
    r.MultiSelect = (Options & ofAllowMultiSelect) != 0;
    r.MustExist = (Options & ofFileMustExist) != 0;
    const TDialogAnswer a = DialogService().Run(r);
    if (a.Result != mrOk) return false;
    FileName = a.Value;
    // A service that answers without a file list gets its single value used as the list.
    Files = a.Files.empty() ? std::vector<std::string>{a.Value} : a.Files;
    FilterIndex = a.FilterIndex;
    return true;
}

bool TOpenDialog::Execute() { return Run(dkOpenFile); }

bool TSaveDialog::Execute()
{
    if (!Run(dkSaveFile)) return false;
    // Only the part after the last '/' is checked for a dot, so a dot in a folder name does not
    // count. "/tmp/a.b/report" with DefaultExt ".txt" or "txt" becomes "/tmp/a.b/report.txt".
    const auto slash = FileName.find_last_of('/');
    const std::string base = slash == std::string::npos ? FileName : FileName.substr(slash + 1);
    if (!DefaultExt.empty() && base.find('.') == std::string::npos) {
        FileName += "." + (DefaultExt[0] == '.' ? DefaultExt.substr(1) : DefaultExt);
        Files = {FileName};
    }
    return true;
}

bool TColorDialog::Execute()
{
    TDialogRequest r;
    r.Kind = dkColor;
    r.Color = Color;
    const TDialogAnswer a = DialogService().Run(r);
    if (a.Result != mrOk) return false;
    Color = a.Color;
    return true;
}

// The dialog owns its TFont and deletes it with itself.
TFontDialog::TFontDialog(TComponent* owner) : TComponent(owner), Font(new TFont) {}
TFontDialog::~TFontDialog() { delete Font; }

bool TFontDialog::Execute()
{
    TDialogRequest r;
    r.Kind = dkFont;
    r.FontName = Font->Name;
    r.FontHeight = Font->Height;
    r.FontStyle = Font->Style().Bits;
    r.FontColor = Font->Color;
    const TDialogAnswer a = DialogService().Run(r);
    if (a.Result != mrOk) return false;
    Font->Name = a.FontName;
    Font->Height = a.FontHeight;
    Font->Style = TFontStyles(a.FontStyle);
    // The colour comes back from the service; the Qt service returns the request's colour
    // unchanged.
    Font->Color = a.FontColor;
    return true;
}

}  // namespace vcl
