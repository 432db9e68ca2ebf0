/*
 * Runs the place list dialog. CoisNatPoData resets the level nesting, reads the base settings and
 * texts, builds TForm97, shows it modally and returns NatdataTemp. NatPoDataRead fills the list
 * box with a header row 0 followed by one row per entry of the current level's file, so list row r
 * always stands for NatPoData[r - 1]. Clicks, double clicks and Enter go up from row 0, open a
 * sub-list entry, or show or accept a place. Accepting by row, by OK or from the map writes
 * NatdataTemp with Dcan true and closes with mrOk, while cancel clears Dcan.
 */
#include "dialogs/TEV64vmqxcommD1.h"

#include <memory>

#include <QDir>
#include <QString>

#include "core/coordinates.h"
#include "dialogs/TEV64vmqxcommD2.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/io_messages.h"

namespace TEV64vmqxcommD1 {

using namespace TEV64vmqxcommA1;

TNatPoDataTable NatPoData;
int32_t maxnPointnumber = 0;
TPlaceLevels PlaceLevels;
// These three names are references bound to the fields of PlaceLevels, so writing through them
// changes the same nesting that PlaceLevelUp and PlaceLevelDown work on.
std::array<std::string, MaxPlaceDepth + 1>& natpointdatafilename = PlaceLevels.Names;
int32_t& natpointdatafileDepth = PlaceLevels.Depth;
std::array<int32_t, MaxPlaceDepth + 1>& natpointdatafileDepthnumber = PlaceLevels.Rows;
NatPoDataRecord NatdataTemp;
bool NatPoDataViewType = false;
// Starts in decimal degrees, and the choice outlives the dialog because nothing resets it at
// entry.
bool CheckSyousu = true;
std::string FormCaption;
UvmqxBaseSettei vmqxSetteiD;
LanguageDataString LanguageDataStr;
std::string CurrentDir;

namespace {

// Every relative path read afterwards depends on the working folder. A folder that cannot be
// entered raises an I/O error naming it instead of reading from the wrong place.
void ChangeToProgramFolder()
{
    if (!QDir::setCurrent(QString::fromStdString(CurrentDir)))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::PathNotFound, CurrentDir);
}

// Labels are 40 by 18; callers widen them when needed, as with Label5.
vcl::TLabel* NewLabel(vcl::TWinControl* parent, const char* caption, int left, int top)
{
    auto* l = new vcl::TLabel(parent);
    l->SetBounds(left, top, 40, 18);
    l->Caption = caption;
    return l;
}

vcl::TEdit* NewEdit(vcl::TWinControl* parent, int left, int top, int width)
{
    auto* e = new vcl::TEdit(parent);
    e->SetBounds(left, top, width, 22);
    return e;
}

vcl::TButton* NewButton(vcl::TWinControl* parent, const char* caption, int left, int top)
{
    auto* b = new vcl::TButton(parent);
    b->SetBounds(left, top, 92, 26);
    b->Caption = caption;
    return b;
}

}  // namespace

