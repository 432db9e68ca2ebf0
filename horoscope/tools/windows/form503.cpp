/*
 * Draws the movement diagram of the chart points and handles its menu, keys and printing.
 * MoveWrite sets target_ to the printer canvas while PrintingNow is set, else to Image1's bitmap
 * canvas, and lays the picture out; the primitives formWrite70, line70, trail70 and circle70C then
 * draw through target_ and offset_. The handlers change the shared chart state (F70FET, F70DET,
 * KanjutenProgress, AspectViewMove, linenumber), run Recompute when the moments change, and call
 * MoveWrite last. Character keys move the start at once and leave the recomputation to Timer1.
 */
#include "horoscope/tools/windows/form503.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "core/angles.h"
#include "core/timescale.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ503kanjutenedou {

// Null while the window is not open; menucheck then does nothing.
TForm503* Form503 = nullptr;

namespace {

namespace chart = TEV64nptKZ001chartnpt;

// Truncates toward zero for pixel coordinates, so -1.7 gives -1 and 2.9 gives 2.
int32_t Tr(double v) noexcept { return static_cast<int32_t>(std::trunc(v)); }

// Grey for the table rows of points that are not in use.
constexpr vcl::TColor HiddenGrey = 0x7F7F7F;
// Angles of the zodiac band as the diagram writes them.
constexpr double BandPi = 3.14159;
constexpr double SignGlyphTurn = 0.262;  // radians: a glyph in the middle of its sign

// Local date (yyyymmdd) and time (hhmmss) of an ephemeris time at the base settings' zone.
void LocalDateTime(int64_t et, double& date, double& time)
{
    double y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
    // Only the packed date and time are kept; the separate fields y..ss are discarded.
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, chart::BaseSettei.ddu, chart::EPT, y, m, d, hh, mi, ss, date,
                                                    time);
}

std::string ModeText(int32_t mode)
{
    // Only ProgressedMode takes text 407; any other mode takes 408.
    return chart::LanguageDataStr2[mode == ProgressedMode ? 407 : 408];
}

}  // namespace

void menucheck(int32_t k)
{
    if (!Form503) return;
    // Only item k gets the check; a k outside 0..8 clears every item.
    for (std::size_t i = 0; i < Form503->Kankaku.size(); ++i)
        if (Form503->Kankaku[i]) Form503->Kankaku[i]->Checked = static_cast<int32_t>(i) == k;
}

TForm503::TForm503(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form503";
    Caption = "感受点移動図";
    Position = vcl::poMainFormCenter;
    SetBounds(0, 0, 760, 600);
    KeyPreview = true;  // the keys act wherever the focus is

    MainMenu1 = new vcl::TMainMenu(this);
    MainMenu1->Name = "MainMenu1";
    // Creates a top-level menu item and appends it to the bar in call order; the click is attached
    // only when one is given, so N3, which only holds the interval submenu, has none.
    auto item = [this](vcl::TMenuItem*& member, const char* name, const char* caption, vcl::TNotifyEvent click) {
        member = new vcl::TMenuItem(this);
        member->Name = name;
        member->Caption = caption;
        if (click) member->OnClick = std::move(click);
        MainMenu1->Items->Add(member);
    };
    item(N1, "N1", "年月日入力", [this](vcl::TObject* s) { N1Click(s); });
    item(N2, "N2", "時分秒入力", [this](vcl::TObject* s) { N2Click(s); });
    item(N3, "N3", "間隔", nullptr);
    // Each captured k is a copy, so every interval item passes its own index to KankakuClick.
    for (std::size_t k = 0; k < Kankaku.size(); ++k) {
        auto* m = new vcl::TMenuItem(this);
        m->Name = "Kankaku" + std::to_string(k);
        m->Caption = MoveIntervals[k].Caption;
        m->OnClick = [this, k](vcl::TObject*) { KankakuClick(static_cast<int32_t>(k)); };
        N3->Add(m);
        Kankaku[k] = m;
    }
    item(N5, "N5", "座相線", [this](vcl::TObject* s) { N5Click(s); });
    // Ctrl+A toggles the aspect lines.
    N5->ShortCut = vcl::ShortCut('A', vcl::TShiftState(vcl::ssCtrl));
    item(N6, "N6", "印刷", [this](vcl::TObject* s) { N6Click(s); });
    item(N7, "N7", "拡大", [this](vcl::TObject* s) { N7Click(s); });
    item(N8, "N8", "縮小", [this](vcl::TObject* s) { N8Click(s); });
    item(N9, "N9", "Ｐ", [this](vcl::TObject* s) { N9Click(s); });
    item(N4, "N4", "閉じる", [this](vcl::TObject* s) { N4Click(s); });
    Menu = MainMenu1;

    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->Parent = this;
    Image1->Align = vcl::alClient;

    PrintDialog1 = new vcl::TPrintDialog(this);

    Timer1 = new vcl::TTimer(this);
    Timer1->Enabled = false;
    // Off until a key press enables it; with 1 ms it fires as soon as the timer can.
    Timer1->Interval = 1;
    Timer1->OnTimer = [this](vcl::TObject* s) { Timer1Timer(s); };

    OnKeyDown = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyPress = [this](vcl::TObject* s, char16_t& k) { FormKeyPress(s, k); };
    // Every resize redraws, which Zoom relies on.
    OnResize = [this](vcl::TObject*) { MoveWrite(); };
}

