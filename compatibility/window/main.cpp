// The compatibility program (相性座相).
#include "compatibility/window/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64aisyou1::RunProgram(app, argc, argv);
}
