// The Zi Wei Dou Shu program.
#include "core/missing_file_texts.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/ziwei/TEV64sibi1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "紫微斗数";
    TEV64sibi1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    TEV64sibi1::TForm1* form = nullptr;
    app.CreateForm(form);
    return app.Run();
}
