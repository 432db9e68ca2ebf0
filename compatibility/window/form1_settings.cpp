// The settings tab: orbs and half-sum values, the ten stored sets, the presets and the colour
// grids with the palette that is dragged onto them.
#include "compatibility/window/form1.h"

#include "compatibility/aisyou_files.h"
#include "compatibility/drawing/aisyou_frame.h"
#include "compatibility/window/window_rules.h"
#include "horoscope_small/palette.h"
#include "platform/rtl/numbers.h"

namespace TEV64aisyou1 {

namespace {

// Returns a reference into the settings, so callers write the role's colour through it. The Bad
// case breaks out of the switch, and any number that names no role also reaches the final return,
// so all such indices address BadColor.
int32_t& RoleColour(TAisyouSettings& s, int32_t role)
{
    switch (static_cast<TColourRole>(role)) {
    case TColourRole::Back: return s.BackColor;
    case TColourRole::Line: return s.LineColor;
    case TColourRole::Value: return s.ValueColor;
    case TColourRole::Sign: return s.SignColor;
    case TColourRole::Point: return s.PointColor;
    case TColourRole::Good: return s.GoodColor;
    case TColourRole::Bad: break;
    }
    return s.BadColor;
}

// Background of a field whose value was not taken.
constexpr vcl::TColor RefusedFieldColour = 0xC0C0FF;

// Places of the settings tab's controls (pixels on the tab).
constexpr int RoleGridLeft = 8, RoleGridTop = 28, RoleRowHeight = 26;
// The aspect grid sits below the role grid. The role grid ends at y 223 (28 + 7*27 + 6), and the
// aspect grid starts at 236.
constexpr int AspectGridLeft = 8, AspectGridTop = 236;
// With its 1-pixel lines, the 6x6 palette is 174 pixels wide, so it ends at x 388, left of the
// number fields at 400.
constexpr int PaletteLeft = 214, PaletteTop = 28, PaletteCell = 27;
constexpr int FieldsLeft = 400;
// Room for the grids' frames, so that every cell shows and none scrolls away.
constexpr int GridSlack = 6;

}  // namespace

// Builds every settings-tab control at run time, owned by the form and parented to TabSheet5. The
// handlers are attached only after all three grids exist, because the draw and drop lambdas refer
// to the other grids and edits. SetteiView does nothing until Edit1 exists.
void TForm1::BuildSettingsTab()
{
    // Each helper places one control and wires its handler. Edits are 24 pixels high and buttons
    // 26.
    auto label = [this](int x, int y) {
        auto* l = new vcl::TLabel(this);
        l->Parent = TabSheet5;
        l->Left = x;
        l->Top = y;
        return l;
    };
    auto edit = [this](int x, int y, int w, vcl::TNotifyEvent change) {
        auto* e = new vcl::TEdit(this);
        e->Parent = TabSheet5;
        e->SetBounds(x, y, w, 24);
        e->OnChange = std::move(change);
        return e;
    };
    auto button = [this](int x, int y, int w, vcl::TNotifyEvent click) {
        auto* b = new vcl::TButton(this);
        b->Parent = TabSheet5;
        b->SetBounds(x, y, w, 26);
        b->OnClick = std::move(click);
        return b;
    };

    // Role colours with their colour buttons beside the rows.
    Label24 = label(RoleGridLeft, 8);
    // The role grid has one owner-drawn column of seven rows and no fixed cells. Row r shows the
    // colour of role r.
    StringGrid6 = new vcl::TStringGrid(this);
    StringGrid6->Parent = TabSheet5;
    StringGrid6->ColCount = 1;
    StringGrid6->RowCount = ColourRoleCount;
    StringGrid6->FixedCols = 0;
    StringGrid6->FixedRows = 0;
    StringGrid6->DefaultColWidth = 60;
    StringGrid6->DefaultRowHeight = RoleRowHeight;
    StringGrid6->GridLineWidth = 1;
    StringGrid6->DefaultDrawing = false;
    // The height is 7*(26+1) + 6 = 195, which leaves room for every row, so none has to scroll.
    StringGrid6->SetBounds(RoleGridLeft, RoleGridTop, 60 + GridSlack, ColourRoleCount * (RoleRowHeight + 1) + GridSlack);
    // Row r gets the r-th button, so Button14 serves the Bad row. Button13 belongs to the palette
    // instead. Each lambda captures its own r, which ColourButton passes to RoleColour.
    const std::array<vcl::TButton**, ColourRoleCount> roleButtons{&Button7, &Button8, &Button9, &Button10,
                                                                  &Button11, &Button12, &Button14};
    for (int32_t r = 0; r < ColourRoleCount; ++r) {
        *roleButtons[static_cast<size_t>(r)] =
            button(RoleGridLeft + 70, RoleGridTop + r * (RoleRowHeight + 1), 110,
                   [this, r](vcl::TObject*) { ColourButton(r); });
    }

    // Aspect colours: the glyph row, then the wide and the tight row.
    StringGrid4 = new vcl::TStringGrid(this);
    StringGrid4->Parent = TabSheet5;
    // Column 0 holds the labels and columns 1 to 7 the aspects. Row 0 holds the glyphs, row 1 the
    // wide colours and row 2 the tight ones, matching Band 0 and 1 of AspectColor.
    StringGrid4->ColCount = 8;
    StringGrid4->RowCount = 3;
    StringGrid4->FixedCols = 1;
    StringGrid4->FixedRows = 1;
    StringGrid4->GridLineWidth = 2;
    StringGrid4->DefaultDrawing = false;
    StringGrid4->ColWidths[0] = 62;
    for (int c = 1; c < 8; ++c) StringGrid4->ColWidths[c] = 28;
    StringGrid4->RowHeights[0] = 28;
    StringGrid4->RowHeights[1] = 32;
    StringGrid4->RowHeights[2] = 32;
    // Width: 62 + 7*28 + 8*2 + 6 = 280. Height: 28 + 32 + 32 + 3*2 + 6 = 104.
    StringGrid4->SetBounds(AspectGridLeft, AspectGridTop, 62 + 7 * 28 + 8 * 2 + GridSlack, 28 + 32 + 32 + 3 * 2 + GridSlack);

    // The palette, the only drag source.
    Label37 = label(PaletteLeft, 8);
    // Thirty-six palette cells. With dmAutomatic, pressing on the palette starts a drag. The drop
    // handlers take only drags whose source is this grid.
    StringGrid7 = new vcl::TStringGrid(this);
    StringGrid7->Parent = TabSheet5;
    StringGrid7->ColCount = 6;
    StringGrid7->RowCount = 6;
    StringGrid7->FixedCols = 0;
    StringGrid7->FixedRows = 0;
    StringGrid7->DefaultColWidth = PaletteCell;
    StringGrid7->DefaultRowHeight = PaletteCell;
    StringGrid7->GridLineWidth = 1;
    StringGrid7->DefaultDrawing = false;
    StringGrid7->DragMode = vcl::dmAutomatic;
    // The palette and the role grid both start scrolled to their first cell.
    StringGrid7->TopRow = 0;
    StringGrid7->LeftCol = 0;
    StringGrid6->TopRow = 0;
    StringGrid6->LeftCol = 0;
    // The side is 6*(27+1) + 6 = 174 pixels.
    StringGrid7->SetBounds(PaletteLeft, PaletteTop, 6 * (PaletteCell + 1) + GridSlack, 6 * (PaletteCell + 1) + GridSlack);
    // Under the palette: Button13 replaces palette entry 0, Button6 applies the white preset and
    // Button22 the default preset.
    Button13 = button(PaletteLeft, 206, 80, [this](vcl::TObject* s) { Button13Click(s); });
    Button6 = button(PaletteLeft + 86, 206, 40, [this](vcl::TObject* s) { Button6Click(s); });
    Button22 = button(PaletteLeft + 130, 206, 40, [this](vcl::TObject* s) { Button22Click(s); });

    // Orbs and half sums.
    Label28 = label(FieldsLeft, 8);
    // Each orb or harmonic field has its label on its left. Every keystroke goes through
    // NumberFieldChange, and leaving the field goes through NumberFieldExit.
    Label7 = label(FieldsLeft + 8, 34);
    Edit9 = edit(FieldsLeft + 78, 30, 64, [this](vcl::TObject* s) { Edit9Change(s); });
    Label8 = label(FieldsLeft + 8, 62);
    Edit3 = edit(FieldsLeft + 78, 58, 64, [this](vcl::TObject* s) { Edit3Change(s); });
    Label27 = label(FieldsLeft, 94);
    Label25 = label(FieldsLeft + 8, 120);
    Edit2 = edit(FieldsLeft + 78, 116, 64, [this](vcl::TObject* s) { Edit2Change(s); });
    Label26 = label(FieldsLeft + 8, 148);
    Edit1 = edit(FieldsLeft + 78, 144, 64, [this](vcl::TObject* s) { Edit1Change(s); });
    // The exit handlers are attached once all four edits exist, since each lambda names its edit.
    Edit9->OnExit = [this](vcl::TObject*) { NumberFieldExit(Edit9, TNumberField::WideOrb); };
    Edit3->OnExit = [this](vcl::TObject*) { NumberFieldExit(Edit3, TNumberField::TightOrb); };
    Edit2->OnExit = [this](vcl::TObject*) { NumberFieldExit(Edit2, TNumberField::HalfSumHarmonic); };
    Edit1->OnExit = [this](vcl::TObject*) { NumberFieldExit(Edit1, TNumberField::HalfSumOrb); };

    // The ten stored sets.
    ListBox1 = new vcl::TListBox(this);
    ListBox1->Parent = TabSheet5;
    // Drawn by the window so that each name gets the full height of a kanji line.
    ListBox1->Style = vcl::lbOwnerDrawFixed;
    // The list shows ten rows of 17 pixels; its height of 10*17 + 6 = 176 shows every stored set
    // without scrolling.
    ListBox1->ItemHeight = 17;
    // Fills the row with the highlight or window colour by selection, then writes the set's name 2
    // pixels in from the row's left and 1 down from its top.
    ListBox1->OnDrawItem = [this](vcl::TWinControl*, int index, vcl::TRect rect, vcl::TOwnerDrawState state) {
        vcl::TCanvas* c = ListBox1->Canvas;
        c->Brush->Style = vcl::bsSolid;
        c->Brush->Color = state.Contains(vcl::odSelected) ? vcl::clHighlight : vcl::clWindow;
        c->Font->Color = state.Contains(vcl::odSelected) ? vcl::clHighlightText : vcl::clWindowText;
        c->FillRect(rect);
        c->TextOut(rect.Left + 2, rect.Top + 1, ListBox1->Items->Strings[index]);
    };
    ListBox1->SetBounds(FieldsLeft, 176, 112, 10 * 17 + 6);
    ListBox1->OnClick = [this](vcl::TObject* s) { ListBox1Click(s); };
    // Edit4 edits the name of the selected set; it sits at y 356, just below the list, which ends
    // at 352.
    Edit4 = edit(FieldsLeft, 356, 112, [this](vcl::TObject* s) { Edit4Change(s); });
    // Button40 loads the selected stored set, and Button41 saves it together with the names.
    Button40 = button(FieldsLeft + 118, 176, 70, [this](vcl::TObject* s) { Button40Click(s); });
    Button41 = button(FieldsLeft + 118, 208, 70, [this](vcl::TObject* s) { Button41Click(s); });

    // The draw handlers paint from AisyouSettings and Palette; the grids hold no colours of their
    // own.
    StringGrid6->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rc, vcl::TGridDrawState st) {
        StringGrid6DrawCell(s, c, r, rc, st);
    };
    StringGrid4->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rc, vcl::TGridDrawState st) {
        StringGrid4DrawCell(s, c, r, rc, st);
    };
    StringGrid7->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rc, vcl::TGridDrawState st) {
        StringGrid7DrawCell(s, c, r, rc, st);
    };
    StringGrid7->OnMouseDown = [this](vcl::TObject* s, vcl::TMouseButton b, vcl::TShiftState sh, int x, int y) {
        StringGrid7MouseDown(s, b, sh, x, y);
    };
    StringGrid7->OnMouseMove = [this](vcl::TObject* s, vcl::TShiftState sh, int x, int y) {
        StringGrid7MouseMove(s, sh, x, y);
    };
    // Hovering accepts any source; the drop handlers themselves reject everything that does not
    // come from the palette.
    const auto acceptAll = [](vcl::TObject*, vcl::TObject*, int, int, vcl::TDragState, bool& accept) { accept = true; };
    StringGrid6->OnDragOver = acceptAll;
    StringGrid4->OnDragOver = acceptAll;
    StringGrid6->OnDragDrop = [this](vcl::TObject* s, vcl::TObject* src, int x, int y) {
        StringGrid6DragDrop(s, src, x, y);
    };
    StringGrid4->OnDragDrop = [this](vcl::TObject* s, vcl::TObject* src, int x, int y) {
        StringGrid4DragDrop(s, src, x, y);
    };
}

