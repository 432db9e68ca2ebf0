/*
 * Runs the birth-data maintenance window: a folder tree and a file list on the left, the chosen
 * file's records on the right, and record, temporary-store and window commands below. Most
 * commands share the pattern re-read the current file from disk, change the records, write them
 * with WriteCurrent, re-read, and rebuild the record list with NatalDataView2. maxnatnumber is
 * shared state: at 1 or more records are loaded, 0 is an empty file, and negative values mark no
 * usable file and block every record command. recordFocus_ switches the enabled buttons between
 * the file group and the record group.
 */
#include "dialogs/maintenance/maintenance_window.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "dialogs/TEV64vmqxcommC3.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommC2 {

// The record input dialog used by add and change; it can be reassigned, and both callers check it
// for null before calling it.
TNatalDataInput NatalDataInput = TEV64vmqxcommC3::NatalDataIn;

namespace {

using TEV64vmqxcommA1::vmqxBaseSettei;
using TEV64vmqxcommC1::BornDataK;
using TEV64vmqxcommC1::BornDataS;
using TEV64vmqxcommC1::n;

// Appended to Text(100) to form the window caption in Form95SetCaption.
constexpr const char* VersionText = "15.01";
// Used both as the font's height and as the character measure in FitColumns.
constexpr int FontHeight = 13;
// Messages this window adds to the common texts: the rename failure (after the path) and the
// question before a file is deleted (after its name).
constexpr int RenameFailedText = 122;
constexpr int DeleteFileAskText = 123;
// Shown when NatalDataInput is empty and no record can be entered.
constexpr int InputDialogFailedText = 142;

// Looks up a text of the loaded language file by its index.
const std::string& Text(int i)
{
    return TEV64vmqxcommC1::LanguageDataStr[static_cast<size_t>(i)];
}

// Every error in this window uses this single-button error dialog.
void ErrorBox(const std::string& msg)
{
    vcl::MessageDlg(msg, vcl::mtError, vcl::mbYes, 0);
}

// Takes the running application's folder when an application object exists, otherwise the
// runtime's program folder.
std::string ProgramFolder()
{
    return rtl::IncludeTrailingSlash(vcl::Application ? vcl::Application->ProgramFolder : rtl::ProgramFolder());
}

// The window's table as a span of its records (none while no readable file is loaded).
std::span<NatalDataRecord> Records()
{
    // Negative states (-1, -2) are clamped to zero, so with maxnatnumber -2 the span is empty and
    // loops over Records() do nothing.
    return {BornDataS.data(), static_cast<size_t>(std::max(0, maxnatnumber))};
}

// Characters of a UTF-8 text (the record lines' widths are counted in characters).
int32_t CharCount(const std::string& s)
{
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx); "漢a" is four bytes but
    // gives 2.
    return static_cast<int32_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Buttons default to a height of 24; only the position and width vary between callers.
vcl::TButton* MakeButton(vcl::TComponent* owner, vcl::TWinControl* parent, const char* caption, int l, int t, int w,
                         int h = 24)
{
    auto* b = new vcl::TButton(owner);
    b->Parent = parent;
    b->Caption = std::string(caption);
    b->SetBounds(l, t, w, h);
    return b;
}

}  // namespace

// An empty folder means the program folder, a folder starting with '/' is taken as it is, and any
// other folder is appended to the program folder, so "data" under "/opt/app" becomes
// "/opt/app/data" with a trailing slash.
std::string NatalFolderPath(const std::string& folder, const std::string& programFolder)
{
    if (folder.empty())
        return rtl::IncludeTrailingSlash(programFolder);
    if (folder.front() == '/')
        return rtl::IncludeTrailingSlash(folder);
    return rtl::IncludeTrailingSlash(rtl::IncludeTrailingSlash(programFolder) + folder);
}

