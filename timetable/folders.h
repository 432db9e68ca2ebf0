#pragma once
#include <string>

namespace TEV64timeasp1 {

/// A folder text with a final "/": S unchanged when it already ends in "/" (or in "\", which
/// stored paths may carry), else S + "/"; the empty text gives "/".
[[nodiscard]] std::string AddPathDirectory(const std::string& S);

}  // namespace TEV64timeasp1
