// The menu file: nothing taken of a file refused, slots read, written anew and read back the same,
// the copy read whole.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "menu/menu_file.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxvmq;
    const std::string path = fuzz::WriteInput(MenuFileName, data, size);
    TMenuSlots slots;
    for (int i = 0; i < SlotCount; ++i) slots[static_cast<size_t>(i)] = {"caption", "program"};
    const TMenuSlots before = slots;
    if (IsRefused(MenuRead(path, slots))) FUZZ_CHECK(slots == before);  // nothing of a refused file is taken
    const std::string copy = (fuzz::ScratchFolder() / "menu_copy.dat").string();
    MenuWrite(copy, slots);
    TMenuSlots back;
    FUZZ_CHECK(MenuRead(copy, back).Fault == TMenuFileFault::None);  // what the menu writes is never told as damaged
    FUZZ_CHECK(back == slots);
    return 0;
}