void TForm503::Recompute()
{
    // The count is for the tests; the result of CulculateMovePoint is not used.
    ++recomputes_;
    (void)CulculateMovePoint();
}

void TForm503::formWrite70(double x, double y, double size, const std::string& text, vcl::TColor colour)
{
    // Before the first MoveWrite there is no canvas and nothing is drawn.
    if (!target_) return;
    // Height is size times MFS, truncated: size 0.8 with MFS 20 gives 16.
    target_->Font->Height = Tr(size * layout_.MFS);
    target_->Font->Color = colour;
    target_->TextOut(Tr(x + offset_), Tr(y + offset_), text);
}

void TForm503::line70(double x1, double y1, double x2, double y2, vcl::TColor colour, vcl::TPenStyle style,
                      vcl::TPenMode mode)
{
    if (!target_) return;
    vcl::TCanvas* c = target_;
    c->Pen->Color = colour;
    c->Pen->Mode = mode;
    c->Pen->Style = style;
    // Screen pen width is |AspectLineWidth| only when the setting is negative, else 1; on paper it
    // is always the absolute value. So -3 draws 3 wide on both, 3 draws 1 on screen and 3 on
    // paper.
    if (chart::PrintingNow == 0) {
        c->Pen->Width = chart::AspectLineWidth < 0 ? -chart::AspectLineWidth : 1;
        c->MoveTo(Tr(x1), Tr(y1));
        c->LineTo(Tr(x2), Tr(y2));
        return;
    }
    c->Pen->Width = std::abs(chart::AspectLineWidth);
    // Only dash styles count as broken, so solid, inside-frame and clear lines get no pieces.
    const bool broken = style != vcl::psSolid && style != vcl::psInsideFrame && style != vcl::psClear;
    const auto pieces = broken ? chart::PrintedLinePieces(x1, y1, x2, y2, static_cast<int32_t>(style), offset_,
                                                          chart::PrintDotPerMM, chart::AspectLineWidth)
                               : std::vector<chart::TLinePiece>{};
    // A clear line draws nothing on paper; on screen it went through above with the clear pen.
    if (style == vcl::psClear) return;
    // A broken line shorter than one period of its pattern has no pieces: it is drawn whole, so
    // that a short aspect line does not vanish from the paper.
    c->Pen->Style = vcl::psSolid;
    if (pieces.empty()) {
        c->MoveTo(Tr(x1 + offset_), Tr(y1 + offset_));
        c->LineTo(Tr(x2 + offset_), Tr(y2 + offset_));
        return;
    }
    // The pieces are used as given, with no offset added here, since offset_ went into
    // PrintedLinePieces.
    for (const chart::TLinePiece& p : pieces) {
        c->MoveTo(p.X1, p.Y1);
        // A piece with Draw false is a gap: the pen only moves past it.
        if (p.Draw) c->LineTo(p.X2, p.Y2);
    }
}

