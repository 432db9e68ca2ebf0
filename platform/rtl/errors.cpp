#include "platform/rtl/errors.h"

#include <cerrno>

namespace rtl {
namespace {
thread_local int32_t InOutRes = 0;
}  // namespace

const char* IoErrorText(int32_t errorCode) noexcept
{
    switch (errorCode) {
    case ioerr::FileNotFound: return "File not found";
    case ioerr::PathNotFound: return "Path not found";
    case ioerr::TooManyOpenFiles: return "Too many open files";
    case ioerr::AccessDenied: return "File access denied";
    case ioerr::WriteFault: return "Write fault";
    case ioerr::ReadFault: return "Read fault";
    case ioerr::ReadBeyondEnd: return "Read beyond end of file";
    case ioerr::DiskWriteError: return "Disk write error";
    case ioerr::FileNotOpen: return "File not open";
    case ioerr::NotOpenForInput: return "File not open for input";
    case ioerr::NotOpenForOutput: return "File not open for output";
    case ioerr::InvalidNumber: return "Invalid numeric input";
    default: return "I/O error";
    }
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
        std::string message = "I/O error " + std::to_string(errorCode) + ": " + IoErrorText(errorCode);
        if (!path.empty())
            message += " (" + path + ")";
        throw EInOutError(errorCode, message);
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
