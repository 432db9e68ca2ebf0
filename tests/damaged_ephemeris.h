#pragma once
// Damaged ephemeris files for the tests of the programs that name the file's span: forty blocks of
// zeros, and forty blocks of random bytes (a fixed seed), written into a folder of the test; a
// piece of the suite's own file whose first and last blocks stand in place while zeros lie over
// the blocks around one day, as a copy broken in the middle; pieces of that file, and bytes
// written over a file anywhere.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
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

/// TT day number (MJD: day 0 is 1858-11-17) of a Gregorian date, the day numbers of the file's blocks.
inline int32_t EphemerisDayNumber(int32_t y, uint32_t m, uint32_t d)
{
    using namespace std::chrono;
    const sys_days date{year{y} / month{m} / day{d}};
    return static_cast<int32_t>((date - sys_days{year{1858} / November / 17}).count());
}

/// Copies from the ephemeris file at source (1024-byte blocks of ten days, block 0 naming its first
/// day in its last int32) the blocks that hold the days from dayNumber - keepDays to dayNumber +
/// keepDays into target, a file of its own that begins with the first block copied, and writes
/// zeros over the blocks that hold the days within ten days of dayNumber: any read near that day
/// meets them, reads further off find positions.
inline void WriteEphemerisZeroedAround(const std::string& source, const std::string& target, int32_t dayNumber,
                                       int32_t keepDays = 400)
{
    constexpr std::streamoff BlockBytes = 1024;
    std::ifstream in(source, std::ios::binary);
    std::array<char, BlockBytes> block{};
    in.read(block.data(), BlockBytes);
    int32_t first = 0;
    std::memcpy(&first, block.data() + BlockBytes - 4, 4);  // little-endian, as the writer leaves it
    const auto blockOf = [first](int32_t day) { return static_cast<std::streamoff>((day - first) / 10); };
    const std::streamoff from = blockOf(dayNumber - keepDays), to = blockOf(dayNumber + keepDays);
    const std::streamoff zeroFrom = blockOf(dayNumber - 10), zeroTo = blockOf(dayNumber + 10);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    in.seekg(from * BlockBytes);
    for (std::streamoff k = from; k <= to && in.read(block.data(), BlockBytes); ++k) {
        if (k >= zeroFrom && k <= zeroTo) block.fill('\0');
        out.write(block.data(), BlockBytes);
    }
}

/// Copies from the ephemeris file at source the blocks that hold the days firstDay to lastDay (TT
/// day numbers) into target, a file of its own that begins with the first block copied.
inline void WriteEphemerisPiece(const std::string& source, const std::string& target, int32_t firstDay,
                                int32_t lastDay)
{
    constexpr std::streamoff BlockBytes = 1024;
    std::ifstream in(source, std::ios::binary);
    std::array<char, BlockBytes> block{};
    in.read(block.data(), BlockBytes);
    int32_t first = 0;
    std::memcpy(&first, block.data() + BlockBytes - 4, 4);
    const std::streamoff from = (firstDay - first) / 10, to = (lastDay - first) / 10;
    std::vector<char> bytes(static_cast<size_t>((to - from + 1) * BlockBytes));
    in.seekg(from * BlockBytes);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(target, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(in.gcount()));
}

/// Writes bytes over the file at path from offset on, as a lost page or a bad copy leaves it
/// (the file keeps its size where the bytes end before it does).
inline void OverwriteBytes(const std::string& path, std::streamoff offset, const std::vector<char>& bytes)
{
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Copies the blocks that hold the days within 500 of dayNumber into target (as WriteEphemerisPiece)
/// and writes 64 random bytes (a fixed seed) at the start of the block that holds dayNumber: the
/// Sun's samples of those ten days.
inline void WriteEphemerisNoiseAt(const std::string& source, const std::string& target, int32_t dayNumber)
{
    WriteEphemerisPiece(source, target, dayNumber - 500, dayNumber + 500);
    std::ifstream in(target, std::ios::binary);
    std::array<char, 1024> block{};
    in.read(block.data(), block.size());
    int32_t first = 0;
    std::memcpy(&first, block.data() + block.size() - 4, 4);
    std::vector<char> noise(64);
    std::mt19937 random(4424401);
    for (char& c : noise) c = static_cast<char>(random() & 0xFF);
    OverwriteBytes(target, static_cast<std::streamoff>((dayNumber - first) / 10) * 1024, noise);
}

/// "天文暦ファイル <path> が壊れています。インストールし直すか、ファイルをコピーし直してください。"
inline std::string DamagedEphemerisMessage(const std::string& path)
{
    return "天文暦ファイル " + path + " が壊れています。インストールし直すか、ファイルをコピーし直してください。";
}

}  // namespace testsupport
