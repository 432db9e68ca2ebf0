#pragma once
// The chart window of the full horoscope program, TForm001 of the unit TEV64nptKZ001chartnpt:
// the tab strip, the four chart panes, the menus, start-up, the tabs, the tab-set and start-up
// file commands and the exports of the hidden expert mode.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ001chartnpt {

/// The command line after the program name, as the program block received it. Parameter 1 a
/// date yyyymmdd, parameter 2 a time hhnnss, parameters 3 to 7 the words of a title.
extern std::vector<std::string> CommandLineParams;

/// The moment of a command-line chart.
struct TCommandLineMoment {
    double Dymd = 0;      // yyyymmdd, local time
    double Dhms = 0;      // hhnnss
    std::string Title;    // parameters 3 to 7 joined without blanks
    std::string Error;    // empty when the date and time are sound
};
/// Reads and checks parameters 1 and 2 (a calendar date, a time of day) and joins the title
/// words. A bad value gives a message in Error, never an exception.
[[nodiscard]] TCommandLineMoment CommandLineMoment(const std::vector<std::string>& params);

/// A tab index as the tab strip may select it: index clamped to the tabs in use.
[[nodiscard]] int32_t TabInUse(int32_t index) noexcept;

/// The program's title: the application's, and the window's when the program texts give none.
inline constexpr const char* ProgramTitle = "ホロスコープ３重円ＫＺ";
/// The window's title: program text 0, ProgramTitle when that is empty.
[[nodiscard]] std::string WindowTitle();
/// The message at start when the system-data folder of the base settings is not there: the
/// folder, what cannot be read from it (the program's language file ownTexts, the settings) and
/// what to do.
[[nodiscard]] std::string SystemFolderMissingText(const std::string& folder, const std::string& ownTexts);
/// Message when a tab-set file cannot be read.
inline constexpr const char* ReadFailedText = "読み込みに失敗";
/// Credit line of the clipboard picture.
inline constexpr const char* CreditLine = "Product by Ｖesmiroth";

/// The chart window.
class TForm001 : public vcl::TForm {
public:
    explicit TForm001(vcl::TComponent* Owner);
    ~TForm001() override;

    vcl::TTabSet* TabSet1 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TSplitter* Splitter1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TButton* Button1 = nullptr;  // クリップボートへ (hidden expert mode)
    vcl::TButton* Button2 = nullptr;  // 座相出力 (hidden expert mode)
    vcl::TSplitter* Splitter2 = nullptr;
    vcl::TPanel* Panel4 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TPanel* Panel5 = nullptr;
    vcl::TImage* Image3 = nullptr;
    vcl::TSplitter* Splitter3 = nullptr;
    vcl::TPanel* Panel6 = nullptr;
    vcl::TImage* Image4 = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TPopupMenu* PopupMenu1 = nullptr;
    vcl::TPopupMenu* PopupMenu2 = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TPrintDialog* PrintDialog1 = nullptr;
    vcl::TOpenDialog* OpenTextFileDialog1 = nullptr;
    vcl::TSaveDialog* SaveTextFileDialog1 = nullptr;

    // The menu items the window's code refers to; every item is also found by name (Item).
    vcl::TMenuItem *N000 = nullptr, *N001 = nullptr, *N002 = nullptr, *N010 = nullptr, *N011 = nullptr,
                   *N012 = nullptr, *N020 = nullptr, *N021 = nullptr, *N030 = nullptr, *N031 = nullptr,
                   *N040 = nullptr, *N099 = nullptr;
    vcl::TMenuItem *N101 = nullptr, *N102 = nullptr, *N103 = nullptr, *N110 = nullptr, *N112 = nullptr,
                   *N113 = nullptr, *N114 = nullptr, *N115 = nullptr, *N116 = nullptr, *N117 = nullptr,
                   *N118 = nullptr, *N130 = nullptr, *N131 = nullptr, *N148 = nullptr;
    vcl::TMenuItem *N151 = nullptr, *N152 = nullptr, *N153 = nullptr, *N154 = nullptr;
    vcl::TMenuItem *NA00 = nullptr, *NA01 = nullptr;
    vcl::TMenuItem *N200 = nullptr, *N201 = nullptr, *N208 = nullptr, *N300 = nullptr, *N900 = nullptr;
    vcl::TMenuItem *N2001 = nullptr, *N2002 = nullptr, *N2010 = nullptr, *N2011 = nullptr, *N2020 = nullptr;

