// The compatibility program's person files "NatDTemp1.tmp" and "NatDTemp2.tmp": a person read is
// on the Earth at a moment the calendars define, and the charts of the two persons compute with
// every drawn longitude in [0, 360). The ephemeris file is taken from SUITE_FUZZ_EPHEMERIS when
// that is set; without it every read fails and every set must say so.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "compatibility/aisyou_files.h"
#include "compatibility/aisyou_keisan.h"
#include "core/coordinates.h"
#include "core/home_place.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64aisyou1;
    namespace A1 = TEV64vmqxcommA1;
    constexpr double zone = 0.375;
    constexpr double today = 20240615;
    constexpr double now = 123456;
    const std::string path = fuzz::WriteInput(PersonAFile, data, size);
    A1::NatalDataRecord person;
    person.Dnam = "before";
    const int32_t rc = NatDTempRead(path, zone, today, now, person);
    FUZZ_CHECK(rc == PersonFileRead || rc == PersonFileNoLine || rc == PersonFileBadValue);
    FUZZ_CHECK(std::isfinite(person.Dlon) && A1::IsLongitude(person.Dlon));
    FUZZ_CHECK(std::isfinite(person.Dlat) && A1::IsLatitude(person.Dlat));
    FUZZ_CHECK(A1::IsPackedMomentSize(person.Dymd, person.Dhms));
    FUZZ_CHECK(person.Dsex >= 0 && person.Dsex <= 2);
    if (rc != PersonFileRead) {
        FUZZ_CHECK(person.Dymd == today && person.Dhms == now && person.Dnam.empty() &&
                   person.Dlon == A1::HomePlaceLongitude && person.Dlat == A1::HomePlaceLatitude);
        return 0;
    }
    FUZZ_CHECK(A1::IsPackedCalendarMoment(person.Dymd, person.Dhms));

    // Reading the same file again gives the same person.
    A1::NatalDataRecord again;
    FUZZ_CHECK(NatDTempRead(path, zone, today, now, again) == PersonFileRead);
    FUZZ_CHECK(again.Dymd == person.Dymd && again.Dhms == person.Dhms && again.Dlon == person.Dlon &&
               again.Dlat == person.Dlat && again.Dnam == person.Dnam && again.Dnat == person.Dnat &&
               again.Dnay == person.Dnay && again.Dsex == person.Dsex);

    // The first chart: this person as A, a fixed person as B.
    static const char* ephemeris = std::getenv("SUITE_FUZZ_EPHEMERIS");
    BaseSettei.EPHEMERIS = ephemeris != nullptr ? std::string(ephemeris)
                                                : (fuzz::ScratchFolder() / "no-ephemeris.dat").string();
    BaseSettei.BUNTEN = 0;
    ShowAisyouMessage = nullptr;
    Zone = zone;
    PersonA = person;
    PersonB = A1::NatalDataRecord{19800101, 120000, 139.75, 35.68, "B", "", "", 1, false};
    AisyouReset();
    AisyouStartMoments(today);
    AisyouKeisan();
    for (std::size_t set = 0; set < AisyouSetCount; ++set) {
        if (ephemeris == nullptr) FUZZ_CHECK(!AisyouSetValid[set]);
        if (!AisyouSetValid[set]) continue;
        for (std::size_t p = 0; p < AisyouPointCount; ++p) {
            const double lon = AisyouPoints[p][set];
            FUZZ_CHECK(std::isfinite(lon) && lon >= 0 && lon <= 360);
        }
    }
    for (const auto& az : PointAzimuth)
        for (const double a : az) FUZZ_CHECK(std::isfinite(a));
    return 0;
}
