// The full horoscope program.
#include "horoscope/window/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64nptKZ001chartnpt::RunProgram(app, argc, argv);
}
