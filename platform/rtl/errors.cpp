/*
 * Turns the runtime's input/output error codes and caught exceptions into user messages in the
 * programs' words, and keeps the pending error code of unchecked file steps per thread.
 * IoErrorMessage builds a message from a code and a path. For access denied, read fault or
 * too-large codes it first looks at the path with UnreadableAt; when that finds a folder, a
 * missing permission or a size beyond the limit, that cause and its advice replace the code's own
 * text. RaiseIoError either throws EInOutError with this message or records the code in InOutRes,
 * which IOResult reads and clears.
 */
#include "platform/rtl/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <ios>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"

namespace rtl {
namespace {
// Per thread, so a failure of one thread never shows in another's IOResult; zero means nothing is
// pending.
thread_local int32_t InOutRes = 0;
}  // namespace

const char* IoErrorText(int32_t errorCode) noexcept
{
    switch (errorCode) {
    case ioerr::FileNotFound: return "ファイルが見つかりません";
    case ioerr::PathNotFound: return "フォルダが見つかりません";
    case ioerr::TooManyOpenFiles: return "開いているファイルが多すぎます";
    case ioerr::AccessDenied: return "ファイルを使う権限がありません";
    case ioerr::WriteFault: return "書き込みに失敗しました";
    case ioerr::ReadFault: return "読み込みに失敗しました";
    case ioerr::ReadBeyondEnd: return "ファイルが途中で終わっています";
    case ioerr::DiskWriteError: return "ディスクに書き込めません";
    case ioerr::FileNotOpen: return "ファイルが開かれていません";
    case ioerr::NotOpenForInput: return "ファイルが読み込み用に開かれていません";
    case ioerr::NotOpenForOutput: return "ファイルが書き込み用に開かれていません";
    case ioerr::InvalidNumber: return "数値として読めない値があります";
    // These two share their cause texts with the header's constants, so a file refused for its
    // size reads alike here and in UnreadableCause.
    case ioerr::NoSensibleLength: return NoSensibleLengthCause;
    case ioerr::NoSensibleSize: return NoSensibleSizeCause;
    default: return "入出力エラーです";
    }
}

const char* IoErrorAdvice(int32_t errorCode) noexcept
{
    // Several codes share one advice: both missing-path codes, both write failures, and every code
    // of a damaged or oversized file.
    switch (errorCode) {
    case ioerr::FileNotFound:
    case ioerr::PathNotFound: return "ファイルやフォルダの場所と名前を確かめてください。";
    case ioerr::TooManyOpenFiles: return "ほかのプログラムを閉じてからやり直してください。";
    case ioerr::AccessDenied: return "ファイルやフォルダの読み書きの権限を確かめてください。";
    case ioerr::WriteFault:
    case ioerr::DiskWriteError: return "ディスクの空き容量と書き込みの権限を確かめてください。";
    case ioerr::ReadFault:
    case ioerr::ReadBeyondEnd:
    case ioerr::InvalidNumber:
    case ioerr::NoSensibleLength:
    case ioerr::NoSensibleSize: return "ファイルが壊れていないか確かめてください。";
    default: return "ファイルを確かめてからやり直してください。";
    }
}

std::string IoErrorMessage(int32_t errorCode, const std::string& path)
{
    // A file step that could not open or read a file says what is in the way where it is a
    // folder or a file without read permission: "access denied" alone would send the user to
    // the wrong place.
    const TUnreadable unreadable =
        !path.empty() && (errorCode == ioerr::AccessDenied || errorCode == ioerr::ReadFault ||
                          errorCode == ioerr::NoSensibleSize)
            ? UnreadableAt(path)
            : TUnreadable::None;
    // own is true only when the look at the path found a concrete cause. For example, ReadFault on
    // a path that is a folder gives the folder cause and folder advice, while FileNotFound never
    // looks at the path.
    const bool own = unreadable != TUnreadable::None;
    std::string message = "入出力エラー " + std::to_string(errorCode) + "：" +
                          (own ? std::string("ファイルを開けません（") + UnreadableCause(unreadable) + "）"
                               : std::string(IoErrorText(errorCode))) +
                          "。";
    // The path stands on its own line only when one is given; the message always ends with one
    // line of advice.
    if (!path.empty())
        message += "\n" + path;
    message += "\n";
    message += own ? UnreadableAdvice(unreadable) : IoErrorAdvice(errorCode);
    return message;
}

TUnreadable UnreadableOf(bool isFolder, int errnoValue) noexcept
{
    // A folder wins over any errno; errno 0 means nothing in the way, EACCES and EPERM a missing
    // permission, and every other value Other.
    if (isFolder || errnoValue == EISDIR)
        return TUnreadable::Folder;
    switch (errnoValue) {
    case 0: return TUnreadable::None;
    case EACCES:
    case EPERM: return TUnreadable::NoPermission;
    default: return TUnreadable::Other;
    }
}

TUnreadable UnreadableAt(const std::string& path)
{
    const std::string resolved = ResolvePath(path);
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TUnreadable::None : UnreadableOf(false, errno);
    if (S_ISDIR(st.st_mode))
        return TUnreadable::Folder;
    if (!S_ISREG(st.st_mode))
        return TUnreadable::Other;  // a device or a pipe: no file of the suite
    // The size is checked before any open, so a file beyond MaxTextFileBytes is reported as
    // TooLarge even when it is readable.
    if (static_cast<uint64_t>(st.st_size) > MaxTextFileBytes)
        return TUnreadable::TooLarge;
    // The file is opened only to test read permission and is closed at once.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return UnreadableOf(false, errno);
    ::close(fd);
    return TUnreadable::None;
}

const char* UnreadableCause(TUnreadable kind) noexcept
{
    switch (kind) {
    case TUnreadable::None: return "";
    case TUnreadable::Folder: return "ファイルではなくフォルダです";
    case TUnreadable::NoPermission: return "読み取りの権限がありません";
    case TUnreadable::TooLarge: return NoSensibleSizeCause;
    case TUnreadable::Other: break;
    }
    // Other, and any value the switch does not name, fall through to the generic cause.
    return "読み込めません";
}

const char* UnreadableAdvice(TUnreadable kind) noexcept
{
    switch (kind) {
    case TUnreadable::None: return "";
    case TUnreadable::Folder:
        return "その名前のフォルダを別の場所に移すか名前を変えて、ファイルを置き直してください。";
    case TUnreadable::NoPermission: return "ファイルの読み取りの権限を確かめてください。";
    case TUnreadable::TooLarge: return "別のファイルが置かれていないか確かめてください。";
    case TUnreadable::Other: break;
    }
    return "ファイルを確かめてからやり直してください。";
}

namespace {

/// True when the text holds a character beyond ASCII: a text of the suite, not the library's.
bool HoldsOwnText(const char* text)
{
    for (const char* c = text; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80)
            return true;
    return false;
}

/// The cause of an error code of the system, in the words of the programs' messages.
std::string SystemCause(const std::error_code& code)
{
    // Codes of other categories, such as the iostream category, are not errno values and get a
    // generic cause.
    if (code.category() != std::system_category() && code.category() != std::generic_category())
        return "読み書きできません";
    switch (code.value()) {
    case ENOENT: return "見つかりません";
    case ENOSPC: return "ディスクに空きがありません";
    // A value of 0 is read as EIO, so a failure without a code still names a cause instead of
    // None's empty text; EACCES gives the permission cause, EISDIR the folder cause.
    default: return UnreadableCause(UnreadableOf(false, code.value() == 0 ? EIO : code.value()));
    }
}

std::string SystemAdvice(const std::error_code& code)
{
    if (code.category() != std::system_category() && code.category() != std::generic_category())
        return UnreadableAdvice(TUnreadable::Other);
    switch (code.value()) {
    case ENOENT: return IoErrorAdvice(ioerr::FileNotFound);
    case ENOSPC: return IoErrorAdvice(ioerr::DiskWriteError);
    default: return UnreadableAdvice(UnreadableOf(false, code.value() == 0 ? EIO : code.value()));
    }
}

}  // namespace

std::string ExceptionText(const std::exception& e)
{
    // An EInOutError, or any text already holding non-ASCII characters, is taken as a finished
    // message and passed on unchanged.
    if (dynamic_cast<const EInOutError*>(&e) != nullptr || HoldsOwnText(e.what()))
        return e.what();
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
        std::string text = "ファイル";
        if (!fs->path1().empty())
            text += " " + fs->path1().string();
        return text + " を扱えません（" + SystemCause(fs->code()) + "）。\n" + SystemAdvice(fs->code());
    }
    if (const auto* io = dynamic_cast<const std::ios_base::failure*>(&e))
        return "ファイルを読み書きできませんでした（" + SystemCause(io->code()) + "）。\n" + SystemAdvice(io->code());
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return std::string("メモリが足りません。\n") + IoErrorAdvice(ioerr::TooManyOpenFiles);
    return "原因のわからないエラーが起きました。\n操作をやり直してください。";
}

int32_t IOResult() noexcept
{
    // Reading clears the code, so a second call returns 0 until another unchecked step fails.
    const int32_t r = InOutRes;
    InOutRes = 0;
    return r;
}

bool IoErrorPending() noexcept
{
    return InOutRes != 0;
}

void RaiseIoError(TIoMode mode, int32_t errorCode, const std::string& path)
{
    if (mode == TIoMode::Checked) {
        throw EInOutError(errorCode, IoErrorMessage(errorCode, path));
    }
    // Only the first unchecked failure is kept; later ones leave it as it is until IOResult clears
    // it.
    if (InOutRes == 0)
        InOutRes = errorCode;
}

int32_t IoCodeFromErrno(int errnoValue) noexcept
{
    switch (errnoValue) {
    case ENOENT: return ioerr::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioerr::PathNotFound;
    case EMFILE:
    case ENFILE: return ioerr::TooManyOpenFiles;
    // Every errno not listed, EACCES among them, maps to AccessDenied (5).
    default: return ioerr::AccessDenied;
    }
}

}  // namespace rtl
