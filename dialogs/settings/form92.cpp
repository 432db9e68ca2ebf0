/*
 * Builds and runs the basic settings dialog over the shared settings record Use92BaseSettei.
 * BasicVMQXSettei loads the stored settings and fills gaps from the installation. It checks the
 * symbol font and reads the language list, the zone tables and the common texts, then fills the
 * form's controls and shows it modally. The handlers edit Use92BaseSettei directly or through the
 * controls. CopyControls moves the controls back into the record before closing (Button11) or
 * saving (Button15). Form92SetCaption redraws the captions, sample colours, language box and
 * ephemeris range from the record after each change of folder or language. An empty
 * LanguageDataStr[10] means no common texts were read, and the fixed Japanese captions then stay.
 */
#include "dialogs/settings/form92.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommB1 {

using TEV64vmqxcommA1::LanguageDataRead;
using TEV64vmqxcommA1::TimeZoneData;
using TEV64vmqxcommA1::TimeZoneDataN;
using TEV64vmqxcommA1::TimeZoneDataS;

namespace {

/// The colours of a fresh installation: backgrounds male aqua, female yellow, neutral lime,
/// selection black; text black, and white on the selection.
constexpr int32_t DefaultBackground[4] = {16776960, 65535, 65280, 0};
// Both tables are indexed male, female, neutral, selection, the same order as the samples
// StaticText110 to StaticText113 and the SEXCOLOR fields.
constexpr int32_t DefaultText[4] = {0, 0, 0, 16777215};

// Follows the quoted system-data folder in the entry message when a folder is set but holds no
// language list.
constexpr const char* NoLanguageListAtEntryTail =
    "にlanguage.datがありません。とりあえずの動作をさせるために起動フォルダを基準にシステムデータの設定を初期化しますが、"
    "最初の使用や必要な場合は「ディレクトリ設定初期化」、続いて「設定保存」のボタンを使用してください。";
/// The entry message when no system-data folder is set at all (no base settings yet); the
/// folder the dialog takes instead goes between the two parts.
constexpr const char* NoSystemFolderAtEntryHead =
    "システムデータのフォルダがまだ設定されていません（基本設定がありません）。とりあえずの動作をさせるために起動フォルダの";
constexpr const char* NoSystemFolderAtEntryTail =
    "をシステムデータとして使いますが、最初の使用や必要な場合は「ディレクトリ設定初期化」、続いて「設定保存」のボタンを使用してください。";
// Shown after a folder picked with Button1 turns out to have no language list.
constexpr const char* NoLanguageListPicked =
    "システムデータに言語設定用ファイルが見つかりませんでした。設定を確認してください。";
// Shown after a folder reset, a full reset or a save when the list is still missing.
constexpr const char* NoLanguageListReset =
    "システムデータに言語設定用ファイルlanguage.datが見つかりませんでした。再インストールが必要かも！。";
// The window title used when no common texts were read, that is when LanguageDataStr[10] is empty.
constexpr const char* FixedTitle = " ＶesmirotＱＪの基本設定 ver12.00 ";

/// True when something stands under the list's name: a folder (a device, a pipe) there is no
/// missing list but one that cannot be read, which LanguageRead names.
bool LanguageListExists()
{
    // IncludeTrailingSlash keeps a folder stored without its final slash from running into the
    // file name.
    const std::string path = rtl::IncludeTrailingSlash(Use92BaseSettei.SYSTEMDAT) + "language.dat";
    return TEV64vmqxcommA1::IsAnythingAt(path);
}

/// Reads the language list of the system-data folder; a damaged one is named.
void ReadLanguageList()
{
    // Only the fault text is used here; LanguageRead's return value is dropped.
    std::string fault;
    (void)LanguageRead(Use92BaseSettei, fault);
    if (!fault.empty())
        ShowMessage(fault);
}

/// Reads the common texts of the settings' language into LanguageDataStr.
bool ReadCommonTexts()
{
    const std::string file = CommonTextFile(Use92BaseSettei);
    // An empty name means there is no text file for the settings; it counts as failure without any
    // read. LanguageDataRead returning 0 is success.
    return !file.empty() && LanguageDataRead(file, LanguageDataStr) == 0;
}

/// The folder of a chosen file, without its trailing "/".
std::string FolderOf(const std::string& file)
{
    std::string folder = rtl::ExtractFilePath(file);
    // The size() > 1 test keeps a lone root "/" as it is; "/data/nat/a.dat" gives "/data/nat".
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The three overloads set a control's caption to the common text with index text, so an empty
// entry blanks the caption.
void SetCaption(vcl::TLabel* c, int text)
{
    c->Caption = LanguageDataStr[text];
}

void SetCaption(vcl::TStaticText* c, int text)
{
    c->Caption = LanguageDataStr[text];
}

void SetCaption(vcl::TButton* c, int text)
{
    c->Caption = LanguageDataStr[text];
}

/// The values in the desktop's settings store, in place of the registry.
class TStoreValues : public TValueStore {
public:
    bool OpenKey(const std::string& key) override { return Store.OpenKey(key, true); }
    std::string ReadString(const std::string& name) override { return Store.ReadString(name); }
    bool WriteString(const std::string& name, const std::string& value) override
    {
        Store.WriteString(name, value);
        // Success is judged by reading the value back and comparing it with what was written.
        return Store.ReadString(name) == value;
    }
    void CloseKey() override { Store.CloseKey(); }

private:
    vcl::TSettingsStore Store;
};

}  // namespace

// Builds every control in code, in stacking order, and ends by calling FormCreate, which does
// nothing.
TForm92::TForm92(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "ＶesmirotＴＥＶの基本設定";
    BorderStyle = vcl::bsDialog;
    Position = vcl::poScreenCenter;
    Font->Name = "Tahoma";
    Font->Height = 16;
    ClientWidth = 735;
    ClientHeight = 381;

    // Frames first, so that the controls inside lie above them.
    const auto frame = [this](int l, int t, int w, int h) {
        auto* b = new vcl::TBevel(this);
        b->SetBounds(l, t, w, h);
        return b;
    };
    Bevel4 = frame(4, 136, 344, 60);
    Bevel3 = frame(353, 137, 366, 37);
    Bevel1 = frame(4, 201, 344, 168);
    Bevel2 = frame(630, 234, 95, 135);

    const auto edit = [this](int l, int t, int w, int h) {
        auto* e = new vcl::TEdit(this);
        e->SetBounds(l, t, w, h);
        return e;
    };
    // Label gives the bold Japanese label face, Push also wires the click handler, and edit only
    // places the box.
    StaticText1 = Label(5, 4, 145, 20, "システムデータ");
    Edit1 = edit(159, 4, 480, 20);
    Button1 = Push(650, 3, 70, 22, "参　　照", &TForm92::Button1Click);
    StaticText2 = Label(5, 29, 145, 20, "出生データ");
    Edit2 = edit(159, 29, 480, 20);
    Button2 = Push(650, 28, 70, 22, "参　　照", &TForm92::Button2Click);
    StaticText4 = Label(5, 54, 145, 20, "作成データ格納先");
    Edit4 = edit(159, 54, 480, 20);
    Button4 = Push(650, 53, 70, 22, "参　　照", &TForm92::Button4Click);
    StaticText3 = Label(5, 80, 145, 20, "天文暦ファイル名");
    Edit3 = edit(159, 80, 480, 20);
    Button3 = Push(650, 78, 69, 22, "参　　照", &TForm92::Button3Click);
    StaticText104 = new vcl::TStaticText(this);
    StaticText104->SetBounds(159, 103, 376, 24);
    Button20 = Push(540, 106, 180, 23, "ディレクトリ設定初期化", &TForm92::Button20Click);

    StaticText10 = Label(8, 144, 145, 20, "言語設定");
    ComboBox2 = new vcl::TComboBox(this);
    ComboBox2->SetBounds(164, 141, 70, 27);
    ComboBox2->Text = "日本語";
    ComboBox2->OnChange = [this](vcl::TObject* s) { ComboBox2Change(s); };
    StaticText103 = WrappingLabel(245, 143, 89, 36);
    StaticText6 = Label(8, 172, 145, 20, "春分点設定");
    ComboBox1 = new vcl::TComboBox(this);
    ComboBox1->Style = vcl::csDropDownList;
    ComboBox1->SetBounds(163, 170, 70, 27);
    // The item index of these five modes is what EQUINOXST stores as text, so their order must not
    // change.
    for (const char* mode : {"真幾", "平幾", "真視", "平視", "固定"})
        ComboBox1->Items->Add(mode);
    // Index 2 is the default mode; Button5 restores it, and CopyControls falls back to it when
    // saving.
    ComboBox1->ItemIndex = 2;
    ComboBox1->OnChange = [this](vcl::TObject* s) { ComboBox1Change(s); };

    StaticText9 = Label(363, 146, 145, 20, "出生データ位置記憶");
    StaticText102 = new vcl::TStaticText(this);
    StaticText102->SetBounds(514, 146, 70, 18);
    StaticText102->Caption = "忘却";
    Button6 = Push(603, 144, 55, 22, "変更", &TForm92::Button6Click);

    StaticText7 = Label(363, 187, 84, 19, "地方時設定");
    ComboBox3 = new vcl::TComboBox(this);
    ComboBox3->SetBounds(456, 185, 83, 27);
    ComboBox3->DropDownCount = 12;
    // TimeZoneData is one-based: item k shows TimeZoneData[k + 1]. ComboBox3Change and
    // CopyControls use the same offset.
    for (int32_t item = 0; item < ZoneItemCount; ++item)
        ComboBox3->Items->Add(TimeZoneData[item + 1]);
    ComboBox3->OnChange = [this](vcl::TObject* s) { ComboBox3Change(s); };
    Edit5 = edit(547, 184, 68, 27);
    Edit5->Text = "地方時";
    Button21 = Push(623, 184, 36, 25, "－", &TForm92::Button21Click);
    Button22 = Push(666, 184, 36, 25, "＋", &TForm92::Button22Click);
    StaticText114 = WrappingLabel(363, 214, 256, 155);
    StaticText114->Caption = "地方時採用地方";

    StaticText5 = Label(13, 210, 136, 20, "出生データ選択色");
    StaticText11 = new vcl::TStaticText(this);
    StaticText11->SetBounds(155, 211, 93, 126);
    StaticText11->Caption = "背景色";
    StaticText11->Alignment = vcl::taCenter;
    StaticText13 = new vcl::TStaticText(this);
    StaticText13->SetBounds(248, 211, 92, 126);
    StaticText13->Caption = "文字色";
    StaticText13->Alignment = vcl::taCenter;

    Panel1 = new vcl::TPanel(this);
    Panel1->SetBounds(12, 233, 139, 103);
    // Clicking a sample opens the same background colour picker as the first change button of its
    // row.
    const auto sample = [this](int left, int top, const char* caption, void (TForm92::*handler)(vcl::TObject*)) {
        auto* t = new vcl::TStaticText(Panel1);
        t->SetBounds(left, top, 64, 19);
        t->Caption = caption;
        t->Alignment = vcl::taCenter;
        t->BorderStyle = vcl::sbsSingle;
        t->Font->Height = -13;  // the Japanese face's taller line would not fit the 19-pixel box
        t->OnClick = [this, handler](vcl::TObject* s) { (this->*handler)(s); };
        return t;
    };
    StaticText110 = sample(36, 3, "男性", &TForm92::Button9Click);
    StaticText111 = sample(36, 28, "女性", &TForm92::Button12Click);
    StaticText112 = sample(35, 53, "中性", &TForm92::Button13Click);
    StaticText113 = sample(35, 78, "選択色", &TForm92::Button14Click);
    Button9 = Push(169, 236, 65, 22, "変更", &TForm92::Button9Click);
    Button12 = Push(169, 261, 65, 22, "変更", &TForm92::Button12Click);
    Button13 = Push(169, 286, 65, 22, "変更", &TForm92::Button13Click);
    Button14 = Push(169, 311, 65, 22, "変更", &TForm92::Button14Click);
    Button16 = Push(264, 236, 65, 22, "変更", &TForm92::Button16Click);
    Button17 = Push(264, 261, 65, 22, "変更", &TForm92::Button17Click);
    Button18 = Push(264, 286, 65, 22, "変更", &TForm92::Button18Click);
    Button19 = Push(264, 311, 65, 22, "変更", &TForm92::Button19Click);
    Button7 = Push(182, 342, 111, 25, "出生色初期化", &TForm92::Button7Click);

    Button5 = Push(635, 245, 85, 23, "全初期化", &TForm92::Button5Click);
    Button10 = Push(636, 276, 85, 23, "中　　止", &TForm92::Button10Click);
    Button15 = Push(635, 300, 85, 23, "設定保存", &TForm92::Button15Click);
    Button11 = Push(635, 339, 85, 23, "閉じる", &TForm92::Button11Click);

    OpenDialog1 = new vcl::TOpenDialog(this);
    ColorDialog1 = new vcl::TColorDialog(this);
    ColorDialog1->Color = vcl::clWhite;
    OpenTextFileDialog1 = new vcl::TOpenDialog(this);
    FormCreate(this);
}

vcl::TStaticText* TForm92::Label(int left, int top, int width, int height, const char* caption)
{
    auto* t = new vcl::TStaticText(this);
    t->SetBounds(left, top, width, height);
    t->Caption = caption;
    t->Font->Name = "ＭＳ Ｐゴシック";
    // The face has no internal leading, so its cell of 15 pixels is its character height here.
    t->Font->Height = -15;
    t->Font->Style = vcl::TFontStyles(vcl::fsBold);
    t->Font->Charset = vcl::SHIFTJIS_CHARSET;
    return t;
}

vcl::TLabel* TForm92::WrappingLabel(int left, int top, int width, int height)
{
    auto* t = new vcl::TLabel(this);
    t->AutoSize = false;
    t->WordWrap = true;
    t->SetBounds(left, top, width, height);
    return t;
}

vcl::TButton* TForm92::Push(int left, int top, int width, int height, const char* caption,
                            void (TForm92::*handler)(vcl::TObject*))
{
    auto* b = new vcl::TButton(this);
    b->SetBounds(left, top, width, height);
    b->Caption = caption;
    b->OnClick = [this, handler](vcl::TObject* s) { (this->*handler)(s); };
    return b;
}

void TForm92::FormCreate(vcl::TObject*) {}

std::string TForm92::RememberText(uint8_t flag) const
{
    // Falls back to fixed Japanese texts when either common text is missing. Flag 1 picks entry
    // 22; any other flag picks entry 23.
    if (LanguageDataStr[22].empty() || LanguageDataStr[23].empty())
        return flag == 1 ? "忘却" : "記憶";
    return LanguageDataStr[flag == 1 ? 22 : 23];
}

void TForm92::Form92SetCaption()
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    // Entry 10, the title, stands for the whole set of common texts: when it is empty, none of the
    // control captions are touched.
    if (!LanguageDataStr[10].empty()) {
        Caption = LanguageDataStr[10] + " Ver.12.00";
        SetCaption(Button11, 1);
        SetCaption(Button10, 2);
        SetCaption(StaticText1, 11);
        SetCaption(StaticText2, 12);
        SetCaption(StaticText3, 13);
        SetCaption(StaticText4, 14);
        SetCaption(StaticText5, 15);
        SetCaption(StaticText6, 16);
        SetCaption(StaticText7, 17);
        SetCaption(StaticText9, 18);
        SetCaption(StaticText10, 19);
        SetCaption(StaticText11, 20);
        SetCaption(StaticText13, 21);
        SetCaption(StaticText102, 22);
        SetCaption(StaticText110, 24);
        SetCaption(StaticText111, 25);
        SetCaption(StaticText112, 26);
        SetCaption(StaticText113, 27);
        for (vcl::TButton* b : {Button1, Button2, Button3, Button4})
            SetCaption(b, 29);
        for (vcl::TButton* b : {Button6, Button9, Button12, Button13, Button14, Button16, Button17, Button18, Button19})
            SetCaption(b, 30);
        SetCaption(Button5, 31);
        SetCaption(Button7, 32);
        SetCaption(Button15, 33);
        SetCaption(Button20, 34);
    } else {
        Caption = FixedTitle;
    }
    // ShowRegions runs after the captions, so the region box keeps the chosen zone's regions
    // instead of its title text.
    ShowRegions();
    // Entry 22, set on StaticText102 above, gives way to entry 23 when remembering is off
    // (NATALMEMRint 0).
    if (s.NATALMEMRint == 0)
        SetCaption(StaticText102, 23);

