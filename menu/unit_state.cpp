#include "menu/unit_state.h"

#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/settings/form92.h"

namespace TEV64vmqxvmq {

TEV64vmqxcommA1::UvmqxBaseSettei vmqxBaseSettei;
TEV64vmqxcommA1::LanguageDataString LanguageCommon;
TEV64vmqxcommA1::LanguageDataString LanguageVmqx;
TMenuSlots MenuSlots;
TKnownPrograms KnownPrograms;
int32_t KnownCount = 0;
std::string ProgramFolder;
bool MenuFileDamaged = false;
std::function<void(TEV64vmqxcommA1::UvmqxBaseSettei&)> BasicSetteiDialog = [](TEV64vmqxcommA1::UvmqxBaseSettei& S) {
    (void)TEV64vmqxcommB1::BasicVMQXSettei(S);  // always true; the menu reads the file again
};
std::function<void()> BirthDataDialog = [] {
    // the chosen persons go to the hand-over file, which the programs started later read
    (void)TEV64vmqxcommC1::CoisNatalData(true);
};

std::string MenuFilePath()
{
    return ProgramFolder + MenuFileName;
}

}  // namespace TEV64vmqxvmq
