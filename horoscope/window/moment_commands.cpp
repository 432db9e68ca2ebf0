// The chart window's lunation, season, personal-chart, phase re-placing and return commands, and
// the return list drawn over pane 1.
#include <cmath>
#include <string>
#include <string_view>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/moment_commands.h"
#include "horoscope/drawing/chart_canvas.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ001chartnpt {

namespace {

// A moment command: a failed search has been reported and changed nothing, so nothing to redraw.
void MoveMoment(TForm001& form, std::string_view item, vcl::TObject* sender)
{
    // FindMomentCommand looks the command up by the item's component name; when it finds none,
    // RunMomentCommand is never called. The chart is redrawn only when the command returns 0.
    if (const TMomentCommand* c = FindMomentCommand(item); c && RunMomentCommand(*c) == 0) form.ChartWrite(sender);
}

// Unlike MoveMoment, there is no result to test: the chart is redrawn whenever the item names a
// return command.
void MoveToReturn(TForm001& form, std::string_view item, vcl::TObject* sender)
{
    if (const TReturnCommand* c = FindReturnCommand(item)) {
        RunReturnCommand(*c);
        form.ChartWrite(sender);
    }
}

}  // namespace

// Each handler passes its own component name, which is the key for FindMomentCommand, so the name
// must match the item bound in BindMomentCommands. A name with no command entry makes the click do
// nothing.
void TForm001::N211Click(vcl::TObject* Sender) { MoveMoment(*this, "N211", Sender); }
void TForm001::N212Click(vcl::TObject* Sender) { MoveMoment(*this, "N212", Sender); }
void TForm001::N213Click(vcl::TObject* Sender) { MoveMoment(*this, "N213", Sender); }
void TForm001::N214Click(vcl::TObject* Sender) { MoveMoment(*this, "N214", Sender); }
void TForm001::N215Click(vcl::TObject* Sender) { MoveMoment(*this, "N215", Sender); }
void TForm001::N221Click(vcl::TObject* Sender) { MoveMoment(*this, "N221", Sender); }
void TForm001::N222Click(vcl::TObject* Sender) { MoveMoment(*this, "N222", Sender); }
void TForm001::N223Click(vcl::TObject* Sender) { MoveMoment(*this, "N223", Sender); }
void TForm001::N224Click(vcl::TObject* Sender) { MoveMoment(*this, "N224", Sender); }
void TForm001::N225Click(vcl::TObject* Sender) { MoveMoment(*this, "N225", Sender); }
void TForm001::N311Click(vcl::TObject* Sender) { MoveMoment(*this, "N311", Sender); }
void TForm001::N312Click(vcl::TObject* Sender) { MoveMoment(*this, "N312", Sender); }
void TForm001::N313Click(vcl::TObject* Sender) { MoveMoment(*this, "N313", Sender); }
void TForm001::N314Click(vcl::TObject* Sender) { MoveMoment(*this, "N314", Sender); }
void TForm001::N315Click(vcl::TObject* Sender) { MoveMoment(*this, "N315", Sender); }
void TForm001::N321Click(vcl::TObject* Sender) { MoveMoment(*this, "N321", Sender); }
void TForm001::N322Click(vcl::TObject* Sender) { MoveMoment(*this, "N322", Sender); }
void TForm001::N323Click(vcl::TObject* Sender) { MoveMoment(*this, "N323", Sender); }
void TForm001::N324Click(vcl::TObject* Sender) { MoveMoment(*this, "N324", Sender); }
void TForm001::N325Click(vcl::TObject* Sender) { MoveMoment(*this, "N325", Sender); }
void TForm001::N360Click(vcl::TObject* Sender) { MoveMoment(*this, "N360", Sender); }
void TForm001::N361Click(vcl::TObject* Sender) { MoveMoment(*this, "N361", Sender); }
void TForm001::N362Click(vcl::TObject* Sender) { MoveMoment(*this, "N362", Sender); }
void TForm001::N363Click(vcl::TObject* Sender) { MoveMoment(*this, "N363", Sender); }
void TForm001::N364Click(vcl::TObject* Sender) { MoveMoment(*this, "N364", Sender); }
void TForm001::N341Click(vcl::TObject* Sender) { MoveMoment(*this, "N341", Sender); }
void TForm001::N342Click(vcl::TObject* Sender) { MoveMoment(*this, "N342", Sender); }
void TForm001::N343Click(vcl::TObject* Sender) { MoveMoment(*this, "N343", Sender); }
void TForm001::N344Click(vcl::TObject* Sender) { MoveMoment(*this, "N344", Sender); }
void TForm001::N345Click(vcl::TObject* Sender) { MoveMoment(*this, "N345", Sender); }
void TForm001::N346Click(vcl::TObject* Sender) { MoveMoment(*this, "N346", Sender); }
void TForm001::N347Click(vcl::TObject* Sender) { MoveMoment(*this, "N347", Sender); }
void TForm001::N348Click(vcl::TObject* Sender) { MoveMoment(*this, "N348", Sender); }
void TForm001::N349Click(vcl::TObject* Sender) { MoveMoment(*this, "N349", Sender); }
void TForm001::N350Click(vcl::TObject* Sender) { MoveMoment(*this, "N350", Sender); }

