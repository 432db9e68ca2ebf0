/*
 * Turns font, pen and brush settings into Qt drawing on a device or a borrowed painter, and holds
 * bitmap and JPEG pictures. TFont, TPen and TBrush only hold values behind properties. TCanvas
 * reads those values at each drawing call and gives them to the painter. For a painter it opens on
 * its own device, it keeps a record (TCache::TApplied) of what that painter already holds and
 * skips repeated settings. Fonts are kept as Qt fonts in a most-recently-used list, each with a
 * store of measured texts. Code that touches a canvas's image directly must call Release first so
 * the open painter ends. TBitmap owns a QImage and a canvas attached to it; TJPEGImage and
 * TPicture hold pictures without a canvas.
 */
#include "platform/vcl/graphics.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/fonts.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

// ---- TFont ----------------------------------------------------------------------------------

TFont::TFont()
    : Name([this] { return name_; }, [this](const std::string& v) { name_ = v; Changed(); }),
      Height([this] { return height_; }, [this](const int& v) { height_ = v; Changed(); }),
      // points at 96 pixels per inch, the sign as the original platform keeps it
      Size([this] { return static_cast<int>(std::lround(-height_ * 72.0 / ScreenPixelsPerInch)); },
           [this](const int& v) {
               // Size is converted to a negative pixel height. With ScreenPixelsPerInch at 96,
               // Size 9 gives lround(9 * 96 / 72) = 12, so height_ = -12; the getter turns -12
               // back into 9.
               height_ = -static_cast<int>(std::lround(v * double(ScreenPixelsPerInch) / 72.0));
               Changed();
           }),
      Color([this] { return color_; }, [this](const TColor& v) { color_ = v; Changed(); }),
      Style([this] { return style_; }, [this](const TFontStyles& v) { style_ = v; Changed(); }),
      Charset([this] { return charset_; }, [this](const int& v) { charset_ = v; Changed(); }),
      Pitch([this] { return pitch_; }, [this](const TFontPitch& v) { pitch_ = v; Changed(); })
{
}

// Copies every field directly, so OnChange fires once for the whole copy rather than once per
// property.
void TFont::Assign(const TFont& o)
{
    name_ = o.name_;
    height_ = o.height_;
    color_ = o.color_;
    style_ = o.style_;
    charset_ = o.charset_;
    pitch_ = o.pitch_;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) OnChange();
}

// A negative height_ is the character height in pixels and a positive one is the whole cell. The
// family list falls back to the symbol font and then a CJK face for characters the mapped face
// lacks.
QFont TFont::ToQFont() const
{
    QFont f;
    f.setFamilies({Q(MapFontFace(name_)), QString::fromLatin1(SymbolFontFamily),
                   QStringLiteral("Noto Sans CJK JP")});
    // The result is clamped to at least 1 pixel, so a height such as -0.4 rounded to 0 still gives
    // a usable font.
    if (height_ < 0) {
        f.setPixelSize(std::max(1, -height_));
    } else if (height_ > 0 && IsEmBoxFace(f)) {
        f.setPixelSize(height_);  // no internal leading in these faces
    } else if (height_ > 0) {
        // a positive height is the whole cell: take off the internal leading of this face
        QFont probe = f;
        // Measures the cell at 100 px and scales. If ascent plus descent is 117 at 100 px, a
        // height_ of 20 gives lround(20 * 100 / 117) = 17 px.
        probe.setPixelSize(100);
        const QFontMetrics fm(probe);
        const double cell = std::max(1, fm.ascent() + fm.descent());
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(height_ * 100.0 / cell))));
    }
    f.setBold(style_.Contains(fsBold));
    f.setItalic(style_.Contains(fsItalic));
    f.setUnderline(style_.Contains(fsUnderline));
    f.setStrikeOut(style_.Contains(fsStrikeOut));
    if (pitch_ == fpFixed) f.setFixedPitch(true);
    // Glyphs are drawn without antialiasing and fully hinted, so text covers whole pixels as on
    // the original platform.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// ---- TPen, TBrush ---------------------------------------------------------------------------

TPen::TPen()
    : Color([this] { return color_; }, [this](const TColor& v) { color_ = v; }),
      Width([this] { return width_; }, [this](const int& v) { width_ = v; }),
      Style([this] { return style_; }, [this](const TPenStyle& v) { style_ = v; }),
      Mode([this] { return mode_; }, [this](const TPenMode& v) { mode_ = v; })
{
}

