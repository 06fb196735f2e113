#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/engine_subsystem.h"

namespace engine {

// Work that finishes off the main thread (a download, a simulated SDK's callback) hands its result to the
// game here: Post may be called from any thread, and the running Engine runs what was posted on the main
// thread at the start of its next frame, before any component updates, in the order it was posted.
// A worker keeps a Poster, not the queue: posting after the Engine has ended drops the work silently.
class MainThreadQueue : public EngineSubsystem<MainThreadQueue> {
    struct Shared {
        std::mutex mutex;
        std::vector<std::function<void()>> pending;
        bool open = true;
    };

public:
    // A handle to the queue for another thread; cheap to copy, safe to use after the queue is gone.
    class Poster {
    public:
        // Queues `work`; false when the queue has ended (the work is dropped).
        bool Post(std::function<void()> work) const;

    private:
        friend class MainThreadQueue;
        explicit Poster(std::shared_ptr<Shared> s) : shared(std::move(s)) {}
        std::shared_ptr<Shared> shared;
    };

    MainThreadQueue() = default;
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    Poster poster() const { return Poster(shared); }
    // Posts to the running engine's queue (main thread or not, while an engine runs).
    static bool Post(std::function<void()> work) { return Current().poster().Post(std::move(work)); }

    // Main thread: runs everything posted so far; work posted meanwhile waits for the next call.
    void RunPending();

private:
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace engine
