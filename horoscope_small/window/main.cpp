// The one-wheel horoscope program.
#include "horoscope_small/window/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64horon001::RunProgram(app, argc, argv);
}
