#pragma once
// The harmonic settings of a chart tab without their windows: what the harmonic number window,
// the harmonic dial window and the divided-harmonic point window preset, check and store, and
// what the chart window's harmonic commands set before they open them. Everything works on
// ChartV[tab] and its edit copy KChartV[tab]; the commands copy HMN, HMNT and dhp back from
// KChartV after the window has closed, so what a window leaves there is what the tab keeps.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64nptKZ401hnin {

/// Number of items of each row's radio group ("2" .. "51").
inline constexpr int32_t HarmonicItemCount = 50;
/// Window height showing only the natal row, and the height showing all three rows.
inline constexpr int32_t SmallHeight = 204;
inline constexpr int32_t FullHeight = 660;
/// Ctrl+Shift+Alt clicks after which the progressed and transit rows show (the count must
/// exceed it).
inline constexpr int32_t HiddenClicksToOpen = 5;
/// Language texts: natal harmonic no number (or empty, or 0); natal harmonic negative.
inline constexpr int32_t NotANumberText = 242;
inline constexpr int32_t NegativeText = 243;

/// The text a row's field takes when item `itemIndex` of its radio group is chosen: the item's
/// number (index + 2) followed by ".0".
[[nodiscard]] std::string HarmonicItemText(int32_t itemIndex);

/// How the natal row opens.
struct TNatalPreset {
    int32_t ItemIndex = -1;      // radio item selected, -1 none
    std::string Text = "2.0";    // the natal field
};
/// Presets the natal row from the tab's HMN. Only a whole HMN counts: below 1 it becomes 2 in
/// ChartV[tab]; item HMN - 2 is selected, kept within the 50 items (52 and more select "51").
/// A fractional HMN leaves the field at "2.0" with no item selected.
[[nodiscard]] TNatalPreset NatalPreset(int32_t tab);

/// The outcome of reading the three fields for 決定.
enum class TStoreOutcome : uint8_t {
    Stored,          // the three numbers are good: store them
    NatalRefused,    // the natal field is empty, 0 or no number: text 242, nothing stored
    NotANumber,      // the progressed or transit field is empty or no number: nothing stored
    OutOfRange,      // a field holds a number beyond HarmonicNumberMax either way: nothing stored
};
struct THarmonicFields {
    TStoreOutcome Outcome = TStoreOutcome::Stored;
    bool Negative = false;   // the natal number is negative (text 243, stored all the same)
    std::string BadText;     // the progressed or transit text that is no number, or the text
                             // of a number out of range
    double HMN = 0;
    double hnp = 0;
    double hnt = 0;
};
/// Reads the natal, progressed and transit fields (trimmed). A natal harmonic of 0 would
/// collapse every position onto 0 degrees, so an empty, zero or malformed natal text is
/// refused rather than stored. A number of any field beyond the range of IsHarmonicNumber is
/// refused as well (checked after the natal text and each field's number test, in field order).
[[nodiscard]] THarmonicFields ReadHarmonicFields(const std::string& natal, const std::string& progressed,
                                                 const std::string& transit);
/// The message of a field that is no number.
[[nodiscard]] std::string NotANumberMessage(const std::string& text);
/// The message of a field whose number lies beyond the harmonic numbers a tab takes.
[[nodiscard]] std::string OutOfRangeMessage(const std::string& text);
/// Stores HMN, hnp and hnt of good fields into ChartV[tab] and KChartV[tab].
void StoreHarmonics(int32_t tab, const THarmonicFields& fields);
/// 調波解除: KChartV[tab] gets HMN 1, hnp 0, hnt 0, dhp 24.
void ClearHarmonics(int32_t tab);

/// A mouse release on the window background: with Ctrl, Shift and Alt all held HiddenClickCount
/// grows by one and past five clicks the window opens to FullHeight; any other click sets the
/// count back to 0 and the window to SmallHeight.
/// @return the window height to set, or `currentHeight` when it stays
[[nodiscard]] int32_t HiddenClick(bool ctrlShiftAlt, int32_t currentHeight);

