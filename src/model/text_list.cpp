/*
 * Converts between comma-separated text and lists. Both readers share Split, but SplitUnlessBlank
 * keeps odd pieces as they stand while DecodeInts drops what does not parse.
 */
#include "model/text_list.h"

#include <charconv>

namespace game {

namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // Without a further comma, npos - start still exceeds what is left, so substr takes the
        // rest of the text.
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}
}  // namespace

std::vector<std::string> TextList::SplitUnlessBlank(const std::string& text) {
    if (IsBlank(text)) return {};
    return Split(text);
}

std::string TextList::EncodeInts(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

std::vector<int> TextList::DecodeInts(const std::string& text) {
    std::vector<int> out;
    // Empty text gives one empty piece here, which is skipped, so the result is an empty list.
    for (const std::string& piece : Split(text)) {
        // Surrounding blanks and a plus sign are accepted as a decimal integer's text allows them.
        size_t first = piece.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        size_t last = piece.find_last_not_of(" \t");
        int value = 0;
        const char* begin = piece.data() + first;
        const char* end = piece.data() + last + 1;
        // std::from_chars accepts a minus sign but no plus, so the plus is stepped over first.
        if (*begin == '+') ++begin;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // For "1.5" from_chars reads 1 without an error and stops at the point, so ptr must also
        // have reached end; a number too large for int sets ec.
        if (ec == std::errc() && ptr == end && begin != end) out.push_back(value);
    }
    return out;
}

}  // namespace game