TForm95::TForm95(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    using namespace vcl;
    // A placeholder; Form95SetCaption replaces it with the language text and version.
    Caption = std::string("出生データメンテナンス　Ver ");
    Font->Name = std::string("ＭＳ ゴシック");
    Font->Height = -FontHeight;
    Font->Charset = SHIFTJIS_CHARSET;
    Position = poScreenCenter;
    ClientWidth = 632;
    ClientHeight = 371;
    Constraints->MinWidth = 640;
    Constraints->MinHeight = 400;
    // Closing saves the window geometry and removes the temporary data (FormClose).
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Align = alBottom;
    StatusBar1->SimplePanel = true;

    Panel3 = new TPanel(this);
    Panel3->Align = alBottom;
    Panel3->Height = 61;
    Panel3->BevelOuter = bvNone;

    Panel1 = new TPanel(this);
    Panel1->Align = alClient;
    Panel1->BevelOuter = bvNone;

    Panel2 = new TPanel(this);
    Panel2->Parent = Panel1;
    Panel2->Align = alLeft;
    Panel2->Width = 210;
    Panel2->BevelOuter = bvNone;

    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->Parent = Panel2;
    DriveComboBox1->Align = alTop;
    DriveComboBox1->OnChange = [this](TObject* s) { DriveComboBox1Change(s); };

    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->Parent = Panel2;
    DirectoryListBox1->Align = alTop;
    DirectoryListBox1->Top = 24;
    DirectoryListBox1->Height = 80;
    DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
    // Links the drive box to the folder tree, so choosing a drive moves the tree.
    DriveComboBox1->DirList = DirectoryListBox1;

    fileButtons_ = new TPanel(this);
    fileButtons_->Parent = Panel2;
    fileButtons_->Align = alBottom;
    fileButtons_->Height = 58;
    fileButtons_->BevelOuter = bvNone;
    // These five are the file group that ButtonEnabl enables while recordFocus_ is false.
    Button12 = MakeButton(this, fileButtons_, "ﾌｧｲﾙ表示切替", 2, 4, 102);
    Button13 = MakeButton(this, fileButtons_, "ﾌｧｲﾙｿｰﾄ", 106, 4, 102);
    Button11 = MakeButton(this, fileButtons_, "名前変更", 2, 31, 68);
    Button10 = MakeButton(this, fileButtons_, "ﾌｧｲﾙ削除", 72, 31, 68);
    Button6 = MakeButton(this, fileButtons_, "新規作成", 142, 31, 66);
    Button12->OnClick = [this](TObject* s) { Button12Click(s); };
    Button13->OnClick = [this](TObject* s) { Button13Click(s); };
    Button11->OnClick = [this](TObject* s) { Button11Click(s); };
    Button10->OnClick = [this](TObject* s) { Button10Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };

    ListBox3 = new TListBox(this);
    ListBox3->Parent = Panel2;
    ListBox3->Align = alClient;
    ListBox3->Style = lbStandard;
    ListBox3->ItemHeight = 12;
    ListBox3->OnClick = [this](TObject* s) { ListBox3Click(s); };
    ListBox3->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { ListBox3DrawItem(c, i, r, st); };
    ListBox3->OnKeyUp = [this](TObject* s, uint16_t& k, TShiftState sh) { ListBox3KeyUp(s, k, sh); };
    ListBox3->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ListBox3MouseMove(s, sh, x, y); };

    Splitter1 = new TSplitter(this);
    Splitter1->Parent = Panel1;
    Splitter1->Align = alLeft;
    Splitter1->Left = 210;
    Splitter1->Width = 4;

    ListBox4 = new TListBox(this);
    ListBox4->Parent = Panel1;
    ListBox4->Align = alClient;
    ListBox4->Style = lbOwnerDrawFixed;
    ListBox4->ItemHeight = 13;
    ListBox4->MultiSelect = true;
    ListBox4->ExtendedSelect = true;
    ListBox4->DragMode = dmAutomatic;
    ListBox4->OnClick = [this](TObject* s) { ListBox4Click(s); };
    ListBox4->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { ListBox4DrawItem(c, i, r, st); };
    ListBox4->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& a) {
        ListBox4DragOver(s, src, x, y, st, a);
    };
    ListBox4->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { ListBox4DragDrop(s, src, x, y); };
    ListBox4->OnKeyDown = [this](TObject* s, uint16_t& k, TShiftState sh) { ListBox4KeyDown(s, k, sh); };
    ListBox4->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ListBox4MouseDown(s, b, sh, x, y);
    };
    // Lines of 13 pixels, or more where the Japanese face of this desktop draws taller than it measures.
    ListBox4->ItemHeight = std::max(13, ListBox4->Canvas->TextHeight("漢") * 5 / 4);
    // Column counts depend on the list's client width, so they are recounted on every resize.
    ListBox3->OnResize = [this](TObject*) { FitColumns(); };
    ListBox4->OnResize = [this](TObject*) { FitColumns(); };

    // Bottom: the sort (Bevel1), the temporary store (Bevel2), then the record and window commands.
    Bevel1 = new TBevel(this);
    Bevel1->Parent = Panel3;
    Bevel1->SetBounds(2, 2, 112, 57);
    ComboBox1 = new TComboBox(this);
    ComboBox1->Parent = Panel3;
    ComboBox1->Style = csDropDownList;
    ComboBox1->SetBounds(6, 6, 104, 22);
    for (const char* s : {"ソート無し", "名前正順", "名前逆順", "生年月日正順", "生年月日逆順", "生月日年正順",
                          "生月日年逆順", "備考正順", "備考逆順", "性別正順", "性別逆順"})
        ComboBox1->Items->Add(s);
    // The eleven entries match Text(181) to Text(191) in Form95SetCaption and the sort orders 1 to
    // 10 in Button18Click, with 0 as no sort.
    ComboBox1->ItemIndex = 0;
    Button18 = MakeButton(this, Panel3, "ソート実行", 6, 31, 104);
    Button18->OnClick = [this](TObject* s) { Button18Click(s); };

    Bevel2 = new TBevel(this);
    Bevel2->Parent = Panel3;
    Bevel2->SetBounds(116, 2, 209, 57);
    StaticText1 = new TStaticText(this);
    StaticText1->Parent = Panel3;
    StaticText1->SetBounds(120, 7, 100, 22);
    StaticText1->BorderStyle = sbsSunken;
    StaticText1->Alignment = taCenter;
    StaticText1->Caption = std::string("ﾃﾝﾎﾟﾗﾘ人数");
    Button9 = MakeButton(this, Panel3, "ﾃﾝﾎﾟﾗﾘをｸﾘｱ", 222, 6, 99);
    Button7 = MakeButton(this, Panel3, "ﾃﾝﾎﾟﾗﾘにｺﾋﾟｰ", 120, 31, 100);
    Button8 = MakeButton(this, Panel3, "ﾃﾝﾎﾟﾗﾘからｺﾋﾟｰ", 222, 31, 99);
    Button9->OnClick = [this](TObject* s) { Button9Click(s); };
    Button7->OnClick = [this](TObject* s) { Button7Click(s); };
    Button8->OnClick = [this](TObject* s) { Button8Click(s); };

    Button1 = MakeButton(this, Panel3, "データ追加", 329, 4, 100);
    Button2 = MakeButton(this, Panel3, "データ変更", 431, 4, 88);
    Button5 = MakeButton(this, Panel3, "ﾃﾞｰﾀ削除", 521, 4, 108);
    Button3 = MakeButton(this, Panel3, "データ表示切替", 329, 31, 100);
    Button16 = MakeButton(this, Panel3, "画面リセット", 431, 31, 88);
    Button15 = MakeButton(this, Panel3, "中止", 521, 31, 53);
    Button4 = MakeButton(this, Panel3, "終了", 576, 31, 53);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button16->OnClick = [this](TObject* s) { Button16Click(s); };
    Button15->OnClick = [this](TObject* s) { Button15Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };

    // Record commands stay off until a record line takes focus and ButtonEnabl enables them.
    TControl* const recordCommands[] = {Button1, Button2, Button5, Button7, Button8, Button9, Button18, ComboBox1};
    for (TControl* c : recordCommands)
        c->Enabled = false;
}

