#pragma once

#include <string>
#include <vector>

namespace game {

// The comma-separated text forms the game stores and configures.
struct TextList {
    // Splits at every comma, keeping empty pieces and without trimming them; a text that is blank
    // (only white space) gives no pieces at all.
    static std::vector<std::string> SplitUnlessBlank(const std::string& text);
    // "1,4,7" for [1, 4, 7]; empty for an empty list.
    static std::string EncodeInts(const std::vector<int>& values);
    // Parses each comma-separated piece as a decimal integer; pieces that are not one (empty, "x", "1.5",
    // out of range) are skipped.
    static std::vector<int> DecodeInts(const std::string& text);
};

}  // namespace game