// The panel at the bottom holds the coordinate, name and remark edits and the five buttons, and
// the list fills the rest. Tab order puts the data view, map, cancel and OK buttons first.
TForm97::TForm97(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form97";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poScreenCenter;
    ClientWidth = 692;
    ClientHeight = 480;
    Constraints->MinWidth = 640;
    Constraints->MinHeight = 300;
    Font->Name = "ＭＳ ゴシック";

    Panel1 = new vcl::TPanel(this);
    Panel1->Align = vcl::alBottom;
    Panel1->Height = 92;
    Panel1->BevelOuter = vcl::bvNone;
    Label1 = NewLabel(Panel1, "緯度", 8, 10);
    Edit1 = NewEdit(Panel1, 48, 6, 110);
    Label2 = NewLabel(Panel1, "経度", 168, 10);
    Edit2 = NewEdit(Panel1, 208, 6, 110);
    Label5 = NewLabel(Panel1, "(-SW)00.000'", 328, 10);
    Label5->Width = 110;
    Label3 = NewLabel(Panel1, "地名", 8, 38);
    Edit3 = NewEdit(Panel1, 48, 34, 270);
    Label4 = NewLabel(Panel1, "備考", 8, 66);
    Edit4 = NewEdit(Panel1, 48, 62, 270);
    Button5 = NewButton(Panel1, "小数表示", 440, 4);
    Button4 = NewButton(Panel1, "データ表示", 340, 60);
    Button3 = NewButton(Panel1, "マップ入力", 440, 60);
    Button2 = NewButton(Panel1, "中　止", 540, 32);
    Button1 = NewButton(Panel1, "決　定", 540, 60);
    Button4->TabOrder = 0;
    Button3->TabOrder = 1;
    Button2->TabOrder = 2;
    Button1->TabOrder = 3;

    ListBox1 = new vcl::TListBox(this);
    ListBox1->Align = vcl::alClient;
    ListBox1->Font->Height = -16;
    // The Japanese glyphs fill their whole em, so rows of the font's own height let neighbouring
    // names touch: each row gets two pixels more above and below the text.
    ListBox1->Style = vcl::lbOwnerDrawFixed;
    // Worked example: with text 16 pixels high, each row is 20 pixels high.
    ListBox1->ItemHeight = ListBox1->Canvas->TextHeight("漢") + 4;
    ListBox1->OnDrawItem = [this](vcl::TWinControl* c, int i, vcl::TRect r, vcl::TOwnerDrawState st) {
        ListBox1DrawItem(c, i, r, st);
    };
    ListBox1->OnClick = [this](vcl::TObject* s) { ListBox1Click(s); };
    ListBox1->OnDblClick = [this](vcl::TObject* s) { ListBox1DblClick(s); };
    ListBox1->OnKeyDown = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { ListBox1KeyDown(s, k, sh); };

    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](vcl::TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](vcl::TObject* s) { Button5Click(s); };
    // The list has focus at opening, so Enter and Backspace reach ListBox1KeyDown at once.
    ActiveControl = ListBox1;
}

// The text is centred vertically in the row. For example, a 20-pixel row with 16-pixel text draws
// the text 2 pixels below the row's top.
void TForm97::ListBox1DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState)
{
    // the list has set the colours of a selected or plain row on its canvas
    vcl::TCanvas* c = ListBox1->Canvas;
    c->FillRect(Rect);
    const std::string& text = (*ListBox1->Items)[Index];
    c->TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c->TextHeight(text)) / 2, text);
}

// Rereads the current level's file from disk each time. A read failure is shown but the list is
// still filled with the maxnPointnumber entries the reader left. Row 0 is blank at the top level
// and shows text 163 on deeper levels.
void TForm97::NatPoDataRead()
{
    const std::string name = natpointdatafilename[static_cast<size_t>(natpointdatafileDepth)];
    ChangeToProgramFolder();
    const std::string path = PlaceListPath(vmqxSetteiD.SYSTEMDAT, name, vmqxSetteiD.LANGUAGES);
    TPlaceListCheck check;
    if (PlaceListRead(path, NatPoData, maxnPointnumber, check) != 0)
        vcl::ShowMessage(vmqxSetteiD.SYSTEMDAT + name + LanguageDataStr[166]);

    // One name width over all entries keeps the coordinate columns of the data view aligned.
    const int32_t width = PlaceNameWidth(NatPoData, maxnPointnumber);
    ListBox1->Items->Clear();
    ListBox1->Items->Add(natpointdatafileDepth == 0 ? std::string("  ") : LanguageDataStr[163]);
    for (int32_t i = 0; i < maxnPointnumber; ++i) {
        const NatPoDataRecord& e = NatPoData[static_cast<size_t>(i)];
        ListBox1->Items->Add(NatPoDataViewType ? PlaceDataRow(e, width, CheckSyousu) : e.Dnat);
    }
    // The names-only view spreads its rows into as many columns as the client height requires,
    // header row included. The data view keeps a single column (0).
    ListBox1->Columns = NatPoDataViewType ? 0 : PlaceListColumns(maxnPointnumber + 1, ListBox1->ClientHeight, ListBox1->EffectiveItemHeight());
    ChangeToProgramFolder();
    // A damaged list is told once while the dialog is open, not at every view switch or return.
    const std::string fault = PlaceListFaultText(check);
    if (!fault.empty() && told_.insert(fault).second)
        vcl::MessageDlg(fault, vcl::mtWarning, vcl::mbOK);
}

