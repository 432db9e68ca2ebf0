/*
 * Reads a birth-data file, native or CSV as chosen by its name, into the shared BornDataS array,
 * with maxnatnumber as the count and -1 meaning no usable file. It also records problems, damage
 * and read-only state, and writes those records back. NatalDataWrite depends on the state left by
 * the last read: it refuses when nothing usable was read or when problems made the data read-only.
 * Before writing, it checks every record and sets a damaged file aside, then replaces the file
 * atomically. File creation, renaming and deletion validate names with NatalFileNameProblem and
 * report through an out parameter or through NatalDataWriteMessage.
 */
#include "dialogs/birthdata/maintenance_files.h"

#include <algorithm>
#include <cerrno>

#include "dialogs/birthdata/selection_state.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/codepage.h"
#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC2 {

using TEV64vmqxcommA1::NatalDataRecord;

// NatalDataWrite and NatalDataDeleteFile clear this message at their start and fill it only when
// they fail.
std::string NatalDataWriteMessage;

namespace {

using TEV64vmqxcommC1::BornDataS;
using TEV64vmqxcommC1::NatalDataMax;

void Unreadable()
{
    // A count of -1 makes NatalDataWrite refuse with NatalWriteNoFile. The first record's name
    // carries the not-data text.
    maxnatnumber = -1;
    BornDataS[0].Dnam = NotNatalDataText;
}

bool TextPartShape(const std::string& text)
{
    // The text part after the four numbers must start with a blank and a quote, and must contain a
    // quote-comma-quote separator.
    return text.size() >= 2 && text[0] == ' ' && text[1] == '"' && text.find("\",\"") != std::string::npos;
}

void ReadInto(const std::string& FileName, bool csv)
{
    // State from any earlier file is dropped first, so a failed read never leaves the old records'
    // problems or damage behind.
    NatalDataReadOnly = false;
    NatalDataProblems.clear();
    NatalDataDamage = {};
    if (!rtl::FileExists(FileName)) {
        Unreadable();
        return;
    }
    TEV64vmqxcommC1::TNatalFileContent content;
    try {
        // A read error arrives as an exception and is recorded as Unreadable damage with the
        // installed path.
        content = TEV64vmqxcommC1::NatalFileParse(FileName, TEV64vmqxcommA1::vmqxBaseSettei.ddu, csv);
    } catch (const rtl::EInOutError&) {
        NatalDataDamage.Fault = TEV64vmqxcommC1::TNatalFileFault::Unreadable;
        NatalDataDamage.Path = TEV64vmqxcommA1::InstalledPath(FileName);
        Unreadable();
        return;
    }
    // Damage is stored before the checks below, so it survives even when the file is then
    // rejected.
    NatalDataDamage = TEV64vmqxcommC1::NatalFileDamageOf(content, FileName);
    // A sound file that fails the strict check is no birth-data file of the window's.
    if (!content.Readable ||
        (content.Fault == TEV64vmqxcommC1::TNatalFileFault::None &&
         !NatalDataFileCheck(rtl::ExtractFilePath(FileName), rtl::ExtractFileName(FileName)))) {
        Unreadable();
        return;
    }
    // At most NatalDataMax records are taken, and maxnatnumber becomes the count that
    // NatalRecordsInto returns.
    maxnatnumber = TEV64vmqxcommC1::NatalRecordsInto(content.Records,
                                                     std::span(BornDataS).first(TEV64vmqxcommC1::NatalDataMax));
    NatalDataProblems = std::move(content.Problems);
    // Any problem makes the data read-only, and NatalDataWrite then refuses with
    // NatalWriteReadOnly.
    NatalDataReadOnly = !NatalDataProblems.empty();
}

/// Before the file at path is written anew: one there that is damaged (NatalBytesParse finds a
/// fault) is renamed beside itself, so that the new file does not take the place of its bytes.
/// @return false when it is damaged and could not be renamed
bool SetDamagedFileAside(const std::string& path, bool csv)
{
    if (!rtl::FileExists(path))
        return true;
    // Starting from Unreadable means a file that throws while parsing counts as damaged and is set
    // aside.
    TEV64vmqxcommC1::TNatalFileFault fault = TEV64vmqxcommC1::TNatalFileFault::Unreadable;
    try {
        fault = TEV64vmqxcommC1::NatalFileParse(path, TEV64vmqxcommA1::vmqxBaseSettei.ddu, csv).Fault;
    } catch (const rtl::EInOutError&) {
    }
    if (fault == TEV64vmqxcommC1::TNatalFileFault::None)
        return true;
    // An empty result from MoveAside means the rename failed, and that holds the write back.
    return !rtl::MoveAside(rtl::ResolvePath(path)).empty();
}

bool IsDotName(const std::string& name)
{
    return name == "." || name == "..";
}

}  // namespace

