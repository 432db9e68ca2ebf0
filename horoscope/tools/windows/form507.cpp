/*
 * Draws the fixed-star table of one ring of the current chart onto a picture inside a scroll box.
 * Each FixedStarView call sizes the picture from the client width (SizePicture sets the shared MFS
 * unit), rereads the catalogue, builds the rows from the ring's 24 points, then writes aspect
 * glyphs and, by display mode, positions, names or descriptions. The ring items, the mode items, a
 * resize and the first showing all lead to FixedStarView; zooming only resizes the window and lets
 * OnResize redraw. rows_, catalogue_, moment_ and columns_ keep what the last drawing used, while
 * reports_ and failureTold_ keep each complaint to one per window.
 */
#include "horoscope/tools/windows/form507.h"
#include "horoscope/tools/windows/menu_items.h"

#include <algorithm>
#include <cmath>

#include "core/timescale.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ507fixstar {

TForm507* Form507 = nullptr;

namespace {

int32_t TruncInt(double x) noexcept { return static_cast<int32_t>(std::trunc(x)); }

// UTF-8 of a private-use code point of the symbol font.
std::string Glyph(char32_t c) { return TEV64nptKZ001chartnpt::GlyphText(c); }

// A language entry, or the built-in fallback text when the table's entry is empty.
std::string Text(const TEV64vmqxcommA1::LanguageDataString& table, int32_t n, const char* fallback)
{
    const std::string& s = table[n];
    return s.empty() ? std::string(fallback) : s;
}

// The table's drawing unit of a picture width: a fortieth of it, whole pixels, at most 40.
double UnitOfWidth(int32_t width) noexcept { return std::min(40.0, std::trunc(std::max(width, 0) / 40.0)); }

}  // namespace

// Cuts at the first " (": a name without one comes back whole, and a name that starts with " ("
// gives an empty string.
std::string FixedStarShortName(const std::string& name)
{
    const std::string::size_type designation = name.find(" (");
    return designation == std::string::npos ? name : name.substr(0, designation);
}

int32_t FixedStarRingOfView(int32_t viewMode) noexcept
{
    // Hmode values outside 0..2 fall back to 0, the natal ring, so the result can always index the
    // three-ring tables.
    const int32_t ring = TEV64nptKZ001chartnpt::Hmode(viewMode);
    return ring >= 0 && ring <= 2 ? ring : 0;
}

TForm507::TForm507(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form507";
    Caption = "恒星";
    Position = vcl::poScreenCenter;
    KeyPreview = true;  // Esc and the zoom keys wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = TEV64nptKZ001chartnpt::AddMenuCommand(MainMenu1, this, name, caption, std::move(click));
    };
    item(N1, "N1", "Ｎ", [this](vcl::TObject*) { RingClick(0); });
    item(N2, "N2", "Ｐ", [this](vcl::TObject*) { RingClick(1); });
    item(N3, "N3", "Ｔ", [this](vcl::TObject*) { RingClick(2); });
    item(N4, "N4", "黄経", [this](vcl::TObject*) { ModeClick(0); });
    item(N5, "N5", "名称", [this](vcl::TObject*) { ModeClick(1); });
    item(N6, "N6", "説明", [this](vcl::TObject*) { ModeClick(2); });
    item(N7, "N7", "拡大", [this](vcl::TObject*) { Zoom(1.4142); });
    item(N8, "N8", "縮小", [this](vcl::TObject*) { Zoom(0.7071); });
    item(N9, "N9", "閉じる", [this](vcl::TObject* s) { CloseClick(s); });
    Menu = MainMenu1;

    ScrollBox1 = new vcl::TScrollBox(this);
    ScrollBox1->Name = "ScrollBox1";
    ScrollBox1->Parent = this;
    ScrollBox1->Align = vcl::alClient;
    ScrollBox1->HorzScrollBar->Visible = false;  // the picture is as wide as the window
    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = ScrollBox1;

    // The 135 rows are taller than the window: it opens with a unit of 12 pixels (or less on a
    // small screen), about the upper third of the table in view, and scrolls.
    const int32_t screenHeight = vcl::Screen->WorkAreaHeight() > 0 ? vcl::Screen->WorkAreaHeight() : vcl::Screen->Height();
    // Unit from the work area: 900 pixels give 900/60 = 15, clamped to 12, so ClientWidth is 12 x
    // 40 + 20 = 500 and ClientHeight is min(600, 820) = 600; a 600 pixel area gives unit 10, width
    // 420 and height min(500, 520) = 500. The height never drops below 200.
    const int32_t unit = std::clamp(screenHeight / 60, 8, 12);
    ClientWidth = unit * 40 + FixedStarScrollBarRoom;
    ClientHeight = std::min(unit * 50, std::max(screenHeight - 80, 200));

    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // Every resize, including each zoom, rebuilds the whole table with the remembered ring and
    // mode.
    OnResize = [this](vcl::TObject*) { FixedStarView(FixedStarNPTmode, TEV64nptKZ001chartnpt::FixedStarSort); };
    // Shown at the size it was made with, the window gets no resize: draw then.
    OnShow = [this](vcl::TObject*) {
        if (!drawn_) FixedStarView(FixedStarNPTmode, TEV64nptKZ001chartnpt::FixedStarSort);
    };
}

