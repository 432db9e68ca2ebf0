#pragma once
// A settings or colour file that an East Asian program writes itself and reads back at its next
// start, found damaged: what is wrong with it, judged by the suite's one rule for its text files
// (core/text_file_check.h) before its values are taken; the file kept beside itself as
// "<name>.unreadable" before the program writes it again; and the message that names the file,
// what is wrong, that the program goes on with its factory values and what to do.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"

namespace EastAsian {

/// What is wrong with an own file that the program did not take.
enum class TOwnFileFault : uint8_t {
    None,        // taken
    Unreadable,  // there, but it could not be opened or read
    Empty,       // no bytes: the writer never writes an empty file
    Garbled,     // no text of the code page (zeros, other bytes, another encoding)
    CutShort,    // ends before the last value its writer writes
    BadValue,    // a value that is no number, or a number the setting cannot take
    WrongCount,  // more or fewer lines (or values) than its writer writes: a line repeated or
                 // lost, after which every value would be taken in the place of another
};

/// What an own file refused with WrongCount holds and what its writer writes, for the message
/// (Expected 0: not known).
struct TOwnFileCount {
    size_t Found = 0;
    size_t Expected = 0;
    TEV64vmqxcommA1::TCounted What = TEV64vmqxcommA1::TCounted::Lines;
};

/// The fault of an own file whose values are taken by position: WrongCount when it holds another
/// number of them than expected (core's CountCause), else None; count (when given) receives both
/// numbers.
[[nodiscard]] inline TOwnFileFault OwnFileCountFault(size_t found, size_t expected, TOwnFileCount* count = nullptr,
                                                     TEV64vmqxcommA1::TCounted what = TEV64vmqxcommA1::TCounted::Lines)
{
    if (found == expected) return TOwnFileFault::None;
    if (count != nullptr) *count = {found, expected, what};
    return TOwnFileFault::WrongCount;
}

/// The fault of the bytes of an own file, before its values are taken: Empty, Garbled, CutShort
/// (only where the writer ends its last line: lineEnds) or None (the values decide).
[[nodiscard]] inline TOwnFileFault OwnFileBytesFault(std::string_view bytes, bool lineEnds)
{
    if (bytes.empty()) return TOwnFileFault::Empty;
    switch (TEV64vmqxcommA1::TextBytesState(bytes)) {
    case TEV64vmqxcommA1::TTextFileState::Garbled: return TOwnFileFault::Garbled;
    case TEV64vmqxcommA1::TTextFileState::CutShort: return lineEnds ? TOwnFileFault::CutShort : TOwnFileFault::None;
    default: return TOwnFileFault::None;
    }
}

/// Reads the own file at path (letter case resolved) into bytes and judges them as
/// OwnFileBytesFault; Unreadable when it is there but cannot be read.
[[nodiscard]] inline TOwnFileFault OwnFileFault(const std::string& path, bool lineEnds, std::string& bytes)
{
    if (!TEV64vmqxcommA1::ReadWholeFile(path, bytes)) return TOwnFileFault::Unreadable;
    return OwnFileBytesFault(bytes, lineEnds);
}

/// The lines of an own file's bytes (code page) in UTF-8, without their line ends (CR LF or LF);
/// what follows the last line end is a line only when it is not empty.
[[nodiscard]] inline std::vector<std::string> OwnFileLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < bytes.size()) {
        size_t end = bytes.find('\n', from);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(rtl::FromAnsi(line));
        from = end + 1;
    }
    return lines;
}

/// What is wrong, in words; a WrongCount with its counts names both.
[[nodiscard]] inline std::string OwnFileProblem(TOwnFileFault fault, const TOwnFileCount& count = {})
{
    switch (fault) {
    case TOwnFileFault::Unreadable: return "ファイルを開けないか、読み出しに失敗しました。";
    case TOwnFileFault::Empty: return "ファイルが空です。";
    case TOwnFileFault::Garbled:
        return "ファイルがこのプログラムの書いたテキストではありません（ゼロや別のデータで上書きされたか、"
               "別の文字コードで保存されています）。";
    case TOwnFileFault::CutShort: return "ファイルが途中で終わっています（値が足りません）。";
    case TOwnFileFault::BadValue: return "ファイルに数値でない値か、設定にあり得ない値があります。";
    case TOwnFileFault::WrongCount:
        if (count.Expected > 0) return TEV64vmqxcommA1::CountCause(count.Found, count.Expected, count.What) + "。";
        return "ファイルの" + TEV64vmqxcommA1::CountCause(TEV64vmqxcommA1::TCounted::Lines) + "。";
    case TOwnFileFault::None: break;
    }
    return {};
}

/// Moves the damaged file at path aside (rtl::MoveAside), so that the program's next write of it
/// keeps the damaged bytes; an unreadable file (which may be sound and only locked) is left.
/// @return the new path; empty when it was not moved
[[nodiscard]] inline std::string SetOwnFileAside(const std::string& path, TOwnFileFault fault)
{
    if (fault == TOwnFileFault::None || fault == TOwnFileFault::Unreadable) return {};
    return rtl::MoveAside(path);
}

/// The message: "「name」を読めませんでした。", the file's path as installed, what is wrong, what
/// the program does now (consequence), where the damaged file was kept (aside; empty: it stays
/// where it is) and what to do, one per line. A WrongCount names the counts the reader gave.
[[nodiscard]] inline std::string OwnFileMessage(const std::string& path, TOwnFileFault fault,
                                                const std::string& consequence, const std::string& aside,
                                                const TOwnFileCount& count = {})
{
    const std::string installed = TEV64vmqxcommA1::InstalledPath(path);
    const size_t slash = installed.find_last_of('/');
    const std::string name = slash == std::string::npos ? installed : installed.substr(slash + 1);
    // What stands in the way of a file that could not be read: a folder under its name, no read
    // permission, or another failure.
    const rtl::TUnreadable unreadable = fault == TOwnFileFault::Unreadable ? rtl::UnreadableAt(path) : rtl::TUnreadable::None;
    const std::string problem = unreadable == rtl::TUnreadable::Folder || unreadable == rtl::TUnreadable::NoPermission
                                    ? std::string("ファイルを開けません（") + rtl::UnreadableCause(unreadable) + "）。"
                                    : OwnFileProblem(fault, count);
    std::string m = "「" + name + "」を読めませんでした。\r" + installed + "\r" + problem + "\r";
    if (!consequence.empty()) m += consequence + "\r";
    if (fault == TOwnFileFault::Unreadable)
        return m + (unreadable == rtl::TUnreadable::Folder ? rtl::UnreadableAdvice(unreadable)
                                                           : "ファイルの読み取り権限を確かめてください。");
    if (aside.empty())
        return m + "壊れたファイルはそのまま残してあります。設定し直す前に、このファイルを別の場所に移してください。";
    return m + "壊れたファイルは " + TEV64vmqxcommA1::InstalledPath(aside) +
           " として残しました。設定し直すと、新しいファイルが書かれます。";
}

}  // namespace EastAsian
