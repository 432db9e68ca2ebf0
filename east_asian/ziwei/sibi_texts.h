#pragma once
// The texts of the Zi Wei Dou Shu chart: the palace boxes' lines and the centre panel.
#include <array>
#include <cstdint>
#include <string>

#include "core/natal_record.h"
#include "east_asian/ziwei/sibi_keisan.h"

namespace TEV64sibi1 {

/// Version of the program, shown on the chart and in the version message.
inline constexpr const char* SibiVersion = "Ver.11.00";

/// The heading of the box of branch b: "■" + palace name + "宮" + "■　　" + stem + branch.
[[nodiscard]] std::string PalaceHeading(const TSibiResult& r, int32_t b);
/// Star line k (0-based) of branch b cut to its first 12 bytes in the system code page.
[[nodiscard]] std::string PalaceStarLine(const TSibiResult& r, int32_t b, int32_t k);
/// The four minor-period years of branch b, "0000 0000 0000 0000".
[[nodiscard]] std::string MinorPeriodLine(const TSibiResult& r, int32_t b);
/// The decade of branch b: first and last year, then the ages ("1986-1995 3-12").
[[nodiscard]] std::string DecadeLine(const TSibiResult& r, int32_t b);
/// Flow year, flow month and ring text of branch b ("2024/3 将星　白虎").
[[nodiscard]] std::string FlowLine(const TSibiResult& r, int32_t flowYear, int32_t b);

/// The centre panel's texts, top to bottom.
struct TCentreTexts {
    std::string Name;
    std::string Moment;     // "A.D.1984年2月2日12時0分 LT=(JST)"
    std::string OldDate;    // "旧暦1984年1月1日午の刻"
    std::string Place;
    std::string Coordinates;  // "N35.68  E139.75"
    std::string YearLine;   // "甲子年 2局　流年斗君＝辰"
    std::string Version;    // "ＶesmirothＱＪ 紫微斗数 Ver.11.00"
};

/// The centre panel for subject rec, day number T (MJD, UT), zone offset ddu (days) and zone name.
[[nodiscard]] TCentreTexts CentreTexts(const TSibiResult& r, const TEV64vmqxcommA1::NatalDataRecord& rec,
                                       double T, double ddu, const std::string& zoneName);

}  // namespace TEV64sibi1
