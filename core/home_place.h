#pragma once
// The home place of the installation: where a chart of the present moment stands when nothing
// chose or kept a place for it (no place file, no person handed over, a person forgotten by
// the base settings). Every program takes it from here, so that the same moment gives the same
// chart everywhere.
#include "core/natal_record.h"
#include "core/places.h"

namespace TEV64vmqxcommA1 {

/// Longitude of the home place in degrees east: Tokyo, 139°41′ E.
inline constexpr double HomePlaceLongitude = 139.0 + 41.0 / 60.0;
/// Latitude of the home place in degrees north: Tokyo, 35°41′ N.
inline constexpr double HomePlaceLatitude = 35.0 + 41.0 / 60.0;
/// Name of the home place.
inline constexpr const char* HomePlaceName = "東京";

/// The home place: the installation is set up for a user in Japan (zone +09:00), and the base
/// settings name no place of their own, so it is Tokyo. The remark is empty; Dcan is false (no
/// user chose it).
[[nodiscard]] NatPoDataRecord HomePlace();

/// Puts the home place into a record of the present moment: longitude, latitude and place name;
/// the date, time, name, remark and sex stay.
void TakeHomePlace(NatalDataRecord& record);

}  // namespace TEV64vmqxcommA1
