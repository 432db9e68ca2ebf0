/*
 * Loads one user-point row's controls from the working copies KUserPoint, KUserPointT and
 * KUserPointB, writes the typed fields back into them, and formats the right ascension and
 * declination shown beside each row. UserPointRowOf splits the longitude into a sign and a degree
 * within it, and UserPointTake joins them again as degree + 30 x sign. RaDcText converts ecliptic
 * coordinates with LPBPTORADC and passes the result to RaDcFormat. UserPointText feeds RaDcText
 * with a row's working copies.
 */
#include "horoscope/settings/user_points.h"

#include <cmath>

#include "core/angles.h"
#include "core/text.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_state.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

TUserPointRow UserPointRowOf(int32_t k)
{
    TUserPointRow row;
    // An index outside 0..4 returns the default row: type 0, sign 0, empty fields and inputs
    // disabled.
    if (k < 0 || k > 4) return row;
    const double lon = TEV64vmqxcommA1::DC360(cs::KUserPoint[k]);
    // Example: lon 95.5 gives sign floor(3.18) = 3, degree 95.5 - 90 = 5.5 and scroll bar 5.
    int32_t sign = static_cast<int32_t>(std::floor(lon / 30));
    if (sign > 11) sign = 11;  // guards a longitude that rounds up to 360
    if (sign < 0) sign = 0;
    const double degree = lon - 30.0 * sign;
    row.Type = cs::KUserPointT[k];
    row.Sign = sign;
    row.ScrollBar = static_cast<int32_t>(std::floor(degree));
    // When the sign was clamped to 11, the degree can reach 30, and this clamp keeps the bar at
    // 29.
    if (row.ScrollBar > 29) row.ScrollBar = 29;
    row.Degree = rtl::FloatToStr(degree);
    row.Latitude = rtl::FloatToStr(cs::KUserPointB[k]);
    row.InputsEnabled = UserPointInputsEnabled(row.Type);
    return row;
}

void UserPointTake(int32_t k, int32_t sign, const std::string& degreeText, const std::string& latitudeText) noexcept
{
    if (k < 0 || k > 4) return;
    const auto kk = static_cast<size_t>(k);
    double degree = 0, latitude = 0;
    // The upper bound is the largest double below 30, so the degree lies in [0, 30). Example: text
    // "12.5" with sign 4 stores 132.5.
    if (TEV64vmqxcommA1::ReadTypedNumber(degreeText, 0, std::nextafter(30.0, 0.0), degree))
        cs::KUserPoint[kk] = degree + 30.0 * sign;
    if (TEV64vmqxcommA1::ReadTypedNumber(latitudeText, -90, 90, latitude)) cs::KUserPointB[kk] = latitude;
}

std::string RaDcFormat(double ra, double dc, int32_t dg)
{
    if (dg != 0) {
        // Tenths of a minute of time (1 degree = 4 minutes) and of an arc minute, rounded once.
        int64_t raTenths = std::llround(ra * 40.0);
        // An ra close to 360 can round to 14400 tenths, which would show 24h; it wraps to 0h00.0m.
        if (raTenths >= 24 * 600) raTenths -= 24 * 600;
        // Example: dc -12.25 gives 7350 tenths, which show as 012 degrees and 15.0 minutes.
        const int64_t dcTenths = std::llround(std::fabs(dc) * 600.0);
        // The sign is decided after rounding, so a declination that rounds to 0.0 shows no minus
        // sign, while -0.5 (300 tenths) keeps it even though its degree part prints 000.
        const std::string sign = (dc < 0 && dcTenths > 0) ? "-" : "";
        return rtl::FormatFloat("RA=00h", static_cast<double>(raTenths / 600)) +
               rtl::FormatFloat("00.0m DC=", static_cast<double>(raTenths % 600) / 10.0) + sign +
               rtl::FormatFloat("000ﾟ", static_cast<double>(dcTenths / 600)) +
               rtl::FormatFloat("00.0''", static_cast<double>(dcTenths % 600) / 10.0);
    }
    // Rounding to three decimals before the wrap keeps a value such as 359.9996 from printing as
    // 360.000.
    double raShown = std::round(ra * 1000.0) / 1000.0;
    if (raShown >= 360) raShown -= 360;
    return rtl::FormatFloat("RA=000.000ﾟ DC=", raShown) + rtl::FormatFloat("000.000ﾟ   ", dc);
}

std::string RaDcText(double lon, double lat, int64_t t, int32_t dg)
{
    double ra = 0, dc = 0;
    TEV64vmqxcommA1::LPBPTORADC(lon, lat, t, ra, dc);
    return RaDcFormat(ra, dc, dg);
}

std::string UserPointText(int32_t k)
{
    if (k < 0 || k > 4) return {};
    return RaDcText(cs::KUserPoint[k], cs::KUserPointB[k], cs::SyunbuntenTime, cs::Kdg);
}

}  // namespace TEV64nptKZ701settei
