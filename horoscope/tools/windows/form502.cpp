/*
 * Shows an ephemeris table for chosen points, starting at a given moment and stepping by a fixed
 * interval. The constructor builds a control band of fields, six point lists and a two-data switch
 * above a picture. The redisplay button, the switch, point-list changes, F1 to F3 and each resize
 * lead to TENMONREKIview. That handler writes the fields and lists into the shared chart state,
 * sets the window width the table needs, fills the global LastTable and draws the texts that
 * TableLayout places. N1Click copies a table built from LastTable, so it repeats the last
 * drawing's moments.
 */
#include "horoscope/tools/windows/form502.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/timescale.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/tools/windows/chart_link.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ502TENMONRK {

// The setup of the last drawn table, which the copy command starts from. Before any drawing it
// holds whatever TTableSetup starts with.
TTableSetup LastTable;
TForm502* Form502 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(rtl::Trunc(x)); }

// Sign and Val map to their chart colours; every other colour is drawn in the line colour.
vcl::TColor ColourOf(TTextColour c)
{
    switch (c) {
    case TTextColour::Sign: return chart::ChartColor.Sign;
    case TTextColour::Val: return chart::ChartColor.Val;
    default: return chart::ChartColor.Line;
    }
}

// Each field is 21 pixels high and is owned and parented by the form.
vcl::TEdit* NewEdit(vcl::TForm* owner, const char* name, int x, int y, int w)
{
    auto* e = new vcl::TEdit(owner);
    e->Name = name;
    e->Parent = owner;
    e->SetBounds(x, y, w, 21);
    return e;
}

}  // namespace

TForm502::TForm502(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form502";
    Caption = "天文暦";
    Position = vcl::poMainFormCenter;
    Font->Name = TableFontName;
    Font->Height = -12;
    ClientWidth = 358;
    ClientHeight = 573;
    KeyPreview = true;  // the keys act wherever the focus is

    // The control band: start and interval on the first line, the point lists and the
    // declination switch on the second.
    Edit1 = NewEdit(this, "Edit1", 2, 2, 72);
    Edit2 = NewEdit(this, "Edit2", 76, 2, 58);
    Label2 = new vcl::TLabel(this);
    Label2->Name = "Label2";
    Label2->Parent = this;
    Label2->Caption = "間隔";
    Label2->SetBounds(138, 5, 28, 15);
    Edit3 = NewEdit(this, "Edit3", 168, 2, 36);
    Edit4 = NewEdit(this, "Edit4", 206, 2, 52);
    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = this;
    Button1->Caption = "再表示";
    Button1->SetBounds(262, 1, 46, 23);
    Button1->OnClick = [this](vcl::TObject* s) { TENMONREKIview(s); };
    Button2 = new vcl::TButton(this);
    Button2->Name = "Button2";
    Button2->Parent = this;
    Button2->Caption = "閉じる";
    Button2->SetBounds(310, 1, 46, 23);
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };

    // Pointers to the six list members, so the loop stores each new list in its own field.
    vcl::TComboBox** lists[ListCount] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6};
    for (int32_t k = 0; k < ListCount; ++k) {
        auto* c = new vcl::TComboBox(this);
        c->Name = "ComboBox" + std::to_string(k + 1);
        c->Parent = this;
        c->Style = vcl::csDropDownList;
        c->Font->Name = TableFontName;
        // Lists sit 44 pixels apart and are 42 wide: the sixth list (k = 5) starts at x = 222.
        c->SetBounds(2 + k * 44, 25, 42, 21);
        // Items 0 to 23 are points 0 to 23 as glyphs, so a list's ItemIndex is the point number.
        for (int32_t p = 0; p < 24; ++p) c->Items->Add(chart::GlyphText(0xE000 + static_cast<char32_t>(p)));
        // Only lists 2 to 6 get 無 as item 24, so the first list cannot be emptied by it.
        if (k > 0) c->Items->Add("無");
        // k is captured by value, so each list reports its own index.
        c->OnChange = [this, k](vcl::TObject*) { PointListChange(k); };
        *lists[k] = c;
    }
    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->Parent = this;
    CheckBox1->Caption = "２データ";
    CheckBox1->SetBounds(270, 26, 86, 19);
    CheckBox1->OnClick = [this](vcl::TObject* s) { TENMONREKIview(s); };

    PopupMenu1 = new vcl::TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    N1 = new vcl::TMenuItem(this);
    N1->Name = "N1";
    N1->Caption = "クリップボードにコピー";
    N1->OnClick = [this](vcl::TObject* s) { N1Click(s); };
    PopupMenu1->Items->Add(N1);

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->SetBounds(0, ControlBand, 358, 573 - ControlBand);
    // The copy menu opens from the picture and from the rest of the form.
    Image1->PopupMenu = PopupMenu1;
    PopupMenu = PopupMenu1;

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](vcl::TObject* s) {
        // A resize (the showing of the window among them) draws the same table again: a fault of
        // the file told already is not told again. The commands and buttons tell it each time.
        const chart::TChartDrawingReads drawing;
        TENMONREKIview(s);
    };
}

