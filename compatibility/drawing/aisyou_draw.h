#pragma once
// The compatibility program's four chart drawings (aspect grids, ascendant grid, half sums and
// score) over the class library's canvas, and the drawing frame they share.
#include <cstdint>
#include <string>

#include "core/language.h"
#include "platform/vcl/graphics.h"

namespace TEV64aisyou1 {

/// Drawing frame of the drawing in progress: the layout unit in pixels, the page (or image) size,
/// whether the drawing goes to the printer page, and the print margin in pixels (0 on screen).
extern int32_t Cell, PageWidth, PageHeight, PrintMargin;
/// Set by the print command while a tab is drawn on the printer page.
extern bool Printing;

/// The program's own texts ("langu/TEV64aisyou." + language), read by the window at start-up;
/// the drawings take their headings and the score labels from it.
extern TEV64vmqxcommA1::LanguageDataString LanguageDataStr;

/// The four chart tabs, each drawn completely on `canvas` (the tab image's canvas, or the printer
/// page's while Printing is set) of width by height pixels. AspectGridDraw and AscendantDraw
/// recompute the five position sets first; HalfSumDraw uses them as they stand; ZakyouDraw reads
/// both natal charts again for the score.
void AspectGridDraw(vcl::TCanvas* canvas, int32_t width, int32_t height);
void AscendantDraw(vcl::TCanvas* canvas, int32_t width, int32_t height);
void HalfSumDraw(vcl::TCanvas* canvas, int32_t width, int32_t height);
void ZakyouDraw(vcl::TCanvas* canvas, int32_t width, int32_t height);

}  // namespace TEV64aisyou1