std::string TForm95::Folder() const
{
    // The folder of the directory tree with a trailing separator, so a file name can be appended
    // directly.
    return rtl::IncludeTrailingSlash(DirectoryListBox1->Directory());
}

std::string TForm95::CurrentFile() const
{
    const int i = ListBox3->ItemIndex;
    // No selection, or an index past the scanned names, gives an empty name; callers treat empty
    // as no file chosen.
    if (i < 0 || i >= static_cast<int>(viewfilename.size()))
        return {};
    return viewfilename[static_cast<size_t>(i)];
}

void TForm95::Form95SetCaption()
{
    // Sets every caption from the language texts; the sort button takes text 115 here.
    Caption = Text(100) + VersionText;
    Button4->Caption = Text(0);
    Button15->Caption = Text(2);
    const std::pair<vcl::TButton*, int> buttons[] = {
        {Button1, 102}, {Button2, 103}, {Button3, 104}, {Button5, 105}, {Button6, 106},
        {Button7, 107}, {Button8, 108}, {Button9, 109}, {Button10, 110}, {Button11, 111},
        {Button12, 112}, {Button13, 113}, {Button18, 115},
    };
    for (const auto& [b, t] : buttons)
        b->Caption = Text(t);
    // The selected sort choice is saved and restored around the replacement of the eleven item
    // texts.
    const int keep = ComboBox1->ItemIndex;
    for (int i = 0; i <= 10; ++i)
        ComboBox1->Items->Strings[i] = Text(181 + i);
    ComboBox1->ItemIndex = keep;
    StaticText1->Caption = Text(101);
}

void TForm95::Form95SetCaption2()
{
    // Sets only the close and cancel captions.
    Button4->Caption = Text(0);
    Button15->Caption = Text(2);
}

void TForm95::Form95ButtonSet()
{
    // Same captions as Form95SetCaption except the sort button, which takes text 114.
    const std::pair<vcl::TButton*, int> buttons[] = {
        {Button1, 102}, {Button2, 103}, {Button3, 104}, {Button5, 105}, {Button6, 106},
        {Button7, 107}, {Button8, 108}, {Button9, 109}, {Button10, 110}, {Button11, 111},
        {Button12, 112}, {Button13, 113}, {Button18, 114},
    };
    for (const auto& [b, t] : buttons)
        b->Caption = Text(t);
}

void TForm95::NatalFileView2()
{
    // Rescans the folder; the k-prefixed vectors and the view vectors get the same name, size and
    // time lists in list order, so a ListBox3 index maps directly into viewfilename.
    std::vector<TEV64vmqxcommC1::TNatalFileEntry> files = TEV64vmqxcommC1::NatalFileScan(Folder(), true);
    TEV64vmqxcommC1::NatalFileWidths(files, TEV64vmqxcommC1::maxlennam, TEV64vmqxcommC1::maxlensiz);
    // A zero sort column keeps the order in which the scan returned the files.
    if (TEV64vmqxcommC1::ColumnToSortA != 0)
        TEV64vmqxcommC1::NatalFileSort(files, TEV64vmqxcommC1::ColumnToSortA, TEV64vmqxcommC1::ColumnToSortB);
    kviewfilename.clear();
    kviewfilesize.clear();
    kviewfiletime.clear();
    for (const auto& f : files) {
        kviewfilename.push_back(f.Name);
        kviewfilesize.push_back(f.Size);
        kviewfiletime.push_back(f.Time);
    }
    viewfilename = kviewfilename;
    viewfilesize = kviewfilesize;
    viewfiletime = kviewfiletime;

    ListBox3->Items->BeginUpdate();
    ListBox3->Items->Clear();
    for (const auto& f : files)
        ListBox3->Items->Add(TEV64vmqxcommC1::NatalFileListLine(f, TEV64vmqxcommC1::NatalFileViewType,
                                                               TEV64vmqxcommC1::maxlennam, TEV64vmqxcommC1::maxlensiz));
    ListBox3->Items->EndUpdate();
    // Zero column width means a single column: used for the alternate view type and for an empty
    // folder.
    fileColumnChars_ = !TEV64vmqxcommC1::NatalFileViewType && !files.empty() ? TEV64vmqxcommC1::maxlennam : 0;
    FitColumns();
    // Reselects the current choice by name; if it is not in this folder nothing is selected.
    SelectFileEntry(n.DFileName);
}