void TForm502::Form502SetCaption()
{
    using chart::LanguageDataStr;
    using chart::LanguageDataStr2;
    Caption = LanguageDataStr[266];
    Button1->Caption = LanguageDataStr[268];
    Button2->Caption = LanguageDataStr2[1];
    CheckBox1->Caption = LanguageDataStr[269];
    Label2->Caption = LanguageDataStr[267];
    N1->Caption = LanguageDataStr[270];
}

// Index 0 to 5 gives ComboBox1 to ComboBox6; any other index gives nullptr.
vcl::TComboBox* TForm502::PointList(int32_t k) const noexcept
{
    switch (k) {
    case 0: return ComboBox1;
    case 1: return ComboBox2;
    case 2: return ComboBox3;
    case 3: return ComboBox4;
    case 4: return ComboBox5;
    case 5: return ComboBox6;
    default: return nullptr;
    }
}

void TForm502::PointListChange(int32_t k)
{
    vcl::TComboBox* c = PointList(k);
    // Item 24 exists only in lists after the first, hence the k > 0 test.
    if (k > 0 && c->ItemIndex == 24) c->ItemIndex = -1;  // "無" empties the list
    // The table is drawn only while the first list has a point. While it is empty, changes stay in
    // the lists without a drawing.
    if (ComboBox1->ItemIndex >= 0) TENMONREKIview(c);
}

bool TForm502::ReadFields()
{
    // A field that holds no number is refused: its last value stays and is shown again. The start
    // fields are the real moment they name (30 February is 1 March), and show it.
    bool refused = false;
    TEV64vmqxcommA1::TPackedMoment start;
    // Both start fields are read together against the calendar EPT. On success the moment goes to
    // FDataYYMMDD and FDataHHMMSS.
    if (TEV64vmqxcommA1::ReadTypedMoment(Edit1->Text, Edit2->Text, chart::EPT, start)) {
        chart::FDataYYMMDD = start.Date;
        chart::FDataHHMMSS = start.Time;
    } else {
        refused = true;
    }
    // A start field is rewritten with the stored value when it does not parse or differs from it.
    // A rewrite after a good read does not count as refused.
    for (auto [edit, value] : {std::pair{Edit1, chart::FDataYYMMDD}, std::pair{Edit2, chart::FDataHHMMSS}}) {
        double typed = 0;
        if (!ReadNumberField(edit->Text, typed) || typed != value) edit->Text = rtl::FloatToStr(value);
    }
    struct TField {
        vcl::TEdit* Edit;
        double* Value;
    };
    const TField fields[] = {{Edit3, &chart::TenmonDays}, {Edit4, &chart::TenmonHMS}};
    for (const TField& f : fields) {
        // The interval is read straight into TenmonDays and TenmonHMS. On failure the field shows
        // the kept value again.
        if (!ReadNumberField(f.Edit->Text, *f.Value)) {
            refused = true;
            f.Edit->Text = rtl::FloatToStr(*f.Value);
        }
    }
    return !refused;
}

