// The suite menu.
#include "menu/program.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    // RunProgram builds the menu window and returns its exit code.
    return TEV64vmqxvmq::RunProgram(app, argc, argv);
}
