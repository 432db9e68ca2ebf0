#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/vcl/forms.h"

int main(int argc, char** argv)
{
    // no display needed; a developer may still set another platform (xcb under xvfb-run)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
