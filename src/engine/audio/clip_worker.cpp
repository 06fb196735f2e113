#include "engine/audio/clip_worker.h"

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
        queue.push_back({name, maker->second});
    }
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    wake.notify_one();
    return true;
}

bool ClipWorker::Pending(const std::string& name) const {
    std::lock_guard guard(lock);
    return pending.count(name) > 0;
}

std::vector<AudioClipPtr> ClipWorker::TakeFinished() {
    std::vector<AudioClipPtr> out;
    std::lock_guard guard(lock);
    out.swap(done);
    for (const AudioClipPtr& clip : out) pending.erase(clip->name());
    return out;
}

void ClipWorker::WaitIdle() {
    std::unique_lock guard(lock);
    finished.wait(guard, [this] { return queue.empty() && making == 0; });
}

void ClipWorker::Run() {
    std::unique_lock guard(lock);
    for (;;) {
        wake.wait(guard, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        Job job = std::move(queue.front());
        queue.pop_front();
        ++making;
        guard.unlock();
        AudioClipPtr clip = job.maker();
        guard.lock();
        --making;
        // A clip that could not be made, or came out under another name, is never handed over.
        if (clip && clip->name() == job.name)
            done.push_back(std::move(clip));
        else
            pending.erase(job.name);
        finished.notify_all();
    }
}

}  // namespace engine
