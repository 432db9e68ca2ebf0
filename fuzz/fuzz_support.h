#pragma once
// Helpers shared by the fuzz targets: a private scratch folder and a check that stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

/// A folder of this process's own under the temporary folder, made on first use and removed
/// when the process ends normally.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() /
                                  ("suite_fuzz_" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(p);
        return p;
    }();
    // Registered after the path is made, so it runs before the path is destroyed.
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        }) == 0;
    }();
    (void)removedAtExit;
    return folder;
}

/// Empties the scratch folder, so that an input starts from what a fresh installation has, not
/// from what earlier inputs left there (files moved aside, histories written).
inline void CleanScratchFolder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(ScratchFolder(), ec)) {
        std::filesystem::remove_all(e.path(), ec);
        if (ec) {
            std::fprintf(stderr, "fuzz: cannot clean %s\n", e.path().c_str());
            std::abort();
        }
    }
}

/// Writes the bytes to name in the scratch folder (replacing it) and gives the full path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::filesystem::path path = ScratchFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
    return path.string();
}

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// Stops the run with a message when a property that must hold does not.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(cond)                                  \
    do {                                                  \
        if (!(cond)) ::fuzz::Fail(#cond, __FILE__, __LINE__); \
    } while (0)