void TForm507::Form507SetCaption()
{
    using TEV64nptKZ001chartnpt::LanguageDataStr;
    // Each caption falls back to its built-in text when the language entry is empty; the close
    // item's text comes from the second table.
    Caption = Text(LanguageDataStr, 340, "恒星");
    N4->Caption = Text(LanguageDataStr, 341, "黄経");
    N5->Caption = Text(LanguageDataStr, 342, "名称");
    N6->Caption = Text(LanguageDataStr, 343, "説明");
    N7->Caption = Text(LanguageDataStr, 344, "拡大");
    N8->Caption = Text(LanguageDataStr, 345, "縮小");
    N9->Caption = Text(TEV64nptKZ001chartnpt::LanguageDataStr2, 1, "閉じる");
}

void TForm507::SizePicture()
{
    using TEV64nptKZ001chartnpt::MFS;
    // Example: ClientWidth 500 leaves w = 480, MFS = trunc(480/40) = 12 and a height of 12 x rows;
    // from 1600 pixels on the unit stays 40. MFS is left at this window's unit, and Form507Write
    // reads it. The bitmap is resized only when its size changed.
    const int32_t w = std::max(static_cast<int>(ClientWidth) - FixedStarScrollBarRoom, 1);
    MFS = UnitOfWidth(w);
    const int32_t h = std::max(TruncInt(MFS * FixedStarPictureRows), 1);
    Image1->SetBounds(0, 0, w, h);
    vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
    if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
}

void TForm507::Form507Write(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    vcl::TCanvas* c = Image1->Canvas;
    c->Font->Color = colour;
    // The absolute value keeps the font height positive even when MFS x size is negative.
    c->Font->Height = TruncInt(std::fabs(TEV64nptKZ001chartnpt::MFS * size));
    c->TextOut(TruncInt(x), TruncInt(y), text);
}

