// The Nine Star program (三元九星).
#include "core/missing_file_texts.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/nine_star/program/TEV64sangen1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "三元九星";
    TEV64sangen1::CoisNatalDataHook = TEV64vmqxcommC1::CoisNatalData;
    app.CreateForm(TEV64sangen1::Form1);
    return app.Run();
}
