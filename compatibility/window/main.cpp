// The compatibility program (相性座相).
#include "compatibility/window/TEV64aisyou1.h"
#include "core/missing_file_texts.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/settings/form92.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "相性座相";
    TEV64aisyou1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64aisyou1::BasicSetteiHook = TEV64vmqxcommB1::BasicVMQXSettei;
    app.CreateForm(TEV64aisyou1::Form1);
    return app.Run();
}
