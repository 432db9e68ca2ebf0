/*
 * Turns a Gregorian packed date into an era-date text followed by the Julian-calendar date and
 * weekday, and returns the era date's fields. Qgengoi finds the era by its first day in Eras. It
 * finds the era's first year either from the Gregorian calendar or by walking the month table kyuM
 * with WalkOldCalendar. The date's own fields come from the packed date from 1873 on, and from the
 * same walk before that.
 */
#include "core/era.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "core/calendar.h"

namespace TEV64vmqxcommA1 {

const std::array<std::string, 7> youbistr = {"水", "木", "金", "土", "日", "月", "火"};
const std::array<std::string, 10> F10str = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const std::array<std::string, 12> F12str = {"子", "丑", "寅", "卯", "辰", "巳",
                                            "午", "未", "申", "酉", "戌", "亥"};

namespace {

// Qgengoi searches Eras from the end for the last entry whose FirstDay is not after the day, so
// the table must stay in ascending order of FirstDay.
struct TEra {
    const char* Name;
    int32_t FirstDay;  // day number of the era's first day
};

// Eras and, before the first era, reigns, with their first days; each runs to the day before
// the next one's first day, the last to day 999999. "朱鳥" runs on to "大宝"; from "延元" to
// "元中" the southern court's eras are used.
constexpr TEra Eras[] = {
    {"推古天皇", -462312}, {"舒明天皇", -449171}, {"皇極天皇", -444417}, {"大化", -443159}, {"白雉", -441450}, {"朱鳥", -428156},
    {"大宝", -422780}, {"慶雲", -421640}, {"和銅", -420309}, {"霊亀", -417514}, {"養老", -416701}, {"神亀", -414440},
    {"天平", -412431}, {"天平感宝", -405247}, {"天平勝宝", -405140}, {"天平宝字", -402200}, {"天平神護", -399495}, {"神護景雲", -398541},
    {"宝亀", -397405}, {"天応", -393653}, {"延暦", -393045}, {"大同", -384393}, {"弘仁", -382798}, {"天長", -377939},
    {"承和", -374280}, {"嘉祥", -369014}, {"仁寿", -367964}, {"斉衡", -366663}, {"天安", -365845}, {"貞観", -365054},
    {"元慶", -358467}, {"仁和", -355627}, {"寛平", -354086}, {"昌泰", -350809}, {"延喜", -349610}, {"延長", -341699},
    {"承平", -338760}, {"天慶", -336166}, {"天暦", -332917}, {"天徳", -329074}, {"応和", -327874}, {"康保", -326610},
    {"安和", -325128}, {"天禄", -324528}, {"天延", -323174}, {"貞元", -322236}, {"天元", -321364}, {"永観", -319754},
    {"寛和", -319033}, {"永延", -318317}, {"永祚", -317458}, {"正暦", -317016}, {"長徳", -315436}, {"長保", -314027},
    {"寛弘", -312012}, {"長和", -308906}, {"寛仁", -307343}, {"治安", -305947}, {"万寿", -304696}, {"長元", -303236},
    {"長暦", -300050}, {"長久", -298733}, {"寛徳", -297272}, {"永承", -296750}, {"天喜", -294302}, {"康平", -292247},
    {"治暦", -289705}, {"延久", -288365}, {"承保", -286406}, {"承暦", -285230}, {"永保", -284027}, {"応徳", -282938},
    {"寛治", -281786}, {"嘉保", -278972}, {"永長", -278261}, {"承徳", -277903}, {"康和", -277276}, {"長治", -275640},
    {"嘉承", -274844}, {"天仁", -273994}, {"天永", -273304}, {"永久", -272183}, {"元永", -270479}, {"保安", -269734},
    {"天治", -268264}, {"大治", -267626}, {"天承", -265787}, {"長承", -265216}, {"保延", -264224}, {"永治", -261968},
    {"康治", -261683}, {"天養", -261010}, {"久安", -260508}, {"仁平", -258496}, {"久寿", -257107}, {"保元", -256576},
    {"平治", -255490}, {"永暦", -255205}, {"応保", -254621}, {"長寛", -254034}, {"永万", -253232}, {"仁安", -252796},
    {"嘉応", -251840}, {"承安", -251089}, {"安元", -249547}, {"治承", -248803}, {"養和", -247346}, {"寿永", -247038},
    {"元暦", -246340}, {"文治", -245870}, {"建久", -244160}, {"正治", -240866}, {"建仁", -240200}, {"元久", -239100},
    {"建永", -238296}, {"承元", -237767}, {"建暦", -236513}, {"建保", -235512}, {"承久", -233557}, {"貞応", -232463},
    {"元仁", -231512}, {"嘉禄", -231364}, {"安貞", -230399}, {"寛喜", -229961}, {"貞永", -228842}, {"天福", -228445},
    {"文暦", -227894}, {"嘉禎", -227556}, {"暦仁", -226400}, {"延応", -226327}, {"仁治", -225816}, {"寛元", -224861},
    {"宝治", -223382}, {"建長", -222624}, {"康元", -219892}, {"正嘉", -219734}, {"正元", -218984}, {"文応", -218584},
    {"弘長", -218282}, {"文永", -217181}, {"建治", -213108}, {"弘安", -212072}, {"正応", -208352}, {"永仁", -206426},
    {"正安", -204339}, {"乾元", -203043}, {"嘉元", -202764}, {"徳治", -201544}, {"延慶", -200870}, {"応長", -199964},
    {"正和", -199618}, {"文保", -197834}, {"元応", -197041}, {"元亨", -196367}, {"正中", -194993}, {"嘉暦", -194474},
    {"元徳", -193261}, {"元弘", -192542}, {"建武", -191636}, {"延元", -190868}, {"興国", -189363}, {"正平", -186932},
    {"建徳", -178323}, {"文中", -177517}, {"天授", -176548}, {"弘和", -174468}, {"元中", -173299}, {"明徳", -171144},
    {"応永", -169571}, {"正長", -157205}, {"永享", -156725}, {"嘉吉", -152549}, {"文安", -151469}, {"宝徳", -149468},
    {"享徳", -148378}, {"康正", -147256}, {"長禄", -146485}, {"寛正", -145281}, {"文正", -143414}, {"応仁", -143023},
    {"文明", -142232}, {"長享", -135596}, {"延徳", -134827}, {"明応", -133766}, {"文亀", -130626}, {"永正", -129532},
    {"大永", -123132}, {"享禄", -120595}, {"天文", -119139}, {"弘治", -110669}, {"永禄", -109807}, {"元亀", -105354},
    {"天正", -104168}, {"文禄", -97100}, {"慶長", -95664}, {"元和", -88827}, {"寛永", -85680}, {"正保", -78104},
    {"慶安", -76924}, {"承応", -75267}, {"明暦", -74327}, {"万治", -73136}, {"寛文", -72130}, {"延宝", -67587},
    {"天和", -64655}, {"貞享", -63777}, {"元禄", -62115}, {"宝永", -56462}, {"正徳", -53850}, {"享保", -51964},
    {"元文", -44722}, {"寛保", -42952}, {"延享", -41865}, {"寛延", -40280}, {"宝暦", -39054}, {"明和", -34472},
    {"安永", -31387}, {"天明", -28329}, {"寛政", -25472}, {"享和", -21062}, {"文化", -19963}, {"文政", -14785},
    {"天保", -10160}, {"弘化", -5060}, {"嘉永", -3882}, {"安政", -1402}, {"万延", 508}, {"文久", 863},
    {"元治", 1957}, {"慶応", 2357}, {"明治", 3628}, {"大正", 19613}, {"昭和", 24874}, {"平成", 47534},
    {"令和", 58604},
};

constexpr int32_t FirstTableDay = -462312;  // first day of the old-calendar table and first era
// Days after this one, like days before FirstTableDay, get no era, and their text is the Julian
// part alone.
constexpr int32_t LastEraDay = 999999;
constexpr int32_t FirstGregorianDay = 5159;  // 1873-01-01: Japan takes up the Gregorian calendar

// A day's place in the old calendar as found by WalkOldCalendar: Month runs 1 to 12, Day counts
// from 1 within the month, and Leap marks a leap month.
struct TOldDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    bool Leap = false;
    int32_t MonthCount = 1;  // months counted from the first month of 593, leap months not counted
};

// Walks the month table from its first day to day t.
TOldDate WalkOldCalendar(int32_t t) noexcept
{
    // target counts days from 1 at the table's first day: t = -462312 gives 1, the first day of
    // the first month of 593.
    const int64_t target = static_cast<int64_t>(t) - FirstTableDay + 1;
    std::size_t index = 0;
    int64_t days = 0;
    int32_t monthCount = 1;
    bool leap = false;
    while (index < kyuM.size()) {
        int32_t length = kyuM[index];
        // A 0 entry marks the next entry as a leap month. monthCount was already stepped past the
        // month before, so it is taken back by one and the leap month repeats that number: after
        // month 4 it was 5, becomes 4, and returns to 5 after the leap month.
        if (length == 0) {
            if (index + 1 >= kyuM.size()) break;
            ++index;
            length = kyuM[index];
            monthCount -= 1;
            leap = true;
        } else {
            leap = false;
        }
        // Stops in the month that holds target, so Day below falls between 1 and that month's
        // length.
        if (target - days - length <= 0) break;
        days += length;
        monthCount += 1;
        index += 1;
    }
    TOldDate old;
    old.MonthCount = monthCount;
    // Twelve counted months make a year: monthCount 25 gives yearsBefore 2, year 595, month 1;
    // monthCount 12 gives year 593, month 12.
    const int32_t yearsBefore = (monthCount - 1) / 12;
    old.Year = yearsBefore + 593;
    old.Month = monthCount - 12 * yearsBefore;
    old.Day = static_cast<int32_t>(target - days);
    old.Leap = leap;
    return old;
}

// Truncates toward zero and pads to two digits: 2 gives "02", 12 gives "12".
std::string TwoDigits(double value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

std::string WholeNumber(double value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

}  // namespace

std::string Qgengoi(double packedDate, double& year, double& month, double& day)
{
    // 09:00 at +09:00 is 0h UT of the date; the date is always read as Gregorian.
    const double j = DYDTtoJuliandays(packedDate, 90000, 0.375, 0);
    const double dFloor = std::floor(j);
    // Days outside the 32-bit range have no era and stand for themselves in the weekday.
    const int32_t d = static_cast<int32_t>(std::fmax(-2.0e9, std::fmin(2.0e9, dFloor)));

    const char* eraName = "";
    int32_t eraStart = FirstTableDay;
    if (d >= FirstTableDay && d <= LastEraDay) {
        // Since d is at least Eras[0].FirstDay here, the backward scan always finds an era: d =
        // 50000 stops at 平成, whose first day 47534 is the last not after it.
        for (std::size_t i = std::size(Eras); i-- > 0;) {
            if (Eras[i].FirstDay <= d) {
                eraName = Eras[i].Name;
                eraStart = Eras[i].FirstDay;
                break;
            }
        }
    }
    const bool hasEra = eraName[0] != '\0';

    int32_t yearBefore;  // the year before the era's first year
    // Eras beginning in the Gregorian period count from the Gregorian year of their first day: 令和
    // begins on day 58604, in 2019, so yearBefore is 2018 and a date in 2024 is 令和6年. 明治 begins
    // before FirstGregorianDay and takes the old-calendar branch.
    if (eraStart >= FirstGregorianDay) {
        double y, mo, dd, h, mi, s, pd, pt;
        JuliandaystoDYDT(eraStart, 0.375, 0, y, mo, dd, h, mi, s, pd, pt);
        yearBefore = static_cast<int32_t>(y) - 1;
    } else {
        // Same arithmetic as WalkOldCalendar's year, less one: 593 + (MonthCount - 1) / 12 - 1.
        yearBefore = (WalkOldCalendar(eraStart).MonthCount - 1) / 12 + 592;
    }

    double y = 0, m = 0, dd = 0;
    bool leap = false;
    if (hasEra) {
        // From 1873 the era date is the Gregorian one, split from the packed date: 20240229 gives
        // 2024, 2 and 29.
        if (d >= FirstGregorianDay) {
            y = std::trunc(packedDate / 10000);
            m = std::trunc((packedDate - y * 10000) / 100);
            dd = std::trunc(packedDate - y * 10000 - m * 100);
        } else {
            // Before 1873 the era date is the day's place in the old calendar, with its leap flag.
            const TOldDate old = WalkOldCalendar(d);
            y = old.Year;
            m = old.Month;
            dd = old.Day;
            leap = old.Leap;
        }
    }

    std::string text;
    if (hasEra) {
        const double eraYear = y - yearBefore;
        text += eraName;
        // The first year of an era is written 元, not 1.
        text += eraYear == 1 ? std::string("元") : WholeNumber(eraYear);
        text += "年";
        if (leap) text += "閏";
        text += TwoDigits(m) + "月" + TwoDigits(dd) + "日";
    }

    double jy, jm, jd, h, mi, s, pd, pt;
    JuliandaystoDYDT(j, 0.375, 1, jy, jm, jd, h, mi, s, pd, pt);
    // A floored remainder, so negative days also index 0 to 6: d = -1 gives 6, d = 0 gives 0.
    const int32_t weekday = static_cast<int32_t>(d - 7 * static_cast<int32_t>(std::floor(d / 7.0)));
    text += "　ユリウス暦" + WholeNumber(jy) + "年" + TwoDigits(jm) + "月" + TwoDigits(jd) + "日 (" +
            youbistr[weekday] + ")";

    year = hasEra ? y : 0;
    // A leap month is reported as its number plus 100, so a leap fourth month gives 104; a day
    // without an era gives 0 for all three.
    month = hasEra ? (leap ? m + 100 : m) : 0;
    day = hasEra ? dd : 0;
    return text;
}

}  // namespace TEV64vmqxcommA1
