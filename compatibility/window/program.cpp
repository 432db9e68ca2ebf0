// The compatibility program (相性座相): its start.
#include "compatibility/window/program.h"

#include "core/missing_file_texts.h"

#include "compatibility/window/TEV64aisyou1.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/settings/form92.h"

namespace TEV64aisyou1 {

// The two hooks are set before CreateForm, so both are in place when the form is built; argc and
// argv are not used here.
int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "相性座相";
    TEV64aisyou1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64aisyou1::BasicSetteiHook = TEV64vmqxcommB1::BasicVMQXSettei;
    app.CreateForm(TEV64aisyou1::Form1);
    return app.Run();
}

}  // namespace TEV64aisyou1
