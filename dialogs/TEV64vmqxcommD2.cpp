/*
 * Runs the world map dialog. CoisNatPoMap reads the settings and texts, builds TForm98, shows page
 * 0 and returns MapR after the modal loop. Pages are numbered MapPagesPerRow × row + k. The arrow
 * buttons move MaplineNumber, and the page buttons take their captions from the texts starting at
 * 326. ReadPlaces2 loads a page's picture and its georeference into the shared mapPX to mapOY.
 * Mouse moves turn the pixel into longitude and latitude in MapT, a click copies MapT into MapR
 * and enables OK, and OK sets Dcan.
 */
#include "dialogs/TEV64vmqxcommD2.h"

#include <memory>

#include <QDir>
#include <QString>

#include "dialogs/TEV64vmqxcommD1.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/io_messages.h"

namespace TEV64vmqxcommD2 {

using namespace TEV64vmqxcommA1;
using TEV64vmqxcommD1::vmqxSetteiD;

NatPoDataRecord MapR;
NatPoDataRecord MapT;
double mapPX = 0, mapPY = 0, mapOX = 0, mapOY = 0;
int32_t MaplineNumber = 0;
TForm98* Form98 = nullptr;
LanguageDataString LanguageDataStr;
std::string CurrentDir;

namespace {

// Bundles the shown page's four georeference values for MapPixelToLonLat.
TGeoreference Georeference()
{
    return TGeoreference{mapPX, mapPY, mapOX, mapOY};
}

void ChangeToProgramFolder()
{
    if (!QDir::setCurrent(QString::fromStdString(CurrentDir)))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::ioerr::PathNotFound, CurrentDir);
}

}  // namespace

// With KeyPreview on, Escape reaches FormKeyUp whichever control has focus. A double click on the
// image acts as OK, which accepts only once a click has set PointClicked.
TForm98::TForm98(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form98";
    Caption = "計算地マップ入力";
    BorderStyle = vcl::bsDialog;
    Position = vcl::poScreenCenter;
    ClientWidth = 645;
    ClientHeight = 454;
    KeyPreview = true;
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };

    Image1 = new vcl::TImage(this);
    Image1->SetBounds(0, 0, 645, 400);
    Image1->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) { Image1MouseMove(s, sh, x, y); };
    // The point under the button is taken at the press, so a click without a move before it counts.
    Image1->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton, vcl::TShiftState sh, int x, int y) {
        Image1MouseMove(s, sh, x, y);
    };
    Image1->OnClick = [this](vcl::TObject* s) { Image1Click(s); };
    Image1->OnDblClick = [this](vcl::TObject* s) { Button20Click(s); };

    StaticText1 = new vcl::TStaticText(this);
    StaticText1->SetBounds(4, 404, 200, 20);
    StaticText2 = new vcl::TStaticText(this);
    StaticText2->SetBounds(208, 404, 200, 20);
    Button22 = new vcl::TButton(this);
    Button22->SetBounds(414, 402, 32, 22);
    Button22->Caption = "↑";
    Button22->OnClick = [this](vcl::TObject* s) { Button22Click(s); };
    Button23 = new vcl::TButton(this);
    Button23->SetBounds(448, 402, 32, 22);
    Button23->Caption = "↓";
    Button23->OnClick = [this](vcl::TObject* s) { Button23Click(s); };
    Button21 = new vcl::TButton(this);
    Button21->SetBounds(486, 402, 76, 24);
    Button21->Caption = "中止";
    Button21->OnClick = [this](vcl::TObject* s) { Button21Click(s); };
    Button20 = new vcl::TButton(this);
    Button20->SetBounds(566, 402, 76, 24);
    Button20->Caption = "決定";
    Button20->OnClick = [this](vcl::TObject* s) { Button20Click(s); };
    // Page buttons sit 64 pixels apart from x = 3. Each lambda captures its own k, so button k
    // loads page MapPagesPerRow × MaplineNumber + k.
    for (int32_t k = 0; k < MapPagesPerRow; ++k) {
        auto* b = new vcl::TButton(this);
        b->Name = "Button" + std::to_string(k);
        b->SetBounds(k * 64 + 3, 428, 63, 24);
        b->OnClick = [this, k](vcl::TObject*) { PageButtonClick(k); };
        PageButton[static_cast<size_t>(k)] = b;
    }
    ActiveControl = Button21;
}

int32_t TForm98::ReadPlaces2(int32_t n)
{
    Page = n;
    const std::string picture = MapPagePath(vmqxSetteiD.SYSTEMDAT, n, ".BMP");
    // A missing picture leaves the previous page's image on screen.
    if (rtl::FileExists(picture)) Image1->Picture->LoadFromFile(picture);
    // A point clicked on another page is not one of this page; a page whose georeference cannot
    // be read takes no points at all, rather than reading them with another page's scale.
    PointClicked = false;
    Button20->Enabled = false;
    TGeoreference geo;
    const int32_t read = GeoreferenceRead(MapPagePath(vmqxSetteiD.SYSTEMDAT, n, ".g2"), geo);
    // Only a return of 0 from GeoreferenceRead makes the page usable. Otherwise mouse moves and
    // clicks are ignored and StaticText1 shows text 165.
    PageUsable = read == 0;
    if (PageUsable) {
        mapPX = geo.mapPX, mapPY = geo.mapPY, mapOX = geo.mapOX, mapOY = geo.mapOY;
        StaticText1->Caption = "";
    } else {
        StaticText1->Caption = LanguageDataStr[165];
    }
    StaticText2->Caption = "";
    ChangeToProgramFolder();
    return PageUsable ? 0 : 1;
}