    vcl::TStaticText* samples[4] = {StaticText110, StaticText111, StaticText112, StaticText113};
    const int32_t backgrounds[4] = {s.SEXCOLORm, s.SEXCOLORf, s.SEXCOLORn, s.SEXCOLORc};
    const int32_t texts[4] = {s.SEXCOLORmt, s.SEXCOLORft, s.SEXCOLORnt, s.SEXCOLORct};
    for (int i = 0; i < 4; ++i) {
        samples[i]->Color = backgrounds[i];
        samples[i]->Font->Color = texts[i];
    }

    const int32_t mode = StringToIntegerN(s.EQUINOXST);
    // A stored value outside 0..4 leaves no mode selected; saving then picks item 2.
    ComboBox1->ItemIndex = mode >= 0 && mode <= 4 ? mode : -1;

    // An out-of-range count means no usable list. The tables get a single Japanese entry with code
    // page 932, and the box is left as it is. The three columns of languageData lie MaxLanguages
    // apart.
    if (MaxLanguageDataNumber < 0 || MaxLanguageDataNumber > MaxLanguages) {
        TEV64vmqxcommA1::languageData[0] = "日本語";
        TEV64vmqxcommA1::languageData[MaxLanguages] = "jpn";
        TEV64vmqxcommA1::languageData[2 * MaxLanguages] = "932";
        MaxLanguageDataNumber = 1;
    } else {
        ComboBox2->Items->Clear();
        for (int32_t i = 0; i < MaxLanguageDataNumber; ++i)
            ComboBox2->Items->Add(LanguageName(i));
        // With no code matching LANGUAGES, the first language is chosen; with several matches, the
        // last one wins.
        int32_t chosen = MaxLanguageDataNumber > 0 ? 0 : -1;
        for (int32_t i = 0; i < MaxLanguageDataNumber; ++i) {
            if (LanguageCode(i) == s.LANGUAGES)
                chosen = i;
        }
        ComboBox2->ItemIndex = chosen;
        StaticText103->Caption =
            chosen >= 0 ? LanguageNumberText(LanguageCodePage(chosen), LanguageCode(chosen), "    ") : std::string();
    }

