#pragma once
// The subject of the chart: the first person of the hand-over file "NatDTemp.tmp".
#include <cstdint>
#include <string>

#include "core/natal_record.h"

namespace TEV64sibi1 {

/// Parses one hand-over line (universal time) into rec, date and time turned into local time at
/// zone offset ddu (days). The line: date yyyymmdd, time hhmmss, longitude and latitude, then
/// "place","name","remark",sex. Texts are looked for within the first 256 characters after the
/// numbers; when a separator is missing the texts stay empty and the sex 0.
/// @return 0 parsed; 1 the separators are missing (numbers kept, texts empty); 2 the sex is no digit
int32_t HandOverLineRead(const std::string& line, double ddu, TEV64vmqxcommA1::NatalDataRecord& rec);

/// The subject of the chart from the hand-over file at path, or, when the file is missing or
/// holds no line, a record of the moment nowPackedDate / nowPackedTime (local) with empty texts,
/// zero coordinates and sex 0. File errors are ignored.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord SubjectRead(const std::string& path, double ddu,
                                                         double nowPackedDate, double nowPackedTime);

}  // namespace TEV64sibi1
