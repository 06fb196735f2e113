#pragma once

#include "engine/storage/prefs_store.h"

namespace engine {

// A settings backend that keeps its values in memory: for tests and runs that must leave no files.
// It can start with stored values, counts its writes and can be told to fail them.
class MemoryPrefsStore : public PrefsStore {
public:
    explicit MemoryPrefsStore(PrefMap stored = {});

    // The values of the last successful write (or the initial ones).
    PrefMap Load() override;
    // Stores a copy of `values`; while writes fail it reports one stderr line and keeps the old copy.
    bool Write(const PrefMap& values) override;

    // Makes every following write fail (true) or succeed again (false).
    void SetFailWrites(bool fail) { failWrites = fail; }
    // Write calls so far, failed ones included.
    int writeCount() const { return writes; }
    const PrefMap& stored() const { return values; }

private:
    PrefMap values;
    int writes = 0;
    bool failWrites = false;
};

}  // namespace engine
