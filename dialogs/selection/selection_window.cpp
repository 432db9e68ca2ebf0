/*
 * Runs the modal birth-data selection dialog and returns the person chosen in it. CoisNatalData
 * resets the shared choice state (n, ResultType, the hand-over), loads settings and language
 * texts, builds a TForm94, restores its geometry, fills both history lists, restores the last
 * choice and then shows the form. Inside the form, a folder change rebuilds the file list
 * (NatalFileView), and choosing a file reads it into BornData and maxnatnumber and lists its
 * records (NatalDataView). n carries the folder, file and record index between these handlers. OK
 * stores the choice in AcceptedRecord and sets ResultType, which CoisNatalData reads once the form
 * has closed.
 */
#include "dialogs/selection/selection_window.h"

#include <algorithm>
#include <memory>
#include <span>

#include "core/text_file_check.h"
#include "dialogs/birthdata/record_order.h"
#include "dialogs/maintenance/maintenance_window.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommC1 {

namespace {

using TEV64vmqxcommA1::vmqxBaseSettei;
using TEV64vmqxcommC2::NatalFolderPath;

/// The first record of the choice OK accepted, in local time: what the dialog gives its caller.
NatalDataRecord AcceptedRecord;

// Appended to the language caption in CoisNatalData; the caption set in the constructor is
// replaced there.
constexpr const char* VersionText = "14.01";
/// The record list's line for a damaged file of which nothing could be taken (the message says why).
constexpr const char* UnreadableFileLine = "このファイルは読めません";
// Pixel height of the dialog font, set negative in the constructor. FitColumns takes a half-width
// character to be half of it wide.
constexpr int FontHeight = 12;

// i must be an index inside LanguageDataStr as loaded by LanguageDataRead in CoisNatalData;
// nothing here checks it.
const std::string& Text(int i)
{
    return LanguageDataStr[static_cast<size_t>(i)];
}

// Uses the running application's folder when there is one, else the rtl program folder, and always
// ends it in a slash.
std::string ProgramFolder()
{
    return rtl::IncludeTrailingSlash(vcl::Application ? vcl::Application->ProgramFolder : rtl::ProgramFolder());
}

// Every stored folder setting goes through NatalFolderPath with the program folder before it is
// used as a path.
std::string FullFolder(const std::string& folder)
{
    return NatalFolderPath(folder, ProgramFolder());
}

// The records read so far, taken from the front of BornData. A negative maxnatnumber gives an
// empty span, for example -1 gives 0 records. maxnatnumber must not exceed BornData's size.
std::span<NatalDataRecord> Records()
{
    return {BornData.data(), static_cast<size_t>(std::max(0, maxnatnumber))};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). For example "漢a" is four
// bytes and counts as 2. The result is the width measure used for list columns.
int32_t CharCount(const std::string& s)
{
    return static_cast<int32_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Every button is 24 pixels high and is owned by the form, which frees it.
vcl::TButton* MakeButton(vcl::TForm* owner, const char* caption, int l, int t, int w, vcl::TAnchors anchors)
{
    auto* b = new vcl::TButton(owner);
    b->Caption = std::string(caption);
    b->SetBounds(l, t, w, 24);
    b->Anchors = anchors;
    return b;
}

// A borderless panel, owned by the form and placed inside parent.
vcl::TPanel* MakePanel(vcl::TForm* owner, vcl::TWinControl* parent, vcl::TAlign align)
{
    auto* p = new vcl::TPanel(owner);
    p->Parent = parent;
    p->Align = align;
    p->BevelOuter = vcl::bvNone;
    return p;
}

}  // namespace

// Lays the dialog out in code. The left pane holds drive, folder and file list; the right pane
// holds the record list; the command rows sit at the bottom. Panel1 is anchored on all sides, so
// both lists grow with the form.
TForm94::TForm94(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    using namespace vcl;
    Caption = std::string("出生データ選択  Ver ");
    Font->Name = std::string("ＭＳ ゴシック");
    Font->Height = -FontHeight;
    Font->Charset = SHIFTJIS_CHARSET;
    Position = poScreenCenter;
    ClientWidth = 717;
    ClientHeight = 373;
    Constraints->MinWidth = 725;
    Constraints->MinHeight = 400;
    // On closing, FormClose saves the window geometry.
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    Panel1 = new TPanel(this);
    Panel1->SetBounds(0, 0, 717, 313);
    Panel1->Anchors = akLeft | akTop | akRight | akBottom;
    Panel1->BevelOuter = bvNone;

    Panel2 = MakePanel(this, Panel1, alLeft);
    Panel2->Width = 192;
    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->Parent = Panel2;
    DriveComboBox1->Align = alTop;
    DriveComboBox1->OnChange = [this](TObject* s) { DriveComboBox1Change(s); };
    Panel3 = MakePanel(this, Panel2, alClient);
    Panel4 = MakePanel(this, Panel3, alClient);
    Panel5 = MakePanel(this, Panel4, alTop);
    Panel5->Height = 144;
    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->Parent = Panel5;
    DirectoryListBox1->Align = alClient;
    DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
    DriveComboBox1->DirList = DirectoryListBox1;
    Splitter2 = new TSplitter(this);
    Splitter2->Parent = Panel4;
    Splitter2->Align = alTop;
    Splitter2->Top = 144;
    Splitter2->Height = 4;
    Splitter2->MinSize = 48;
    ListBox1 = new TListBox(this);
    ListBox1->Parent = Panel4;
    ListBox1->Align = alClient;
    // Owner-drawn, so every line is painted by ListBox1DrawItem.
    ListBox1->Style = lbOwnerDrawFixed;
    ListBox1->ItemHeight = 13;
    // Only a first value; FitColumns replaces it once the list has lines.
    ListBox1->Columns = 3;
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    ListBox1->OnKeyUp = [this](TObject* s, uint16_t& k, TShiftState sh) { ListBox1KeyUp(s, k, sh); };
    ListBox1->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ListBox1MouseMove(s, sh, x, y); };
    ListBox1->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { ListBox1DrawItem(c, i, r, st); };

