// The aspect time table (進行経過時期表).
#include "timetable/input/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    return TEV64timeasp1::RunProgram(app, argc, argv);
}
