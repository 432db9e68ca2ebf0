// The Zi Wei Dou Shu program: its start.
#include "east_asian/ziwei/program.h"

#include "core/missing_file_texts.h"

#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/ziwei/TEV64sibi1.h"

namespace TEV64sibi1 {

int RunProgram(vcl::TApplication& app, int argc, char** argv)
{
    (void)argc;
    (void)argv;
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "紫微斗数";
    TEV64sibi1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64sibi1::TForm1* form = nullptr;
    // Constructing the window runs FormCreate, which reads the settings, the hand-over file and
    // both tables, then draws the first chart.
    app.CreateForm(form);
    return app.Run();
}

}  // namespace TEV64sibi1
