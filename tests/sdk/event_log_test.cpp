/*
 * Sends events through the analytics and attribution sinks and checks the lines that the shared
 * log writes: their JSON shape, the moments they leave memory, and what a closed or unwritable log
 * does with them. An event becomes one buffered line, and the buffer goes to the file when it is
 * full or when the app pauses, loses focus or ends. The log is shared by the whole process, so a
 * test either creates its own capture first or opens the log itself and closes it again.
 */
#include "sdk/event_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/object/scene.h"
#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/event_log_flusher.h"
#include "support/event_capture.h"

using nlohmann::json;
using sdk::EventLog;

namespace {

TEST(EventLogTest, EachEventIsOneJsonLineWithTypedParameters) {
    test::EventCapture capture;
    sdk::Analytics::LogEvent(
        "ad_impression", {{"currency", std::string("USD")}, {"value", 0.25}, {"skinID", std::int64_t{12}}});
    sdk::Attribution::TrackEvent("UNLOCK_MAP");
    // Quotes, a line break and bytes that are not UTF-8 must not break the line apart or its JSON.
    sdk::Analytics::LogEvent("odd \"name\"\nwith \xff bytes");

    // Keep this call ahead of Lines(): the pause test below relies on Lines() not writing out what
    // is still buffered.
    std::vector<json> events = capture.Events();
    ASSERT_EQ(capture.Lines().size(), 3u);
    for (const json& event : events) {
        // Has to stop the test here, because indexing a const json that is not an object by key
        // throws.
        ASSERT_TRUE(event.is_object()) << "a line is not JSON";
        EXPECT_TRUE(event["time"].is_number());
        EXPECT_TRUE(event["parameters"].is_array());
    }
    EXPECT_EQ(events[0]["sink"], "analytics");
    // JSON equality ignores the order of keys in an object but not the order of array elements, so
    // the parameters must come out as they were passed in.
    EXPECT_EQ(events[0]["parameters"], json::parse(R"([
        {"name": "currency", "type": "string", "value": "USD"},
        {"name": "value", "type": "double", "value": 0.25},
        {"name": "skinID", "type": "int64", "value": 12}])"));
    EXPECT_EQ(events[1]["sink"], "attribution");
    EXPECT_EQ(events[1]["name"], "UNLOCK_MAP");
    EXPECT_TRUE(events[1]["parameters"].empty());
}

TEST(EventLogTest, AClosedLogDropsEvents) {
    test::EventCapture capture;
    EventLog::Shared().Close();
    sdk::Analytics::LogEvent("WIN_TUTORIAL");
    EXPECT_TRUE(capture.Lines().empty());
}

// Lines wait in memory until the app pauses, loses focus or ends; each of those writes them.
TEST(EventLogTest, BufferedLinesAreWrittenOnPauseFocusLossAndExit) {
    const struct {
        const char* when;
        // Takes the owning pointer by reference because the exit case destroys the engine through
        // it.
        std::function<void(std::unique_ptr<engine::Engine>&)> trigger;
    } cases[] = {
        {"pause", [](auto& e) { e->ApplicationPause(true); }},
        {"focus loss", [](auto& e) { e->ApplicationFocus(false); }},
        {"exit", [](auto& e) { e.reset(); }},
    };
    for (const auto& c : cases) {
        // Declared before the engine so that it outlives it; the exit case writes its line while
        // the engine is being destroyed.
        test::EventCapture capture;
        auto eng = std::make_unique<engine::Engine>();
        engine::SceneManager::persistentScene()
            .CreateGameObject("Flusher")
            .AddComponent<sdk::EventLogFlusher>();
        eng->Run(1);
        sdk::Analytics::LogEvent("GIRL_ON_CLICK");
        EXPECT_TRUE(capture.Lines().empty()) << c.when << ": written before it was due";
        c.trigger(eng);
        EXPECT_EQ(capture.Lines().size(), 1u) << c.when;
    }
}

TEST(EventLogTest, AFullBufferWritesItself) {
    test::EventCapture capture;
    for (std::size_t i = 0; i < EventLog::FLUSH_LINES; ++i) sdk::Analytics::LogEvent("UNLOCK_MAP");
    EXPECT_EQ(capture.Lines().size(), EventLog::FLUSH_LINES);
}

TEST(EventLogTest, AFailedWriteIsReportedOnceAndTheGameGoesOn) {
    test::ScratchDir scratch("events-blocked");
    test::ScratchDir::Write(scratch / "file", "not a folder");
    // The path runs through a regular file, so no folder or log can be created there and each
    // write fails.
    EventLog::Shared().Open(scratch / "file" / "analytics.jsonl");
    testing::internal::CaptureStderr();
    // Fills the buffer three times over, so several writes fail; the first and last match of the
    // message must still be the same one.
    for (std::size_t i = 0; i < 3 * EventLog::FLUSH_LINES; ++i) sdk::Analytics::LogEvent("UNLOCK_MAP");
    EventLog::Shared().Flush();
    std::string err = testing::internal::GetCapturedStderr();
    EventLog::Shared().Close();
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot write"), err.rfind("cannot write")) << "reported more than once: " << err;
}

}  // namespace
