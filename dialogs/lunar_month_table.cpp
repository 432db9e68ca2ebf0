#include "dialogs/lunar_month_table.h"

#include <cstddef>
#include <string_view>

#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommB2 {

int32_t LunarMonthTableRead(const std::string& path, std::array<int32_t, 3801>& table)
{
    std::array<int32_t, 3801> read{};
    size_t count = 0;
    try {
        rtl::TTextFile file(path, rtl::TIoMode::Checked);
        file.Reset();
        std::string line;
        while (count < read.size() && file.ReadLn(line)) {
            const std::string_view text(line);
            size_t pos = 0;
            while (count < read.size()) {
                while (pos < text.size() && static_cast<unsigned char>(text[pos]) <= ' ') ++pos;
                if (pos >= text.size()) break;
                size_t end = pos;
                while (end < text.size() && static_cast<unsigned char>(text[end]) > ' ') ++end;
                if (!rtl::TryStrToInt(text.substr(pos, end - pos), read[count])) return 1;
                ++count;
                pos = end;
            }
        }
        file.CloseFile();
    } catch (const rtl::EInOutError&) {
        return 1;
    }
    if (count < read.size()) return 1;
    table = read;
    return 0;
}

}  // namespace TEV64vmqxcommB2
