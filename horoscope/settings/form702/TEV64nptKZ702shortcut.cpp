/*
 * Builds the menu-shortcut editor dialog and keeps its two grids in step with the shortcut table
 * cs::menuitemsSh. The left grid lists each command as a zero-padded number, its title and its key
 * text; the right grid lists each key from st::menuitemsKey with the title of the command that
 * holds it. The calls run in this order: the constructor lays out the controls, form702SetCaption
 * loads the language texts and menuitemsTi and widens the columns, then setform fills both grids.
 * After that, every key release on the left grid assigns a key and refills both grids. The save
 * button and the factory-reset button go through setshotcut, which calls ApplyShortcutsToMenu only
 * when it has been installed.
 */
#include "horoscope/settings/form702/TEV64nptKZ702shortcut.h"

#include <algorithm>
#include <cstdio>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/settings/shortcuts.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/errors.h"

namespace TEV64nptKZ702shortcut {

namespace cs = TEV64nptKZ001chartnpt;
namespace st = TEV64nptKZ701settei;

// Indexed like cs::menuitemsSh, so that entry i is the title of command i; setform fills the grids
// from its first st::ShortcutCount entries.
std::array<std::string, 177> menuitemsTi;
std::function<void()> ApplyShortcutsToMenu;

void setshotcut()
{
    if (ApplyShortcutsToMenu) ApplyShortcutsToMenu();
}

namespace {
constexpr int TitleColumnWidth = 180;
constexpr int CommandKeyColumnWidth = 94;
constexpr int KeyColumnWidth = 105;
constexpr int KeyTitleColumnWidth = 167;
constexpr int ButtonPanelHeight = 41;
// Room for the grid lines, the frame and the vertical scroll bar beside the columns.
constexpr int GridRoom = 24;
}  // namespace

TForm702::TForm702(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "メニュー　ショートカット設定";
    BorderStyle = vcl::bsSizeable;
    Position = vcl::poScreenCenter;
    // With the default widths this is 180 + 94 + 105 + 167 + 2 * 24 = 594 pixels, one GridRoom for
    // each grid.
    ClientWidth = TitleColumnWidth + CommandKeyColumnWidth + KeyColumnWidth + KeyTitleColumnWidth + 2 * GridRoom;
    ClientHeight = 520;

    Panel1 = new vcl::TPanel(this);
    Panel1->Parent = this;
    Panel1->Align = vcl::alBottom;
    Panel1->Height = ButtonPanelHeight;
    Panel1->BevelOuter = vcl::bvNone;
    Button1 = new vcl::TButton(Panel1);
    Button1->Parent = Panel1;
    Button1->Caption = "決定書込";
    Button1->SetBounds(8, 7, 120, 27);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button2 = new vcl::TButton(Panel1);
    Button2->Parent = Panel1;
    Button2->Caption = "中　　止";
    Button2->SetBounds(136, 7, 120, 27);
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };
    Button3 = new vcl::TButton(Panel1);
    Button3->Parent = Panel1;
    Button3->Caption = "初期値に戻す";
    Button3->SetBounds(264, 7, 140, 27);
    Button3->OnClick = [this](vcl::TObject* s) { Button3Click(s); };

    StringGrid1 = new vcl::TStringGrid(this);
    StringGrid1->Parent = this;
    StringGrid1->Align = vcl::alLeft;
    // The left grid has a fixed width of 180 + 94 + 24 = 298 pixels, and the right grid (alClient)
    // takes whatever is left. FitTitleColumn therefore widens this grid and the form, not the
    // right grid.
    StringGrid1->Width = TitleColumnWidth + CommandKeyColumnWidth + GridRoom;
    StringGrid1->ColCount = 2;
    // Row 0 is the header and command i sits in row i + 1; StringGrid1KeyUp undoes that offset.
    StringGrid1->RowCount = st::ShortcutCount + 1;
    StringGrid1->FixedCols = 1;
    StringGrid1->FixedRows = 1;
    StringGrid1->ColWidths[0] = TitleColumnWidth;
    StringGrid1->ColWidths[1] = CommandKeyColumnWidth;
    // With default drawing off, OnDrawCell must paint every cell, the header included, or it stays
    // blank.
    StringGrid1->DefaultDrawing = false;
    StringGrid1->ShowHint = true;
    StringGrid1->OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { StringGrid1KeyUp(s, k, sh); };
    StringGrid1->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rc, vcl::TGridDrawState d) {
        StringGrid1DrawCell(s, c, r, rc, d);
    };

    StringGrid2 = new vcl::TStringGrid(this);
    StringGrid2->Parent = this;
    StringGrid2->Align = vcl::alClient;
    StringGrid2->ColCount = 2;
    StringGrid2->RowCount = static_cast<int>(st::menuitemsKey.size()) + 1;
    StringGrid2->FixedCols = 0;
    StringGrid2->FixedRows = 1;
    StringGrid2->LeftCol = 0;
    StringGrid2->Col = 0;
    StringGrid2->ColWidths[0] = KeyColumnWidth;
    StringGrid2->ColWidths[1] = KeyTitleColumnWidth;
    StringGrid2->DefaultDrawing = false;
    StringGrid2->ShowHint = true;
    StringGrid2->OnDrawCell = [this](vcl::TObject* s, int c, int r, vcl::TRect rc, vcl::TGridDrawState d) {
        StringGrid2DrawCell(s, c, r, rc, d);
    };
}

