#pragma once
// The world map dialog: a longitude and latitude picked with a click on one of 70 map pages.
#include <array>
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/map_page.h"
#include "platform/vcl/vcl.h"

namespace TEV64vmqxcommD2 {

using TEV64vmqxcommA1::NatPoDataRecord;

class TForm98;

/// The point chosen: set by a click on the map (Dcan false), Dcan set by OK; returned.
extern NatPoDataRecord MapR;
/// The point under the mouse pointer.
extern NatPoDataRecord MapT;
/// The georeference of the page shown.
extern double mapPX, mapPY, mapOX, mapOY;
/// The row of pages on the page buttons, 0 to 6.
extern int32_t MaplineNumber;
/// The window of the current call.
extern TForm98* Form98;
/// The unit's common texts, read at every call.
extern TEV64vmqxcommA1::LanguageDataString LanguageDataStr;
/// The program folder, without a trailing "/".
extern std::string CurrentDir;

class TForm98 : public vcl::TForm {
public:
    explicit TForm98(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;  // the point under the pointer
    vcl::TStaticText* StaticText2 = nullptr;  // the point clicked
    vcl::TButton* Button20 = nullptr;  // OK
    vcl::TButton* Button21 = nullptr;  // cancel
    vcl::TButton* Button22 = nullptr;  // previous row of pages
    vcl::TButton* Button23 = nullptr;  // next row of pages
    /// Button0 ... Button9, the pages of the row shown.
    std::array<vcl::TButton*, 10> PageButton{};

    /// Loads page n. @return 0 its georeference was read; 1 the page has no usable georeference
    int32_t ReadPlaces2(int32_t n);
    void Places2TitleView();
    void MapbottonDraw(int32_t row);
    void Form98SetCaption();
    void Form98SetCaption2();
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Image1Click(vcl::TObject* Sender);
    void Button20Click(vcl::TObject* Sender);
    void Button21Click(vcl::TObject* Sender);
    void Button22Click(vcl::TObject* Sender);
    void Button23Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void PageButtonClick(int32_t k);

    /// The page shown, and whether its georeference could be read.
    int32_t Page = 0;
    bool PageUsable = false;
    /// A point was clicked on the page shown in this call: only then can OK accept it.
    bool PointClicked = false;
};

/// Runs the map dialog with the title given; returns the clicked point (empty name and remark)
/// with Dcan true when the user accepted it, else MapR as it stands with Dcan false.
[[nodiscard]] NatPoDataRecord CoisNatPoMap(const std::string& title);

}  // namespace TEV64vmqxcommD2
