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
    // A file whole but for values that cannot be read runs on the installation's values for
    // those; the dialog can wait for the menu, as the rest of the settings stand.
    if (first.Fault == TBaseSettingsFault::BadValues) {
        ShowMessage(TEV64vmqxcommA1::BaseSettingsFaultText(first, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog));
        return 0;
    }
    // A missing file is the first start; any other is named, with what is wrong with it.
    ShowMessage(first.Fault == TBaseSettingsFault::Missing
                    ? std::string(SettingsNeededText)
                    : TEV64vmqxcommA1::BaseSettingsFaultText(first, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog));
    if (dialog != nullptr)
        dialog(S);
    const TEV64vmqxcommA1::TBaseSettingsRead again = TEV64vmqxcommA1::UseBaseSettings(S);
    if (again.Fault == TBaseSettingsFault::None)
        return 0;
    if (again.Fault == TBaseSettingsFault::BadValues) {
        ShowMessage(TEV64vmqxcommA1::BaseSettingsFaultText(again, TEV64vmqxcommA1::TBaseSettingsAdvice::HasDialog));
        return 0;
    }
    // Nothing was read: the program goes on with what the dialog proposed, the installation's
    // folders, ephemeris, language and zone, not with folders and a zone of nothing.
    ShowMessage(SettingsStillMissingText);
    return 1;
}

}  // namespace TEV64vmqxcommB1
