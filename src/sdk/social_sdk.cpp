/*
 * Simulates an asynchronous start-up on process-wide state: Init queues callbacks, and FinishInit
 * runs them from the main-thread queue. ActivateApp logs nothing until that has happened.
 */
#include "sdk/social_sdk.h"

#include <vector>

#include "engine/time/main_thread_queue.h"
#include "sdk/event_log.h"

namespace sdk {

namespace {

struct State {
    bool initialized = false;
    std::vector<std::function<void()>> waiting;
};

State& state() {
    static State s;
    return s;
}

void FinishInit() {
    State& s = state();
    s.initialized = true;
    // The list is moved out first, so a callback that calls Init or Reset cannot disturb the loop.
    std::vector<std::function<void()>> done = std::move(s.waiting);
    s.waiting.clear();
    for (auto& callback : done)
        if (callback) callback();
}

}  // namespace

bool SocialSdk::IsInitialized() { return state().initialized; }

void SocialSdk::Init(std::function<void()> done) {
    State& s = state();
    if (s.initialized) {
        if (done) done();
        return;
    }
    bool first = s.waiting.empty();
    // Even an empty callback is stored, because a non-empty list is what tells later calls that
    // FinishInit is already posted.
    s.waiting.push_back(std::move(done));
    if (first) engine::MainThreadQueue::Post(FinishInit);
}

void SocialSdk::ActivateApp() {
    if (IsInitialized()) EventLog::Shared().Append(SINK, ACTIVATE_APP, {});
}

void SocialSdk::Reset() { state() = State(); }

}  // namespace sdk
