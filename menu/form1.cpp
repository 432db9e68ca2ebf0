#include "menu/form1.h"

#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "dialogs/settings/TEV64vmqxcommB1.h"
#include "menu/known_programs.h"
#include "menu/menu_file.h"
#include "menu/program_icons.h"
#include "menu/unit_state.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "timetable/exec_program.h"
#include "timetable/folders.h"

namespace TEV64vmqxvmq {
namespace {

using namespace TEV64vmqxcommA1;

constexpr const char* PathNotStorableText =
    "このファイル名にはメニューファイルの文字コードにない文字が含まれるため、登録できません（コードページ ";
constexpr const char* DialogMissingText = "この画面はまだこのプログラムに組み込まれていません";

// Rows of the two columns of program buttons (design values).
constexpr std::array<int, 16> RowTop{8, 33, 59, 86, 112, 138, 163, 189, 215, 241, 267, 293, 319, 344, 370, 395};

}  // namespace

TForm1::TForm1(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form1";
    Caption = "ＶＭＱＸメニュー";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    Font->Height = -12;

    for (int i = 0; i < 32; ++i) {
        const bool left = i < 16;
        const int row = RowTop[static_cast<size_t>(i % 16)];
        Image[i] = new vcl::TImage(this);
        Image[i]->Name = "Image" + std::to_string(i + 1);
        Image[i]->SetBounds(left ? 14 : 220, row, 24, 24);
        Image[i]->OnClick = [this, i](vcl::TObject*) { ButtonClick(i); };
        Button[i] = new vcl::TButton(this);
        Button[i]->Name = "Button" + std::to_string(i + 1);
        Button[i]->SetBounds(left ? (i >= 12 ? 38 : 39) : 244, row, 165, 24);
        Button[i]->OnClick = [this, i](vcl::TObject*) { ButtonClick(i); };
    }

    StaticText2 = new vcl::TStaticText(this);
    StaticText2->Name = "StaticText2";
    StaticText2->SetBounds(420, 8, 108, 72);
    StaticText2->BorderStyle = vcl::sbsSunken;
    StaticText2->Alignment = vcl::taCenter;

    Button40 = new vcl::TButton(this);
    Button40->Name = "Button40";
    Button40->Caption = "出生データ";
    Button40->SetBounds(420, 86, 108, 28);
    Button40->OnClick = [this](vcl::TObject* s) { N1Click(s); };

    Button41 = new vcl::TButton(this);
    Button41->Name = "Button41";
    Button41->Caption = "基 本 設 定";
    Button41->SetBounds(420, 124, 108, 28);
    Button41->OnClick = [this](vcl::TObject* s) { File1Click(s); };

    CheckBox1 = new vcl::TCheckBox(this);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(422, 166, 18, 18);
    StaticText3 = new vcl::TStaticText(this);
    StaticText3->Name = "StaticText3";
    StaticText3->Caption = "ﾌﾟﾛｸﾞﾗﾑ設定";
    StaticText3->SetBounds(442, 168, 86, 16);
    StaticText3->OnClick = [this](vcl::TObject* s) { StaticText3Click(s); };

    StaticText1 = new vcl::TStaticText(this);
    StaticText1->Name = "StaticText1";
    StaticText1->SetBounds(420, 330, 108, 40);
    StaticText1->Alignment = vcl::taCenter;
    StaticText1->OnClick = [this](vcl::TObject* s) { StaticText1Click(s); };

    Button42 = new vcl::TButton(this);
    Button42->Name = "Button42";
    Button42->Caption = "終　　　了";
    Button42->SetBounds(420, 391, 108, 28);
    Button42->OnClick = [this](vcl::TObject* s) { Exit1Click(s); };

    MainMenu1 = new vcl::TMainMenu(this);
    N1 = new vcl::TMenuItem(this);
    N1->Caption = "出生データ";
    N1->OnClick = [this](vcl::TObject* s) { N1Click(s); };
    File1 = new vcl::TMenuItem(this);
    File1->Caption = "基本設定";
    File1->OnClick = [this](vcl::TObject* s) { File1Click(s); };
    Exit1 = new vcl::TMenuItem(this);
    Exit1->Caption = "終了";
    Exit1->OnClick = [this](vcl::TObject* s) { Exit1Click(s); };
    MainMenu1->Items->Add(N1);
    MainMenu1->Items->Add(File1);
    MainMenu1->Items->Add(Exit1);
    Menu = MainMenu1;

    OpenDialog1 = new vcl::TOpenDialog(this);
    OpenDialog1->Options = vcl::ofHideReadOnly | vcl::ofFileMustExist;

    ClientWidth = 537;
    ClientHeight = 428;

    // A failure here (the menu file unreadable) is shown as any handler's failure is, and the
    // window still opens.
    try {
        FormCreate(this);
    } catch (...) {
        vcl::Application->HandleException(std::current_exception());
    }
}

void TForm1::FormCreate(vcl::TObject*)
{
    // Missing or damaged settings are told there, with one round through the basic settings
    // dialog; without any, the programs started from here work with the installation's
    // folders, ephemeris and zone.
    const bool settingsRead =
        TEV64vmqxcommB1::StartUpSettei(vmqxBaseSettei, BasicSetteiDialog, &vcl::ShowMessage) == 0;

    // A language file that cannot be read leaves the design captions of its entries, and is named
    // when the settings that lead to it were read. A language code of other characters than
    // letters and digits could lead out of the language folder.
    if (TEV64vmqxcommB1::IsLanguageCode(vmqxBaseSettei.LANGUAGES)) {
        const std::string langu = rtl::IncludeTrailingSlash(vmqxBaseSettei.SYSTEMDAT) + "langu/";
        for (const auto& [stem, table] : {std::pair<const char*, LanguageDataString*>{"TEV64common.", &LanguageCommon},
                                          {"TEV64vmqx.", &LanguageVmqx}}) {
            const std::string path = langu + stem + vmqxBaseSettei.LANGUAGES;
            if (LanguageDataRead(path, *table) != 0 && settingsRead)
                vcl::ShowMessage(TEV64vmqxcommA1::LanguageFileMissingText(path));
        }
    }

    // A text the language files lack leaves the design caption.
    const auto setText = [](vcl::TProperty<std::string>& caption, const std::string& text) {
        if (!text.empty()) caption = text;
    };
    setText(Caption, LanguageVmqx[MenuText::Caption]);
    setText(Button40->Caption, LanguageVmqx[MenuText::BirthData]);
    setText(N1->Caption, LanguageVmqx[MenuText::BirthData]);
    setText(Button41->Caption, LanguageVmqx[MenuText::BaseSettings]);
    setText(File1->Caption, LanguageVmqx[MenuText::BaseSettings]);
    setText(StaticText1->Caption, LanguageVmqx[MenuText::Product]);
    setText(StaticText3->Caption, LanguageVmqx[MenuText::EditMode]);
    setText(Button42->Caption, LanguageCommon[0]);
    setText(Exit1->Caption, LanguageCommon[0]);

    KnownCount = KnownProgramsSet(LanguageVmqx, KnownPrograms);
    ProgramFolder = TEV64timeasp1::AddPathDirectory(rtl::ExtractFilePath(vcl::Application->ExeName));

    // A damaged menu file is told once a run (this start-up runs again after the settings
    // dialog); it stays as it is until the menu is written again, which moves it aside first.
    const TMenuFileRead menu = MenuRead(MenuFilePath(), MenuSlots);
    const bool damaged = IsRefused(menu);
    if (damaged && !MenuFileDamaged)
        vcl::ShowMessage(MenuFileFaultText(menu, StaticText3->Caption()));
    MenuFileDamaged = damaged;
    MenuView();

    StaticText2->Caption = ZoneLabelText(LanguageVmqx[MenuText::ZoneHeading], vmqxBaseSettei);
}

void TForm1::ButtonClick(int Slot)
{
    MenuClick(Slot);
}

void TForm1::N1Click(vcl::TObject*)
{
    if (BirthDataDialog)
        BirthDataDialog();
    else
        vcl::ShowMessage(DialogMissingText);
    // The dialog may leave another folder current; the programs started later expect this one.
    rtl::ChDir(ProgramFolder);
}

void TForm1::File1Click(vcl::TObject* Sender)
{
    if (BasicSetteiDialog)
        BasicSetteiDialog(vmqxBaseSettei);
    else
        vcl::ShowMessage(DialogMissingText);
    FormCreate(Sender);
}

void TForm1::Exit1Click(vcl::TObject*)
{
    Close();
}

void TForm1::StaticText1Click(vcl::TObject*)
{
    vcl::ShowMessage(AboutText(LanguageVmqx, VMQXvarsion(vmqxBaseSettei)));
}

void TForm1::StaticText3Click(vcl::TObject*) {}

void TForm1::MenuView()
{
    RetitleSlots(MenuSlots, KnownPrograms, KnownCount);
    for (size_t i = 0; i < MenuSlots.size(); ++i) {
        const PTNS& slot = MenuSlots[i];
        Button[i]->Caption = slot.titol;
        const std::string path = slot.fname.empty() ? std::string() : SlotProgramPath(slot.fname, ProgramFolder);
        DrawProgramIcon(Image[i]->Canvas, slot.fname, path);
    }
}

void TForm1::MenuClick(int Slot)
{
    const PTNS& slot = MenuSlots.at(static_cast<size_t>(Slot));
    if (CheckBox1->Checked)
        MenuAssign(Slot);
    else if (!slot.fname.empty())
        TEV64timeout::ExecProgram(SlotProgramPath(slot.fname, ProgramFolder), "", "", 5);
    MenuView();
}

void TForm1::MenuAssign(int Slot)
{
    PTNS& slot = MenuSlots.at(static_cast<size_t>(Slot));
    OpenDialog1->InitialDir = ProgramFolder;
    OpenDialog1->Filter = LanguageVmqx[MenuText::ProgramFilter];
    OpenDialog1->FileName.clear();
    const bool chosen = OpenDialog1->Execute();
    if (chosen && !FitsMenuFile(OpenDialog1->FileName)) {
        // Stored, such a path would come back altered and name another file; the slot stays.
        vcl::MessageDlg(std::string(PathNotStorableText) + std::to_string(rtl::CodePage()) + "）\n" +
                            OpenDialog1->FileName, vcl::mtWarning, vcl::mbOK);
    } else if (chosen) {
        slot.fname = OpenDialog1->FileName;
        // A slot that had a caption keeps it when the new program is not a known one.
        const std::string known = KnownCaptionOf(slot.fname, KnownPrograms, KnownCount);
        if (!known.empty()) slot.titol = known;
        if (slot.titol.empty()) {
            // cancelling the prompt leaves the path itself as the caption
            slot.titol = vcl::InputBox(LanguageVmqx[MenuText::CaptionPromptTitle],
                                       LanguageVmqx[MenuText::CaptionPrompt] + slot.fname, slot.fname);
        }
    } else if (vcl::MessageDlg(LanguageVmqx[MenuText::ClearQuestion], vcl::mtConfirmation, vcl::mbYesNo) == vcl::mrYes) {
        slot = PTNS{};
    }
    if (!MenuWriteKeepingDamaged(MenuFilePath(), MenuSlots, MenuFileDamaged))
        vcl::ShowMessage(MenuFileKeptText(TEV64vmqxcommA1::InstalledPath(MenuFilePath())));
    MenuView();
}

}  // namespace TEV64vmqxvmq
