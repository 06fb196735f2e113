/*
 * Runs clip makers one at a time, on a thread started by the first request or, without one, on the
 * game thread inside TakeFinished and WaitIdle. A request marks its name pending and queues a job;
 * MakeNext runs the maker unlocked, then Finish stores the clip and signals. The name stays
 * pending until the clip is taken or its making fails, which keeps duplicates out.
 */
#include "engine/audio/clip_worker.h"

#include <cstdio>
#include <system_error>
#include <utility>

namespace engine {

ClipWorker::~ClipWorker() {
    {
        std::lock_guard guard(lock);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void ClipWorker::Define(const std::string& name, Maker maker) { makers[name] = std::move(maker); }

bool ClipWorker::Request(const std::string& name) {
    auto maker = makers.find(name);
    if (maker == makers.end()) return false;
    {
        std::lock_guard guard(lock);
        if (!pending.insert(name).second) return true;
        // The job carries its own copy of the maker, so a later Define does not change it and the
        // worker never reads the makers map.
        queue.push_back({name, maker->second});
    }
    if (!thread.joinable() && !threadless) Start();
    wake.notify_one();
    return true;
}

void ClipWorker::Start() {
    try {
        thread = std::thread([this] { Run(); });
    } catch (const std::system_error& error) {
        threadless = true;
        std::fprintf(stderr, "audio: no thread for making clips (%s); they are made between frames instead\n",
                     error.what());
    }
}

bool ClipWorker::MakeNext(std::unique_lock<std::mutex>& guard) {
    if (queue.empty()) return false;
    Job job = std::move(queue.front());
    queue.pop_front();
    // Counted under the same lock as the pop, so WaitIdle cannot mistake an empty queue for
    // finished work while the maker runs unlocked.
    ++making;
    guard.unlock();
    AudioClipPtr clip = job.maker();
    guard.lock();
    --making;
    Finish(job.name, std::move(clip));
    return true;
}

void ClipWorker::Finish(const std::string& name, AudioClipPtr clip) {
    // A clip that could not be made, or came out under another name, is never handed over.
    if (clip && clip->name() == name)
        done.push_back(std::move(clip));
    else
        pending.erase(name);
    finished.notify_all();
}

bool ClipWorker::Pending(const std::string& name) const {
    std::lock_guard guard(lock);
    return pending.count(name) > 0;
}

std::vector<AudioClipPtr> ClipWorker::TakeFinished() {
    std::vector<AudioClipPtr> out;
    std::unique_lock guard(lock);
    if (threadless) MakeNext(guard);
    out.swap(done);
    for (const AudioClipPtr& clip : out) pending.erase(clip->name());
    return out;
}

void ClipWorker::WaitIdle() {
    std::unique_lock guard(lock);
    if (threadless)
        while (MakeNext(guard)) {
        }
    // After the threadless loop this condition already holds, so the wait returns at once.
    finished.wait(guard, [this] { return queue.empty() && making == 0; });
}

void ClipWorker::Run() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        MakeNext(guard);
    }
}

}  // namespace engine