// Copies the fields without notification; TPen has no change event.
void TPen::Assign(const TPen& o)
{
    color_ = o.color_;
    width_ = o.width_;
    style_ = o.style_;
    mode_ = o.mode_;
}

TBrush::TBrush()
    : Color([this] { return color_; }, [this](const TColor& v) { color_ = v; }),
      Style([this] { return style_; }, [this](const TBrushStyle& v) { style_ = v; })
{
}

void TBrush::Assign(const TBrush& o)
{
    color_ = o.color_;
    style_ = o.style_;
}

// ---- TCanvas --------------------------------------------------------------------------------

TPixels::TColumn::TPixel& TPixels::TColumn::TPixel::operator=(TColor v)
{
    // Writing a pixel goes through the canvas's SetPixel, which ends its own painter first.
    c_->SetPixel(x_, y_, v);
    return *this;
}
TPixels::TColumn::TPixel::operator TColor() const { return c_->GetPixel(x_, y_); }

// A text converted and measured once in one font.
struct TCanvas::TTextEntry {
    QString Text;
    int Width = 0;
    // the shaped glyphs, made on the first drawing
    bool Shaped = false;
    // Stays empty when the layout produced no valid line; DrawShaped then draws nothing for this
    // text.
    QList<QGlyphRun> Runs;
    qreal Ascent = 0;  // of the laid-out line: the runs' base line lies this far below their top
};

// The Qt font of one font state (the colour is not part of it), built once.
struct TCanvas::TFontEntry {
    // Name, Height, Style and Pitch together are the key CurrentFont matches against the canvas's
    // TFont.
    std::string Name;
    int Height = 0;
    uint32_t Style = 0;
    TFontPitch Pitch = fpDefault;
    // The FontSetRevision at which Texts were measured; CurrentFont clears Texts when the revision
    // has moved on.
    unsigned FontSet = 0;
    QFont Font;
    QFontMetrics Metrics;
    TCellMetrics Cell;
    // Keyed by the caller's std::string text; Measured clears the whole map once it holds
    // KeptTexts entries.
    std::unordered_map<std::string, TTextEntry> Texts;

    explicit TFontEntry(const TFont& f)
        : Name(f.Name()), Height(f.Height()), Style(f.Style().Bits), Pitch(f.Pitch()),
          FontSet(FontSetRevision()), Font(f.ToQFont()), Metrics(Font), Cell(CellMetrics(Font))
    {
    }
};

struct TCanvas::TCache {
    // recent font states, the most recently used first
    std::vector<std::unique_ptr<TFontEntry>> Fonts;

    // What the own painter holds; reset whenever the painter is made or ended.
    struct TApplied {
        // PenOfText marks a pen that ApplyFont set to the text colour, so the next ApplyPen must
        // set the real pen even if the colours match.
        enum TPenKind { PenUnknown, PenNone, PenOfPen, PenOfText } PenKind = PenUnknown;
        TColor PenColor = clNone;
        int PenWidth = 0;
        TPenStyle PenStyle = psSolid;
        bool BrushKnown = false;
        TColor BrushColor = clNone;
        TBrushStyle BrushStyle = bsSolid;
        // Compared by address only. CurrentFont clears it when that entry is evicted, so a new
        // entry created at the same address is not taken as already set.
        const TFontEntry* Font = nullptr;
        // Starts at -1 so the first ApplyComposition on a new painter always sets the mode.
        int Composition = -1;  // QPainter::CompositionMode, -1 unknown
    } Applied;
    // Raster composition modes are only used when this is true; on other devices the pen mode
    // falls back to plain drawing.
    bool RasterDevice = false;  // the own painter draws on an image (raster operations work)
};

namespace {
// A handful of faces and sizes take turns in a chart or a list; more are rebuilt on demand.
constexpr std::size_t KeptFonts = 16;
// Measured texts kept per font before the store starts anew.
constexpr std::size_t KeptTexts = 4096;

// The colour a painter was given for c: a system colour by what the palette makes of it now.
TColor Drawn(TColor c) { return c == clNone ? clNone : ColorToRGB(c); }
}  // namespace

namespace {
// A process-wide hook that TextOut and TextRect call with each text they actually draw.
TCanvasTextObserver canvasTextObserver = nullptr;
}  // namespace

