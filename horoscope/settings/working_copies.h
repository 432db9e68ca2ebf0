#pragma once
// The settings dialog edits working copies of the chart settings (the K-prefixed variables of the
// chart unit) and copies them back in one step.
#include <array>
#include <cstdint>
#include <string>

namespace TEV64nptKZ701settei {

/// What BaseSetteiRestore takes from the settings dialog's controls: the fixed-equinox epoch
/// bars and the four special-orb fields.
struct TSetteiDialogValues {
    int32_t ScrollBar4 = 2;   // century of the epoch, -200..100
    int32_t ScrollBar5 = 94;  // year in the century, 0..99
    int32_t ScrollBar6 = 6;   // month, 1..12
    std::string Edit8;        // TokOrbW
    std::string Edit9;        // TokOrbT
    std::string Edit10;       // TpkOrbW - 1
    std::string Edit11;       // TpkOrbT - 1
    // Checked before they are taken (DialogValuesProblem); the dialog takes them as they are typed.
    std::array<std::array<std::string, 10>, 6> OrbCells{};  // the orb grid's cells, rows N-N .. T-T
    std::array<int32_t, 5> UserKind{};                       // the user points' kinds, rows N1 .. Ｔ
    std::array<std::string, 5> UserDegree{};                 // degree fields (0 up to 30)
    std::array<std::string, 5> UserLatitude{};               // latitude fields (-90..90)
};

/// Why the dialog's typed numbers cannot be taken, for the user: the message for the first field
/// that is no number in its range (special orbs 0..180, the two shown less one 0..179; orb cells
/// 0..180; for a user point of the entered kind, degrees from 0 up to 30 and latitude -90..90);
/// empty when every one can.
[[nodiscard]] std::string DialogValuesProblem(const TSetteiDialogValues& dialog);

/// Copies the live settings into their working copies (the house, progression and transit method
/// of the current tab only), and SyunbuntenTime into KSyunbuntenTime.
void BaseSetteiBakup();

/// Copies the working copies back into the live settings, then derives from the dialog's values:
/// SyunbuntenTime := the first day of the epoch month at 00:00 at BaseSettei.ddu (year
/// century x 100 + year, negative with a negative century); TokOrbW, TokOrbT := the numbers of
/// Edit8, Edit9; TpkOrbW, TpkOrbT := the integer part of the numbers of Edit10, Edit11 plus 1;
/// orb sets 6 and 7 filled from them. Unreadable text counts as 0.
void BaseSetteiRestore(const TSetteiDialogValues& dialog);

/// The packed date of the first day of an epoch month: |century x 100 + year| x 10000 + month x
/// 100 + 1, negated when the century is negative.
[[nodiscard]] double EpochPackedDate(int32_t century, int32_t year, int32_t month) noexcept;

}  // namespace TEV64nptKZ701settei
