// The Four Pillars program: its start.
#include "east_asian/four_pillars/window/program.h"

#include "core/missing_file_texts.h"

#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/four_pillars/window/TEV64sichu1.h"

namespace TEV64sichu1 {

// Starts the application, sets the birth-data dialog hook, creates the chart window and returns
// the result of the application's run; the command-line arguments are not used.
int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "四柱推命";
    // The hook is set before the window is created, so the window finds it already in place.
    TEV64sichu1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64sichu1::TForm1* form = nullptr;
    app.CreateForm(form);
    return app.Run();
}

}  // namespace TEV64sichu1
