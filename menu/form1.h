#pragma once
#include <array>

#include "platform/vcl/vcl.h"

namespace TEV64vmqxvmq {

/// The menu window: 32 program buttons in two columns with their icons, the birth-data and basic
/// settings entries, the edit-mode check box, the product label and the exit button.
class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);

    /// Button1 to Button32 (slots 0 to 31) and their icons Image1 to Image32, in slot order.
    std::array<vcl::TButton*, 32> Button{};
    std::array<vcl::TImage*, 32> Image{};
    vcl::TButton* Button40 = nullptr;  // birth data
    vcl::TButton* Button41 = nullptr;  // basic settings
    vcl::TButton* Button42 = nullptr;  // exit
    vcl::TCheckBox* CheckBox1 = nullptr;  // edit mode: a click assigns a program to the slot
    vcl::TStaticText* StaticText1 = nullptr;  // product label, shows the about message
    vcl::TStaticText* StaticText2 = nullptr;  // zone label
    vcl::TStaticText* StaticText3 = nullptr;  // label of the edit-mode check box
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem* N1 = nullptr;     // birth data
    vcl::TMenuItem* File1 = nullptr;  // basic settings
    vcl::TMenuItem* Exit1 = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;

    /// Start-up: base settings, language texts, captions, known programs, the menu file, icons
    /// and the zone label. Runs again after the basic settings dialog.
    void FormCreate(vcl::TObject* Sender);
    /// A click on Button(i+1) or on its icon (Button1Click to Button32Click).
    void ButtonClick(int Slot);
    void N1Click(vcl::TObject* Sender);
    void File1Click(vcl::TObject* Sender);
    void Exit1Click(vcl::TObject* Sender);
    void StaticText1Click(vcl::TObject* Sender);
    void StaticText3Click(vcl::TObject* Sender);

    /// Captions and icons of all 32 slots in the current language.
    void MenuView();
    /// Starts the slot's program or, in edit mode, assigns one to the slot; then MenuView.
    void MenuClick(int Slot);
    /// Chooses a program file for a slot, or clears the slot when the choice is cancelled.
    void MenuAssign(int Slot);
};

}  // namespace TEV64vmqxvmq