void TForm98::Places2TitleView()
{
    MapbottonDraw(MaplineNumber);
}

// Rows outside 0 to MapPageRows - 1 are ignored. Caption index is 326 + MapPagesPerRow × row + k;
// with 10 pages per row, row 2 and k = 3 give text 349.
void TForm98::MapbottonDraw(int32_t row)
{
    if (row < 0 || row >= MapPageRows) return;
    for (int32_t k = 0; k < MapPagesPerRow; ++k)
        PageButton[static_cast<size_t>(k)]->Caption = LanguageDataStr[static_cast<size_t>(326 + MapPagesPerRow * row + k)];
}

void TForm98::Form98SetCaption()
{
    Caption = LanguageDataStr[170] + " Ver.9.00";
}

void TForm98::Form98SetCaption2()
{
    Button20->Caption = LanguageDataStr[4];
    Button21->Caption = LanguageDataStr[2];
    MapbottonDraw(MaplineNumber);
}

void TForm98::Image1MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    if (!PageUsable) return;
    double lon = 0, lat = 0;
    // A pixel the georeference cannot convert leaves MapT and the shown text unchanged.
    if (!MapPixelToLonLat(Georeference(), X, Y, lon, lat)) return;
    MapT.Dlon = lon;
    MapT.Dlat = lat;
    StaticText1->Caption = MapPointText(lon, lat);
}

void TForm98::Image1Click(vcl::TObject*)
{
    if (!PageUsable) return;
    // Name and remark are empty, and Dcan stays false until OK.
    MapR = NatPoDataRecord{MapT.Dlon, MapT.Dlat, "", "", false};
    StaticText2->Caption = MapPointText(MapR.Dlon, MapR.Dlat);
    PointClicked = true;
    Button20->Enabled = true;
}

void TForm98::Button20Click(vcl::TObject*)
{
    // Does nothing until a point has been clicked on the page now shown.
    if (!PointClicked) return;
    MapR.Dcan = true;
    ModalResult = vcl::mrOk;
}

void TForm98::Button21Click(vcl::TObject*)
{
    MapR.Dcan = false;
    ModalResult = vcl::mrCancel;
}

void TForm98::Button22Click(vcl::TObject*)
{
    MaplineNumber = MapRowUp(MaplineNumber);
    Places2TitleView();
}

void TForm98::Button23Click(vcl::TObject*)
{
    MaplineNumber = MapRowDown(MaplineNumber);
    Places2TitleView();
}

void TForm98::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == vcl::VK_ESCAPE) ModalResult = vcl::mrCancel;
}

// Example with 10 pages per row: row 1 and button 4 load page 14. A failed load is already
// reported in StaticText1.
void TForm98::PageButtonClick(int32_t k)
{
    (void)ReadPlaces2(MapPagesPerRow * MaplineNumber + k);
    Places2TitleView();
}

// Dcan is cleared first, so returning after Escape, cancel or closing the window gives Dcan false.
// result starts as MapR, so a failure still returns Dcan false. Form98 points to the window only
// while it runs, and the row is reset to 0 at each call. The title given overwrites the caption
// set earlier.
NatPoDataRecord CoisNatPoMap(const std::string& title)
{
    const std::string folder = vcl::Application ? vcl::Application->ProgramFolder : std::string();
    CurrentDir = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    ChangeToProgramFolder();
    (void)UseBaseSettings(vmqxSetteiD);
    (void)LanguageDataRead(vmqxSetteiD.SYSTEMDAT + "langu/TEV64common." + vmqxSetteiD.LANGUAGES, LanguageDataStr);
    MapR.Dcan = false;
    NatPoDataRecord result = MapR;
    try {
        std::unique_ptr<TForm98> form(new TForm98(vcl::Application));
        Form98 = form.get();
        MaplineNumber = 0;
        form->Form98SetCaption2();
        form->Form98SetCaption();
        form->MapbottonDraw(0);
        (void)form->ReadPlaces2(0);
        form->Places2TitleView();
        form->Caption = title;
        form->ShowModal();
        result = MapR;
        Form98 = nullptr;
    } catch (const std::exception& e) {
        Form98 = nullptr;
        // The failure itself (a list file that cannot be read names its path and what to do)
        // follows the program's text.
        vcl::MessageDlg(LanguageDataStr[157] + "\n" + rtl::ExceptionText(e), vcl::mtWarning, vcl::mbOK);
    }
    // Restores the program folder whether or not a failure was caught.
    ChangeToProgramFolder();
    return result;
}

}  // namespace TEV64vmqxcommD2
