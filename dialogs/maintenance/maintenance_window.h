#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/birthdata/birthdata.h"
#include "platform/vcl/vcl.h"

// The birth-data maintenance window: birth-data files of a folder and the records of one of them,
// every change written at once through NatalDataWrite, undone by cancel from the backups.

namespace TEV64vmqxcommC2 {

using TEV64vmqxcommA1::NatalDataRecord;

/// The birth-data input dialog that the add and change commands run: it takes the start record
/// (local time, a copy the dialog may change) and returns the edited one, Dcan true only when the
/// user accepted it.
using TNatalDataInput = std::function<NatalDataRecord(NatalDataRecord& start)>;
/// The input dialog in use, TEV64vmqxcommC3::NatalDataIn; while it is empty the two commands say
/// the dialog cannot be opened.
extern TNatalDataInput NatalDataInput;

/// A folder of the base settings or the choice as a full path ending in "/": a relative folder
/// lies under the program folder, an empty one is the program folder itself.
[[nodiscard]] std::string NatalFolderPath(const std::string& folder, const std::string& programFolder);

/// The maintenance window of birth-data files and records.
class TForm95 : public vcl::TForm {
public:
    explicit TForm95(vcl::TComponent* Owner);

    vcl::TButton* Button6 = nullptr;
    vcl::TButton* Button10 = nullptr;
    vcl::TButton* Button11 = nullptr;
    vcl::TButton* Button12 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TSplitter* Splitter1 = nullptr;
    vcl::TListBox* ListBox4 = nullptr;
    vcl::TButton* Button13 = nullptr;
    vcl::TListBox* ListBox3 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button5 = nullptr;
    vcl::TButton* Button7 = nullptr;
    vcl::TButton* Button8 = nullptr;
    vcl::TButton* Button9 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TButton* Button18 = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TButton* Button15 = nullptr;
    vcl::TButton* Button16 = nullptr;
    vcl::TDriveComboBox* DriveComboBox1 = nullptr;
    vcl::TDirectoryListBox* DirectoryListBox1 = nullptr;
    vcl::TStatusBar* StatusBar1 = nullptr;
    vcl::TBevel* Bevel1 = nullptr;
    vcl::TBevel* Bevel2 = nullptr;

    void NatalFileView2();
    void NatalDataView2();
    void Form95SetCaption();
    void Form95SetCaption2();
    void Form95ButtonSet();
    void ButtonEnabl();

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button6Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void Button9Click(vcl::TObject* Sender);
    void Button10Click(vcl::TObject* Sender);
    void Button11Click(vcl::TObject* Sender);
    void Button12Click(vcl::TObject* Sender);
    void Button13Click(vcl::TObject* Sender);
    void Button15Click(vcl::TObject* Sender);
    void Button16Click(vcl::TObject* Sender);
    void Button18Click(vcl::TObject* Sender);
    void DriveComboBox1Change(vcl::TObject* Sender);
    void DirectoryListBox1Change(vcl::TObject* Sender);
    void ListBox3Click(vcl::TObject* Sender);
    void ListBox3DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);
    void ListBox3KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ListBox3MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void ListBox4Click(vcl::TObject* Sender);
    void ListBox4DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);
    void ListBox4DragOver(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y, vcl::TDragState State,
                          bool& Accept);
    void ListBox4DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void ListBox4KeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ListBox4MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

    /// The folder shown in the folder list, ending in "/".
    [[nodiscard]] std::string Folder() const;
    /// The file of the file list's current entry, empty when none.
    [[nodiscard]] std::string CurrentFile() const;
    /// Says in a message box that the file shown is damaged (NatalFileFaultText), or else why it
    /// opened read-only (nothing when it read whole).
    void ReportReadOnly();

private:
    vcl::TPanel* fileButtons_ = nullptr;  // holds the five file commands under the file list
    bool recordFocus_ = false;            // the record list, not the file list, was used last
    int32_t fileColumnChars_ = 0;         // width of a file list column in half-width characters; 0 one column
    int32_t recordColumnChars_ = 0;       // the same for the record list
    void FitColumns();

    void ReRead();
    bool WriteCurrent();
    [[nodiscard]] bool RecordCommandsAllowed() const;
    [[nodiscard]] std::vector<int32_t> SelectedLines() const;
    void ShowStoreCount();
    void SelectFileEntry(const std::string& name);
};

/// Runs the maintenance window modally in the folder of the current choice n (the birth-data
/// folder when there is none) and returns after it has been destroyed. Always 1.
int32_t MenteNatalData();

}  // namespace TEV64vmqxcommC2