    // fastj and lastj are cleared before the probe; fastD and lastD keep their earlier values when
    // the file is missing.
    fastj = 0;
    lastj = 0;
    try {
        (void)checkEphemeris(s.EPHEMERIS, fastj, lastj, fastD, lastD);
        // The raw block dates go in first; the whole-day text below replaces them when the core
        // code can read the file.
        StaticText104->Caption = EphemerisRangeText(fastD, lastD, " ～ ");
    } catch (const rtl::EInOutError&) {
        StaticText104->Caption = "?";  // the file is there but no whole block can be read
    }
    // The days the programs give positions for (the blocks at the file's ends only serve the
    // interpolation), or that the file is damaged.
    const std::string days = EphemerisDaysText(s.EPHEMERIS, s.ddu, " ～ ");
    // An empty result (a missing or unreadable file) keeps the raw range or the "?" set above.
    if (!days.empty()) StaticText104->Caption = days;
}

void TForm92::languagedatChk(vcl::TObject*)
{
    // Rereads the list from the current SYSTEMDAT and selects its first language. The number text
    // is built from entry 0.
    ReadLanguageList();
    ComboBox2->Items->Clear();
    for (int32_t i = 0; i < MaxLanguageDataNumber; ++i)
        ComboBox2->Items->Add(LanguageName(i));
    ComboBox2->ItemIndex = MaxLanguageDataNumber > 0 ? 0 : -1;
    StaticText103->Caption = LanguageNumberText(LanguageCodePage(0), LanguageCode(0), " ");
}