void TForm503::trail70(const std::vector<TMoveSegment>& segments, vcl::TColor colour)
{
    if (!target_ || segments.empty()) return;
    vcl::TCanvas* c = target_;
    c->Pen->Color = colour;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    // The same width rule as line70.
    c->Pen->Width = chart::PrintingNow == 0 ? (chart::AspectLineWidth < 0 ? -chart::AspectLineWidth : 1)
                                            : std::abs(chart::AspectLineWidth);
    // A slow point moves less than a pixel a sample: each run of joined segments is drawn as one
    // path through the pixels it reaches, not as many one-pixel lines that each lose their end.
    std::vector<vcl::TPoint> run;
    const auto flush = [&] {
        // A run that reached only one pixel is not drawn.
        if (run.size() >= 2) c->Polyline(run);
        run.clear();
    };
    const auto add = [&](double x, double y) {
        const vcl::TPoint p{Tr(x + offset_), Tr(y + offset_)};
        // Successive points on the same pixel are merged: (10.2, 5.7) and (10.9, 5.1) both give
        // (10, 5).
        if (run.empty() || run.back().X != p.X || run.back().Y != p.Y) run.push_back(p);
    };
    const TMoveSegment* previous = nullptr;
    for (const TMoveSegment& s : segments) {
        // A segment that does not start exactly where the previous one ended starts a new run.
        if (!previous || s.X1 != previous->X2 || s.Y1 != previous->Y2) {
            flush();
            add(s.X1, s.Y1);
        }
        add(s.X2, s.Y2);
        previous = &s;
    }
    flush();
}

void TForm503::circle70C(double x, double y, double r, vcl::TColor colour, vcl::TPenStyle style)
{
    if (!target_) return;
    vcl::TCanvas* c = target_;
    c->Pen->Color = colour;
    c->Pen->Mode = vcl::pmCopy;
    // On screen the style is kept, so the ring circles can be dotted; on paper they are solid.
    if (chart::PrintingNow == 0) {
        c->Pen->Style = style;
        c->Pen->Width = chart::AspectLineWidth < 0 ? -chart::AspectLineWidth : 1;
    } else {
        c->Pen->Style = vcl::psSolid;
        c->Pen->Width = std::abs(chart::AspectLineWidth);
    }
    const int32_t cx = Tr(x + offset_), cy = Tr(y + offset_), ir = Tr(r);
    c->Brush->Style = vcl::bsClear;
    // Two half arcs make the whole outline: first from the right point over the top to the left,
    // then back under the bottom.
    c->Arc(cx - ir, cy - ir, cx + ir, cy + ir, cx + ir, cy, cx - ir, cy);
    c->Arc(cx - ir, cy - ir, cx + ir, cy + ir, cx - ir, cy, cx + ir, cy);
    c->Brush->Style = vcl::bsSolid;
}