// Returns the observer it replaces, so a caller can put it back afterwards.
TCanvasTextObserver SetCanvasTextObserver(TCanvasTextObserver observer) noexcept
{
    const TCanvasTextObserver before = canvasTextObserver;
    canvasTextObserver = observer;
    return before;
}

// Pen, Brush and Font are owned through raw pointers and deleted in the destructor.
TCanvas::TCanvas()
    : Pen(new TPen), Brush(new TBrush), Font(new TFont),
      PenPos([this] { return penPos_; }, [this](const TPoint& p) { penPos_ = p; }),
      cache_(std::make_unique<TCache>())
{
}

// Ends the own painter before the pen, brush and font go away.
TCanvas::~TCanvas()
{
    Release();
    delete Pen;
    delete Brush;
    delete Font;
}

// Ends any painter on the previous device; a painter for the new device is only opened on the next
// drawing call.
void TCanvas::AttachDevice(QPaintDevice* device)
{
    Release();
    device_ = device;
}

// The lent painter is not owned. While it is set, Painter() returns it before any own painter, and
// ClipRect reports clip.
void TCanvas::AttachPainter(QPainter* painter, const TRect& clip)
{
    lent_ = painter;
    clip_ = clip;
}

void TCanvas::DetachPainter() { lent_ = nullptr; }

// Only the own painter is ended; a lent painter is left to its owner. The applied-state record is
// reset because a new painter starts with defaults.
void TCanvas::Release()
{
    if (own_) {
        own_->end();
        own_.reset();
    }
    ForgetPainterState();
}

void TCanvas::ForgetPainterState() { cache_->Applied = {}; }

// Order: a lent painter wins. OnDraw runs only when no own painter is open, so the owner can
// prepare the device before each new painter. Returns null when there is no device or Qt cannot
// start a painter on it (for example a null image). Every drawing call checks for null.
QPainter* TCanvas::Painter()
{
    if (lent_) return lent_;
    if (OnDraw && !own_) OnDraw();
    if (!device_) return nullptr;
    if (!own_) {
        own_ = std::make_unique<QPainter>(device_);
        if (!own_->isActive()) {
            own_.reset();
            return nullptr;
        }
        ForgetPainterState();
        // Decided once per painter and read by ApplyPen instead of asking the device on each call.
        cache_->RasterDevice = Image() != nullptr || device_->devType() == QInternal::Image;
        own_->setRenderHint(QPainter::Antialiasing, false);
        // A clip of the whole device draws the same pixels as none, but lets the raster engine
        // write thin lines straight into the image instead of clipping them span by span.
        own_->setClipRect(QRect(0, 0, device_->width(), device_->height()));
    }
    return own_.get();
}

// Only the own painter's state is recorded; a lent painter may be changed by its owner between
// calls, so everything is set on it every time.
bool TCanvas::Tracked(const QPainter* p) const noexcept { return p && p == own_.get(); }

QImage* TCanvas::Image() const { return dynamic_cast<QImage*>(device_); }

// Without a lent painter, the whole device is the clip; with neither, an empty rectangle.
TRect TCanvas::ClipRect() const
{
    if (lent_) return clip_;
    if (device_) return {0, 0, device_->width(), device_->height()};
    return {};
}

// Searches the list linearly. On a hit, the entry is rotated to the front: a hit at index 3 moves
// it to 0 and shifts entries 0 to 2 down by one. A miss builds a new entry at the front and evicts
// the last once KeptFonts entries are held.
TCanvas::TFontEntry& TCanvas::CurrentFont() const
{
    auto& fonts = cache_->Fonts;
    const TFont& f = *Font;
    const unsigned fontSet = FontSetRevision();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        TFontEntry& e = *fonts[i];
        if (e.Height != f.height_ || e.Style != f.style_.Bits || e.Pitch != f.pitch_ || e.Name != f.name_) continue;
        // The entry keeps its Qt font; only its measured widths and shaped runs are dropped.
        if (e.FontSet != fontSet) {
            // other faces may now stand in for some characters: measure anew
            e.Texts.clear();
            e.FontSet = fontSet;
        }
        if (i != 0) std::rotate(fonts.begin(), fonts.begin() + static_cast<std::ptrdiff_t>(i),
                                fonts.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return *fonts.front();
    }
    if (fonts.size() >= KeptFonts) {
        // Evicting the entry the painter was last given means that pointer must be forgotten
        // before the memory can be reused.
        if (cache_->Applied.Font == fonts.back().get()) cache_->Applied.Font = nullptr;
        fonts.pop_back();
    }
    fonts.insert(fonts.begin(), std::make_unique<TFontEntry>(f));
    return *fonts.front();
}

