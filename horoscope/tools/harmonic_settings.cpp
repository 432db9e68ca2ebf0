/*
 * Presets, checks and stores a chart tab's harmonic settings for the harmonic number, dial and
 * divided-point windows. Each command preset first saves HMN, HMNT and dhp of ChartV[tab] into
 * KChartV[tab], then changes ChartV[tab] for the window to show. Store and clear functions write
 * KChartV[tab]. HiddenClick keeps its count in the shared HiddenClickCount.
 */
#include "horoscope/tools/harmonic_settings.h"
#include "horoscope/chart/drawing_geometry.h"

#include <algorithm>
#include <cmath>

#include "horoscope/chart/aspect_lines.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/value_ranges.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/numbers.h"

namespace {

using TEV64nptKZ001chartnpt::ChartV;
using TEV64nptKZ001chartnpt::KChartV;

// NaN and infinities count as not whole.
bool Whole(double x) noexcept { return std::isfinite(x) && x == std::trunc(x); }

// The UTF-8 text of one code point of the Basic Multilingual Plane.
std::string Utf8(char32_t c) { return TEV64nptKZ001chartnpt::GlyphText(c); }

}  // namespace

namespace TEV64nptKZ401hnin {

std::string HarmonicItemText(int32_t itemIndex) { return std::to_string(itemIndex + 2) + ".0"; }

TNatalPreset NatalPreset(int32_t tab)
{
    TNatalPreset p;
    double& hmn = ChartV[tab].HMN;
    if (!Whole(hmn)) return p;
    // The reset writes through the reference into the tab: a zero or negative whole HMN becomes 2
    // and opens on the first item.
    if (hmn < 1) hmn = 2;
    // The radio group keeps an index within its items; 1 (no harmonic) is index -1, no item.
    const double index = std::min(hmn - 2, static_cast<double>(HarmonicItemCount - 1));
    // HMN 7 gives index 5 and "7.0"; HMN 60 is held at index 49, "51.0"; HMN 1 gives -1 and the
    // default preset.
    if (index < 0) return p;
    p.ItemIndex = static_cast<int32_t>(index);
    p.Text = HarmonicItemText(p.ItemIndex);
    return p;
}

THarmonicFields ReadHarmonicFields(const std::string& natal, const std::string& progressed,
                                   const std::string& transit)
{
    using TEV64nptKZ001chartnpt::IsHarmonicNumber;
    THarmonicFields f;
    // Each refusal returns a copy of f with the outcome and the offending trimmed text.
    const auto refuse = [&f](TStoreOutcome outcome, const std::string& text) {
        f.Outcome = outcome;
        f.BadText = text;
        return f;
    };
    const std::string n = rtl::Trim(natal);
    // Only the natal field refuses 0; a progressed or transit 0 goes on to the range check.
    if (n.empty() || !rtl::TryStrToFloat(n, f.HMN) || f.HMN == 0) return refuse(TStoreOutcome::NatalRefused, n);
    // Set before the range test, so an out-of-range natal refusal can carry it too.
    f.Negative = f.HMN < 0;
    if (!IsHarmonicNumber(f.HMN)) return refuse(TStoreOutcome::OutOfRange, n);
    const std::string p = rtl::Trim(progressed);
    if (!rtl::TryStrToFloat(p, f.hnp)) return refuse(TStoreOutcome::NotANumber, p);
    if (!IsHarmonicNumber(f.hnp)) return refuse(TStoreOutcome::OutOfRange, p);
    const std::string t = rtl::Trim(transit);
    if (!rtl::TryStrToFloat(t, f.hnt)) return refuse(TStoreOutcome::NotANumber, t);
    if (!IsHarmonicNumber(f.hnt)) return refuse(TStoreOutcome::OutOfRange, t);
    return f;
}

std::string NotANumberMessage(const std::string& text) { return "'" + text + "' は数値ではありません"; }

std::string OutOfRangeMessage(const std::string& text)
{
    const std::string max = rtl::FloatToStr(TEV64nptKZ001chartnpt::HarmonicNumberMax);
    // With a maximum M the message asks for a number from -M to M.
    return "'" + text + "' は調波数になりません。-" + max + " から " + max + " までの数を入力してください";
}

void StoreHarmonics(int32_t tab, const THarmonicFields& fields)
{
    if (fields.Outcome != TStoreOutcome::Stored) return;
    // KChartV gets the same values, so what is copied back after the window closes matches.
    for (auto* c : {&ChartV[tab], &KChartV[tab]}) {
        c->HMN = fields.HMN;
        c->hnp = fields.hnp;
        c->hnt = fields.hnt;
    }
}

void ClearHarmonics(int32_t tab)
{
    // HMNT is left as it is here, unlike ClearDial.
    KChartV[tab].HMN = 1;
    KChartV[tab].hnp = 0;
    KChartV[tab].hnt = 0;
    KChartV[tab].dhp = 24;
}

int32_t HiddenClick(bool ctrlShiftAlt, int32_t currentHeight)
{
    using TEV64nptKZ001chartnpt::HiddenClickCount;
    // Any other click restarts the count, so the qualifying clicks must come in a row.
    if (!ctrlShiftAlt) {
        HiddenClickCount = 0;
        return SmallHeight;
    }
    ++HiddenClickCount;
    // The count must pass 5: the sixth click opens the window, and clicks one to five keep the
    // height.
    return HiddenClickCount > HiddenClicksToOpen ? FullHeight : currentHeight;
}

void SaveHarmonicFields(int32_t tab)
{
    // hnp and hnt are not in the saved set, so cancelling does not restore them.
    KChartV[tab].HMN = ChartV[tab].HMN;
    KChartV[tab].HMNT = ChartV[tab].HMNT;
    KChartV[tab].dhp = ChartV[tab].dhp;
}

void RestoreHarmonicFields(int32_t tab)
{
    ChartV[tab].HMN = KChartV[tab].HMN;
    ChartV[tab].HMNT = KChartV[tab].HMNT;
    ChartV[tab].dhp = KChartV[tab].dhp;
}

namespace {
void NumberPreset(int32_t tab, int32_t kind)
{
    SaveHarmonicFields(tab);
    // HMN 1 or below (no harmonic) opens the window on 5.
    if (ChartV[tab].HMN <= 1) ChartV[tab].HMN = 5;
    // The kind goes into the saved copy: it stays even when the window is cancelled.
    KChartV[tab].HMNT = kind;
}
}  // namespace

void AddeyPreset(int32_t tab) { NumberPreset(tab, 1); }
void KPreset(int32_t tab) { NumberPreset(tab, 0); }

void HarmonicOff(int32_t tab)
{
    // Unlike the clear functions, this writes the live ChartV[tab].
    TEV64nptKZ001chartnpt::ChartVal& c = ChartV[tab];
    c.HMNT = 0;
    c.HMN = 1;
    c.dhp = 24;
    c.hnp = 0;
    c.hnt = 0;
}

}  // namespace TEV64nptKZ401hnin