void TForm95::SelectFileEntry(const std::string& name)
{
    const auto it = std::find(viewfilename.begin(), viewfilename.end(), name);
    ListBox3->ItemIndex = name.empty() || it == viewfilename.end() ? -1 : static_cast<int>(it - viewfilename.begin());
}

void TForm95::NatalDataView2()
{
    // Widths start at 1 and are widened by NatalDataWidths from the loaded records.
    int32_t w1 = 1, w2 = 1;
    TEV64vmqxcommC1::NatalDataWidths(Records(), w1, w2);
    const std::string& zone = vmqxBaseSettei.DTIMENAME;
    ListBox4->Items->BeginUpdate();
    ListBox4->Items->Clear();
    int32_t longest = 0;
    for (const NatalDataRecord& r : Records()) {
        const std::string line = TEV64vmqxcommC1::NatalDataListLine(r, NatalDataViewType, w1, w2, zone, true);
        longest = std::max(longest, CharCount(line));
        ListBox4->Items->Add(line);
    }
    // For example with the second view type off, w1 of 20 and a longest line of 18 characters, the
    // width is 1 + 20 = 21.
    const int32_t lineWidth = NatalDataViewType ? 1 + longest : 1 + std::max(w1, longest);
    if (maxnatnumber <= 0) {
        // One placeholder line stands in for the records: text 94 for an empty file, 95 for
        // maxnatnumber -1 and 96 for any lower value such as -2.
        const int text = maxnatnumber == 0 ? 94 : maxnatnumber == -1 ? 95 : 96;
        ListBox4->Items->Add(Text(text));
        // Record 0 also takes the placeholder as its name, so the slot the placeholder line is
        // drawn from holds matching text.
        BornDataS[0].Dnam = Text(text);
    }
    ListBox4->Items->EndUpdate();
    // Without records the width is zero and FitColumns sets a single column.
    recordColumnChars_ = maxnatnumber >= 1 ? lineWidth : 0;
    FitColumns();
    // Restores the last chosen record only when it still exists in the file just read.
    if (n.DlistIndex >= 0 && n.DlistIndex < maxnatnumber)
        ListBox4->ItemIndex = n.DlistIndex;
    StatusBar1->SimpleText = NatalDataReadOnly ? NatalDataReadOnlyText() : std::string();
}

// The lists take as many columns as lines of their width fit side by side (a half-width
// character is half the font height wide), counted again whenever a list changes its size.
void TForm95::FitColumns()
{
    // For example a client width of 420 with 20-character lines gives 2.0 * 420 / (13 * 20) =
    // 3.23, so 3 columns.
    ListBox3->Columns = fileColumnChars_ > 0 ? static_cast<int>(2.0 * ListBox3->ClientWidth / (FontHeight * fileColumnChars_)) : 0;
    ListBox4->Columns =
        recordColumnChars_ > 0 ? static_cast<int>(2.0 * ListBox4->ClientWidth / (FontHeight * recordColumnChars_)) : 0;
}

void TForm95::ButtonEnabl()
{
    // Record and file groups are always opposite: each call enables one group and disables the
    // other.
    vcl::TControl* const records[] = {Button1, Button2, Button3, Button5, Button7, Button8, Button9, Button18, ComboBox1};
    vcl::TControl* const files[] = {Button6, Button10, Button11, Button12, Button13};
    for (vcl::TControl* c : records)
        c->Enabled = recordFocus_;
    for (vcl::TControl* c : files)
        c->Enabled = !recordFocus_;
    // A file that did not read whole is shown, copied and viewed, never written.
    vcl::TControl* const writing[] = {Button1, Button2, Button5, Button8, Button18, ComboBox1};
    // Under read-only, only the view switch, copy-to-store and store-clear stay enabled in the
    // record group.
    if (recordFocus_ && NatalDataReadOnly)
        for (vcl::TControl* c : writing)
            c->Enabled = false;
}

void TForm95::ReRead()
{
    // Re-reading discards in-memory changes and loads the file as it is on disk; with no file
    // chosen nothing is read.
    const std::string name = CurrentFile();
    if (!name.empty())
        NatalDataRead(Folder(), name);
}

bool TForm95::RecordCommandsAllowed() const
{
    // A file must be chosen and loaded without a negative state; after a file deletion sets -2,
    // every record command returns early.
    return !CurrentFile().empty() && maxnatnumber >= 0;
}

bool TForm95::WriteCurrent()
{
    // Returns true only on NatalWriteDone; any other code shows a message and returns false.
    const int32_t code = NatalDataWrite(CurrentFile());
    if (code == NatalWriteDone)
        return true;
    // (a failed write: the window's words, then the file, its cause and what to do)
    ErrorBox(code == NatalWriteIoError ? Text(117) + "\n" + NatalDataWriteMessage : NatalDataWriteMessage);
    return false;
}

