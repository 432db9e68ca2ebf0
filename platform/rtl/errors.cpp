#include "platform/rtl/errors.h"

#include <cerrno>

#include "platform/rtl/io_messages.h"

namespace rtl {
namespace {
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
    default: return "入出力エラーです";
    }
}

const char* IoErrorAdvice(int32_t errorCode) noexcept
{
    switch (errorCode) {
    case ioerr::FileNotFound:
    case ioerr::PathNotFound: return "ファイルやフォルダの場所と名前を確かめてください。";
    case ioerr::TooManyOpenFiles: return "ほかのプログラムを閉じてからやり直してください。";
    case ioerr::AccessDenied: return "ファイルやフォルダの読み書きの権限を確かめてください。";
    case ioerr::WriteFault:
    case ioerr::DiskWriteError: return "ディスクの空き容量と書き込みの権限を確かめてください。";
    case ioerr::ReadFault:
    case ioerr::ReadBeyondEnd:
    case ioerr::InvalidNumber: return "ファイルが壊れていないか確かめてください。";
    default: return "ファイルを確かめてからやり直してください。";
    }
}

std::string IoErrorMessage(int32_t errorCode, const std::string& path)
{
    std::string message = "入出力エラー " + std::to_string(errorCode) + "：" + IoErrorText(errorCode) + "。";
    if (!path.empty())
        message += "\n" + path;
    message += "\n";
    message += IoErrorAdvice(errorCode);
    return message;
}

int32_t IOResult() noexcept
{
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
    default: return ioerr::AccessDenied;
    }
}

}  // namespace rtl
