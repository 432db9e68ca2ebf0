#include "menu/menu_file.h"

#include <string_view>
#include <vector>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxvmq {

TMenuFileRead MenuRead(const std::string& FileName, TMenuSlots& Slots)
{
    TMenuFileRead read;
    read.Path = TEV64vmqxcommA1::InstalledPath(FileName);
    if (!rtl::FileExists(FileName) && !TEV64vmqxcommA1::IsTakenByOther(FileName)) {
        read.Fault = TMenuFileFault::Missing;
        return read;
    }
    if (rtl::UnreadableAt(read.Path) != rtl::TUnreadable::None) {
        read.Fault = TMenuFileFault::Unreadable;
        return read;
    }
    // The bytes are judged first (a failure to read them is left to the checked read below, which
    // raises it): nothing of a file of no text may reach a button.
    std::string bytes;
    const bool judged = TEV64vmqxcommA1::ReadWholeFile(FileName, bytes);
    if (judged && (bytes.empty() || TEV64vmqxcommA1::IsGarbledText(bytes))) {
        read.Fault = TMenuFileFault::NoText;
        read.Cause = TEV64vmqxcommA1::TextDamageCause(bytes);
        return read;
    }
    if (judged) {
        // A line that no program name or caption can be makes the whole file no menu: a name with
        // a CR left in it (a file saved with CR CR LF) is no program, and every slot would show
        // the icon of a missing one.
        const std::vector<std::string_view> fileLines = TEV64vmqxcommA1::TextLines(bytes);
        for (size_t number = 1; number <= MenuFileLines && number <= fileLines.size(); ++number) {
            const std::string_view line = fileLines[number - 1];
            if (TEV64vmqxcommA1::IsBadShortLine(line)) {
                read.Fault = TMenuFileFault::BadLine;
                read.Cause = std::to_string(number) +
                             (line.size() > TEV64vmqxcommA1::MaxShortLineBytes
                                  ? " 行目が長すぎます。プログラム名や表示名ではありません"
                                  : " 行目に改行の文字が残っています。行末が CR CR LF で保存されたファイルです");
                return read;
            }
        }
        // The values are taken by their place: a line repeated or lost would put every later
        // caption on another program, which no single line shows, so a file of another number of
        // lines is refused whole. A hand-made file may end without a line end; a file of fewer
        // lines that does was cut off.
        if (fileLines.size() < MenuFileLines && bytes.back() != '\n') {
            read.Fault = TMenuFileFault::CutShort;
            return read;
        }
        if (fileLines.size() != MenuFileLines) {
            read.Fault = TMenuFileFault::WrongCount;
            read.Cause = TEV64vmqxcommA1::CountCause(fileLines.size(), MenuFileLines, TEV64vmqxcommA1::TCounted::Lines);
            return read;
        }
    }
    std::vector<std::string> lines;
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    f.Reset();
    while (lines.size() < MenuFileLines && !f.Eof())
        lines.push_back(f.ReadLn());
    f.CloseFile();
    lines.resize(MenuFileLines);
    for (size_t i = 0; i < Slots.size(); ++i)
        Slots[i] = {lines[2 * i + 1], lines[2 * i]};
    return read;
}

void MenuWrite(const std::string& FileName, const TMenuSlots& Slots)
{
    std::vector<std::string> lines;
    for (const PTNS& slot : Slots) {
        lines.push_back(slot.fname);
        lines.push_back(slot.titol);
    }
    (void)rtl::WriteAllLinesAtomic(FileName, lines, rtl::TIoMode::Checked);
}

bool MenuWriteKeepingDamaged(const std::string& FileName, const TMenuSlots& Slots, bool& damaged)
{
    if (damaged) {
        if (rtl::FileExists(FileName) && rtl::MoveAside(FileName).empty())
            return false;
        damaged = false;
    }
    MenuWrite(FileName, Slots);
    return true;
}

std::string MenuFileFaultText(const TMenuFileRead& read, const std::string& editModeLabel)
{
    const std::string file = "メニューファイル " + read.Path;
    const std::string again = "「" + editModeLabel +
                              "」にチェックを入れてボタンを押し、プログラムを登録し直してください。その時に元のファイルは " +
                              read.Path + ".unreadable の名前で残します。";
    switch (read.Fault) {
    case TMenuFileFault::None:
    case TMenuFileFault::Missing:
        return {};
    case TMenuFileFault::NoText:
    case TMenuFileFault::BadLine:
    case TMenuFileFault::WrongCount:
        return file + " を読めません（" +
               (read.Cause.empty() ? std::string("空のファイルか、壊れているか、文字コードの違うファイルです") : read.Cause) +
               "）。プログラムのボタンは空のままです。" + again;
    case TMenuFileFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(read.Path) + "プログラムのボタンは空のままです。" +
               TEV64vmqxcommA1::CannotOpenAdvice(read.Path);
    case TMenuFileFault::CutShort:
        return file + " は途中で切れています。プログラムのボタンは空のままです。" + again;
    }
    return {};
}

std::string MenuFileKeptText(const std::string& path)
{
    return "メニューファイル " + path +
           " は読めないファイルですが、別の名前に変えて残すことができないため、書き換えませんでした。"
           "フォルダーの書き込みの権限を確かめてください。ボタンの変更はこのメニューを閉じるまでの間だけ有効です。";
}

}  // namespace TEV64vmqxvmq
