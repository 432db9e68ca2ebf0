/*
 * Tests the drawing layer over Qt: colours packed blue-green-red and their conversions to and from
 * QColor, canvas primitives drawn into a TBitmap's QImage and read back pixel by pixel, font size
 * and face mapping, JPEG quality, and picture loading. The CanvasState tests aim at the state the
 * canvas keeps for its painter. They change pen, brush and font between primitives and after pixel
 * reads, and one compares a whole drawing with what a plain QPainter draws. InkBox and MeanError
 * measure the drawn pixels and the JPEG loss.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/vcl/qtglue.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

TEST(Colour, ValuesAreBlueGreenRed)
{
    // Red sits in the low byte: RGB(0x12, 0x34, 0x56) gives 0x563412.
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(GetRValue(0x563412), 0x12);
    EXPECT_EQ(GetGValue(0x563412), 0x34);
    EXPECT_EQ(GetBValue(0x563412), 0x56);
    EXPECT_EQ(clRed, RGB(255, 0, 0));
    EXPECT_EQ(clNavy, RGB(0, 0, 128));

    // ToQColor unpacks the same order, and FromQColor packs it back.
    const QColor q = ToQColor(0x563412);
    EXPECT_EQ(q.red(), 0x12);
    EXPECT_EQ(q.green(), 0x34);
    EXPECT_EQ(q.blue(), 0x56);
    EXPECT_EQ(FromQColor(QColor(0xAB, 0xCD, 0xEF)), 0xEFCDAB);
}

TEST(Colour, SystemColoursResolveToTheDesktopPalette)
{
    // a system colour is an index, never drawn as the number itself
    const TColor window = ColorToRGB(clWindow);
    // Once resolved, no high byte is left, so the result is a plain colour.
    EXPECT_EQ(window & 0xFF000000, 0);
    EXPECT_EQ(window, FromQColor(QApplication::palette().color(QPalette::Base)));
    EXPECT_EQ(ColorToRGB(clBtnFace), FromQColor(QApplication::palette().color(QPalette::Button)));
    // A value with a clear high byte passes through unchanged.
    EXPECT_EQ(ColorToRGB(0x00123456), 0x00123456);  // a plain colour stays
}

/// The bounding box of pixels that differ from `background`.
QRect InkBox(const QImage& img, QRgb background)
{
    // The box starts null and grows by each differing pixel: pixels at (3,4) and (7,2) give x 3..7
    // and y 2..4. When no pixel differs it stays invalid, which callers check with isValid. The
    // 0xFFFFFF mask ignores alpha.
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(Canvas, TextOutIsAnchoredTopLeftAndFillsItsBoxWithTheBrush)
{
    TBitmap bmp;
    bmp.SetSize(200, 60);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 60));
    c->Font->Name = "Tahoma";
    c->Font->Height = -16;
    c->Font->Color = clBlack;
    c->Brush->Color = clRed;
    c->Brush->Style = bsSolid;
    // Latin letters with a descender and a CJK character, measured in the font being drawn.
    const int w = c->TextWidth("Ag漢");
    const int h = c->TextHeight("Ag漢");
    c->TextOut(20, 10, "Ag漢");
    // Only x advances by the text width; y stays at the top the text was drawn from.
    EXPECT_EQ(c->PenPos(), (TPoint{20 + w, 10}));  // the pen moves to the end of the text

    const QImage& img = bmp.Image();
    // the opaque box is exactly the text extent: red at its corners, white just outside
    EXPECT_EQ(img.pixel(20, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(20 + w - 1, 10 + h - 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(img.pixel(19, 10) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(20, 9) & 0xFFFFFF, 0xFFFFFFu);
    // One column past the right edge, at mid-height, is already background.
    EXPECT_EQ(img.pixel(20 + w, 10 + h / 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(img.pixel(20, 10 + h) & 0xFFFFFF, 0xFFFFFFu);
}

// Global, because the observer is a plain function pointer and cannot capture.
std::vector<std::string> ObservedTexts;
void ObserveText(const std::string& text) { ObservedTexts.push_back(text); }

TEST(Canvas, TheTextObserverSeesEveryTextDrawnAndNothingWhenUnset)
{
    TBitmap bmp;
    bmp.SetSize(200, 60);
    TCanvas* c = bmp.Canvas;
    ObservedTexts.clear();
    // Setting returns the observer it replaces.
    ASSERT_EQ(SetCanvasTextObserver(&ObserveText), nullptr);  // none by default
    c->TextOut(0, 0, "天文暦");
    // TextRect is reported like TextOut; TextWidth only measures and is not.
    c->TextRect(Rect(0, 20, 100, 40), 2, 20, "eph/TEV64eph.dat");
    (void)c->TextWidth("measured only");
    // Unsetting returns the observer removed, and the text drawn after it is not recorded.
    EXPECT_EQ(SetCanvasTextObserver(nullptr), &ObserveText);
    c->TextOut(0, 40, "after");
    EXPECT_EQ(ObservedTexts, (std::vector<std::string>{"天文暦", "eph/TEV64eph.dat"}));
}

TEST(Canvas, TransparentTextLeavesTheBackgroundAndStaysInItsBox)
{
    TBitmap bmp;
    bmp.SetSize(200, 60);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 200, 60));
    c->Font->Height = -20;
    c->Font->Color = clBlue;
    c->Brush->Style = bsClear;
    const TPoint ext = c->TextExtent("Hg");
    c->TextOut(30, 15, "Hg");
    const QImage& img = bmp.Image();
    // Ink is everything not white, since nothing else was filled.
    const QRect ink = InkBox(img, 0xFFFFFF);
    ASSERT_TRUE(ink.isValid());
    // ink only inside the text box, and the cap of "H" near its top: the text hangs from y
    EXPECT_GE(ink.left(), 30);
    EXPECT_GE(ink.top(), 15);
    EXPECT_LT(ink.right(), 30 + ext.X);
    EXPECT_LT(ink.bottom(), 15 + ext.Y);
    // The ink starts in the top third of the box because the text is placed by its top, not by its
    // baseline.
    EXPECT_LT(ink.top(), 15 + ext.Y / 3);
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            // Any other colour would be the red default brush showing through or a blended edge.
            EXPECT_TRUE(p == 0xFFFFFF || p == 0x0000FF) << x << "," << y;  // no red brush, no grey
        }
    }
}

TEST(Canvas, RectangleAndLineLeaveOutTheirFarEdges)
{
    TBitmap bmp;
    bmp.SetSize(40, 40);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 40, 40));
    c->Pen->Color = clBlack;
    c->Brush->Color = clLime;
    // Rectangle(10, 10, 20, 20) covers pixels 10 to 19 in each direction.
    c->Rectangle(10, 10, 20, 20);
    c->MoveTo(0, 30);
    c->LineTo(10, 30);
    const QImage& img = bmp.Image();
    EXPECT_EQ(img.pixel(10, 10) & 0xFFFFFF, 0x000000u);  // frame, first corner
    EXPECT_EQ(img.pixel(19, 19) & 0xFFFFFF, 0x000000u);  // frame, last pixel inside
    EXPECT_EQ(img.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);  // right and bottom edge excluded
    EXPECT_EQ(img.pixel(15, 15) & 0xFFFFFF, 0x00FF00u);  // the brush fills the inside
    EXPECT_EQ(img.pixel(0, 30) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(9, 30) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(10, 30) & 0xFFFFFF, 0xFFFFFFu);  // a line stops before its end point
}

TEST(Canvas, PixelsReadAndWriteColours)
{
    TBitmap bmp;
    bmp.SetSize(8, 8);
    // Pixels is indexed [x][y].
    bmp.Canvas->Pixels[3][5] = RGB(10, 20, 30);
    EXPECT_EQ(TColor(bmp.Canvas->Pixels[3][5]), RGB(10, 20, 30));
    EXPECT_EQ(TColor(bmp.Canvas->Pixels[0][0]), clWhite);  // a new bitmap is white
    // x = 8 is one past an 8-pixel-wide bitmap, so the read gives clNone.
    EXPECT_EQ(TColor(bmp.Canvas->Pixels[8][0]), clNone);   // outside
}

TEST(Canvas, XorPenDrawnTwiceRestores)
{
    TBitmap bmp;
    bmp.SetSize(20, 20);
    bmp.Canvas->Brush->Color = RGB(40, 80, 120);
    bmp.Canvas->FillRect(Rect(0, 0, 20, 20));
    bmp.Canvas->Pen->Mode = pmXor;
    bmp.Canvas->Pen->Color = clWhite;
    bmp.Canvas->MoveTo(0, 10);
    bmp.Canvas->LineTo(20, 10);
    // Xor with white inverts each channel: 40, 80, 120 become 215, 175, 135. The second pass
    // inverts them back.
    EXPECT_EQ(TColor(bmp.Canvas->Pixels[5][10]), RGB(255 - 40, 255 - 80, 255 - 120));
    bmp.Canvas->MoveTo(0, 10);
    bmp.Canvas->LineTo(20, 10);
    EXPECT_EQ(TColor(bmp.Canvas->Pixels[5][10]), RGB(40, 80, 120));
}

// The canvas keeps what it last gave its painter (pen, brush, font, composition): each change
// between two primitives must still reach the next one.
TEST(CanvasState, PenAndBrushChangesReachTheNextPrimitive)
{
    TBitmap bmp;
    bmp.SetSize(100, 120);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, 100, 120));
    const auto line = [c](int y) {
        c->MoveTo(0, y);
        c->LineTo(100, y);
    };
    c->Pen->Color = clRed;
    line(10);
    c->Pen->Color = clBlue;
    line(20);
    // A 3-pixel pen centred on y = 40 covers rows 39 to 41, so row 43 must stay white.
    c->Pen->Width = 3;
    line(40);
    c->Pen->Width = 1;
    c->Pen->Style = psDot;
    line(50);
    c->Pen->Style = psSolid;
    c->Pen->Mode = pmXor;
    c->Pen->Color = clWhite;
    line(60);
    c->Pen->Mode = pmCopy;
    c->Pen->Color = clRed;
    // a text takes the painter's pen for its colour: the next line has the line pen again
    c->Font->Color = clLime;
    c->Brush->Style = bsClear;
    // The text lies between two lines to show it does not leave its colour in the pen.
    c->TextOut(0, 64, "x");
    line(90);
    // a frame leaves the painter without a brush: the next rectangle with the same brush fills
    c->Brush->Style = bsSolid;
    c->Brush->Color = clYellow;
    c->Pen->Style = psClear;
    // With psClear only the brush paints. FrameRect then runs between two yellow rectangles, and
    // the one after it must still be filled yellow.
    c->Rectangle(0, 112, 10, 120);
    c->FrameRect(Rect(0, 92, 10, 102));
    c->Rectangle(20, 92, 40, 112);
    c->Brush->Style = bsClear;
    c->Rectangle(50, 92, 70, 112);
    c->Brush->Style = bsSolid;
    c->Brush->Color = clAqua;
    c->Rectangle(80, 92, 100, 112);

    const QImage& img = bmp.Image();
    const auto at = [&img](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(50, 10), 0xFF0000u);
    EXPECT_EQ(at(50, 20), 0x0000FFu);
    EXPECT_EQ(at(50, 39), 0x0000FFu);
    EXPECT_EQ(at(50, 41), 0x0000FFu);
    EXPECT_EQ(at(50, 43), 0xFFFFFFu);
    int dots = 0;
    // A dotted line is neither solid nor empty: between 20 and 80 of its 100 pixels are blue.
    for (int x = 0; x < 100; ++x) dots += at(x, 50) == 0x0000FFu;
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 80);
    EXPECT_EQ(at(50, 60), 0x000000u);  // white xor white
    EXPECT_EQ(at(50, 90), 0xFF0000u);
    EXPECT_EQ(at(30, 100), 0xFFFF00u);
    EXPECT_EQ(at(60, 100), 0xFFFFFFu);
    EXPECT_EQ(at(90, 100), 0x00FFFFu);
}

TEST(CanvasState, DrawingAfterReadingPixelsKeepsThePen)
{
    // reading pixels ends the painter; the next one must be given the pen again
    TBitmap bmp;
    bmp.SetSize(40, 40);
    TCanvas* c = bmp.Canvas;
    c->Pen->Color = clBlue;
    c->MoveTo(0, 5);
    c->LineTo(40, 5);
    // Each pixel read comes between two lines, so every line after a read tests the pen being
    // given again.
    EXPECT_EQ(TColor(c->Pixels[10][5]), clBlue);
    c->MoveTo(0, 15);
    c->LineTo(40, 15);
    EXPECT_EQ(TColor(c->Pixels[10][15]), clBlue);
    c->Font->Color = clRed;
    c->Brush->Style = bsClear;
    c->TextOut(0, 20, "I");
    // The text must leave ink below its top at y = 20.
    EXPECT_EQ(InkBox(bmp.Image(), 0xFFFFFF).bottom() > 20, true);
    c->MoveTo(0, 35);
    c->LineTo(40, 35);
    EXPECT_EQ(TColor(c->Pixels[10][35]), clBlue);
}

TEST(CanvasState, FontChangesAfterATextShowInTheNextText)
{
    TBitmap bmp;
    bmp.SetSize(300, 100);
    TCanvas* c = bmp.Canvas;
    c->Font->Name = "Tahoma";
    c->Font->Height = -12;
    const std::string s = "Wide text";
    // Sizes are measured at 12 pixels first, to compare against after each change.
    const int smallW = c->TextWidth(s);
    const int smallH = c->TextHeight(s);
    c->TextOut(0, 0, s);
    c->Font->Height = -24;
    // Doubling the height must show in the next measurement, by more than one and a half times.
    EXPECT_GT(c->TextWidth(s), smallW * 3 / 2);
    EXPECT_GT(c->TextHeight(s), smallH * 3 / 2);
    c->TextOut(0, 0, s);
    // The second TextOut starts at x = 0, so the pen ends at the width of the larger text.
    EXPECT_EQ(c->PenPos().X, c->TextWidth(s));
    c->Font->Height = -12;
    // Returning to -12 must give back the first width, not a leftover of the larger font.
    EXPECT_EQ(c->TextWidth(s), smallW);
    c->Font->Style = TFontStyles(fsBold);
    EXPECT_GT(c->TextWidth(s), smallW);
    c->Font->Style = TFontStyles();
    c->Font->Name = "Courier New";
    EXPECT_NE(c->TextWidth(s), smallW);
    TFont big;
    big.Height = -40;
    // Assign carries the other font's height of -40 into the canvas font.
    c->Font->Assign(big);
    EXPECT_GT(c->TextHeight(s), smallH * 2);

    // the colour changes between two texts of one font
    TBitmap colours;
    colours.SetSize(100, 40);
    TCanvas* k = colours.Canvas;
    k->Brush->Style = bsClear;
    k->Font->Height = -16;
    k->Font->Color = clRed;
    k->TextOut(0, 0, "HH");
    k->Font->Color = clBlue;
    k->TextOut(50, 0, "HH");
    const QImage& img = colours.Image();
    int red = 0, blue = 0, other = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            const QRgb p = img.pixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF) continue;
            if (p == 0xFF0000 && x < 50) ++red;
            else if (p == 0x0000FF && x >= 50) ++blue;
            else ++other;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    // Each inked pixel must be exactly the colour current in its half, so no pixel is blended or
    // left in the earlier colour.
    EXPECT_EQ(other, 0);
}

// The canvas draws what a plain painter draws: texts in many fonts taking turns (more than it
// keeps) and thin and thick lines of every style.
TEST(CanvasState, DrawsWhatAPlainPainterDraws)
{
    TBitmap bmp;
    bmp.SetSize(400, 300);
    QImage expected(400, 300, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    TCanvas* c = bmp.Canvas;
    c->Brush->Style = bsClear;
    const std::string texts[] = {"12.34", "Ab", "\u65e5\u672c", "12.34"};
    for (int round = 0; round < 2; ++round) {
        // Twenty-four heights over two rounds. The second round shifts each text by 3 and 2 pixels
        // and draws it again in a new height.
        for (int i = 0; i < 24; ++i) {
            c->Font->Height = -(8 + i);
            c->Font->Color = static_cast<TColor>(0x204000 + i * 8);
            // Cells of 100 by 45 pixels, four to a row.
            const int x = (i % 4) * 100 + round * 3, y = (i / 4) * 45 + round * 2;
            const std::string& text = texts[(i + round) % 4];
            c->TextOut(x, y, text);
            const QFont f = c->Font->ToQFont();
            p.setFont(f);
            p.setPen(ToQColor(c->Font->Color));
            // The reference painter draws from a baseline, so it adds the cell's ascent to the
            // canvas's top-anchored y.
            p.drawText(QPoint(x, y + CellMetrics(f).Ascent), Q(text));
        }
    }
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot};
    const Qt::PenStyle qtStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    for (int i = 0; i < 40; ++i) {
        // Every third line is 3 pixels wide, the rest 1.
        const int s = i % 5, w = i % 3 == 2 ? 3 : 1;
        const int x1 = (i * 37) % 400, y1 = (i * 53) % 300, x2 = (i * 91 + 50) % 400, y2 = (i * 17 + 120) % 300;
        c->Pen->Style = styles[s];
        c->Pen->Width = w;
        c->Pen->Color = static_cast<TColor>(0x102030 * (i % 7 + 1));
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
        QPen pen(ToQColor(c->Pen->Color));
        // Width 1 maps to Qt's cosmetic width 0.
        pen.setWidth(w <= 1 ? 0 : w);
        pen.setStyle(qtStyles[s]);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
        // The reference line is cut half a pixel short of its end, matching LineTo leaving out its
        // end point.
        p.drawLine(QPointF(x1, y1), QPointF(x2 - dx / len * 0.5, y2 - dy / len * 0.5));
    }
    p.end();
    const QImage& got = bmp.Image();
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) differ += (got.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    // The two drawings must match in every pixel.
    EXPECT_EQ(differ, 0);
}

TEST(Font, HeightAndSizeFollowNinetySixPixelsPerInch)
{
    TFont f;
    f.Size = 9;
    // At 96 pixels per inch, 9 points is 9 × 96 / 72 = 12 pixels, given as a negative height. A
    // height of -16 is 16 × 72 / 96 = 12 points.
    EXPECT_EQ(f.Height(), -12);
    f.Height = -16;
    EXPECT_EQ(f.Size(), 12);
    f.Name = "ＭＳ ゴシック";
    // The Windows face name becomes the mapped installed face.
    EXPECT_EQ(f.ToQFont().families().front(), "Noto Sans Mono CJK JP");
    EXPECT_EQ(f.ToQFont().pixelSize(), 16);
}

TEST(FontFaces, WindowsFacesMapToInstalledFacesOfTheSameRole)
{
    EXPECT_EQ(MapFontFace("ＭＳ ゴシック"), "Noto Sans Mono CJK JP");
    EXPECT_EQ(MapFontFace("ＭＳ Ｐゴシック"), "Noto Sans CJK JP");
    EXPECT_EQ(MapFontFace("MS UI Gothic"), "Noto Sans CJK JP");
    EXPECT_EQ(MapFontFace("メイリオ"), "Noto Sans CJK JP");
    EXPECT_EQ(MapFontFace("Yu Gothic UI"), "Noto Sans CJK JP");
    EXPECT_EQ(MapFontFace("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(MapFontFace("Some Face"), "Some Face");

    // the fixed-pitch face: a full-width character is two half-width columns
    TBitmap bmp;
    bmp.Canvas->Font->Name = "ＭＳ ゴシック";
    bmp.Canvas->Font->Height = -16;
    const int half = bmp.Canvas->TextWidth("A");
    // In the fixed-pitch face narrow letters take a full column, so four i's measure four
    // A-widths.
    EXPECT_EQ(bmp.Canvas->TextWidth("iiii"), 4 * half);
    EXPECT_EQ(bmp.Canvas->TextWidth("漢"), 2 * half);
    EXPECT_EQ(bmp.Canvas->TextWidth("ｱ"), half);
}

// Mean absolute difference per channel, from 0 to 255. Both images must be the same size as the
// first.
double MeanError(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST(JPEG, QualitySetsSizeAndFidelity)
{
    TBitmap bmp;
    bmp.SetSize(160, 120);
    for (int y = 0; y < 120; ++y) {
        // Red rises across x to just under 255, green rises down y to 238, and blue is 128
        // throughout.
        for (int x = 0; x < 160; ++x) bmp.Image().setPixel(x, y, qRgb(x * 255 / 160, y * 2, 128));
    }
    // a chart-like picture: smooth shading with a few sharp shapes
    bmp.Canvas->Pen->Color = clBlack;
    bmp.Canvas->Brush->Color = clYellow;
    bmp.Canvas->Ellipse(30, 20, 130, 100);
    bmp.Canvas->MoveTo(0, 60);
    bmp.Canvas->LineTo(160, 60);
    TJPEGImage low, high;
    low.Assign(&bmp);
    high.Assign(&bmp);
    low.CompressionQuality = 10;
    high.CompressionQuality = 95;
    const auto lowBytes = low.SaveToBytes();
    const auto highBytes = high.SaveToBytes();
    ASSERT_GT(lowBytes.size(), 2u);
    EXPECT_EQ(lowBytes[0], 0xFF);  // a JPEG start-of-image marker
    EXPECT_EQ(lowBytes[1], 0xD8);
    // At quality 10 the file must be less than half the size it is at quality 95.
    EXPECT_LT(lowBytes.size() * 2, highBytes.size());

    const std::string dir = vcltest::TempDir("jpeg");
    low.SaveToFile(dir + "low.jpg");
    high.SaveToFile(dir + "high.jpg");
    TBitmap lowBack, highBack;
    lowBack.LoadFromFile(dir + "low.jpg");
    highBack.LoadFromFile(dir + "high.jpg");
    ASSERT_EQ(highBack.GetWidth(), 160);
    ASSERT_EQ(highBack.GetHeight(), 120);
    const double lowErr = MeanError(bmp.Image(), lowBack.Image());
    const double highErr = MeanError(bmp.Image(), highBack.Image());
    EXPECT_LT(highErr, 3.0);
    // Quality 95 stays within 3 per channel on average, and quality 10 errs more than twice as
    // much.
    EXPECT_GT(lowErr, highErr * 2);

    TJPEGImage clamp;
    clamp.CompressionQuality = 0;
    // Quality is held within 1 to 100: 0 becomes 1 and 250 becomes 100.
    EXPECT_EQ(clamp.CompressionQuality(), 1);
    clamp.CompressionQuality = 250;
    EXPECT_EQ(clamp.CompressionQuality(), 100);
}

TEST(Bitmap, UnreadablePictureRaisesInOutError)
{
    const std::string dir = vcltest::TempDir("bitmap");
    TBitmap bmp;
    // A missing file raises EInOutError.
    EXPECT_THROW(bmp.LoadFromFile(dir + "missing.bmp"), rtl::EInOutError);
    bmp.SetSize(3, 2);
    // A saved 3 by 2 bitmap reloads through TPicture with its size intact.
    bmp.SaveToFile(dir + "small.bmp");
    TPicture pic;
    pic.LoadFromFile(dir + "small.bmp");
    EXPECT_EQ(pic.Width(), 3);
    EXPECT_EQ(pic.Height(), 2);
}

}  // namespace
