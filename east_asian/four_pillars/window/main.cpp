// The Four Pillars program.
#include "east_asian/four_pillars/window/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64sichu1::RunProgram(app, argc, argv);
}
