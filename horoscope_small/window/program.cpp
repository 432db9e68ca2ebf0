// The one-wheel horoscope program: its start.
#include "horoscope_small/window/program.h"

#include "core/missing_file_texts.h"

#include "horoscope_small/window/form1.h"

namespace TEV64horon001 {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    // The program's title is set before the main window is created.
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "ホロスコープ１重円";
    TEV64horon001::TForm1* form = nullptr;
    // Run keeps the program going until the main window closes, and its result becomes the exit
    // code.
    app.CreateForm(form);
    return app.Run();
}

}  // namespace TEV64horon001