namespace TEV64nptKZ404evhmins {

using TEV64nptKZ001chartnpt::mpRingPair;
using TEV64nptKZ001chartnpt::MPorbIn;
using TEV64nptKZ001chartnpt::MPorbOut;

std::string DialLabel(double hmn)
{
    // No dial of 0: 360 / 0 is no number of degrees.
    if (hmn == 0) return "HN=";
    // HMN 12 gives "HN=30", HMN 8 "HN=45".
    return "HN=" + rtl::FloatToStr(360.0 / hmn);
}

int32_t DialItemOf(double hmn) noexcept
{
    // 8 gives item 1; a fractional HMN such as 8.5 matches none.
    if (!Whole(hmn)) return -1;
    for (size_t i = 0; i < DialHarmonic.size(); ++i)
        if (DialHarmonic[i] == hmn) return static_cast<int32_t>(i);
    return -1;
}

TDialPreset DialPreset(int32_t tab)
{
    TDialPreset p;
    p.Label = DialLabel(ChartV[tab].HMN);
    p.ItemIndex = DialItemOf(ChartV[tab].HMN);
    for (size_t i = 0; i < p.Ticked.size(); ++i) p.Ticked[i] = mpRingPair[i] == 0;
    p.OrbText = rtl::FloatToStr(MPorbOut);
    p.TightOrbText = rtl::FloatToStr(MPorbIn);
    return p;
}

void StoreDial(int32_t tab, int32_t itemIndex, const std::array<bool, 9>& ticked, const std::string& orbText,
               const std::string& tightOrbText)
{
    // An index outside the four items, such as -1, leaves HMN unchanged.
    if (itemIndex >= 0 && itemIndex < static_cast<int32_t>(DialHarmonic.size()))
        ChartV[tab].HMN = DialHarmonic[static_cast<size_t>(itemIndex)];
    KChartV[tab].HMNT = ChartV[tab].HMNT;
    KChartV[tab].HMN = ChartV[tab].HMN;
    KChartV[tab].dhp = ChartV[tab].dhp;
    // The reverse of DialPreset: a tick stores 0, no tick 1.
    for (size_t i = 0; i < ticked.size(); ++i) mpRingPair[i] = ticked[i] ? 0 : 1;
    MPorbOut = TEV64nptKZ001chartnpt::StringToFloatN(orbText);
    MPorbIn = TEV64nptKZ001chartnpt::StringToFloatN(tightOrbText);
}

void ClearDial(int32_t tab)
{
    KChartV[tab].HMNT = 0;
    KChartV[tab].HMN = 1;
    KChartV[tab].dhp = 24;
}

void DialCommandPreset(int32_t tab)
{
    TEV64nptKZ401hnin::SaveHarmonicFields(tab);
    // A tab already on a dial keeps its HMN; any other starts on 4, the 90-degree dial.
    if (ChartV[tab].HMNT != 2) ChartV[tab].HMN = 4;
    ChartV[tab].HMNT = 2;
}

}  // namespace TEV64nptKZ404evhmins

namespace TEV64nptKZ403dhpin {

std::string PointGlyph(int32_t point) { return Utf8(static_cast<char32_t>(0xE000 + point)); }

void SelectPoint(int32_t tab, int32_t itemIndex)
{
    // Indices outside 0..23 are ignored, so the list never sets dhp to 24.
    if (itemIndex < 0 || itemIndex >= PointCount) return;
    ChartV[tab].dhp = itemIndex;
}

void StorePoint(int32_t tab) { KChartV[tab].dhp = ChartV[tab].dhp; }

void ClearPoint(int32_t tab) { KChartV[tab].dhp = 24; }

void DividedCommandPreset(int32_t tab)
{
    TEV64nptKZ401hnin::SaveHarmonicFields(tab);
    // dhp 24 (none) or any out-of-range value opens on point 5.
    if (ChartV[tab].dhp < 0 || ChartV[tab].dhp >= 24) ChartV[tab].dhp = 5;
}

}  // namespace TEV64nptKZ403dhpin