void TForm503::MoveWrite()
{
    using namespace TEV64nptKZ001chartnpt;
    ++drawings_;
    // Any KanjutenProgress other than ProgressedMode is drawn as TransitMode.
    const int32_t mode = KanjutenProgress == ProgressedMode ? ProgressedMode : TransitMode;
    Caption = ModeText(mode) + LanguageDataStr[290];
    // The item names the mode that N9Click switches to.
    N9->Caption = ModeText(mode == ProgressedMode ? TransitMode : ProgressedMode);

    const bool printing = PrintingNow != 0;
    int32_t w = 0, h = 0;
    if (printing) {
        vcl::TPrinter* p = vcl::Printer();
        target_ = p->Canvas;
        w = p->PageWidth;
        h = p->PageHeight;
    } else {
        // At least one pixel each way, so a collapsed client area still gives a valid bitmap.
        w = std::max(static_cast<int>(ClientWidth), 1);
        h = std::max(static_cast<int>(ClientHeight), 1);
        Image1->SetBounds(0, 0, w, h);
        vcl::TBitmap* bitmap = Image1->Picture->Bitmap;
        // The bitmap is resized only when the size changed.
        if (bitmap->GetWidth() != w || bitmap->GetHeight() != h) bitmap->SetSize(w, h);
        target_ = Image1->Canvas;
    }
    layout_ = MoveLayout(w, h, DATAoutview, printing);
    const TMoveLayout& l = layout_;
    const double u = l.MFS;
    // On paper the picture is moved in by 1.5 units, e.g. MFS 40 gives 60, and the printing margin
    // takes the same value.
    offset_ = printing ? Tr(1.5 * u) : 0;
    if (printing) PrintMargin = offset_;
    vcl::TCanvas* c = target_;
    c->Font->Name = MoveFontName;
    c->Pen->Mode = vcl::pmCopy;
    c->Pen->Style = vcl::psSolid;
    c->Pen->Color = ChartColor.Back;
    c->Brush->Style = vcl::bsSolid;
    c->Brush->Color = ChartColor.Back;
    // One pixel past the right and bottom edges, so the fill covers the whole picture.
    c->Rectangle(0, 0, w + 1, h + 1);
    c->Brush->Style = vcl::bsClear;  // texts over the picture, no boxes behind them

    const double cx = l.Cx, cy = l.Cy;
    // Rings 0..9 are dotted and ring 10 solid: with H0 100 and u 20 they stand at 100..280 and
    // 300.
    for (int32_t i = 0; i <= 9; ++i) circle70C(cx, cy, Tr(l.H0 + i * u), ChartColor.Line, vcl::psDot);
    circle70C(cx, cy, Tr(l.H0 + 10 * u), ChartColor.Line, vcl::psSolid);
    circle70C(cx, cy, l.H1, ChartColor.Line, vcl::psSolid);

    for (int32_t i = 0; i < 12; ++i) {
        // Sign i's glyph sits half a sign past its start: i = 1 gives 0.5236 + 0.262, about 45
        // degrees.
        const double a = i * BandPi / 6 + SignGlyphTurn;
        const double r = l.H1 + 0.65 * u;
        // x = cx - r cos a and y = cy + r sin a, so angle 0 is at the left and the signs run
        // counterclockwise on screen.
        formWrite70(cx - r * std::cos(a) - u / 2, cy + r * std::sin(a) - u / 2, 1, SignGlyph[static_cast<std::size_t>(i)],
                    ChartColor.Sign);
    }
    for (int32_t j = 0; j < 72; ++j) {
        const double a = j * BandPi / 36;
        // Ticks every 5 degrees; every sixth one is a sign boundary from H0 out to H1 + 1.5u, the
        // others stand outward from H1, 0.4u long at even j and 0.2u at odd j (j = 2 gives H1 +
        // 0.4u, j = 3 gives H1 + 0.2u).
        const double r1 = j % 6 == 0 ? l.H0 : l.H1 + (0.4 - 0.2 * (j % 2)) * u;
        const double r2 = j % 6 == 0 ? l.H1 + 1.5 * u : l.H1;
        line70(cx - r1 * std::cos(a), cy + r1 * std::sin(a), cx - r2 * std::cos(a), cy + r2 * std::sin(a),
               ChartColor.Line, vcl::psSolid, vcl::pmCopy);
    }
    circle70C(cx, cy, l.H1 + 1.5 * u, ChartColor.Line, vcl::psSolid);

    for (int32_t j = 0; j < MovePointCount; ++j) {
        // Kept for the glyph pass below and for the tests.
        shown_[static_cast<std::size_t>(j)] = planetuse(j);
        if (!shown_[static_cast<std::size_t>(j)]) continue;
        trail70(TrailSegments(l, j), ChartColor.Plan);
    }

    // Glyphs at the end of the trails, spread apart where they crowd; where the ephemeris file
    // ends before the last sample, at the last sample it still gives.
    if (const int32_t lastRead = LastReadSample(); lastRead >= 0) {
        // A negative last sample means none was read, and no glyphs are drawn.
        const auto last = static_cast<std::size_t>(lastRead);
        int32_t n = 0;
        for (int32_t j = 0; j < MovePointCount; ++j) {
            if (!shown_[static_cast<std::size_t>(j)]) continue;
            // Longitudes and point numbers of the shown points are packed in order into z1 and z2,
            // so n counts the shown points.
            z1[static_cast<std::size_t>(n)] = MovePoint[last][static_cast<std::size_t>(j)].LP;
            z2[static_cast<std::size_t>(n)] = j;
            ++n;
        }
        // Called only when at least one point is shown.
        if (n > 0) PPPPCALCU2(n - 1, 4);
        for (int32_t j = 0; j < MovePointCount; ++j) {
            if (!shown_[static_cast<std::size_t>(j)]) continue;
            // The glyphs stand inside the band at H1 - 0.75u.
            const TMoveXY p = MovePolar(l, l.H1 - 0.75 * u, z1[static_cast<std::size_t>(j)]);
            formWrite70(p.X - u / 2, p.Y - u / 2, 1, PointGlyph[j], ChartColor.Plans[static_cast<std::size_t>(j)][2]);
        }
    }

    WriteTexts();
    // The table shows the sample of the chosen ring: ring 4 gives sample 40.
    WriteTable(10 * linenumber);
    // Marks the chosen ring at the same radius H0 + linenumber × u as the ring circles.
    circle70C(cx, cy, Tr(l.H0 + linenumber * u), ChartColor.Line, vcl::psSolid);
    // Aspect lines only when AspectViewMove is 1.
    if (AspectViewMove == 1)
        for (const TChartLine& a : aspectmove(l, linenumber))
            line70(a.X1, a.Y1, a.X2, a.Y2, a.Colour, static_cast<vcl::TPenStyle>(a.Style), vcl::pmCopy);
    c->Brush->Style = vcl::bsSolid;
    // Only the screen picture needs repainting; the page is ended by N6Click.
    if (!printing) Image1->Invalidate();
}

