// A language file: entry numbers, notes and texts converted from the code page.
#include <cstdint>
#include <string>

#include "core/language.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("TEV64common.jpn", data, size);
    static TEV64vmqxcommA1::LanguageDataString table;
    for (auto& t : table) t = "-";
    FUZZ_CHECK(TEV64vmqxcommA1::LanguageDataRead(path, table) == 0);
    // A text holds at most 255 bytes of the code page, each at most three bytes of UTF-8.
    for (const auto& t : table) FUZZ_CHECK(t == "-" || t.size() <= 255 * 3);
    // Reading the same file twice fills the same table.
    static TEV64vmqxcommA1::LanguageDataString again;
    for (auto& t : again) t = "-";
    FUZZ_CHECK(TEV64vmqxcommA1::LanguageDataRead(path, again) == 0);
    FUZZ_CHECK(again == table);
    return 0;
}