// viewing_ is held while the texts are written, so the OnChange handlers ignore these writes.
// Without it, each write would be parsed again and recolour a field, and Edit4's write would
// rename the set. The fields' background colours are left as they are. The name is shown only
// while a list row is selected.
void TForm1::SetteiView()
{
    if (!Edit1) return;
    viewing_ = true;
    Edit9->Text = rtl::FloatToStr(AisyouSettings.WideOrb);
    Edit3->Text = rtl::FloatToStr(AisyouSettings.TightOrb);
    Edit2->Text = rtl::FloatToStr(AisyouSettings.HalfSumHarmonic);
    Edit1->Text = rtl::FloatToStr(AisyouSettings.HalfSumOrb);
    const int set = ListBox1->ItemIndex();
    if (set >= 0 && set < SetteiCount) Edit4->Text = AisyouNames[static_cast<size_t>(set)];
    viewing_ = false;
}

// Scrolls each colour grid back to its first movable cell, then hides, shows and invalidates it,
// so every cell is repainted from the current settings. The palette grid is not touched.
void TForm1::ColourGridsView()
{
    for (vcl::TStringGrid* g : {StringGrid6, StringGrid4}) {
        g->TopRow = g->FixedRows();
        g->LeftCol = g->FixedCols();
        g->Hide();
        g->Show();
        g->Invalidate();
    }
}

