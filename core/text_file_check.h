#pragma once
// One rule for the suite's own text files (the base settings, the language texts, the hand-over
// files, the programs' settings and tab files): whether their bytes can be text of the code page
// as the suite's writers leave it, judged before their lines are taken, so that a file emptied,
// overwritten or saved in another encoding is told as such instead of read as nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TEV64vmqxcommA1 {

/// The longest line a short value of the suite's text files may take (a number, a name, a
/// caption, a program path, a banner): longer lines are no value any writer of the suite wrote.
inline constexpr size_t MaxShortLineBytes = 4096;

/// The encoding the bytes were saved in when it is another than the code page: "UTF-16" (a mark,
/// or a line end of UTF-16 and no NUL pair), "UTF-32" (its mark), "UTF-8" (its mark, or text of
/// characters beyond ASCII that all read as UTF-8) where the code page is not UTF-8; empty when
/// the bytes tell no other encoding (zeros, random bytes). Bytes that are text of the code page
/// (every sequence a character of it, no control character but tab, CR and LF) are never named,
/// even where they also read as UTF-8: the suite's writers may have written them.
[[nodiscard]] std::string_view OtherEncoding(std::string_view bytes);

/// The name of the code page the suite's text files are read in: "シフトJIS" for 932, else
/// "コードページ <number>".
[[nodiscard]] std::string CodePageName();

/// Strict reading of a number that stands alone on a line of a file: blanks may stand around it;
/// a CR left before the line end, a letter, a NaN, a value beyond the doubles or any other byte
/// makes the line no number. A line longer than MaxShortLineBytes is no number either.
[[nodiscard]] bool LineNumber(std::string_view line, double& value) noexcept;
/// As LineNumber for a 32-bit whole number.
[[nodiscard]] bool LineNumber(std::string_view line, int32_t& value) noexcept;

/// Whether a line that holds a short value (a name, a path, a caption) cannot be one: it keeps a
/// CR (a file saved with CR CR LF) or another control character but tab, or is longer than
/// MaxShortLineBytes.
[[nodiscard]] bool IsBadShortLine(std::string_view line) noexcept;

/// Whether the bytes hold a line longer than any line of a text file (rtl::MaxLineBytes, its CR
/// LF not counted): a file that the reader of its lines (rtl::TTextFile) refuses.
[[nodiscard]] bool HoldsLineOfNoSensibleLength(std::string_view bytes) noexcept;

/// The lines of text bytes, each without its line end (LF, or CR LF); what follows the last line
/// end is a line only when it is not empty. The views point into bytes.
[[nodiscard]] std::vector<std::string_view> TextLines(std::string_view bytes);

/// What a file read by position counts: its lines, or its values (separated by blanks and line
/// ends).
enum class TCounted : uint8_t { Lines, Values };

/// Why a file whose lines or values are taken by their position cannot be taken: it holds found
/// of them where its writer writes expected. A line repeated or lost would put every value after
/// it into the place of the next or the one before, which no check of a single value can tell,
/// so such a file is refused whole. The cause in the words of the programs' messages, without a
/// full stop; empty when found is expected.
[[nodiscard]] std::string CountCause(size_t found, size_t expected, TCounted what);
/// As CountCause where the counts are not at hand.
[[nodiscard]] std::string CountCause(TCounted what);
/// CountCause of the lines of text bytes (TextLines).
[[nodiscard]] std::string LineCountCause(std::string_view bytes, size_t expected);
/// The values of text bytes: the runs of bytes above the blank, in order; views into bytes.
[[nodiscard]] std::vector<std::string_view> TextValues(std::string_view bytes);

/// One key of a file of keyed lines (a key at the start of a line: "OOA:=", "PAS:=", a command
/// id) as the file's writer writes it: the key, a second spelling that the reader takes for the
/// same value (empty: none), and the number of lines of it that the writer writes.
struct TLineKey {
    std::string Key;
    std::string Other{};
    size_t Written = 1;
};

/// A key of a keyed file that its lines give more often than the writer writes it.
struct TRepeatedKey {
    std::string Key;
    size_t Written = 1;  // the lines of it the writer writes
};

/// What the lines of a keyed file hold other than its writer writes: the keys of which no line is
/// there, and those given more often. A key lost would leave its value as it was, one given
/// twice would have its value taken from the later line, and neither can be seen in a value.
struct TKeyFaults {
    std::vector<std::string> Missing;
    std::vector<TRepeatedKey> Repeated;
    [[nodiscard]] bool Any() const noexcept { return !Missing.empty() || !Repeated.empty(); }
};