/// Copies HMN, HMNT and dhp of ChartV[tab] into KChartV[tab] (what cancelling puts back).
void SaveHarmonicFields(int32_t tab);
/// Copies HMN, HMNT and dhp of KChartV[tab] back into ChartV[tab].
void RestoreHarmonicFields(int32_t tab);
/// Before the Addey harmonic window: save; HMN := 5 when HMN <= 1; KChartV HMNT := 1.
void AddeyPreset(int32_t tab);
/// Before the K harmonic window: save; HMN := 5 when HMN <= 1; KChartV HMNT := 0.
void KPreset(int32_t tab);
/// 調波解除 of the menu: HMNT 0, HMN 1, dhp 24, hnp 0, hnt 0.
void HarmonicOff(int32_t tab);

}  // namespace TEV64nptKZ401hnin

namespace TEV64nptKZ404evhmins {

/// The dial items, top to bottom, and the harmonic number each sets.
inline constexpr std::array<const char*, 4> DialItems = {" 30゜dial HN=12", " 45゜dial HN=8", " 90゜dial HN=4",
                                                         "180゜dial HN=2"};
inline constexpr std::array<double, 4> DialHarmonic = {12, 8, 4, 2};
/// The ring pairs of the midpoint lines, in the order of mpRingPair.
inline constexpr std::array<const char*, 9> PairItems = {"ＮーＮ", "ＮーＰ", "ＮーＴ", "ＰーＮ", "ＰーＰ",
                                                         "ＰーＴ", "ＴーＮ", "ＴーＰ", "ＴーＴ"};

/// "HN=" and the dial's degrees 360 / HMN; "HN=" alone when HMN is 0.
[[nodiscard]] std::string DialLabel(double hmn);
/// The dial item of a whole HMN of 12, 8, 4 or 2; -1 for any other HMN.
[[nodiscard]] int32_t DialItemOf(double hmn) noexcept;

/// What the dial window shows when it opens.
struct TDialPreset {
    std::string Label;
    int32_t ItemIndex = -1;
    std::array<bool, 9> Ticked{};  // ticked where mpRingPair is 0
    std::string OrbText;           // MPorbOut
    std::string TightOrbText;      // MPorbIn
};
[[nodiscard]] TDialPreset DialPreset(int32_t tab);

/// 決定: HMN of the chosen item (none chosen: unchanged) into ChartV[tab]; KChartV[tab] takes
/// HMNT, HMN and dhp of the tab; mpRingPair from the ticks (0 ticked); MPorbOut and MPorbIn from
/// the orb texts (empty or malformed: 0).
void StoreDial(int32_t tab, int32_t itemIndex, const std::array<bool, 9>& ticked, const std::string& orbText,
               const std::string& tightOrbText);
/// 調波解除: KChartV[tab] gets HMNT 0, HMN 1, dhp 24.
void ClearDial(int32_t tab);
/// Before the dial window: save; HMN := 4 when the tab has no dial (HMNT not 2); HMNT := 2.
void DialCommandPreset(int32_t tab);

}  // namespace TEV64nptKZ404evhmins

namespace TEV64nptKZ403dhpin {

/// Number of points of the list (0..23); dhp 24 is none.
inline constexpr int32_t PointCount = 24;
/// The list's item text of a point: its glyph of the symbol font.
[[nodiscard]] std::string PointGlyph(int32_t point);
/// A change of the list: ChartV[tab].dhp := item (not yet kept).
void SelectPoint(int32_t tab, int32_t itemIndex);
/// 決定: KChartV[tab].dhp := ChartV[tab].dhp.
void StorePoint(int32_t tab);
/// 分割調波解除: KChartV[tab].dhp := 24.
void ClearPoint(int32_t tab);
/// Before the window: save; dhp := 5 when it is below 0 or 24 and above (none).
void DividedCommandPreset(int32_t tab);

}  // namespace TEV64nptKZ403dhpin
