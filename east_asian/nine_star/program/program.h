#pragma once
// The Nine Star program (三元九星): its start, from the application object to the end of the message loop. main()
// creates the application object and hands over; a test program can start it the same way.
#include "platform/vcl/forms.h"

namespace TEV64sangen1 {

/// Initializes the application, creates the main form and runs the message loop; returns the
/// exit code of the program.
int RunProgram(vcl::TApplication& app, int argc, char** argv);

}  // namespace TEV64sangen1
