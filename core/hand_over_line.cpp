/*
 * Reads the four blank-separated numbers that open a person hand-over line, and leaves pos where
 * the quoted texts begin.
 */
#include "core/hand_over_line.h"

#include "platform/rtl/numbers.h"

namespace TEV64vmqxcommA1 {

std::array<double, 4> HandOverNumbers(std::string_view line, std::size_t& pos)
{
    std::array<double, 4> v{};
    for (double& value : v) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '"') ++pos;
        value = rtl::ValFloat(line.substr(start, pos - start));
    }
    return v;
}

}  // namespace TEV64vmqxcommA1
