/*
 * Applies the natal and transit data commands to the ChartV tabs, mostly to the current tab
 * ChartV[ChartTabNumber]. Several commands also write shared globals such as Ettrans, JD, ET and
 * the YY..SC date parts. Commands that change every tab skip protected tabs (Hogo). Changes to the
 * transit moment reset TITRAN and, where the old name no longer fits the moment, clear the transit
 * name.
 */
#include "horoscope/chart/data_changes.h"

#include <cmath>
#include <memory>

#include "core/calendar.h"
#include "core/timescale.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/window_routines.h"

namespace TEV64nptKZ001chartnpt {

namespace {

ChartVal& CurrentTab() { return ChartV[ChartTabNumber]; }

/// The name of a composite of method type (text 175 for 0, 176 otherwise).
std::string CompositeName(int32_t type)
{
    // An empty language text falls back to a fixed name for each method.
    const std::string& text = LanguageDataStr[type != 0 ? 176 : 175];
    return text.empty() ? std::string(type != 0 ? "中間時期合成" : "位置ベクトル合成") : text;
}

void NameTabFromData(ChartVal& tab) { tab.TabName = tab.NData1[0].Dnam + tab.TData.Dnam; }

}  // namespace

int32_t TakeChosenPersons(int32_t person, std::string_view chosen)
{
    // 1001 records are too large for the stack of every caller; the array is fresh each time so
    // that members of an earlier composite do not survive.
    auto read = std::make_unique<NatalDataRecordSet1000>();
    const int32_t n = ReadChosenHandOver(chosen, *read);
    if (n < 0) return n;  // a read error or a bad line: no member count, nothing changes
    ChartVal& tab = CurrentTab();
    if (person == 2) {
        // The whole array is replaced, so entries past the new member count are whatever the fresh
        // read holds.
        tab.NData2 = *read;
        tab.Gousei2 = n;
        if (n > 0) tab.NData2[0].Dnam = CompositeName(tab.Gouseitype2);
    } else {
        tab.NData1 = *read;
        tab.Gousei = n;
        tab.Gouseitype = GouseiSettei;
        // Only the first person takes the composite method from GouseiSettei; the second keeps
        // Gouseitype2.
        if (n > 0) tab.NData1[0].Dnam = CompositeName(tab.Gouseitype);
        else if (TabNameAuto == 0) tab.TabName = tab.NData1[0].Dnam;
    }
    tab.TITRAN = 0;
    return n;
}

void TakeTransitRecord(const NatalDataRecord& record)
{
    ChartVal& tab = CurrentTab();
    tab.TData = record;
    tab.TData.Dcan = false;
    tab.TITRAN = 0;
}

// For example, 7 becomes 5 and 3 becomes 0.
uint8_t TitranAfterMomentChange(uint8_t titran) noexcept { return titran >= 5 ? 5 : 0; }

void SetTransitMomentOfTabs(double dymd, double dhms, bool renaming)
{
    // The name is copied before the loop because the loop also rewrites the current tab's own
    // transit name.
    const std::string name = CurrentTab().TData.Dnam;
    for (int32_t i = 0; i < ChartTabCount; ++i) {
        ChartVal& tab = ChartV[i];
        if (tab.Hogo) continue;  // a protected tab keeps its data
        tab.TData.Dymd = dymd;
        tab.TData.Dhms = dhms;
        if (renaming) {
            tab.TData.Dnam = name;
            NameTabFromData(tab);
        }
    }
}

void ApplyNatalToAllTabs()
{
    ChartVal& cur = CurrentTab();
    cur.Gouseitype = GouseiSettei;
    for (int32_t i = 0; i < ChartTabCount; ++i) {
        if (i == ChartTabNumber) continue;
        ChartVal& tab = ChartV[i];
        if (tab.Hogo) continue;
        // Entry 0 is always copied. Members are copied only for a composite, and other tabs'
        // entries above Gousei keep their old contents.
        tab.NData1[0] = cur.NData1[0];
        tab.Gouseitype = GouseiSettei;
        tab.Gousei = cur.Gousei;
        if (cur.Gousei > 0) {
            // The copy stops at index 1000 even if Gousei is larger.
            for (int32_t m = 1; m <= cur.Gousei && m <= 1000; ++m) tab.NData1[m] = cur.NData1[m];
            tab.NData1[0].Dnam = CompositeName(cur.Gouseitype);
        }
        NameTabFromData(tab);
    }
}

void ApplyTransitToAllTabs()
{
    const ChartVal& cur = CurrentTab();
    const double dymd = cur.TData.Dymd, dhms = cur.TData.Dhms;
    // Renaming is on, so the current tab's caption is rebuilt as well.
    SetTransitMomentOfTabs(dymd, dhms, true);
}

void SetTransitNow(double dymd, double dhms)
{
    ChartVal& tab = CurrentTab();
    tab.TData.Dymd = dymd;
    tab.TData.Dhms = dhms;
    // The local moment is converted at zone ddu with EPT; this sets the shared Ettrans as well as
    // the tab.
    Ettrans = TEV64vmqxcommA1::DYDTtoEphmerisTime(dymd, dhms, BaseSettei.ddu, EPT);
    tab.TITRAN = TitranAfterMomentChange(tab.TITRAN);
    tab.TData.Dnam.clear();
}

void DropTransitMinutes()
{
    ChartVal& tab = CurrentTab();
    // The moment makes a round trip through Julian days and sets the shared JD and YY..SC. Only HH
    // is kept, so a time of 143520 becomes 140000 when HH comes back as 14.
    JD = TEV64vmqxcommA1::DYDTtoJuliandays(tab.TData.Dymd, tab.TData.Dhms, BaseSettei.ddu, EPT);
    double pd = 0, pt = 0;
    TEV64vmqxcommA1::JuliandaystoDYDT(JD, BaseSettei.ddu, EPT, YY, MM, DD, HH, MS, SC, pd, pt);
    tab.TData.Dhms = HH * 10000;
}

void UnpackMoment(double dymd, double dhms, double& year, double& month, double& day, double& hour,
                  double& minute, double& second) noexcept
{
    // For a negative date such as -1230505: absYear is 123, year is -123, month is 5 and day is 5.
    const double absDate = std::fabs(dymd);
    const double absYear = std::floor(absDate / 10000);
    year = dymd < 0 ? -absYear : absYear;
    month = std::floor((absDate - absYear * 10000) / 100);
    day = absDate - absYear * 10000 - month * 100;
    // For 143520, hour is 14, rest is 3520, minute is 35 and second is 20.
    hour = std::floor(dhms / 10000);
    const double rest = dhms - hour * 10000;
    minute = std::floor(rest / 100);
    second = rest - minute * 100;
}

void StepMoment(NatalDataRecord& target, int64_t dYear, int64_t dDay, int64_t dSecond)
{
    UnpackMoment(target.Dymd, target.Dhms, YY, MM, DD, HH, MS, SC);
    // Years and days move the calendar date under the same clock reading; seconds are elapsed
    // (ephemeris) time, which crosses an inserted second as the clock does.
    const int64_t moved = TEV64vmqxcommA1::YYMMDDHHMSSCtoEphmerisTime(
        YY + static_cast<double>(dYear), MM, DD + static_cast<double>(dDay), HH, MS, SC, BaseSettei.ddu, EPT);
    // Seconds are added after the calendar conversion, so they count as elapsed ephemeris time.
    ET = moved + dSecond;
    double pd = 0, pt = 0;
    // The step leaves the shared ET and YY..SC holding the new moment.
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(ET, BaseSettei.ddu, EPT, YY, MM, DD, HH, MS, SC, pd, pt);
    target.Dymd = pd;
    target.Dhms = pt;
}

void shortcutdatachaangeN(int64_t& dYear, int64_t& dDay, int64_t& dSecond)
{
    StepMoment(CurrentTab().NData1[0], dYear, dDay, dSecond);
}

void shortcutdatachaangeT(int64_t& dYear, int64_t& dDay, int64_t& dSecond)
{
    ChartVal& tab = CurrentTab();
    // TITRAN and the name are reset before the step, so every transit step clears the name.
    tab.TITRAN = TitranAfterMomentChange(tab.TITRAN);
    tab.TData.Dnam.clear();
    StepMoment(tab.TData, dYear, dDay, dSecond);
}

}  // namespace TEV64nptKZ001chartnpt
