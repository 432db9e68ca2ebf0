#include "horoscope/chart/damaged_files.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/language.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ001chartnpt {

TTextDamage TextDamage(std::string_view bytes) noexcept
{
    if (bytes.empty()) return TTextDamage::Empty;
    // UTF-16 in either byte order, and UTF-8, as editors mark them; the files are in the code page.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xEF\xBB\xBF"))
        return TTextDamage::NotText;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // No double-byte character of the code pages in use has a byte below 0x40 in it, so every
        // such control byte is one of its own: in a text of lines, only tab, CR and LF are.
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F) return TTextDamage::NotText;
    }
    if (bytes.back() != '\n') return TTextDamage::CutShort;
    return TTextDamage::None;
}

int32_t ReadWholeFile(const std::string& path, std::string& bytes)
{
    if (!rtl::FileExists(path)) return rtl::ioerr::FileNotFound;
    std::ifstream in(rtl::ResolvePath(path), std::ios::binary);
    if (!in) return rtl::ioerr::AccessDenied;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return rtl::ioerr::ReadFault;
    bytes = std::move(data);
    return 0;
}

std::string TextDamageReason(TTextDamage damage)
{
    switch (damage) {
    case TTextDamage::None: return {};
    case TTextDamage::Empty: return "空のファイルです";
    case TTextDamage::NotText: return "文字のファイルではありません。UTF-16 など別の形式で保存されたか、壊れています";
    case TTextDamage::CutShort: return "途中で切れています";
    case TTextDamage::Format: return "形式の違うファイルです";
    case TTextDamage::BadValue: return "読めない値か、あり得ない値があります";
    }
    return {};
}

TTextDamage LanguageFileDamage(const std::string& path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0) return TTextDamage::None;
    const TTextDamage damage = TextDamage(bytes);
    if (damage != TTextDamage::None) return damage;
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    (void)rtl::IOResult();  // a read that fails now is the reader's to report
    TEV64vmqxcommA1::LanguageDataString scratch;
    for (const std::string& line : lines)
        if (TEV64vmqxcommA1::ApplyLanguageLine(line, scratch)) return TTextDamage::None;
    return TTextDamage::Format;
}

std::string LanguageFileDamagedText(const std::string& path, TTextDamage damage)
{
    return "言語ファイル " + path + " を読めません（" + TextDamageReason(damage) +
           "）。メニューや表示の文字は、決まった日本語のもののほかは出ません。" + ReinstallAdvice;
}

std::string SabianFileDamagedText(const std::string& path, TTextDamage damage)
{
    return "サビアンのファイル " + path + " を読めません（" + TextDamageReason(damage) + "）。" + ReinstallAdvice;
}

void CheckSabianFile(const std::string& path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0) return;
    if (const TTextDamage damage = TextDamage(bytes); damage != TTextDamage::None)
        throw rtl::EInOutError(rtl::ioerr::InvalidNumber, SabianFileDamagedText(path, damage));
}

std::string KeptAsideText(const std::string& aside)
{
    if (aside.empty()) return "元のファイルは名前を変えられなかったので、そのまま残しました。";
    return "元のファイルは " + aside + " に名前を変えて残しました。";
}

}  // namespace TEV64nptKZ001chartnpt
