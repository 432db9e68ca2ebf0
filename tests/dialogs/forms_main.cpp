// The window tests run with one application object and no display: offscreen unless the caller
// chose a platform (test discovery runs this program without the test environment).
#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/vcl/vcl.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
