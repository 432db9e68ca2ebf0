#pragma once
// Base settings for a test's own installation: the installed file's lines, every key present,
// with the values the test needs in place of the installed ones. A file of a few keys alone is a
// damaged file (its other keys are named as missing), so tests that only want other folders or
// another zone start from the whole file.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// The lines of the base settings file at installed, each "KEY=" line of values given the new
/// value; a key the file lacks is added at the end.
inline std::vector<std::string> BaseSettingsLines(const std::string& installed,
                                                  const std::vector<std::pair<std::string, std::string>>& values)
{
    std::ifstream in(installed, std::ios::binary);
    if (!in) throw std::runtime_error("no base settings at " + installed);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    for (size_t from = 0; from < bytes.size();) {
        size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    for (const auto& [key, value] : values) {
        bool found = false;
        for (std::string& line : lines)
            if (line.starts_with(key + "=")) {
                line = key + "=" + value;
                found = true;
            }
        if (!found) lines.push_back(key + "=" + value);
    }
    return lines;
}

/// BaseSettingsLines as the bytes of the file (CR LF after every line).
inline std::string BaseSettingsText(const std::string& installed,
                                    const std::vector<std::pair<std::string, std::string>> & values)
{
    std::string text;
    for (const std::string& line : BaseSettingsLines(installed, values)) text += line + "\r\n";
    return text;
}

}  // namespace testsupport
