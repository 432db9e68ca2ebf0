#pragma once
// The aspect time table's input window: the person and the transit place, the point and aspect
// grids, the period, method and options, the settings file, the hidden output-resolution switch,
// and the start of the search in the result window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "core/hand_over_file.h"
#include "platform/vcl/vcl.h"
#include "timetable/engine/aspect_search.h"
#include "timetable/input/input_logic.h"
#include "timetable/settings/settings_file.h"
#include "timetable/windows/form3.h"

namespace TEV64timeasp1 {

using TEV64vmqxcommA1::LanguageDataString;
using TEV64vmqxcommA1::UvmqxBaseSettei;

// ---- program state (the search reads it when it starts) ----
/// Base settings of the program, read at start-up and by "基本設定".
extern UvmqxBaseSettei vmqxBaseSettei;
/// The common and the program's own language tables.
extern LanguageDataString LanguageCommon, LanguageOwn;
/// The window's choices: point and aspect tables, options, period, method, harmonic, user point.
extern TTimeAspSettei Settei;
/// True after a start-up that found a settings file it could not read and could not move aside:
/// closing then leaves that file alone.
extern bool SetteiHeldBack;
/// The persons chosen and the transit place set in this run whose file (the hand-over file, the
/// transit place file) could not take them: held in memory alone, and never read back from that
/// file by 設定読出 or 特殊設定解除, which read the two files again.
extern bool PersonsOnlyInMemory;
extern bool PlaceOnlyInMemory;
/// The message for a settings file at path that could not be read at all; aside is where it was
/// moved (empty: it is kept as it is).
[[nodiscard]] std::string UnreadableSetteiText(const std::string& path, const std::string& aside,
                                               const std::string& cause = "空のファイルか、形式の違うファイルです");
/// Output resolution 0..7 (5-minute, 6 minutes, 7 seconds); not saved.
extern uint8_t Resolution;
/// The person (record 0) and every person of the hand-over file (more than one: a group).
extern NatalDataRecord Person;
extern std::vector<NatalDataRecord> GroupData;
/// -1 for one person, else the number of persons in the group.
extern int32_t GroupCount;
/// The transit place.
extern TTransitPlace TransitPlace;
/// The program folder, ending in "/".
extern std::string CurrentDirP;

// ---- dialogs of the shared units, set by the program (tests set their own) ----
/// Birth-data selection (several persons allowed); Dcan true when accepted.
extern std::function<NatalDataRecord(bool)> CoisNatalDataHook;
/// Place selection with a title; Dcan true when accepted.
extern std::function<TEV64vmqxcommA1::NatPoDataRecord(const std::string&)> CoisNatPoDataHook;
/// The basic settings dialog.
extern std::function<void(UvmqxBaseSettei&)> BasicSetteiHook;
/// Asks for the access code in a box that hides what is typed; false when cancelled.
extern std::function<bool(const std::string& caption, const std::string& prompt, std::string& typed)> AccessCodeQuery;
/// The masked input box the program uses for the access code.
bool MaskedInputQuery(const std::string& caption, const std::string& prompt, std::string& typed);

/// The present moment in the zone of the base settings (vmqxBaseSettei.ddu).
[[nodiscard]] TLocalMoment PresentMoment();
/// The present moment as the window uses it (today's date, the time now): PresentMoment unless a
/// test puts a fixed moment here.
extern std::function<TLocalMoment()> Now;

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* Owner);
    ~TForm1() override;

    vcl::TListBox* ListBox1 = nullptr;  // point grid 24 x 5
    vcl::TListBox* ListBox2 = nullptr;  // aspect grid 15 x 5
    std::array<vcl::TButton*, 15> PointRowButtons{};   // Button5 .. Button19: 全 標 非 per row
    std::array<vcl::TButton*, 15> AspectRowButtons{};  // Button20 .. Button34
    std::array<vcl::TLabel*, 5> PointRowLabels{};
    std::array<vcl::TLabel*, 5> AspectRowLabels{};
    vcl::TLabel* PointGridLabel = nullptr;
    vcl::TLabel* AspectGridLabel = nullptr;
    vcl::TEdit* Edit1 = nullptr;  // period start
    vcl::TEdit* Edit2 = nullptr;  // period end
    vcl::TLabel* StartLabel = nullptr;
    vcl::TLabel* EndLabel = nullptr;
    vcl::TButton* Button41 = nullptr;   // 年齢入力 / 日付入力
    vcl::TRadioGroup* RadioGroup4 = nullptr;  // period presets
    vcl::TButton* Button43 = nullptr;   // 入力値初期化
    vcl::TLabel* MethodLabel = nullptr;
    vcl::TComboBox* ComboBox1 = nullptr;  // progression method
    vcl::TLabel* DhLabel = nullptr;
    vcl::TComboBox* ComboBox2 = nullptr;  // divided-harmonic point
    vcl::TLabel* HNLabel = nullptr;
    vcl::TScrollBar* ScrollBar1 = nullptr;
    vcl::TEdit* Edit5 = nullptr;          // HN
    vcl::TRadioGroup* RadioGroup3 = nullptr;  // K / A harmonic
    vcl::TLabel* UserLabel = nullptr;
    vcl::TComboBox* ComboBox3 = nullptr;  // user-point sign
    vcl::TScrollBar* ScrollBar2 = nullptr;
    vcl::TEdit* Edit4 = nullptr;          // user-point degree
    vcl::TLabel* DegreeLabel = nullptr;
    vcl::TButton* Button4 = nullptr;      // 特殊設定解除
    vcl::TRadioGroup* RadioGroup7 = nullptr;  // node mode
    vcl::TRadioGroup* RadioGroup1 = nullptr;  // equinox mode
    vcl::TScrollBar* ScrollBar4 = nullptr;    // epoch century -200..100
    vcl::TScrollBar* ScrollBar5 = nullptr;    // epoch year 0..99
    vcl::TScrollBar* ScrollBar6 = nullptr;    // epoch month 0..11
    vcl::TStaticText* StaticText1 = nullptr;  // epoch
    vcl::TButton* Button35 = nullptr;         // ﾘｾｯﾄ
    vcl::TCheckBox* CheckBox2 = nullptr;      // 視差
    vcl::TCheckBox* CheckBox3 = nullptr;      // 許容度
    vcl::TScrollBar* ScrollBar3 = nullptr;
    vcl::TEdit* Edit6 = nullptr;              // orb
    vcl::TStaticText* StaticText4 = nullptr;  // ingress option
    vcl::TButton* Button37 = nullptr;
    vcl::TStaticText* StaticText6 = nullptr;  // detail option
    vcl::TButton* Button38 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;      // ﾌｧｲﾙ出力
    vcl::TEdit* Edit3 = nullptr;              // output name
    vcl::TButton* Button44 = nullptr;
    vcl::TStaticText* StaticText11 = nullptr;  // person
    vcl::TButton* Button3 = nullptr;           // 出生変更
    vcl::TStaticText* StaticText13 = nullptr;  // transit place
    vcl::TButton* Button40 = nullptr;          // 場所変更
    vcl::TButton* Button1 = nullptr;   // 計算開始
    vcl::TButton* Button2 = nullptr;   // 終　了
    vcl::TButton* Button36 = nullptr;  // 設定読出
    vcl::TButton* Button39 = nullptr;  // 設定保存
    vcl::TButton* Button42 = nullptr;  // 基本設定
    vcl::TStaticText* StaticText14 = nullptr;  // product label
    vcl::TLabel* Label4 = nullptr;     // output-resolution note
    vcl::TSaveDialog* SaveDialog1 = nullptr;

    /// The result window of the running or last search (owned by the desktop; freed on close).
    TEV64timeout::TForm3* Form3 = nullptr;
    /// Whether the result window frees itself on close (tests keep it to read it).
    bool FreeResultWindow = true;

    /// Start-up: program folder, settings, language texts.
    void FormCreate();
    /// Start-up with a program folder (where the hand-over and place files are).
    void StartUp(const std::string& programFolder);
    void TimeAspSetteiRead();
    void TimeAspLanguageSet();
    void ReadTempNData();
    /// The persons of a hand-over (a file's, or the bytes of the dialog's choice) judged by the
    /// suite's rule (check: its fault, path and line) into GroupData and GroupCount; one that
    /// cannot be taken is named, and gives the present moment.
    void TakeHandOverPersons(const TEV64vmqxcommA1::THandOverCheck& check, const THandOver& handOver);
    /// The end field from the start field and the chosen preset; the start field shows its real
    /// date. A start that is no date (or no age) changes nothing and, when tell is set, is reported.
    void PeriodEndSet(bool tell = false);
    /// The settings as the controls show them, the period fields showing the real dates they
    /// name; false (with a message naming the field when tell is set) when a number field holds
    /// no number in its range or the period is none the calendars show, and Settei unchanged then.
    bool ControlsToSettei(bool tell = true);
    /// What the search takes from the window's state.
    [[nodiscard]] TEV64timeasp::TListingInputs ListingInputs() const;
    /// The ephemeris time of the equinox: the epoch of the scroll bars in mode 固定, else today 0:00.
    [[nodiscard]] int64_t EquinoxMoment() const;

    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void Button3Click(vcl::TObject* Sender);
    void Button4Click(vcl::TObject* Sender);
    void Button35Click(vcl::TObject* Sender);
    void Button36Click(vcl::TObject* Sender);
    void Button37Click(vcl::TObject* Sender);
    void Button38Click(vcl::TObject* Sender);
    void Button39Click(vcl::TObject* Sender);
    void Button40Click(vcl::TObject* Sender);
    void Button41Click(vcl::TObject* Sender);
    void Button42Click(vcl::TObject* Sender);
    void Button43Click(vcl::TObject* Sender);
    void Button44Click(vcl::TObject* Sender);
    void PointRowButtonClick(int32_t row, int32_t kind);   // kind 0 全, 1 標, 2 非
    void AspectRowButtonClick(int32_t row, int32_t kind);
    void ListBox1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void ListBox2MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void ListBox1KeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ListBox2KeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void RadioGroup1Click(vcl::TObject* Sender);
    void EpochScroll(vcl::TObject* Sender);
    void StaticText14Click(vcl::TObject* Sender);
    /// Closing the window keeps the choices: the settings file is written when every number
    /// field holds a number.
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void WMSysCommand(vcl::TWMSysCommand& Message) override;

    /// Redraws the cells of one grid row (the selection taken off and put back).
    void RedrawRow(vcl::TListBox* grid, int32_t row);

