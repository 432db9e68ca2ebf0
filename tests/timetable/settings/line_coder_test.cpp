// The line coder against lines put together the plain way: every number through FormatFloat,
// every date through EphmerisTimeToYYMMDDHHMSSCDYDT, every text through ToAnsi. Its digits and
// its cached time texts must give those bytes exactly, in both forms and in several code pages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/angles.h"
#include "core/timescale.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "tests/timetable/settings/plain_lines.h"
#include "timetable/settings/table_lines.h"

namespace {
using namespace TEV64timeout;
using namespace plain_lines;
namespace A1 = TEV64vmqxcommA1;

constexpr double Zone9 = 9.0 / 24, ZoneM5 = -5.0 / 24, Zone55 = 5.5 / 24;

int64_t Local(double y, double mo, double d, double h, double mi, double s, double zone)
{
    return A1::YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, mi, s, zone, 0);
}

// Degrees within a sign whose hundredths sit on or next to a half, and other places where the
// direct digits could part from FormatFloat.
const double NearHalves[] = {
    0.0, 1.005, 1.005 + 1e-12, 1.005 - 1e-12, 2.675, 10.125, 12.345, 29.995, 29.994999999999, 29.999999,
    29.99, 0.004999999999, 0.005, 7.0 / 3, 15.5 - 1e-13, 28.125 + 1e-12,
};
// Orbs: the same halves, then values only FormatFloat writes (negative, huge, not finite).
const double Orbs[] = {0.005, 1.125, 2.675, 0.995, 9.999, 1.25, 0.0, -0.004, -1.5, 123456.785, 1e20, 1e300,
                       std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};

// Many events, from a fixed seed: every aspect (and one beyond), phases, charts and points with
// the user point and an unknown one, hour-only kinds, moments from -1000 to 2400 in close runs (as
// a search hands them over) and jumps, longitudes across Aries 0 and on rounding halves.
struct TGenerated {
    std::vector<TAspectEvent> Events;
};

TGenerated Generate(uint32_t seed, int32_t count)
{
    std::mt19937_64 rng(seed);
    const auto pick = [&rng](int64_t lo, int64_t hi) {
        return lo + static_cast<int64_t>(rng() % static_cast<uint64_t>(hi - lo + 1));
    };
    const auto unit = [&rng] { return static_cast<double>(rng() >> 11) / 9007199254740992.0; };
    TGenerated g;
    int64_t t = Local(2000, 1, 1, 0, 0, 0, 0);
    for (int32_t n = 0; n < count; ++n) {
        if (pick(0, 40) == 0) {
            static const double Years[] = {-1000, -500, -1, 0, 1582, 1700, 1971, 1972, 2016, 2021, 2022, 2049, 2050, 2151, 2400};
            t = Local(Years[pick(0, 14)], static_cast<double>(pick(1, 12)), static_cast<double>(pick(1, 28)),
                      static_cast<double>(pick(0, 23)), static_cast<double>(pick(0, 59)), 0, 0);
        } else {
            t += pick(0, 4) == 0 ? 0 : pick(1, 400);
        }
        TAspectEvent e;
        e.Moment = t;
        e.HourOnly = pick(0, 5) == 0;
        e.Aspect = static_cast<int32_t>(pick(0, 15));
        e.Phase = static_cast<int32_t>(pick(0, 2));
        const auto point = [&](TEventPoint& p) {
            p.Chart = static_cast<int32_t>(pick(0, 5));
            p.Point = static_cast<int32_t>(pick(-1, 25));
            const double lon = pick(0, 3) == 0
                                   ? static_cast<double>(pick(0, 11)) * 30 + NearHalves[pick(0, static_cast<int64_t>(std::size(NearHalves)) - 1)]
                                   : unit() * 360;
            p.Lon0 = lon;
            p.Lon1 = pick(0, 2) == 0 ? lon : A1::DC360(lon + (unit() - 0.3) * 2);
            p.Decl0 = (unit() - 0.5) * 60;
            p.Decl1 = p.Decl0 + (unit() - 0.5);
        };
        point(e.First);
        point(e.Second);
        e.D0 = pick(0, 3) == 0 ? 0 : (unit() - 0.5);
        e.F = pick(0, 5) == 0 ? 0 : (unit() + 0.1) * (e.D0 < 0 ? -1 : 1);
        e.Orb = Orbs[pick(0, static_cast<int64_t>(std::size(Orbs)) - 1)];
        g.Events.push_back(e);
    }
    return g;
}

