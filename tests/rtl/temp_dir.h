#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TTempDir {
public:
    TTempDir()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "rtltest-XXXXXX").string();
        Path = ::mkdtemp(templ.data());
        Path += '/';
    }
    ~TTempDir() { std::filesystem::remove_all(Path); }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    /// Writes raw bytes to a file under the folder and returns its full path.
    std::string WriteBytes(const std::string& name, std::string_view bytes) const
    {
        const std::string full = Path + name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }
    /// The raw bytes of a file under the folder.
    std::string ReadBytes(const std::string& name) const
    {
        std::ifstream in(Path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string Path;  // ends in "/"
};
