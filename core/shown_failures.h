#pragma once
// The failure messages a program has shown for its reads of the ephemeris file. A chart is drawn
// again on every resize and tab change; the same fault of the same chart is told once, not at each
// drawing.
#include <cstdint>
#include <set>
#include <string>

namespace TEV64vmqxcommA1 {

class TShownEphemerisFailures {
public:
    /// Whether text, the message for a failed read of moment et from the file at path, is to be
    /// shown: true the first time. A moment outside the file is told once for each moment; any
    /// other fault (a file missing, unreadable or damaged, which the text names) once for its text.
    [[nodiscard]] bool FirstTime(const std::string& path, int64_t et, const std::string& text);
    /// After a drawing that read everything, or a fresh start: every fault is told again.
    void Forget() noexcept { keys_.clear(); }

private:
    std::set<std::string> keys_;
};

}  // namespace TEV64vmqxcommA1
