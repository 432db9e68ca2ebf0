// The Sukuyō program.
#include "east_asian/sukuyo/program.h"

int main(int argc, char** argv)
{
    // The application object is built from the command-line arguments.
    vcl::TApplication app(argc, argv);
    return TEV64syuku1::RunProgram(app, argc, argv);
}
