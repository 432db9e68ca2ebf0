#include "platform/rtl/move_aside.h"

#include "platform/rtl/paths.h"

namespace rtl {

std::string MoveAside(std::string_view path)
{
    constexpr int MaxTries = 100;
    for (int n = 1; n <= MaxTries; ++n) {
        std::string aside = std::string(path) + ".unreadable" + (n == 1 ? std::string() : std::to_string(n));
        if (FileExists(aside)) continue;
        return MoveFile(path, aside) ? aside : std::string();
    }
    return {};
}

}  // namespace rtl
