#pragma once
// Building blocks for forms that make their controls in code: each makes one control, names it,
// places it on its parent and sets the few properties that every caller sets.

#include <initializer_list>
#include <string>

#include "platform/vcl/comctrls.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

namespace vcl {

/// Creates a control of type T owned by owner, named name, on parent at (l, t) with size w × h pixels.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int w, int h)
{
    auto* c = new T(owner);
    c->Name = name;
    c->Parent = parent;
    c->SetBounds(l, t, w, h);
    return c;
}

/// A tab page with its name and caption, added to pages after the pages it already has.
inline TTabSheet* MakeTabSheet(TComponent* owner, TPageControl* pages, const char* name, const char* caption)
{
    auto* s = new TTabSheet(owner);
    s->Name = name;
    s->Caption = caption;
    s->PageControl = pages;
    return s;
}

/// A push button with its caption.
inline TButton* MakeButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int l, int t,
                           int w, int h)
{
    auto* b = Make<TButton>(owner, parent, name, l, t, w, h);
    b->Caption = caption;
    return b;
}

/// A label with its caption; the label sizes itself to the text.
inline TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption, int l,
                         int t)
{
    auto* s = Make<TLabel>(owner, parent, name, l, t, 10, 15);
    s->Caption = caption;
    return s;
}

/// A framed static text with its caption.
inline TStaticText* MakeText(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int l,
                             int t, int w, int h = 18)
{
    auto* s = Make<TStaticText>(owner, parent, name, l, t, w, h);
    s->Caption = caption;
    return s;
}

/// A radio group with its caption and items, in the given number of columns.
inline TRadioGroup* MakeGroup(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int l,
                              int t, int w, int h, std::initializer_list<const char*> items, int columns = 1)
{
    auto* g = Make<TRadioGroup>(owner, parent, name, l, t, w, h);
    g->Caption = caption;
    for (const char* i : items) g->Items->Add(i);
    g->Columns = columns;
    return g;
}

/// A string grid of cols × rows cells that shows all of them at once: grid lines only where
/// lineWidth > 0, scrolled to its first movable cell. Size it with FitGrid once the widths are set.
inline TStringGrid* MakeGrid(TComponent* owner, TWinControl* parent, const char* name, int l, int t, int cols, int rows,
                             int colWidth, int rowHeight, int lineWidth, int fixedCols, int fixedRows)
{
    auto* g = Make<TStringGrid>(owner, parent, name, l, t, 100, 100);
    g->ColCount = cols;
    g->RowCount = rows;
    g->FixedCols = fixedCols;
    g->FixedRows = fixedRows;
    g->DefaultColWidth = colWidth;
    g->DefaultRowHeight = rowHeight;
    g->GridLineWidth = lineWidth;
    g->Options = lineWidth > 0 ? (goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine) : 0u;
    g->TopRow = fixedRows;
    g->LeftCol = fixedCols;
    return g;
}

/// Sizes a grid so that every cell is in view, plus frame pixels for its border.
inline void FitGrid(TStringGrid* g, int frame = 4)
{
    int w = 0, h = 0;
    for (int c = 0; c < g->ColCount(); ++c) w += g->ColWidths[c] + g->GridLineWidth();
    for (int r = 0; r < g->RowCount(); ++r) h += g->RowHeights[r] + g->GridLineWidth();
    g->Width = w + frame;
    g->Height = h + frame;
}

}  // namespace vcl
