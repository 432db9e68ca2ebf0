#pragma once
// Damaged ephemeris files for the tests of the programs that name the file's span: forty blocks of
// zeros, and forty blocks of random bytes (a fixed seed), written into a folder of the test.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

struct TDamagedEphemeris {
    const char* Name;
    std::string Path;
};

/// Writes "zeros.dat" and "random.dat" into folder (created when missing) and returns both.
inline std::vector<TDamagedEphemeris> WriteDamagedEphemerisFiles(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::vector<char> zeros(40 * 1024, '\0');
    std::vector<char> noise(40 * 1024);
    std::mt19937 random(4424422);
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    std::vector<TDamagedEphemeris> files;
    const struct {
        const char* Name;
        const char* File;
        const std::vector<char>& Bytes;
    } kinds[] = {{"zeros", "zeros.dat", zeros}, {"random bytes", "random.dat", noise}};
    for (const auto& k : kinds) {
        const std::filesystem::path path = folder / k.File;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(k.Bytes.data(), static_cast<std::streamsize>(k.Bytes.size()));
        files.push_back({k.Name, path.string()});
    }
    return files;
}

/// "天文暦ファイル <path> が壊れています。インストールし直すか、ファイルをコピーし直してください。"
inline std::string DamagedEphemerisMessage(const std::string& path)
{
    return "天文暦ファイル " + path + " が壊れています。インストールし直すか、ファイルをコピーし直してください。";
}

}  // namespace testsupport