    /// The menu item of a component name (nullptr when there is none).
    [[nodiscard]] vcl::TMenuItem* Item(std::string_view name) const;

    // ---- start-up and layout ----
    void FormCreate(vcl::TObject* Sender);
    /// Shortcuts, window size and the start menu state.
    void ViewFastForm001();
    /// Pane sizes for the screen mode GamenBunkatu.
    void ChartViewMode();
    void FormResize(vcl::TObject* Sender);
    /// Menu check marks and enabled states from the chart state.
    void MENUENCKeck();
    /// Applies the shortcut table to the menu items (0 removes a shortcut).
    void setshotcut();
    /// The single redraw: every visible pane, then the current tab selected in the strip.
    void ChartWrite(vcl::TObject* Sender);
    /// Whether start-up asked the program to end without running the message loop.
    [[nodiscard]] bool EndsAfterStartup() const noexcept { return endsAfterStartup_; }

    // ---- tabs ----
    /// Rebuilds the strip's captions and selects ChartTabNumber.
    void TabSet();
    void AddTab();
    void DelTab();
    void TabSet1MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void TabSet1MouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void TabSet1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void TabSet1DragOver(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y, vcl::TDragState State,
                         bool& Accept);
    void TabSet1DragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
    void TabSet1EndDrag(vcl::TObject* Sender, vcl::TObject* Target, int X, int Y);
    void N020Click(vcl::TObject* Sender);
    void N021Click(vcl::TObject* Sender);
    void N030Click(vcl::TObject* Sender);
    void N031Click(vcl::TObject* Sender);
    void N040Click(vcl::TObject* Sender);
    /// The insertion marker the drag over the strip shows (empty: none).
    [[nodiscard]] vcl::TRect DropMarker() const noexcept { return dropMarker_; }

    // ---- files ----
    void N001Click(vcl::TObject* Sender);
    void N002Click(vcl::TObject* Sender);
    void N010Click(vcl::TObject* Sender);
    void N011Click(vcl::TObject* Sender);
    void N012Click(vcl::TObject* Sender);
    void ReadHoroscopeData();
    void WriteHoroscopeData();

