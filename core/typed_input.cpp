#include "core/typed_input.h"

#include <cmath>

#include "core/calendar.h"
#include "core/coordinates.h"
#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommA1 {

TPackedMoment CarryPackedMoment(double date, double time, int32_t flag) noexcept
{
    // Split as DYDTtoJuliandays splits, but in whole numbers: the day number of a date is a whole
    // number of days, exact in a double, so no second is lost to rounding even far from the
    // present (the round trip through a fractional day number would lose one before year -5000).
    const auto absDate = static_cast<int64_t>(std::fabs(date));
    const int64_t absYear = absDate / 10000;
    const double year = date < 0 ? -static_cast<double>(absYear) : static_cast<double>(absYear);
    const auto month = static_cast<double>(absDate % 10000 / 100);
    const auto day = static_cast<double>(absDate % 100);
    auto packedTime = static_cast<int64_t>(time);
    // Second 60 of a real minute is an inserted leap second, a moment of its own for the time
    // scales: it is kept, not carried into the next minute.
    const bool leapSecond = packedTime % 100 == 60 && packedTime / 100 % 100 <= 59 && packedTime / 10000 <= 23;
    if (leapSecond) --packedTime;
    const int64_t seconds = packedTime / 10000 * 3600 + packedTime % 10000 / 100 * 60 + packedTime % 100;
    const int64_t carriedDays = seconds / 86400;
    const int64_t secondOfDay = seconds % 86400;

    const double dayNumber = YYMMDDtoJuliandays(year, month, day + static_cast<double>(carriedDays), flag);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TPackedMoment carried;
    JuliandaystoDYDT(dayNumber, 0, flag, y, mo, d, h, mi, s, carried.Date, carried.Time);
    carried.Time = static_cast<double>(secondOfDay / 3600 * 10000 + secondOfDay % 3600 / 60 * 100 + secondOfDay % 60 +
                                       (leapSecond ? 1 : 0));
    return carried;
}

bool ReadTypedMoment(const std::string& dateText, const std::string& timeText, int32_t flag,
                     TPackedMoment& moment) noexcept
{
    double date = 0, time = 0;
    if (!rtl::TryStrToFloat(rtl::TrimView(dateText), date) || !rtl::TryStrToFloat(rtl::TrimView(timeText), time))
        return false;
    if (!IsPackedMomentSize(date, time) || time < 0 || date != std::trunc(date) || time != std::trunc(time))
        return false;
    const TPackedMoment carried = CarryPackedMoment(date, time, flag);
    if (!IsPackedMomentSize(carried.Date, carried.Time)) return false;
    moment = carried;
    return true;
}

bool ReadTypedNumber(const std::string& text, double low, double high, double& value) noexcept
{
    double read = 0;
    if (!rtl::TryStrToFloat(rtl::TrimView(text), read) || !std::isfinite(read)) return false;
    if (!(read >= low && read <= high)) return false;
    value = read;
    return true;
}

bool ReadTypedWhole(const std::string& text, int32_t low, int32_t high, int32_t& value) noexcept
{
    int32_t read = 0;
    if (!rtl::TryStrToInt(rtl::TrimView(text), read) || read < low || read > high) return false;
    value = read;
    return true;
}

}  // namespace TEV64vmqxcommA1
