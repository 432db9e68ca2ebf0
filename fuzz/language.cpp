// A language file: entry numbers, notes and texts converted from the code page.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language.h"
#include "core/text_file_check.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("TEV64common.jpn", data, size);
    static TEV64vmqxcommA1::LanguageDataString table;
    for (auto& t : table) t = "-";
    const int32_t result = TEV64vmqxcommA1::LanguageDataRead(path, table);
    FUZZ_CHECK(result == 0 || result == 1);
    // A file refused (no text of the code page, no entry line) leaves the table as it was; only a
    // file cut short gives the entries before the cut along with its failure.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (result == 1 && TEV64vmqxcommA1::TextBytesState(bytes) != TEV64vmqxcommA1::TTextFileState::CutShort)
        for (const auto& t : table) FUZZ_CHECK(t == "-");
    // A text holds at most 255 bytes of the code page, each at most three bytes of UTF-8.
    for (const auto& t : table) FUZZ_CHECK(t == "-" || t.size() <= 255 * 3);
    // Reading the same file twice fills the same table.
    static TEV64vmqxcommA1::LanguageDataString again;
    for (auto& t : again) t = "-";
    FUZZ_CHECK(TEV64vmqxcommA1::LanguageDataRead(path, again) == result);
    FUZZ_CHECK(again == table);
    return 0;
}
