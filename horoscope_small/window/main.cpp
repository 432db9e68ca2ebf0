// The one-wheel horoscope program.
#include "horoscope_small/window/form1.h"

int main(int argc, char** argv)
{
    vcl::TApplication app(argc, argv);
    app.Initialize();
    app.Title = "ホロスコープ１重円";
    TEV64horon001::TForm1* form = nullptr;
    app.CreateForm(form);
    return app.Run();
}
