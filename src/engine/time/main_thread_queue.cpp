/*
 * Posters append under a mutex to state they co-own with the queue, whose destructor closes that
 * state so later posts are refused.
 */
#include "engine/time/main_thread_queue.h"

namespace engine {

bool MainThreadQueue::Poster::Post(std::function<void()> work) const {
    if (!shared || !work) return false;
    std::lock_guard lock(shared->mutex);
    if (!shared->open) return false;
    shared->pending.push_back(std::move(work));
    return true;
}

MainThreadQueue::~MainThreadQueue() {
    std::lock_guard lock(shared->mutex);
    shared->open = false;
    shared->pending.clear();
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(shared->mutex);
        // Swapping lets the lock go before any work runs, so work may itself post without
        // deadlocking.
        batch.swap(shared->pending);
    }
    for (auto& work : batch) work();
}

}  // namespace engine
