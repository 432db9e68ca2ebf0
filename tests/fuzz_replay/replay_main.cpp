// Replays every file of one fuzz target's seed corpus through the target's entry point. A broken
// property aborts with its message (the test then fails); every seed must also run clean under
// the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzReplay, EverySeedOfTheCorpus) {
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS))
        if (entry.is_regular_file()) seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << FUZZ_CORPUS;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.filename().string());
        std::fprintf(stderr, "%s: %s\n", FUZZ_TARGET_NAME, seed.filename().c_str());
        std::ifstream in(seed, std::ios::binary);
        ASSERT_TRUE(in) << "cannot open " << seed;
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
