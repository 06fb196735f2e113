#pragma once

namespace backends::web {

// The data directory of the page (/data: the saved profile with its backup, the ads account, the analytics
// lines, the activated remote configuration) lives in the browser's IndexedDB. The page loads it into memory
// before the game starts; the game's file store then saves there exactly as it does on a disk (a temporary
// file read back, then renamed over the profile, the previous good profile kept as the backup), and this
// class copies the directory to IndexedDB: a second after a frame, and at once when the page is hidden. A
// copy runs between frames, when no save is half done, and IndexedDB stores each file whole or not at all:
// whatever files a failed copy (the browser's storage full or refused) left, the stored profile or its
// backup is a good one. A failure is said once on the page's console and the next copy tries again. The
// page's script (app/web/pre.js) keeps the directory to one tab: a tab that finds the profile owned by
// another, or a newer copy stored than its own, says so on the page and copies nothing.
class WebStore {
public:
    static constexpr const char* DIRECTORY = "/data";
    static constexpr double PERSIST_INTERVAL_SECONDS = 1.0;

    // Once a frame, with the page's clock: copies the directory when the interval has passed.
    void Tick(double nowSeconds);
    // Copies the directory now (a copy under way is followed by one more).
    void Persist();

private:
    double lastPersist = 0;
};

}  // namespace backends::web
