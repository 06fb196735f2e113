/*
 * Follows remote values from their source to the getters. A fetch reads a file or URL on another
 * thread and answers during a later frame; the values stay invisible until they are activated, and
 * a key without a usable value reads as its default. Activated values are also kept in a file,
 * from which a later service on the same path starts. The fixture supplies the defaults, the
 * scratch folder and the frame stepping that lets answers arrive.
 */
#include "sdk/remote_config_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/engine_fixture.h"
#include "support/event_capture.h"
#include "support/local_http_server.h"

using sdk::RemoteConfigService;

namespace {

// The sources in these tests carry other counts, such as 7, 9 or 42, so reading 3 shows that the
// default was used.
const std::vector<std::pair<std::string, RemoteConfigService::Value>> DEFAULTS{
    {"COUNT", std::int64_t{3}}, {"FLAG", true}, {"LIST", std::string("0,1")}};

class RemoteConfigServiceTest : public test::EngineTest {
protected:
    // Services made by one test share active.json, so a second one stands for the next launch of
    // the game.
    std::unique_ptr<RemoteConfigService> Service(const std::string& source) {
        auto service = std::make_unique<RemoteConfigService>(source, scratch / "active.json");
        service->SetDefaults(DEFAULTS);
        return service;
    }

    // Steps frames until `done` holds; the fetch runs on another thread, so this waits a little per frame.
    void FramesUntil(const bool& done) {
        // Waits at least ten seconds (2000 frames, 5 ms each) before giving up. `done` is a
        // reference, so a callback that sets it during Frames ends the loop.
        for (int i = 0; i < 2000 && !done; ++i) {
            Frames(1);
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(done) << "the service never answered";
    }

    // Fetches and activates; returns whether the fetch succeeded.
    bool FetchAndActivate(RemoteConfigService& service) {
        // Activation is requested inside the fetch's answer, even after a failed fetch, so waiting
        // for `activated` covers both steps and shows that activating after a failure changes
        // nothing. The callbacks write to these locals, which must live until both have run.
        bool fetched = false, activated = false;
        service.Fetch([&](bool ok) {
            fetched = ok;
            service.Activate([&](bool) { activated = true; });
        });
        FramesUntil(activated);
        return fetched;
    }

    test::ScratchDir scratch{"remote-service"};
};

TEST_F(RemoteConfigServiceTest, ReadsFallBackToTheDefaultsUntilValuesAreActivated) {
    test::ScratchDir::Write(scratch / "rc.json", R"({"COUNT": 7, "FLAG": false, "LIST": "4,5"})");
    auto service = Service((scratch / "rc.json").string());
    EXPECT_EQ(service->GetInt64("COUNT"), 3);
    EXPECT_TRUE(service->GetBool("FLAG"));
    EXPECT_EQ(service->GetString("LIST"), "0,1");
    // A key with neither a fetched value nor a default reads as zero.
    EXPECT_EQ(service->GetInt64("UNKNOWN"), 0);

    EXPECT_TRUE(FetchAndActivate(*service));
    EXPECT_EQ(service->GetInt64("COUNT"), 7);
    EXPECT_FALSE(service->GetBool("FLAG"));
    EXPECT_EQ(service->GetString("LIST"), "4,5");
}

TEST_F(RemoteConfigServiceTest, AValueOfTheWrongFormReadsAsTheDefault) {
    // Each value is given to both keys and read once as a number and once as a flag. A quoted "12"
    // counts as 12, but "12abc" and 1.5 are not whole numbers and leave the default 3. The twenty
    // nines exceed the 64-bit range, so they also give 3, while 0 is valid both ways and reads as
    // 0 and false.
    const struct {
        const char* value;
        std::int64_t count;
        bool flag;
    } cases[] = {
        {R"("12")", 12, true},
        {R"("twelve")", 3, true},
        {R"("12abc")", 3, true},
        {"1.5", 3, true},
        {"99999999999999999999", 3, true},
        {"-4", -4, true},
        {R"("false")", 3, false},
        {"0", 0, false},
        {"null", 3, true},
        {"[1]", 3, true},
        {R"("")", 3, true},
    };
    for (const auto& c : cases) {
        std::string text = std::string(R"({"COUNT": )") + c.value + R"(, "FLAG": )" + c.value + "}";
        test::ScratchDir::Write(scratch / "rc.json", text);
        auto service = std::make_unique<RemoteConfigService>((scratch / "rc.json").string(), "");
        service->SetDefaults(DEFAULTS);
        FetchAndActivate(*service);
        EXPECT_EQ(service->GetInt64("COUNT"), c.count) << c.value;
        EXPECT_EQ(service->GetBool("FLAG"), c.flag) << c.value;
    }
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesHoldForTheNextLaunch) {
    test::ScratchDir::Write(scratch / "rc.json", R"({"COUNT": 9})");
    // The temporary service lives until the end of this statement, long enough for the fetch and
    // the activation to finish.
    FetchAndActivate(*Service((scratch / "rc.json").string()));

    // The next launch finds no source at all, yet reads what was activated before.
    auto next = Service((scratch / "gone.json").string());
    EXPECT_EQ(next->GetInt64("COUNT"), 9);
    EXPECT_FALSE(FetchAndActivate(*next));
    EXPECT_EQ(next->GetInt64("COUNT"), 9) << "a failed fetch must keep the values it had";
}

TEST_F(RemoteConfigServiceTest, FetchesOverHttp) {
    test::LocalHttpServer server(R"({"COUNT": 42, "LIST": " 2"})");
    auto service = Service(server.Url());
    EXPECT_TRUE(FetchAndActivate(*service));
    EXPECT_EQ(service->GetInt64("COUNT"), 42);
    // The leading space must survive: strings are handed over untrimmed.
    EXPECT_EQ(service->GetString("LIST"), " 2");
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsTheDefaults) {
    test::ScratchDir::Write(scratch / "broken.json", R"({"COUNT": 5,)");
    test::ScratchDir::Write(scratch / "array.json", "[1, 2]");
    test::LocalHttpServer notJson("<html>not here</html>");
    // Five ways to fail: no file, JSON cut short, valid JSON that is not an object, a refused
    // connection, and a web page instead of JSON.
    const std::string sources[] = {(scratch / "missing.json").string(), (scratch / "broken.json").string(),
                                   (scratch / "array.json").string(), test::LocalHttpServer::RefusingUrl(),
                                   notJson.Url()};
    for (const std::string& source : sources) {
        testing::internal::CaptureStderr();
        auto service = Service(source);
        EXPECT_FALSE(FetchAndActivate(*service)) << source;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(service->GetInt64("COUNT"), 3) << source;
        EXPECT_TRUE(service->GetBool("FLAG")) << source;
        EXPECT_EQ(err.find("127.0.0.1"), std::string::npos) << "an address is never printed: " << err;
        // A file left by one source would be loaded by the next service in this loop and hide its
        // defaults.
        EXPECT_FALSE(std::filesystem::exists(scratch / "active.json")) << source;
    }
}

TEST_F(RemoteConfigServiceTest, NoAnswerArrivesAfterTheServiceIsGone) {
    test::ScratchDir::Write(scratch / "rc.json", R"({"COUNT": 9})");
    bool answered = false;
    // The service is destroyed at the end of this statement, before a frame has run, so its answer
    // has nowhere to go; the frames that follow give a late one the chance to show up.
    Service((scratch / "rc.json").string())->Fetch([&](bool) { answered = true; });
    Frames(3);
    EXPECT_FALSE(answered);
}

}  // namespace