void TForm97::Form97SetCaption()
{
    Caption = LanguageDataStr[149] + " Ver. 10.00";
    Button3->Caption = LanguageDataStr[154];
    Button4->Caption = LanguageDataStr[155];
    Label1->Caption = LanguageDataStr[150];
    Label2->Caption = LanguageDataStr[151];
    Label3->Caption = LanguageDataStr[152];
    Label4->Caption = LanguageDataStr[153];
}

void TForm97::Form97SetCaption2()
{
    Button1->Caption = LanguageDataStr[4];
    Button2->Caption = LanguageDataStr[2];
    // Caption 156 is shown while decimal degrees are on and 160 otherwise, the same choice
    // Button5Click makes.
    Button5->Caption = LanguageDataStr[CheckSyousu ? 156 : 160];
}

// PlaceLevelUp returns the row remembered for the level returned to. A negative row or one beyond
// the new list leaves the selection as the reload set it.
void TForm97::LevelUp()
{
    const int32_t row = PlaceLevelUp(PlaceLevels);
    NatPoDataRead();
    if (row >= 0 && row < ListBox1->Items->Count) ListBox1->ItemIndex = row;
}

// row is a list row of at least 1, so the entry is NatPoData[row - 1]. PlaceLevelDown gets the
// entry's Dnay and the row, and a false result keeps the current list.
void TForm97::LevelDown(int32_t row)
{
    const NatPoDataRecord& e = NatPoData[static_cast<size_t>(row - 1)];
    // The level tables end at level 10: a deeper sub-list is not opened.
    if (!PlaceLevelDown(PlaceLevels, e.Dnay, row)) return;
    NatPoDataRead();
}

// Coordinates are written in the format CheckSyousu selects at this moment.
void TForm97::ShowPlace(int32_t row)
{
    const NatPoDataRecord& e = NatPoData[static_cast<size_t>(row - 1)];
    Edit3->Text = e.Dnat;
    Edit4->Text = e.Dnay;
    Edit1->Text = CoordinateText(e.Dlat, CheckSyousu);
    Edit2->Text = CoordinateText(e.Dlon, CheckSyousu);
}

void TForm97::AcceptRow(int32_t row)
{
    NatdataTemp = NatPoData[static_cast<size_t>(row - 1)];
    NatdataTemp.Dcan = true;
    ModalResult = vcl::mrOk;
}

// ItemIndex is -1 with no selection, which the range check rejects. A plain place is only shown
// here, and accepting it needs a double click, Enter or OK.
void TForm97::ListBox1Click(vcl::TObject*)
{
    const int32_t row = ListBox1->ItemIndex;
    if (row < 0 || row > maxnPointnumber) return;
    if (row == 0) {
        LevelUp();
        return;
    }
    if (IsSubList(NatPoData[static_cast<size_t>(row - 1)])) {
        LevelDown(row);
        return;
    }
    Edit1->Clear();
    Edit2->Clear();
    Edit3->Clear();
    Edit4->Clear();
    ShowPlace(row);
}

// Row 0 is excluded, so a double click never goes up. A sub-list entry shows warning 159 instead
// of being opened or accepted.
void TForm97::ListBox1DblClick(vcl::TObject*)
{
    const int32_t row = ListBox1->ItemIndex;
    if (row < 1 || row > maxnPointnumber) return;
    if (IsSubList(NatPoData[static_cast<size_t>(row - 1)])) {
        vcl::MessageDlg(LanguageDataStr[159], vcl::mtWarning, vcl::mbOK);
        return;
    }
    AcceptRow(row);
}

// Both keys first store the current row as this level's remembered row. Backspace goes up from any
// row, including -1. Enter does what a click does, except that it accepts a plain place instead of
// only showing it.
void TForm97::ListBox1KeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    const int32_t row = ListBox1->ItemIndex;
    if (Key == vcl::VK_BACK) {
        natpointdatafileDepthnumber[static_cast<size_t>(natpointdatafileDepth)] = row;
        LevelUp();
    } else if (Key == vcl::VK_RETURN) {
        if (row < 0 || row > maxnPointnumber) return;
        natpointdatafileDepthnumber[static_cast<size_t>(natpointdatafileDepth)] = row;
        if (row == 0) LevelUp();
        else if (IsSubList(NatPoData[static_cast<size_t>(row - 1)])) LevelDown(row);
        else AcceptRow(row);
    }
}

