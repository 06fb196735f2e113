/*
 * Cleans a typed name by first splitting it into whole UTF-8 characters, so that trimming and
 * cutting cannot break one apart. CharLength decides what is a character, and IsControl and
 * IsBlank judge the single characters it yields. FirstChars works without them: it counts lead
 * bytes and does not check that the text is well formed.
 */
#include "model/user_name.h"

#include <vector>

namespace game {

namespace {

// The length of the well-formed UTF-8 character starting at `i`, or 0 when the bytes there are not one
// (stray continuation bytes, overlong or cut-off sequences, values past U+10FFFF or surrogates).
std::size_t CharLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong
    // forms, so these all give length 0.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > s.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For E3 80
    // 80 the code goes from 3 to 0xC0 to 0x3000.
    unsigned int code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the smallest code that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    const unsigned int lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(const std::string& ch) {
    const auto c = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return c < 0x20 || c == 0x7F;
    return ch.size() == 2 && c == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0;  // U+0080..U+009F
}

bool IsBlank(const std::string& ch) {
    return ch == " " || ch == "\xC2\xA0" || ch == "\xE3\x80\x80";  // space, no-break space, ideographic
}

}  // namespace

std::string UserName::Clean(const std::string& typed) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t length = CharLength(typed, i);
        if (length == 0) {
            // Skipping a single byte lets the scan pick up again at the next valid character.
            ++i;
            continue;
        }
        std::string ch = typed.substr(i, length);
        i += length;
        if (!IsControl(ch)) chars.push_back(std::move(ch));
    }
    std::size_t first = 0, last = chars.size();
    while (first < last && IsBlank(chars[first])) ++first;
    while (last > first && IsBlank(chars[last - 1])) --last;
    std::string name;
    for (std::size_t i = first; i < last && i - first < MAX_CHARS; ++i) name += chars[i];
    // A cut may leave blanks at the new end.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? BLANK_NAME : name;
}

std::string UserName::FirstChars(const std::string& text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        // The character after the allowed ones ends the result. For "aéb" and 2, the b at byte 3
        // finds chars at 2, and the first 3 bytes are returned.
        if (!continuation && chars++ == maxChars) return text.substr(0, i);
    }
    return text;
}

}  // namespace game
