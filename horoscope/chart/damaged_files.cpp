/*
 * Sorts the bytes of the program's text files into damage kinds and turns each kind into message
 * text. CheckSabianFile uses these steps in order: read the whole file, judge its bytes with
 * TextDamage, then check its line count. It throws rtl::EInOutError with the program's message at
 * the first fault it finds.
 */
#include "horoscope/chart/damaged_files.h"

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"

namespace TEV64nptKZ001chartnpt {

namespace A1 = TEV64vmqxcommA1;

TTextDamage TextDamage(std::string_view bytes)
{
    // The checks run in order: an empty file never reaches TextBytesState, and an overlong line is
    // reported ahead of garbled bytes.
    if (bytes.empty()) return TTextDamage::Empty;
    if (A1::HoldsLineOfNoSensibleLength(bytes)) return TTextDamage::NoSensibleLength;
    switch (A1::TextBytesState(bytes)) {
    case A1::TTextFileState::Garbled: return TTextDamage::NotText;
    case A1::TTextFileState::CutShort: return TTextDamage::CutShort;
    default: return TTextDamage::None;
    }
}

int32_t ReadWholeFile(const std::string& path, std::string& bytes)
{
    // Checking existence first keeps a missing file (FileNotFound) apart from one that cannot be
    // read (AccessDenied).
    if (!rtl::FileExists(path)) return rtl::ioerr::FileNotFound;
    return A1::ReadWholeFile(path, bytes) ? 0 : rtl::ioerr::AccessDenied;
}

std::string TextDamageReason(TTextDamage damage)
{
    switch (damage) {
    case TTextDamage::None: return {};
    case TTextDamage::Empty: return A1::EmptyFileCause;
    case TTextDamage::NotText: return A1::GarbledFileCause;
    case TTextDamage::CutShort: return A1::CutShortFileCause;
    case TTextDamage::Format: return "形式の違うファイルです";
    case TTextDamage::BadValue: return "読めない値か、あり得ない値があります";
    case TTextDamage::WrongCount: return A1::CountCause(A1::TCounted::Lines);
    case TTextDamage::NoSensibleLength: return rtl::NoSensibleLengthCause;
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

std::string SabianFileDamagedText(const std::string& path, TTextDamage damage)
{
    return "サビアンのファイル " + path + " を読めません（" + TextDamageReason(damage) + "）。" + ReinstallAdvice;
}

void CheckSabianFile(const std::string& path)
{
    std::string bytes;
    // A missing or unreadable file returns quietly and leaves the report to the file's reader.
    if (ReadWholeFile(path, bytes) != 0) return;
    if (const TTextDamage damage = TextDamage(bytes); damage != TTextDamage::None)
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber, SabianFileDamagedText(path, damage));
    // The texts are taken by their place, eight lines a degree: a line repeated or lost would
    // show every later degree's image at another degree.
    if (const std::string cause = A1::LineCountCause(bytes, SabianFileLines); !cause.empty())
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber,
                               "サビアンのファイル " + path + " を読めません（" + cause + "）。" + ReinstallAdvice);
}

std::string KeptAsideText(const std::string& aside)
{
    if (aside.empty()) return "元のファイルは名前を変えられなかったので、そのまま残しました。";
    return "元のファイルは " + aside + " に名前を変えて残しました。";
}

}  // namespace TEV64nptKZ001chartnpt
