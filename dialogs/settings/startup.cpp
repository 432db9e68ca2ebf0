#include "dialogs/settings/startup.h"

namespace TEV64vmqxcommB1 {

int32_t StartUpSettei(UvmqxBaseSettei& S, const TSettingsDialog& dialog, TStartUpMessage show)
{
    const auto ShowMessage = [show](const std::string& text) {
        if (show != nullptr)
            show(text);
        else
            TEV64vmqxcommB1::ShowMessage(text);
    };
    using TEV64vmqxcommA1::TBaseSettingsFault;
    const TEV64vmqxcommA1::TBaseSettingsRead first = TEV64vmqxcommA1::ReadBaseSettings(S);
    if (first.Fault == TBaseSettingsFault::None)
        return 0;
    // A file whole but for its zone runs on the installation's zone; the dialog can wait for the
    // menu, as the rest of the settings stand.
    if (first.Fault == TBaseSettingsFault::ImpossibleZone) {
        ShowMessage(TEV64vmqxcommA1::BaseSettingsFaultText(first, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog));
        return 0;
    }
    // A missing file is the first start; any other is named, with what is wrong with it.
    ShowMessage(first.Fault == TBaseSettingsFault::Missing
                    ? std::string(SettingsNeededText)
                    : TEV64vmqxcommA1::BaseSettingsFaultText(first, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog));
    if (dialog != nullptr)
        dialog(S);
    if (TEV64vmqxcommA1::VMQXsettei(S) == 0)
        return 0;
    ShowMessage(SettingsStillMissingText);
    // Nothing was read: the moments are still those of the zone the dialog proposed, the
    // installation's, not universal time under no name.
    TEV64vmqxcommA1::TakeInstallationZone(S);
    return 1;
}

}  // namespace TEV64vmqxcommB1
