#pragma once
// The line a program hands a person over to another in: packed date, packed time, longitude and
// latitude separated by blanks, then the quoted texts.
#include <array>
#include <cstddef>
#include <string_view>

namespace TEV64vmqxcommA1 {

/// The four numbers at the start of a hand-over line: each after spaces, up to the next space or
/// double quote, read leniently (a field that is no number gives 0). pos is left after the fourth
/// field, where the texts begin.
[[nodiscard]] std::array<double, 4> HandOverNumbers(std::string_view line, std::size_t& pos);

}  // namespace TEV64vmqxcommA1
