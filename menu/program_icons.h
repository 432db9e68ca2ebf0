#pragma once
#include <string>

#include "platform/vcl/graphics.h"

namespace TEV64vmqxvmq {

/// How a slot's program is drawn.
enum class TIconKind { Empty, Known, Generic, Missing };

/// The kind of icon for a slot: Empty without fname, Missing when `path` names no executable
/// file, Known for a program of the suite (by its file name, any letter case), else Generic.
[[nodiscard]] TIconKind IconKindOf(const std::string& fname, const std::string& path);

/// Draws the icon of a slot at 24 x 24 on a canvas: a tile with the program's mark for the
/// suite's programs (its symbol or its first character), a small window for other programs, a
/// red cross over the greyed mark or the window when the file is missing, the button face for an
/// empty slot.
void DrawProgramIcon(vcl::TCanvas* Canvas, const std::string& fname, const std::string& path);

}  // namespace TEV64vmqxvmq
