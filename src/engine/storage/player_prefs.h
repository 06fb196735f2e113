#pragma once

#include <memory>
#include <string>

#include "engine/storage/prefs_store.h"

namespace engine {

// The settings store: int, float and string values by key. Values live in memory until Save() flushes
// them through the installed backend. Until a backend is installed an in-memory store is used.
// Reads are typed strictly: a key holding a value of another type reads as the default (an int is not
// read as a float, nor a number as a string). A setter replaces the key's value and its type.
class PlayerPrefs {
public:
    // The key's value, or `defaultValue` when the key is absent or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    // Sets the key in memory; nothing is written until Save().
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // True when the key holds a value of any type.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Removes every key from memory; Save() then stores the empty set.
    static void DeleteAll();
    // Writes every value through the backend (atomically for the file backend). Returns false when the
    // backend could not write (it says why on stderr); the values stay in memory either way.
    static bool Save();

    // Replaces the backend (null means a fresh in-memory one) and loads its stored values at once,
    // dropping unsaved values of the old one.
    static void Install(std::unique_ptr<PrefsStore> store);
    // The installed backend (an in-memory store until one is installed).
    static PrefsStore& store();

private:
    struct State;
    static State& state();
};

}  // namespace engine