    Splitter1 = new TSplitter(this);
    Splitter1->Parent = Panel1;
    Splitter1->Align = alLeft;
    Splitter1->Left = 192;
    Splitter1->Width = 4;
    Splitter1->MinSize = 120;

    Panel6 = MakePanel(this, Panel1, alClient);
    ListBox2 = new TListBox(this);
    ListBox2->Parent = Panel6;
    ListBox2->Align = alClient;
    ListBox2->Style = lbOwnerDrawFixed;
    ListBox2->ItemHeight = 13;
    ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };
    // A double click on a record acts like OK.
    ListBox2->OnDblClick = [this](TObject* s) { Button4Click(s); };
    ListBox2->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { ListBox2DrawItem(c, i, r, st); };
    // Lines of 13 pixels, or more where the Japanese face of this desktop draws taller than it measures.
    for (TListBox* list : {ListBox1, ListBox2}) {
        // For example, a text height of 16 gives 20. A height of 10 gives 12 after integer
        // division, so the floor of 13 holds.
        list->ItemHeight = std::max(13, list->Canvas->TextHeight("漢") * 5 / 4);
        // A resize only recounts the columns; the lists are not read again.
        list->OnResize = [this](TObject*) { FitColumns(); };
    }

    // Bottom rows: the file commands and file history on the left, the record commands, the
    // record history, cancel and OK on the right.
    const TAnchors left = akLeft | akBottom;
    const TAnchors right = akRight | akBottom;
    Button1 = MakeButton(this, "ﾌｧｲﾙ表示切替", 4, 318, 80, left);
    Button7 = MakeButton(this, "ﾌｫﾙﾀﾞｰ・ﾘｾｯﾄ", 86, 318, 88, left);
    Button6 = MakeButton(this, "ﾌｧｲﾙ･ｿｰﾄ", 176, 318, 83, left);
    ComboBox1 = new TComboBox(this);
    ComboBox1->Style = csDropDownList;
    ComboBox1->SetBounds(4, 346, 255, 22);
    ComboBox1->Anchors = left;
    Button9 = MakeButton(this, "画面リセット", 266, 318, 82, right);
    Button2 = MakeButton(this, "データ表示切替", 350, 318, 94, right);
    Button8 = MakeButton(this, "＿ソート＿", 446, 318, 80, right);
    Button5 = MakeButton(this, "出生データメンテナンス", 528, 318, 185, right);
    ComboBox2 = new TComboBox(this);
    ComboBox2->Style = csDropDownList;
    ComboBox2->SetBounds(266, 346, 339, 22);
    ComboBox2->Anchors = akLeft | akRight | akBottom;
    Button3 = MakeButton(this, "中止", 607, 345, 52, right);
    Button4 = MakeButton(this, "決定", 661, 345, 52, right);
    // Thirteen empty entries, so the history can be written into Strings[i + 1] without adding
    // lines and index 0 can take a heading. Entries left empty are skipped by ComboBox1Change and
    // by OK.
    for (int i = 0; i < 13; ++i) {
        ComboBox1->Items->Add(std::string());
        ComboBox2->Items->Add(std::string());
    }
    // Index 0 means no history line, so OK takes the record list's choice.
    ComboBox2->ItemIndex = 0;
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
    Button6->OnClick = [this](TObject* s) { Button6Click(s); };
    Button7->OnClick = [this](TObject* s) { Button7Click(s); };
    Button8->OnClick = [this](TObject* s) { Button8Click(s); };
    Button9->OnClick = [this](TObject* s) { Button9Click(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
}

std::string TForm94::Folder() const
{
    return rtl::IncludeTrailingSlash(DirectoryListBox1->Directory());
}

// An index outside viewfilename gives an empty name, which NatalDataView treats as no file chosen.
std::string TForm94::CurrentFile() const
{
    const int i = ListBox1->ItemIndex;
    if (i < 0 || i >= static_cast<int>(viewfilename.size()))
        return {};
    return viewfilename[static_cast<size_t>(i)];
}

// Matches the whole name exactly. An empty name, or a name no longer listed, leaves no entry
// current.
void TForm94::SelectFileEntry(const std::string& name)
{
    const auto it = std::find(viewfilename.begin(), viewfilename.end(), name);
    ListBox1->ItemIndex = name.empty() || it == viewfilename.end() ? -1 : static_cast<int>(it - viewfilename.begin());
}

void TForm94::NatalDataView()
{
    // A folder without a chosen file, or a file that is no birth-data file, never shows the
    // records of the file read before: OK would hand those over as if they were this file's.
    // A damaged file is read all the same: what reads whole is listed, and the dialog says what
    // is wrong with it, once.
    NatalDataDamage = {};
    if (n.DFileName.empty()) {
        // Nothing is read, so no records remain from an earlier file.
        maxnatnumber = 0;
    } else {
        const std::string path = FullFolder(n.DDirectory) + n.DFileName;
        if (IsNatalCsvName(path))
            NatalDataReadCSV(path);
        else
            NatalDataReadNAT(path);
    }
    // Both start at 1, are set by NatalDataWidths from the records, and shape every line below.
    int32_t w1 = 1, w2 = 1;
    NatalDataWidths(Records(), w1, w2);
    // The file is read again on every view; unchanged under the same order, it is not sorted again.
    (void)NatalDataSortMemo.Sort(Records(), sorttype);
    ListBox2->Items->BeginUpdate();
    ListBox2->Items->Clear();
    int32_t longest = 0;
    for (const NatalDataRecord& r : Records()) {
        const std::string line = NatalDataListLine(r, NatalDataViewType, w1, w2, vmqxBaseSettei.DTIMENAME, false);
        longest = std::max(longest, CharCount(line));
        ListBox2->Items->Add(line);
    }
    // Width of one record column in characters. For example, with longest 30 and w1 35, view type
    // 0 gives 36 and view type 1 gives 31.
    const int32_t lineWidth = NatalDataViewType ? 1 + longest : 1 + std::max(w1, longest);
    // No records: one placeholder line. 0 gives text 94; a negative count gives the
    // unreadable-file line for a damaged file, else text 95. Slot 0 takes the same text as its
    // name; indices below maxnatnumber are the only ones taken as results.
    if (maxnatnumber <= 0) {
        const bool damaged = NatalDataDamage.Fault != TNatalFileFault::None;
        const std::string t = maxnatnumber == 0 ? Text(94) : damaged ? std::string(UnreadableFileLine) : Text(95);
        ListBox2->Items->Add(t);
        BornData[0].Dnam = t;
    }
    ListBox2->Items->EndUpdate();
    // 0 without records gives a plain one-column list in FitColumns.
    recordColumnChars_ = maxnatnumber >= 1 ? lineWidth : 0;
    FitColumns();
    // The remembered record is made current only when it lies among the records just read.
    ListBox2->ItemIndex = n.DlistIndex >= 0 && n.DlistIndex < maxnatnumber ? n.DlistIndex : -1;
    TellOnce(NatalFileFaultText(NatalDataDamage, TNatalReader::Selection));
}

// Duplicates are found through the set's insert. told_ belongs to the form, so each call of
// CoisNatalData can tell a text again.
void TForm94::TellOnce(const std::string& text)
{
    if (text.empty() || !told_.insert(text).second)
        return;
    vcl::MessageDlgPos(text, vcl::mtWarning, vcl::mbOK, 0, -1, -1);
}

void TForm94::NatalFileView()
{
    // The placeholder line is repainted at once, so it shows while the folder is scanned.
    ListBox1->Items->Clear();
    ListBox1->Items->Add("ファイル情報取得中");
    ListBox1->Repaint();
    std::vector<TNatalFileEntry> files = NatalFileScan(Folder(), false);
    NatalFileWidths(files, maxlennam, maxlensiz);
    // With ColumnToSortA at 0 the files keep the order of the scan.
    if (ColumnToSortA != 0)
        NatalFileSort(files, ColumnToSortA, ColumnToSortB);
    kviewfilename.clear();
    kviewfilesize.clear();
    kviewfiletime.clear();
    for (const auto& f : files) {
        kviewfilename.push_back(f.Name);
        kviewfilesize.push_back(f.Size);
        kviewfiletime.push_back(f.Time);
    }
    // Both copies hold the same files in list order, so list index i names viewfilename[i].
    viewfilename = kviewfilename;
    viewfilesize = kviewfilesize;
    viewfiletime = kviewfiletime;
    ListBox1->Items->BeginUpdate();
    ListBox1->Items->Clear();
    for (const auto& f : files)
        ListBox1->Items->Add(NatalFileListLine(f, NatalFileViewType, maxlennam, maxlensiz));
    ListBox1->Items->EndUpdate();
    // The detail lines are wider than the pane; they take one ordinary column.
    fileColumnChars_ = !NatalFileViewType && !files.empty() && maxlennam > 0 ? maxlennam : 0;
    FitColumns();
    // The file chosen before stays current only if it is still in this folder.
    SelectFileEntry(n.DFileName);
}

// The lists take as many columns as lines of their width fit side by side (a half-width
// character is half the font height wide), counted again whenever a list changes its size.
void TForm94::FitColumns()
{
    // For example, ClientWidth 500 and 20 characters give 2 * 500 / 240 = 4 columns. At 90
    // characters the result is 0, so a line wider than the list gives a single plain column.
    ListBox1->Columns = fileColumnChars_ > 0 ? static_cast<int>(2.0 * ListBox1->ClientWidth / (FontHeight * fileColumnChars_)) : 0;
    ListBox2->Columns =
        recordColumnChars_ > 0 ? static_cast<int>(2.0 * ListBox2->ClientWidth / (FontHeight * recordColumnChars_)) : 0;
}

void TForm94::DriveComboBox1Change(vcl::TObject*)
{
    // Only the folder list's drive is set here; n is updated where the folder list changes.
    DirectoryListBox1->Drive = DriveComboBox1->Drive();
}

void TForm94::DirectoryListBox1Change(vcl::TObject*)
{
    // n.DDirectory is set before the rebuild. The record list is not read again, so it keeps the
    // records of the file read before, which OK still hands over by n.DFileName.
    n.DDirectory = Folder();
    NatalFileView();
}

void TForm94::ListBox1Click(vcl::TObject*)
{
    // Marks that the user chose by clicking; OK passes this to NatalDataChosenLines.
    NatalDataFastCois = 1;
    n.DFileName = CurrentFile();
    // A new file starts with no current record. The index is cleared again after the view, because
    // NatalDataView may set it.
    n.DlistIndex = -1;
    NatalDataView();
    ListBox2->ItemIndex = -1;
}

void TForm94::ListBox1KeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const int i = ListBox1->ItemIndex;
    // Only Return reads the file. In view type 1 the first line is not taken as a file.
    if (Key != vcl::VK_RETURN || i < 0 || (NatalFileViewType && i < 1))
        return;
    n.DFileName = CurrentFile();
    n.DlistIndex = -1;
    NatalDataView();
}

