#include "core/missing_file_texts.h"
#include "menu/TEV64vmqxvmq.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize(TEV64vmqxcommA1::SymbolFontDamagedText);
    app.Title = "ＶＭＱＸメニュー";
    TEV64vmqxvmq::TForm1* Form1 = nullptr;
    app.CreateForm(Form1);
    return app.Run();
}
