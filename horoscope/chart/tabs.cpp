#include "horoscope/chart/tabs.h"

#include <utility>

#include "core/home_place.h"
#include "core/present_moment.h"
#include "horoscope/chart/window_routines.h"

namespace TEV64nptKZ001chartnpt {
namespace {

bool InUse(int32_t i) noexcept
{
    return i >= 0 && i < ChartTabCount;
}

}  // namespace

std::string TabCaption(int32_t i)
{
    if (i < ChartV.Low || i > ChartV.High) return {};
    const ChartVal& v = ChartV[i];
    return v.Hogo ? "*" + v.TabName : v.TabName;
}

std::string AddTabCaption()
{
    return " ＋ ";
}

void FillEmptyTabName(ChartVal& v)
{
    if (v.TabName.empty()) v.TabName = v.NData1[0].Dnam + v.TData.Dnam;
}

bool AddTabState()
{
    const int32_t n = ChartTabCount;
    if (n >= ChartTabMax) {
        ChartTabNumber = ChartTabCount - 1;
        return false;
    }
    ChartVal& tab = ChartV[n];
    if (ChartTabNumber < 0) {
        // No tab under the mouse: a chart of the present moment at the home place; the rest of
        // the element stays.
        TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, tab.NData1[0].Dymd, tab.NData1[0].Dhms);
        TEV64vmqxcommA1::TakeHomePlace(tab.NData1[0]);
        tab.TData.Dymd = tab.NData1[0].Dymd;
        tab.TData.Dhms = tab.NData1[0].Dhms;
        TEV64vmqxcommA1::TakeHomePlace(tab.TData);
        tab.HMNT = 0;
        tab.HMN = 1;
        tab.dhp = 24;
    } else {
        // The add button may report itself (index n) as the source; an element out of use holds
        // no chart, so the current tab, else the last tab, is copied instead.
        int32_t source = ChartTabSource;
        if (!InUse(source)) source = InUse(ChartTabNumber) ? ChartTabNumber : n - 1;
        tab = ChartV[source];
    }
    FillEmptyTabName(tab);
    ChartTabCount = n + 1;
    ChartTabNumber = ChartTabCount - 1;
    return true;
}

void DelTabState()
{
    const int32_t c = ChartTabNumber;
    if (ChartTabCount <= 1 || !InUse(c)) return;
    for (int32_t i = c; i <= ChartTabCount - 2; ++i) {
        ChartV[i] = std::move(ChartV[i + 1]);
        FillEmptyTabName(ChartV[i]);
    }
    // The element left behind is out of use; it keeps a copy of the last tab, not a moved-from one.
    if (c < ChartTabCount - 1) ChartV[ChartTabCount - 1] = ChartV[ChartTabCount - 2];
    ChartTabCount = ChartTabCount - 1;
    if (ChartTabNumber >= ChartTabCount) ChartTabNumber = ChartTabCount - 1;
}

bool MoveTabState(int32_t from, int32_t to)
{
    if (!InUse(from) || !InUse(to)) return false;
    // The scratch element -1 holds the dragged tab while the others close the gap and open one at to.
    ChartV[-1] = ChartV[from];
    for (int32_t k = from; k <= ChartTabCount - 2; ++k) ChartV[k] = std::move(ChartV[k + 1]);
    for (int32_t j = ChartTabCount - 1; j >= to + 1; --j) ChartV[j] = std::move(ChartV[j - 1]);
    ChartV[to] = ChartV[-1];
    ChartTabNumber = to;
    return true;
}

}  // namespace TEV64nptKZ001chartnpt
