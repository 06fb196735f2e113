#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Makes clips on a thread of its own, so that the game thread never waits for a clip to be synthesised:
// the game defines how each clip is made, asks for the ones it wants, and collects them once they are done.
//
// Threads: Define, Request, Knows, Pending, TakeFinished and WaitIdle belong to the game thread; the makers
// run on the worker's thread, one at a time in the order asked, and must not touch the game (a maker only
// computes its clip). The queue, the finished clips and the names in the making are guarded by one mutex,
// held for a few assignments on either side; the making itself runs outside it. Where no thread can be
// started (one stderr line says so) the clips are made on the game thread instead, one per TakeFinished,
// so that no single frame waits for them all.
class ClipWorker {
public:
    // Makes one clip; null when it cannot (nothing is then handed over).
    using Maker = std::function<AudioClipPtr()>;

    // With `ownThread` the thread starts with the first request; without, or where no thread can be started,
    // the game thread makes the clips.
    explicit ClipWorker(bool ownThread = true) : threadless(!ownThread) {}
    // Drops what is still queued, lets the clip in the making finish and joins the thread.
    ~ClipWorker();
    ClipWorker(const ClipWorker&) = delete;
    ClipWorker& operator=(const ClipWorker&) = delete;

    // How the clip `name` is made, replacing an earlier definition. Nothing is made until it is requested.
    void Define(const std::string& name, Maker maker);
    bool Knows(const std::string& name) const { return makers.count(name) > 0; }
    // Queues the clip `name` behind the others; false when no maker is defined for it. A clip already
    // queued or in the making is not queued twice (true).
    bool Request(const std::string& name);
    // Whether `name` was requested and has not been taken yet (queued, in the making, or finished).
    bool Pending(const std::string& name) const;
    // The clips finished since the last call, in the order they were made; their names stop being pending.
    std::vector<AudioClipPtr> TakeFinished();
    // Blocks until every requested clip is finished (for runs that want all their clips before going on).
    void WaitIdle();

private:
    struct Job {
        std::string name;
        Maker maker;
    };

    void Start();
    void Run();
    // Takes the next queued job and makes its clip with `guard` (on `lock`) let go meanwhile; false when
    // nothing is queued.
    bool MakeNext(std::unique_lock<std::mutex>& guard);
    // Hands over a made clip, or lets its name go when it could not be made; `lock` held.
    void Finish(const std::string& name, AudioClipPtr clip);

    std::map<std::string, Maker> makers;  // game thread only
    mutable std::mutex lock;
    std::condition_variable wake;      // the worker: a job was queued or the worker must stop
    std::condition_variable finished;  // WaitIdle: a job was done
    std::deque<Job> queue;
    std::set<std::string> pending;  // requested and not yet taken
    std::vector<AudioClipPtr> done;
    int making = 0;  // jobs taken off the queue and not yet done
    bool stopping = false;
    bool threadless;  // the game thread makes the clips
    std::thread thread;
};

}  // namespace engine
