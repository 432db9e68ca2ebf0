#pragma once
// The shortcut editor of the full horoscope program, TForm702 ("メニュー　ショートカット設定"):
// the 177 commands with their keys on the left (a key pressed on a command's row gives it that
// key and takes the key from every other command), every key the editor accepts with the command
// holding it on the right. 決定書込 applies the table to the chart window's menu and writes the
// shortcut file; 初期値に戻す reads the factory file and applies it at once; 中止 leaves the file
// and the menu as they are.
#include <array>
#include <functional>
#include <string>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ702shortcut {

/// The command titles the editor lists (built by form702SetCaption).
extern std::array<std::string, 177> menuitemsTi;

/// What setshotcut does: sets the chart window's menu items from the shortcut table. The chart
/// window installs it; without it the editor changes only the table and the file.
extern std::function<void()> ApplyShortcutsToMenu;
/// Applies the shortcut table to the chart window's menu.
void setshotcut();

class TForm702 : public vcl::TForm {
public:
    explicit TForm702(vcl::TComponent* Owner);

    vcl::TPanel* Panel1 = nullptr;         // bottom: the buttons
    vcl::TButton* Button1 = nullptr;       // 決定書込
    vcl::TButton* Button2 = nullptr;       // 中　　止
    vcl::TButton* Button3 = nullptr;       // 初期値に戻す
    vcl::TStringGrid* StringGrid1 = nullptr;  // commands and their keys
    vcl::TStringGrid* StringGrid2 = nullptr;  // keys and their commands

    /// Captions and hints from the language texts, and menuitemsTi.
    void form702SetCaption();
    /// Fills both grids from menuitemsTi and the shortcut table.
    void setform();

    void StringGrid1KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void StringGrid1DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);
    void StringGrid2DrawCell(vcl::TObject* Sender, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State);

private:
    void DrawCell(vcl::TStringGrid* grid, int ACol, int ARow, vcl::TRect Rect, vcl::TGridDrawState State,
                  bool highlightSelected);
    /// Widens the title column when a title is wider than it.
    void FitTitleColumn();
};

}  // namespace TEV64nptKZ702shortcut