void TForm702::form702SetCaption()
{
    const auto& p = cs::LanguageDataStr;
    Caption = p[460];
    Button1->Caption = p[461];
    Button2->Caption = cs::LanguageDataStr2[2];
    Button3->Caption = p[462];
    StringGrid1->Hint = p[437];
    StringGrid2->Hint = p[438];
    // setform prefixes these titles with their numbers, so they must be built before setform runs.
    menuitemsTi = st::ShortcutTitles(p);
    FitTitleColumn();
}

void TForm702::FitTitleColumn()
{
    // The titles join up to three menu texts; the title columns of both grids grow so that none
    // is cut, and the form with them.
    vcl::TCanvas* c = StringGrid1->Canvas;
    c->Font->Assign(*StringGrid1->Font);
    int widest = c->TextWidth(cs::LanguageDataStr[465]);
    for (const std::string& t : menuitemsTi) widest = std::max(widest, c->TextWidth(t));
    // The left title cells carry a "000 " prefix and the right ones do not, hence the two widths.
    // Example: if the widest title is 200 and the prefix is 28, then want1 = max(180, 236) = 236
    // and want2 = max(167, 208) = 208.
    const int want1 = std::max(TitleColumnWidth, widest + c->TextWidth("000 ") + 8);
    // The growth is measured against the current widths. A second call with the same titles
    // therefore grows nothing, and narrower titles shrink the columns no lower than their
    // defaults.
    const int grow1 = want1 - StringGrid1->ColWidths[0];
    const int want2 = std::max(KeyTitleColumnWidth, widest + 8);
    const int grow2 = want2 - StringGrid2->ColWidths[1];
    StringGrid1->ColWidths[0] = want1;
    StringGrid2->ColWidths[1] = want2;
    // The form grows by both amounts but the left grid only by its own; the right grid's extra
    // width comes from alClient.
    ClientWidth = ClientWidth + grow1 + grow2;
    StringGrid1->Width = StringGrid1->Width + grow1;
}

void TForm702::setform()
{
    const auto& p = cs::LanguageDataStr;
    StringGrid1->Cells[0][0] = p[465];
    StringGrid1->Cells[1][0] = p[466];
    StringGrid2->Cells[0][0] = p[466];
    StringGrid2->Cells[1][0] = p[465];
    // Keeps each command's key text so that the right grid can look keys up by text.
    std::array<std::string, 177> texts;
    for (int i = 0; i < st::ShortcutCount; ++i) {
        const auto u = static_cast<size_t>(i);
        char number[16];
        // For example, i = 7 gives "007 ".
        std::snprintf(number, sizeof number, "%03d ", i);
        texts[u] = st::ShortCutToText(cs::menuitemsSh[u]);
        StringGrid1->Cells[0][i + 1] = number + menuitemsTi[u];
        StringGrid1->Cells[1][i + 1] = texts[u];
    }
    for (size_t j = 0; j < st::menuitemsKey.size(); ++j) {
        const int row = static_cast<int>(j) + 1;
        StringGrid2->Cells[0][row] = st::menuitemsKey[j];
        // holder stays empty when no command has the key; when several commands have it, the scan
        // keeps the last one.
        std::string holder;
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == st::menuitemsKey[j]) holder = menuitemsTi[i];
        StringGrid2->Cells[1][row] = holder;
    }
}