// Runs on each keystroke. A text that is taken goes straight into AisyouSettings. Example: typing
// "18" sets the orb to 18, and then "18x" is refused, which keeps 18 and turns the field pink.
void TForm1::NumberFieldChange(vcl::TEdit* edit, TNumberField field)
{
    // A text that is not taken leaves the setting as it was, and the field shows so.
    if (viewing_) return;
    const bool taken = TakeNumberField(AisyouSettings, field, edit->Text());
    edit->Color = taken ? vcl::clWindow : RefusedFieldColour;
}

// The text is tested on a copy, so leaving the field never changes the settings. Only a refused
// text triggers SetteiView, which rewrites all four fields from the values in force; this field's
// colour is then cleared and the warning shown.
void TForm1::NumberFieldExit(vcl::TEdit* edit, TNumberField field)
{
    // Left holding a text it did not take, the field says why and shows the value in force again.
    if (TAisyouSettings probe = AisyouSettings; viewing_ || TakeNumberField(probe, field, edit->Text())) return;
    SetteiView();
    edit->Color = vcl::clWindow;
    vcl::MessageDlg(NumberFieldMessage(field), vcl::mtWarning, vcl::mbOK);
}

// Each OnChange handler binds one edit to its field.
void TForm1::Edit9Change(vcl::TObject*) { NumberFieldChange(Edit9, TNumberField::WideOrb); }
void TForm1::Edit3Change(vcl::TObject*) { NumberFieldChange(Edit3, TNumberField::TightOrb); }
void TForm1::Edit2Change(vcl::TObject*) { NumberFieldChange(Edit2, TNumberField::HalfSumHarmonic); }
void TForm1::Edit1Change(vcl::TObject*) { NumberFieldChange(Edit1, TNumberField::HalfSumOrb); }