// A lookup by exact text. When the store is full it is emptied entirely rather than trimmed. The
// returned reference stays valid until the store is cleared.
TCanvas::TTextEntry& TCanvas::Measured(TFontEntry& font, const std::string& text) const
{
    if (auto it = font.Texts.find(text); it != font.Texts.end()) return it->second;
    if (font.Texts.size() >= KeptTexts) font.Texts.clear();
    TTextEntry e;
    e.Text = Q(text);
    e.Width = font.Metrics.horizontalAdvance(e.Text);
    return font.Texts.emplace(text, std::move(e)).first->second;
}

namespace {
// pmCopy and any mode not listed fall back to SourceOver, which is plain copying for opaque
// colours.
QPainter::CompositionMode CompositionOf(TPenMode m)
{
    switch (m) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}
}  // namespace

// On the own painter the mode is set only when it differs from the recorded one; a lent painter is
// always set.
void TCanvas::ApplyComposition(QPainter* p, int mode)
{
    auto& a = cache_->Applied;
    if (Tracked(p) && a.Composition == mode) return;
    p->setCompositionMode(static_cast<QPainter::CompositionMode>(mode));
    if (Tracked(p)) a.Composition = mode;
}

// Raster pen modes apply only on image devices. Everywhere else the pen draws with SourceOver.
void TCanvas::ApplyPen(QPainter* p)
{
    const bool tracked = Tracked(p);
    auto& a = cache_->Applied;
    if (!tracked) p->setRenderHint(QPainter::Antialiasing, false);
    const TPenStyle style = Pen->style_;
    const TColor color = Drawn(Pen->color_);
    const int width = Pen->width_;
    if (style == psClear) {
        if (!tracked || a.PenKind != TCache::TApplied::PenNone) {
            p->setPen(Qt::NoPen);
            if (tracked) a.PenKind = TCache::TApplied::PenNone;
        }
    } else if (!tracked || a.PenKind != TCache::TApplied::PenOfPen || a.PenColor != color || a.PenWidth != width ||
               a.PenStyle != style) {
        QPen pen(ToQColor(color));
        // Widths 0 and 1 both become Qt's cosmetic width 0, exactly one pixel at any scale; width
        // 3 stays 3. Negative widths are treated as 0.
        pen.setWidth(std::max(0, width) <= 1 ? 0 : width);
        switch (style) {
        case psDash: pen.setStyle(Qt::DashLine); break;
        case psDot: pen.setStyle(Qt::DotLine); break;
        case psDashDot: pen.setStyle(Qt::DashDotLine); break;
        case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
        // Flat caps and mitre joins keep wide lines from reaching past their end points and
        // corners.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p->setPen(pen);
        if (tracked) {
            a.PenKind = TCache::TApplied::PenOfPen;
            a.PenColor = color;
            a.PenWidth = width;
            a.PenStyle = style;
        }
    }
    const bool raster = tracked ? cache_->RasterDevice
                                : Image() != nullptr || (p->device() && p->device()->devType() == QInternal::Image);
    ApplyComposition(p, raster ? CompositionOf(Pen->mode_) : QPainter::CompositionMode_SourceOver);
}

void TCanvas::ApplyBrush(QPainter* p)
{
    const bool tracked = Tracked(p);
    auto& a = cache_->Applied;
    const TBrushStyle style = Brush->style_;
    const TColor color = Drawn(Brush->color_);
    // With bsClear the colour does not matter, so only the style has to match to skip the setting.
    if (tracked && a.BrushKnown && a.BrushStyle == style && (style == bsClear || a.BrushColor == color)) return;
    Qt::BrushStyle s = Qt::SolidPattern;
    switch (style) {
    case bsClear: s = Qt::NoBrush; break;
    case bsHorizontal: s = Qt::HorPattern; break;
    case bsVertical: s = Qt::VerPattern; break;
    case bsFDiagonal: s = Qt::FDiagPattern; break;
    case bsBDiagonal: s = Qt::BDiagPattern; break;
    case bsCross: s = Qt::CrossPattern; break;
    case bsDiagCross: s = Qt::DiagCrossPattern; break;
    default: break;
    }
    if (s == Qt::NoBrush)
        p->setBrush(Qt::NoBrush);
    else
        p->setBrush(QBrush(ToQColor(color), s));
    if (tracked) {
        a.BrushKnown = true;
        a.BrushStyle = style;
        a.BrushColor = color;
    }
}

// The painter's pen becomes the text colour, and the record says so (PenOfText), so a later
// ApplyPen sets the real pen again.
void TCanvas::ApplyFont(QPainter* p, const TFontEntry& font)
{
    const bool tracked = Tracked(p);
    auto& a = cache_->Applied;
    if (!tracked || a.Font != &font) {
        p->setFont(font.Font);
        if (tracked) a.Font = &font;
    }
    const TColor color = Drawn(Font->color_);
    if (!tracked || a.PenKind != TCache::TApplied::PenOfText || a.PenColor != color) {
        p->setPen(ToQColor(color));
        if (tracked) {
            a.PenKind = TCache::TApplied::PenOfText;
            a.PenColor = color;
        }
    }
    // Text is always drawn with SourceOver; the pen's raster mode never applies to text.
    ApplyComposition(p, QPainter::CompositionMode_SourceOver);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

// Example: from (0,0) to (10,0) the length is 10 and the line ends at (9.5,0), so pixel 10 is left
// out. When the two points are less than a pixel apart nothing is drawn, but the pen position
// still moves.
void TCanvas::LineTo(int x, int y)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        // the end point itself is not drawn, as on the original platform
        const double dx = x - penPos_.X, dy = y - penPos_.Y;
        const double len = std::hypot(dx, dy);
        if (len >= 1.0) {
            const QPointF end(x - dx / len * 0.5, y - dy / len * 0.5);
            p->drawLine(QPointF(penPos_.X, penPos_.Y), end);
        }
    }
    penPos_ = {x, y};
}