void TForm702::StringGrid1KeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState Shift)
{
    // Combines the released key and the Shift, Ctrl and Alt states into one shortcut code.
    const uint16_t s = st::ShortCut(Key, Shift.Contains(vcl::ssShift), Shift.Contains(vcl::ssCtrl),
                                    Shift.Contains(vcl::ssAlt));
    // The selected row minus the header row gives the command index; the header row and
    // out-of-range rows are ignored.
    const int index = StringGrid1->Row - 1;
    if (index < 0 || index >= st::ShortcutCount) return;
    // A key outside the list (or a modifier alone, code 0 when it has no name) assigns nothing;
    // a code other commands hold is taken from them either way.
    if (s != 0) (void)st::AssignShortcutKey(index, s);
    // Both grids are refilled even when nothing was assigned, so the right grid always shows who
    // holds each key.
    setform();
}

void TForm702::Button1Click(vcl::TObject*)
{
    setshotcut();
    try {
        // Only EInOutError is caught here; any other exception leaves this handler.
        st::writeshotcut();
    } catch (const rtl::EInOutError&) {
        // The old file stays whole; the menu keeps the new keys, and the dialog stays open so
        // that the user may try again or leave.
        if (cs::ChartMessage != nullptr) {
            const std::string path = cs::BaseSettei.SYSTEMDAT + cs::ShortcutFileName;
            cs::ChartMessage(path + cs::LanguageDataStr[432] + "\n" + rtl::UnwritableDetail(path, rtl::FailedWriteOf(path)));
        }
        return;
    }
    // The dialog closes only after the file has been written.
    Close();
}

void TForm702::Button2Click(vcl::TObject*) { Close(); }

void TForm702::Button3Click(vcl::TObject*)
{
    cs::TTextDamage damage = cs::TTextDamage::None;
    TEV64vmqxcommA1::TKeyFaults keys;
    (void)st::ReadShortcutFile(st::FactoryShortcutFileName(), damage, keys);
    if (damage != cs::TTextDamage::None && cs::ChartMessage != nullptr)
        cs::ChartMessage(st::FactoryShortcutsDamagedMessage(damage));
    // (a folder under its name or a file that may not be read is named too)
    if (const std::string unreadable = st::FactoryShortcutsUnreadableMessage();
        !unreadable.empty() && cs::ChartMessage != nullptr)
        cs::ChartMessage(unreadable);
    // The report names the factory file with its full path under SYSTEMDAT.
    if (keys.Any() && cs::ChartMessage != nullptr)
        cs::ChartMessage(st::ShortcutKeysMessage(cs::BaseSettei.SYSTEMDAT + st::FactoryShortcutFileName(), keys, true));
    // The factory keys reach the menu at once, but the shortcut file changes only when the save
    // button is used.
    setshotcut();
    setform();
}

void TForm702::DrawCell(vcl::TStringGrid* grid, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State,
                        bool highlightSelected)
{
    vcl::TCanvas* c = grid->Canvas;
    // Fixed cells take FixedColor. Highlight colours are used only when the caller asks for them
    // and the cell is selected.
    if (State.Contains(vcl::gdFixed)) {
        c->Brush->Color = grid->FixedColor;
    } else if (highlightSelected && State.Contains(vcl::gdSelected)) {
        c->Brush->Color = vcl::clHighlight;
        c->Font->Color = vcl::clHighlightText;
    } else {
        c->Brush->Color = grid->Color;
    }
    c->FillRect(Rect);
    // The text starts 2 pixels in from the cell's top-left corner.
    c->TextOut(Rect.Left + 2, Rect.Top + 2, grid->Cells[ACol][ARow]);
    if (State.Contains(vcl::gdFocused)) c->DrawFocusRect(Rect);
}

void TForm702::StringGrid1DrawCell(vcl::TObject*, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State)
{
    // Only the left grid paints its selected cell in highlight colours; the right grid marks the
    // focused cell with the focus rectangle alone.
    DrawCell(StringGrid1, ACol, ARow, Rect, State, true);
}

void TForm702::StringGrid2DrawCell(vcl::TObject*, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State)
{
    DrawCell(StringGrid2, ACol, ARow, Rect, State, false);
}

}  // namespace TEV64nptKZ702shortcut
