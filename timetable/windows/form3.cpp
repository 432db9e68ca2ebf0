#include "timetable/windows/form3.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "timetable/exec_program.h"
#include "timetable/settings/texts.h"

namespace TEV64timeout {

using namespace TEV64timeasp;

namespace {

// The message loop runs at most this often while the search works.
constexpr auto PumpInterval = std::chrono::milliseconds(20);

// The texts until SetTexts gives the language file's.
const char* const ListFullText = "一覧に入る行数を超えました。以降の行はファイルにだけ書き出します。";
const char* const EphemerisErrorText = "天文暦を読めませんでした。検索を終えます。";
const char* const WriteErrorText = "時期表ファイルに書き込めません。検索を終えます。\n";
const char* const CreateErrorText = "時期表ファイルを作れません。\n";

bool IsLeadByte(unsigned char b)
{
    switch (rtl::CodePage()) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

bool Digits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Trim(std::string s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A message text as one line under the list: its line ends dropped.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text)
        if (c != '\n' && c != '\r') line += c;
    return line;
}

/// The line under the list for a time-table file that could not be written: the window's text
/// (which may end in a colon for what follows), the file's name and the cause.
std::string WriteStopReason(const std::string& text, const std::string& path, rtl::TUnwritable kind)
{
    std::string line = OneLine(text);
    const bool colon = line.ends_with("：") || line.ends_with(":");
    return line + (colon ? "" : " ") + rtl::ExtractFileName(path) + "（" + rtl::UnwritableCause(kind) + "）";
}

}  // namespace

std::optional<TLaunch> LaunchOfLine(const std::string& utf8Line)
{
    const std::string b = rtl::ToAnsi(utf8Line);
    const size_t off = !b.empty() && b[0] == '-' ? 1 : 0;
    if (b.size() < off + 20) return std::nullopt;
    const std::string year = b.substr(off, 4), month = b.substr(off + 6, 2), day = b.substr(off + 10, 2);
    const std::string hour = b.substr(off + 14, 2);
    std::string minute = b.substr(off + 18, 2);
    if (minute == "  ") minute = "00";  // an hour-only line
    if (!Digits(year) || !Digits(month) || !Digits(day) || !Digits(hour) || !Digits(minute)) return std::nullopt;
    const int m = std::stoi(month), d = std::stoi(day), h = std::stoi(hour), mi = std::stoi(minute);
    if (m < 1 || m > 12 || d < 1 || d > 31 || h > 23 || mi > 59) return std::nullopt;

    TLaunch launch;
    launch.Date = (off ? "-" : "") + year + month + day;
    // A line with seconds gives them, and its title starts after their unit.
    const std::string secondUnit = rtl::ToAnsi("秒");
    const bool seconds = b.size() >= off + 26 && Digits(b.substr(off + 22, 2)) && b.substr(off + 24, 2) == secondUnit &&
                         std::stoi(b.substr(off + 22, 2)) <= 59;
    launch.Time = hour + minute + (seconds ? b.substr(off + 22, 2) : std::string("00"));
    // The title: the 80 bytes from byte 24 (27 after seconds), cut on a character of the code page.
    const size_t from = off + (seconds ? 26 : 23), limit = from + 80;
    size_t start = std::string::npos, end = 0;
    for (size_t i = 0; i < b.size();) {
        const size_t w = IsLeadByte(static_cast<unsigned char>(b[i])) && i + 1 < b.size() ? 2 : 1;
        if (i >= from && start == std::string::npos) start = i;
        if (i + w > limit) break;
        i += w;
        end = i;
    }
    if (start != std::string::npos && end > start) launch.Title = Trim(rtl::FromAnsi(b.substr(start, end - start)));
    return launch;
}

std::vector<std::string> LaunchArguments(const TLaunch& launch)
{
    std::vector<std::string> args{launch.Date, launch.Time};
    if (!launch.Title.empty()) args.push_back(launch.Title);
    return args;
}

TForm3::TForm3(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Caption = "時期表";
    Position = vcl::poScreenCenter;
    Font->Name = "ＭＳ ゴシック";
    ClientWidth = 492;
    ClientHeight = 376;
    ProgramFolder = rtl::ProgramFolder();

    ListBox1 = new vcl::TListBox(this);
    ListBox1->Parent = this;
    ListBox1->SetBounds(0, 0, 492, 336);
    ListBox1->Style = vcl::lbOwnerDrawFixed;
    ListBox1->ItemHeight = 16;
    ListBox1->OnDrawItem = [this](vcl::TWinControl* c, int i, vcl::TRect r, vcl::TOwnerDrawState s) {
        ListBox1DrawItem(c, i, r, s);
    };
    ListBox1->OnDblClick = [this](vcl::TObject* s) { ListBox1DblClick(s); };

    Label1 = new vcl::TLabel(this);
    Label1->Parent = this;
    // the search's progress, or why it ended early: two lines beside the buttons at most
    Label1->AutoSize = false;
    Label1->WordWrap = true;
    Label1->SetBounds(8, 339, 286, 36);
    Label1->Caption = "";

    Button1 = new vcl::TButton(this);
    Button1->Parent = this;
    Button1->Caption = "閉じる";
    Button1->SetBounds(300, 342, 90, 28);
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    Button1->Enabled = false;

    Button2 = new vcl::TButton(this);
    Button2->Parent = this;
    Button2->Caption = "中止";
    Button2->SetBounds(396, 342, 90, 28);
    Button2->Default = true;
    Button2->OnClick = [this](vcl::TObject* s) { Button2Click(s); };

    OnCloseQuery = [this](vcl::TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](vcl::TObject* s, vcl::TCloseAction& a) { FormClose(s, a); };

    listFullText_ = ListFullText;
    ephemerisErrorText_ = EphemerisErrorText;
    writeErrorText_ = WriteErrorText;
    createErrorText_ = CreateErrorText;
}

TForm3::~TForm3()
{
    (void)CloseOutput();
    if (OnDestroyed) OnDestroyed();
}

void TForm3::SetTexts(const TEV64vmqxcommA1::LanguageDataString& common, const TEV64vmqxcommA1::LanguageDataString& own)
{
    const auto put = [](auto&& target, const std::string& text) {
        if (!text.empty()) target = text;
    };
    put(Caption, own[TEV64timeasp1::TextResultTitle]);
    put(Button1->Caption, common[1]);
    put(Button2->Caption, common[2]);
    put(listFullText_, own[TEV64timeasp1::TextListFull]);
    put(ephemerisErrorText_, own[TEV64timeasp1::TextEphemerisError]);
    // the path follows these two
    put(writeErrorText_, own[TEV64timeasp1::TextOutputFileError]);
    put(createErrorText_, own[TEV64timeasp1::TextOutputFileError]);
}

void TForm3::ListBox1DrawItem(vcl::TWinControl*, int Index, vcl::TRect Rect, vcl::TOwnerDrawState)
{
    ++RowsPainted;
    ListBox1->Canvas->FillRect(Rect);
    ListBox1->Canvas->TextOut(Rect.Left + 2, Rect.Top + 1, ListBox1->Items->Strings[Index]);
}

bool TForm3::OpenOutput(const std::string& path)
{
    CloseOutput();
    outPath_ = path;
    outFailed_ = false;
    outTemp_.clear();
    // The new table is written beside the old one and takes its place when it is whole: a failed
    // write keeps the file as it was. A folder or a read-only file under its name is not replaced;
    // a device (no file) is written in place.
    const std::string named = rtl::ResolvePathForWrite(path);
    rtl::TUnwritable kind = rtl::UnwritableAt(named);
    if (kind != rtl::TUnwritable::Folder && kind != rtl::TUnwritable::ReadOnlyFile) {
        kind = rtl::TUnwritable::None;
        outTarget_ = rtl::WriteTargetOf(named);
        const bool inPlace = rtl::IsDeviceAt(outTarget_);
        if (!inPlace) outTemp_ = rtl::TempNameBeside(outTarget_);
        errno = 0;
        out_.open(inPlace ? outTarget_ : outTemp_, std::ios::binary | std::ios::trunc);
        if (!out_) {
            kind = rtl::UnwritableOf(errno == 0 ? EACCES : errno, outTarget_);
            outTemp_.clear();
        }
    }
    if (kind != rtl::TUnwritable::None) {
        stopReason_ = WriteStopReason(createErrorText_, path, kind);
        vcl::MessageDlg(OneLine(createErrorText_) + "\n" + rtl::UnwritableDetail(path, kind), vcl::mtError, vcl::mbOK);
        return false;
    }
    return true;
}

bool TForm3::CloseOutput()
{
    outKind_ = rtl::TUnwritable::None;
    if (!out_.is_open()) return true;
    errno = 0;
    out_.flush();
    bool ok = static_cast<bool>(out_);
    int error = ok ? 0 : (errno == 0 ? EIO : errno);
    out_.close();
    if (ok && out_.fail()) {
        ok = false;
        error = errno == 0 ? EIO : errno;
    }
    const std::string temp = std::move(outTemp_);
    outTemp_.clear();
    if (!temp.empty()) {
        if (!ok || outFailed_)
            ::unlink(temp.c_str());  // the file as it was stays
        else if (struct stat st {}; ::stat(outTarget_.c_str(), &st) == 0 && ::chmod(temp.c_str(), st.st_mode & 07777) != 0) {
            ok = false;  // (the table keeps the permissions of the file it replaces)
            error = errno;
            ::unlink(temp.c_str());
        } else if (const int commit = rtl::CommitTempFileErrno(temp, outTarget_); commit != 0) {
            ok = false;
            error = commit;
        }
    }
    if (!ok) outKind_ = rtl::UnwritableOf(error, outTarget_);
    return ok;
}

bool TForm3::WriteOutput(const std::string& bytes)
{
    if (!out_.is_open() || bytes.empty()) return true;
    errno = 0;
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) {
        const rtl::TUnwritable kind = rtl::UnwritableOf(errno == 0 ? EIO : errno, outTarget_);
        if (!outFailed_)
            vcl::MessageDlg(OneLine(writeErrorText_) + "\n" + rtl::UnwritableDetail(outPath_, kind), vcl::mtError,
                            vcl::mbOK);
        stopReason_ = WriteStopReason(writeErrorText_, outPath_, kind);
        outFailed_ = true;
        return false;
    }
    return true;
}