void TForm502::TENMONREKIview(vcl::TObject*)
{
    // Setting the width below resizes the window, which calls this handler again: a resize
    // that comes at once finds the table being drawn and is let go; one that comes later draws
    // the table again at the width already set, and sets nothing.
    if (inView_) return;
    inView_ = true;
    // The fields are read before anything is drawn, so a refused field is drawn with its last
    // value and the message waits until the end.
    const bool fieldsRead = ReadFields();
    // An empty list stores −1 as its point number.
    for (int32_t k = 0; k < ListCount; ++k) chart::FplanetNumber[static_cast<std::size_t>(k)] = PointList(k)->ItemIndex;

    const int32_t h = std::max(static_cast<int>(ClientHeight) - ControlBand, 1);
    // The text height comes from the picture height: h = 500 gives mfs = 20.
    const int32_t mfs = TruncInt(h / 25.0);
    const int32_t wanted = TableWidth(mfs, ChosenCount(chart::FplanetNumber), CheckBox1->Checked);
    // The width is set only when the table needs more than NarrowestTable and the width differs.
    if (wanted > NarrowestTable && static_cast<int>(Width) != wanted) Width = wanted;
    ++drawCount_;

    const int32_t cw = std::max(static_cast<int>(ClientWidth), 1);
    // ClientWidth is read after any width change, so the picture matches the new width.
    Image1->SetBounds(0, ControlBand, cw, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    if (bitmap->GetWidth() != cw || bitmap->GetHeight() != h) bitmap->SetSize(cw, h);
    // MFS is shared chart state and takes the text height used here.
    chart::MFS = mfs;

    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Name = TableFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = chart::ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = chart::ChartColor.Back;
    c->Rectangle(0, 0, cw + 1, h + 1);
    c->Brush->Style = vcl::bsClear;

    const chart::ChartVal& tab = chart::ChartV[chart::ChartTabNumber];
    // With TransitPlace the transit data's place is used; otherwise the first natal record's place
    // is used.
    const chart::NatalDataRecord& place = TransitPlace ? tab.TData : tab.NData1[0];
    LastTable.DELTA = IntervalSeconds(chart::TenmonDays, chart::TenmonHMS);
    LastTable.FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(chart::FDataYYMMDD, chart::FDataHHMMSS,
                                                         chart::BaseSettei.ddu, chart::EPT);
    LastTable.Lon = place.Dlon;
    LastTable.Lat = place.Dlat;
    LastTable.Points = chart::FplanetNumber;
    LastTable.TwoData = CheckBox1->Checked;
    LastTable.Dg = chart::dg;
    LastTable.ZahyoMode = chart::ZahyoMode;
    LastTable.Precision = chart::DATAoutview;
    LastTable.Sisa = chart::sisa;
    LastTable.Zone = chart::BaseSettei.ddu;
    LastTable.Calendar = chart::EPT;

    // RowsDrawn rows are read from the setup and placed for the text height mfs; drawn_ keeps the
    // placed texts.
    drawn_ = TableLayout(ReadTableRows(LastTable, RowsDrawn), LastTable, mfs);
    for (const TPlacedText& t : drawn_) {
        c->Font->Height = t.FontHeight;
        c->Font->Color = ColourOf(t.Colour);
        c->TextOut(t.X, t.Y, t.Text);
    }
    Image1->Invalidate();
    // The guard is released and the table drawn before any message is shown.
    inView_ = false;
    if (!fieldsRead) vcl::ShowMessage(NotANumberText);
}

void TForm502::N1Click(vcl::TObject*)
{
    // The moments, place and points of the last drawing; the notation as it is now.
    TTableSetup s = LastTable;
    // Only the notation is taken from the present state. The fields are not read again, so a
    // moment typed since the last drawing is not used.
    s.TwoData = CheckBox1->Checked;
    s.Dg = chart::dg;
    s.ZahyoMode = chart::ZahyoMode;
    s.Precision = chart::DATAoutview;
    s.Sisa = chart::sisa;
    // RowsCopied rows go to the clipboard as text.
    vcl::Clipboard()->AsText = TableCopyText(ReadTableRows(s, RowsCopied), s);
}

// Setting ModalResult closes the window when it is shown modally.
void TForm502::Button2Click(vcl::TObject*) { ModalResult = vcl::mrOk; }

void TForm502::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = vcl::mrOk; return;
    case vcl::VK_F1:
    case vcl::VK_F2:
    case vcl::VK_F3:
        // F1, F2 and F3 pass 0, 1 and 2 to the chart window's coordinate handler when one is set;
        // the table is then drawn again.
        if (chart::ChartWindowCoordinates) chart::ChartWindowCoordinates(Key - vcl::VK_F1);
        TENMONREKIview(this);
        return;
    case vcl::VK_PRIOR:
        // Page Up grows both sides by about √2, so a width of 400 becomes 565, and the resize
        // draws again.
        Height = TruncInt(Height * 1.4142);
        Width = TruncInt(Width * 1.4142);
        return;
    case vcl::VK_NEXT:
        // Page Down shrinks by about 1/√2, taking 565 back to 399, only while the window is wider
        // than NarrowestTable.
        if (Width > NarrowestTable) {
            Height = TruncInt(Height * 0.7071);
            Width = TruncInt(Width * 0.7071);
        }
        return;
    default: return;
    }
}

}  // namespace TEV64nptKZ502TENMONRK
