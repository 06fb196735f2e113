/*
 * Keeps one map as the whole backend: Load hands out a copy of it, and Write replaces it outright,
 * so keys absent from the new map disappear.
 */
#include "engine/storage/memory_prefs_store.h"

#include <cstdio>

namespace engine {

MemoryPrefsStore::MemoryPrefsStore(PrefMap stored) : values(std::move(stored)) {}

PrefMap MemoryPrefsStore::Load() { return values; }

bool MemoryPrefsStore::Write(const PrefMap& newValues) {
    ++writes;
    if (failWrites) {
        std::fprintf(stderr, "settings: could not save to memory (writes are set to fail)\n");
        return false;
    }
    values = newValues;
    return true;
}

}  // namespace engine
