/*
 * Checks ClipWorker, which makes clips in the background for the game thread. Define stores a
 * maker under a name, Request queues that name, and TakeFinished hands over what is done, in the
 * order asked. A name stays pending from its request until its clip is taken or its maker fails,
 * and asking again in that time adds no second run. WaitIdle blocks until the queue is worked off,
 * which lets the tests count runs without racing the worker.
 */
#include "engine/audio/clip_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

AudioClipPtr Tone(const std::string& name, float level) { return AudioClip::Create(name, {level, -level}); }

std::vector<std::string> Names(const std::vector<AudioClipPtr>& clips) {
    std::vector<std::string> names;
    for (const AudioClipPtr& clip : clips) names.push_back(clip->name());
    return names;
}

// A maker that counts its runs and makes a clip of its name.
struct CountingMaker {
    std::string name;
    // A pointer, so that copies of the maker count into the same total; atomic because the worker
    // thread adds to it while the test thread reads it.
    std::atomic<int>* runs;
    AudioClipPtr operator()() const {
        ++*runs;
        return Tone(name, 0.5f);
    }
};

TEST(ClipWorkerTest, MakesWhatIsAskedForInOrderAndHandsEachOverOnce) {
    // Declared before the worker and so destroyed after it: a maker can still reach the counter
    // while the worker shuts down.
    std::atomic<int> runs = 0;
    ClipWorker worker;
    for (const char* name : {"ui_click", "boss_appear", "music_menu"})
        worker.Define(name, CountingMaker{name, &runs});
    EXPECT_FALSE(worker.Request("music_ingame")) << "nothing defined under that name";
    EXPECT_TRUE(worker.Knows("music_menu"));
    EXPECT_FALSE(worker.Pending("music_menu")) << "defined is not asked for";
    ASSERT_TRUE(worker.Request("boss_appear"));
    ASSERT_TRUE(worker.Request("ui_click"));
    // Accepted, yet it neither queues a second run nor moves the clip, which stays ahead of
    // ui_click.
    ASSERT_TRUE(worker.Request("boss_appear"));
    EXPECT_TRUE(worker.Pending("boss_appear"));
    worker.WaitIdle();
    EXPECT_EQ(runs, 2) << "a clip asked for twice before it is taken is made once";
    EXPECT_TRUE(worker.Pending("ui_click")) << "finished but not taken yet";
    EXPECT_EQ(Names(worker.TakeFinished()), (std::vector<std::string>{"boss_appear", "ui_click"}));
    EXPECT_FALSE(worker.Pending("ui_click"));
    EXPECT_TRUE(worker.TakeFinished().empty());

    ASSERT_TRUE(worker.Request("ui_click"));
    worker.WaitIdle();
    EXPECT_EQ(runs, 3) << "once taken, a clip may be asked for and made again";
    EXPECT_EQ(Names(worker.TakeFinished()), std::vector<std::string>{"ui_click"});
}

// A maker that gives no usable clip, with the text that names its case.
struct FailedCase {
    const char* what;
    ClipWorker::Maker maker;
};

void PrintTo(const FailedCase& c, std::ostream* os) { *os << c.what; }

class ClipWorkerFailureTest : public ::testing::TestWithParam<FailedCase> {};

// Three ways to fail: a null clip, a clip whose name differs from the one asked for, and a layout
// that Create refuses. A failure must not hold up the queue, so a good clip is asked for right
// behind it.
TEST_P(ClipWorkerFailureTest, AClipThatCannotBeMadeIsNeverHandedOverAndStopsBeingPending) {
    ClipWorker worker;
    worker.Define("ui_claim", GetParam().maker);
    worker.Define("ui_click", [] { return Tone("ui_click", 0.25f); });
    ASSERT_TRUE(worker.Request("ui_claim"));
    ASSERT_TRUE(worker.Request("ui_click"));
    worker.WaitIdle();
    EXPECT_FALSE(worker.Pending("ui_claim"));
    EXPECT_EQ(Names(worker.TakeFinished()), std::vector<std::string>{"ui_click"})
        << "the next one still comes";
}

INSTANTIATE_TEST_SUITE_P(Makers, ClipWorkerFailureTest,
                         ::testing::Values(FailedCase{"no clip", [] { return AudioClipPtr(); }},
                                           FailedCase{"another name", [] { return Tone("ui_other", 0.5f); }},
                                           FailedCase{
                                               "refused by the clip",
                                               [] { return AudioClip::Create("ui_claim", {0.5f}, 3); }}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so the spaces have to go.
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// The game thread asks, polls and takes while the worker is busy making a clip: nothing shows until it is
// done, and the clip handed over is whole (the thread-sanitised build checks the hand-over itself).
TEST(ClipWorkerTest, TheGameThreadNeverWaitsForAClipInTheMaking) {
    // Two signals make the timing certain: the maker reports through started that it is running,
    // then waits on gate until the test lets it go on.
    std::promise<void> started, gate;
    // A shared future can be copied, which keeps the lambda that captures it copyable; a plain
    // future would not.
    std::shared_future<void> opened = gate.get_future().share();
    ClipWorker worker;
    worker.Define("music_menu", [&started, opened] {
        started.set_value();
        opened.wait();
        return AudioClip::Create("music_menu", std::vector<float>(4096, 0.25f));
    });
    worker.Define("ui_click", [] { return Tone("ui_click", 0.5f); });
    ASSERT_TRUE(worker.Request("music_menu"));
    // Without this wait the worker might not have begun, and the checks below would not show what
    // happens while it is busy.
    started.get_future().wait();
    ASSERT_TRUE(worker.Request("ui_click")) << "asking while the worker is busy queues behind it";
    EXPECT_TRUE(worker.TakeFinished().empty());
    EXPECT_TRUE(worker.Pending("music_menu"));
    // Has to come before WaitIdle, which would otherwise wait forever for a maker that is itself
    // waiting.
    gate.set_value();
    worker.WaitIdle();
    std::vector<AudioClipPtr> clips = worker.TakeFinished();
    ASSERT_EQ(Names(clips), (std::vector<std::string>{"music_menu", "ui_click"}));
    EXPECT_EQ(clips[0]->frames(), 4096);
    // 0.25 * 32767 = 8191.75 is stored as 8192. Reading the last frame shows that the clip came
    // over to its end.
    EXPECT_FLOAT_EQ(clips[0]->Sample(4095, 0), 8192.0f / AudioClip::FULL_SCALE);
}

TEST(ClipWorkerTest, WithoutAThreadOfItsOwnItMakesOneClipEachTimeTheGameCollects) {
    std::atomic<int> runs = 0;
    // False means no thread: makers run on the calling thread, inside TakeFinished or WaitIdle.
    ClipWorker worker(false);
    for (const char* name : {"ui_click", "ui_claim", "boss_appear"}) {
        worker.Define(name, CountingMaker{name, &runs});
        ASSERT_TRUE(worker.Request(name));
    }
    EXPECT_EQ(runs, 0) << "asking makes nothing yet";
    EXPECT_EQ(Names(worker.TakeFinished()), std::vector<std::string>{"ui_click"});
    EXPECT_EQ(Names(worker.TakeFinished()), std::vector<std::string>{"ui_claim"});
    EXPECT_TRUE(worker.Pending("boss_appear"));
    // Makes the clip still queued but does not hand it over, so the next TakeFinished returns it.
    worker.WaitIdle();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(Names(worker.TakeFinished()), std::vector<std::string>{"boss_appear"});
}

}  // namespace
