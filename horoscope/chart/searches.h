#pragma once
// Moment searches of the lunation, season and personal-chart commands: Newton-like iterations
// with a fixed rate in seconds per degree on the current tab's transit place.
#include <cstdint>

namespace TEV64nptKZ001chartnpt {

/// Whether the last search failed (an ephemeris read failed); the failure has then been reported
/// once through ChartMessage, the search returned its starting moment and TData is unchanged.
extern bool ChartSearchFailed;

/// Moment (ephemeris time) when DC180(Moon - Sun) equals elongation (0, 90, 180, 270, 360) near
/// et. Standing within 0.005 degree of a new moon, 0 gives the previous and 360 the next one.
/// Writes each intermediate moment into TData of the current tab.
int64_t GETSUREI(int64_t et, double elongation);
/// The same for the progressed Moon and Sun (ring 1 of pane 1 by CulculatePoint); leaves the
/// found moment in TData and returns it with minutes cut to a multiple of 10 and seconds 0.
int64_t GETSUREIP(int64_t et, double elongation);
/// Moment when the Sun reaches longitude (0, 90, 180, 270); at or just after the ingress.
/// Standing within 0.005 degree of 0, asking for 0 gives the ingress a year before.
int64_t SunIngress(int64_t et, double longitude);
/// Moment when the Sun stands at natalSun + angle; angle 0 on the return goes a year back, 360 a
/// year forward.
int64_t PersonalSunIngress(int64_t et, double natalSun, double angle);
/// Moment when the Moon stands at natalSun + angle (31 rounds at most).
int64_t tukiichi(int64_t et, double natalSun, double angle);

}  // namespace TEV64nptKZ001chartnpt