bool TForm92::PickFile(const std::string& startFolder, const std::string& fileName, const std::string& filter,
                       std::string& chosen)
{
    OpenDialog1->InitialDir = startFolder;
    OpenDialog1->FileName = fileName;
    OpenDialog1->Filter = filter;
    // chosen is written only when the user confirms the dialog.
    const bool ok = OpenDialog1->Execute();
    if (ok)
        chosen = OpenDialog1->FileName;
    return ok;
}

void TForm92::Button1Click(vcl::TObject*)
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    std::string chosen;
    // The folder is chosen by picking its place list file.
    if (PickFile(s.SYSTEMDAT, "Natalpo.dat", LanguageDataStr[11] + "|Natalpo.dat", chosen)) {
        const std::string folder = rtl::ExtractFilePath(chosen);
        // An empty path part falls back to the folder the dialog started in.
        s.SYSTEMDAT = rtl::IncludeTrailingSlash(folder.empty() ? OpenDialog1->InitialDir : folder);
        // The order matters: the list is read from the new folder first, then the language's
        // common texts, and only then are the captions redrawn with them.
        languagedatChk(this);
        // An empty language becomes "jpn" before the common texts are read.
        if (s.LANGUAGES.empty())
            s.LANGUAGES = "jpn";
        (void)ReadCommonTexts();
        Form92SetCaption();
        if (!LanguageListExists())
            ShowMessage(NoLanguageListPicked);
    }
    // Edit1 is refreshed from the settings even when the dialog was cancelled, so text typed into
    // the box is replaced.
    Edit1->Text = s.SYSTEMDAT;
    ProgramFolderCurrent();
}

