#pragma once
#include <cstdint>
#include <string>

#include "dialogs/settings/TEV64vmqxcommB1.h"
#include "platform/vcl/vcl.h"

namespace TEV64vmqxcommB1 {

/// The basic settings dialog: folders, ephemeris file, equinox mode, time zone, language, the
/// remember flag and the colours of the birth-data lists. Works on Use92BaseSettei; only the
/// save button writes the base settings file.
class TForm92 : public vcl::TForm {
public:
    explicit TForm92(vcl::TComponent* Owner);

    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TStaticText* StaticText4 = nullptr;
    vcl::TEdit* Edit4 = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TEdit* Edit3 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TStaticText* StaticText104 = nullptr;
    vcl::TButton* Button20 = nullptr;
    vcl::TBevel* Bevel4 = nullptr;
    vcl::TStaticText* StaticText10 = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;
    vcl::TLabel* StaticText103 = nullptr;  // wraps: code page and language code
    vcl::TStaticText* StaticText6 = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;
    vcl::TBevel* Bevel3 = nullptr;
    vcl::TStaticText* StaticText9 = nullptr;
    vcl::TStaticText* StaticText102 = nullptr;
    vcl::TButton* Button6 = nullptr;
    vcl::TStaticText* StaticText7 = nullptr;
    vcl::TComboBox* ComboBox3 = nullptr;
    vcl::TEdit* Edit5 = nullptr;
    vcl::TButton* Button21 = nullptr;
    vcl::TButton* Button22 = nullptr;
    vcl::TLabel* StaticText114 = nullptr;  // wraps: the regions of the zone
    vcl::TBevel* Bevel1 = nullptr;
    vcl::TStaticText* StaticText5 = nullptr;
    vcl::TStaticText* StaticText11 = nullptr;
    vcl::TStaticText* StaticText13 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TStaticText* StaticText110 = nullptr;
    vcl::TStaticText* StaticText111 = nullptr;
    vcl::TStaticText* StaticText112 = nullptr;
    vcl::TStaticText* StaticText113 = nullptr;
    vcl::TButton* Button9 = nullptr;
    vcl::TButton* Button12 = nullptr;
    vcl::TButton* Button13 = nullptr;
    vcl::TButton* Button14 = nullptr;
    vcl::TButton* Button16 = nullptr;
    vcl::TButton* Button17 = nullptr;
    vcl::TButton* Button18 = nullptr;
    vcl::TButton* Button19 = nullptr;
    vcl::TButton* Button7 = nullptr;
    vcl::TBevel* Bevel2 = nullptr;
    vcl::TButton* Button5 = nullptr;
    vcl::TButton* Button10 = nullptr;
    vcl::TButton* Button15 = nullptr;
    vcl::TButton* Button11 = nullptr;
    vcl::TOpenDialog* OpenDialog1 = nullptr;
    vcl::TColorDialog* ColorDialog1 = nullptr;
    vcl::TOpenDialog* OpenTextFileDialog1 = nullptr;

    /// Rereads the language list and refills the language box, item 0 selected.
    void languagedatChk(vcl::TObject* Sender);
    /// Applies the language texts and the settings to the controls.
    void Form92SetCaption();

    void FormCreate(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button5Click(vcl::TObject* Sender);
    void Button6Click(vcl::TObject* Sender);
    void Button7Click(vcl::TObject* Sender);
    void Button9Click(vcl::TObject* Sender);
    void Button10Click(vcl::TObject* Sender);
    void Button11Click(vcl::TObject* Sender);
    void Button12Click(vcl::TObject* Sender);
    void Button13Click(vcl::TObject* Sender);
    void Button14Click(vcl::TObject* Sender);
    void Button15Click(vcl::TObject* Sender);
    void Button16Click(vcl::TObject* Sender);
    void Button17Click(vcl::TObject* Sender);
    void Button18Click(vcl::TObject* Sender);
    void Button19Click(vcl::TObject* Sender);
    void Button20Click(vcl::TObject* Sender);
    void Button21Click(vcl::TObject* Sender);
    void Button22Click(vcl::TObject* Sender);
    void ComboBox1Change(vcl::TObject* Sender);
    void ComboBox2Change(vcl::TObject* Sender);
    void ComboBox3Change(vcl::TObject* Sender);

private:
    vcl::TStaticText* Label(int left, int top, int width, int height, const char* caption);
    vcl::TLabel* WrappingLabel(int left, int top, int width, int height);
    vcl::TButton* Push(int left, int top, int width, int height, const char* caption,
                       void (TForm92::*handler)(vcl::TObject*));
    /// Lets the user pick a file; the handlers take its folder or the file itself.
    bool PickFile(const std::string& startFolder, const std::string& fileName, const std::string& filter,
                  std::string& chosen);
    /// Runs the colour dialog for one settings colour; the sample shows the colour afterwards.
    void PickColour(int32_t& colour, vcl::TStaticText* sample, bool textColour);
    /// The remember state caption of the flag: text 22 (forget) or 23 (remember), "忘却" or
    /// "記憶" when either text is empty.
    std::string RememberText(uint8_t flag) const;
    /// The regions of the chosen zone into their box; the box's title (text 28) where none were
    /// read for it, the box as it was when there is no such text either.
    void ShowRegions();
    /// The four paths of a fresh installation into the edits and SYSTEMDAT.
    void ResetFolders();
    /// The default colours into the four list-colour samples.
    void DefaultSampleColours();
    /// The colours the four samples show into the record's list colours.
    void CopySampleColours(UvmqxBaseSettei& s) const;
    /// Copies the controls into Use92BaseSettei (close and save).
    void CopyControls(bool saving);
};

/// Runs the basic settings dialog modally on the base settings file of the program folder.
/// The only change to S is its EQUINOXST, which becomes "2"; the caller reads the file again.
/// @return always true
bool BasicVMQXSettei(UvmqxBaseSettei& S);

/// Installs the symbol font for the user (see GaijiInstall), keeping what it registered in the
/// settings store, and loads it into the running program when the desktop does not offer it yet.
void GaijiKakunin();

/// Gives the values the record lacks (empty folders, ephemeris, language, code page, equinox
/// mode, remembering, zone) the installation's in folder, as the dialog proposes them; colours
/// and the values the record holds stay.
void ProposeInstallationValues(UvmqxBaseSettei& s, const std::string& folder);

/// The programs' start-up read of the base settings with one retry through BasicVMQXSettei.
/// @return 0 read; 1 still missing or unreadable
int32_t StartUpSettei(UvmqxBaseSettei& S);

}  // namespace TEV64vmqxcommB1
