// The base settings file "VmqxTEV64.dat", read from the current folder as the programs do.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput(TEV64vmqxcommA1::BaseSettingsFileName, data, size);
    std::filesystem::current_path(fuzz::ScratchFolder());
    TEV64vmqxcommA1::UvmqxBaseSettei settei;
    settei.SYSTEMDAT = "untouched/";
    const int32_t result = TEV64vmqxcommA1::VMQXsettei(settei);
    FUZZ_CHECK(result == 0 || result == 1);
    // A file of no setting counts as missing and leaves the record as it was.
    if (result == 1) {
        FUZZ_CHECK(settei.SYSTEMDAT == "untouched/" && settei.LANGUAGES.empty() && settei.ddu == 0);
        return 0;
    }
    // Every date the programs show is moved by this offset: a zone of the earth, under a day.
    FUZZ_CHECK(std::isfinite(settei.ddu));
    FUZZ_CHECK(std::fabs(settei.ddu) < 1.0);
    // No value that cannot be read is taken: no CR of a line end in a folder or language.
    for (const std::string* v : {&settei.SYSTEMDAT, &settei.NATALDATA, &settei.OUTPUTDAT, &settei.EPHEMERIS,
                                 &settei.LANGUAGES})
        FUZZ_CHECK(v->find('\r') == std::string::npos);
    // ... nor a blank after a file, a language or a number (a folder gets its "/" after it)
    for (const std::string* v : {&settei.EPHEMERIS, &settei.LANGUAGES, &settei.GCODEPAGE, &settei.NATALMEMR,
                                 &settei.EQUINOXST})
        FUZZ_CHECK(!v->ends_with(' ') && !v->ends_with('\t'));
    FUZZ_CHECK(settei.BUNTEN <= 5);
    // A second reading of the same file gives the same record.
    TEV64vmqxcommA1::UvmqxBaseSettei again;
    again.SYSTEMDAT = "untouched/";
    FUZZ_CHECK(TEV64vmqxcommA1::VMQXsettei(again) == 0);
    FUZZ_CHECK(again.SYSTEMDAT == settei.SYSTEMDAT && again.NATALDATA == settei.NATALDATA);
    FUZZ_CHECK(again.ddu == settei.ddu && again.BUNTEN == settei.BUNTEN);
    return 0;
}