void TForm94::ListBox1MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    // Stored only; this code does not read the position.
    ListBoxMouseX = X;
    ListBoxMouseY = Y;
}

void TForm94::ListBox1DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State)
{
    vcl::TCanvas* c = ListBox1->Canvas;
    c->Brush->Color = ListBox1->Color();
    c->Font->Color = ListBox1->Font->Color();
    // Selected and focused lines get the highlight colours; lines that are selected but not
    // focused get the inactive-caption colours.
    if (State.Contains(vcl::odSelected) && State.Contains(vcl::odFocused)) {
        c->Brush->Color = vcl::clHighlight;
        c->Font->Color = vcl::clHighlightText;
    } else if (State.Contains(vcl::odSelected)) {
        c->Brush->Color = vcl::clInactiveCaption;
        c->Font->Color = vcl::clInactiveCaptionText;
    }
    c->FillRect(Rect);
    // Centres the text vertically. For example, a 20-pixel line with text 16 high starts 2 pixels
    // down.
    c->TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c->TextHeight("漢") + 1) / 2, ListBox1->Items->Strings[Index]);
}

void TForm94::ListBox2Click(vcl::TObject*)
{
    NatalDataFastCois = 1;
}

void TForm94::ListBox2DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State)
{
    const auto& s = vmqxBaseSettei;
    // The clamp keeps any line index inside BornData's first NatalDataMax + 1 slots, so the
    // placeholder line takes slot 0's colours.
    const int32_t sex = BornData[static_cast<size_t>(std::clamp(Index, 0, NatalDataMax))].Dsex;
    vcl::TColor back = sex == 1 ? s.SEXCOLORf : sex == 2 ? s.SEXCOLORn : s.SEXCOLORm;
    vcl::TColor text = sex == 1 ? s.SEXCOLORft : sex == 2 ? s.SEXCOLORnt : s.SEXCOLORmt;
    // A focused line takes the settings' focus colours. A selected line that is not focused swaps
    // its back and text colours.
    if (State.Contains(vcl::odFocused)) {
        back = s.SEXCOLORc;
        text = s.SEXCOLORct;
    } else if (State.Contains(vcl::odSelected)) {
        std::swap(back, text);
    }
    vcl::TCanvas* c = ListBox2->Canvas;
    c->Brush->Color = back;
    c->Font->Color = text;
    c->FillRect(Rect);
    c->TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c->TextHeight("漢") + 1) / 2, ListBox2->Items->Strings[Index]);
}

