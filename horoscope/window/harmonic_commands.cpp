// Commands of the harmonic menu (the harmonic number, divided-harmonic point and dial windows,
// harmonic off) and the basic settings command of the option menu.
#include <algorithm>
#include <cstdint>

#include "core/settings.h"
#include "core/zone_change.h"
#include "dialogs/settings/form92.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/harmonic_settings.h"
#include "horoscope/tools/windows/form401.h"
#include "horoscope/tools/windows/form403.h"
#include "horoscope/tools/windows/form404.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

namespace {

namespace hn = TEV64nptKZ401hnin;
namespace dial = TEV64nptKZ404evhmins;
namespace dh = TEV64nptKZ403dhpin;

// Every birth moment of every tab in use, both persons and all composite members; the transit
// moments are clock readings and stay.
void MoveNatalTimesToZone(double oldDdu, double newDdu)
{
    const int32_t last = static_cast<int32_t>(ChartV[0].NData1.size()) - 1;
    for (int32_t t = 0; t < ChartTabCount; ++t) {
        ChartVal& c = ChartV[t];
        for (int32_t j = 0; j <= std::min(c.Gousei, last); ++j)
            TEV64vmqxcommA1::MoveToZone(c.NData1[static_cast<size_t>(j)], oldDdu, newDdu, EPT);
        for (int32_t j = 0; j <= std::min(c.Gousei2, last); ++j)
            TEV64vmqxcommA1::MoveToZone(c.NData2[static_cast<size_t>(j)], oldDdu, newDdu, EPT);
    }
}

}  // namespace

void TForm001::N401Click(vcl::TObject*)
{
    hn::AddeyPreset(ChartTabNumber);
    HarmonicNumberWindow(LanguageDataStr[102]);
}

void TForm001::N402Click(vcl::TObject*)
{
    hn::KPreset(ChartTabNumber);
    HarmonicNumberWindow(LanguageDataStr[103]);
}

void TForm001::HarmonicNumberWindow(const std::string& caption)
{
    const int32_t tab = ChartTabNumber;
    auto* f = new hn::TForm401(vcl::Application);
    hn::Form401 = f;
    f->Caption = caption;
    f->Height = hn::SmallHeight;
    hn::TForm401Caption();
    f->ShowModal();
    hn::Form401 = nullptr;
    delete f;
    hn::RestoreHarmonicFields(tab);
    ChartWrite(this);
}

void TForm001::N403Click(vcl::TObject*)
{
    const int32_t tab = ChartTabNumber;
    dh::DividedCommandPreset(tab);
    auto* f = new dh::TForm403(vcl::Application);
    dh::Form403 = f;
    f->Form403SetCaption();
    f->ComboBox1->ItemIndex = ChartV[tab].dhp;
    f->ShowModal();
    dh::Form403 = nullptr;
    delete f;
    hn::RestoreHarmonicFields(tab);
    ChartWrite(this);
}

void TForm001::N404Click(vcl::TObject*)
{
    const int32_t tab = ChartTabNumber;
    dial::DialCommandPreset(tab);
    auto* f = new dial::TForm404(vcl::Application);
    dial::Form404 = f;
    f->Form404SetCaption();
    f->ShowModal();
    dial::Form404 = nullptr;
    delete f;
    hn::RestoreHarmonicFields(tab);
    ChartWrite(this);
}

void TForm001::N405Click(vcl::TObject*)
{
    hn::HarmonicOff(ChartTabNumber);
    ChartWrite(this);
}

void TForm001::N703Click(vcl::TObject*)
{
    const int32_t tab = ChartTabNumber;
    const UvmqxBaseSettei kept = BaseSettei;
    const double oldDdu = BaseSettei.ddu;
    (void)TEV64vmqxcommB1::BasicVMQXSettei(BaseSettei);
    UvmqxBaseSettei after = BaseSettei;
    if (TEV64vmqxcommA1::VMQXsettei(after) != 0) {
        // An unreadable file: the chart keeps the settings it was drawn with.
        BaseSettei = kept;
    } else {
        // The births of the tabs are clock readings of the zone they were shown in: whatever
        // brought another zone into the file (this dialog, another program's, an editor while the
        // dialog was open), they stay the same instants in it.
        BaseSettei = after;
        if (after.ddu != oldDdu) MoveNatalTimesToZone(oldDdu, after.ddu);
    }
    ChartTabNumber = tab;
    SelectTabInStrip(tab);
    ChartToldFailuresForget();  // what the new settings still lack is told again
    ChartWrite(this);
}

void TForm001::BindHarmonicCommands()
{
    auto on = [this](std::string_view name, void (TForm001::*handler)(vcl::TObject*)) {
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = [this, handler](vcl::TObject* s) { (this->*handler)(s); };
    };
    on("N401", &TForm001::N401Click);
    on("N402", &TForm001::N402Click);
    on("N403", &TForm001::N403Click);
    on("N404", &TForm001::N404Click);
    on("N405", &TForm001::N405Click);
    on("N703", &TForm001::N703Click);
}

}  // namespace TEV64nptKZ001chartnpt