// Both texts must be non-empty, readable by chachstr60 and within latitude and longitude range, or
// the warning is shown and the dialog stays open. The record is built longitude first, then
// latitude, name and remark.
void TForm97::Button1Click(vcl::TObject*)
{
    double lat = 0, lon = 0;
    const std::string latText = rtl::Trim(std::string(Edit1->Text));
    const std::string lonText = rtl::Trim(std::string(Edit2->Text));
    if (latText.empty() || lonText.empty() || !chachstr60(latText, lat) || !chachstr60(lonText, lon) ||
        !TEV64vmqxcommA1::IsLatitude(lat) || !TEV64vmqxcommA1::IsLongitude(lon)) {
        vcl::MessageDlg(LanguageDataStr[159], vcl::mtWarning, vcl::mbOK);
        return;
    }
    NatdataTemp = NatPoDataRecord{lon, lat, Edit3->Text, Edit4->Text, true};
    ModalResult = vcl::mrOk;
}

void TForm97::Button2Click(vcl::TObject*)
{
    NatdataTemp.Dcan = false;
    ModalResult = vcl::mrCancel;
}

// A map dialog closed without accepting leaves this dialog open and NatdataTemp unchanged. An
// accepted point closes this dialog with the map's name and remark.
void TForm97::Button3Click(vcl::TObject*)
{
    const NatPoDataRecord point = TEV64vmqxcommD2::CoisNatPoMap(FormCaption);
    if (!point.Dcan) return;
    NatdataTemp = NatPoDataRecord{point.Dlon, point.Dlat, point.Dnat, point.Dnay, true};
    ModalResult = vcl::mrOk;
}

// The list file is reread in the other view, and focus is returned to the list afterwards.
void TForm97::Button4Click(vcl::TObject*)
{
    ListBox1->Visible = false;
    NatPoDataViewType = !NatPoDataViewType;
    NatPoDataRead();
    ListBox1->Visible = true;
    ListBox1->SetFocus();
}

// Each edit whose text parses is rewritten in the new format, and a text that does not parse stays
// as typed. Example: a latitude read as 35.5 is rewritten in degrees and minutes when switching
// away from decimal.
void TForm97::Button5Click(vcl::TObject*)
{
    CheckSyousu = !CheckSyousu;
    Button5->Caption = LanguageDataStr[CheckSyousu ? 156 : 160];
    Label5->Caption = CheckSyousu ? "(-SW)00.000" : "(-SW)60?60?";
    for (vcl::TEdit* edit : {Edit1, Edit2}) {
        const std::string text = rtl::Trim(std::string(edit->Text));
        double value = 0;
        if (!text.empty() && chachstr60(text, value)) edit->Text = CoordinateText(value, CheckSyousu);
    }
}

// A trailing "/" is dropped unless the folder is "/" itself, so "/opt/app/" becomes "/opt/app".
// NatdataTemp.Dcan is cleared first, so closing the window without OK or a list choice returns
// Dcan false. The texts are read before the captions and the list are set up, since both use
// LanguageDataStr.
NatPoDataRecord CoisNatPoData(const std::string& title)
{
    const std::string folder = vcl::Application ? vcl::Application->ProgramFolder : std::string();
    CurrentDir = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    ChangeToProgramFolder();
    (void)UseBaseSettings(vmqxSetteiD);
    PlaceLevelsReset(PlaceLevels);
    // Stays a default record when the try block throws.
    NatPoDataRecord result;
    NatdataTemp.Dcan = false;
    try {
        std::unique_ptr<TForm97> form(new TForm97(vcl::Application));
        (void)LanguageDataRead(vmqxSetteiD.SYSTEMDAT + "langu/TEV64common." + vmqxSetteiD.LANGUAGES, LanguageDataStr);
        form->Caption = title;
        form->Form97SetCaption2();
        form->Form97SetCaption();
        form->NatPoDataRead();
        form->ShowModal();
        result = NatdataTemp;
    } catch (const std::exception& e) {
        // The failure itself (a list file that cannot be read names its path and what to do)
        // follows the program's text.
        vcl::MessageDlg(LanguageDataStr[157] + "\n" + rtl::ExceptionText(e), vcl::mtWarning, vcl::mbOK);
    }
    // Runs whether or not a failure was caught, so the caller always gets back the program folder.
    ChangeToProgramFolder();
    return result;
}

}  // namespace TEV64vmqxcommD1