void TForm94::Button1Click(vcl::TObject*)
{
    // Toggles between the two file-list layouts and rebuilds the list, which resets the columns.
    NatalFileViewType = !NatalFileViewType;
    NatalFileView();
}

void TForm94::Button2Click(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    // Without a current file entry the record view type stays as it is.
    if (i < 0)
        return;
    NatalDataViewType = !NatalDataViewType;
    // The file is read again only when its list line has text.
    if (!ListBox1->Items->Strings[i]().empty())
        NatalDataView();
}

void TForm94::Button3Click(vcl::TObject*)
{
    // Cancel. ModalResult 1 ends ShowModal; CoisNatalData then returns the current record with
    // Dcan false.
    ResultType = false;
    ModalResult = 1;
}

void TForm94::Button4Click(vcl::TObject*)
{
    // Works from the program folder set in CoisNatalData and goes back to it afterwards.
    rtl::ChDir(CurrentDirP);
    const int h = ComboBox2->ItemIndex;
    // Index 0 and the empty entries mean no history line.
    const std::string historyLine = h > 0 ? ComboBox2->Items->Strings[h]() : std::string();
    // The choice stands even where a file could not be written; what was not is told.
    TNotWritten notWritten;
    if (!historyLine.empty()) {
        // When parsing the history line fails, AcceptedRecord stays the empty record set just
        // above.
        if (NatalDataHistoryChoice(historyLine, &notWritten)) {
            ResultType = true;
            // the person of the history line, not the one the record list happens to show
            AcceptedRecord = NatalDataRecord{};
            (void)ParseNatalLineNative(historyLine, vmqxBaseSettei.ddu, AcceptedRecord);
        }
    } else {
        std::vector<int32_t> selected;
        for (int i = 0; i < ListBox2->Items->Count; ++i)
            if (ListBox2->Selected[i])
                selected.push_back(i);
        const std::vector<int32_t> lines =
            NatalDataChosenLines(selected, ListBox2->ItemIndex, NatalDataFastCois, maxnatnumber);
        // When nothing is chosen, the warning is shown but the dialog still closes below, without
        // a result.
        if (lines.empty()) {
            vcl::MessageDlgPos(Text(96), vcl::mtWarning, vcl::mbOK, 0, -1, -1);
        } else if (NatalDataHandOver(lines, &notWritten)) {
            // The remembered file is the one whose records were listed, also when the file
            // list has no current entry after a folder change.
            (void)NatalDataFileChoisWrite(FullFolder(n.DDirectory) + n.DFileName, ListBox2->ItemIndex, &notWritten);
            ResultType = true;
            // The first chosen line is the one returned to the caller.
            AcceptedRecord = BornData[static_cast<size_t>(lines.front())];
        }
    }
    if (const std::string told = notWritten.Text(); !told.empty())
        vcl::MessageDlg(told, vcl::mtWarning, vcl::mbOK);
    rtl::ChDir(CurrentDirP);
    // Closes in every case, whether or not a choice was accepted.
    ModalResult = 1;
}

