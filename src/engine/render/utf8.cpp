/*
 * Steps through, checks and decodes UTF-8 in two degrees of strictness. IsValid accepts
 * well-formed text only. Next and Previous merely skip continuation bytes, and Length, OffsetOf
 * and WithoutControls move by Next, so they agree on character borders even in malformed text.
 * Decode goes by the lead byte instead: two stray continuation bytes at the start are one step for
 * Next but two characters for Decode.
 */
#include "engine/render/utf8.h"

namespace engine {

int Utf8::SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;  // a continuation byte, an overlong two-byte lead (C0, C1) or beyond U+10FFFF (F5..FF)
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int n = SequenceLength(lead);
        // The length test comes first, so the reads of the following bytes stay inside the text.
        if (n == 0 || i + static_cast<std::size_t>(n) > text.size()) return false;
        for (int k = 1; k < n; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)])))
                return false;
        if (n > 2) {
            // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        i += static_cast<std::size_t>(n);
    }
    return true;
}

std::string Utf8::WithoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = Next(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool c0 = lead < 0x20 || lead == 0x7F;
        // U+0080..U+009F are C2 80 .. C2 9F.
        const bool c1 = lead == 0xC2 && next - i == 2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // A dropped control takes along stray continuation bytes that Next joined to it; other
        // malformed bytes are kept.
        if (!c0 && !c1) kept.append(text.substr(i, next - i));
        i = next;
    }
    return kept;
}

int Utf8::Length(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); i = Next(text, i)) ++n;
    return n;
}

std::size_t Utf8::Next(std::string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    ++index;
    while (index < text.size() && IsContinuation(static_cast<unsigned char>(text[index]))) ++index;
    return index;
}

std::size_t Utf8::Previous(std::string_view text, std::size_t index) {
    if (index > text.size()) index = text.size();
    if (index == 0) return 0;
    // Stepping back before the scan means an index inside a character lands on that character's
    // start.
    --index;
    while (index > 0 && IsContinuation(static_cast<unsigned char>(text[index]))) --index;
    return index;
}

std::size_t Utf8::OffsetOf(std::string_view text, int characters) {
    std::size_t i = 0;
    // A count of zero or less gives 0, one past the end gives text.size().
    for (int n = 0; n < characters && i < text.size(); ++n) i = Next(text, i);
    return i;
}

char32_t Utf8::Decode(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs `at` below text.size(). The byte is consumed before any test, so a decoding loop
    // advances on bad input too.
    unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'\uFFFD';
    // Keeps the lead's payload bits: E2 82 AC starts with 2, grows to 0x82 and ends as U+20AC.
    char32_t value = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i, ++at) {
        // `at` stays on the byte that broke the sequence, so C3 41 yields U+FFFD and then 'A'.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return U'\uFFFD';
        value = (value << 6) | (byte(at) & 0x3F);
    }
    return value;
}

}  // namespace engine