// The dialog opens on the role's current colour; cancelling it keeps that colour. The grids are
// refreshed either way.
void TForm1::ColourButton(int32_t role)
{
    int32_t& colour = RoleColour(AisyouSettings, role);
    ColorDialog1->Color = colour;
    if (ColorDialog1->Execute()) colour = ColorDialog1->Color;
    ColourGridsView();
}

// Only palette entry 0 can be replaced; a cancelled dialog changes nothing.
void TForm1::Button13Click(vcl::TObject*)
{
    if (!ColorDialog1->Execute()) return;
    Palette[0] = ColorDialog1->Color;
    StringGrid7->Invalidate();
}

// SetteiView rewrites the texts without touching background colours, so Edit2's refused-value
// colour is cleared here by hand.
void TForm1::Button6Click(vcl::TObject*)
{
    AisyouSetteiWhite();
    SetteiView();
    Edit2->Color = vcl::clWindow;
    ColourGridsView();
}

// Same refresh as the white preset, after applying the default settings.
void TForm1::Button22Click(vcl::TObject*)
{
    AisyouSetteiDefault();
    SetteiView();
    Edit2->Color = vcl::clWindow;
    ColourGridsView();
}

// Only shows the set's name; the set's values are loaded by Button40. viewing_ keeps Edit4Change
// from writing the name back.
void TForm1::ListBox1Click(vcl::TObject*)
{
    const int set = ListBox1->ItemIndex();
    if (set < 0 || set >= SetteiCount) return;
    viewing_ = true;
    Edit4->Text = AisyouNames[static_cast<size_t>(set)];
    viewing_ = false;
}

