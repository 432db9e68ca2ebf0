// The Nine Star program (三元九星): its start.
#include "east_asian/nine_star/program/program.h"

#include "core/missing_file_texts.h"

#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/nine_star/program/TEV64sangen1.h"

namespace TEV64sangen1 {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "三元九星";
    // The hook is set before the main form is created, so the form can open the birth-data
    // selection dialog from its start-up on.
    TEV64sangen1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    // Creates Form1 and stores it in the global; Run then keeps the message loop going until the
    // program ends.
    app.CreateForm(TEV64sangen1::Form1);
    return app.Run();
}

}  // namespace TEV64sangen1