// Empty or inverted rectangles are ignored. A one-pixel pen with Qt's drawRect covers width+1
// pixels, hence the -1: (0,0,10,10) becomes QRect(0,0,9,9), covering pixels 0 to 9.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter* p = Painter();
    if (!p || x2 <= x1 || y2 <= y1) return;
    ApplyPen(p);
    ApplyBrush(p);
    if (Pen->style_ == psClear) {
        // without a pen the filled area loses one pixel on the right and the bottom, as in GDI
        p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    const int w = std::max(1, Pen->width_);
    if (w <= 1) {
        p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    } else {
        // A wide pen is centred on the path, so the path is inset by half the width. For w = 4 and
        // (0,0,20,20), QRectF(2,2,16,16) puts the stroke on 0 to 20, inside the requested bounds.
        p->drawRect(QRectF(x1 + w / 2.0, y1 + w / 2.0, x2 - x1 - w, y2 - y1 - w));
    }
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        // x3 and y3 are the corner ellipse's width and height, halved to Qt's radii.
        p->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), x3 / 2.0, y3 / 2.0);
    }
}

// Fills with the brush's pattern as well as its colour, without the pen; the pen's raster mode is
// not used for the fill.
void TCanvas::FillRect(const TRect& r)
{
    if (QPainter* p = Painter()) {
        if (Brush->style_ == bsClear) return;
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
        ApplyBrush(p);
        p->fillRect(ToQRect(r), p->brush());
    }
}

// The frame is drawn with the brush colour as a one-pixel pen. Pen and brush are set directly, so
// the record marks both unknown for the next ApplyPen or ApplyBrush.
void TCanvas::FrameRect(const TRect& r)
{
    if (QPainter* p = Painter()) {
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
        QPen pen(ToQColor(Brush->color_));
        pen.setWidth(0);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        auto& a = cache_->Applied;
        a.PenKind = TCache::TApplied::PenUnknown;
        a.BrushKnown = false;
        p->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    }
}

// On image devices the dotted frame inverts what is under it, so drawing the same rectangle twice
// restores the pixels. Elsewhere it is a black dotted frame. The composition is reset to
// SourceOver afterwards.
void TCanvas::DrawFocusRect(const TRect& r)
{
    if (QPainter* p = Painter()) {
        QPen pen(Qt::black);
        pen.setWidth(0);
        pen.setStyle(Qt::DotLine);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        auto& a = cache_->Applied;
        a.PenKind = TCache::TApplied::PenUnknown;
        a.BrushKnown = false;
        const bool raster = p->device() && p->device()->devType() == QInternal::Image;
        ApplyComposition(p, raster ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver);
        p->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    }
}