void TForm94::Button5Click(vcl::TObject*)
{
    // The maintenance dialog runs from the program folder.
    rtl::ChDir(CurrentDirP);
    (void)TEV64vmqxcommC2::MenteNatalData();
    // Files may have been made, renamed or deleted: the file list is rebuilt in any case.
    const std::string folder = FullFolder(n.DDirectory.empty() ? vmqxBaseSettei.NATALDATA : n.DDirectory);
    // Setting a different folder rebuilds the file list through DirectoryListBox1Change; for the
    // same folder the list is rebuilt here.
    if (rtl::IncludeTrailingSlash(DirectoryListBox1->Directory()) != folder)
        DirectoryListBox1->Directory = folder;
    else
        NatalFileView();
    n.DDirectory = Folder();
    SelectFileEntry(n.DFileName);
    // Reads the remembered file again, since its records may have changed.
    NatalDataView();
}

void TForm94::Button6Click(vcl::TObject*)
{
    const int32_t caption = NatalFileSortStep(ColumnToSortA, ColumnToSortB);
    // A negative result leaves the caption as it is; the list is re-sorted either way.
    if (caption >= 0)
        Button6->Caption = Text(caption);
    NatalFileView();
}

void TForm94::Button7Click(vcl::TObject*)
{
    // Goes back to the birth-data folder and forgets the file and record. The record list is left
    // as it was.
    DirectoryListBox1->Directory = FullFolder(vmqxBaseSettei.NATALDATA);
    n.DDirectory = Folder();
    n.DFileName.clear();
    n.DlistIndex = -1;
    ListBox1->ItemIndex = -1;
}