void TForm92::Button2Click(vcl::TObject*)
{
    std::string chosen;
    if (PickFile(Use92BaseSettei.NATALDATA, "0", LanguageDataStr[12] + "|*.*", chosen))
        Use92BaseSettei.NATALDATA = FolderOf(chosen);
    Edit2->Text = Use92BaseSettei.NATALDATA;
    ProgramFolderCurrent();
}

void TForm92::Button4Click(vcl::TObject*)
{
    std::string chosen;
    if (PickFile(Use92BaseSettei.OUTPUTDAT, "*.*", "|", chosen))
        Use92BaseSettei.OUTPUTDAT = FolderOf(chosen);
    Edit4->Text = Use92BaseSettei.OUTPUTDAT;
    ProgramFolderCurrent();
}

void TForm92::Button3Click(vcl::TObject*)
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    std::string chosen;
    // Starts in the folder of the current ephemeris file.
    if (PickFile(rtl::ExtractFilePath(s.EPHEMERIS), "", LanguageDataStr[13] + "|*.dat", chosen)) {
        fastj = 0;
        lastj = 0;
        // result stays 1 for a file with no whole block, the same as for a missing one.
        int32_t result = 1;
        try {
            result = checkEphemeris(chosen, fastj, lastj, fastD, lastD);
        } catch (const rtl::EInOutError&) {
            result = 1;  // no whole block: as unreadable as a missing file
        }
        // The path is taken even when the file cannot be read; only the message and the range text
        // differ.
        s.EPHEMERIS = chosen;
        Edit3->Text = chosen;
        const std::string days = EphemerisDaysText(chosen, s.ddu, "～");
        // Damage is checked first, so a damaged file that still yields two blocks shows the
        // damaged label rather than its raw dates.
        if (days == EphemerisDamagedLabel) {
            ShowMessage(TEV64vmqxcommA1::EphemerisDamagedMessage(chosen));
            StaticText104->Caption = days;
        } else if (result != 0) {
            ShowMessage(LanguageDataStr[38]);
            StaticText104->Caption = "?";
        } else {
            // With both blocks read, the whole-day text is preferred; the raw block dates are used
            // only when it is empty.
            StaticText104->Caption = days.empty() ? EphemerisRangeText(fastD, lastD, "～") : days;
        }
    }
    ProgramFolderCurrent();
}

void TForm92::ComboBox1Change(vcl::TObject*)
{
    // The index itself is the stored mode, matching the item order set in the constructor.
    Use92BaseSettei.EQUINOXST = std::to_string(ComboBox1->ItemIndex());
}

void TForm92::ComboBox2Change(vcl::TObject*)
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    const int32_t item = ComboBox2->ItemIndex;
    // Nothing changes when there is no language list on disk or when the box holds typed text that
    // is not a listed item.
    if (!LanguageListExists() || item < 0 || item >= MaxLanguageDataNumber)
        return;
    StaticText103->Caption = LanguageNumberText(LanguageCodePage(item), LanguageCode(item), " ");
    s.LANGUAGES = LanguageCode(item);
    s.GCODEPAGE = LanguageCodePage(item);
    (void)ReadCommonTexts();
    // A female background and text colour both 0 is taken as colours never set. All eight colours
    // then get the defaults before the captions and samples are redrawn.
    if (s.SEXCOLORf == 0 && s.SEXCOLORft == 0) {
        int32_t* backgrounds[4] = {&s.SEXCOLORm, &s.SEXCOLORf, &s.SEXCOLORn, &s.SEXCOLORc};
        int32_t* texts[4] = {&s.SEXCOLORmt, &s.SEXCOLORft, &s.SEXCOLORnt, &s.SEXCOLORct};
        for (int i = 0; i < 4; ++i) {
            *backgrounds[i] = DefaultBackground[i];
            *texts[i] = DefaultText[i];
        }
    }
    Form92SetCaption();
}

void TForm92::ComboBox3Change(vcl::TObject*)
{
    const int32_t n = ComboBox3->ItemIndex;
    if (n < 0 || n >= ZoneItemCount)
        return;  // text typed into the box: taken or refused at close and save
    // The regions are set directly and again through ShowRegions, and the zone's short name goes
    // into Edit5, also one-based.
    TimeZoneDataNumber = n;
    Use92BaseSettei.DTIMEZOME = TimeZoneData[n + 1];
    StaticText114->Caption = TimeZoneDataS[n];
    ShowRegions();
    Edit5->Text = TimeZoneDataN[n + 1];
}

