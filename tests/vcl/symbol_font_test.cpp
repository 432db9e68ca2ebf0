#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/qtglue.h"
#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

std::string Utf8(char32_t cp)
{
    return QString::fromUcs4(&cp, 1).toStdString();
}

/// The code points the programs draw with the symbol font.
std::vector<char32_t> SymbolCodePoints()
{
    std::vector<char32_t> out;
    for (char32_t cp = 0xE000; cp <= 0xE017; ++cp) out.push_back(cp);  // chart points 0..23
    out.push_back(0xE01E);                                             // opposite node
    for (char32_t cp = 0xE01F; cp <= 0xE02D; ++cp) out.push_back(cp);  // aspects, parallels
    for (char32_t cp = 0xE02F; cp <= 0xE03A; ++cp) out.push_back(cp);  // signs
    return out;
}

constexpr int Cell = 36;

/// One character drawn alone in a white cell, in a face given by its Windows name.
QImage RenderCell(const std::string& face, char32_t cp)
{
    TBitmap bmp;
    bmp.SetSize(Cell, Cell);
    bmp.Canvas->Brush->Color = clWhite;
    bmp.Canvas->FillRect(Rect(0, 0, Cell, Cell));
    bmp.Canvas->Font->Name = face;
    bmp.Canvas->Font->Height = -24;
    bmp.Canvas->Brush->Style = bsClear;
    bmp.Canvas->TextOut(4, 2, Utf8(cp));
    return bmp.Image().copy();
}

int InkPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    }
    return n;
}

class SymbolFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loaded_ = LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte"); }
    static bool loaded_;
};
bool SymbolFont::loaded_ = false;

TEST_F(SymbolFont, IsBuiltIntoTheProgramFolderAndLoads)
{
    ASSERT_TRUE(loaded_) << "vmqxeudc.tte missing in " << vcltest::SuiteDir();
    EXPECT_TRUE(SymbolFontAvailable());
    EXPECT_TRUE(QFontDatabase::families().contains(SymbolFontFamily));
    EXPECT_FALSE(LoadSymbolFont(vcltest::SuiteDir() + "/no-such-font.tte"));
}

TEST_F(SymbolFont, EveryGlyphDrawsInTheFacesTheProgramsUse)
{
    ASSERT_TRUE(loaded_);
    // U+E018 is left unassigned: what a character without a glyph looks like
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "Tahoma"}) {
        SCOPED_TRACE(face);
        const QImage missing = RenderCell(face, 0xE018);
        for (char32_t cp : SymbolCodePoints()) {
            SCOPED_TRACE(std::to_string(cp));
            const QImage img = RenderCell(face, cp);
            EXPECT_GT(InkPixels(img), 12);
            EXPECT_NE(img, missing);
        }
    }
}

TEST_F(SymbolFont, EveryGlyphStaysInsideItsCell)
{
    // Every symbol is one fixed cell, so that glyphs in a row or in grid cells keep apart: the
    // ink of none may reach past the left or the right end of its advance (the two-letter glyphs
    // of the angles included).
    ASSERT_TRUE(loaded_);
    TBitmap bmp;
    constexpr int Height = 100, Left = 100;
    bmp.SetSize(3 * Height + 2 * Left, 2 * Height);
    TCanvas* c = bmp.Canvas;
    c->Font->Name = SymbolFontFamily;
    c->Font->Height = -Height;
    for (char32_t cp : SymbolCodePoints()) {
        SCOPED_TRACE(std::to_string(cp));
        c->Brush->Style = bsSolid;
        c->Brush->Color = clWhite;
        c->FillRect(Rect(0, 0, bmp.GetWidth(), bmp.GetHeight()));
        c->Brush->Style = bsClear;
        c->TextOut(Left, 10, Utf8(cp));
        const int advance = c->TextWidth(Utf8(cp));
        const QImage img = bmp.Image();
        int inkLeft = img.width(), inkRight = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        ASSERT_GE(inkRight, 0);
        EXPECT_GE(inkLeft, Left) << "reaches left of its cell";
        EXPECT_LT(inkRight, Left + advance) << "reaches right of its cell";
    }
}

TEST_F(SymbolFont, GlyphsDifferFromEachOther)
{
    ASSERT_TRUE(loaded_);
    const auto cps = SymbolCodePoints();
    std::vector<QImage> cells;
    for (char32_t cp : cps) cells.push_back(RenderCell("ＭＳ ゴシック", cp));
    for (size_t i = 0; i < cells.size(); ++i) {
        for (size_t j = i + 1; j < cells.size(); ++j) {
            EXPECT_NE(cells[i], cells[j]) << std::hex << uint32_t(cps[i]) << " " << uint32_t(cps[j]);
        }
    }
}

TEST_F(SymbolFont, RowOfGlyphsForAPerson)
{
    ASSERT_TRUE(loaded_);
    // a picture to look at: one row per group, every glyph with its code point underneath
    const auto cps = SymbolCodePoints();
    constexpr int PerRow = 16;
    const int rows = (static_cast<int>(cps.size()) + PerRow - 1) / PerRow;
    TBitmap bmp;
    bmp.SetSize(PerRow * 44 + 8, rows * 56 + 8);
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(Rect(0, 0, bmp.GetWidth(), bmp.GetHeight()));
    c->Brush->Style = bsClear;
    for (size_t i = 0; i < cps.size(); ++i) {
        const int x = 4 + static_cast<int>(i % PerRow) * 44;
        const int y = 4 + static_cast<int>(i / PerRow) * 56;
        c->Font->Name = "ＭＳ ゴシック";
        c->Font->Height = -28;
        c->Font->Color = clBlack;
        c->TextOut(x + 6, y, Utf8(cps[i]));
        c->Font->Name = "Tahoma";
        c->Font->Height = -9;
        c->Font->Color = clGray;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(cps[i]));
        c->TextOut(x + 4, y + 38, hex);
    }
    const std::string file = std::string(TEST_OUTPUT_DIR) + "/vcl_symbol_glyphs.png";
    bmp.SaveToFile(file);
    QImage back(Q(file));
    EXPECT_EQ(back.width(), bmp.GetWidth());
}

}  // namespace