void TForm3::AddToList(const std::vector<std::string>& lines)
{
    const int room = ListLineLimit - ListBox1->Items->Count;  // the header and subject count too
    if (lines.empty() || room <= 0) return;
    ListBox1->Items->BeginUpdate();
    for (size_t i = 0; i < lines.size() && static_cast<int>(i) < room; ++i) ListBox1->Items->Add(lines[i]);
    ListBox1->Items->EndUpdate();
}

bool TForm3::AddLines(const std::vector<std::string>& lines, bool toList)
{
    if (lines.empty()) return true;
    if (out_.is_open()) {
        std::string bytes;
        for (const std::string& l : lines) bytes += TimeTableBytes(l) + "\r\n";
        if (!WriteOutput(bytes)) return false;
    }
    if (toList) AddToList(lines);
    return true;
}

void TForm3::SetSearching(bool on)
{
    searching_ = on;
    Button1->Enabled = !on;
    Button2->Enabled = on;
}

void TForm3::ShowProgress(int64_t moment, int32_t lines)
{
    // the date the search has reached, and the lines found so far
    const std::string when = AspectEventTime(moment, options_.ZoneDays, 0, true);
    Label1->Caption = when.substr(0, when.find("日") + std::string("日").size()) + "  " + std::to_string(lines) + "行";
}

