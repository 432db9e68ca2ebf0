// The Four Pillars colour set and set-name files: what is read is written and reads back the same.
#include <cstdint>
#include <string>

#include "east_asian/four_pillars/colors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sichu1;
    // The folder is passed with a trailing slash; set 1 and the name file below are written into
    // it.
    const std::string folder = fuzz::ScratchFolder().string() + "/";
    fuzz::WriteInput("Sichuc1.ivm", data, size);
    // Both files get the same bytes, so one input drives the colour-set reader and the name
    // reader.
    fuzz::WriteInput("Sichucc.ivm", data, size);
    (void)ColorSetLoad(folder, 1);
    // Copied whatever the load returned, so even a state left by a refused file must survive the
    // save and reload.
    const TColorSet read = ColorSet;
    FUZZ_CHECK(ColorSetSave(folder, 2).empty());
    // Cleared so that the equal colours below can only have come from set 2 as written.
    ColorSet = TColorSet{};
    FUZZ_CHECK(ColorSetLoad(folder, 2) == EastAsian::TOwnFileFault::None);
    FUZZ_CHECK(ColorSet.Daikichi == read.Daikichi && ColorSet.Shoukichi == read.Shoukichi);
    FUZZ_CHECK(ColorSet.Daikyou == read.Daikyou && ColorSet.Shoukyou == read.Shoukyou);
    FUZZ_CHECK(ColorSet.Back == read.Back && ColorSet.Line == read.Line);
    (void)DeriveColors(ColorSet);

    (void)ColorNameLoad(folder);
    const auto names = ColorSetNames;
    // The name file is emptied first, so the reload can only give back what ColorNameSave wrote,
    // not the input bytes.
    fuzz::WriteInput("Sichucc.ivm", nullptr, 0);
    FUZZ_CHECK(ColorNameSave(folder).empty());
    FUZZ_CHECK(ColorNameLoad(folder) == EastAsian::TOwnFileFault::None);
    FUZZ_CHECK(ColorSetNames == names);
    return 0;
}
