// The Sukuyō program: its start.
#include "east_asian/sukuyo/program.h"

#include "core/missing_file_texts.h"

#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/sukuyo/TEV64syuku1.h"

namespace TEV64syuku1 {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "宿曜";
    // The natal-data chooser of the shared selection dialogs is set before the main form is
    // created.
    TEV64syuku1::ChooseNatalData = TEV64vmqxcommC1::CoisNatalData;
    TEV64syuku1::TForm1* form = nullptr;
    app.CreateForm(form);
    // Run's result becomes the exit code that main returns.
    return app.Run();
}

}  // namespace TEV64syuku1
