// The full horoscope program's settings slot "TEV64horoKZnn.ivm": read as the program starts,
// applied to the chart state, written back and read again to the same lines.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "fuzz/fuzz_support.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/value_ranges.h"
#include "horoscope/settings/slot_files.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

// A fixed clock, 2024-01-01 00:00 UTC, so that a run does not depend on the day it is made.
int64_t FixedUtc() { return 1704067200; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace cs = TEV64nptKZ001chartnpt;
    using namespace TEV64nptKZ701settei;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Start from what a read of any line leaves: the special orbs never 0, sets 6 and 7 from them.
    TSlotSettings start{};
    start.TpkOrbW = 3;
    start.TpkOrbT = 1;
    FillOrbSet(start.Orb[6], start.TokOrbW, start.TokOrbT);
    FillOrbSet(start.Orb[7], start.TpkOrbW, start.TpkOrbT);
    TSlotSettings s = start;
    if (ParseSlot(bytes, s) == 0) {
        // Every real that reaches the chart is a finite number.
        for (const auto& set : s.Orb)
            for (const double o : set) FUZZ_CHECK(std::isfinite(o));
        for (size_t i = 0; i < s.UserPoint.size(); ++i)
            FUZZ_CHECK(std::isfinite(s.UserPoint[i]) && std::isfinite(s.UserPointB[i]));
        FUZZ_CHECK(std::isfinite(s.TokOrbW) && std::isfinite(s.TokOrbT));
        FUZZ_CHECK(std::isfinite(s.TpkOrbW) && std::isfinite(s.TpkOrbT));
        // Sizes and options the window and the drawing count with stay within their ranges.
        FUZZ_CHECK(s.ChartWindoeX >= 0 && s.ChartWindoeX <= MaxChartWindowWidth);
        FUZZ_CHECK(s.ChartWindoeY >= 0 && s.ChartWindoeY <= MaxChartWindowHeight);
        FUZZ_CHECK(s.DATAoutview == 0 || s.DATAoutview == 1);
        FUZZ_CHECK(s.TIHOUSE <= 10 && s.TIPROG <= 9 && s.TITRAN <= 9);
        FUZZ_CHECK(cs::InOptionRange(s.GamenBunkatu, cs::GamenBunkatuMax) && s.nodemode <= cs::nodemodeMax);
        // What the writer makes of the slot reads back to the same lines.
        const std::vector<std::string> lines = SlotLines(s);
        TSlotSettings back = start;
        FUZZ_CHECK(ParseSlot(Joined(lines), back) == 0);
        FUZZ_CHECK(SlotLines(back) == lines);
    }

    // The program's own path: the slot file in the system-data folder, then the write of the
    // slot it applied, which must read back to the same state.
    cs::BaseSettei.SYSTEMDAT = fuzz::ScratchFolder().string() + "/";
    cs::ChartMessage = nullptr;
    TEV64vmqxcommA1::UtcClock = &FixedUtc;
    fuzz::WriteInput(Dhoro3nptInsFilename(3), data, size);
    const int32_t rc = Dhoro3nptInsRead(3);
    FUZZ_CHECK(rc == SlotRead || rc == SlotUnreadable);
    const std::vector<std::string> applied = SlotLines(CaptureSlot());
    FUZZ_CHECK(Dhoro3nptInsWrite(4) == 0);
    FUZZ_CHECK(Dhoro3nptInsRead(4) == SlotRead);
    FUZZ_CHECK(SlotLines(CaptureSlot()) == applied);
    return 0;
}