void TForm503::WriteTexts()
{
    using namespace TEV64nptKZ001chartnpt;
    const double u = layout_.MFS;
    const vcl::TColor line = ChartColor.Line;
    const int32_t mode = KanjutenProgress == ProgressedMode ? ProgressedMode : TransitMode;
    formWrite70(26 * u, 0.5 * u, 1, MoveMomentText(F70FET) + " ～", line);
    // The last moment is 100 steps after the start when there are 101 samples, e.g. 100 days at a
    // one-day step.
    formWrite70(35 * u, 0.5 * u, 1, MoveMomentText(F70FET + (MoveSampleCount - 1) * F70DET), line);
    formWrite70(35 * u, 1.6 * u, 1, ModeText(mode) + "  " + kankakustr + "間隔×10", line);
    // A tab outside 0..100 falls back to tab 0.
    const int32_t tab = ChartTabNumber >= 0 && ChartTabNumber <= 100 ? ChartTabNumber : 0;
    const NatalDataRecord& place = ChartV[tab].TData;
    const double lon = TEV64vmqxcommA1::DC180(place.Dlon);
    formWrite70(35 * u, 2.8 * u, 1, place.Dlat < 0 ? "S " : "N ", line);
    formWrite70(36.2 * u, 2.8 * u, 1, rtl::FormatFloat("00.00", std::fabs(place.Dlat)), ChartColor.Val);
    // The sign of lon chooses W or E and its absolute value is written, as with the latitude.
    formWrite70(40.1 * u, 2.8 * u, 1, lon < 0 ? " W " : " E ", line);
    formWrite70(41.7 * u, 2.8 * u, 1, rtl::FormatFloat("000.00", std::fabs(lon)), ChartColor.Val);
    formWrite70(35 * u, 3.8 * u, 1, place.Dnat, line);
    formWrite70(35 * u, 5.3 * u, 1, "Line=" + std::to_string(linenumber), line);
    // The moment of sample 10 × linenumber, matching the sample WriteTable shows.
    formWrite70(35 * u, 6.5 * u, 1, MoveMomentText(F70FET + 10 * linenumber * F70DET), line);
}

