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
    // A line that no program name or caption can be makes the whole file no menu: a name with a
    // CR left in it (a file saved with CR CR LF) is no program, and every slot would show the
    // icon of a missing one.
    if (judged) {
        const std::vector<std::string_view> fileLines = TEV64vmqxcommA1::TextLines(bytes);
        for (size_t number = 1; number <= 2 * Slots.size() && number <= fileLines.size(); ++number) {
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
    }
    std::vector<std::string> lines;
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    f.Reset();
    while (lines.size() < 2 * Slots.size() && !f.Eof())
        lines.push_back(f.ReadLn());
    const bool beyond = !f.Eof();  // lines after the 64th, which nothing reads
    f.CloseFile();

    // A hand-made file may end without a line end, and with a program line whose caption was
    // left out; both at once end it in a name cut off.
    size_t taken = lines.size();
    if (judged && !beyond && bytes.back() != '\n' && lines.size() % 2 == 1) {
        read.Fault = TMenuFileFault::CutShort;
        --taken;
    }
    for (size_t i = 0; 2 * i < taken; ++i) {
        Slots[i].fname = lines[2 * i];
        Slots[i].titol = 2 * i + 1 < taken ? lines[2 * i + 1] : std::string();  // at the end: the empty caption
    }
    return read;
}

void MenuWrite(const std::string& FileName, const TMenuSlots& Slots)
{
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    f.RewriteAtomic();
    for (const PTNS& slot : Slots) {
        f.WriteLn(slot.fname);
        f.WriteLn(slot.titol);
    }
    f.CloseFile();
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
        return file + " を読めません（" +
               (read.Cause.empty() ? std::string("空のファイルか、壊れているか、文字コードの違うファイルです") : read.Cause) +
               "）。プログラムのボタンは空のままです。" + again;
    case TMenuFileFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(read.Path) + "プログラムのボタンは空のままです。" +
               TEV64vmqxcommA1::CannotOpenAdvice(read.Path);
    case TMenuFileFault::CutShort:
        return file + " は途中で切れています。切れる前までのボタンを表示します。" + again;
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
