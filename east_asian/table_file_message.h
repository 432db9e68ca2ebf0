#pragma once
// The message of a table file that the East Asian programs cannot do without (lunar month
// tables, the solar-term table, the Four Pillars text table): which file, what is wrong with it
// in words rather than the runtime's error number, what the program does now and what to do.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"

namespace EastAsian {

/// A table file refused by the suite's one rule for its text files (empty, no text of the code
/// page, saved in another encoding, a line no writer of the table writes) rather than by a
/// runtime step: it carries the problem in words.
class ETableFileDamage : public rtl::EInOutError {
public:
    ETableFileDamage(std::string problem, const std::string& path)
        : rtl::EInOutError(rtl::ioerr::InvalidNumber, path + "\n" + problem), Problem(std::move(problem)) {}
    std::string Problem;  // one sentence, ending in "。"
};

/// The bytes of a table file that ships with the suite, held to the one rule of core before a
/// value is taken: a file that is not there or cannot be read raises rtl::EInOutError (2, 5), one
/// that is empty or no text of the code page (zeros, random bytes, UTF-16, UTF-8 where the code
/// page is another) ETableFileDamage naming it. A last line without its line end is refused as cut
/// short only where the writer ends every line (lineEnds); else the count of values decides.
[[nodiscard]] inline std::string TableFileBytes(const std::string& path, bool lineEnds)
{
    namespace A1 = TEV64vmqxcommA1;
    std::string bytes;
    switch (A1::TextFileState(path, bytes)) {
    case A1::TTextFileState::Missing:
        throw rtl::EInOutError(rtl::ioerr::FileNotFound, rtl::IoErrorMessage(rtl::ioerr::FileNotFound, path));
    case A1::TTextFileState::Unreadable:
        throw rtl::EInOutError(rtl::ioerr::AccessDenied, rtl::IoErrorMessage(rtl::ioerr::AccessDenied, path));
    case A1::TTextFileState::Garbled:
        throw ETableFileDamage(A1::GarbledCause(bytes) + "。", path);
    case A1::TTextFileState::CutShort:
        if (A1::IsGarbledText(bytes))  // half a double-byte character at the end: cut short inside a line
            throw ETableFileDamage("ファイルが途中で終わっています（最後の文字が切れています）。", path);
        if (lineEnds) throw ETableFileDamage("ファイルが途中で終わっています（最後の行に行末がありません）。", path);
        break;
    case A1::TTextFileState::Sound: break;
    }
    if (bytes.empty()) throw ETableFileDamage("ファイルが空です。", path);
    return bytes;
}

/// The lines of a table file's bytes, without their line ends (LF, or CR LF), as the code-page
/// bytes; what follows the last line end is a line only when it is not empty.
[[nodiscard]] inline std::vector<std::string_view> TableFileLines(std::string_view bytes)
{
    return TEV64vmqxcommA1::TextLines(bytes);
}

/// Raises ETableFileDamage for line number (1-based) of a table of text lines that no writer of
/// the table writes: a CR kept in it (a file saved with CR CR LF) or a line longer than any text
/// of the table.
inline void CheckTableTextLine(std::string_view line, size_t number, const std::string& path)
{
    if (!TEV64vmqxcommA1::IsBadShortLine(line)) return;
    throw ETableFileDamage(line.size() > TEV64vmqxcommA1::MaxShortLineBytes
                               ? std::to_string(number) + " 行目が長すぎます（表の文ではありません）。"
                               : std::to_string(number) +
                                     " 行目に改行の文字が残っています（行末が CR CR LF で保存されたファイルです）。",
                           path);
}

/// What an input/output error code of the runtime means for a table file that ships with the
/// suite: 2 and 3 missing, 5 not allowed, 100 cut short, 106 a value that is no number or no
/// value of the table, anything else unreadable or damaged.
[[nodiscard]] inline std::string TableFileProblem(int32_t ioCode)
{
    switch (ioCode) {
    case rtl::ioerr::FileNotFound:
    case rtl::ioerr::PathNotFound: return "ファイルがありません。";
    case rtl::ioerr::AccessDenied: return "ファイルを読む権限がありません。";
    case rtl::ioerr::ReadBeyondEnd: return "ファイルが途中で終わっています（値が足りません）。";
    case rtl::ioerr::InvalidNumber: return "ファイルに数値でない値か、表にあり得ない値があります。";
    default: return "ファイルが壊れているか、読み出しに失敗しました。";
    }
}

/// The problem in words of a failed read of a table file: the cause of ETableFileDamage, else
/// TableFileProblem of its code.
[[nodiscard]] inline std::string TableFileProblem(const rtl::EInOutError& e)
{
    if (const auto* damage = dynamic_cast<const ETableFileDamage*>(&e)) return damage->Problem;
    return TableFileProblem(e.ErrorCode);
}

/// What the user can do about it.
[[nodiscard]] inline std::string TableFileRemedy(int32_t ioCode)
{
    return ioCode == rtl::ioerr::AccessDenied
               ? "ファイルの読み取り権限を確かめてください。"
               : "インストールしたときのファイルをシステムデータのフォルダに入れ直すか、スイートを入れ直してください。";
}

/// The whole message: "「name」を読めませんでした。" with the path, the problem, the consequence
/// (what the program does without the table) and the remedy, one per line.
[[nodiscard]] inline std::string TableFileMessage(const std::string& name, const std::string& path, int32_t ioCode,
                                                  const std::string& consequence)
{
    // A folder under the table's name is refused at the open like a file without permission: say
    // which of the two it is.
    const bool folder = ioCode == rtl::ioerr::AccessDenied && rtl::UnreadableAt(path) == rtl::TUnreadable::Folder;
    const std::string problem =
        folder ? std::string("ファイルを開けません（") + rtl::UnreadableCause(rtl::TUnreadable::Folder) + "）。"
               : TableFileProblem(ioCode);
    std::string m = "「" + name + "」を読めませんでした。\r" + path + "\r" + problem + "\r";
    if (!consequence.empty()) m += consequence + "\r";
    return m + (folder ? std::string(rtl::UnreadableAdvice(rtl::TUnreadable::Folder)) : TableFileRemedy(ioCode));
}

/// As TableFileMessage for the failure e of a read (the cause of ETableFileDamage in its words).
[[nodiscard]] inline std::string TableFileMessage(const std::string& name, const std::string& path,
                                                  const rtl::EInOutError& e, const std::string& consequence)
{
    std::string m = "「" + name + "」を読めませんでした。\r" + path + "\r" + TableFileProblem(e) + "\r";
    if (!consequence.empty()) m += consequence + "\r";
    return m + TableFileRemedy(e.ErrorCode);
}

}  // namespace EastAsian