// Renames the selected set both in AisyouNames and in the list, then selects the row again. With
// no row selected, typing renames nothing.
void TForm1::Edit4Change(vcl::TObject*)
{
    if (viewing_) return;
    const int set = ListBox1->ItemIndex();
    if (set < 0 || set >= SetteiCount) return;
    AisyouNames[static_cast<size_t>(set)] = Edit4->Text();
    ListBox1->Items->Strings[set] = Edit4->Text();
    ListBox1->ItemIndex = set;
}

// AisyouSetteiRead replaces AisyouSettings with the stored set; the grids and fields are then
// redrawn. Edit2 turns pink when the stored harmonic was refused.
void TForm1::Button40Click(vcl::TObject*)
{
    const int set = ListBox1->ItemIndex();
    if (set < 0 || set >= SetteiCount) return;
    const TSetteiRead read = AisyouSetteiRead(set);
    ColourGridsView();
    SetteiView();
    Edit2->Color = read.HarmonicRefused ? RefusedFieldColour : vcl::clWindow;
}

// The results of both writes are discarded, so a failed save shows no message here.
void TForm1::Button41Click(vcl::TObject*)
{
    const int set = ListBox1->ItemIndex();
    if (set < 0 || set >= SetteiCount) return;
    (void)AisyouNameWrite();
    (void)AisyouSetteiWrite(set);
}

// Remembers the last palette entry under the pointer; positions between or outside cells keep the
// previous entry.
void TForm1::StringGrid7MouseMove(vcl::TObject*, vcl::TShiftState, int X, int Y)
{
    const int32_t entry = TEV64horon001::PaletteEntryAt(X, Y);
    if (entry >= 0) HoverIndex = entry;
}

// A press outside any cell leaves HoverIndex and DraggedColour as they were, so a later drop
// carries the colour picked before.
void TForm1::StringGrid7MouseDown(vcl::TObject* Sender, vcl::TMouseButton, vcl::TShiftState, int X, int Y)
{
    const int32_t entry = TEV64horon001::PaletteEntryAt(X, Y);
    if (entry < 0) return;
    HoverIndex = entry;  // the pointer stands on the pressed cell
    DraggedColour = Palette[static_cast<size_t>(entry)];
    StringGrid7StartDrag(Sender);  // the palette drags automatically from the press
}

