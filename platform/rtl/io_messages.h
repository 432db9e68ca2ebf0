#pragma once
#include <cstdint>
#include <string>

namespace rtl {

/// What the user can do about an input/output error code, one Japanese sentence.
[[nodiscard]] const char* IoErrorAdvice(int32_t errorCode) noexcept;
/// The message a checked step's EInOutError carries: the code and its text (IoErrorText), the
/// file (when given) on a line of its own, and what to do.
[[nodiscard]] std::string IoErrorMessage(int32_t errorCode, const std::string& path);

}  // namespace rtl
