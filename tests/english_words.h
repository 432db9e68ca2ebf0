#pragma once
// Finds English words in a text meant for a Japanese user.

#include <string>
#include <vector>

namespace testtext {

/// The runs of Latin letters in `text` that read as words: two or more letters with at least one
/// small letter ("found", "Cannot"; not "JPEG" or "PDF"). Each of `names` (file paths and the like
/// that the text quotes) is taken out first.
inline std::vector<std::string> EnglishWords(std::string text, const std::vector<std::string>& names = {})
{
    for (const std::string& name : names) {
        if (name.empty()) continue;
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
            text.erase(at, name.size());
    }
    std::vector<std::string> words;
    std::string run;
    auto flush = [&] {
        bool small = false;
        for (char c : run) small = small || (c >= 'a' && c <= 'z');
        if (run.size() >= 2 && small) words.push_back(run);
        run.clear();
    };
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) run += c;
        else flush();
    }
    flush();
    return words;
}

/// The text without its blank-separated pieces that hold a '/' (file paths without blanks), for
/// texts whose paths a test does not know in full.
inline std::string WithoutPaths(const std::string& text)
{
    std::string out;
    std::string piece;
    auto flush = [&] {
        if (piece.find('/') == std::string::npos) out += piece;
        piece.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            flush();
            out += c;
        } else {
            piece += c;
        }
    }
    flush();
    return out;
}

/// The words found, joined for a failure message.
inline std::string Joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace testtext