void TForm92::ShowRegions()
{
    // The box names the regions of the chosen zone; its title text stands there only while no
    // zone with regions is chosen (none read, as of a damaged zone-names file), so a change of
    // language never blanks the regions out.
    const bool zoneChosen = TimeZoneDataNumber >= 0 && TimeZoneDataNumber < ZoneItemCount;
    if (zoneChosen && !TimeZoneDataS[static_cast<size_t>(TimeZoneDataNumber)].empty())
        StaticText114->Caption = TimeZoneDataS[static_cast<size_t>(TimeZoneDataNumber)];
    else if (!LanguageDataStr[10].empty())
        SetCaption(StaticText114, 28);
}

void TForm92::Button21Click(vcl::TObject*)
{
    // ZoneStep gives the neighbouring item. The change handler is then called directly, so the
    // zone, the regions and the name follow the new item.
    ComboBox3->ItemIndex = ZoneStep(ComboBox3->ItemIndex, -1);
    ComboBox3Change(ComboBox3);
}

void TForm92::Button22Click(vcl::TObject*)
{
    ComboBox3->ItemIndex = ZoneStep(ComboBox3->ItemIndex, +1);
    ComboBox3Change(ComboBox3);
}

void TForm92::Button6Click(vcl::TObject*)
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    // Toggles between 0 and 1; any other stored value is brought to 0 or 1 by parity, so 2 becomes
    // 1.
    s.NATALMEMRint = static_cast<uint8_t>((s.NATALMEMRint + 1) % 2);
    StaticText102->Caption = RememberText(s.NATALMEMRint);
    // Keeps the text field NATALMEMR in step with the integer.
    s.NATALMEMR = std::to_string(s.NATALMEMRint);
}

void TForm92::PickColour(int32_t& colour, vcl::TStaticText* sample, bool textColour)
{
    // A cancelled dialog leaves colour as it was, and the sample is repainted with that colour
    // anyway.
    if (ColorDialog1->Execute())
        colour = ColorDialog1->Color;
    if (textColour)
        sample->Font->Color = colour;
    else
        sample->Color = colour;
}

// Buttons 9, 12, 13 and 14 set the background colours; buttons 16 to 19 set the text colours of
// the same four samples.
void TForm92::Button9Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORm, StaticText110, false); }
void TForm92::Button12Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORf, StaticText111, false); }
void TForm92::Button13Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORn, StaticText112, false); }
void TForm92::Button14Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORc, StaticText113, false); }
void TForm92::Button16Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORmt, StaticText110, true); }
void TForm92::Button17Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORft, StaticText111, true); }
void TForm92::Button18Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORnt, StaticText112, true); }
void TForm92::Button19Click(vcl::TObject*) { PickColour(Use92BaseSettei.SEXCOLORct, StaticText113, true); }

void TForm92::Button7Click(vcl::TObject*)
{
    // The samples are reset first and then copied, so the settings take exactly the colours shown.
    DefaultSampleColours();
    CopySampleColours(Use92BaseSettei);
}

void TForm92::DefaultSampleColours()
{
    vcl::TStaticText* samples[4] = {StaticText110, StaticText111, StaticText112, StaticText113};
    for (int i = 0; i < 4; ++i) {
        samples[i]->Color = DefaultBackground[i];
        samples[i]->Font->Color = DefaultText[i];
    }
}

// CopyControls also takes the colours from the samples through this method, so the samples must
// show what is to be stored.
void TForm92::CopySampleColours(UvmqxBaseSettei& s) const
{
    s.SEXCOLORm = StaticText110->Color;
    s.SEXCOLORf = StaticText111->Color;
    s.SEXCOLORn = StaticText112->Color;
    s.SEXCOLORc = StaticText113->Color;
    s.SEXCOLORmt = StaticText110->Font->Color;
    s.SEXCOLORft = StaticText111->Font->Color;
    s.SEXCOLORnt = StaticText112->Font->Color;
    s.SEXCOLORct = StaticText113->Font->Color;
}

void TForm92::ResetFolders()
{
    // Only SYSTEMDAT reaches the settings here, because languagedatChk needs it to find the list
    // in the new folder. The other folders reach the settings when CopyControls runs.
    const std::string& p = CurrentDirP;
    Edit1->Text = p + "sysTEV64/";
    Edit2->Text = p + "nat/";
    // The ephemeris name comes from what the installation folder holds.
    Edit3->Text = TEV64vmqxcommA1::InstallationEphemeris(p);
    Edit4->Text = p + "out/";
    Use92BaseSettei.SYSTEMDAT = Edit1->Text;
    languagedatChk(this);
}

void TForm92::Button20Click(vcl::TObject*)
{
    ResetFolders();
    if (!LanguageListExists())
        ShowMessage(NoLanguageListReset);
}