TEST(LineCoder, BothFormsEqualThePlainLinesOverManyEvents)
{
    const TGenerated g = Generate(20261214, 2000);
    TLineTexts english;
    english.Year = "Y", english.Month = "Mon", english.Day = "D", english.Hour = "h", english.Minute = "m";
    english.Second = "a unit text longer than sixteen bytes";
    english.Minute = std::string(700, 'm');  // longer than a whole line's usual room
    for (const int32_t codePage : {932, 1252}) {
        ASSERT_TRUE(rtl::SetCodePage(codePage));
        for (int32_t res : {0, 3, 5, 6, 7, 9}) {
            for (const double zone : {Zone9, ZoneM5, Zone55}) {
                for (int32_t flags = 0; flags < 8; ++flags) {
                    TLineOptions o;
                    o.ZoneDays = zone;
                    o.Resolution = res;
                    o.OrbField = (flags & 1) != 0;
                    o.Detail = (flags & 2) != 0;
                    const TLineTexts texts = (flags & 4) != 0 ? english : TLineTexts{};
                    SCOPED_TRACE("code page " + std::to_string(codePage) + ", resolution " + std::to_string(res) +
                                 ", zone " + std::to_string(zone * 24) + ", flags " + std::to_string(flags));
                    TLineCoder bytes = MakeLineCoder(TLineForm::CodePage, o, texts);
                    TLineCoder utf8 = MakeLineCoder(TLineForm::Utf8, o, texts);
                    std::string file, list;  // a whole window in one buffer, as the window writes it
                    std::string expectedFile;
                    int failures = 0;
                    for (size_t i = 0; i < g.Events.size() && failures < 3; ++i) {
                        const TAspectEvent& e = g.Events[i];
                        // every fourth an ingress: both ways, from the same moment and points
                        const bool ingress = i % 4 == 3;
                        const bool forward = i % 8 == 3;
                        const std::string plain =
                            ingress ? PlainIngress(e.Moment, e.Second.Chart, e.Second.Point, e.Aspect, forward,
                                                   e.HourOnly, o, texts)
                                    : PlainLine(e, o, texts);
                        list.clear();
                        if (ingress) {
                            AppendSignIngressLine(file, bytes, e.Moment, e.Second.Chart, e.Second.Point, e.Aspect,
                                                  forward, e.HourOnly);
                            AppendSignIngressLine(list, utf8, e.Moment, e.Second.Chart, e.Second.Point, e.Aspect,
                                                  forward, e.HourOnly);
                        } else {
                            AppendAspectEventLine(file, bytes, e);
                            AppendAspectEventLine(list, utf8, e);
                        }
                        file += "\r\n";
                        expectedFile += TimeTableBytes(plain) + "\r\n";
                        if (list != plain) {
                            ++failures;
                            ADD_FAILURE() << "event " << i << "\n  plain " << plain << "\n  coder " << list;
                        }
                    }
                    EXPECT_EQ(file, expectedFile);
                }
            }
        }
    }
    ASSERT_TRUE(rtl::SetCodePage(rtl::DefaultCodePage));
}

TEST(LineCoder, TheUtf8LineFunctionsGiveThePlainLines)
{
    const TGenerated g = Generate(7, 600);
    for (int32_t res = 0; res <= 7; ++res) {
        TLineOptions o;
        o.ZoneDays = res % 2 == 0 ? Zone9 : Zone55;
        o.Resolution = res;
        o.OrbField = res % 3 == 0;
        o.Detail = res != 4;
        for (const TAspectEvent& e : g.Events) {
            ASSERT_EQ(AspectEventLine(e, o), PlainLine(e, o, {})) << "resolution " << res;
            ASSERT_EQ(AspectEventTime(e.Moment, o.ZoneDays, res, e.HourOnly),
                      PlainTime(e.Moment, o.ZoneDays, res, e.HourOnly, {}));
            ASSERT_EQ(SignIngressLine(e.Moment, e.First.Chart, e.First.Point, e.Aspect, e.Phase == 1, e.HourOnly, o),
                      PlainIngress(e.Moment, e.First.Chart, e.First.Point, e.Aspect, e.Phase == 1, e.HourOnly, o, {}));
        }
    }
}

// A coder keeps the last time text for the whole minute, five minutes or hour it shows. Walking
// second by second (forwards and back) over the places where the conversion is uneven, every text
// must be the one a fresh conversion gives.
TEST(LineCoder, CachedTimeTextsMatchAFreshConversionSecondBySecond)
{
    const struct {
        const char* Name;
        double Y, Mo, D, H, Mi;  // UT, the middle of the walk
    } places[] = {
        {"leap second at the end of 2016", 2016, 12, 31, 23, 59},
        {"leap second of mid-1972", 1972, 6, 30, 23, 59},
        {"leap-second era begins", 1972, 1, 1, 0, 0},
        {"Delta T formula changes at 2022", 2022, 1, 1, 0, 0},
        {"Delta T formula changes at 2050", 2050, 1, 1, 0, 0},
        {"Delta T formula changes at 1600", 1600, 1, 1, 0, 0},
        {"Delta T formula changes at 948", 948, 1, 1, 0, 0},
        {"Delta T formula changes at -390", -390, 1, 1, 0, 0},
        {"Delta T formula changes at -3000", -3000, 1, 1, 0, 0},
        {"Delta T formula changes at 2151", 2151, 1, 1, 0, 0},
        {"a month boundary while Delta T falls", 1880, 7, 1, 0, 0},
        {"a month boundary of 2030", 2030, 7, 1, 0, 0},
        {"negative year", -500, 3, 1, 0, 0},
        {"year 0 into 1", 1, 1, 1, 0, 0},
    };
    for (const auto& p : places) {
        const int64_t middle = Local(p.Y, p.Mo, p.D, p.H, p.Mi, 0, 0);
        for (const double zone : {Zone9, Zone55, ZoneM5, 5.75 / 24}) {
            for (int32_t res : {0, 6, 7}) {
                TLineOptions o;
                o.ZoneDays = zone;
                o.Resolution = res;
                TLineCoder coder = MakeLineCoder(TLineForm::Utf8, o);
                for (const int32_t direction : {1, -1}) {
                    int failures = 0;
                    for (int64_t k = -2000; k <= 2000 && failures < 3; ++k) {
                        const int64_t t = middle + direction * k;
                        for (const bool hourOnly : {false, true}) {
                            std::string text;
                            AppendAspectEventTime(text, coder, t, hourOnly);
                            const std::string want = PlainTime(t, zone, res, hourOnly, {});
                            if (text != want) {
                                ++failures;
                                ADD_FAILURE() << p.Name << ", zone " << zone * 24 << ", resolution " << res
                                              << ", moment " << t << "\n  fresh  " << want << "\n  cached " << text;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