void TForm503::WriteTable(int32_t sample)
{
    using namespace TEV64nptKZ001chartnpt;
    const double u = layout_.MFS;
    const int32_t mode = KanjutenProgress == ProgressedMode ? ProgressedMode : TransitMode;
    // Samples past the end are clamped: 120 with 101 samples gives 100.
    const auto s = static_cast<std::size_t>(std::clamp(sample, 0, MoveSampleCount - 1));
    const bool read = MoveSampleRead[s];
    // Each unit of DATAoutview moves the table 1.5u to the right.
    const int32_t x0 = Tr((35 + 1.5 * DATAoutview) * u);
    for (int32_t j = 0; j < MovePointCount; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const bool used = planetuse(j);
        const vcl::TColor glyph = used ? ChartColor.Plans[k][2] : HiddenGrey;
        const vcl::TColor mark = used ? ChartColor.Sign : HiddenGrey;
        const vcl::TColor value = used ? ChartColor.Val : HiddenGrey;
        // Rows stand 1.05u apart from 7.5u down: point 2 at 9.6u.
        const int32_t y = Tr((1.05 * j + 7.5) * u);
        formWrite70(x0, y, 1, MoveRowGlyph(j, mode), glyph);
        if (!read) continue;  // no position to show for a sample that could not be read
        const PlanetPointData& p = MovePoint[s][k];
        const auto pieces = MovePositionPieces(p);
        double x = x0 + 1.2 * u;
        const std::array<vcl::TColor, 4> colours = {value, mark, value, value};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // An empty piece is skipped and does not move x.
            if (pieces[i].Text.empty()) continue;
            formWrite70(x, y, 1, pieces[i].Text, colours[i]);
            x += pieces[i].Width * u;
        }
        formWrite70(x, y + 0.15 * u, 0.8, MoveMotionMark(p.DR), glyph);
        if (j == 1 && sisa == 1) formWrite70(x + 0.5 * u, y + 0.15 * u, 0.8, "*", glyph);
        // The second text follows 0.8u past the motion mark.
        x += 0.8 * u;
        formWrite70(x, y, 1, MoveSecondText(p), value);
    }
}

bool TForm503::TakeTypedMoment(const std::string& dateText, const std::string& timeText)
{
    using namespace TEV64nptKZ001chartnpt;
    // The moment is the real one the texts name (30 February is 1 March); text that is no date or
    // no time is refused and the diagram keeps its moment.
    TEV64vmqxcommA1::TPackedMoment typed;
    if (!TEV64vmqxcommA1::ReadTypedMoment(dateText, timeText, EPT, typed)) {
        // The language text 164 is used when it is not empty, else TypedMomentText.
        vcl::ShowMessage(LanguageDataStr2[164].empty() ? std::string(TypedMomentText) : LanguageDataStr2[164]);
        return false;
    }
    // Converted with the same zone as LocalDateTime, so an unchanged answer gives back the same
    // moment.
    F70FET = TEV64vmqxcommA1::DYDTtoEphmerisTime(typed.Date, typed.Time, BaseSettei.ddu, EPT);
    return true;
}

void TForm503::N1Click(vcl::TObject*)
{
    using namespace TEV64nptKZ001chartnpt;
    double date = 0, time = 0;
    LocalDateTime(F70FET, date, time);
    const std::string answer =
        vcl::InputBox(LanguageDataStr[291], LanguageDataStr[298], rtl::FormatFloat("00000000", date));
    // The time stays the current one; a refused text changes nothing and nothing is redrawn.
    if (!TakeTypedMoment(answer, rtl::FloatToStr(time))) return;
    Recompute();
    MoveWrite();
}

void TForm503::N2Click(vcl::TObject*)
{
    using namespace TEV64nptKZ001chartnpt;
    double date = 0, time = 0;
    LocalDateTime(F70FET, date, time);
    const std::string answer =
        vcl::InputBox(LanguageDataStr[292], LanguageDataStr[299], rtl::FormatFloat("000000", time));
    // The date stays the current one.
    if (!TakeTypedMoment(rtl::FloatToStr(date), answer)) return;
    Recompute();
    MoveWrite();
}

void TForm503::KankakuClick(int32_t k)
{
    // An index outside the interval list is ignored.
    if (k < 0 || k >= static_cast<int32_t>(MoveIntervals.size())) return;
    kankakustr = MoveIntervals[static_cast<std::size_t>(k)].Caption;
    TEV64nptKZ001chartnpt::F70DET = MoveIntervals[static_cast<std::size_t>(k)].Seconds;
    Recompute();
    menucheck(k);
    MoveWrite();
}

