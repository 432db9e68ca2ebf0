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
/// @return 0 parsed; 1 the separators are missing (numbers kept, texts empty); 2 the sex is not
///         0, 1 or 2 (the rest is read, the sex is 0)
int32_t HandOverLineRead(const std::string& line, double ddu, TEV64vmqxcommA1::NatalDataRecord& rec);

/// Results of SubjectRead.
enum : int32_t { SubjectFromFile = 0, SubjectNone = 1, SubjectBadSex = 2, SubjectBadValue = 3 };

/// What the program says when the hand-over file's sex field is not 0, 1 or 2.
inline constexpr const char* SubjectBadSexMessage =
    "引き継ぎファイル NatDTemp.tmp の性別が 0～2 の数字ではありません。性別を男性 (0) として始めます。";

/// A subject of the present moment nowPackedDate / nowPackedTime (local): the home place of the
/// installation, no name, sex 0.
[[nodiscard]] TEV64vmqxcommA1::NatalDataRecord PresentSubject(double nowPackedDate, double nowPackedTime);

/// Reads the subject of the chart from the hand-over file at path into rec, or, when the file is
/// missing or holds no line, makes it the present subject (PresentSubject). File errors are
/// ignored.
/// @return SubjectFromFile; SubjectNone (file missing or empty); SubjectBadSex (the first line was
///         read, its sex was no valid digit and is 0); SubjectBadValue (a date or time that is
///         no moment of the calendars, or a longitude or latitude off the Earth: as SubjectNone)
int32_t SubjectRead(const std::string& path, double ddu, double nowPackedDate, double nowPackedTime,
                    TEV64vmqxcommA1::NatalDataRecord& rec);

}  // namespace TEV64sibi1
