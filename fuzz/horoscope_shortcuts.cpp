// The full horoscope program's shortcut file "TEV64horoKZshortcut.ivm": read, handed to the menu
// (no key on two items), written and read back to the same lines.
#include <cstdint>
#include <set>
#include <string>

#include "fuzz/fuzz_support.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/shortcuts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace cs = TEV64nptKZ001chartnpt;
    using namespace TEV64nptKZ701settei;
    cs::BaseSettei.SYSTEMDAT = fuzz::ScratchFolder().string() + "/";
    fuzz::WriteInput(cs::ShortcutFileName, data, size);
    cs::menuitemsSh.fill(0);
    const int32_t rc = readshotcut(cs::ShortcutFileName);
    FUZZ_CHECK(rc == 0 || rc == 106);  // 106: a damaged file, which changes nothing
    if (rc != 0)
        for (const uint16_t code : cs::menuitemsSh) FUZZ_CHECK(code == 0);

    std::set<uint16_t> given;
    const auto assignments = ShortcutAssignments();
    FUZZ_CHECK(assignments.size() == static_cast<size_t>(ShortcutCount));
    for (const TMenuShortcut& a : assignments) {
        FUZZ_CHECK(!a.MenuItem.empty());
        if (a.ShortCut != 0) FUZZ_CHECK(given.insert(a.ShortCut).second);
    }

    const auto read = cs::menuitemsSh;
    writeshotcut();
    cs::menuitemsSh.fill(0);
    FUZZ_CHECK(readshotcut(cs::ShortcutFileName) == 0);
    FUZZ_CHECK(ShortcutLines(cs::menuitemsSh) == ShortcutLines(read));
    return 0;
}
