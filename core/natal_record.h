#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// One person or event. In memory the date and time are local time at the zone offset ddu of the
/// base settings; in every birth-data, hand-over and history file they are universal time.
struct NatalDataRecord {
    double Dymd = 0;   // |year| * 10000 + month * 100 + day, negated for a negative year (year 0 exists)
    double Dhms = 0;   // hour * 10000 + minute * 100 + second, whole seconds
    double Dlon = 0;   // geographic longitude in degrees, east positive
    double Dlat = 0;   // geographic latitude in degrees, north positive
    std::string Dnam;  // name of the person or event
    std::string Dnat;  // place name
    std::string Dnay;  // remark
    int32_t Dsex = 0;  // 0 male, 1 female, 2 neither
    bool Dcan = false; // accepted by the user in the dialog call that returned it; never stored
};

/// The natal data of one chart: entry 0 the subject, further entries the members of a composite.
using NatalDataRecordSet1000 = std::array<NatalDataRecord, 1001>;

/// The last or current birth-data choice of the selection dialog.
struct NatCois {
    std::string DDirectory;   // folder of the birth-data file
    std::string DFileName;    // file name without folder; empty = no file
    int32_t DlistIndex = -1;  // record list line under the cursor at the choice; -1 none
};

}  // namespace TEV64vmqxcommA1