private:
    /// Where the settings file was not there at the start (or at 設定読出): the lines a close
    /// would have written then; a close that would write the same, with still no file there,
    /// writes nothing. Empty where a file was there.
    std::vector<std::string> SavedSetteiLines;
    /// Whether the settings file was there at a read of it in this run (SetteiFileThere).
    bool SetteiWasThere = false;
    /// Notes the window's settings as they stand (SavedSetteiLines), where there was no file.
    void NoteSetteiSaved();
    /// Whether anything (a file, a folder, a device) stands at the settings file's name.
    [[nodiscard]] bool SetteiFileThere() const;
    void DrawCell(vcl::TListBox* grid, int Index, vcl::TRect Rect, bool points);
    void ToggleCell(bool points, int32_t column, int32_t row);
    void ShowPerson();
    void ShowPlace();
    void SetOptionLabels();
    void EnableUserDegree();
    void EnableEpoch();
    void ShowEpoch();
    void SetEdit(vcl::TEdit* edit, const std::string& text);
    [[nodiscard]] std::string Own(int32_t n) const;
    /// The program's own text n, or fixed when the language file did not give it.
    [[nodiscard]] std::string OwnOr(int32_t n, const std::string& fixed) const;
    /// The message of a failed write of the settings file at path.
    [[nodiscard]] std::string SetteiWriteErrorText(const std::string& path) const;
    /// The message for a place file that could not be written: the language text, the file, what to do.
    [[nodiscard]] std::string PlaceWriteErrorText(const std::string& path) const;
    [[nodiscard]] std::string Common(int32_t n) const;
    bool filling_ = false;  // controls being set by the program: their change handlers stay quiet
};

extern TForm1* Form1;

}  // namespace TEV64timeasp1