// The two phase re-placings differ only in the flag passed. A nonzero result leaves the picture as
// it stands, since nothing is redrawn.
void TForm001::N316Click(vcl::TObject* Sender)
{
    if (ReplacePhase(false) == 0) ChartWrite(Sender);
}
void TForm001::N317Click(vcl::TObject* Sender)
{
    if (ReplacePhase(true) == 0) ChartWrite(Sender);
}
void TForm001::N318Click(vcl::TObject* Sender)
{
    // These two do the same as N316 and N317, but through ReplaceProgressedPhase.
    if (ReplaceProgressedPhase(false) == 0) ChartWrite(Sender);
}
void TForm001::N319Click(vcl::TObject* Sender)
{
    if (ReplaceProgressedPhase(true) == 0) ChartWrite(Sender);
}

// The return commands also go by component name, through FindReturnCommand.
void TForm001::N331Click(vcl::TObject* Sender) { MoveToReturn(*this, "N331", Sender); }
void TForm001::N332Click(vcl::TObject* Sender) { MoveToReturn(*this, "N332", Sender); }
void TForm001::N333Click(vcl::TObject* Sender) { MoveToReturn(*this, "N333", Sender); }
void TForm001::N334Click(vcl::TObject* Sender) { MoveToReturn(*this, "N334", Sender); }
void TForm001::N335Click(vcl::TObject* Sender) { MoveToReturn(*this, "N335", Sender); }
void TForm001::N336Click(vcl::TObject* Sender) { MoveToReturn(*this, "N336", Sender); }
void TForm001::N337Click(vcl::TObject* Sender) { MoveToReturn(*this, "N337", Sender); }
void TForm001::N338Click(vcl::TObject* Sender) { MoveToReturn(*this, "N338", Sender); }

void TForm001::N339Click(vcl::TObject*)
{
    // ChartTabNumber is tested first so that ChartV is never indexed with a negative tab. A tab
    // whose TITRAN is 0 gets no list.
    if (ChartTabNumber < 0 || ChartV[ChartTabNumber].TITRAN == 0) return;
    // Drawn over the chart as it stands; the next redraw paints over the list.
    vcl::TCanvas* c = Image1->Canvas;
    // The border is drawn in the line colour and the box is filled with the background colour, so
    // the chart under the box is covered before the rows are written.
    c->Pen->Color = ChartColor.Line;
    c->Brush->Color = ChartColor.Back;
    // The box spans 32 to 42 MFS across and 2 to 28.15 MFS down, one pixel taller at each end. For
    // example, with MFS 10 it runs from (320, 19) to (420, 282), because 281.5 + 1 is truncated to
    // 282.
    c->Rectangle(static_cast<int>(std::trunc(32 * MFS)), static_cast<int>(std::trunc(2 * MFS - 1)),
                 static_cast<int>(std::trunc(42 * MFS)), static_cast<int>(std::trunc(28.15 * MFS + 1)));
    // The heading sits at 33 MFS across and 2 MFS down, inside the box's top edge.
    formWrite(33 * MFS, 2 * MFS, 1, LanguageDataStr[89], ChartColor.Line, 1);
    // The rows come from the tab's return list. Only the first Count of them are read.
    const TReturnList list = ReturnListRows(ChartTabNumber);
    for (int32_t n = 0; n < list.Count; ++n) {
        const TReturnListRow& r = list.Rows[static_cast<std::size_t>(n)];
        // Each row is the point's glyph, the date padded to eight digits, a space and the time
        // padded to six digits. For example, Dymd 990101 and Dhms 93000 give "00990101 093000"
        // after the glyph.
        const std::string text = PointGlyph[r.Point] + rtl::FormatFloat("00000000", r.Dymd) + " " +
                                 rtl::FormatFloat("000000", r.Dhms);
        // The row's height depends on its point number, not on its place in the list. Point 0 is
        // written at 3 MFS, just under the heading, and point 2 at 5.1 MFS.
        formWrite(32.8 * MFS, (1.05 * r.Point + 3) * MFS, 1, text, ChartColor.Line, 1);
    }
}

