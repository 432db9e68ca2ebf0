// The Nine Star program (三元九星).
#include "east_asian/nine_star/program/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64sangen1::RunProgram(app, argc, argv);
}
