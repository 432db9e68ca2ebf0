#pragma once
// Time scales: Delta T (Terrestrial Time minus Universal Time), the leap-second tables and the
// suite's ephemeris time.
//
// Ephemeris time: a signed 64-bit count of seconds of Terrestrial Time (TT) from 17 November 1858,
// 0h: for a moment of UT day number j, j * 86400 + DeltaT(j), a whole second.
// 1 January 2000, 12:00 UT, is 4453444864.
// Delta T is a whole number of seconds: historical values, the leap seconds of 1972 to 2016 (69 s
// from 2017 to 2026), a prediction from 2027 that joins the long-term formulas of 2050
// (Espenak and Meeus 2006; Morrison and Stephenson 2004), and one second more after each leap
// second that the extra leap-second file adds.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64vmqxcommA1 {

/// Leap-second table: ephemeris time, year, month, day, hour, minute, second (UTC) and the
/// Delta T that holds from that moment on. Row 0 is 1972-01-01 00:00:00 with Delta T 42; rows
/// 1 to 27 are the inserted seconds (23:59:60 UTC) of 1972 to 2016; the rest stay 0 until
/// Readuruubyoudata appends rows.
extern std::array<std::array<int64_t, 8>, 101> UruubyouTDT;
/// YYYYMM of the month after each leap second (row 0: 197201); written only by Readuruubyoudata.
extern std::array<double, 101> uruubyoudata;
/// The last used row of UruubyouTDT and uruubyoudata (27 as built).
extern int32_t Maxuruubyoudata;

/// Delta T in whole seconds (halves to even) at a UT day number.
[[nodiscard]] int64_t JulianDaysToAtomicdaysDeltaTime(double dayNumberUT) noexcept;

/// Delta T in whole seconds at an ephemeris time: four fixed-point steps from DeltaT(E / 86400).
[[nodiscard]] int64_t EphmerisTimeToEphmerisTimeDeltaTime(int64_t ephemerisTime) noexcept;

/// Ephemeris time of a local civil moment. An inserted leap second is entered as second 60
/// (1972-07-01 08:59:60 at +09:00 is the leap second of 1972-06-30 UTC).
[[nodiscard]] int64_t YYMMDDHHMSSCtoEphmerisTime(double year, double month, double day,
                                                 double hour, double minute, double second,
                                                 double zone, int32_t flag) noexcept;

/// Ephemeris time of a local moment given as packed date and packed time.
[[nodiscard]] int64_t DYDTtoEphmerisTime(double packedDate, double packedTime, double zone,
                                         int32_t flag) noexcept;

/// Local civil fields of an ephemeris time: the exact inverse of YYMMDDHHMSSCtoEphmerisTime.
/// Where Delta T falls, two civil seconds share one ephemeris second; this gives the one on a
/// whole minute if either is, else the later one. An ephemeris second that no civil second
/// maps to (where Delta T rises) gives the civil second in progress at that moment, and a leap
/// second gives second 60.
void EphmerisTimeToYYMMDDHHMSSCDYDT(int64_t ephemerisTime, double zone, int32_t flag,
                                    double& year, double& month, double& day, double& hour,
                                    double& minute, double& second, double& packedDate,
                                    double& packedTime) noexcept;

/// Ephemeris time of a moment shifted in local civil time by years, months, days, hours,
/// minutes and seconds, with the carries of JDplusYYMMDDHHMSSC.
[[nodiscard]] int64_t ETplusYYMMDDHHMSSC(int64_t ephemerisTime, double years, double months,
                                         double days, double hours, double minutes,
                                         double seconds, double zone, int32_t flag) noexcept;

/// Appends the leap seconds listed in "uruubyou.dat" of the system-data folder of the base
/// settings to the leap-second tables. A missing file changes nothing.
void Readuruubyoudata();

/// As Readuruubyoudata, reading "uruubyou.dat" in the given folder (ending in "/").
/// One whole number per line, the YYYYMM of the month after a leap second (YYYY01: the end of
/// 31 December of the year before; any other month: the end of 30 June). Values up to 201701,
/// zero, lines without a number and a leap second not after the last row are skipped; rows past
/// row 100 are never written.
void Readuruubyoudata(const std::string& systemDataFolder);

}  // namespace TEV64vmqxcommA1