void TForm92::Button5Click(vcl::TObject*)
{
    // Also the ephemeris file the installation has, not a fixed name that may be missing.
    ResetFolders();
    DefaultSampleColours();
    ComboBox1->ItemIndex = 2;
    // The zone, mode and language are reset only in the controls; they reach the settings at close
    // or save. NATALMEMRint is reset in the settings directly.
    ComboBox3->ItemIndex = DefaultZoneItem;
    Edit5->Text = "JST";
    Use92BaseSettei.NATALMEMRint = 0;
    ComboBox2->ItemIndex = MaxLanguageDataNumber > 0 ? 0 : -1;
    StaticText102->Caption = RememberText(0);
    if (!LanguageListExists())
        ShowMessage(NoLanguageListReset);
}

void TForm92::CopyControls(bool saving)
{
    UvmqxBaseSettei& s = Use92BaseSettei;
    // The three folders get trailing slashes; the ephemeris is a file and is stored as typed.
    s.SYSTEMDAT = rtl::IncludeTrailingSlash(Edit1->Text());
    s.NATALDATA = rtl::IncludeTrailingSlash(Edit2->Text());
    s.OUTPUTDAT = rtl::IncludeTrailingSlash(Edit4->Text());
    s.EPHEMERIS = Edit3->Text;
    CopySampleColours(s);

    // Closing stores whatever index is selected, -1 included; saving falls back to item 2.
    if (saving && ComboBox1->ItemIndex < 0)
        ComboBox1->ItemIndex = 2;
    s.EQUINOXST = std::to_string(ComboBox1->ItemIndex());

    // Never an empty zone: it would turn every stored moment into universal time.
    // Typing into the box leaves the last item selected: the text decides whether one is chosen.
    const std::string typed = ComboBox3->Text;
    int32_t selected = ComboBox3->ItemIndex;
    // A selected item counts only while the box text still equals it: selecting item 3 and then
    // typing over it yields selected = -1.
    if (selected < 0 || selected >= ZoneItemCount || typed != TimeZoneData[selected + 1])
        selected = -1;
    std::string message;
    // ZoneItemToStore settles on the item to keep from the selection, the typed text and the
    // current zone, and fills message when there is something to tell.
    const int32_t zone = ZoneItemToStore(selected, typed, TimeZoneDataNumber, message);
    if (!message.empty())
        ShowMessage(message);
    // Enter in the box may have added the typed text as an item: only the zones stay.
    while (ComboBox3->Items->Count() > ZoneItemCount)
        ComboBox3->Items->Delete(ZoneItemCount);
    // The box is moved only when the settled item differs, so a valid selection is left alone.
    if (selected != zone)
        ComboBox3->ItemIndex = zone;
    TimeZoneDataNumber = zone;
    // The same one-based offset as the box items: item zone is TimeZoneData[zone + 1].
    s.DTIMEZOME = TimeZoneData[zone + 1];
    s.DTIMENAME = Edit5->Text;
    s.NATALMEMR = std::to_string(s.NATALMEMRint);

    // With an empty language box the language stays as it was.
    if ((!saving || LanguageListExists()) && ComboBox2->Items->Count() > 0) {
        if (ComboBox2->ItemIndex < 0)
            ComboBox2->ItemIndex = 0;
        const int32_t item = ComboBox2->ItemIndex;
        // An index past the known languages leaves LANGUAGES and GCODEPAGE as they were.
        if (item < MaxLanguageDataNumber) {
            s.LANGUAGES = LanguageCode(item);
            s.GCODEPAGE = LanguageCodePage(item);
        }
    }
}

void TForm92::Button10Click(vcl::TObject*)
{
    // Cancel closes with the same result as Close but copies nothing from the controls. Changes
    // the handlers already wrote to Use92BaseSettei stay.
    ModalResult = vcl::mrOk;
}

void TForm92::Button11Click(vcl::TObject*)
{
    CopyControls(false);
    ModalResult = vcl::mrOk;
}

void TForm92::Button15Click(vcl::TObject*)
{
    CopyControls(true);
    // Settings no program could start with are not written: the message names what is missing.
    if (const std::string missing = UnsavableSettingsText(Use92BaseSettei); !missing.empty()) {
        ShowMessage(missing);
        return;
    }
    // After writing, the common texts are reread so the dialog shows the saved language.
    SetteiWrite();
    if (LanguageListExists()) {
        (void)ReadCommonTexts();
        Form92SetCaption();
    } else {
        ShowMessage(NoLanguageListReset);
    }
}

// Fills each empty or blank field from the installation's proposal and leaves set fields alone.
// The mode and the memory flag are filled together with their paired fields, and an empty zone is
// filled by TakeInstallationZone.
void ProposeInstallationValues(UvmqxBaseSettei& s, const std::string& folder)
{
    const UvmqxBaseSettei i = TEV64vmqxcommA1::InstallationBaseSettei(folder);
    for (auto [field, value] : {std::pair{&s.SYSTEMDAT, &i.SYSTEMDAT}, {&s.NATALDATA, &i.NATALDATA},
                                {&s.EPHEMERIS, &i.EPHEMERIS}, {&s.OUTPUTDAT, &i.OUTPUTDAT},
                                {&s.LANGUAGES, &i.LANGUAGES}, {&s.GCODEPAGE, &i.GCODEPAGE}}) {
        // With Trim, a field of spaces counts as empty.
        if (rtl::Trim(*field).empty())
            *field = *value;
    }
    if (s.EQUINOXST.empty()) {
        s.EQUINOXST = i.EQUINOXST;
        s.BUNTEN = i.BUNTEN;
    }
    if (s.NATALMEMR.empty()) {
        s.NATALMEMR = i.NATALMEMR;
        s.NATALMEMRint = i.NATALMEMRint;
    }
    if (s.DTIMEZOME.empty())
        TEV64vmqxcommA1::TakeInstallationZone(s);
}

