#include "timetable/settings/event_lines.h"

namespace TEV64timeout {

using namespace TEV64timeasp;

namespace {

TEventPoint PointOf(const TAspectSearch& search, int32_t row, int32_t point, int32_t sample)
{
    // a natal point has one sample, the others the two around the event
    const int32_t k0 = row == RowN ? 0 : sample;
    const int32_t k1 = row == RowN ? 0 : sample + 1;
    TEventPoint p;
    p.Chart = row;
    p.Point = point;
    p.Lon0 = search.Longitude(row, point, k0);
    p.Lon1 = search.Longitude(row, point, k1);
    p.Decl0 = search.Declination(row, point, k0);
    p.Decl1 = search.Declination(row, point, k1);
    return p;
}

}  // namespace

void AppendEventLine(std::string& out, TLineCoder& coder, const TAspectSearch& search,
                     const TEV64timeasp::TAspectEvent& e, double orb)
{
    if (e.Ingress) {
        // the line names the sign boundary crossed: backwards it is the one after the sign entered
        const int32_t boundary = e.Backward ? (e.Sign + 1) % 12 : e.Sign;
        AppendSignIngressLine(out, coder, e.Moment, e.SecondRow, e.Second, boundary, !e.Backward, e.HourOnly);
        return;
    }
    TEV64timeout::TAspectEvent line;
    line.Moment = e.Moment;
    line.HourOnly = e.HourOnly;
    line.First = PointOf(search, e.FirstRow, e.First, e.Sample);
    line.Second = PointOf(search, e.SecondRow, e.Second, e.Sample);
    line.Aspect = e.Aspect;
    line.Phase = e.Phase;
    line.D0 = e.D0;
    line.F = e.F;
    line.Orb = orb;
    AppendAspectEventLine(out, coder, line);
}

}  // namespace TEV64timeout