// Copies the colour only while HoverIndex names an existing palette entry.
void TForm1::StringGrid7StartDrag(vcl::TObject*)
{
    if (HoverIndex >= 0 && HoverIndex < static_cast<int32_t>(Palette.size()))
        DraggedColour = Palette[static_cast<size_t>(HoverIndex)];
}

// Example: a drop at Y 60 gives row 2 and sets ValueColor to the dragged colour.
void TForm1::StringGrid6DragDrop(vcl::TObject*, vcl::TObject* Source, int, int Y)
{
    if (Source != StringGrid7) return;
    const int32_t row = RoleGridDropRow(Y);
    if (row < 0) return;
    RoleColour(AisyouSettings, row) = DraggedColour;
    ColourGridsView();
}

// Example: a drop at X 100, Y 70 gives aspect 1, band 1 and sets that aspect's tight colour.
void TForm1::StringGrid4DragDrop(vcl::TObject*, vcl::TObject* Source, int X, int Y)
{
    if (Source != StringGrid7) return;
    const auto drop = AspectColourDropAt(X, Y);
    if (!drop) return;
    AisyouSettings.AspectColor[static_cast<size_t>(drop->Aspect)][static_cast<size_t>(drop->Band)] = DraggedColour;
    ColourGridsView();
}

// The grid has one column, so only the row picks the colour.
void TForm1::StringGrid6DrawCell(vcl::TObject*, int, int ARow, vcl::TRect Rect, vcl::TGridDrawState)
{
    if (ARow < 0 || ARow >= ColourRoleCount) return;
    vcl::TCanvas* c = StringGrid6->Canvas;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = RoleColour(AisyouSettings, ARow);
    c->FillRect(Rect);
}

// Fixed and selected cells get the grid's fixed colour. All other cells get the chart background,
// so each glyph is previewed on the colour it will be drawn on. In column 0, the label rows show
// their cell text at size 14, centred vertically by the height of a full-width letter. Columns 1
// to 7 show the aspect glyph at size 17, centred: black in row 0, and in
// AspectColor[aspect][ARow-1] in the wide and tight rows.
void TForm1::StringGrid4DrawCell(vcl::TObject*, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State)
{
    vcl::TCanvas* c = StringGrid4->Canvas;
    c->Brush->Style = vcl::bsSolid;
    const bool onFixed = ARow == 0 || ACol == 0 || State.Contains(vcl::gdSelected);
    c->Brush->Color = onFixed ? StringGrid4->FixedColor() : static_cast<vcl::TColor>(AisyouSettings.BackColor);
    c->FillRect(Rect);
    c->Brush->Style = vcl::bsClear;
    if (ACol == 0) {
        if (ARow == 0) return;
        c->Font->Size = 14;
        c->Font->Color = vcl::clBlack;
        c->TextOut(Rect.Left + 4, Rect.Top + (Rect.Height() - c->TextHeight("Ｗ")) / 2, StringGrid4->Cells[ACol][ARow]);
        return;
    }
    const int aspect = ACol - 1;
    if (aspect < 0 || aspect > 6) return;
    const std::string glyph = AisyouAspectGlyph(aspect);
    c->Font->Size = 17;
    c->Font->Color = ARow == 0 ? vcl::clBlack
                               : static_cast<vcl::TColor>(
                                     AisyouSettings.AspectColor[static_cast<size_t>(aspect)][static_cast<size_t>(ARow - 1)]);
    c->TextOut(Rect.Left + (Rect.Width() - c->TextWidth(glyph)) / 2, Rect.Top + (Rect.Height() - c->TextHeight(glyph)) / 2,
               glyph);
}

// A cell that maps to no palette entry is left unpainted.
void TForm1::StringGrid7DrawCell(vcl::TObject*, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState)
{
    const int32_t entry = TEV64horon001::PaletteEntryOfCell(ACol, ARow);
    if (entry < 0 || entry >= static_cast<int32_t>(Palette.size())) return;
    vcl::TCanvas* c = StringGrid7->Canvas;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = Palette[static_cast<size_t>(entry)];
    c->FillRect(Rect);
}

}  // namespace TEV64aisyou1
