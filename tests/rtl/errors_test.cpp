#include "platform/rtl/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(EInOutError, CarriesCodeAndMessage)
{
    try {
        throw rtl::EInOutError(2, "File not found");
    } catch (const std::exception& e) {
        const auto* io = dynamic_cast<const rtl::EInOutError*>(&e);
        ASSERT_NE(io, nullptr);
        EXPECT_EQ(io->ErrorCode, 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
}

}  // namespace
