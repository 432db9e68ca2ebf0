#pragma once
// A message cut into lines that fit a width of the picture it is drawn in, for the programs that
// draw a message where their chart would be.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace EastAsian {

/// True for a character (UTF-8) that may not begin a line of Japanese text.
[[nodiscard]] inline bool NoLineStart(std::string_view character) noexcept
{
    for (std::string_view c : {"、", "。", "，", "．", "」", "』", "）", "・", "ー", ")", ",", "."})
        if (character == c) return true;
    return false;
}

/// True for a character (UTF-8) that may not end a line of Japanese text.
[[nodiscard]] inline bool NoLineEnd(std::string_view character) noexcept
{
    for (std::string_view c : {"「", "『", "（", "("})
        if (character == c) return true;
    return false;
}

/// The lines of text, which breaks at each "\r" or "\n", each further cut between characters so
/// that width(line) stays within maxWidth (width measures a text in pixels of the canvas it is
/// drawn on). A character that may not begin a line takes the character before it along to the
/// next line, an opening bracket never ends one, and a line holds at least one character however
/// narrow maxWidth is.
template <class TMeasure>
[[nodiscard]] std::vector<std::string> WrappedLines(const std::string& text, int32_t maxWidth, TMeasure width)
{
    std::vector<std::string> lines;
    std::string line;
    bool any = false;  // whether the current paragraph has begun, so that an empty one counts
    auto endLine = [&] {
        lines.push_back(line);
        line.clear();
        any = false;
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            endLine();
            continue;
        }
        size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        std::string c = text.substr(i, n);
        i += n;
        if (!line.empty() && width(line + c) > maxWidth) {
            // Where the line breaks: before c, or earlier so that c does not begin the next line
            // and an opening bracket does not end this one.
            auto charBefore = [&line](size_t at) {
                size_t b = at - 1;
                while (b > 0 && (static_cast<unsigned char>(line[b]) & 0xC0) == 0x80) --b;
                return b;
            };
            size_t cut = line.size();
            if (NoLineStart(c)) cut = charBefore(cut);
            while (cut > 0 && NoLineEnd(std::string_view(line).substr(charBefore(cut), cut - charBefore(cut))))
                cut = charBefore(cut);
            if (cut > 0) {
                c = line.substr(cut) + c;
                line.resize(cut);
                endLine();
            }
        }
        line += c;
        any = true;
    }
    if (any || !line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace EastAsian
