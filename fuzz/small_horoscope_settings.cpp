// The one-wheel horoscope program's settings file "TEV64horon.ivm" and the colour presets it
// reads through the full horoscope's reader: every value in its range, the settings handed to the
// chart state, what is written read back equal, and a preset taken whole or not at all.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "horoscope_small/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64horon001;
    constexpr int64_t monthStart = 63'000'000'000;
    const std::string path = fuzz::WriteInput(SettingsFileName, data, size);
    THoronSettei s = DefaultHoronSettei(monthStart);
    const TSetteiReadResult r = ReadStartupHoroscopeData(path, s, monthStart);
    FUZZ_CHECK(r.Found != r.Unreadable);  // a file is there: read, or (no key in it) not a settings file
    FUZZ_CHECK(r.BadLines.empty() == r.Message.empty());
    for (const double o : s.OTT) FUZZ_CHECK(std::isfinite(o) && o >= 0);
    FUZZ_CHECK(s.THO <= 10 && s.TBU <= 5 && s.NOD <= 2 && s.DGT <= 1 && s.SIS <= 1 && s.DOV <= 1);
    FUZZ_CHECK(s.CWX >= 1 && s.CWY >= 1);
    for (const uint8_t l : s.CLW) FUZZ_CHECK(l <= 5);
    for (const uint8_t l : s.CLT) FUZZ_CHECK(l <= 5);
    if (s.TBU != 4) FUZZ_CHECK(s.SYU == monthStart);

    SetteiToChartState(s);
    THoronSettei fromState = s;
    SetteiFromChartState(fromState);
    FUZZ_CHECK(fromState == s);

    const std::string copy = (fuzz::ScratchFolder() / "horon_copy.ivm").string();
    FUZZ_CHECK(WriteStartupHoroscopeData(copy, s) == 0);
    THoronSettei back = DefaultHoronSettei(0);
    const TSetteiReadResult rb = ReadStartupHoroscopeData(copy, back, monthStart);
    FUZZ_CHECK(rb.Found && !rb.CutShort && rb.BadLines.empty());
    back.WSF = s.WSF;
    FUZZ_CHECK(back == s);

    // The same bytes as a colour preset: only the colour keys move, each within its range, and a
    // preset that is not taken (told in its message) changes nothing.
    THoronSettei preset = s;
    const TSetteiReadResult rp = ReadColor(path, preset);
    FUZZ_CHECK(rp.Found == rp.Message.empty());
    if (!rp.Found) FUZZ_CHECK(preset == s);
    FUZZ_CHECK(preset.OTT == s.OTT && preset.ATT == s.ATT && preset.SYU == s.SYU && preset.CWX == s.CWX);
    for (const uint8_t l : preset.CLW) FUZZ_CHECK(l <= 5);
    for (const uint8_t l : preset.CLT) FUZZ_CHECK(l <= 5);
    for (const int32_t c : {preset.CBA, preset.CLI, preset.CPL, preset.CSI, preset.CVA})
        FUZZ_CHECK(c >= 0 && c <= 0xFFFFFF);
    return 0;
}
