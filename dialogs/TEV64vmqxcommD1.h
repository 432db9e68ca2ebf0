#pragma once
// The place list dialog: a place picked from the nested place lists, typed in, or taken from the
// world map.
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/place_list.h"
#include "platform/vcl/vcl.h"

namespace TEV64vmqxcommD1 {

/// The entries of the list shown, in file order.
extern TNatPoDataTable NatPoData;
/// Entries read into NatPoData.
extern int32_t maxnPointnumber;
/// The nesting of the lists; the three names below are its fields.
extern TPlaceLevels PlaceLevels;
/// Per level, the list's file name relative to the system-data folder, without extension.
extern std::array<std::string, MaxPlaceDepth + 1>& natpointdatafilename;
/// The current level, 0 the top list.
extern int32_t& natpointdatafileDepth;
/// Per level, the row remembered for it; never reset.
extern std::array<int32_t, MaxPlaceDepth + 1>& natpointdatafileDepthnumber;
/// The place that accepting and cancelling fill and the entry routine returns.
extern NatPoDataRecord NatdataTemp;
/// false: names only; true: names with coordinates and remark.
extern bool NatPoDataViewType;
/// true: coordinates in decimal degrees; false: in degrees and minutes.
extern bool CheckSyousu;
/// The window title handed to the map dialog.
extern std::string FormCaption;
/// The base settings, read at every entry (the map dialog reads into it too).
extern TEV64vmqxcommA1::UvmqxBaseSettei vmqxSetteiD;
/// The unit's common texts.
extern TEV64vmqxcommA1::LanguageDataString LanguageDataStr;
/// The program folder, without a trailing "/".
extern std::string CurrentDir;

class TForm97 : public vcl::TForm {
public:
    explicit TForm97(vcl::TComponent* Owner);

    vcl::TListBox* ListBox1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;  // latitude
    vcl::TEdit* Edit2 = nullptr;  // longitude
    vcl::TEdit* Edit3 = nullptr;  // place name
    vcl::TEdit* Edit4 = nullptr;  // remark
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TButton* Button1 = nullptr;  // OK
    vcl::TButton* Button2 = nullptr;  // cancel
    vcl::TButton* Button3 = nullptr;  // map
    vcl::TButton* Button4 = nullptr;  // data view
    vcl::TButton* Button5 = nullptr;  // decimal / degrees and minutes

    void NatPoDataRead();
    void Form97SetCaption();
    void Form97SetCaption2();
    void ListBox1Click(vcl::TObject* Sender);
    void ListBox1DblClick(vcl::TObject* Sender);
    void ListBox1KeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ListBox1DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);

private:
    std::set<std::string> told_;  // the damaged lists told since the dialog opened
    void LevelUp();
    void LevelDown(int32_t row);
    void ShowPlace(int32_t row);
    void AcceptRow(int32_t row);
};

/// Runs the place list; returns the chosen place with Dcan true, or NatdataTemp's last place with
/// Dcan false.
[[nodiscard]] NatPoDataRecord CoisNatPoData(const std::string& title);

}  // namespace TEV64vmqxcommD1
