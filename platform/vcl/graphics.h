#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/vcl/property.h"
#include "platform/vcl/types.h"

class QPainter;
class QPaintDevice;
class QImage;
class QFont;

namespace vcl {

class TCanvas;

enum TFontStyle : uint32_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
struct TFontStyles {
    uint32_t Bits = 0;
    TFontStyles() = default;
    TFontStyles(uint32_t bits) : Bits(bits) {}
    [[nodiscard]] bool Contains(TFontStyle s) const noexcept { return (Bits & s) != 0; }
    friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};
enum TFontPitch { fpDefault, fpVariable, fpFixed };
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SHIFTJIS_CHARSET = 128;

/// Pixels per logical inch of the screen, as the original platform assumed (96).
constexpr int ScreenPixelsPerInch = 96;

/// A font: `Height` in pixels (negative = character height without the internal leading,
/// positive = cell height) or `Size` in points; `Name` may be a Windows face name, which is
/// mapped to an installed face when the font is used.
class TFont {
public:
    TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;
    void Assign(const TFont& other);

    TProperty<std::string> Name;
    TProperty<int> Height;
    TProperty<int> Size;
    TProperty<TColor> Color;
    TProperty<TFontStyles> Style;
    TProperty<int> Charset;
    TProperty<TFontPitch> Pitch;

    /// Called after any change; controls use it to restyle their widget.
    std::function<void()> OnChange;

    /// The Qt font this stands for (face mapped, symbol font as fallback).
    [[nodiscard]] QFont ToQFont() const;

private:
    friend class TCanvas;  // keeps a Qt font per face state and reads the state directly
    void Changed();
    std::string name_ = "Tahoma";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    int charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
                pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor,
                pmNotXor };

class TPen {
public:
    TPen();
    TPen(const TPen&) = delete;
    TPen& operator=(const TPen&) = delete;
    void Assign(const TPen& o);
    TProperty<TColor> Color;
    TProperty<int> Width;
    TProperty<TPenStyle> Style;
    TProperty<TPenMode> Mode;

private:
    friend class TCanvas;
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
                   bsDiagCross };

class TBrush {
public:
    TBrush();
    TBrush(const TBrush&) = delete;
    TBrush& operator=(const TBrush&) = delete;
    void Assign(const TBrush& o);
    TProperty<TColor> Color;
    TProperty<TBrushStyle> Style;

private:
    friend class TCanvas;
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

class TGraphic;
class TCanvas;

/// `Canvas->Pixels[x][y]`: reads and writes single pixels.
class TPixels {
public:
    class TColumn {
    public:
        TColumn(TCanvas* c, int x) : c_(c), x_(x) {}
        class TPixel {
        public:
            TPixel(TCanvas* c, int x, int y) : c_(c), x_(x), y_(y) {}
            TPixel& operator=(TColor v);
            operator TColor() const;

        private:
            TCanvas* c_;
            int x_, y_;
        };
        TPixel operator[](int y) const { return TPixel(c_, x_, y); }

    private:
        TCanvas* c_;
        int x_;
    };
    explicit TPixels(TCanvas* c) : c_(c) {}
    TColumn operator[](int x) const { return TColumn(c_, x); }

private:
    TCanvas* c_;
};

/// Sees every text a canvas draws (TextOut, TextRect), for tests that record what a window shows
/// in its own picture. The programs never set it: unset (nullptr), the canvas only tests the
/// pointer. Like the dialog service, one for the whole program.
using TCanvasTextObserver = void (*)(const std::string& text);
/// Sets the observer (nullptr: none); returns the one set before.
TCanvasTextObserver SetCanvasTextObserver(TCanvasTextObserver observer) noexcept;

/// Drawing surface with pen, brush and font, over a QPainter. A bitmap's canvas draws at any
/// time; a control's canvas only while the control paints (in its paint or draw-item handler).
class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen* const Pen;
    TBrush* const Brush;
    TFont* const Font;
    TProperty<TPoint> PenPos;
    TPixels Pixels{this};
    /// Runs before the canvas draws on its own device (an image control sizes its empty bitmap
    /// and schedules a repaint here).
    std::function<void()> OnDraw;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    /// Arc of the ellipse in the box (x1,y1)-(x2,y2), counter-clockwise from the ray towards
    /// (x3,y3) to the ray towards (x4,y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(std::span<const TPoint> points);
    void Polyline(std::span<const TPoint> points);
    /// Text with its top-left corner at (x, y); the brush fills the text box unless its style
    /// is bsClear. The pen position moves to the end of the text.
    void TextOut(int x, int y, const std::string& text);
    /// Text at (x, y) clipped to r; the brush fills r first unless it is bsClear.
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    [[nodiscard]] int TextWidth(const std::string& text) const;
    [[nodiscard]] int TextHeight(const std::string& text) const;
    [[nodiscard]] TPoint TextExtent(const std::string& text) const;
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& r, const TGraphic* graphic);
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
    [[nodiscard]] TColor GetPixel(int x, int y);
    void SetPixel(int x, int y, TColor c);
    [[nodiscard]] TRect ClipRect() const;

