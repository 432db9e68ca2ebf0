// The aspect time table (進行経過時期表): its start.
#include "timetable/input/program.h"

#include "core/missing_file_texts.h"

#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/settings/form92.h"
#include "timetable/input/TEV64timeasp1.h"

namespace TEV64timeasp1 {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "進行経過時期表";
    // The hooks are set before the main form is created, which is what allows that form to use
    // them.
    TEV64timeasp1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64timeasp1::CoisNatPoDataHook = TEV64vmqxcommD1::CoisNatPoData;
    // The adapter throws away the result of BasicVMQXSettei and keeps only the settings it fills
    // in.
    TEV64timeasp1::BasicSetteiHook = [](TEV64vmqxcommA1::UvmqxBaseSettei& s) { (void)TEV64vmqxcommB1::BasicVMQXSettei(s); };
    app.CreateForm(TEV64timeasp1::Form1);
    return app.Run();
}

}  // namespace TEV64timeasp1
