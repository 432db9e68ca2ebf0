// The window tests run with one application object and no display (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include "platform/vcl/vcl.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
