// The environment the sanitizer build runs its tests in. The leak check of this platform's
// sanitizer runtime (GCC 12, clang 14) dies at exit with a SEGV in its tracer on some machines:
// its __tls_get_addr interceptor takes a dynamic TLS block that starts 16 bytes into a page for
// the block of an old glibc, reads the block's bounds from the 16 bytes before it and gives the
// leak check a bogus range to scan. Whether a block lands there depends on malloc, so a run is
// green on one machine and red on the next. The tests therefore run with the interceptor off and
// the leak check on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define SUITE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_UNDER_ASAN 1
#endif
#endif

namespace {

// The runtime's option text: name=value pairs split by ':' (or spaces); the last one counts.
[[maybe_unused]] std::map<std::string, std::string> RuntimeOptions(const char* text)
{
    std::map<std::string, std::string> out;
    std::string s = text ? text : "";
    size_t i = 0;
    while (i <= s.size()) {
        const size_t end = s.find_first_of(": \t", i);
        const std::string part = s.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (const size_t eq = part.find('='); eq != std::string::npos) out[part.substr(0, eq)] = part.substr(eq + 1);
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return out;
}

TEST(SanitizerRuntime, LeakCheckOnTlsInterceptorOff)
{
#ifndef SUITE_UNDER_ASAN
    GTEST_SKIP() << "not built with AddressSanitizer";
#else
    const auto o = RuntimeOptions(std::getenv("ASAN_OPTIONS"));
    const auto value = [&](const char* name) { return o.count(name) ? o.at(name) : std::string("(unset)"); };
    EXPECT_EQ(value("detect_leaks"), "1") << "the leak check must stay on (run the tests with the asan test preset)";
    EXPECT_EQ(value("intercept_tls_get_addr"), "0")
        << "without it the leak check can die at exit on some machines (run the tests with the asan test preset)";
#endif
}

}  // namespace
