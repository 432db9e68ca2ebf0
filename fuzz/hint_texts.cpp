// The hint text files (PLANETS, P_IN_H, houses and aspects): every block has its number of lines
// and is the slice of the file at its place, the aspect texts are the same both ways round and
// fit their 255 bytes, and the drawn pieces of a line put together give the line.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "horoscope/tools/hints.h"
#include "platform/rtl/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64nptKZ999help;
    const std::string folder = fuzz::ScratchFolder().string() + "/";
    for (const char* name : {"PLANETS.jpn", "P_IN_H.jpn", "houses.jpn"}) (void)fuzz::WriteInput(name, data, size);
    const std::string aspects = fuzz::WriteInput("aspects.jpn", data, size);

    // A point and a house picked by the input, so that every block is reached over a run.
    const auto point = static_cast<int32_t>(size % 24);
    const auto house = static_cast<int32_t>(size / 24 % 14);
    const std::vector<std::string> whole =
        ReadHintBlock(HintFilePath(folder, "PLANETS", "jpn"), 0, PointInHouseBlocks * HintBlockLines);
    for (int32_t mode = 0; mode <= 9; ++mode) {
        const std::vector<std::string> lines = ReadHintText(folder, "jpn", mode, point, house);
        if (mode < 1 || mode > 8) {
            FUZZ_CHECK(lines.empty());
            continue;
        }
        FUZZ_CHECK(lines.size() == static_cast<size_t>(HintBlockLines));
        const int32_t block = mode <= 6   ? PlanetBlock(mode, HintedPoint(point))
                              : mode == 7 ? PointInHouseBlock(house, HintedPoint(point))
                                          : HouseBlock(point);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (block < 0) {
                FUZZ_CHECK(lines[i].empty());
                continue;
            }
            FUZZ_CHECK(lines[i] == whole[static_cast<size_t>(block) * HintBlockLines + i]);
            const auto pieces = HintLinePieces(lines[i]);
            std::string joined;
            for (const std::string& p : pieces) joined += p;
            FUZZ_CHECK(joined == lines[i]);
        }
    }

    const TAspectTexts texts = ReadAspectTexts(aspects);
    for (int32_t a = 0; a < 24; ++a)
        for (int32_t b = 0; b < 24; ++b)
            for (size_t t = 0; t < 3; ++t) {
                const std::string& text = texts[static_cast<size_t>(a)][static_cast<size_t>(b)][t];
                FUZZ_CHECK(text == texts[static_cast<size_t>(b)][static_cast<size_t>(a)][t]);
                if (HintedPoint(a) < 0 || HintedPoint(b) < 0 || a == b) FUZZ_CHECK(text.empty());
                FUZZ_CHECK(rtl::ToAnsi(text).size() <= 255);
            }
    return 0;
}
