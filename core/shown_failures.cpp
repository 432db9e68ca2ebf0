#include "core/shown_failures.h"

#include "core/ephemeris.h"

namespace TEV64vmqxcommA1 {

namespace {
// Enough for the moments a user tries out in one session; beyond it the oldest knowledge goes.
constexpr std::size_t MaxKeys = 256;
}  // namespace

bool TShownEphemerisFailures::FirstTime(const std::string& path, int64_t et, const std::string& text)
{
    std::string key = text;
    if (EphemerisMomentOutside(path, et)) key += '\n' + std::to_string(et);
    if (keys_.size() >= MaxKeys) keys_.clear();
    return keys_.insert(std::move(key)).second;
}

}  // namespace TEV64vmqxcommA1
