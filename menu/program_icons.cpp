#include "menu/program_icons.h"

#include <array>
#include <string_view>

#include "menu/known_programs.h"
#include "platform/rtl/paths.h"
#include "timetable/exec_program.h"

namespace TEV64vmqxvmq {
namespace {

struct TProgramMark {
    std::string_view Name;  // file name in lower case
    std::string_view Mark;  // UTF-8; U+E000.. are glyphs of the suite's symbol font
    vcl::TColor Tile;
};

// The suite's programs: the horoscopes show the Sun and the Moon of the symbol font, the others
// the first character of their art.
constexpr std::array ProgramMarks{
    TProgramMark{"tev64horokz", "\uE000", vcl::RGB(0x1F, 0x3A, 0x93)},
    TProgramMark{"tev64horo", "\uE001", vcl::RGB(0x2E, 0x7D, 0xB2)},
    TProgramMark{"tev64timeasp", "時", vcl::RGB(0x00, 0x7A, 0x6E)},
    TProgramMark{"tev64aisyou", "相", vcl::RGB(0xC2, 0x3B, 0x6B)},
    TProgramMark{"tev64sichu", "四", vcl::RGB(0x8E, 0x2B, 0x1E)},
    TProgramMark{"tev64sangen", "九", vcl::RGB(0x6A, 0x3F, 0x99)},
    TProgramMark{"tev64syuku", "宿", vcl::RGB(0x3C, 0x3C, 0x64)},
    TProgramMark{"tev64sibi", "紫", vcl::RGB(0x7B, 0x1F, 0x7F)},
    TProgramMark{"tev64vmqx", "Ｍ", vcl::RGB(0x55, 0x55, 0x55)},
};

const TProgramMark* MarkOf(const std::string& fname)
{
    const std::string name = LowerCaseAscii(rtl::ExtractFileName(rtl::NormalizePath(fname)));
    for (const TProgramMark& m : ProgramMarks)
        if (m.Name == name) return &m;
    return nullptr;
}

void DrawWindowGlyph(vcl::TCanvas* c)
{
    c->Pen->Color = vcl::RGB(0x40, 0x40, 0x40);
    c->Pen->Width = 1;
    c->Brush->Color = vcl::clWhite;
    c->Rectangle(2, 4, 22, 20);
    c->Brush->Color = vcl::RGB(0x30, 0x60, 0xB0);
    c->Rectangle(2, 4, 22, 8);
}

void DrawMarkTile(vcl::TCanvas* c, const TProgramMark& m, vcl::TColor tile)
{
    c->Pen->Color = tile;
    c->Brush->Color = tile;
    c->RoundRect(1, 1, 23, 23, 6, 6);
    c->Font->Name = "ＭＳ ゴシック";
    c->Font->Height = -16;
    c->Font->Color = vcl::clWhite;
    c->Brush->Style = vcl::bsClear;
    const std::string mark(m.Mark);
    c->TextOut((24 - c->TextWidth(mark)) / 2, (24 - c->TextHeight(mark)) / 2, mark);
    c->Brush->Style = vcl::bsSolid;
}

}  // namespace

TIconKind IconKindOf(const std::string& fname, const std::string& path)
{
    if (fname.empty()) return TIconKind::Empty;
    if (TEV64timeout::ProgramFileState(path) != TEV64timeout::TProgramFileState::Ready) return TIconKind::Missing;
    return MarkOf(fname) ? TIconKind::Known : TIconKind::Generic;
}

void DrawProgramIcon(vcl::TCanvas* c, const std::string& fname, const std::string& path)
{
    c->Brush->Style = vcl::bsSolid;
    c->Pen->Style = vcl::psSolid;
    c->Brush->Color = vcl::clBtnFace;
    c->FillRect({0, 0, 32, 32});
    switch (IconKindOf(fname, path)) {
    case TIconKind::Empty:
        return;
    case TIconKind::Known:
        DrawMarkTile(c, *MarkOf(fname), MarkOf(fname)->Tile);
        return;
    case TIconKind::Generic:
        DrawWindowGlyph(c);
        return;
    case TIconKind::Missing:
        // a program of the suite keeps its mark, greyed, so the user sees which one is gone
        if (const TProgramMark* m = MarkOf(fname))
            DrawMarkTile(c, *m, vcl::RGB(0xA0, 0xA0, 0xA0));
        else
            DrawWindowGlyph(c);
        // a red cross on a white badge in the lower right corner
        c->Pen->Color = vcl::clRed;
        c->Brush->Color = vcl::clWhite;
        c->Ellipse(11, 11, 24, 24);
        c->Pen->Width = 2;
        c->MoveTo(14, 14);
        c->LineTo(21, 21);
        c->MoveTo(20, 14);
        c->LineTo(13, 21);
        c->Pen->Width = 1;
        return;
    }
}

}  // namespace TEV64vmqxvmq
