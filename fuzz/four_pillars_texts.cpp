// The Four Pillars text table "四柱.dat": 347 lines or the file refused, then the explanation
// list of a chart drawn from it and each of its lines wrapped as the window wraps them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "east_asian/four_pillars/texts.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64sichu1;
    const std::string path = fuzz::WriteInput(SichuTextFileName, data, size);
    TSichuTexts texts;
    try {
        texts = SichuTextRead(path);
    } catch (const rtl::EInOutError&) {
        return 0;
    }
    TSichuChart chart{};
    ShinsatuSet(chart);
    const std::vector<std::string> lines = ExplanationLines(chart, texts);
    FUZZ_CHECK(!lines.empty());
    const auto width = [](std::string_view s) { return static_cast<int>(s.size()); };
    for (const std::string& line : lines) {
        for (const std::string& part : WrapExplanationLine(line, 60, width)) (void)part;
    }
    return 0;
}
