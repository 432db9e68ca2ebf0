#pragma once
// The result window of the aspect time table: the list of result lines, the time-table file
// written beside it while the search runs, and the start of the full horoscope program at the
// moment of a double-clicked line.
//
// The window is the search's event sink. Each window of the search hands its lines over in one
// batch: they go to the file at once and into the list in one update, so a search of hundreds of
// thousands of lines stays responsive; the list paints only the rows it shows. The file's lines
// are written straight in the code page; UTF-8 texts are made only for the lines the list takes.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/rtl/io_messages.h"
#include "platform/vcl/vcl.h"
#include "timetable/engine/aspect_search.h"
#include "timetable/settings/event_lines.h"
#include "timetable/settings/table_lines.h"

namespace TEV64timeout {

/// What the lines of one search are made of, besides its events.
struct TTableSetup {
    TLineOptions Options;
    TLineTexts Texts;
    std::string ZoneName;           // DTIMENAME of the base settings
    int32_t Year = 2000, Month = 1, Day = 1;  // the writing date of the header line
    TSubject Subject;
    /// The time-table file; empty when the file option is off.
    std::string OutputPath;
};

/// What a result line gives the full horoscope program: the local date (yyyymmdd, "-" in front
/// of a negative year), the time (hhmmss) and the rest of the line as the title of its chart.
struct TLaunch {
    std::string Date;
    std::string Time;
    std::string Title;
};
/// Reads a list line (UTF-8): the date and time from their byte columns (the seconds when the
/// line has them, else 00; an hour-only line gives minute 00) and as the title the 80 bytes
/// from byte 24 (from byte 27 after the seconds), cut on a character. Nothing for a line
/// without a valid date and time in its columns (the header and subject lines).
[[nodiscard]] std::optional<TLaunch> LaunchOfLine(const std::string& utf8Line);
/// The program's arguments: the date, the time and (when there is one) the title, each whole.
[[nodiscard]] std::vector<std::string> LaunchArguments(const TLaunch& launch);

class TForm3 : public vcl::TForm {
public:
    explicit TForm3(vcl::TComponent* Owner);
    ~TForm3() override;

    vcl::TListBox* ListBox1 = nullptr;
    vcl::TButton* Button1 = nullptr;  // 閉じる
    vcl::TButton* Button2 = nullptr;  // 中止
    vcl::TLabel* Label1 = nullptr;    // the date reached and the line count, or why the file failed

    /// The search this window shows.
    TEV64timeasp::TAspectSearch Search;
    /// The folder the full horoscope program is started from (the program's own folder).
    std::string ProgramFolder;
    /// The window shown again when this one closes (the input window); may stay empty.
    vcl::TForm* InputForm = nullptr;
    /// Whether closing frees the window (the program's way); tests keep it.
    bool FreeOnClose = true;
    /// Runs when the window is destroyed (the input window forgets it then).
    std::function<void()> OnDestroyed;

    /// The window's texts from the language tables: its caption (own 94), the buttons (common 1
    /// and 2) and its messages (own 111, 112, 114). Texts a table lacks stay as they are.
    void SetTexts(const TEV64vmqxcommA1::LanguageDataString& common, const TEV64vmqxcommA1::LanguageDataString& own);

    /// Runs a whole search into the list and the file. false when the file could not be
    /// created or written, or a chart could not be computed. The heading and subject lines are
    /// listed in every case, and a file that failed is named under the list as well.
    bool RunSearch(const TEV64timeasp::TListingInputs& in, TEV64timeasp::TChartSource& source, const TTableSetup& setup);

    /// Opens the time-table file (replacing an existing one); a failure is reported with the path.
    bool OpenOutput(const std::string& path);
    /// Closes the time-table file; false when its last lines could not be written.
    bool CloseOutput();
    [[nodiscard]] bool OutputOpen() const { return out_.is_open(); }
    /// One batch of lines: each written to the file (when open) and, while the list has room
    /// (ListLineLimit lines in all), added to the list in one update. false when the file could not be written (reported).
    bool AddLines(const std::vector<std::string>& lines, bool toList = true);
    /// Lines already in the file's form, each with its line end, to the file (when open). false
    /// when they could not be written: the path is reported once per file.
    bool WriteOutput(const std::string& bytes);

    /// Rows painted by the list since the window was made.
    int64_t RowsPainted = 0;
    /// Times the message loop ran during the search.
    int32_t MessagePumps = 0;
    [[nodiscard]] bool Searching() const { return searching_; }

    void ListBox1DblClick(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void Button2Click(vcl::TObject* Sender);
    void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void WMSysCommand(vcl::TWMSysCommand& Message) override;

private:
    void AddToList(const std::vector<std::string>& lines);
    void SetSearching(bool on);
    void ShowProgress(int64_t moment, int32_t lines);
    void ListBox1DrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);

    std::ofstream out_;
    std::string outPath_;
    std::string outTarget_;  // the file the table replaces (a link followed)
    std::string outTemp_;    // the new table beside it until it is whole
    rtl::TUnwritable outKind_ = rtl::TUnwritable::None;  // why the last CloseOutput failed
    bool outFailed_ = false;
    bool searching_ = false;
    bool closeWanted_ = false;
    TLineOptions options_;
    std::chrono::steady_clock::time_point lastPump_{};
    std::string listFullText_, ephemerisErrorText_, writeErrorText_, createErrorText_;
    std::string stopReason_;  // why this search ended early (its file, the ephemeris), for the line under the list
};

}  // namespace TEV64timeout
