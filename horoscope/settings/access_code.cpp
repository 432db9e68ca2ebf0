/*
 * Builds the expert code file's name from ProgramPrefix and hands SYSTEMDAT plus that name, with
 * the typed text where needed, to the shared access-code routines.
 */
#include "horoscope/settings/access_code.h"

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

std::string ExpertCodeFileName() { return cs::ProgramPrefix + "expert.ivm"; }

bool ExpertCodeMatches(const std::string& typed)
{
    return TEV64vmqxcommA1::AccessCodeFileMatches(cs::BaseSettei.SYSTEMDAT + ExpertCodeFileName(), typed);
}

std::string ExpertCodeFileProblem()
{
    return TEV64vmqxcommA1::AccessCodeFileProblem(cs::BaseSettei.SYSTEMDAT + ExpertCodeFileName());
}

}  // namespace TEV64nptKZ701settei
