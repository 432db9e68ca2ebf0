// The full horoscope program's tab-set files (".hD" and the older ".h3"): every person and
// transit record that reaches a chart has a moment of the calendars and a place on the Earth, and
// what is written reads back to the same lines.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/coordinates.h"
#include "fuzz/fuzz_support.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/chart/value_ranges.h"
#include "platform/rtl/errors.h"

namespace {

namespace cs = TEV64nptKZ001chartnpt;

void CheckRecord(const TEV64vmqxcommA1::NatalDataRecord& r) {
    FUZZ_CHECK(std::isfinite(r.Dlon) && std::fabs(r.Dlon) <= 180.0);
    FUZZ_CHECK(std::isfinite(r.Dlat) && std::fabs(r.Dlat) <= 90.0);
    // Date 0 marks a record without a person.
    FUZZ_CHECK(r.Dymd == 0 || TEV64vmqxcommA1::IsPackedMomentSize(r.Dymd, r.Dhms));
}

void CheckTabs() {
    FUZZ_CHECK(cs::ChartTabCount >= 1 && cs::ChartTabCount <= cs::ChartTabMax);
    for (int32_t i = 0; i < cs::ChartTabCount; ++i) {
        const cs::ChartVal& v = cs::ChartV[i];
        FUZZ_CHECK(v.Gousei >= 0 && v.Gousei <= 1000 && v.Gousei2 >= 0 && v.Gousei2 <= 1000);
        for (int32_t k = 0; k <= v.Gousei; ++k) CheckRecord(v.NData1[static_cast<size_t>(k)]);
        for (int32_t k = 0; k <= v.Gousei2; ++k) CheckRecord(v.NData2[static_cast<size_t>(k)]);
        CheckRecord(v.TData);
        FUZZ_CHECK(cs::IsHarmonicNumber(v.HMN) && cs::IsHarmonicNumber(v.hnt));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cs::BaseSettei.ddu = 0.375;
    cs::ChartMessage = nullptr;
    cs::ChartTabCount = 1;
    cs::ChartTabNumber = 0;
    cs::ChartV[0] = cs::ChartVal{};
    const bool old = size > 0 && (data[0] & 1) != 0;
    const std::string path = fuzz::WriteInput(old ? "tabs.h3" : "tabs.hD", data, size);
    const int32_t rc = cs::ReadTabSetFile(path);
    FUZZ_CHECK(rc == cs::TabFileOk || rc == cs::TabFileIoError || rc == cs::TabFileBadCount ||
               rc == cs::TabFileDamaged);
    CheckTabs();
    FUZZ_CHECK(cs::ChartTabNumber >= 0 && cs::ChartTabNumber < cs::ChartTabCount);

    // An input that ends in 0xFF, its last line going on in zeros past the longest line of any
    // text file, and a link to /dev/zero (one endless line): each is refused whole, at once, and
    // leaves the tabs as they were.
    if (size > 0 && data[size - 1] == 0xFF) {
        const int32_t count = cs::ChartTabCount;
        const std::string caption = cs::ChartV[0].TabName;
        const std::filesystem::path endless = fuzz::ScratchFolder() / "endless.hD";
        std::filesystem::remove(endless);
        fuzz::WriteInput("endless.hD", data, size);
        std::filesystem::resize_file(endless, size + rtl::MaxLineBytes + 1);  // (zeros without room)
        FUZZ_CHECK(cs::ReadTabSetFile(endless.string()) == cs::TabFileDamaged);
        FUZZ_CHECK(cs::TabFileDamage == cs::TTextDamage::NoSensibleLength);
        FUZZ_CHECK(cs::ChartTabCount == count && cs::ChartV[0].TabName == caption);
        std::filesystem::remove(endless);
        std::filesystem::create_symlink("/dev/zero", endless);
        FUZZ_CHECK(cs::ReadTabSetFile(endless.string()) == cs::TabFileIoError);
        FUZZ_CHECK(cs::ChartTabCount == count && cs::ChartV[0].TabName == caption);
        std::filesystem::remove(endless);
    }

    // Written and read again: the same tabs, so the same file.
    const std::string first = (fuzz::ScratchFolder() / "first.hD").string();
    const std::string second = (fuzz::ScratchFolder() / "second.hD").string();
    FUZZ_CHECK(cs::WriteTabSetFile(first) == cs::TabFileOk);
    FUZZ_CHECK(cs::ReadTabSetFile(first) == cs::TabFileOk);
    CheckTabs();
    FUZZ_CHECK(cs::WriteTabSetFile(second) == cs::TabFileOk);
    FUZZ_CHECK(fuzz::ReadBytes(first) == fuzz::ReadBytes(second));
    return 0;
}