void TForm507::FixedStarView(int32_t ring, int32_t mode)
{
    using namespace TEV64nptKZ001chartnpt;
    // A ring outside 0..2 draws the natal ring; q also picks the caption's ring name from
    // LanguageDataStr2 406 to 408.
    const int32_t q = ring >= 0 && ring <= 2 ? ring : 0;
    Caption = Text(LanguageDataStr, 340, "恒星") + "　－　" + LanguageDataStr2[406 + q];

    SizePicture();
    // Set before any early return, so OnShow, which draws only while nothing has been drawn, does
    // not draw again after a resize has drawn.
    drawn_ = true;
    const double e = MFS;
    const int32_t w = Image1->Width;
    vcl::TCanvas* c = Image1->Canvas;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = ChartColor.Back;
    c->Pen->Color = ChartColor.Back;
    // Clears exactly the area SizePicture made, e x rows high.
    c->FillRect(vcl::TRect{0, 0, w, TruncInt(e * FixedStarPictureRows)});
    c->Brush->Style = vcl::bsClear;
    c->Font->Name = FixedStarFontName;
    // The points of a chart whose read failed are stand-ins (all at 0 degrees): no aspects of the
    // stars to them, and no table.
    if (!ChartPanePositionsRead(1, failureTold_)) {
        rows_.clear();
        Image1->Invalidate();
        return;
    }

    const std::string path = BaseSettei.SYSTEMDAT + FixedStarFileName;
    // The file is read again on every drawing, including each resize and menu choice.
    catalogue_ = ReadFixedStars(path);
    if (catalogue_.Fault != TFixedStarFault::None && reports_ == 0) {
        // Said once while the window is open: every resize and menu choice draws again.
        ++reports_;
        vcl::ShowMessage(FixedStarCatalogueMessage(
            path, catalogue_,
            Text(LanguageDataStr, 364, "恒星データを最後まで読めませんでした。読めた恒星だけを表示します。")));
    }

    moment_ = FixedStarMoment(BaseSettei.BUNTEN, SyunbuntenTime, q, Etnatal, Etprogr, Ettrans);
    TFixedStarInput in;
    for (std::size_t j = 0; j < 24; ++j) {
        // The index orders differ: NPTPoints is point, ring, then pane 1, while PointDailyMotion
        // is ring, then point.
        in.Points[j] = NPTPoints[j][static_cast<std::size_t>(q)][1];
        in.Motion[j] = PointDailyMotion[static_cast<std::size_t>(q)][j];
    }
    in.Orbs = orb[0];
    in.Use = at[5];
    in.Moment = moment_;
    in.EquinoxTime = SyunbuntenTime;
    // Rows are either headers or name a star by index into catalogue_.Stars, with an aspect kind
    // and a tightness for each of the 24 points.
    rows_ = FixedStarTable(catalogue_.Stars, in);

    double year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, packedDate = 0, packedTime = 0;
    // Only packedDate is used: it follows the epoch label on the first header row.
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(moment_, BaseSettei.ddu, EPT, year, month, day, hour, minute,
                                                    second, packedDate, packedTime);
    const std::string epochText = LanguageDataStr2[16] + rtl::FloatToStr(packedDate);
    const std::string unit = Text(LanguageDataStr, 346, "等");

    // The texts right of the aspect columns are a little smaller than a row, and a little down
    // in it, so that rows do not touch. A name or description longer than the room to the right
    // edge is written smaller still.
    const double size = FixedStarTextSize;
    const double down = e * (1 - size) / 2;
    // Width in pixels of the widest text that text(row) gives over the star rows, measured at the
    // row text height; header rows are skipped, and no star rows give 0.
    auto widest = [&](auto text) {
        c->Font->Height = TruncInt(e * size);
        int32_t most = 0;
        for (const TFixedStarRow& row : rows_)
            if (!row.Header) most = std::max(most, c->TextWidth(text(row)));
        return most;
    };
    auto fitted = [&](const std::string& text, double x) {
        c->Font->Height = TruncInt(e * size);
        const int32_t width = c->TextWidth(text);
        const double room = w - x - 2;
        // Scale for a text that must fit between x and the right edge less 2 pixels: size 0.8,
        // width 200 and room 150 give 0.8 x 0.75 = 0.6; a room of a third of the width still gives
        // 0.8 x 0.5 = 0.4.
        return size * (width > room && width > 0 ? std::max(0.5, room / width) : 1.0);
    };
    // The position view's columns, each as wide as its widest text, then the name.
    auto values = [&](const TFixedStarRow& row) {
        // Recomputed for every measured row and column and again when drawing; row.Star indexes
        // catalogue_.Stars.
        return FixedStarValues(row, catalogue_.Stars[static_cast<std::size_t>(row.Star)], DATAoutview);
    };
    const double gap = 0.3 * e;
    columns_ = {};
    columns_.Sign = 27 * e;
    const auto sign = [&](const TFixedStarRow& row) { return SignGlyph[static_cast<std::size_t>(values(row).Sign)]; };
    // Each column starts at the previous one plus its widest text plus a gap of 0.3e: with e = 12
    // the sign column sits at 324 and each later one 3.6 pixels past the widest text before it.
    columns_.Degrees = columns_.Sign + widest(sign) + gap;
    columns_.Dec = columns_.Degrees + widest([&](const TFixedStarRow& row) { return values(row).Degrees; }) + gap;
    columns_.Value = columns_.Dec + widest([&](const TFixedStarRow& row) { return values(row).Dec; }) + gap;
    columns_.Name = columns_.Value + widest([&](const TFixedStarRow& row) { return values(row).Value + unit; }) + gap;

    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const TFixedStarRow& row = rows_[r];
        // One row per unit: row r spans e pixels from r x e.
        const double y = static_cast<double>(r) * e;
        if (row.Header) {
            for (int32_t j = 0; j < 24; ++j)
                Form507Write(e * (j + 0.2) * 1.1, y, 1, Glyph(0xE000 + static_cast<char32_t>(j)), ChartColor.Line);
            // Only the first header row carries the epoch text, at 27.72e.
            if (r == 0) Form507Write(27.72 * e, y, 1, epochText, ChartColor.Line);
            continue;
        }
        for (std::size_t j = 0; j < 24; ++j) {
            const int32_t kind = row.Kind[j];
            // A negative kind means no aspect to that point; otherwise AspectGlyph is indexed from
            // kind + 1 and the colour by kind and tightness.
            if (kind < 0) continue;
            Form507Write(e * (static_cast<double>(j) + 0.2) * 1.1, y, 1, AspectGlyph[static_cast<std::size_t>(kind + 1)],
                         cacolor[kind][static_cast<std::size_t>(row.Tight[j])]);
        }
        const TFixedStar& star = catalogue_.Stars[static_cast<std::size_t>(row.Star)];
        // Shifted down by 0.1e (1.2 pixels when e = 12) so the 0.8-high text sits in the middle of
        // its row.
        const double ty = y + down;
        // Mode 1 writes names, mode 2 descriptions; 0 and any other value give the position
        // columns.
        switch (mode) {
        case 1:
            Form507Write(27 * e, ty, fitted(star.Name, 27 * e), star.Name, ChartColor.Line);
            break;
        case 2:
            Form507Write(27 * e, ty, fitted(star.Description, 27 * e), star.Description, ChartColor.Line);
            break;
        default: {
            const TFixedStarValueTexts t = FixedStarValues(row, star, DATAoutview);
            Form507Write(columns_.Sign, ty, size, SignGlyph[static_cast<std::size_t>(t.Sign)], ChartColor.Sign);
            Form507Write(columns_.Degrees, ty, size, t.Degrees, ChartColor.Val);
            Form507Write(columns_.Dec, ty, size, t.Dec, ChartColor.Line);
            Form507Write(columns_.Value, ty, size, t.Value + unit, ChartColor.Line);
            // The name as the list calls the star, without its designation, in the room left.
            const std::string name = FixedStarShortName(star.Name);
            Form507Write(columns_.Name, ty, fitted(name, columns_.Name), name, ChartColor.Line);
            break;
        }
        }
    }
    Image1->Invalidate();
}