void TForm94::Button8Click(vcl::TObject*)
{
    // Cycles through 0 to 10, eleven orders, back to 0. NatalSortCaption must hold eleven entries.
    sorttype = sorttype >= 10 ? 0 : sorttype + 1;
    Button8->Caption = std::string(NatalSortCaption[static_cast<size_t>(sorttype)]);
    NatalDataView();
}

void TForm94::Button9Click(vcl::TObject*)
{
    // Restores a normal 640 by 400 window with a 195-pixel left pane; the position stays.
    WindowState = vcl::wsNormal;
    Width = 640;
    Height = 400;
    Panel2->Width = 195;
}

void TForm94::ComboBox1Change(vcl::TObject*)
{
    const int i = ComboBox1->ItemIndex;
    // Index 0 is the heading.
    if (i <= 0)
        return;
    const std::string path = ComboBox1->Items->Strings[i];
    if (path.empty())
        return;
    // Folder and name are taken apart. If the file is gone from that folder, CurrentFile is empty
    // and no records are listed.
    DirectoryListBox1->Directory = rtl::ExtractFilePath(path);
    n.DDirectory = Folder();
    SelectFileEntry(rtl::ExtractFileName(path));
    n.DFileName = CurrentFile();
    n.DlistIndex = -1;
    NatalDataView();
    ListBox2->ItemIndex = -1;
}

