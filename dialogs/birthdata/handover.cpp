#include "dialogs/birthdata/handover.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/hand_over_file.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "dialogs/birthdata/natal_format.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC1 {

namespace {

std::string InProgramFolder(const char* name)
{
    return rtl::IncludeTrailingSlash(CurrentDirP) + name;
}

std::string LinesBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += rtl::ToAnsi(line) + "\r\n";
    return bytes;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    return rtl::WriteFileAtomic(path, LinesBytes(lines)) == 0;
}

/// The last accepted choice, as the hand-over file holds it (ChosenHandOver), and whether the
/// file could take it (ChosenHandOverWritten).
std::string Chosen;
bool ChosenWritten = false;

/// The last choice and the histories of this process that their files (by path) could not take:
/// the dialog opens on them all the same, never on what the file still holds.
std::map<std::string, NatCois> UnwrittenLastChoice;
std::map<std::string, TNatalHistory> UnwrittenHistories;

/// What follows the first line of a file of the program folder that could not be written: the
/// file, the cause, that the file as it was is kept, and what to do.
std::string WriteAdvice(const std::string& path)
{
    return "\n" + rtl::UnwritableDetail(path, rtl::FailedWriteOf(path));
}

/// What each file of the choice is, and what it means for the user that it was not written.
struct TChoiceFile {
    const char* What;
    const char* Consequence;
};
constexpr TChoiceFile HandOverFile{"人物の引き継ぎファイル", "選んだ人物はこのプログラムで使いますが、ほかのプログラムには渡りません。"};
constexpr TChoiceFile LastChoiceFile{"前回選んだ出生データを記録したファイル", "この選択は、次に起動したときには使われません。"};

TChoiceFile HistoryFile(TNatalHistoryKind kind)
{
    return kind == TNatalHistoryKind::Files
               ? TChoiceFile{"最近使った出生データファイルの一覧を記録したファイル", "選んだファイルは、次に起動したときの一覧に載りません。"}
               : TChoiceFile{"最近選んだ人物の一覧を記録したファイル", "選んだ人物は、次に起動したときの一覧に載りません。"};
}

/// Notes a file whose write just failed, with the kind of the failure.
void TellFailed(TNotWritten* notWritten, const TChoiceFile& file, const std::string& path)
{
    if (notWritten != nullptr)
        notWritten->Files.push_back({file.What, path, rtl::FailedWriteOf(path), file.Consequence});
}

/// Notes a file that was held back, with the text that says why.
void TellHeldBack(TNotWritten* notWritten, const std::string& text)
{
    if (notWritten != nullptr && !text.empty())
        notWritten->HeldBack.push_back(text);
}

/// Writes the hand-over file anew. One there that the programs cannot read (they name it) is
/// first moved aside, so that its bytes stay; when it cannot be moved the choice is not written,
/// and that is told, as a failed write is.
void WriteHandOver(const std::vector<std::string>& lines, TNotWritten* notWritten)
{
    // The program that opened the dialog takes the choice from here, written or not.
    Chosen = LinesBytes(lines);
    ChosenWritten = false;
    const std::string path = InProgramFolder(HandOverFileName);
    if (!TEV64vmqxcommA1::SetDamagedHandOverAside(path, TEV64vmqxcommA1::THandOverKind::Persons,
                                                  TEV64vmqxcommA1::vmqxBaseSettei.ddu)) {
        TellHeldBack(notWritten, TEV64vmqxcommA1::HandOverHeldBackText(path, TEV64vmqxcommA1::THandOverKind::Persons) +
                                     HandOverFile.Consequence);
        return;
    }
    ChosenWritten = WriteLines(path, lines);
    if (!ChosenWritten)
        TellFailed(notWritten, HandOverFile, path);
}

void PushRecordHistory(const std::string& line, bool onlyWhenPresent, TNotWritten* notWritten)
{
    const std::string path = InProgramFolder(RecordHistoryFileName);
    if (onlyWhenPresent && !rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path))
        return;
    if (!NatalHistoryPush(path, TNatalHistoryKind::Records, line))
        TellFailed(notWritten, HistoryFile(TNatalHistoryKind::Records), path);
}

}  // namespace

void NatalHistoryUpdate(TNatalHistory& lines, const std::string& e)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == e) {
            for (size_t k = i; k + 1 < lines.size(); ++k)
                lines[k] = lines[k + 1];
        }
    }
    for (size_t k = lines.size() - 1; k > 0; --k)
        lines[k] = lines[k - 1];
    lines[0] = e;
}

