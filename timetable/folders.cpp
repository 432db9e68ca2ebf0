/*
 * Gives a folder text its final separator so that file names can be appended to it directly.
 */
#include "timetable/folders.h"

namespace TEV64timeasp1 {

std::string AddPathDirectory(const std::string& S)
{
    if (!S.empty() && (S.back() == '/' || S.back() == '\\'))
        return S;
    return S + "/";
}

}  // namespace TEV64timeasp1