namespace {
// Angle in Qt's 1/16 degree units of the ray from the box centre towards (x, y), counter-clockwise
// from three o'clock with y pointing down on the screen.
int RayAngle16(int x1, int y1, int x2, int y2, int x, int y)
{
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double a = std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
    return static_cast<int>(std::lround(a * 16));
}
}  // namespace

// Draws counter-clockwise from the start ray to the end ray. A span of zero or less gets a full
// turn added: start 1440 and end 0 give -1440 + 5760 = 4320. Equal rays therefore draw the whole
// ellipse.
void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        const int a0 = RayAngle16(x1, y1, x2, y2, x3, y3);
        int span = RayAngle16(x1, y1, x2, y2, x4, y4) - a0;
        if (span <= 0) span += 360 * 16;
        p->drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), a0, span);
    }
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        const int a0 = RayAngle16(x1, y1, x2, y2, x3, y3);
        int span = RayAngle16(x1, y1, x2, y2, x4, y4) - a0;
        if (span <= 0) span += 360 * 16;
        p->drawPie(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), a0, span);
    }
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        ApplyBrush(p);
        QPolygon poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& pt : points) poly << QPoint(pt.X, pt.Y);
        p->drawPolygon(poly);
    }
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    if (QPainter* p = Painter()) {
        ApplyPen(p);
        QPolygon poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& pt : points) poly << QPoint(pt.X, pt.Y);
        p->drawPolyline(poly);
    }
}

// The text is measured even without a painter, so PenPos still advances by its width. When the
// brush is not clear, the background is filled over the text's width and the font's cell height
// before the glyphs are drawn.
void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter* p = Painter();
    TFontEntry& font = CurrentFont();
    TTextEntry& t = Measured(font, text);
    if (p) {
        if (Brush->style_ != bsClear) {
            ApplyComposition(p, QPainter::CompositionMode_SourceOver);
            p->fillRect(QRect(x, y, t.Width, font.Cell.Height()), ToQColor(Brush->color_));
        }
        ApplyFont(p, font);
        // The y argument is the top of the cell; the base line lies the cell's ascent below it.
        DrawShaped(p, font, t, x, y + font.Cell.Ascent);
        if (canvasTextObserver) canvasTextObserver(text);
    }
    penPos_ = {x + t.Width, y};
}

// Underlined or struck-out fonts are drawn with drawText and do not use the stored runs. Other
// text is shaped once per measured entry and then drawn from the kept glyph runs.
void TCanvas::DrawShaped(QPainter* p, const TFontEntry& font, TTextEntry& t, int x, int baseLine)
{
    if (font.Font.underline() || font.Font.strikeOut()) {
        p->drawText(QPoint(x, baseLine), t.Text);
        return;
    }
    if (!t.Shaped) {
        // shaped once; drawing the glyph runs puts the same glyphs on the same pixels as drawing
        // the text, without shaping it again each time
        QTextLayout layout(t.Text, font.Font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            t.Runs = layout.glyphRuns();
            t.Ascent = line.ascent();
        }
        t.Shaped = true;
    }
    // The runs are placed relative to the top of the laid-out line, so the origin is the base line
    // minus that line's ascent.
    const QPointF origin(x, baseLine - t.Ascent);
    for (const QGlyphRun& run : t.Runs) p->drawGlyphRun(origin, run);
}

// Draws clipped to r within save and restore. The applied-state record is saved first and put back
// afterwards, because restore() returns the painter to the state that record describes. It is
// cleared in between so ApplyFont really sets the font and colour inside the saved block.
void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text)
{
    if (QPainter* p = Painter()) {
        TFontEntry& font = CurrentFont();
        const TTextEntry& t = Measured(font, text);
        // the painter's state comes back with restore(): what it held before is still true
        const TCache::TApplied before = cache_->Applied;
        p->save();
        p->setClipRect(ToQRect(r));
        if (Brush->style_ != bsClear) {
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
            p->fillRect(ToQRect(r), ToQColor(Brush->color_));
        }
        ForgetPainterState();
        ApplyFont(p, font);
        p->drawText(QPoint(x, y + font.Cell.Ascent), t.Text);
        p->restore();
        cache_->Applied = before;
        if (canvasTextObserver) canvasTextObserver(text);
    }
}

// Width comes from the same cache as drawing, so a measured width and a drawn TextOut agree.
int TCanvas::TextWidth(const std::string& text) const { return Measured(CurrentFont(), text).Width; }

// The text is ignored; every text in a font has the font's cell height.
int TCanvas::TextHeight(const std::string&) const { return CurrentFont().Cell.Height(); }