std::vector<int32_t> TForm95::SelectedLines() const
{
    std::vector<int32_t> lines;
    // Bounded by maxnatnumber, so the placeholder line shown when there are no records is never
    // taken as a record.
    for (int i = 0; i < std::min<int>(ListBox4->Items->Count, maxnatnumber); ++i)
        if (ListBox4->Selected[i])
            lines.push_back(i);
    return lines;
}

void TForm95::ShowStoreCount()
{
    // Shows the store's label followed by "=" and its current count.
    StaticText1->Caption = Text(101) + "=" + std::to_string(TempNumber);
}

void TForm95::ReportReadOnly()
{
    // A damage description takes precedence; the plain read-only note is shown only when there is
    // no damage text.
    const std::string damage = TEV64vmqxcommC1::NatalFileFaultText(NatalDataDamage, TEV64vmqxcommC1::TNatalReader::Maintenance);
    if (!damage.empty())
        vcl::MessageDlg(damage, vcl::mtWarning, vcl::mbOK, 0);
    else if (NatalDataReadOnly)
        vcl::MessageDlg(CurrentFile() + "\n" + NatalDataReadOnlyText(), vcl::mtWarning, vcl::mbOK, 0);
}

// ---- file commands ----------------------------------------------------------------------------

void TForm95::Button6Click(vcl::TObject*)
{
    // The new name starts empty; cancelling the query creates nothing.
    std::string name;
    if (!vcl::InputQuery(Text(119), Text(120), name))
        return;
    std::string message;
    const int32_t code = NatalDataNewFile(Folder(), name, message);
    // Only an existing name and a bad name stop here; every other code goes on to select and show
    // the new file.
    if (code == NatalFileExists) {
        ErrorBox(NameTakenText(rtl::IncludeTrailingSlash(Folder()) + name, Text(118)));
        return;
    }
    if (code == NatalFileBadName) {
        ErrorBox(message);
        return;
    }
    // The new file becomes the current choice with no record chosen, then the list is rescanned
    // and the file read.
    n.DDirectory = Folder();
    n.DFileName = name;
    n.DlistIndex = -1;
    NatalFileView2();
    ReRead();
    NatalDataView2();
}

void TForm95::Button10Click(vcl::TObject*)
{
    const std::string name = CurrentFile();
    if (name.empty()) {
        ErrorBox(Text(121));
        return;
    }
    // Nothing is deleted unless the confirmation answer is yes.
    if (vcl::MessageDlg("「" + name + "」" + Text(DeleteFileAskText), vcl::mtConfirmation, vcl::mbYes | vcl::mbNo, 0) !=
        vcl::mrYes)
        return;
    if (NatalDataDeleteFile(Folder(), name) != NatalFileDone) {
        // With no write message the folder and file name are shown; the list is rescanned because
        // the folder may have changed.
        ErrorBox(NatalDataWriteMessage.empty() ? Folder() + name : NatalDataWriteMessage);
        NatalFileView2();
        return;
    }
    // The current choice is cleared only if it named the deleted file.
    if (n.DFileName == name) {
        n.DFileName.clear();
        n.DlistIndex = -1;
    }
    // The deleted file's records are no longer anyone's: no command may write them back.
    maxnatnumber = -2;
    // Rescan before clearing the selection, so the list no longer holds the deleted name.
    NatalFileView2();
    ListBox3->ItemIndex = -1;
    NatalDataView2();
}

void TForm95::Button11Click(vcl::TObject*)
{
    const std::string oldName = CurrentFile();
    if (oldName.empty()) {
        ErrorBox(Text(121));
        return;
    }
    std::string newName = oldName;
    // The query is prefilled with the old name; cancelling or keeping the same name does nothing.
    if (!vcl::InputQuery(Text(119), Text(120), newName) || newName == oldName)
        return;
    std::string message;
    const int32_t code = NatalDataRenameFile(Folder(), oldName, newName, message);
    // Only a successful rename of the current choice updates its name; the list is rescanned in
    // every case that reaches the end.
    if (code == NatalFileExists)
        ErrorBox(NameTakenText(rtl::IncludeTrailingSlash(Folder()) + newName, Text(118)));
    else if (code == NatalFileBadName)
        ErrorBox(message);
    else if (code == NatalFileFailed)
        ErrorBox(Folder() + oldName + Text(RenameFailedText) + (message.empty() ? "" : "\n" + message));
    else if (n.DFileName == oldName)
        n.DFileName = newName;
    NatalFileView2();
}

void TForm95::Button12Click(vcl::TObject*)
{
    // Toggles the file view type; the rescan rebuilds lines and column widths for the new type.
    TEV64vmqxcommC1::NatalFileViewType = !TEV64vmqxcommC1::NatalFileViewType;
    NatalFileView2();
}

void TForm95::Button13Click(vcl::TObject*)
{
    // Advances the sort columns; a negative result leaves the button's caption as it is.
    const int32_t caption = TEV64vmqxcommC1::NatalFileSortStep(TEV64vmqxcommC1::ColumnToSortA, TEV64vmqxcommC1::ColumnToSortB);
    if (caption >= 0)
        Button13->Caption = Text(caption);
    NatalFileView2();
}