bool NatalDataFileCheck(const std::string& Directory, const std::string& FileName)
{
    const std::string path = rtl::IncludeTrailingSlash(Directory) + FileName;
    if (!rtl::FileExists(path))
        return false;
    rtl::TTextFile f(path, rtl::TIoMode::Checked);
    try {
        f.Reset();
        // For a CSV name, one readable line is enough to pass.
        if (TEV64vmqxcommC1::IsNatalCsvName(FileName)) {
            (void)f.ReadLn();
            f.CloseFile();
            return true;
        }
        const int32_t count = f.ReadInt();
        // A count of 0 passes, which is the "0" line written by NatalDataNewFile. A negative count
        // fails without reading further.
        if (count == 0 || count < 0) {
            f.CloseFile();
            return count == 0;
        }
        (void)f.ReadLn();
        // After a positive count, only the first record is checked: four numbers, then a text part
        // of the expected shape.
        for (int k = 0; k < 4; ++k)
            (void)f.ReadFloat();
        const std::string text = f.ReadLn();
        f.CloseFile();
        return TextPartShape(text);
    } catch (const rtl::EInOutError&) {
        return false;
    }
}

void NatalDataRead(const std::string& Directory, const std::string& FileName)
{
    NatalDataReadOnly = false;
    NatalDataProblems.clear();
    NatalDataDamage = {};
    const std::string path = rtl::IncludeTrailingSlash(Directory) + FileName;
    // A missing file only sets -1, without the not-data name that ReadInto's rejection writes.
    if (!rtl::FileExists(path)) {
        maxnatnumber = -1;
        return;
    }
    if (TEV64vmqxcommC1::IsNatalCsvName(FileName))
        NatalDataReadCSV(path);
    else
        NatalDataReadNAT(path);
}

void NatalDataReadNAT(const std::string& FileName)
{
    ReadInto(FileName, false);
}

void NatalDataReadCSV(const std::string& FileName)
{
    ReadInto(FileName, true);
}

int32_t NatalDataWrite(const std::string& FileName)
{
    NatalDataWriteMessage.clear();
    // The checks run in this order, so a file that was never read reports NoFile even when it is
    // also read-only.
    if (maxnatnumber < 0) {
        NatalDataWriteMessage = "出生データファイルが読み込まれていないため、書き込みません。";
        return NatalWriteNoFile;
    }
    if (NatalDataReadOnly) {
        NatalDataWriteMessage = NatalDataReadOnlyText();
        return NatalWriteReadOnly;
    }
    if (maxnatnumber > NatalDataMax) {
        NatalDataWriteMessage = "1つのファイルに入れられるのは10000件までです。";
        return NatalWriteTooMany;
    }
    const std::string path = UseNatalDataDir + FileName;
    const bool csv = TEV64vmqxcommC1::IsNatalCsvName(FileName);
    const double ddu = TEV64vmqxcommA1::vmqxBaseSettei.ddu;
    // The native file starts with its count; a CSV file without records holds the new-file
    // command's "0", so that no file of ours is ever empty (an empty one is told as damaged).
    std::string bytes;
    if (!csv || maxnatnumber == 0)
        bytes = std::to_string(maxnatnumber) + "\r\n";
    // The whole content is built before the disk is touched, so a bad record leaves the existing
    // file as it is. The message numbers records from 1.
    for (int32_t i = 0; i < maxnatnumber; ++i) {
        const NatalDataRecord& r = BornDataS[i];
        const std::string why = TEV64vmqxcommC1::NatalRecordProblem(r, csv, ddu);
        if (!why.empty()) {
            NatalDataWriteMessage = std::to_string(i + 1) + "件目「" + r.Dnam + "」: " + why;
            return NatalWriteBadRecord;
        }
        bytes += rtl::ToAnsi(csv ? TEV64vmqxcommC1::NatalLineCsv(r, ddu) : TEV64vmqxcommC1::NatalLineNative(r, ddu));
        bytes += "\r\n";
    }
    NatalDataTempCeck(path);
    // The new bytes are written only once a damaged file is out of the way.
    if (!SetDamagedFileAside(path, csv)) {
        NatalDataWriteMessage = "出生データファイル " + TEV64vmqxcommA1::InstalledPath(path) +
                                " は読めないファイルのまま名前を変えられなかったため、書き込みませんでした。"
                                "元のファイルはそのまま残します。フォルダーの書き込みの権限を確かめてください。";
        return NatalWriteHeldBack;
    }
    rtl::TUnwritable why = rtl::TUnwritable::None;
    // WriteFileAtomic returns 0 on success. Otherwise, why names the cause that UnwritableDetail
    // puts into words.
    if (rtl::WriteFileAtomic(path, bytes, &why) == 0) return NatalWriteDone;
    NatalDataWriteMessage = rtl::UnwritableDetail(path, why);
    return NatalWriteIoError;
}