TPoint TCanvas::TextExtent(const std::string& text) const { return {TextWidth(text), TextHeight(text)}; }

void TCanvas::Draw(int x, int y, const TGraphic* g)
{
    // A null or empty graphic draws nothing and opens no painter.
    if (!g || g->Empty()) return;
    if (QPainter* p = Painter()) {
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
        p->drawImage(QPoint(x, y), g->ToImage());
    }
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* g)
{
    if (!g || g->Empty()) return;
    if (QPainter* p = Painter()) {
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
        // The smoothing hint stays set on the painter after this call.
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(ToQRect(r), g->ToImage());
    }
}

// Both painters are ended first, so the source image holds every pending drawing. Only an
// image-backed source can be copied; otherwise nothing happens. The part is copied before this
// canvas reopens its painter, which also covers copying within one canvas. If dest and src differ
// in size, drawImage scales the part.
void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src)
{
    if (!source) return;
    QImage copy;
    if (source == this) {
        Release();
    }
    source->Release();
    if (QImage* img = source->Image()) {
        copy = img->copy(ToQRect(src));
    } else {
        return;
    }
    if (QPainter* p = Painter()) {
        ApplyComposition(p, QPainter::CompositionMode_SourceOver);
        p->drawImage(ToQRect(dest), copy);
    }
}

// Reads straight from the image after ending the painter. Points outside the image, and canvases
// not backed by an image, give clNone.
TColor TCanvas::GetPixel(int x, int y)
{
    if (OnDraw) OnDraw();
    Release();
    if (QImage* img = Image()) {
        if (img->valid(x, y)) return FromQColor(img->pixelColor(x, y));
    }
    return clNone;
}

// On an image the pixel is written directly; on other devices a one-pixel point is drawn, and the
// pen is marked unknown because it was set outside ApplyPen.
void TCanvas::SetPixel(int x, int y, TColor c)
{
    if (OnDraw) OnDraw();
    Release();
    if (QImage* img = Image()) {
        if (img->valid(x, y)) img->setPixelColor(x, y, ToQColor(c));
    } else if (QPainter* p = Painter()) {
        p->setPen(ToQColor(c));
        cache_->Applied.PenKind = TCache::TApplied::PenUnknown;
        p->drawPoint(x, y);
    }
}

// ---- TBitmap --------------------------------------------------------------------------------

TBitmap::TBitmap()
    : Width([this] { return GetWidth(); }, [this](const int& v) { SetSize(v, GetHeight()); }),
      Height([this] { return GetHeight(); }, [this](const int& v) { SetSize(GetWidth(), v); }),
      Canvas(new TCanvas), image_(std::make_unique<QImage>())
{
    // The canvas stays attached to this image object for the bitmap's whole life; SetSize and
    // SetImage replace its contents, not the object.
    Canvas->AttachDevice(image_.get());
}

TBitmap::~TBitmap()
{
    Canvas->Release();
    delete Canvas;
}

int TBitmap::GetWidth() const { return image_->width(); }
int TBitmap::GetHeight() const { return image_->height(); }
bool TBitmap::Empty() const { return image_->isNull(); }

// Negative sizes become 0, and an unchanged size returns without firing OnChange. The new image
// starts white and keeps the old picture at its top-left corner, cropped or padded. The painter on
// the old contents is ended first.
void TBitmap::SetSize(int w, int h)
{
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == GetWidth() && h == GetHeight()) return;
    Canvas->Release();
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!image_->isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, *image_);
    }
    *image_ = next;
    if (OnChange) OnChange();
}

// Ends the canvas's painter so the caller sees every drawing and can change the image; the canvas
// opens a new painter on its next drawing call.
QImage& TBitmap::Image()
{
    Canvas->Release();
    return *image_;
}

QImage TBitmap::ToImage() const
{
    Canvas->Release();
    return *image_;
}

// Images of any format are converted to RGB32, so the bitmap always holds the same pixel format
// SetSize creates.
void TBitmap::SetImage(const QImage& image)
{
    Canvas->Release();
    *image_ = image.convertToFormat(QImage::Format_RGB32);
    if (OnChange) OnChange();
}

void TBitmap::Assign(const TGraphic* source)
{
    if (source == this) return;
    // A null source empties the bitmap; assigning a bitmap to itself does nothing.
    SetImage(source ? source->ToImage() : QImage());
}