void TForm94::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    // Stored as 2 for maximized, 1 for minimized, 0 otherwise. CoisNatalData restores only 2.
    const int state = WindowState == vcl::wsMaximized ? 2 : WindowState == vcl::wsMinimized ? 1 : 0;
    // Order of the saved values: width, height, top, left, pane width, pane height, state.
    // CoisNatalData reads them back by these indices.
    const TWindowGeometry g{Width(), Height(), Top(), Left(), Panel2->Width(), Panel2->Height(), state};
    if (const std::string told = GeometryFileCloseText(FullFolder(vmqxBaseSettei.SYSTEMDAT) + SelectionGeometryFileName, g);
        !told.empty())
        vcl::MessageDlg(told, vcl::mtWarning, vcl::mbOK);
    // Returns to the program folder after the geometry file has been written.
    rtl::ChDir(CurrentDirP);
}

NatalDataRecord CoisNatalData(bool MultiSelect)
{
    NatalDataRecord result{};
    const std::string program = ProgramFolder();
    CurrentDir = program;
    CurrentDirP = program;
    // Clears all choice state left by an earlier call before the settings are read.
    NatalDataFastCois = 0;
    n = NatCois{};
    result.Dcan = false;
    ResultType = false;
    // Starts with an empty hand-over, so a cancelled call hands nothing over.
    SetChosenHandOver({});
    ColumnToSortB = 0;
    rtl::ChDir(program);
    (void)TEV64vmqxcommA1::UseBaseSettings(vmqxBaseSettei);
    const std::string systemDat = FullFolder(vmqxBaseSettei.SYSTEMDAT);
    (void)TEV64vmqxcommA1::LanguageDataRead(systemDat + "langu/TEV64common." + vmqxBaseSettei.LANGUAGES, LanguageDataStr);

    // The form is freed at the end, or in the handler when an exception is thrown.
    std::unique_ptr<TForm94> form;
    try {
        form = std::make_unique<TForm94>(vcl::Application);
        TForm94& f = *form;
        f.Caption = Text(80) + VersionText;
        const std::pair<vcl::TButton*, int> captions[] = {
            {f.Button1, 82}, {f.Button7, 81}, {f.Button6, 85}, {f.Button9, 93}, {f.Button2, 83},
            {f.Button8, 181}, {f.Button5, 84}, {f.Button3, 2}, {f.Button4, 4},
        };
        for (const auto& [b, t] : captions)
            b->Caption = Text(t);
        f.ListBox2->MultiSelect = MultiSelect;

        const std::string geometry = systemDat + SelectionGeometryFileName;
        if (rtl::FileExists(geometry)) {
            TWindowGeometry g{};
            // A value of 0 or less keeps the constructor's value; for example, a saved top of 0
            // leaves the form centred.
            if (GeometryFileRead(geometry, g)) {
                if (g[0] > 0) f.Width = g[0];
                if (g[1] > 0) f.Height = g[1];
                if (g[2] > 0) f.Top = g[2];
                if (g[3] > 0) f.Left = g[3];
                if (g[4] > 0) f.Panel2->Width = g[4];
                if (g[6] == 2) f.WindowState = vcl::wsMaximized;
            } else {
                f.Width = 640;
                f.Height = 400;
                f.Panel2->Width = 204;
            }
        }
        rtl::ChDir(program);

        // A history file that cannot be taken lists nothing, and the dialog says why (a folder,
        // a device or a pipe under its name too: it is there, unreadable, not missing).
        std::string historyFault;
        // True for anything at that path, not only a regular file.
        const auto present = [&program](const char* name) {
            return TEV64vmqxcommA1::IsAnythingAt(program + name);
        };
        // A history of this process that its file could not take is listed in place of the file.
        const auto listed = [&program](const char* name, TNatalHistoryKind kind, TEV64vmqxcommA1::THandOverCheck& check) {
            // A history that this process could not write comes first and is listed without
            // checking the file.
            const std::optional<TNatalHistory> unwritten = NatalHistoryNotWritten(program + name);
            check = TEV64vmqxcommA1::THandOverCheck{};
            if (unwritten) {
                check.Fault = TEV64vmqxcommA1::THandOverFault::None;
                return *unwritten;
            }
            check = NatalHistoryCheck(program + name, kind);
            return check.Fault == TEV64vmqxcommA1::THandOverFault::None ? NatalHistoryRead(program + name) : TNatalHistory{};
        };
        const bool filesUnwritten = NatalHistoryNotWritten(program + FileHistoryFileName).has_value();
        // Histories are listed only when the setting is 0. The record history is looked at only
        // when a file history is present or unwritten; otherwise both headings stay empty.
        if (vmqxBaseSettei.NATALMEMRint == 0 && (present(FileHistoryFileName) || filesUnwritten)) {
            TEV64vmqxcommA1::THandOverCheck filesCheck;
            const TNatalHistory files = listed(FileHistoryFileName, TNatalHistoryKind::Files, filesCheck);
            // At most twelve lines fit after the heading in the thirteen entries.
            for (size_t i = 0; i < files.size(); ++i)
                f.ComboBox1->Items->Strings[static_cast<int>(i) + 1] = files[i];
            historyFault = NatalHistoryFaultText(filesCheck, TNatalHistoryKind::Files);
            f.ComboBox1->Items->Strings[0] = Text(161);
            if (present(RecordHistoryFileName) || NatalHistoryNotWritten(program + RecordHistoryFileName)) {
                TEV64vmqxcommA1::THandOverCheck recordsCheck;
                const TNatalHistory records = listed(RecordHistoryFileName, TNatalHistoryKind::Records, recordsCheck);
                for (size_t i = 0; i < records.size(); ++i)
                    f.ComboBox2->Items->Strings[static_cast<int>(i) + 1] = records[i];
                const std::string recordsFault = NatalHistoryFaultText(recordsCheck, TNatalHistoryKind::Records);
                if (!recordsFault.empty())
                    historyFault += (historyFault.empty() ? "" : "\n\n") + recordsFault;
                f.ComboBox2->Items->Strings[0] = Text(162);
            }
        }
        f.ComboBox1->ItemIndex = 0;
        f.ComboBox2->ItemIndex = 0;

        // In forget mode the last choice gives its folder and no file; a damaged last choice
        // gives the birth-data folder, and the dialog says why.
        TEV64vmqxcommA1::THandOverCheck lastChoice;
        // n takes folder, file and record index from the last choice. The fault is told before the
        // history fault.
        n = NatalDataFileChoisRead(lastChoice);
        f.TellOnce(LastChoiceFaultText(lastChoice));
        f.TellOnce(historyFault);
        const std::string start = FullFolder(n.DDirectory);
        // Same pattern as in Button5Click: a folder change rebuilds the list itself.
        if (rtl::IncludeTrailingSlash(f.DirectoryListBox1->Directory()) != start)
            f.DirectoryListBox1->Directory = start;
        else
            f.NatalFileView();
        n.DDirectory = f.Folder();
        f.SelectFileEntry(n.DFileName);
        f.NatalDataView();
        // Checked against the list's lines again after NatalDataView.
        if (n.DlistIndex >= 0 && n.DlistIndex < f.ListBox2->Items->Count)
            f.ListBox2->ItemIndex = n.DlistIndex;

        f.ShowModal();

        const int i = f.ListBox2->ItemIndex;
        // The current record is taken when it lies inside the records read; otherwise the result
        // stays empty.
        if (i >= 0 && i < maxnatnumber)
            result = BornData[static_cast<size_t>(i)];
        result.Dcan = false;
        form.reset();
    } catch (const std::exception&) {
        form.reset();
        vcl::MessageDlgPos(Text(94), vcl::mtWarning, vcl::mbOK, 0, -1, -1);
    }
    rtl::ChDir(program);
    // An accepted choice replaces the current record with AcceptedRecord and sets Dcan true.
    if (ResultType) {
        result = AcceptedRecord;
        result.Dcan = true;
    }
    return result;
}

}  // namespace TEV64vmqxcommC1
