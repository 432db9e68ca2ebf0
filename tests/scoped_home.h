#pragma once
// A home folder of the test's own for its lifetime: the basic settings dialog installs the symbol
// font there and keeps its store there, and a test never writes into the real one.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testhome {

class TScopedHome {
public:
    explicit TScopedHome(const std::string& dir)
    {
        std::filesystem::create_directories(dir);
        for (const auto& [name, value] : {std::pair<const char*, std::string>{"HOME", dir},
                                          {"XDG_DATA_HOME", dir + "/.local/share"},
                                          {"XDG_CONFIG_HOME", dir + "/.config"}}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            ::setenv(name, value.c_str(), 1);
        }
    }
    ~TScopedHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
    }
    TScopedHome(const TScopedHome&) = delete;
    TScopedHome& operator=(const TScopedHome&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace testhome
