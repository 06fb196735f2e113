/*
 * Holds one process-wide map of values beside the backend in use. Getters and setters touch the
 * map alone, Save hands the whole map to the backend, and Install refills it from a new one. Both
 * are created on first use, with an in-memory backend, so calls work before Install.
 */
#include "engine/storage/player_prefs.h"

#include "engine/storage/memory_prefs_store.h"

namespace engine {

struct PlayerPrefs::State {
    std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    PrefMap values;
};

PlayerPrefs::State& PlayerPrefs::state() {
    static State s;
    return s;
}

namespace {
// The key's value when it holds a T, else the fallback.
template <typename T>
T Read(const PrefMap& values, const std::string& key, const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // get_if yields null for another alternative instead of throwing, so a key holding the int 3
    // reads as the default through GetFloat.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Read(state().values, key, defaultValue);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Read(state().values, key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(state().values, key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { state().values[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { state().values[key] = value; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { state().values[key] = value; }

bool PlayerPrefs::HasKey(const std::string& key) { return state().values.count(key) > 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { state().values.erase(key); }
void PlayerPrefs::DeleteAll() { state().values.clear(); }

bool PlayerPrefs::Save() { return state().store->Write(state().values); }

void PlayerPrefs::Install(std::unique_ptr<PrefsStore> store) {
    if (!store) store = std::make_unique<MemoryPrefsStore>();
    // Loading comes before the move below, which leaves the local pointer null.
    state().values = store->Load();
    state().store = std::move(store);
}

PrefsStore& PlayerPrefs::store() { return *state().store; }

}  // namespace engine
