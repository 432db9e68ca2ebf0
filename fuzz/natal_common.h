#pragma once
// Shared by the two birth-data file targets: read the file, sort it every way the selection
// dialog can, and write back what the writer accepts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/birthdata/lists.h"
#include "dialogs/birthdata/natal_format.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

inline void NatalFileRoundTrip(const uint8_t* data, size_t size, bool csv) {
    using namespace TEV64vmqxcommC1;
    constexpr double ddu = 0.375;  // the zone of the installation's settings (+09:00)
    const std::string path = WriteInput(csv ? "natal.csv" : "natal.dat", data, size);
    TNatalFileContent content = NatalFileParse(path, ddu, csv);
    FUZZ_CHECK(content.Records.size() <= 10000);
    (void)NatalProblemsText(content.Problems);

    for (const NatalDataRecord& r : content.Records) {
        // What reaches the charts: finite coordinates on the Earth.
        FUZZ_CHECK(std::isfinite(r.Dlon) && std::fabs(r.Dlon) <= 180.0);
        FUZZ_CHECK(std::isfinite(r.Dlat) && std::fabs(r.Dlat) <= 90.0);
        FUZZ_CHECK(std::isfinite(r.Dymd) && std::isfinite(r.Dhms));
    }
    // The selection dialog's orders: each a permutation, the sort the same order.
    for (int32_t order = 0; order <= 10; ++order) {
        const std::vector<uint32_t> perm = NatalDataOrder(content.Records, order);
        FUZZ_CHECK(perm.size() == content.Records.size());
        std::vector<uint32_t> seen(perm);
        std::sort(seen.begin(), seen.end());
        for (size_t i = 0; i < seen.size(); ++i) FUZZ_CHECK(seen[i] == i);
        std::vector<NatalDataRecord> sorted = content.Records;
        NatalDataSort(sorted, order);
        for (size_t i = 0; i < sorted.size(); ++i) FUZZ_CHECK(sorted[i].Dnam == content.Records[perm[i]].Dnam);
    }
    // A record the writer accepts reads back unchanged, in both forms.
    size_t checked = 0;
    for (const NatalDataRecord& r : content.Records) {
        if (++checked > 64) break;
        for (const bool form : {false, true}) {
            if (!NatalRecordProblem(r, form, ddu).empty()) continue;
            const std::string line = form ? NatalLineCsv(r, ddu) : NatalLineNative(r, ddu);
            NatalDataRecord back;
            const std::string why = form ? ParseNatalLineCsv(line, ddu, back) : ParseNatalLineNative(line, ddu, back);
            if (!why.empty()) {
                std::fprintf(stderr, "line not read back: %s\n  %s\n", why.c_str(), line.c_str());
            }
            FUZZ_CHECK(why.empty());
            FUZZ_CHECK(back.Dnam == r.Dnam && back.Dnat == r.Dnat && back.Dnay == r.Dnay);
            FUZZ_CHECK(back.Dsex == r.Dsex);
            FUZZ_CHECK(back.Dymd == r.Dymd && back.Dhms == r.Dhms);
            FUZZ_CHECK(std::fabs(back.Dlon - r.Dlon) <= 0.0005 + 1e-9);
            FUZZ_CHECK(std::fabs(back.Dlat - r.Dlat) <= 0.0005 + 1e-9);
            FUZZ_CHECK((form ? NatalLineCsv(back, ddu) : NatalLineNative(back, ddu)) == line);
        }
    }
}

}  // namespace fuzz
