/*
 * Checks that AddPathDirectory appends one slash unless the last character already is a slash or
 * backslash, and turns empty text into the root.
 */
#include <gtest/gtest.h>

#include "timetable/folders.h"

namespace {

struct TFolderCase { const char* Name; const char* In; const char* Want; };
constexpr TFolderCase FolderCases[] = {
    {"gets a final slash", "/opt/suite", "/opt/suite/"},
    {"slash kept", "/opt/suite/", "/opt/suite/"},
    {"stored backslash counts as final", "C:\\TEV64\\", "C:\\TEV64\\"},
    {"relative folder", "out", "out/"},
    {"empty text is the root", "", "/"},
    {"only the last character counts", "a/b/c", "a/b/c/"},
};

TEST(AddPathDirectory, EndsEveryFolderWithOneSeparator)
{
    // Each case's name labels failures through SCOPED_TRACE.
    for (const auto& c : FolderCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TEV64timeasp1::AddPathDirectory(c.In), c.Want);
    }
}

}  // namespace