bool TForm3::RunSearch(const TListingInputs& in, TChartSource& source, const TTableSetup& setup)
{
    options_ = setup.Options;
    closeWanted_ = false;
    stopReason_.clear();
    SetSearching(true);
    bool ok = true;
    const std::vector<std::string> heading{
        TimeAspHeaderLine(setup.Options.ZoneDays, setup.ZoneName, setup.Year, setup.Month, setup.Day),
        TimeAspSubjectLine(setup.Subject, setup.Texts)};
    // What was asked is listed before anything can be refused (the file, a moment outside the
    // ephemeris), so that the window behind a message and after it is never blank.
    AddToList(heading);
    if (!setup.OutputPath.empty() && !OpenOutput(setup.OutputPath)) ok = false;  // no search without its file
    if (ok && !AddLines(heading, false)) ok = false;
    if (ok) {
        // One window's lines: the file's bytes in one buffer, the list's lines as UTF-8.
        TLineCoder fileCoder = MakeLineCoder(TLineForm::CodePage, setup.Options, setup.Texts);
        TLineCoder listCoder = MakeLineCoder(TLineForm::Utf8, setup.Options, setup.Texts);
        std::string fileBytes;
        std::vector<std::string> listed;
        const bool toFile = out_.is_open();
        TEventSink sink;
        sink.Event = [&](const TEV64timeasp::TAspectEvent& e, bool toList) {
            if (toFile) {
                AppendEventLine(fileBytes, fileCoder, Search, e, in.Orb);
                fileBytes += "\r\n";
            }
            if (toList) {
                std::string line;
                AppendEventLine(line, listCoder, Search, e, in.Orb);
                listed.push_back(std::move(line));
            }
            return true;
        };
        sink.ListFull = [&] { vcl::MessageDlg(listFullText_, vcl::mtInformation, vcl::mbOK); };
        sink.Failure = [&](int32_t) {
            ok = false;
            // A moment outside the ephemeris file names the file's dates.
            const std::string outside = source.OutsideText();
            const std::string& why = outside.empty() ? ephemerisErrorText_ : outside;
            stopReason_ = OneLine(why);
            vcl::MessageDlg(why, vcl::mtError, vcl::mbOK);
        };
        sink.WindowDone = [&](int64_t windowStart, int32_t lines) {
            const bool written = WriteOutput(fileBytes);
            fileBytes.clear();
            if (written) {
                AddToList(listed);
            } else {
                ok = false;
                Search.Close();
            }
            listed.clear();
            ShowProgress(windowStart, lines);
        };
        lastPump_ = std::chrono::steady_clock::now();
        Search.Listing(in, source, sink, [&] {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastPump_ < PumpInterval) return;
            lastPump_ = now;
            ++MessagePumps;
            if (vcl::Application) vcl::Application->ProcessMessages();
        });
        if (Search.Failed) ok = false;
    }
    if (!CloseOutput() && ok) {
        vcl::MessageDlg(OneLine(writeErrorText_) + "\n" + rtl::UnwritableDetail(outPath_, outKind_), vcl::mtError,
                        vcl::mbOK);
        stopReason_ = WriteStopReason(writeErrorText_, outPath_, outKind_);
        ok = false;
    }
    // The line under the list says why the search ended early.
    if (!stopReason_.empty()) Label1->Caption = stopReason_;
    // whatever happened, the window can be closed now
    SetSearching(false);
    if (closeWanted_) Close();
    return ok;
}