void TForm507::RingClick(int32_t ring)
{
    FixedStarNPTmode = ring;
    FixedStarView(FixedStarNPTmode, TEV64nptKZ001chartnpt::FixedStarSort);
}

void TForm507::ModeClick(int32_t mode)
{
    TEV64nptKZ001chartnpt::FixedStarSort = mode;
    FixedStarView(FixedStarNPTmode, TEV64nptKZ001chartnpt::FixedStarSort);
}

void TForm507::Zoom(double factor)
{
    // Shrinking stops once the width is 300 or less: a 400 wide window goes to 282, and the next
    // press does nothing.
    if (factor < 1 && Width <= 300) return;
    const int32_t w = TruncInt(Width * factor);
    const int32_t h = TruncInt(Height * factor);
    // Centred on the screen; the resize redraws.
    SetBounds((vcl::Screen->Width - w) / 2, (vcl::Screen->Height - h) / 2, w, h);
}

// A ModalResult of 1 ends the modal showing.
void TForm507::CloseClick(vcl::TObject*) { ModalResult = 1; }

void TForm507::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    // Codes 27, 33 and 34 are Esc, Page Up and Page Down.
    switch (Key) {
    case 27: ModalResult = 1; break;
    case 33: Zoom(1.4142); break;
    case 34: Zoom(0.7071); break;
    default: break;
    }
}

}  // namespace TEV64nptKZ507fixstar
