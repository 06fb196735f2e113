#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/resources/json_reader.h"

namespace game {

// A word of the content that names one of a fixed set of kinds: a fish's body, a sword's guard, a flag's
// layout. Each table lists its kinds with their words; a row of a table is anything with a `name`.
class ContentKind {
public:
    // A kind and the word the content writes for it.
    template <class Kind>
    struct Named {
        const char* name;
        Kind kind;
    };

    // The row of `table` named by the string under `key`; throws engine::ContentError naming the field
    // ("unknown <noun> "<word>"") when no row is, or when the field is missing or not a string.
    template <class Row, std::size_t N>
    static const Row& Find(const engine::JsonReader& reader, const std::string& key,
                           const std::array<Row, N>& table, const std::string& noun) {
        const std::string word = reader.String(key);
        for (const Row& row : table)
            if (word == row.name) return row;
        reader.Fail(key, "unknown " + noun + " \"" + word + "\"");
    }
};

}  // namespace game