void TBitmap::LoadFromFile(const std::string& fileName)
{
    // The format is chosen from the file's contents, not its extension. Any read failure is
    // reported as EInOutError with the FileNotFound code.
    QImageReader reader(Q(fileName));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) {
        throw rtl::EInOutError(rtl::ioerr::FileNotFound, "画像ファイルを読めませんでした。\n" + fileName +
                                                             "\nファイルがあるか、BMP・JPEG・PNG の画像か確かめてください。");
    }
    SetImage(img);
}

void TBitmap::SaveToFile(const std::string& fileName) const
{
    const QString name = Q(fileName);
    // The extension is compared case-insensitively: "a.PNG" is written as PNG and "b.jpeg" as JPG.
    // Any other extension, or a name without a dot (section then returns the whole name), gives
    // BMP.
    const QString ext = name.section('.', -1).toLower();
    const char* format = "BMP";
    if (ext == "png") format = "PNG";
    else if (ext == "jpg" || ext == "jpeg") format = "JPG";
    // The picture is made in memory and written beside the file, which it replaces when whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory first means a failed encoding throws before the file on disk is
    // touched.
    if (!ToImage().save(&buffer, format))
        throw rtl::EInOutError(rtl::ioerr::DiskWriteError, "画像ファイルを書き込めませんでした。\n" + fileName +
                                                               "\n画像を作れませんでした。\n操作をやり直してください。");
    rtl::TUnwritable why = rtl::TUnwritable::None;
    // A nonzero code from WriteFileAtomic becomes the error code of the EInOutError, with
    // UnwritableDetail describing why.
    if (const int32_t code = rtl::WriteFileAtomic(fileName, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), &why);
        code != 0)
        throw rtl::EInOutError(code, "画像ファイルを書き込めませんでした。\n" + rtl::UnwritableDetail(fileName, why));
}

// ---- TJPEGImage -----------------------------------------------------------------------------

TJPEGImage::TJPEGImage()
    : CompressionQuality([this] { return quality_; },
                         [this](const int& v) { quality_ = std::clamp(v, 1, 100); }),
      image_(std::make_unique<QImage>())
{
}

TJPEGImage::~TJPEGImage() = default;

// A null source empties the picture. No self check is needed because the source's image is copied
// into this one.
void TJPEGImage::Assign(const TGraphic* source) { *image_ = source ? source->ToImage() : QImage(); }
int TJPEGImage::GetWidth() const { return image_->width(); }
int TJPEGImage::GetHeight() const { return image_->height(); }
bool TJPEGImage::Empty() const { return image_->isNull(); }
QImage TJPEGImage::ToImage() const { return *image_; }

void TJPEGImage::LoadFromFile(const std::string& fileName)
{
    // The file is always decoded as JPEG, whatever its extension or contents.
    QImage img(Q(fileName), "JPG");
    if (img.isNull()) {
        throw rtl::EInOutError(rtl::ioerr::FileNotFound, "JPEG ファイルを読めませんでした。\n" + fileName +
                                                             "\nファイルがあるか、JPEG の画像か確かめてください。");
    }
    *image_ = img;
}

// Uses the quality held by CompressionQuality, which its setter keeps within 1 to 100. A failed
// encoding leaves the buffer, and so the result, empty.
std::vector<uint8_t> TJPEGImage::SaveToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image_->save(&buffer, "JPG", quality_);
    return {bytes.begin(), bytes.end()};
}

void TJPEGImage::SaveToFile(const std::string& fileName) const
{
    const std::vector<uint8_t> bytes = SaveToBytes();
    // Empty bytes mean the encoding failed; the file is then not written at all.
    if (bytes.empty())
        throw rtl::EInOutError(rtl::ioerr::DiskWriteError, "JPEG ファイルを書き込めませんでした。\n" + fileName +
                                                               "\n画像を作れませんでした。\n操作をやり直してください。");
    rtl::TUnwritable why = rtl::TUnwritable::None;
    if (const int32_t code = rtl::WriteFileAtomic(
            fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
        code != 0)
        throw rtl::EInOutError(code, "JPEG ファイルを書き込めませんでした。\n" + rtl::UnwritableDetail(fileName, why));
}

// ---- TPicture -------------------------------------------------------------------------------

TPicture::TPicture() : Bitmap(new TBitmap) {}
// The picture owns its Bitmap and deletes it with itself.
TPicture::~TPicture() { delete Bitmap; }

}  // namespace vcl