std::string NatalFileNameProblem(const std::string& name)
{
    // A name of blanks alone counts as empty. The checks run in order, and only the first failing
    // one is reported.
    if (rtl::TrimView(name).empty())
        return "ファイル名を入力してください。";
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "ファイル名にフォルダーの区切り（/ や \\）は使えません。";
    if (IsDotName(name))
        return "「.」や「..」はファイル名に使えません。";
    // A leading dot would hide the file from NatalFileScan's list.
    if (name[0] == '.')
        return "「.」で始まるファイルは一覧に出ないため、その名前は使えません。";
    // Bytes below 0x20 and 0x7F are refused, while bytes of 0x80 and above are allowed.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "ファイル名に制御文字は使えません。";
    // The length is counted in code-page bytes, the same 255 cap that NatalFileWidths uses.
    if (rtl::AnsiLength(name) > 255)
        return "ファイル名が長すぎます。";
    return {};
}

std::string NameTakenText(const std::string& path, const std::string& fileTaken)
{
    // (a folder is no file: it is called what it is)
    const std::string taken = rtl::DirectoryExists(path) ? std::string("同じ名前のフォルダがあります") : fileTaken;
    // The chosen text is followed by the shown path on its own line.
    return taken + "\n" + rtl::ShownPath(path);
}

int32_t NatalDataNewFile(const std::string& folder, const std::string& name, std::string& message)
{
    message = NatalFileNameProblem(name);
    if (!message.empty())
        return NatalFileBadName;
    const std::string path = rtl::IncludeTrailingSlash(folder) + name;
    // A folder with that name blocks creation as well. Message stays empty here, since the name
    // itself passed.
    if (rtl::FileExists(path) || rtl::DirectoryExists(path))
        return NatalFileExists;
    rtl::TUnwritable why = rtl::TUnwritable::None;
    // The new file holds only "0", which NatalDataFileCheck accepts as a native file with no
    // records. A write failure is thrown instead of returned.
    if (const int32_t code = rtl::WriteFileAtomic(path, "0\r\n", &why); code != 0)
        throw rtl::EInOutError(code, "新しい出生データファイルを作れませんでした。\n" + rtl::UnwritableDetail(path, why));
    return NatalFileDone;
}

int32_t NatalDataRenameFile(const std::string& folder, const std::string& oldName,
                            const std::string& newName, std::string& message)
{
    message = NatalFileNameProblem(newName);
    if (!message.empty())
        return NatalFileBadName;
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    // A taken new name is reported before checking that the old file still exists.
    if (rtl::FileExists(dir + newName) || rtl::DirectoryExists(dir + newName))
        return NatalFileExists;
    if (!rtl::FileExists(dir + oldName)) {
        message = "出生データファイル " + TEV64vmqxcommA1::InstalledPath(dir + oldName) +
                  " が見つかりません（ほかのプログラムが名前を変えたか削除しました）。";
        return NatalFileFailed;
    }
    // On failure, errno from the move together with the new path decides the reason given.
    if (rtl::MoveFile(dir + oldName, dir + newName))
        return NatalFileDone;
    // (the file keeps its name; what stood in the way is of its folder)
    message = rtl::UnwritableDetail(dir + oldName, rtl::UnwritableOf(errno, dir + newName));
    return NatalFileFailed;
}

int32_t NatalDataDeleteFile(const std::string& folder, const std::string& name)
{
    const std::string path = rtl::IncludeTrailingSlash(folder) + name;
    NatalDataWriteMessage.clear();
    if (!rtl::FileExists(path)) {
        NatalDataWriteMessage = "出生データファイル " + TEV64vmqxcommA1::InstalledPath(path) +
                                " が見つかりません（ほかのプログラムが名前を変えたか削除しました）。";
        return NatalFileFailed;
    }
    NatalDataTempCeck(path);
    if (rtl::DeleteFile(path))
        return NatalFileDone;
    const rtl::TUnwritable why = rtl::UnwritableOf(errno, path);
    NatalDataWriteMessage = "出生データファイルを削除できませんでした。\n" +
                            rtl::UnwritableDetail(path, why == rtl::TUnwritable::ReadOnlyFile ? rtl::TUnwritable::Other : why);
    return NatalFileFailed;
}

}  // namespace TEV64vmqxcommC2
