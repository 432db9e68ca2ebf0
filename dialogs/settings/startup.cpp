#include "dialogs/settings/startup.h"

namespace TEV64vmqxcommB1 {

int32_t StartUpSettei(UvmqxBaseSettei& S, TSettingsDialog dialog)
{
    if (TEV64vmqxcommA1::VMQXsettei(S) == 0)
        return 0;
    ShowMessage(SettingsNeededText);
    if (dialog != nullptr)
        dialog(S);
    if (TEV64vmqxcommA1::VMQXsettei(S) == 0)
        return 0;
    ShowMessage(SettingsStillMissingText);
    return 1;
}

}  // namespace TEV64vmqxcommB1
