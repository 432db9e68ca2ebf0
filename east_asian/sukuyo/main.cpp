// The Sukuyō program.
#include "core/missing_file_texts.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "east_asian/sukuyo/TEV64syuku1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "宿曜";
    TEV64syuku1::ChooseNatalData = TEV64vmqxcommC1::CoisNatalData;
    TEV64syuku1::TForm1* form = nullptr;
    app.CreateForm(form);
    return app.Run();
}
