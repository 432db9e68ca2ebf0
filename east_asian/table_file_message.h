#pragma once
// The message of a table file that the East Asian programs cannot do without (lunar month
// tables, the solar-term table, the Four Pillars text table): which file, what is wrong with it
// in words rather than the runtime's error number, what the program does now and what to do.
#include <cstdint>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"

namespace EastAsian {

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

}  // namespace EastAsian