/// The key of each line: its first `width` bytes (the whole line where it is shorter).
[[nodiscard]] std::vector<std::string_view> LineKeys(const std::vector<std::string_view>& lines, size_t width);
[[nodiscard]] std::vector<std::string_view> LineKeys(const std::vector<std::string>& lines, size_t width);
/// The keys of the lines a writer writes (LineKeys of them), each with the number of its lines, in
/// the order they first come: the keys a reader of that writer's file looks for.
[[nodiscard]] std::vector<TLineKey> WrittenKeys(const std::vector<std::string_view>& lineKeys);
/// The keys of the lines a writer emits (writerLines), each key the first `width` bytes of its
/// line: WrittenKeys of their LineKeys.
[[nodiscard]] std::vector<TLineKey> KeysWrittenIn(const std::vector<std::string>& writerLines, size_t width);
/// Which of keys no line has and which more lines have than the writer writes; a line is of a key
/// when its key (one of lineKeys) equals the key or its other spelling. In the order of keys.
[[nodiscard]] TKeyFaults KeyFaults(const std::vector<std::string_view>& lineKeys, const std::vector<TLineKey>& keys);
/// The words that name the faults, to follow the name of the file ("設定ファイル <path> "):
/// "に KEY、KEY の行がありません（standIn）" and "KEY の行が 2 行以上あります（後の行の値を使います）"
/// (n + 1 行以上 for a key the writer writes n times), the second after "。また " where both are
/// there; without a full stop. Empty when faults has nothing.
[[nodiscard]] std::string KeyFaultsText(const TKeyFaults& faults, std::string_view standIn);

/// The lines of the suite's lunar month tables (VMSQ%B.DAT and its copies): one for each lunar
/// year 1600 .. 2199, as the installation's writer writes them. A line repeated or lost moves
/// every later month by a year, and the readers take months by their place from the first.
inline constexpr size_t LunarMonthTableLines = 600;

/// True when the bytes cannot be a text file of the code page: they were saved in another
/// encoding (OtherEncoding: UTF-8, UTF-16 or UTF-32, with or without a mark), hold a control character other than tab,
/// CR and LF (NUL of a file overwritten with zeros, of UTF-16 or UTF-32 text; any other of random
/// bytes), or hold a byte sequence the code page does not define.
/// A single stray control character makes the whole file garbled: the suite's writers write none,
/// so it stands for bytes written over the text, and the readers would take the line it stands in
/// as a value (a folder, a caption, a name) that the writer never wrote.
[[nodiscard]] bool IsGarbledText(std::string_view bytes);

/// The bytes without the start of a character that a cut left at their end (one to three bytes
/// that more bytes would make a character of the code page, and no line end after them), when
/// only that makes them IsGarbledText: a file cut between the bytes of a character is cut short,
/// not written in another code page. Other bytes come back whole.
[[nodiscard]] std::string_view WithoutCutCharacter(std::string_view bytes);

/// What a text file of the suite's own is, judged from its bytes before its lines are taken.
enum class TTextFileState : uint8_t {
    Sound,       // text of the code page, ending in a line end (or empty: the reader decides)
    Missing,     // no file there
    Unreadable,  // there, but it could not be opened or read (a folder under its name, no
                 // read permission: rtl::UnreadableAt says which)
    Garbled,     // IsGarbledText
    CutShort,    // text, but its last line has no line end (or ends in half a double-byte
                 // character): the suite's writers end every line
};

/// The state of the bytes of a file that was read: Garbled, CutShort or Sound.
[[nodiscard]] TTextFileState TextBytesState(std::string_view bytes);
/// Reads the file at path (letter case resolved) and judges it; bytes receives what was read.
[[nodiscard]] TTextFileState TextFileState(const std::string& path, std::string& bytes);

/// True when something other than a regular file (a folder) stands under the path.
[[nodiscard]] bool IsTakenByOther(const std::string& path);
/// True when anything stands under the path: a file, or a folder or device that a reader must
/// name rather than pass over as a missing file.
[[nodiscard]] bool IsAnythingAt(const std::string& path);

/// Reads the whole file at path (letter case resolved) into bytes.
/// @return false when it cannot be opened or read, is no regular file (a folder, a device, a pipe)
/// or is larger than rtl::MaxTextFileBytes (bytes are then empty)
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::string& bytes);

/// The path as the user finds it: letter case resolved, and a relative path completed with the
/// current folder.
[[nodiscard]] std::string InstalledPath(const std::string& path);

}  // namespace TEV64vmqxcommA1
