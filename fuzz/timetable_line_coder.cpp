// The time-table line coder against lines put together the plain way: an input gives the line
// options and a run of events (moments close together, as a search hands them over, so that the
// coder's kept time texts are used); every line in the code page and in UTF-8 must be the bytes of
// the plain line.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tests/timetable/settings/plain_lines.h"
#include "timetable/settings/table_lines.h"

namespace {

using namespace TEV64timeout;

/// Reads fields off the input; past its end every field is 0.
class TReader {
public:
    TReader(const uint8_t* data, size_t size) : Data_(data), Size_(size) {}
    [[nodiscard]] bool More() const { return At_ < Size_; }
    uint64_t Bits(size_t bytes)
    {
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i) v = (v << 8) | (At_ < Size_ ? Data_[At_++] : 0);
        return v;
    }
    int32_t Choice(int32_t lo, int32_t hi) { return lo + static_cast<int32_t>(Bits(1) % static_cast<uint64_t>(hi - lo + 1)); }
    /// A number of the kinds the lines print: plain degrees, degrees on a rounding half, any finite
    /// double, and (for the orb only) values no degree takes.
    double Number(double span, bool anything)
    {
        switch (Choice(0, anything ? 4 : 3)) {
        case 0: return static_cast<double>(Bits(4)) / 4294967296.0 * span;
        case 1: return static_cast<double>(Choice(0, 11)) * 30 + Choice(0, 29) + Choice(0, 99) / 100.0 + 0.005;
        case 2: {
            double v = static_cast<double>(Bits(4)) / 4294967296.0 * span;
            const int32_t steps = Choice(-3, 3);  // a few floating steps either side
            for (int32_t k = 0; k < std::abs(steps); ++k) v = std::nextafter(v, steps > 0 ? 1e9 : -1e9);
            return v;
        }
        case 3: {
            uint64_t raw = Bits(8);
            double v;
            std::memcpy(&v, &raw, sizeof v);
            return std::isfinite(v) && std::fabs(v) < 1e6 ? v : 0.0;
        }
        default: {
            uint64_t raw = Bits(8);
            double v;
            std::memcpy(&v, &raw, sizeof v);
            return v;  // NaN, infinities and huge values included
        }
        }
    }

private:
    const uint8_t* Data_;
    size_t Size_;
    size_t At_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace plain_lines;
    TReader in(data, size);
    static const double Zones[] = {9.0 / 24, -5.0 / 24, 5.5 / 24, 0, 5.75 / 24, -9.5 / 24, 14.0 / 24};
    TLineOptions o;
    o.ZoneDays = Zones[in.Choice(0, 6)];
    o.Resolution = in.Choice(-1, 9);
    o.OrbField = in.Choice(0, 1) == 1;
    o.Detail = in.Choice(0, 1) == 1;
    TLineCoder bytes = MakeLineCoder(TLineForm::CodePage, o);
    TLineCoder utf8 = MakeLineCoder(TLineForm::Utf8, o);
    // Years about -3000 to 3000: ephemeris seconds count from MJD 0 (1858-11-17).
    const int64_t year = static_cast<int64_t>(365.25 * 86400);
    const int64_t span = 6000 * year;
    int64_t moment = static_cast<int64_t>(in.Bits(8) % static_cast<uint64_t>(span)) - span / 2 - 1858 * year;
    for (int32_t n = 0; n < 64 && in.More(); ++n) {
        moment += in.Choice(0, 3) == 0 ? static_cast<int64_t>(in.Bits(3)) : in.Choice(0, 255);
        TAspectEvent e;
        e.Moment = moment;
        e.HourOnly = in.Choice(0, 3) == 0;
        e.Aspect = in.Choice(-1, 15);
        e.Phase = in.Choice(0, 3);
        for (TEventPoint* p : {&e.First, &e.Second}) {
            p->Chart = in.Choice(-1, 5);
            p->Point = in.Choice(-1, 25);
            p->Lon0 = in.Number(360, false);
            p->Lon1 = in.Choice(0, 1) == 0 ? p->Lon0 : in.Number(360, false);
            p->Decl0 = in.Number(90, false) - 45;
            p->Decl1 = in.Number(90, false) - 45;
        }
        e.D0 = in.Number(2, false) - 1;
        e.F = in.Number(2, false) - 1;
        e.Orb = in.Number(10, true);
        std::string plain, codePage, unicode;
        if (in.Choice(0, 4) == 0) {
            const bool forward = in.Choice(0, 1) == 0;
            plain = PlainIngress(e.Moment, e.Second.Chart, e.Second.Point, e.Aspect, forward, e.HourOnly, o, {});
            AppendSignIngressLine(codePage, bytes, e.Moment, e.Second.Chart, e.Second.Point, e.Aspect, forward,
                                  e.HourOnly);
            AppendSignIngressLine(unicode, utf8, e.Moment, e.Second.Chart, e.Second.Point, e.Aspect, forward,
                                  e.HourOnly);
        } else {
            plain = PlainLine(e, o, {});
            AppendAspectEventLine(codePage, bytes, e);
            AppendAspectEventLine(unicode, utf8, e);
        }
        FUZZ_CHECK(unicode == plain);
        FUZZ_CHECK(codePage == TimeTableBytes(plain));
    }
    return 0;
}