bool BasicVMQXSettei(UvmqxBaseSettei& S)
{
    ShowMessageProc = &vcl::ShowMessage;
    // The program folder comes from the application when one exists, otherwise from the runtime,
    // always with a trailing slash.
    CurrentDir = rtl::IncludeTrailingSlash(
        rtl::Trim(vcl::Application != nullptr ? vcl::Application->ProgramFolder : rtl::ProgramFolder()));
    CurrentDirP = CurrentDir;
    // Without readable settings the dialog proposes the installation's, so that saving never
    // writes folders, an ephemeris or a language of nothing.
    const TEV64vmqxcommA1::TBaseSettingsFault fault = TEV64vmqxcommA1::UseBaseSettings(Use92BaseSettei).Fault;
    // BadValues still counts as having settings. Any other fault, or a blank system folder,
    // selects the no-settings message below.
    const bool noSettings = (fault != TEV64vmqxcommA1::TBaseSettingsFault::None &&
                             fault != TEV64vmqxcommA1::TBaseSettingsFault::BadValues) ||
                            rtl::Trim(Use92BaseSettei.SYSTEMDAT).empty();
    ProposeInstallationValues(Use92BaseSettei, CurrentDirP);
    // The caller's record S receives only this mode; the dialog works on Use92BaseSettei.
    S.EQUINOXST = "2";

    std::unique_ptr<TForm92> form(new TForm92(vcl::Application));
    GaijiKakunin();
    if (LanguageListExists()) {
        ReadLanguageList();
    } else {
        const std::string fallback = CurrentDirP + "sysTEV64/";
        if (noSettings)
            ShowMessage(NoSystemFolderAtEntryHead + fallback + NoSystemFolderAtEntryTail);
        else
            ShowMessage("指定された" + Use92BaseSettei.SYSTEMDAT + NoLanguageListAtEntryTail);
        // In both cases the system folder becomes sysTEV64 under the start folder.
        Use92BaseSettei.SYSTEMDAT = fallback;
    }
    ProgramFolderCurrent();
    // The zone tables have to be read before ZoneItemOf and the region and name lookups below.
    if (const std::string fault = timezoneDataRead(); !fault.empty())
        ShowMessage(fault);
    const bool texts = ReadCommonTexts();
    const UvmqxBaseSettei& s = Use92BaseSettei;
    const std::string remember =
        texts ? LanguageDataStr[s.NATALMEMRint != 0 ? 22 : 23] : (s.NATALMEMRint != 0 ? "忘却" : "記憶");

    form->Edit1->Text = s.SYSTEMDAT;
    form->Edit2->Text = s.NATALDATA;
    form->Edit3->Text = s.EPHEMERIS;
    form->Edit4->Text = s.OUTPUTDAT;
    form->Edit5->Text = s.DTIMENAME;
    const int32_t mode = StringToIntegerN(s.EQUINOXST);
    form->ComboBox1->ItemIndex = mode >= 0 && mode <= 4 ? mode : -1;
    form->StaticText102->Caption = remember;

    // TimeZoneDataS is indexed from zero by the item, while TimeZoneDataN, like TimeZoneData, is
    // indexed one higher.
    TimeZoneDataNumber = ZoneItemOf(s.DTIMEZOME);
    form->ComboBox3->ItemIndex = TimeZoneDataNumber;
    form->StaticText114->Caption = TimeZoneDataS[TimeZoneDataNumber];
    form->Edit5->Text = TimeZoneDataN[TimeZoneDataNumber + 1];

    // Runs last, so the loaded texts and settings replace the constructor's fixed captions and
    // defaults.
    form->Form92SetCaption();
    form->ShowModal();
    ProgramFolderCurrent();
    return true;
}

void GaijiKakunin()
{
    // Each face is listed under its own name and its mapped desktop name, without duplicates, for
    // GaijiInstall.
    std::vector<std::string> faces;
    for (const char* face : SymbolFontFaces) {
        for (const std::string& name : {std::string(face), vcl::MapFontFace(face)}) {
            if (std::find(faces.begin(), faces.end(), name) == faces.end())
                faces.push_back(name);
        }
    }
    // GaijiInstall writes through TStoreValues into the desktop settings store.
    TStoreValues store;
    (void)GaijiInstall(store, faces);
    // Symbols draw in this run too, before the desktop has taken the installed font up.
    if (!vcl::SymbolFontAvailable() && !vcl::LoadSymbolFont(CurrentWinDirStr + SymbolFontFile))
        (void)vcl::LoadSymbolFont(CurrentDirP + SymbolFontFile);
}

int32_t StartUpSettei(UvmqxBaseSettei& S)
{
    ShowMessageProc = &vcl::ShowMessage;
    // ShowMessageProc is set here and again in BasicVMQXSettei, so messages work whichever of the
    // two is entered first.
    return StartUpSettei(S, &BasicVMQXSettei);
}

}  // namespace TEV64vmqxcommB1
