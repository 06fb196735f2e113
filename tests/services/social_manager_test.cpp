/*
 * Checks that the social manager reports an activation once the SDK has started and again on each
 * return from pause, and that a second manager adds no reports. Events are read back through the
 * capture.
 */
#include "services/social_manager.h"

#include <gtest/gtest.h>

#include "engine/object/scene.h"
#include "sdk/social_sdk.h"
#include "support/engine_fixture.h"
#include "support/event_capture.h"

using game::SocialManager;

namespace {

class SocialManagerTest : public test::EngineTest {
protected:
    // The SDK's state is static and outlives the engine, so it is reset on both sides of a test.
    SocialManagerTest() { sdk::SocialSdk::Reset(); }
    ~SocialManagerTest() override { sdk::SocialSdk::Reset(); }

    test::EventCapture capture;
};

TEST_F(SocialManagerTest, ReportsAnActivationOnceTheSdkHasStartedAndOnEveryReturnToTheForeground) {
    SocialManager::CreateIn(engine::SceneManager::persistentScene());
    EXPECT_TRUE(capture.Names("social").empty()) << "reported before the SDK finished starting";
    Frames(1);
    EXPECT_TRUE(sdk::SocialSdk::IsInitialized());
    EXPECT_EQ(capture.Names("social"), std::vector<std::string>{"activate_app"});

    // Pausing reports nothing; only the resume adds to the first activation, making two.
    eng->ApplicationPause(true);
    eng->ApplicationPause(false);
    EXPECT_EQ(capture.Names("social").size(), 2u);
}

TEST_F(SocialManagerTest, ASecondManagerStaysIdle) {
    engine::Scene& persistent = engine::SceneManager::persistentScene();
    SocialManager& first = SocialManager::CreateIn(persistent);
    Frames(1);
    EXPECT_EQ(&SocialManager::CreateIn(persistent), &first);
    // Bypasses CreateIn, which would hand back the first manager, to get a real second one.
    scene().CreateGameObject("Stray").AddComponent<SocialManager>();
    Frames(1);
    eng->ApplicationPause(false);
    EXPECT_EQ(capture.Names("social").size(), 2u)
        << "one activation at start and one on return, not two each";
}

}  // namespace
