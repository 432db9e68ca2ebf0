// The lines of a time-table file: the packed date and time agree with the fields, a title keeps
// to its 80 bytes, the UTF-8 form of a line reads as its bytes do, and an event line written back
// in the table's columns reads to the same fields and title.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "horoscope/tools/timetable_lines.h"
#include "platform/rtl/codepage.h"

namespace {

using TEV64nptKZ203jikihyou::TTimeTableLine;

bool SameLine(const TTimeTableLine& a, const TTimeTableLine& b) {
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour && a.Minute == b.Minute &&
           a.Second == b.Second && a.Dymd == b.Dymd && a.Dhms == b.Dhms && a.Title == b.Title;
}

/// The line as the table's writer lays it out, in the code page.
std::string EventLineBytes(const TTimeTableLine& l) {
    char head[32];
    if (l.Year < 0)
        std::snprintf(head, sizeof head, "-%04d", -l.Year);
    else
        std::snprintf(head, sizeof head, "%4d", l.Year);
    std::string s = std::string(head) + rtl::ToAnsi("年");
    const auto field = [&s](int32_t v, const char* label) {
        char two[8];
        std::snprintf(two, sizeof two, "%2d", v);
        s += two;
        s += rtl::ToAnsi(label);
    };
    field(l.Month, "月");
    field(l.Day, "日");
    field(l.Hour, "時");
    field(l.Minute, "分");
    field(l.Second, "秒");
    return s + rtl::ToAnsi(l.Title);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64nptKZ203jikihyou;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TTimeTableLine l = ParseTimeTableLineBytes(bytes);
    const double date = std::fabs(static_cast<double>(l.Year)) * 10000 + l.Month * 100.0 + l.Day;
    FUZZ_CHECK(l.Dymd == (l.Year < 0 ? -date : date));
    FUZZ_CHECK(l.Dhms == l.Hour * 10000.0 + l.Minute * 100.0 + l.Second);
    FUZZ_CHECK(rtl::ToAnsi(l.Title).size() <= 80);
    FUZZ_CHECK(l.Title.empty() || (l.Title.front() != ' ' && l.Title.back() != ' '));

    // A list item holds the line as UTF-8: where the bytes convert both ways it reads the same.
    const std::string utf8 = rtl::FromAnsi(bytes);
    if (rtl::ToAnsi(utf8) == bytes) {
        FUZZ_CHECK(SameLine(ParseTimeTableLine(utf8), l));
        FUZZ_CHECK(HasRectifyMark(utf8) == (bytes.size() >= 26 && bytes.substr(24, 2) == "**"));
    }

    const int32_t zone = TimeTableZoneMinutesBytes(bytes);
    const int32_t zoneDown = TimeTableZoneMinutesBytes(bytes, true);
    FUZZ_CHECK(zone >= -1440 && zone <= 1440 && zoneDown <= zone && zone - zoneDown <= 1);

    // Written back in the columns: the same fields, where each fits its columns.
    if (IsEventLine(l) && l.Year >= -9999 && l.Year <= 9999 && l.Hour >= 0 && l.Minute >= 0 && l.Second >= 0 &&
        l.Title.find_first_of("\r\n") == std::string::npos) {
        const TTimeTableLine back = ParseTimeTableLineBytes(EventLineBytes(l));
        FUZZ_CHECK(SameLine(back, l));
        FUZZ_CHECK(IsEventLine(back));
    }
    return 0;
}
