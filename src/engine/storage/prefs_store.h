#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored value: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;
// The kind a key holds, numbered as the alternatives of PrefValue.
enum class PrefKind : std::size_t { Int = 0, Float = 1, String = 2 };
// The keys a program writes, with their kinds.
using PrefKinds = std::map<std::string, PrefKind>;

// Where the settings store keeps its values between runs.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    // The values stored so far; never throws (damaged data is reported and replaced by a fallback).
    virtual PrefMap Load() = 0;
    // Persists all values, replacing what was stored; returns false (after one stderr line) when they
    // could not be written. Never throws.
    virtual bool Write(const PrefMap& values) = 0;
};

}  // namespace engine
