#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as the input field edits it: whole characters only. Indices are byte offsets at character
// boundaries; a boundary helper given an index inside a character moves to that character's edge.
class Utf8 {
public:
    Utf8() = delete;

    // Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
    // above U+10FFFF.
    static bool IsValid(std::string_view text);
    // The characters of valid text, control characters (U+0000..U+001F, U+007F..U+009F) left out.
    static std::string WithoutControls(std::string_view text);
    // Characters in valid text.
    static int Length(std::string_view text);
    // The boundary after / before the character at `index` (clamped to the text).
    static std::size_t Next(std::string_view text, std::size_t index);
    static std::size_t Previous(std::string_view text, std::size_t index);
    // The byte offset of the first `characters` characters (all of the text when it is shorter).
    static std::size_t OffsetOf(std::string_view text, int characters);
    // The code point of any text (valid or not) at `at`, which moves past it: what a renderer draws. A
    // broken sequence reads as U+FFFD. `at` must be inside the text.
    static char32_t Decode(std::string_view text, std::size_t& at);

private:
    // Bytes of the character a lead byte starts; 0 for a byte that starts none.
    static int SequenceLength(unsigned char lead);
    static bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
};

}  // namespace engine
