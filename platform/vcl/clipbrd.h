#pragma once
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/vcl/property.h"

namespace vcl {

enum : int { CF_TEXT = 1, CF_BITMAP = 2, CF_UNICODETEXT = 13 };

/// The desktop clipboard: text and pictures.
class TClipboard {
public:
    TClipboard();
    TProperty<std::string> AsText;
    /// Puts a picture on the clipboard.
    void Assign(const TGraphic* graphic);
    /// Copies the clipboard's picture into a bitmap; false when it holds none.
    bool GetBitmap(TBitmap* bitmap) const;
    [[nodiscard]] bool HasFormat(int format) const;
    void Clear();
};

[[nodiscard]] TClipboard* Clipboard();

}  // namespace vcl