    // Binding, used by the library: a device drawn on with a painter of the canvas's own, or a
    // painter lent for the time of one paint.
    void AttachDevice(QPaintDevice* device);
    void AttachPainter(QPainter* painter, const TRect& clip);
    void DetachPainter();
    /// Ends the canvas's own painter so that the device can be read, resized or shown.
    void Release();
    [[nodiscard]] QPainter* Painter();
    [[nodiscard]] QImage* Image() const;

private:
    // Qt fonts of the recent font states with their metrics and measured texts, and the pen,
    // brush, font and composition last set on the canvas's own painter (a lent painter is also
    // drawn on by its owner, so everything is set on it anew for each primitive).
    struct TCache;
    struct TFontEntry;
    struct TTextEntry;
    TFontEntry& CurrentFont() const;
    TTextEntry& Measured(TFontEntry& font, const std::string& text) const;
    void DrawShaped(QPainter* p, const TFontEntry& font, TTextEntry& t, int x, int baseLine);
    [[nodiscard]] bool Tracked(const QPainter* p) const noexcept;
    void ApplyPen(QPainter* p);
    void ApplyBrush(QPainter* p);
    void ApplyFont(QPainter* p, const TFontEntry& font);
    void ApplyComposition(QPainter* p, int mode);
    /// Forgets what the own painter holds (after a primitive set it directly).
    void ForgetPainterState();
    TPoint penPos_;
    QPaintDevice* device_ = nullptr;
    QPainter* lent_ = nullptr;
    TRect clip_;
    std::unique_ptr<QPainter> own_;
    std::unique_ptr<TCache> cache_;
};

/// A picture that can be drawn on a canvas.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    [[nodiscard]] virtual bool Empty() const = 0;
    virtual void LoadFromFile(const std::string& fileName) = 0;
    virtual void SaveToFile(const std::string& fileName) const = 0;
    /// The picture as an image (the library draws with it).
    [[nodiscard]] virtual QImage ToImage() const = 0;
};

/// A device-independent bitmap with a canvas. Loads BMP, PNG and JPEG; saves by extension
/// (".bmp" when there is none).
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TProperty<int> Width;
    TProperty<int> Height;
    TCanvas* const Canvas;
    void SetSize(int w, int h);
    void Assign(const TGraphic* source);

    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    [[nodiscard]] bool Empty() const override;
    /// Raises rtl::EInOutError when the file cannot be read as a picture.
    void LoadFromFile(const std::string& fileName) override;
    /// Raises rtl::EInOutError when the file cannot be written.
    void SaveToFile(const std::string& fileName) const override;
    [[nodiscard]] QImage ToImage() const override;
    /// The pixels themselves (the canvas painter is ended first).
    [[nodiscard]] QImage& Image();
    void SetImage(const QImage& image);

    /// Called after the size or the content is replaced; an image control repaints on it.
    std::function<void()> OnChange;

private:
    std::unique_ptr<QImage> image_;
};

/// A JPEG picture: assign a bitmap, set the quality (1..100), save.
class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;
    TJPEGImage(const TJPEGImage&) = delete;
    TJPEGImage& operator=(const TJPEGImage&) = delete;

    TProperty<int> CompressionQuality;
    void Assign(const TGraphic* source);
    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    [[nodiscard]] bool Empty() const override;
    void LoadFromFile(const std::string& fileName) override;
    void SaveToFile(const std::string& fileName) const override;
    [[nodiscard]] QImage ToImage() const override;
    /// The encoded file content at the current quality.
    [[nodiscard]] std::vector<uint8_t> SaveToBytes() const;

private:
    int quality_ = 90;
    std::unique_ptr<QImage> image_;
};

/// The picture of an image control: always holds a bitmap (a loaded JPEG or PNG is decoded
/// into it).
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    TBitmap* const Bitmap;
    void LoadFromFile(const std::string& fileName) { Bitmap->LoadFromFile(fileName); }
    void SaveToFile(const std::string& fileName) const { Bitmap->SaveToFile(fileName); }
    void Assign(const TGraphic* g) { Bitmap->Assign(g); }
    [[nodiscard]] int Width() const { return Bitmap->GetWidth(); }
    [[nodiscard]] int Height() const { return Bitmap->GetHeight(); }
};

}  // namespace vcl
