#pragma once
// The interpretation hint window of the full horoscope program, TForm999 of the unit
// TEV64nptKZ999help: a picture of short texts about the chart point or house that the chart's
// pop-up menu was opened on, in one of nine modes (HintKind): 0 the point's aspects, 1..6 what the
// point signifies in a domain, 7 the point in its house, 8 the meaning of a house. It reads the
// chart state of pane 1; the texts come from the hint files (horoscope/tools/hints.h).
#include <cstdint>
#include <string>
#include <vector>

#include "horoscope/tools/hints.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ999help {

/// The hint window. Esc closes it; Page Up and Page Down zoom it.
class TForm999 : public vcl::TForm {
public:
    explicit TForm999(vcl::TComponent* Owner);

    vcl::TImage* Image1 = nullptr;

    /// Draws the window for HintKind and PopupPointNumber at the window's size.
    void hintview();
    /// Fills form999str and form999col (their first 101 lines) and Lines with the aspect list of
    /// the chosen point; returns the number of lines minus 1 (-1 for none).
    int32_t aspecthint();
    /// House (1..12, 1..8 for house system 3; -1 none) of the chosen point in pane 1.
    [[nodiscard]] int32_t houseint() const;
    /// Draws aspect line i in its six pieces at y = i x line height.
    void COLORTXTOUT(int32_t i);
    /// Keeps the window on the screen (the desktop's size, or ScreenWidth x ScreenHeight when set).
    void FormPosition();
    void FormResize(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);

    /// Screen size for FormPosition; 0 takes the desktop's.
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    /// The whole aspect list of the last aspecthint (it may be longer than form999str).
    std::vector<THintLine> Lines;
    /// The text lines drawn by the last hintview in modes 1..8.
    std::vector<std::string> TextLines;

private:
    double lineHeight_ = 0;
};

}  // namespace TEV64nptKZ999help
