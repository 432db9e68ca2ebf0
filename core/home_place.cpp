/*
 * Builds the home place from its constants and copies its longitude, latitude and name into a
 * person record, leaving the other fields as they are.
 */
#include "core/home_place.h"

namespace TEV64vmqxcommA1 {

NatPoDataRecord HomePlace()
{
    NatPoDataRecord place;
    place.Dlon = HomePlaceLongitude;
    place.Dlat = HomePlaceLatitude;
    place.Dnat = HomePlaceName;
    return place;
}

void TakeHomePlace(NatalDataRecord& record)
{
    const NatPoDataRecord home = HomePlace();
    record.Dlon = home.Dlon;
    record.Dlat = home.Dlat;
    record.Dnat = home.Dnat;
}

}  // namespace TEV64vmqxcommA1
