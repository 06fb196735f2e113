#pragma once

#include <cstddef>
#include <string>

namespace game {

// The rules for the name a player types before a match: what is saved and shown on the lobby's card.
class UserName {
public:
    UserName() = delete;

    // A name that is blank once cleaned plays as this one.
    static inline const std::string BLANK_NAME = "player_2898";
    static constexpr std::size_t MAX_CHARS = 16;

    // The typed text as it is saved: malformed UTF-8 and control characters dropped, blanks trimmed from
    // both ends, cut to MAX_CHARS whole characters; BLANK_NAME when nothing is left.
    static std::string Clean(const std::string& typed);
    // The first `maxChars` characters of UTF-8 text (a character's continuation bytes stay with it).
    static std::string FirstChars(const std::string& text, std::size_t maxChars);
};

}  // namespace game
