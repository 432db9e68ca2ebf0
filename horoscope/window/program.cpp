// The full horoscope program: its start.
#include "horoscope/window/program.h"

#include "core/missing_file_texts.h"

#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = TEV64nptKZ001chartnpt::ProgramTitle;
    for (int i = 1; i < argc; ++i) TEV64nptKZ001chartnpt::CommandLineParams.emplace_back(argv[i]);
    TEV64nptKZ001chartnpt::TForm001* form = nullptr;
    app.CreateForm(form);
    // With parameters the message loop does not run: the command-line chart has been shown
    // modally, or a single parameter asks only for the start-up.
    if (form->EndsAfterStartup()) return 0;
    return app.Run();
}

}  // namespace TEV64nptKZ001chartnpt
