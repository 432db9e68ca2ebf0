// A language file: entry numbers, notes and texts converted from the code page.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/language.h"
#include "core/text_file_check.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/codepage.h"

namespace {

/// True when a line of the bytes (ending in LF, a CR before it dropped, as the text reader takes
/// lines) names an entry.
bool AnyEntryLine(std::string_view bytes)
{
    static TEV64vmqxcommA1::LanguageDataString scratch;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (TEV64vmqxcommA1::ApplyLanguageLine(rtl::FromAnsi(line), scratch)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteInput("TEV64common.jpn", data, size);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TEV64vmqxcommA1::TTextFileState state = TEV64vmqxcommA1::TextBytesState(bytes);
    static TEV64vmqxcommA1::LanguageDataString table;
    for (auto& t : table) t = "-";
    const int32_t result = TEV64vmqxcommA1::LanguageDataRead(path, table);
    const bool untouched = std::all_of(table.begin(), table.end(), [](const std::string& t) { return t == "-"; });
    // Only a whole text of the code page reads, and a text with an entry line is never refused. A
    // file refused (no text of the writers, no entry line) leaves the table as it was; only a file
    // cut short gives the entries before the cut along with its failure.
    FUZZ_CHECK(result == 0 || result == 1);
    if (result == 0) FUZZ_CHECK(state == TEV64vmqxcommA1::TTextFileState::Sound);
    if (result == 1 && state != TEV64vmqxcommA1::TTextFileState::CutShort) FUZZ_CHECK(untouched);
    if (state == TEV64vmqxcommA1::TTextFileState::Garbled) FUZZ_CHECK(result == 1);
    if (state == TEV64vmqxcommA1::TTextFileState::Sound && AnyEntryLine(bytes)) FUZZ_CHECK(result == 0);
    // A text holds at most 255 bytes of the code page, each at most three bytes of UTF-8.
    for (const auto& t : table) FUZZ_CHECK(t == "-" || t.size() <= 255 * 3);
    // Reading the same file twice gives the same result and fills the same table.
    static TEV64vmqxcommA1::LanguageDataString again;
    for (auto& t : again) t = "-";
    FUZZ_CHECK(TEV64vmqxcommA1::LanguageDataRead(path, again) == result);
    FUZZ_CHECK(again == table);
    return 0;
}
