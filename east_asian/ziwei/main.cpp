// The Zi Wei Dou Shu program.
#include "east_asian/ziwei/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64sibi1::RunProgram(app, argc, argv);
}
