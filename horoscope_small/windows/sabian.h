#pragma once
// The Sabian list of the one-wheel program: the full program's list window TForm998 with this
// program's captions, filled with the 360 Sabian texts read from this program's system folder.
#include <array>
#include <cstdint>
#include <string>

#include "horoscope/tools/windows/form998.h"

namespace TEV64horon998sabian {

/// The 360 texts, one per degree; loaded by SabiantxtFileRead.
extern std::array<std::string, 360> sabiantxt;
extern bool SabianLoaded;

/// Loads sabiantxt from BaseSettei.SYSTEMDAT "sabian." + LANGUAGES (else "sabian.txt").
/// @throws rtl::EInOutError when the file cannot be opened or read (sabiantxt unchanged)
void SabiantxtFileRead();

/// Fills a list window for degree (0..359): this program's captions, the 360 texts (loaded when
/// not yet), the line before the degree on top (line 0 for degree 0), the degree's line selected.
void FillSabianList(TEV64nptKZ998sabian::TForm998& form, int32_t degree);

/// The main window's double click: nothing for degree -1, else the list window shown modally.
void Image1DblClick(int32_t degree);

}  // namespace TEV64horon998sabian