void TForm503::N5Click(vcl::TObject*)
{
    // Toggles 0 and 1; any other value becomes (value + 1) mod 2.
    AspectViewMove = (AspectViewMove + 1) % 2;
    MoveWrite();
}

void TForm503::N6Click(vcl::TObject*)
{
    using namespace TEV64nptKZ001chartnpt;
    try {
        if (PrintDialog1->Execute()) {
            vcl::TPrinter* p = vcl::Printer();
            p->PdfFolder = BaseSettei.OUTPUTDAT;
            p->Title = "TEV64horoKZ_move";
            // Dots per millimetre taken as pixels per inch over 25: 600 gives 24.
            PrintDotPerMM = p->PixelsPerInchX / 25;
            // Set before BeginDoc, so MoveWrite draws on the printer canvas with the paper pen
            // rules.
            PrintingNow = 1;
            p->BeginDoc();
            MoveWrite();
            p->EndDoc();
        }
    } catch (const std::exception& e) {
        // A failure during the page aborts the open print job.
        if (vcl::Printer()->Printing) vcl::Printer()->Abort();
        PrintingNow = 0;
        vcl::ShowMessage(rtl::ExceptionText(e));
    }
    // The flag is cleared on every path and the screen redrawn, which also sets target_ back to
    // Image1's canvas.
    PrintingNow = 0;
    MoveWrite();
}

void TForm503::Zoom(double factor)
{
    // Scales the outer size and centres it on the screen: 760 × 600 grows to 957 × 755, and
    // shrinking 957 gives 759, as both results are truncated.
    const int32_t w = Tr(Width * factor);
    const int32_t h = Tr(Height * factor);
    SetBounds((vcl::Screen->Width - w) / 2, (vcl::Screen->Height - h) / 2, w, h);  // the resize redraws
}

void TForm503::N7Click(vcl::TObject*) { Zoom(1.25992105); }

void TForm503::N8Click(vcl::TObject*)
{
    // Shrinking stops once the width is 300 or less.
    if (Width <= 300) return;
    Zoom(0.793700526);
}

void TForm503::N9Click(vcl::TObject*)
{
    using TEV64nptKZ001chartnpt::KanjutenProgress;
    // Any mode other than ProgressedMode switches to ProgressedMode.
    KanjutenProgress = KanjutenProgress == ProgressedMode ? TransitMode : ProgressedMode;
    Recompute();
    MoveWrite();
}

// A modal result of 1 closes the window.
void TForm503::N4Click(vcl::TObject*) { ModalResult = 1; }

void TForm503::FormKeyDown(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    switch (Key) {
    case vcl::VK_ESCAPE: ModalResult = 1; break;
    case vcl::VK_LEFT:
        // ← and → only move the ring and redraw; the samples are not recomputed.
        linenumber = NextRing(linenumber, -1);
        MoveWrite();
        break;
    case vcl::VK_RIGHT:
        linenumber = NextRing(linenumber, 1);
        MoveWrite();
        break;
    case vcl::VK_PRIOR: N7Click(this); break;
    case vcl::VK_NEXT: N8Click(this); break;
    default: return;
    }
    // Handled keys are consumed; all others leave by the default branch untouched.
    Key = 0;
}

void TForm503::FormKeyPress(vcl::TObject*, char16_t& Key)
{
    const int64_t s = MoveKeySeconds(Key);
    // A zero means the character is no move key and is left alone.
    if (s == 0) return;
    TEV64nptKZ001chartnpt::F70FET += s;
    // A held key sends repeats faster than the samples are read: they all move the start, and
    // the recomputation runs once they have been taken.
    Timer1->Enabled = true;
    Key = 0;
}

void TForm503::Timer1Timer(vcl::TObject*)
{
    // Disabled first, so a burst of keys gives one recomputation.
    Timer1->Enabled = false;
    Recompute();
    MoveWrite();
}

}  // namespace TEV64nptKZ503kanjutenedou
