#pragma once
// The place record that the place list and the world map return.
#include <string>

namespace TEV64vmqxcommA1 {

/// One place. Angles in degrees.
struct NatPoDataRecord {
    double Dlon = 0;    // longitude, east positive
    double Dlat = 0;    // latitude, north positive
    std::string Dnat;   // place name
    std::string Dnay;   // remark; in a place list it names a sub-list when it holds "p\na"
    bool Dcan = false;  // accepted: true only when a dialog returns a place the user chose
};

}  // namespace TEV64vmqxcommA1
