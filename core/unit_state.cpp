/*
 * Holds the unit's shared state: the base settings instance, the program folder with and without a
 * trailing slash, the zone offset and abbreviation tables, the zone region and language tables,
 * lunar month lengths, and the two angle constants. The constant zone tables are set here,
 * TimeZoneDataN by a lambda run once at static initialisation. The mutable tables start empty for
 * the dialogs to fill.
 */
#include "core/unit_state.h"

#include <numbers>

namespace TEV64vmqxcommA1 {

UvmqxBaseSettei vmqxBaseSettei;
std::string CurrentDir;
std::string CurrentDirP;
double testD = 0;

// The zone offsets that the settings dialog offers; there is no -02:00.
const std::array<std::string, 39> TimeZoneData{
    "",       "-12:00", "-11:00", "-10:00", "-09:30", "-09:00", "-08:00", "-07:00", "-06:00", "-05:00",
    "-04:30", "-04:00", "-03:30", "-03:00", "-01:00", " 00:00", "+01:00", "+02:00", "+03:00", "+03:30",
    "+04:00", "+04:30", "+05:00", "+05:30", "+06:00", "+06:30", "+07:00", "+08:00", "+08:45", "+09:00",
    "+09:30", "+10:00", "+10:30", "+11:00", "+11:30", "+12:00", "+12:45", "+13:00", "+14:00",
};

// Every entry other than 15 and 29 stays an empty string, so a lookup by any other zone index
// yields "".
const std::array<std::string, 39> TimeZoneDataN = [] {
    std::array<std::string, 39> names{};
    names[15] = "UTC";
    names[29] = "JST";
    return names;
}();

std::array<std::string, 39> TimeZoneDataS;
std::array<std::string, 33> languageData;
std::array<int32_t, 3801> tq{};

const double pi = std::numbers::pi;  // 3.141592653589793
const double rad = 180.0 / std::numbers::pi;  // 57.29577951308232

}  // namespace TEV64vmqxcommA1