void TForm3::ListBox1DblClick(vcl::TObject*)
{
    const int i = ListBox1->ItemIndex;
    // the header and subject lines start nothing
    if (i < 2 || i >= ListBox1->Items->Count) return;
    const std::optional<TLaunch> launch = LaunchOfLine(ListBox1->Items->Strings[i]);
    if (!launch) return;
    const std::string path = ProgramPathOf("TEV64horoKZ", ProgramFolder);
    if (ProgramFileState(path) == TProgramFileState::Missing) return;
    ExecProgram(path, LaunchArguments(*launch), "", 5);
}

void TForm3::Button1Click(vcl::TObject*) { Close(); }

void TForm3::Button2Click(vcl::TObject*) { Search.Stop(); }

void TForm3::FormCloseQuery(vcl::TObject*, bool& CanClose)
{
    if (searching_) {
        // the search ends with its current window; the window closes when it has returned
        Search.Close();
        closeWanted_ = true;
        CanClose = false;
        return;
    }
    CloseOutput();
    CanClose = true;
}

void TForm3::FormClose(vcl::TObject*, vcl::TCloseAction& Action)
{
    CloseOutput();
    if (InputForm) InputForm->Visible = true;
    Action = FreeOnClose ? vcl::caFree : vcl::caHide;
}

void TForm3::WMSysCommand(vcl::TWMSysCommand& Message)
{
    if (Message.CmdType == vcl::SC_MINIMIZE) WindowState = vcl::wsMinimized;
    vcl::TForm::WMSysCommand(Message);
}

}  // namespace TEV64timeout
