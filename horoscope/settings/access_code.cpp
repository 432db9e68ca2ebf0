#include "horoscope/settings/access_code.h"

#include <algorithm>

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/damaged_files.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

std::string ExpertCodeFileName() { return cs::ProgramPrefix + "expert.ivm"; }

bool ExpertCodeMatches(const std::string& typed)
{
    return TEV64vmqxcommA1::AccessCodeFileMatches(cs::BaseSettei.SYSTEMDAT + ExpertCodeFileName(), typed);
}

std::string ExpertCodeFileProblem()
{
    const std::string path = cs::BaseSettei.SYSTEMDAT + ExpertCodeFileName();
    std::string bytes;
    if (cs::ReadWholeFile(path, bytes) != 0) return {};
    const cs::TTextDamage damage = cs::TextDamage(bytes);
    std::fill(bytes.begin(), bytes.end(), '\0');  // the code is kept no longer than the comparison
    if (damage == cs::TTextDamage::None) return {};
    return "エキスパート設定のファイル " + path + " を読めません（" + cs::TextDamageReason(damage) +
           "）。パスワードを確かめられません。" + cs::ReinstallAdvice;
}

}  // namespace TEV64nptKZ701settei