TNatalHistory NatalHistoryRead(const std::string& path)
{
    TNatalHistory h{};
    std::vector<std::string> lines;
    try {
        lines = rtl::ReadAllLines(path, rtl::TIoMode::Checked);
    } catch (const rtl::EInOutError&) {
        return h;
    }
    for (size_t i = 0; i < h.size() && i < lines.size(); ++i)
        h[i] = lines[i];
    return h;
}

bool NatalHistoryWrite(const std::string& path, const TNatalHistory& lines)
{
    return WriteLines(path, std::vector<std::string>(lines.begin(), lines.end()));
}

TEV64vmqxcommA1::THandOverFault NatalHistoryBytesFault(std::string_view bytes, TNatalHistoryKind kind, int32_t& line)
{
    using TEV64vmqxcommA1::THandOverFault;
    line = 0;
    // The writer ends every line of its twelve: an empty file or a last line without its end is
    // cut short.
    if (bytes.empty() || TEV64vmqxcommA1::TextBytesState(bytes) != TEV64vmqxcommA1::TTextFileState::Sound)
        return THandOverFault::Damaged;
    if (kind == TNatalHistoryKind::Files)
        return THandOverFault::None;
    int32_t number = 0;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\n', start);
        std::string_view l = bytes.substr(start, end - start);
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        start = end + 1;
        ++number;
        if (l.empty())
            continue;
        NatalDataRecord probe;
        if (!ParseNatalLineNative(rtl::FromAnsi(std::string(l)), 0.0, probe).empty()) {
            line = number;
            return THandOverFault::Damaged;
        }
    }
    return THandOverFault::None;
}

TEV64vmqxcommA1::THandOverCheck NatalHistoryCheck(const std::string& path, TNatalHistoryKind kind)
{
    return TEV64vmqxcommA1::CheckFileBytes(
        path, [kind](std::string_view bytes, int32_t& line) { return NatalHistoryBytesFault(bytes, kind, line); });
}

std::string NatalHistoryFaultText(const TEV64vmqxcommA1::THandOverCheck& check, TNatalHistoryKind kind)
{
    using TEV64vmqxcommA1::THandOverFault;
    const bool files = kind == TNatalHistoryKind::Files;
    const std::string file = std::string(files ? "最近使った出生データファイルの一覧" : "最近選んだ人物の一覧") +
                             "を記録したファイル " + check.Path;
    const std::string goOn = files ? "最近使ったファイルの一覧は空で開きます。" : "最近選んだ人物の一覧は空で開きます。";
    const std::string again = std::string(files ? "ファイルを選んで決定すると" : "人物を選んで決定すると") +
                              "、新しい一覧を記録します。元のファイルはその時に " + rtl::ExtractFileName(check.Path) +
                              ".unreadable の名前で残します。";
    switch (check.Fault) {
    case THandOverFault::None:
    case THandOverFault::Missing:
        return {};
    case THandOverFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(check.Path) + TEV64vmqxcommA1::CannotOpenAdvice(check.Path) + goOn;
    case THandOverFault::Damaged:
    case THandOverFault::WrongCount:
    case THandOverFault::Impossible:
        if (check.Line > 0)
            return file + " の " + std::to_string(check.Line) + " 行目を人物のデータとして読めません（壊れているか、書き換えられています）。" +
                   goOn + again;
        return file + " を読めません（空のファイルか、途中で切れているか、壊れているか、文字コードの違うファイルです）。" +
               goOn + again;
    }
    return {};
}

bool NatalHistoryPush(const std::string& path, TNatalHistoryKind kind, const std::string& entry)
{
    TNatalHistory h{};
    const auto unwritten = UnwrittenHistories.find(path);
    // A history that could not be read gives nothing to the new one, and keeps its bytes beside it.
    // A folder or a device under its name is no damaged history: it stays, and the write that
    // follows fails and is told.
    const bool damaged = TEV64vmqxcommA1::IsHandOverDamage(NatalHistoryCheck(path, kind).Fault);
    if (unwritten != UnwrittenHistories.end())
        h = unwritten->second;
    else if (!damaged)
        h = NatalHistoryRead(path);
    if (damaged && !TEV64vmqxcommA1::IsTakenByOther(path) && rtl::MoveAside(rtl::ResolvePath(path)).empty()) {
        NatalHistoryUpdate(h, entry);
        UnwrittenHistories[path] = h;
        return false;
    }
    NatalHistoryUpdate(h, entry);
    const bool written = NatalHistoryWrite(path, h);
    if (written)
        UnwrittenHistories.erase(path);
    else
        UnwrittenHistories[path] = h;
    return written;
}

std::optional<TNatalHistory> NatalHistoryNotWritten(const std::string& path)
{
    const auto it = UnwrittenHistories.find(path);
    if (it == UnwrittenHistories.end())
        return std::nullopt;
    return it->second;
}