void TForm95::ListBox3Click(vcl::TObject*)
{
    // A click in the file list hands the enabled buttons to the file group.
    recordFocus_ = false;
    ButtonEnabl();
    n.DDirectory = Folder();
    n.DFileName = CurrentFile();
    n.DlistIndex = -1;
    UseNatalDataDir = Folder();
    // Loads the clicked file, shows its records and warns if it did not read whole.
    ReRead();
    NatalDataView2();
    ReportReadOnly();
}

void TForm95::ListBox3DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State)
{
    vcl::TCanvas* c = ListBox3->Canvas;
    // Focused selection uses the highlight colours, an unfocused selection the inactive-caption
    // colours; other lines keep the canvas's current colours.
    if (State.Contains(vcl::odSelected) && State.Contains(vcl::odFocused)) {
        c->Brush->Color = vcl::clHighlight;
        c->Font->Color = vcl::clHighlightText;
    } else if (State.Contains(vcl::odSelected)) {
        c->Brush->Color = vcl::clInactiveCaption;
        c->Font->Color = vcl::clInactiveCaptionText;
    }
    c->FillRect(Rect);
    // Centres the text vertically, rounding up: a 13-pixel row with 12-pixel text starts one pixel
    // down.
    c->TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c->TextHeight("漢") + 1) / 2, ListBox3->Items->Strings[Index]);
}

void TForm95::ListBox3KeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const int i = ListBox3->ItemIndex;
    if (Key != vcl::VK_RETURN || i < 0 || (TEV64vmqxcommC1::NatalFileViewType && i < 1))
        return;
    // Sets the current choice and redraws the records without reading the file again.
    UseNatalDataDir = Folder();
    n.DDirectory = Folder();
    n.DFileName = CurrentFile();
    n.DlistIndex = -1;
    NatalDataView2();
}

void TForm95::ListBox3MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    // The pointer position is kept in shared globals for other code that reads it.
    TEV64vmqxcommC1::ListBoxMouseX = X;
    TEV64vmqxcommC1::ListBoxMouseY = Y;
}

void TForm95::DriveComboBox1Change(vcl::TObject*)
{
    // Moves the folder tree to the chosen drive and refreshes the buttons.
    DirectoryListBox1->Drive = DriveComboBox1->Drive();
    ButtonEnabl();
}

void TForm95::DirectoryListBox1Change(vcl::TObject*)
{
    // Each folder change rescans the file list and records the folder for later use.
    UseNatalDataDir = Folder();
    NatalFileView2();
}

// ---- record commands --------------------------------------------------------------------------

void TForm95::Button1Click(vcl::TObject*)
{
    if (!RecordCommandsAllowed())
        return;
    const int line = ListBox4->ItemIndex;
    // A chosen record line seeds the input dialog with a copy of that record.
    if (line >= 0 && line < maxnatnumber) {
        BornDataK = BornDataS[static_cast<size_t>(line)];
    } else {
        // Otherwise a blank record is used that keeps only the previous sex and Dcan values.
        const int32_t sex = BornDataK.Dsex;
        const bool can = BornDataK.Dcan;
        BornDataK = {};
        BornDataK.Dsex = sex;
        BornDataK.Dcan = can;
    }
    rtl::ChDir(TEV64vmqxcommA1::CurrentDirP);
    if (!NatalDataInput) {
        ErrorBox(Text(InputDialogFailedText));
        return;
    }
    NatalDataRecord start = BornDataK;
    NatalDataRecord result = NatalDataInput(start);
    // Dcan set in the result means the input was accepted; it is cleared so the stored record does
    // not carry it.
    if (!result.Dcan)
        return;
    result.Dcan = false;
    // Appends to the file as it is on disk, not to what the window showed.
    ReRead();
    if (!NatalDataAppend(result)) {
        ErrorBox("1つのファイルに入れられるのは10000件までです。");
        return;
    }
    // A failed write re-reads the file, which drops the appended record from memory.
    if (!WriteCurrent())
        ReRead();
    ReRead();
    NatalDataView2();
}

void TForm95::Button2Click(vcl::TObject*)
{
    const int line = ListBox4->ItemIndex;
    if (RecordCommandsAllowed() && line >= 0 && line < maxnatnumber) {
        ReRead();
        // Checked again after the re-read, since the file on disk may hold fewer records than the
        // window showed.
        if (line < maxnatnumber) {
            BornDataK = BornDataS[static_cast<size_t>(line)];
            rtl::ChDir(TEV64vmqxcommA1::CurrentDirP);
            if (!NatalDataInput) {
                ErrorBox(Text(InputDialogFailedText));
            } else {
                NatalDataRecord start = BornDataK;
    NatalDataRecord result = NatalDataInput(start);
                if (result.Dcan) {
                    result.Dcan = false;
                    // The edited record replaces the one at the same line before the file is
                    // written and read again.
                    BornDataS[static_cast<size_t>(line)] = result;
                    WriteCurrent();
                    ReRead();
                }
            }
        }
    }
    NatalDataView2();
}

void TForm95::Button5Click(vcl::TObject*)
{
    if (!RecordCommandsAllowed())
        return;
    // Deletes every selected record line; with no selection nothing changes.
    const std::vector<int32_t> lines = SelectedLines();
    if (lines.empty())
        return;
    (void)NatalDataDeleteLines(lines);
    WriteCurrent();
    ReRead();
    NatalDataView2();
}

