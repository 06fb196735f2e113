#include "engine/time/main_thread_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Notes, in its Update, what the posted work had done by then.
struct Watcher : Component {
    std::vector<int>* seen = nullptr;
    std::vector<int> atUpdate;
    void Update() override { atUpdate = *seen; }
};

class MainThreadQueueTest : public test::EngineTest {};

// Work posted from other threads runs on the main thread at the start of the next frame, before the
// components update, in the order it was posted.
TEST_F(MainThreadQueueTest, WorkFromOtherThreadsRunsBeforeTheNextFramesUpdates) {
    std::vector<int> done;
    Watcher& watcher = scene().CreateGameObject("Watcher").AddComponent<Watcher>();
    watcher.seen = &done;
    Frames(1);
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    MainThreadQueue::Poster poster = eng->mainThread.poster();
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i)
            poster.Post([&, i] {
                onMain = onMain && std::this_thread::get_id() == mainThread;
                done.push_back(i);
            });
    });
    worker.join();
    EXPECT_TRUE(done.empty()) << "nothing runs until the frame";
    Frames(1);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(watcher.atUpdate, done) << "before the updates of that frame";
    EXPECT_TRUE(onMain);
}

// Work posted while the queue runs waits for the next frame; a worker that outlives the engine posts
// into nothing.
TEST_F(MainThreadQueueTest, LateWorkWaitsAndWorkAfterTheEngineIsDropped) {
    int runs = 0;
    MainThreadQueue::Post([&] {
        ++runs;
        MainThreadQueue::Post([&] { ++runs; });
    });
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
    MainThreadQueue::Poster poster = eng->mainThread.poster();
    eng.reset();
    EXPECT_FALSE(poster.Post([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
}

}  // namespace