std::string NatalHistoryNotWrittenText(const std::string& path, TNatalHistoryKind kind)
{
    const TChoiceFile file = HistoryFile(kind);
    return std::string(file.What) + " " + TEV64vmqxcommA1::InstalledPath(path) + " に書き込めませんでした。" +
           file.Consequence + WriteAdvice(path);
}

std::string TNotWritten::Text() const
{
    std::string text;
    for (const std::string& t : HeldBack)
        text += (text.empty() ? "" : "\n\n") + t;
    const std::string files = rtl::UnwritableFilesText(Files);
    if (!files.empty())
        text += (text.empty() ? "" : "\n\n") + files;
    return text;
}

std::vector<int32_t> NatalDataChosenLines(std::vector<int32_t> selected, int32_t currentLine, int32_t fastCois,
                                          int32_t recordCount)
{
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    if (selected.empty() && fastCois == 0 && currentLine >= 0)
        selected.push_back(currentLine);
    std::vector<int32_t> chosen;
    for (const int32_t j : selected)
        if (j >= 0 && j < recordCount && j < NatalDataMax)
            chosen.push_back(j);
    return chosen;
}

bool NatalDataHandOver(const std::vector<int32_t>& lines, TNotWritten* notWritten)
{
    const double ddu = TEV64vmqxcommA1::vmqxBaseSettei.ddu;
    std::vector<std::string> out;
    for (const int32_t j : lines)
        if (j >= 0 && j < maxnatnumber && j < NatalDataMax)
            out.push_back(NatalLineNative(BornData[j], ddu));
    if (out.empty())
        return false;
    WriteHandOver(out, notWritten);
    if (out.size() == 1)
        PushRecordHistory(out[0], false, notWritten);
    return true;
}

const std::string& ChosenHandOver()
{
    return Chosen;
}

bool ChosenHandOverWritten()
{
    return ChosenWritten;
}

void SetChosenHandOver(std::string bytes, bool written)
{
    Chosen = std::move(bytes);
    ChosenWritten = written && !Chosen.empty();
}

bool NatalDataHistoryChoice(const std::string& text, TNotWritten* notWritten)
{
    NatalDataRecord probe;
    if (text.empty() || !ParseNatalLineNative(text, 0.0, probe).empty())
        return false;
    WriteHandOver({text}, notWritten);
    PushRecordHistory(text, true, notWritten);
    return true;
}

int32_t NatalDataFileChoisWrite(const std::string& path, int32_t index, TNotWritten* notWritten)
{
    const std::string normal = rtl::NormalizePath(path);
    std::string folder = rtl::ExtractFilePath(normal);
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A last choice the dialog could not read keeps its bytes beside the new one.
    const std::string lastPath = InProgramFolder(LastChoiceFileName);
    // (a folder or a device under its name is no damaged file: the write fails, and is told)
    // (this program opens the dialog on the choice all the same; the file serves the next start)
    UnwrittenLastChoice[lastPath] = NatCois{folder, rtl::ExtractFileName(normal), index};
    if (TEV64vmqxcommA1::IsHandOverDamage(LastChoiceCheck().Fault) && !TEV64vmqxcommA1::IsTakenByOther(lastPath) &&
        rtl::MoveAside(rtl::ResolvePath(lastPath)).empty())
        TellHeldBack(notWritten, std::string(LastChoiceFile.What) + " " + TEV64vmqxcommA1::InstalledPath(lastPath) +
                                     " は読めないファイルのまま名前を変えられなかったため、書き込みませんでした。" +
                                     LastChoiceFile.Consequence + "フォルダーの書き込みの権限を確かめてください。");
    else if (!WriteLines(lastPath, {folder, rtl::ExtractFileName(normal), rtl::IntToStr(index)}))
        TellFailed(notWritten, LastChoiceFile, lastPath);
    else
        UnwrittenLastChoice.erase(lastPath);
    const std::string historyPath = InProgramFolder(FileHistoryFileName);
    if (!NatalHistoryPush(historyPath, TNatalHistoryKind::Files, path))
        TellFailed(notWritten, HistoryFile(TNatalHistoryKind::Files), historyPath);
    return 0;
}

TEV64vmqxcommA1::THandOverFault LastChoiceBytesFault(std::string_view bytes, int32_t& line)
{
    using TEV64vmqxcommA1::THandOverFault;
    line = 0;
    // The writer ends every line: an empty file or a last line without its end is cut short.
    if (bytes.empty() || TEV64vmqxcommA1::TextBytesState(bytes) != TEV64vmqxcommA1::TTextFileState::Sound)
        return THandOverFault::Damaged;
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\n', start);
        std::string_view l = bytes.substr(start, end - start);
        if (l.ends_with('\r'))
            l.remove_suffix(1);
        lines.push_back(l);
        start = end + 1;
    }
    // Its lines are taken by their place: one repeated or lost is named with the count.
    if (lines.size() != LastChoiceLines) {
        line = static_cast<int32_t>(lines.size());
        return THandOverFault::WrongCount;
    }
    line = 3;
    const std::string_view index = rtl::TrimView(lines[2]);
    const std::string_view digits = index.starts_with('-') ? index.substr(1) : index;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return THandOverFault::Damaged;
    int32_t value = 0;
    if (!rtl::TryStrToInt(index, value) || value < -1)
        return THandOverFault::Impossible;
    line = 0;
    return THandOverFault::None;
}

