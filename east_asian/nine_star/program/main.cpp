// The Nine Star program (三元九星).
#include "east_asian/nine_star/program/TEV64sangen1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize();
    app.Title = "三元九星";
    app.CreateForm(TEV64sangen1::Form1);
    return app.Run();
}
