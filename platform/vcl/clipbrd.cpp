/*
 * Wraps the application's Qt clipboard: text goes through the AsText getter and setter, pictures
 * through Assign and GetBitmap, and HasFormat maps three format codes onto the MIME data's text
 * and image checks. Clipboard returns one function-local static instance, built on first call.
 */
#include "platform/vcl/clipbrd.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/vcl/qtglue.h"

namespace vcl {

TClipboard::TClipboard()
    : AsText([] { return S(QApplication::clipboard()->text()); },
             [](const std::string& v) { QApplication::clipboard()->setText(Q(v)); })
{
}

void TClipboard::Assign(const TGraphic* graphic)
{
    if (graphic) QApplication::clipboard()->setImage(graphic->ToImage());
}

bool TClipboard::GetBitmap(TBitmap* bitmap) const
{
    const QImage img = QApplication::clipboard()->image();
    // Null bitmap and empty clipboard both report false, leaving the bitmap untouched.
    if (img.isNull() || !bitmap) return false;
    bitmap->SetImage(img);
    return true;
}

bool TClipboard::HasFormat(int format) const
{
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return false;
    if (format == CF_BITMAP) return m->hasImage();
    if (format == CF_TEXT || format == CF_UNICODETEXT) return m->hasText();
    // Any other format code reports false, as does a clipboard with no MIME data.
    return false;
}

void TClipboard::Clear() { QApplication::clipboard()->clear(); }

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
