// The suite menu: its start.
#include "menu/program.h"

#include "core/missing_file_texts.h"

#include "menu/TEV64vmqxvmq.h"

namespace TEV64vmqxvmq {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "ＶＭＱＸメニュー";
    TEV64vmqxvmq::TForm1* Form1 = nullptr;
    // Building the window runs its start-up: settings, language texts and the menu file are read
    // before Run.
    app.CreateForm(Form1);
    return app.Run();
}

}  // namespace TEV64vmqxvmq
