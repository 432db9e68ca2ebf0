#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace rtl {

/// The run-time input/output error: thrown by checked file steps, carrying the error code
/// that an unchecked step would have left for IOResult (2 file not found, 3 path not found,
/// 5 access denied, 100 read past end, 101 disk write error, 103 file not open, 106 invalid
/// numeric format, ...).
class EInOutError : public std::runtime_error {
public:
    EInOutError(int32_t errorCode, const std::string& message)
        : std::runtime_error(message), ErrorCode(errorCode) {}
    int32_t ErrorCode;
};

}  // namespace rtl
