#pragma once
// The keyed text lines of the settings slot files and the colour presets: a three-letter key and
// ":=" at the start of a line, then blank-separated numbers. Reading follows the runtime's text
// reads: the key is the first five characters of a line, a number skips blanks and tabs before
// it, and the rest of the line after the values is skipped. A key's values come from its own line
// only: a line with too few values leaves the missing ones as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TEV64nptKZ701settei {

/// The length of a key with its ":=" ("PLN:="): a reader takes that many characters of a line as
/// its key.
inline constexpr size_t KeyedKeyLength = 5;

/// A cursor over the bytes of a keyed settings file. A read at the end of the line (or of the
/// file) returns false and leaves its variable and Error as they were: the value is missing. The
/// first failure (a text that is no number, or one too large for its variable) is kept in Error
/// and ends the reading: every later read returns false and Eof() is true.
class TKeyedReader {
public:
    explicit TKeyedReader(std::string bytes) : Bytes(std::move(bytes)) {}

    /// True at the end of the bytes or once a read has failed.
    [[nodiscard]] bool Eof() const noexcept { return Error != 0 || Pos >= Bytes.size(); }
    /// The first five characters of the current line (fewer when the line is shorter); the
    /// cursor stays on the line after them.
    [[nodiscard]] std::string ReadKey();
    /// Reads a whole number (optional sign, decimal digits) into value.
    bool ReadInt64(int64_t& value);
    /// Reads a whole number that must fit 32 bits.
    bool ReadInt32(int32_t& value);
    /// Reads a whole number and keeps its low 8 bits, as a Byte variable does (300 gives 44).
    bool ReadByte(uint8_t& value);
    /// Reads a real number ("." as the decimal point, an optional exponent).
    bool ReadReal(double& value);
    /// Moves the cursor past the end of the current line.
    void SkipLine() noexcept;

    /// 0 while every read succeeded; else the runtime's input/output code (106 a text that is no
    /// number or too large).
    int32_t Error = 0;

private:
    bool ReadToken(std::string_view& token);
    std::string Bytes;
    size_t Pos = 0;
};

/// One keyed line as the writers emit it: the key (ending in ":="), then each value after one
/// blank.
[[nodiscard]] std::string KeyedLine(std::string_view key, const std::vector<std::string>& values);

/// Reads a whole file's bytes.
/// @return 0 read; 2 the file does not exist; another input/output code when it cannot be read
[[nodiscard]] int32_t ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace TEV64nptKZ701settei