void TForm95::Button18Click(vcl::TObject*)
{
    if (!RecordCommandsAllowed())
        return;
    ReRead();
    const int order = ComboBox1->ItemIndex;
    // Orders 1 to 10 match the sort choices; 0 leaves the order, but the file is still written.
    if (order >= 1 && order <= 10)
        TEV64vmqxcommC1::NatalDataSort(Records(), order);
    WriteCurrent();
    ReRead();
    NatalDataView2();
}

void TForm95::Button3Click(vcl::TObject*)
{
    // Toggles between the two record line layouts and rebuilds the list.
    NatalDataViewType = !NatalDataViewType;
    NatalDataView2();
}

void TForm95::ListBox4Click(vcl::TObject*)
{
    if (ListBox4->CanFocus())
        ListBox4->SetFocus();
    // Remembers the clicked line as the drag source for ListBox4DragDrop.
    ListBoxFastNumber = ListBox4->ItemIndex;
    // The record group takes focus only while a file is loaded without a negative state.
    if (maxnatnumber >= 0) {
        recordFocus_ = true;
        ButtonEnabl();
    }
}

void TForm95::ListBox4MouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    if (maxnatnumber >= 0) {
        recordFocus_ = true;
        ButtonEnabl();
    }
}

void TForm95::ListBox4KeyDown(vcl::TObject*, uint16_t&, vcl::TShiftState)
{
    if (maxnatnumber >= 0) {
        recordFocus_ = true;
        ButtonEnabl();
    }
}

void TForm95::ListBox4DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State)
{
    const auto& s = vmqxBaseSettei;
    // The index is clamped to the record array's range, so placeholder lines also draw from a
    // valid record.
    const int32_t sex = BornDataS[static_cast<size_t>(std::clamp(Index, 0, TEV64vmqxcommC1::NatalDataMax))].Dsex;
    // Sex 1 and 2 have their own colour pairs; any other value uses the third pair.
    vcl::TColor back = sex == 1 ? s.SEXCOLORf : sex == 2 ? s.SEXCOLORn : s.SEXCOLORm;
    vcl::TColor text = sex == 1 ? s.SEXCOLORft : sex == 2 ? s.SEXCOLORnt : s.SEXCOLORmt;
    // A focused line uses its own colour pair; a selected one swaps background and text.
    if (State.Contains(vcl::odFocused)) {
        back = s.SEXCOLORc;
        text = s.SEXCOLORct;
    } else if (State.Contains(vcl::odSelected)) {
        std::swap(back, text);
    }
    vcl::TCanvas* c = ListBox4->Canvas;
    c->Brush->Color = back;
    c->Font->Color = text;
    c->FillRect(Rect);
    c->TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c->TextHeight("漢") + 1) / 2, ListBox4->Items->Strings[Index]);
}

void TForm95::ListBox4DragOver(vcl::TObject*, vcl::TObject*, int, int, vcl::TDragState, bool& Accept)
{
    // Every drag is accepted; the drop handler decides whether anything moves.
    Accept = true;
}

void TForm95::ListBox4DragDrop(vcl::TObject*, vcl::TObject*, int X, int Y)
{
    if (!RecordCommandsAllowed() || maxnatnumber < 1 || ListBoxFastNumber < 0 || ListBoxFastNumber >= maxnatnumber)
        return;
    int target = ListBox4->ItemAtPos(vcl::Point(X, Y), true);
    if (target < 0 || target >= maxnatnumber)
        target = maxnatnumber - 1;
    // The move returns the record's new line, which is reselected after the list is rebuilt.
    ListBoxLastNumber = NatalDataMoveRecord(ListBoxFastNumber, target);
    WriteCurrent();
    ReRead();
    NatalDataView2();
    ListBox4->ItemIndex = ListBoxLastNumber;
}

// ---- temporary store --------------------------------------------------------------------------

void TForm95::Button7Click(vcl::TObject*)
{
    // Copies only while the store is below its maximum; the count is shown either way.
    if (TempNumber < TEV64vmqxcommC1::NatalStoreMax)
        (void)NatalStoreCopy(SelectedLines());
    ShowStoreCount();
}

void TForm95::Button8Click(vcl::TObject*)
{
    if (!RecordCommandsAllowed())
        return;
    const int current = ListBox4->ItemIndex;
    // A paste that would exceed the file's capacity stops here with the record-limit message.
    if (!NatalStorePaste()) {
        ErrorBox("1つのファイルに入れられるのは10000件までです。");
        return;
    }
    if (!WriteCurrent())
        ReRead();
    ReRead();
    // The file list is rescanned too, since the pasted file's size and time have changed.
    NatalFileView2();
    NatalDataView2();
    ListBox4->ItemIndex = current;
    if (ListBox4->CanFocus())
        ListBox4->SetFocus();
}

void TForm95::Button9Click(vcl::TObject*)
{
    // Clearing sets only the count back to zero.
    TempNumber = 0;
    ShowStoreCount();
}

// ---- window commands --------------------------------------------------------------------------

void TForm95::Button4Click(vcl::TObject*)
{
    // A modal result of 1 closes the window without restoring any file.
    ModalResult = 1;
}

