#pragma once
// Settings shared by the Four Pillars tests: the suite's ephemeris file, Japan Standard Time.
#include "east_asian/four_pillars/chart.h"

namespace sichu_test {

/// Points the module at the built ephemeris file with zone +09:00 and a person at 135° east.
inline void UseJapan()
{
    TEV64sichu1::SichuSettei = {};
    TEV64sichu1::SichuSettei.EPHEMERIS = SUITE_EPHEMERIS_FILE;
    TEV64sichu1::SichuSettei.ddu = 0.375;
    TEV64sichu1::SichuSettei.BUNTEN = 0;
    TEV64sichu1::SichuPerson = {};
    TEV64sichu1::SichuPerson.Dlon = 135;
    TEV64sichu1::SichuPerson.Dlat = 35;
}

/// Ephemeris time of a civil moment at +09:00.
inline int64_t Jst(int y, int mo, int d, int h, int mi, int s)
{
    return TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(y, mo, d, h, mi, s, 0.375, 0);
}

}  // namespace sichu_test
