#pragma once
// The place lists of the place list dialog: the list files, their nesting, the coordinate texts.
//
// A place list file is a text file in the system-data folder, read line by line (no header, no
// count), one entry a line: longitude, latitude, place name, remark, separated by commas (a blank
// may stand for the first comma). Double quotes among the first 101 characters count as blanks,
// so names may be quoted. A remark holding "p\na" makes the entry a sub-list: the remark is the
// sub-list's file name relative to the system-data folder, without extension. A list "NAME" is
// read from NAME + "." + language code when that file exists, else from NAME + ".dat".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"

namespace TEV64vmqxcommD1 {

using TEV64vmqxcommA1::NatPoDataRecord;

/// Entries a list may hold; further lines of a longer file are not read.
inline constexpr int32_t MaxPlaceEntries = 10001;
/// The deepest nesting level (level 0 is the top list).
inline constexpr int32_t MaxPlaceDepth = 10;
/// The top list's file name.
inline constexpr const char* TopPlaceList = "NATALPO";

using TNatPoDataTable = std::array<NatPoDataRecord, MaxPlaceEntries>;

/// True when a list entry names a sub-list (its remark holds "p\na").
[[nodiscard]] bool IsSubList(const NatPoDataRecord& entry) noexcept;

/// One entry from one line of a list file (UTF-8). A line without all its commas gives empty
/// fields for what is missing; a sub-list entry's name is put in square brackets. A coordinate
/// that is no decimal number or lies off the Earth reads as 0.
[[nodiscard]] NatPoDataRecord ParsePlaceLine(const std::string& line);

/// The file of list name: folder + name + "." + language when that exists, else + ".dat".
[[nodiscard]] std::string PlaceListPath(const std::string& systemFolder, const std::string& name,
                                        const std::string& language);

/// How a place list file is damaged. The suite writes no place list: a list is sound as its
/// installation or its user wrote it, a last line without its line end included when it is whole.
enum class TPlaceListFault : uint8_t {
    None,
    Unreadable,  // there, and not to be read: a folder or a device under its name, no permission
    Empty,     // nothing but blanks and line ends
    NotText,   // no text of the code page (IsGarbledText): zeros, other bytes, another encoding
    CutShort,  // the last line has no line end and is not a whole entry (a double quote without
               // its pair, a coordinate or the name missing): the file ends inside an entry
    BadLines,  // entries of places whose longitude or latitude is no number or lies off the Earth
};

/// A place list file as the reader judged it.
struct TPlaceListCheck {
    TPlaceListFault Fault = TPlaceListFault::None;
    std::string Path;            // as installed (letter case resolved, full path)
    std::vector<int32_t> Lines;  // CutShort, BadLines: the lines at fault, from 1
    std::string Reason;          // BadLines: what is wrong with the first of them
};

/// Why one line of a list file (UTF-8) is no entry the list may show; empty when it is one. A
/// place needs a longitude and a latitude that are decimal numbers on the Earth (a sub-list entry
/// needs none); a last line without its line end (unended) needs its double quotes in pairs,
/// both coordinates and a name.
[[nodiscard]] std::string PlaceLineProblem(const std::string& line, bool unended);

/// Reads a list file into table, at most MaxPlaceEntries entries; count receives the number read.
/// A damaged file (check) gives nothing when it is Empty or NotText or cannot be read at all
/// (Unreadable); else its entries without the lines at fault.
/// @return 0 read or judged; 1 the file does not exist (table and count unchanged)
[[nodiscard]] int32_t PlaceListRead(const std::string& path, TNatPoDataTable& table, int32_t& count,
                                    TPlaceListCheck& check);
/// PlaceListRead without the judgement.
[[nodiscard]] int32_t PlaceListRead(const std::string& path, TNatPoDataTable& table, int32_t& count);
/// The message for a damaged list: the file with its path, what is wrong, what the list shows
/// of it and what to do; empty for None.
[[nodiscard]] std::string PlaceListFaultText(const TPlaceListCheck& check);

/// The nesting of the lists: the file name and the remembered row of each level.
struct TPlaceLevels {
    std::array<std::string, MaxPlaceDepth + 1> Names{};  // natpointdatafilename
    int32_t Depth = 0;                                    // natpointdatafileDepth
    std::array<int32_t, MaxPlaceDepth + 1> Rows{};        // natpointdatafileDepthnumber
};

/// Back at the top list: every level's name empty but level 0's, depth 0; the rows stay.
void PlaceLevelsReset(TPlaceLevels& levels);
/// Remembers row for the current level and goes down into the sub-list file name.
/// @return false (nothing changed) when the deepest level is reached already
[[nodiscard]] bool PlaceLevelDown(TPlaceLevels& levels, const std::string& name, int32_t row);
/// One level up (the top stays the top). @return the row remembered for the new level
int32_t PlaceLevelUp(TPlaceLevels& levels);

/// Reads a latitude or longitude text, the whole trimmed text: an optional N/E/+ or S/W/- first,
/// then decimal degrees ("35.5", "W135.25") or whole degrees, the degree mark "ﾟ" or blanks and
/// minutes below 60 with an optional "'" ("35ﾟ30'", "S35 30", "35 5" is 35ﾟ05'). Zero is a valid
/// value; the range of the field is the caller's to check.
/// @return false (value unchanged) for any other text
[[nodiscard]] bool chachstr60(const std::string& text, double& Value);

/// A coordinate as the edit fields show it: the decimal text (never in E notation), or in degrees and minutes
/// "-135ﾟ07'" (minutes cut, two digits).
[[nodiscard]] std::string CoordinateText(double value, bool decimal);

/// The width of the name column: the longest name in ANSI bytes, at least 4.
[[nodiscard]] int32_t PlaceNameWidth(const TNatPoDataTable& table, int32_t count);
/// A row of the data view: name, fill to width, latitude, longitude, remark; decimal mode
/// "N05.500 W009.250", degrees-and-minutes mode "N35ﾟ30' E135ﾟ 7'".
[[nodiscard]] std::string PlaceDataRow(const NatPoDataRecord& entry, int32_t width, bool decimal);

/// The columns of the names-only view: rows fit the list's height, columns take the rest.
[[nodiscard]] int32_t PlaceListColumns(int32_t count, int32_t heightPx, int32_t fontHeightPx) noexcept;

}  // namespace TEV64vmqxcommD1