TEV64vmqxcommA1::THandOverCheck LastChoiceCheck()
{
    return TEV64vmqxcommA1::CheckFileBytes(InProgramFolder(LastChoiceFileName), LastChoiceBytesFault);
}

std::string LastChoiceFaultText(const TEV64vmqxcommA1::THandOverCheck& check)
{
    using TEV64vmqxcommA1::THandOverFault;
    const std::string file = "前回選んだ出生データを記録したファイル " + check.Path;
    const std::string goOn = "出生データのフォルダーを、ファイルを選ばずに開きます。";
    const std::string again = "ファイルと人物を選び直して決定すると、新しく記録します。元のファイルはその時に " +
                              rtl::ExtractFileName(check.Path) + ".unreadable の名前で残します。";
    switch (check.Fault) {
    case THandOverFault::None:
    case THandOverFault::Missing:
        return {};
    case THandOverFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(check.Path) + TEV64vmqxcommA1::CannotOpenAdvice(check.Path) + goOn;
    case THandOverFault::Damaged:
        return file + " を読めません（空のファイルか、途中で切れているか、壊れているか、文字コードの違うファイルです）。" +
               goOn + again;
    case THandOverFault::WrongCount:
        return file + " を読めません（" +
               TEV64vmqxcommA1::CountCause(static_cast<size_t>(check.Line), LastChoiceLines, TEV64vmqxcommA1::TCounted::Lines) +
               "）。" + goOn + again;
    case THandOverFault::Impossible:
        return file + " の " + std::to_string(check.Line) + " 行目（人物の位置）にありえない値があります。" + goOn + again;
    }
    return {};
}

NatCois NatalDataFileChoisRead()
{
    TEV64vmqxcommA1::THandOverCheck check;
    return NatalDataFileChoisRead(check);
}

NatCois NatalDataFileChoisRead(TEV64vmqxcommA1::THandOverCheck& check)
{
    const TEV64vmqxcommA1::UvmqxBaseSettei& s = TEV64vmqxcommA1::vmqxBaseSettei;
    NatCois c{s.NATALDATA, {}, -1};
    check = LastChoiceCheck();
    // A choice of this process that the file could not take is the last choice, whatever the file
    // still holds (told when it was not written).
    if (const auto unwritten = UnwrittenLastChoice.find(InProgramFolder(LastChoiceFileName));
        unwritten != UnwrittenLastChoice.end()) {
        c = unwritten->second;
        check.Fault = TEV64vmqxcommA1::THandOverFault::None;
        check.Line = 0;
    } else if (check.Fault == TEV64vmqxcommA1::THandOverFault::None) {
        // A damaged file gives nothing: its lines may name another file or line than the one chosen.
        try {
            const std::vector<std::string> lines = rtl::ReadAllLines(InProgramFolder(LastChoiceFileName), rtl::TIoMode::Checked);
            int32_t index = -1;
            if (lines.size() >= 3 && rtl::TryStrToInt(lines[2], index))
                c = NatCois{lines[0], lines[1], index};
        } catch (const rtl::EInOutError&) {
            c = NatCois{s.NATALDATA, {}, -1};
        }
    }
    c.DDirectory = rtl::IncludeTrailingSlash(c.DDirectory);
    // A folder under the file's name stays chosen: reading it fails, and the dialog says why.
    if (!TEV64vmqxcommA1::IsAnythingAt(c.DDirectory + c.DFileName) || c.DFileName.empty()) {
        c.DDirectory = rtl::IncludeTrailingSlash(s.NATALDATA);
        if (c.DFileName.empty() || !TEV64vmqxcommA1::IsAnythingAt(c.DDirectory + c.DFileName))
            c.DFileName.clear();
    }
    if (s.NATALMEMRint == 1) {
        c.DFileName.clear();
        c.DlistIndex = -1;
    }
    if (c.DFileName.empty() || !TEV64vmqxcommA1::IsAnythingAt(c.DDirectory + c.DFileName)) {
        c.DFileName.clear();
        c.DlistIndex = -1;
    }
    return c;
}

}  // namespace TEV64vmqxcommC1
