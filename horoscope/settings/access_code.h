#pragma once
// The access code of the settings dialog's hidden expert mode. The code is a setting, not part of
// the program: the keyed line "PAS:= <code>" of the file ProgramPrefix + "expert.ivm"
// ("TEV64horoKZexpert.ivm") in the system-data folder, which comes with the suite and which an
// administrator may change or remove. Without the file, the line or a code the expert mode stays
// closed. The code is never shown, logged or kept beyond the comparison.
#include <string>

#include "core/access_code.h"

namespace TEV64nptKZ701settei {

/// The file holding the access code, without folder.
[[nodiscard]] std::string ExpertCodeFileName();

/// True when typed equals the access code of SYSTEMDAT + ExpertCodeFileName() exactly
/// (case-sensitive). The comparison takes the same time wherever the texts differ. False when the
/// file cannot be read or holds no "PAS:=" line or an empty code.
[[nodiscard]] bool ExpertCodeMatches(const std::string& typed);

/// The message for an access-code file that is there but damaged (TextDamage: empty, no text, cut
/// inside a line), which no typed code can match; empty when the file is missing or whole (a file
/// without a "PAS:=" line or with an empty code closes the expert mode on purpose).
[[nodiscard]] std::string ExpertCodeFileProblem();

using TEV64vmqxcommA1::ConstantTimeEquals;

}  // namespace TEV64nptKZ701settei
