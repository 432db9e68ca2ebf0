#pragma once
// A small program for launch tests: a shell script that writes its current folder and its
// arguments, one a line, into its own path + ".rec".
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace menutest {

/// Writes the recording program at `path` (made executable) and returns the path.
inline std::string WriteRecordingProgram(const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "#!/bin/sh\n"
                           "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$0.rec.tmp\"\n"
                           "mv \"$0.rec.tmp\" \"$0.rec\"\n";
    ::chmod(path.c_str(), 0755);
    return path;
}

/// The lines the recording program at `path` wrote: its folder first, then its arguments. Waits
/// for the started program up to a generous limit; empty when it never ran.
inline std::vector<std::string> RecordedRun(const std::string& path)
{
    const std::string rec = path + ".rec";
    for (int i = 0; i < 500 && !std::filesystem::exists(rec); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::string> lines;
    std::ifstream in(rec);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace menutest
