// The chart window's commands 調波表 (N406) and 分割調波振動表 (N407): the harmonic table and the
// divided-harmonic vibration table of the current tab's natal points without the natal and
// transit harmonics.
#include "horoscope/chart/chart_points.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/windows/form406.h"
#include "horoscope/tools/windows/form407.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

namespace {

// Keeps HMN, hnt and HMNT of the tab in its edit copy, clears them and computes pane 1 without
// them. false when the computation failed (it has told the user): no table of stale positions.
bool ClearHarmonicsForTable(int32_t tab)
{
    ChartVal& c = ChartV[tab];
    KChartV[tab].HMN = c.HMN;
    KChartV[tab].hnt = c.hnt;
    KChartV[tab].HMNT = c.HMNT;
    c.HMN = 0;
    c.hnt = 0;
    c.HMNT = 0;
    return CulculatePoint(tab, 1) == 0;
}

// Puts the three fields back from the edit copy and computes pane 1 with them again; the
// picture on screen is not redrawn. The computation reads what the table's did: a fault of the
// file that the table's computation told is not told again.
void RestoreHarmonicsAfterTable(int32_t tab)
{
    ChartVal& c = ChartV[tab];
    c.HMN = KChartV[tab].HMN;
    c.hnt = KChartV[tab].hnt;
    c.HMNT = KChartV[tab].HMNT;
    const TChartDrawingReads again;
    (void)CulculatePoint(tab, 1);
}

}  // namespace

void TForm001::N406Click(vcl::TObject*)
{
    namespace ht = TEV64nptKZ406hnchart;
    const int32_t tab = ChartTabNumber;
    if (ClearHarmonicsForTable(tab)) {
        auto* f = new ht::TForm406(vcl::Application);
        ht::Form406 = f;
        f->horonptaddharmo();
        f->caluculateharmo();
        f->viewhnimage();
        f->ShowModal();
        ht::Form406 = nullptr;
        delete f;
    }
    RestoreHarmonicsAfterTable(tab);
}

void TForm001::N407Click(vcl::TObject*)
{
    namespace vt = TEV64nptKZ407dhchart;
    const int32_t tab = ChartTabNumber;
    if (ClearHarmonicsForTable(tab)) {
        auto* f = new vt::TForm407(vcl::Application);
        vt::Form407 = f;
        f->horonptaddharmodev();
        f->ShowModal();
        vt::Form407 = nullptr;
        delete f;
    }
    RestoreHarmonicsAfterTable(tab);
}

void TForm001::BindHarmonicTableCommands()
{
    if (vcl::TMenuItem* m = Item("N406")) m->OnClick = [this](vcl::TObject* s) { N406Click(s); };
    if (vcl::TMenuItem* m = Item("N407")) m->OnClick = [this](vcl::TObject* s) { N407Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
