#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored value: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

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
