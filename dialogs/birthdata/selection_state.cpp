/*
 * Defines the shared state of the birth-data dialogs with its starting values. The dialogs and
 * readers exchange data through these globals rather than through parameters, so every value
 * persists from one dialog call to the next for the whole process.
 */
#include "dialogs/birthdata/selection_state.h"

namespace TEV64vmqxcommC1 {

TNatalTable BornData;
// Starts at 0 (an empty list), not -1, until a reader runs.
int32_t maxnatnumber = 0;
TNatalTable BornDataS;
std::array<NatalDataRecord, NatalStoreMax + 1> BornDataT;
NatalDataRecord BornDataK;
NatCois n;
int32_t sorttype = 0;
bool NatalDataViewType = false;
bool NatalFileViewType = false;
int32_t ColumnToSortA = 0;
int32_t ColumnToSortB = 0;
std::vector<std::string> viewfilename, kviewfilename;
std::vector<int32_t> viewfilesize, viewfiletime, kviewfilesize, kviewfiletime;
int32_t maxlennam = 0;
int32_t maxlensiz = 0;
int32_t NatalDataFastCois = 0;
bool ResultType = false;
TEV64vmqxcommA1::LanguageDataString LanguageDataStr;
std::string CurrentDir;
std::string CurrentDirP;
int32_t ListBoxMouseX = 0;
int32_t ListBoxMouseY = 0;
double Jd = 0, yymmdd = 0, hhmmss = 0, YY = 0, MM = 0, DD = 0, HH = 0, MS = 0, SC = 0, DY = 0, DT = 0;
int32_t EPT = 0;
double DataLon = 0, DataLat = 0;
double kDataLon = 0, kDataLat = 0;
int32_t ListBoxFastNumber = 0, ListBoxLastNumber = 0, maxfilenumber = 0;
std::array<std::string, 12> comboxstr;

}  // namespace TEV64vmqxcommC1
