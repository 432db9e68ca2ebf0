#include "dialogs/settings/startup.h"

#include "platform/rtl/paths.h"

namespace TEV64vmqxcommB1 {

int32_t StartUpSettei(UvmqxBaseSettei& S, TSettingsDialog dialog)
{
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
    // Nothing was read: the program goes on with what the dialog proposed, the installation's
    // folders and zone, not with folders of nothing and universal time.
    S = TEV64vmqxcommA1::InstallationBaseSettei(rtl::GetCurrentDir());
    return 1;
}

}  // namespace TEV64vmqxcommB1
