/*
 * Defines the maintenance window's shared state, starting with zero records, no folder, an empty
 * store and nothing read-only; NatalDataReadOnlyText builds its message from the line problems of
 * the last read.
 */
#include "dialogs/birthdata/maintenance_state.h"

namespace TEV64vmqxcommC2 {

int32_t maxnatnumber = 0;
std::string UseNatalDataDir;
std::vector<std::string> viewfilename, kviewfilename;
std::vector<int32_t> viewfilesize, viewfiletime, kviewfilesize, kviewfiletime;
bool NatalDataViewType = false;
int32_t TempNumber = 0;
int32_t ListBoxFastNumber = 0;
int32_t ListBoxLastNumber = 0;
int32_t ColumnToSort2A = 0, ColumnToSort2B = 0;
bool ChipHintView = false;
std::string CurrentDirectory;
bool NatalDataReadOnly = false;
std::vector<TEV64vmqxcommC1::TNatalLineProblem> NatalDataProblems;
TEV64vmqxcommC1::TNatalFileDamage NatalDataDamage;

std::string NatalDataReadOnlyText()
{
    return TEV64vmqxcommC1::NatalProblemsText(NatalDataProblems);
}

}  // namespace TEV64vmqxcommC2
