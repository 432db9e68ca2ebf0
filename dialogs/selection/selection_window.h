#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "dialogs/birthdata/birthdata.h"
#include "platform/vcl/vcl.h"

// The birth-data selection dialog: a folder, a birth-data file and its records in one of eleven
// orders; OK hands the chosen person (or several, for a composite) over to the programs.

namespace TEV64vmqxcommC1 {

/// The birth-data selection dialog.
class TForm94 : public vcl::TForm {
public:
    explicit TForm94(vcl::TComponent* Owner);

    vcl::TPanel* Panel3 = nullptr;
    vcl::TDriveComboBox* DriveComboBox1 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TButton* Button6 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TDirectoryListBox* DirectoryListBox1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TListBox* ListBox2 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button5 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TButton* Button9 = nullptr;
    vcl::TSplitter* Splitter1 = nullptr;
    vcl::TSplitter* Splitter2 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TButton* Button7 = nullptr;
    vcl::TButton* Button8 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel6 = nullptr;

    void NatalDataView();
    void NatalFileView();

    void DriveComboBox1Change(vcl::TObject* Sender);
    void DirectoryListBox1Change(vcl::TObject* Sender);
    void ListBox1Click(vcl::TObject* Sender);
    void ListBox1KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ListBox1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void ListBox1DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);
    void ListBox2Click(vcl::TObject* Sender);
    void ListBox2DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button6Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void Button8Click(vcl::TObject* Sender);
    void Button9Click(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);

    /// The folder shown in the folder list, ending in "/".
    [[nodiscard]] std::string Folder() const;
    /// The file of the file list's current entry, empty when none.
    [[nodiscard]] std::string CurrentFile() const;
    /// Makes the file list's entry of that name current (none when it is not listed).
    void SelectFileEntry(const std::string& name);

    /// Shows text in a warning box unless it is empty or was shown already since the dialog
    /// opened (a damaged file read again for another order or view is not told again).
    void TellOnce(const std::string& text);

private:
    int32_t fileColumnChars_ = 0;    // width of a file list column in half-width characters; 0 one column
    int32_t recordColumnChars_ = 0;  // the same for the record list
    std::set<std::string> told_;     // the warnings shown since the dialog opened
    void FitColumns();
};

/// Lets the user choose a person (MultiSelect false) or several for a composite (true) from a
/// birth-data file. The chosen records go to the hand-over file in the program folder, for the
/// other programs, and stay in ChosenHandOver for the caller (all of them, also where the file
/// could not be written). When the user accepted a choice in this call the result is its first
/// record in local time with Dcan true; else the record list's current record (an empty record
/// when there is none) with Dcan false.
[[nodiscard]] NatalDataRecord CoisNatalData(bool MultiSelect);

}  // namespace TEV64vmqxcommC1