void TForm001::BindMomentCommands()
{
    // Item returns null for a name with no menu item. That item is then skipped, so binding goes
    // on for the rest.
    auto on = [this](const char* name, vcl::TNotifyEvent handler) {
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = std::move(handler);
    };
    // Each handler above is bound here to the item of the same name, including the phase items
    // N316 to N319 and the list N339. A handler without a line here is never called.
    on("N211", [this](vcl::TObject* s) { N211Click(s); });
    on("N212", [this](vcl::TObject* s) { N212Click(s); });
    on("N213", [this](vcl::TObject* s) { N213Click(s); });
    on("N214", [this](vcl::TObject* s) { N214Click(s); });
    on("N215", [this](vcl::TObject* s) { N215Click(s); });
    on("N221", [this](vcl::TObject* s) { N221Click(s); });
    on("N222", [this](vcl::TObject* s) { N222Click(s); });
    on("N223", [this](vcl::TObject* s) { N223Click(s); });
    on("N224", [this](vcl::TObject* s) { N224Click(s); });
    on("N225", [this](vcl::TObject* s) { N225Click(s); });
    on("N311", [this](vcl::TObject* s) { N311Click(s); });
    on("N312", [this](vcl::TObject* s) { N312Click(s); });
    on("N313", [this](vcl::TObject* s) { N313Click(s); });
    on("N314", [this](vcl::TObject* s) { N314Click(s); });
    on("N315", [this](vcl::TObject* s) { N315Click(s); });
    on("N316", [this](vcl::TObject* s) { N316Click(s); });
    on("N317", [this](vcl::TObject* s) { N317Click(s); });
    on("N318", [this](vcl::TObject* s) { N318Click(s); });
    on("N319", [this](vcl::TObject* s) { N319Click(s); });
    on("N321", [this](vcl::TObject* s) { N321Click(s); });
    on("N322", [this](vcl::TObject* s) { N322Click(s); });
    on("N323", [this](vcl::TObject* s) { N323Click(s); });
    on("N324", [this](vcl::TObject* s) { N324Click(s); });
    on("N325", [this](vcl::TObject* s) { N325Click(s); });
    on("N331", [this](vcl::TObject* s) { N331Click(s); });
    on("N332", [this](vcl::TObject* s) { N332Click(s); });
    on("N333", [this](vcl::TObject* s) { N333Click(s); });
    on("N334", [this](vcl::TObject* s) { N334Click(s); });
    on("N335", [this](vcl::TObject* s) { N335Click(s); });
    on("N336", [this](vcl::TObject* s) { N336Click(s); });
    on("N337", [this](vcl::TObject* s) { N337Click(s); });
    on("N338", [this](vcl::TObject* s) { N338Click(s); });
    on("N339", [this](vcl::TObject* s) { N339Click(s); });
    on("N341", [this](vcl::TObject* s) { N341Click(s); });
    on("N342", [this](vcl::TObject* s) { N342Click(s); });
    on("N343", [this](vcl::TObject* s) { N343Click(s); });
    on("N344", [this](vcl::TObject* s) { N344Click(s); });
    on("N345", [this](vcl::TObject* s) { N345Click(s); });
    on("N346", [this](vcl::TObject* s) { N346Click(s); });
    on("N347", [this](vcl::TObject* s) { N347Click(s); });
    on("N348", [this](vcl::TObject* s) { N348Click(s); });
    on("N349", [this](vcl::TObject* s) { N349Click(s); });
    on("N350", [this](vcl::TObject* s) { N350Click(s); });
    on("N360", [this](vcl::TObject* s) { N360Click(s); });
    on("N361", [this](vcl::TObject* s) { N361Click(s); });
    on("N362", [this](vcl::TObject* s) { N362Click(s); });
    on("N363", [this](vcl::TObject* s) { N363Click(s); });
    on("N364", [this](vcl::TObject* s) { N364Click(s); });
}

}  // namespace TEV64nptKZ001chartnpt
