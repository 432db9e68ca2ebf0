#include "horoscope/settings/keyed_lines.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "core/text_file_check.h"
#include "platform/rtl/textfile.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ701settei {

namespace {

// The runtime's text reads treat every control character and the blank as a separator.
bool IsSeparator(char c) noexcept { return static_cast<unsigned char>(c) <= ' '; }
bool IsLineEnd(char c) noexcept { return c == '\n' || c == '\r'; }
}  // namespace

std::string TKeyedReader::ReadKey()
{
    if (Eof()) return {};
    const size_t start = Pos;
    while (Pos < Bytes.size() && Pos - start < KeyedKeyLength && !IsLineEnd(Bytes[Pos])) ++Pos;
    return Bytes.substr(start, Pos - start);
}

bool TKeyedReader::ReadToken(std::string_view& token)
{
    if (Error != 0) return false;
    // A value is looked for on the current line only: a line with too few values ends its key
    // there and leaves the missing values as they were (the next line keeps its own key).
    while (Pos < Bytes.size() && IsSeparator(Bytes[Pos]) && !IsLineEnd(Bytes[Pos])) ++Pos;
    if (Pos >= Bytes.size() || IsLineEnd(Bytes[Pos])) return false;
    const size_t start = Pos;
    while (Pos < Bytes.size() && !IsSeparator(Bytes[Pos])) ++Pos;
    // The writers end every line with CR LF: a CR of its own right after a value (a line cut in
    // two, or CR CR LF) would end the key's line there and leave its other values as they were
    // without a word, so the value is not read whole.
    if (Pos < Bytes.size() && Bytes[Pos] == '\r' && (Pos + 1 >= Bytes.size() || Bytes[Pos + 1] != '\n')) {
        Error = rtl::ioerr::InvalidNumber;
        return false;
    }
    token = std::string_view(Bytes).substr(start, Pos - start);
    return true;
}

bool TKeyedReader::ReadInt64(int64_t& value)
{
    std::string_view token;
    if (!ReadToken(token)) return false;
    if (!rtl::TryStrToInt64(token, value)) {
        Error = rtl::ioerr::InvalidNumber;
        return false;
    }
    return true;
}

bool TKeyedReader::ReadInt32(int32_t& value)
{
    int64_t v = 0;
    if (!ReadInt64(v)) return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        Error = rtl::ioerr::InvalidNumber;
        return false;
    }
    value = static_cast<int32_t>(v);
    return true;
}

bool TKeyedReader::ReadByte(uint8_t& value)
{
    int32_t v = 0;
    if (!ReadInt32(v)) return false;
    value = static_cast<uint8_t>(static_cast<uint32_t>(v) & 0xFFu);
    return true;
}

bool TKeyedReader::ReadReal(double& value)
{
    std::string_view token;
    if (!ReadToken(token)) return false;
    if (!rtl::TryStrToFloat(token, value)) {
        Error = rtl::ioerr::InvalidNumber;
        return false;
    }
    return true;
}

void TKeyedReader::SkipLine() noexcept
{
    while (Pos < Bytes.size() && !IsLineEnd(Bytes[Pos])) ++Pos;
    // CR LF, a lone LF, or a lone CR each end one line.
    if (Pos < Bytes.size() && Bytes[Pos] == '\r') ++Pos;
    if (Pos < Bytes.size() && Bytes[Pos] == '\n') ++Pos;
}

std::string KeyedLine(std::string_view key, const std::vector<std::string>& values)
{
    std::string line(key);
    for (const auto& v : values) {
        line += ' ';
        line += v;
    }
    return line;
}

int32_t ReadFileBytes(const std::string& path, std::string& bytes)
{
    // A folder under the name is there and cannot be read, not missing.
    if (!rtl::FileExists(path))
        return TEV64vmqxcommA1::IsTakenByOther(path) ? rtl::ioerr::AccessDenied : rtl::ioerr::FileNotFound;
    std::string data;
    if (!rtl::ReadFileBytes(path, data))
        return rtl::UnreadableAt(path) == rtl::TUnreadable::TooLarge ? rtl::ioerr::NoSensibleSize : rtl::ioerr::AccessDenied;
    bytes = std::move(data);
    return 0;
}

}  // namespace TEV64nptKZ701settei
