#pragma once
// Entry numbers of the aspect time table's own language texts ("langu/TEV64timeasp.<language>",
// written by tools/language/make_timeasp_jpn.py) that the program's behaviour depends on.
#include <cstdint>

#include "core/language.h"

namespace TEV64timeasp1 {

inline constexpr int32_t TextCaption = 0;
inline constexpr int32_t TextAll = 5, TextStandard = 6, TextNone = 7;
inline constexpr int32_t TextDateModeButtonInAgeMode = 13;
inline constexpr int32_t TextPresetFirst = 15;  // 15..22: 7 days .. 100 years
inline constexpr int32_t TextEquinoxFirst = 33;  // 33..37: the five equinox modes
inline constexpr int32_t TextResolution5Minutes = 43, TextResolutionMinutes = 44, TextResolutionSeconds = 45;
inline constexpr int32_t TextAccessCodeTitle = 47, TextAccessCodePrompt = 48;
inline constexpr int32_t TextPointRowFirst = 52;   // 52..56: N, P, T, RP, RT
inline constexpr int32_t TextAspectRowFirst = 58;  // 58..62: the five pair groups
inline constexpr int32_t TextDateStart = 82, TextDateEnd = 83;
inline constexpr int32_t TextIngress = 84, TextDetail = 85;
inline constexpr int32_t TextResultTitle = 94;
inline constexpr int32_t TextUsed = 97, TextNotUsed = 98;
inline constexpr int32_t TextAgeModeButtonInDateMode = 99;
inline constexpr int32_t TextGroupLoaded = 100;
inline constexpr int32_t TextPlaceDialog = 101;
inline constexpr int32_t TextVersion1 = 102, TextVersion2 = 103, TextVersion3 = 104;
inline constexpr int32_t TextEpochYear = 105, TextEpochMonth = 106, TextEpochDay = 107;
inline constexpr int32_t TextSetteiWriteError = 108;
inline constexpr int32_t TextBaseSettingsNeeded = 109, TextBaseSettingsStillMissing = 110;
inline constexpr int32_t TextListFull = 111;
inline constexpr int32_t TextEphemerisError = 112;
inline constexpr int32_t TextPlaceWriteError = 113;
inline constexpr int32_t TextOutputFileError = 114;
inline constexpr int32_t TextOrbNoNumber = 115, TextDegreeNoNumber = 116, TextHNNoNumber = 117;
inline constexpr int32_t TextLaunchFailed = 118;
inline constexpr int32_t TextPeriodNoNumber = 119;
inline constexpr int32_t TextAgeStart = 120, TextAgeEnd = 121;

/// Puts the installation's Japanese text into every entry of own that the window composes or
/// shows at run time (units after numbers, option labels, messages, titles) and that is empty:
/// without its language file (missing, refused as damaged, or a language not installed) the
/// window then still says 228年2月1日, not "22821", and no message box is blank. Captions the
/// window was made with stay as they are.
void FillBuiltInTexts(TEV64vmqxcommA1::LanguageDataString& own);
/// The installation's Japanese text of entry n that FillBuiltInTexts puts in; empty for another.
[[nodiscard]] const char* BuiltInText(int32_t n) noexcept;

}  // namespace TEV64timeasp1