    // ---- end and exports ----
    void N099Click(vcl::TObject* Sender);
    /// Puts the chart at 1080 x 670 with the credit line on the clipboard.
    void WriteAspectData(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    /// Writes the aspect table of every tab to the output folder.
    void Button2Click(vcl::TObject* Sender);

    // ---- settings ----
    /// The chart-settings dialog over working copies of the settings; the chart is redrawn
    /// whatever the dialog's result.
    void N701Click(vcl::TObject* Sender);

    // ---- shortcuts ----
    /// The shortcut editor: reads the shortcut file, applies it, lets the user edit it.
    void N702Click(vcl::TObject* Sender);

    // ---- views, coordinates, aspects, screen modes, keys ----
    void N101Click(vcl::TObject* Sender);
    void N102Click(vcl::TObject* Sender);
    void N103Click(vcl::TObject* Sender);
    void N110Click(vcl::TObject* Sender);
    void N111Click(vcl::TObject* Sender);
    void N112Click(vcl::TObject* Sender);
    void N113Click(vcl::TObject* Sender);
    void N114Click(vcl::TObject* Sender);
    void N115Click(vcl::TObject* Sender);
    void N116Click(vcl::TObject* Sender);
    void N117Click(vcl::TObject* Sender);
    void N118Click(vcl::TObject* Sender);
    void N130Click(vcl::TObject* Sender);
    void N131Click(vcl::TObject* Sender);
    void NA00Click(vcl::TObject* Sender);
    void NA01Click(vcl::TObject* Sender);
    void NA02Click(vcl::TObject* Sender);
    /// Limits the aspects to index k (0..12) of the items NA100..NA112.
    void NA1xxClick(int32_t k);
    /// Unticks NA100..NA112 and switches every entry of aspect set 6 off.
    void NACheckOut();
    void N151Click(vcl::TObject* Sender);
    void N152Click(vcl::TObject* Sender);
    void N153Click(vcl::TObject* Sender);
    void N154Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void FormKeyDown(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void FormMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void PopupMenu2Popup(vcl::TObject* Sender);
    /// Connects the items and window handlers above.
    void BindViewCommands();

    // ---- window size and version ----
    /// Minimise.
    void N141Click(vcl::TObject* Sender);
    /// The size presets: the chart picture 900x600, 1280x800, 1440x900, 1600x1000, 1760x1100
    /// and 1920x1200, the window centred on the screen.
    void N142Click(vcl::TObject* Sender);
    void N143Click(vcl::TObject* Sender);
    void N144Click(vcl::TObject* Sender);
    void N145Click(vcl::TObject* Sender);
    void N146Click(vcl::TObject* Sender);
    void N147Click(vcl::TObject* Sender);
    /// Maximise.
    void N148Click(vcl::TObject* Sender);
    /// The resolution dialog.
    void N149Click(vcl::TObject* Sender);
    /// The version dialog.
    void N800Click(vcl::TObject* Sender);

    // ---- output ----
    /// Prints the panes of the screen mode (a PDF in the output folder without a printer).
    void N601Click(vcl::TObject* Sender);
    /// Prints every tab, one document each.
    void N602Click(vcl::TObject* Sender);
    /// Asks for the aspect line width (1..50).
    void N603Click(vcl::TObject* Sender);
    /// Copies pane 1 with the credit line to the clipboard; the pane is redrawn without it.
    void N604Click(vcl::TObject* Sender);
    /// Appends the shown natal (or transit) data to a birth-data file the user chooses.
    void N605Click(vcl::TObject* Sender);
    /// Writes the natal Sabian table "Hsab####.txt" into the output folder and shows it in the
    /// list window.
    void N209Click(vcl::TObject* Sender);

    // ---- natal and transit data (data_commands.cpp) ----
    void N202Click(vcl::TObject* Sender);
    void N252Click(vcl::TObject* Sender);
    void N302Click(vcl::TObject* Sender);
    void N204Click(vcl::TObject* Sender);
    void N254Click(vcl::TObject* Sender);
    void N304Click(vcl::TObject* Sender);
    void N206Click(vcl::TObject* Sender);
    void N306Click(vcl::TObject* Sender);
    void N207Click(vcl::TObject* Sender);
    void N307Click(vcl::TObject* Sender);
    void N230Click(vcl::TObject* Sender);
    void N309Click(vcl::TObject* Sender);
    void N308Click(vcl::TObject* Sender);
    void N390Click(vcl::TObject* Sender);
    /// Binds the data commands and the step items to their menu items.
    void BindDataCommands();

    // ---- time-table loading (timetable_commands.cpp) ----
    /// A line of a time-table file into the first person's birth moment.
    void N203Click(vcl::TObject* Sender);
    /// A line of a time-table file into the second person's birth moment.
    void N253Click(vcl::TObject* Sender);
    /// A line of a time-table file into the transit moment (not on a protected tab).
    void N303Click(vcl::TObject* Sender);
    /// Binds N203, N253 and N303.
    void BindTimetableCommands();

    // ---- animation (animation_commands.cpp) ----
    /// Natal animation: the animation window over the first person's birth moment.
    void N201Click(vcl::TObject* Sender);
    /// Transit animation: the animation window over the transit moment.
    void N301Click(vcl::TObject* Sender);
    /// One animation step of the current tab, then the redraw.
    void Timer1Timer(vcl::TObject* Sender);
    /// Binds N201, N301 and the animation timer.
    void BindAnimationCommands();

    // ---- harmonics and basic settings (harmonic_commands.cpp) ----
    /// Addey harmonic, K harmonic: the harmonic number window.
    void N401Click(vcl::TObject* Sender);
    void N402Click(vcl::TObject* Sender);
    /// Divided harmonic: the sensitive point window.
    void N403Click(vcl::TObject* Sender);
    /// Harmonic dial: the dial window.
    void N404Click(vcl::TObject* Sender);
    /// Harmonic off.
    void N405Click(vcl::TObject* Sender);
    /// The basic settings dialog; births move to a new zone offset keeping their instants.
    void N703Click(vcl::TObject* Sender);
    void BindHarmonicCommands();

    // ---- harmonic table and vibration table (harmonic_table_commands.cpp) ----
    void N406Click(vcl::TObject* Sender);
    void N407Click(vcl::TObject* Sender);
    void BindHarmonicTableCommands();

    // ---- lunations, seasons, personal charts, re-placing, returns (moment_commands.cpp) ----
    void N211Click(vcl::TObject* Sender); void N212Click(vcl::TObject* Sender); void N213Click(vcl::TObject* Sender);
    void N214Click(vcl::TObject* Sender); void N215Click(vcl::TObject* Sender);
    void N221Click(vcl::TObject* Sender); void N222Click(vcl::TObject* Sender); void N223Click(vcl::TObject* Sender);
    void N224Click(vcl::TObject* Sender); void N225Click(vcl::TObject* Sender);
    void N311Click(vcl::TObject* Sender); void N312Click(vcl::TObject* Sender); void N313Click(vcl::TObject* Sender);
    void N314Click(vcl::TObject* Sender); void N315Click(vcl::TObject* Sender);
    void N316Click(vcl::TObject* Sender); void N317Click(vcl::TObject* Sender); void N318Click(vcl::TObject* Sender);
    void N319Click(vcl::TObject* Sender);
    void N321Click(vcl::TObject* Sender); void N322Click(vcl::TObject* Sender); void N323Click(vcl::TObject* Sender);
    void N324Click(vcl::TObject* Sender); void N325Click(vcl::TObject* Sender);
    void N331Click(vcl::TObject* Sender); void N332Click(vcl::TObject* Sender); void N333Click(vcl::TObject* Sender);
    void N334Click(vcl::TObject* Sender); void N335Click(vcl::TObject* Sender); void N336Click(vcl::TObject* Sender);
    void N337Click(vcl::TObject* Sender); void N338Click(vcl::TObject* Sender);
    /// Draws the return moments of the points over pane 1 (nothing for a plain transit).
    void N339Click(vcl::TObject* Sender);
    void N341Click(vcl::TObject* Sender); void N342Click(vcl::TObject* Sender); void N343Click(vcl::TObject* Sender);
    void N344Click(vcl::TObject* Sender); void N345Click(vcl::TObject* Sender); void N346Click(vcl::TObject* Sender);
    void N347Click(vcl::TObject* Sender); void N348Click(vcl::TObject* Sender); void N349Click(vcl::TObject* Sender);
    void N350Click(vcl::TObject* Sender);
    void N360Click(vcl::TObject* Sender); void N361Click(vcl::TObject* Sender); void N362Click(vcl::TObject* Sender);
    void N363Click(vcl::TObject* Sender); void N364Click(vcl::TObject* Sender);
    /// Binds the commands above to their menu items.
    void BindMomentCommands();

    // ---- planet arrangement (arrangement_command.cpp) ----
    void N501Click(vcl::TObject* Sender);
    void BindArrangementCommand();

    // ---- fixed stars (fixed_star_command.cpp) ----
    /// The fixed-star table on the ring of the current view.
    void N507Click(vcl::TObject* Sender);
    void BindFixedStarCommand();

    // ---- astro-locality map (map_command.cpp) ----
    void N506Click(vcl::TObject* Sender);
    void BindMapCommand();

    // ---- sensitive-point movement (movement_command.cpp) ----
    void N503Click(vcl::TObject* Sender);
    void BindMovementCommand();

    // ---- solar and lunar timing (timing_command.cpp) ----
    /// The timing window of the current tab, sized and placed from MFS.
    void N510Click(vcl::TObject* Sender);
    void BindTimingCommand();

    // ---- Arabic parts and classical dignities (classic_commands.cpp) ----
    /// The Arabic parts of the ring of the current tab's view mode.
    void N504Click(vcl::TObject* Sender);
    /// The classical dignities table of the chart's points and cusps.
    void N508Click(vcl::TObject* Sender);
    void BindClassicCommands();

    // ---- ephemeris table and half sums (table_commands.cpp) ----
    /// The ephemeris table from the natal moment (the transit moment in views 3, 4, 6 and 7).
    void N502Click(vcl::TObject* Sender);
    /// The half-sum table of the current tab.
    void N505Click(vcl::TObject* Sender);
    /// Binds the commands above and the tool windows' hook to the coordinate commands.
    void BindTableCommands();

    // ---- rising times (rise_command.cpp) ----
    /// The rising times of the natal points at the birth place.
    void N509Click(vcl::TObject* Sender);
    void BindRiseCommand();

    // ---- calendar input, composite members, Sabian list (list_date_commands.cpp) ----
    /// The natal moment on the calendar window.
    void N205Click(vcl::TObject* Sender);
    /// The second person's moment on the calendar window.
    void N255Click(vcl::TObject* Sender);
    /// The transit moment on the calendar window, optionally for every unprotected tab.
    void N305Click(vcl::TObject* Sender);
    /// The members of the current composite in the list window.
    void N208Click(vcl::TObject* Sender);
    /// The 360 Sabian texts with the degree SabianDegree selected (nothing when it is -1).
    void Image1DblClick(vcl::TObject* Sender);
    /// Binds the commands above and Image1's double click.
    void BindListDateCommands();

    // ---- chart picture under the mouse, hint pop-up (mouse_commands.cpp) ----
    /// Finds the glyph under the mouse, sets the cursor and the pop-up menu's items.
    void Image1MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    /// Left button: the Sabian text of the glyph under the mouse as the picture's hint.
    void Image1MouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void PopupMenu1Popup(vcl::TObject* Sender);
    /// The hint window in modes 0 (aspects), 1..6 (domains), 7 (house state), 8 (house meaning).
    void N1000Click(vcl::TObject* Sender);
    void N1011Click(vcl::TObject* Sender);
    void N1012Click(vcl::TObject* Sender);
    void N1013Click(vcl::TObject* Sender);
    void N1014Click(vcl::TObject* Sender);
    void N1015Click(vcl::TObject* Sender);
    void N1016Click(vcl::TObject* Sender);
    void N1020Click(vcl::TObject* Sender);
    void N1030Click(vcl::TObject* Sender);
    /// Binds the pop-up items, the pop-up menu and Image1's mouse events.
    void BindMouseCommands();

private:
    /// The harmonic number window over the current tab, prepared by the Addey or K preset; the
    /// tab's harmonic fields come back from the working copy afterwards and the chart is redrawn.
    void HarmonicNumberWindow(const std::string& caption);
    void BuildControls();
    void BuildMenus();
    void ApplyMenuCaptions();
    void CommandLineChart();
    void ResizeClient(int width, int height);
    void SelectTabInStrip(int32_t index);
    /// A command item is enabled only when its command exists.
    void SetCommandEnabled(vcl::TMenuItem* item, bool enabled);
    /// The size preset of a menu item of the window-size menu.
    void SizePreset(std::string_view item);
    /// Ticks one item of the window-size menu and unticks the other eight.
    void TickSizeItem(std::string_view chosen);
    std::map<std::string, vcl::TMenuItem*, std::less<>> items_;
    vcl::TRect dropMarker_{};
    bool tabDragged_ = false;
    bool endsAfterStartup_ = false;
};

/// The chart window (set when it is created).
extern TForm001* Form001;

/// Last cursor position over Image1, in image pixels (the hint window opens there).
extern int32_t Form001Image1CursorNumberX;
extern int32_t Form001Image1CursorNumberY;

}  // namespace TEV64nptKZ001chartnpt
