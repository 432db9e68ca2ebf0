// The one-wheel horoscope program.
#include "core/missing_file_texts.h"
#include "horoscope_small/window/form1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "ホロスコープ１重円";
    TEV64horon001::TForm1* form = nullptr;
    app.CreateForm(form);
    return app.Run();
}