void TForm95::Button15Click(vcl::TObject*)
{
    // The files as they were when the window opened; one that cannot be written back is told.
    if (const std::string failed = NatalDataRestore(); !failed.empty())
        ErrorBox("出生データファイルを元に戻せませんでした。\n" + failed);
    // Closes like the close button, after restoring the files.
    ModalResult = 1;
}

void TForm95::Button16Click(vcl::TObject*)
{
    // The window leaves maximized or minimized first, so the size reset applies.
    WindowState = vcl::wsNormal;
    Width = 640;
    Height = 400;
    Panel2->Width = 210;
}

void TForm95::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    // Window state is stored as 2 for maximized, 1 for minimized and 0 otherwise.
    const int state = WindowState == vcl::wsMaximized ? 2 : WindowState == vcl::wsMinimized ? 1 : 0;
    const TEV64vmqxcommC1::TWindowGeometry g{Top(), Left(), Width(), Height(), Panel2->Width(), Panel2->Height(), state};
    if (const std::string told = TEV64vmqxcommC1::GeometryFileCloseText(
            NatalFolderPath(vmqxBaseSettei.SYSTEMDAT, ProgramFolder()) + TEV64vmqxcommC1::MaintenanceGeometryFileName, g);
        !told.empty())
        vcl::MessageDlg(told, vcl::mtWarning, vcl::mbOK);
    // The temporary data is removed whenever the window closes, whether the geometry was saved or
    // not.
    NatalDataTempDelete();
}

// ---- entry ------------------------------------------------------------------------------------

int32_t MenteNatalData()
{
    const std::string program = ProgramFolder();
    TEV64vmqxcommA1::CurrentDirP = program;
    // Keeps the program folder without its last character, so "/opt/app/" becomes "/opt/app"; a
    // one-character folder stays as it is.
    TEV64vmqxcommA1::CurrentDir = program.size() > 1 ? program.substr(0, program.size() - 1) : program;
    rtl::ChDir(program);
    (void)TEV64vmqxcommA1::UseBaseSettings(vmqxBaseSettei);
    const std::string systemDat = NatalFolderPath(vmqxBaseSettei.SYSTEMDAT, program);
    (void)TEV64vmqxcommA1::LanguageDataRead(systemDat + "langu/TEV64common." + vmqxBaseSettei.LANGUAGES,
                                           TEV64vmqxcommC1::LanguageDataStr);
    // Prepares the temporary data that the cancel command restores from.
    NatalDataTempPrepare(systemDat);

    auto* form = new TForm95(vcl::Application);
    TEV64vmqxcommC1::TWindowGeometry g{};
    const bool read = TEV64vmqxcommC1::GeometryFileRead(systemDat + TEV64vmqxcommC1::MaintenanceGeometryFileName, g);
    // Saved positions apply only when positive; width and height fall back to at least 640 by 370.
    if (g[0] > 0)
        form->Top = g[0];
    if (g[1] > 0)
        form->Left = g[1];
    form->Width = g[2] > 640 ? g[2] : 640;
    form->Height = g[3] > 370 ? g[3] : 370;
    if (g[4] > 210)
        form->Panel2->Width = g[4];
    // If no geometry file was read, the saved size is ignored and the default size is used.
    if (!read) {
        form->Width = 640;
        form->Height = 370;
    }
    if (read && g[6] == 2)
        form->WindowState = vcl::wsMaximized;
    form->Form95SetCaption2();
    // Close and cancel captions first, then all captions from the language texts.
    form->Form95SetCaption();

    // The window opens in the folder of the current choice, so that a file picked here is the
    // one the selection dialog finds in its own folder afterwards.
    const std::string start = NatalFolderPath(n.DDirectory.empty() ? vmqxBaseSettei.NATALDATA : n.DDirectory, program);
    // Setting a different folder rescans through the tree's change handler; an unchanged folder is
    // scanned directly.
    if (form->Folder() != start)
        form->DirectoryListBox1->Directory = start;
    else
        form->NatalFileView2();
    UseNatalDataDir = form->Folder();

    // Clears the previous load state so nothing from an earlier session counts as loaded or
    // damaged.
    maxnatnumber = -2;
    NatalDataReadOnly = false;
    NatalDataProblems.clear();
    NatalDataDamage = {};
    const std::string name = form->CurrentFile();
    // Reads only a chosen file that exists in the folder; otherwise the record list shows a
    // placeholder.
    if (!name.empty() && rtl::FileExists(form->Folder() + name))
        NatalDataRead(form->Folder(), name);
    form->NatalDataView2();
    // The file commands are enabled at the start, so files can be chosen and created right away.
    form->Button6->Enabled = true;
    form->Button10->Enabled = true;
    form->Button11->Enabled = true;
    form->Button12->Enabled = true;
    form->Button13->Enabled = true;
    ColumnToSort2B = 1;
    form->ReportReadOnly();  // the file it opens on did not read whole: say why before it shows
    // The form is deleted and the temporary data ended both on a normal close and when ShowModal
    // throws; the exception is then rethrown.
    try {
        form->ShowModal();
    } catch (...) {
        delete form;
        NatalDataTempEnd();
        throw;
    }
    delete form;
    NatalDataTempEnd();
    rtl::ChDir(TEV64vmqxcommA1::CurrentDirP);
    // Returns 1 on every normal return.
    return 1;
}

}  // namespace TEV64vmqxcommC2
