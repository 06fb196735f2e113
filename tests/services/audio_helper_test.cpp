/*
 * Checks how long a sound's object lives: a one-shot removes its object once its source stops, by
 * itself or early, while a loop keeps it. Helpers come from the sound manager's template or are
 * built by hand to test the search for a source.
 */
#include "services/audio_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"

using namespace engine;
using game::AudioHelper;

namespace {

// Builds a constant-level clip whose sample count is the duration times the default rate.
AudioClipPtr Seconds(float seconds) {
    auto frames = static_cast<size_t>(seconds * AudioClip::DEFAULT_SAMPLE_RATE);
    return AudioClip::Create("clip", std::vector<float>(frames, 0.25f));
}

class AudioHelperTest : public test::EngineTest {
protected:
    AudioHelper& NewHelper() {
        return *Instantiate(game::SoundManager::AudioTemplate()).GetComponent<AudioHelper>();
    }
};

TEST_F(AudioHelperTest, OneShotObjectGoesWhenItsSourceStops) {
    AudioHelper& helper = NewHelper();
    // Turns false once the object is destroyed, when the plain `helper` reference may no longer be
    // used.
    Ref<GameObject> object = helper.gameObject();
    helper.Play(Seconds(0.5f), false);
    ASSERT_TRUE(helper.m_source);
    EXPECT_TRUE(helper.m_source->isPlaying());
    // The half-second clip must end after frame 25 and by frame 35.
    Frames(25);
    EXPECT_TRUE(object);
    Frames(10);
    EXPECT_FALSE(object);
}

TEST_F(AudioHelperTest, OneShotAlsoGoesWhenStoppedEarly) {
    AudioHelper& helper = NewHelper();
    Ref<GameObject> object = helper.gameObject();
    helper.Play(Seconds(5), false);
    Frames(2);
    helper.m_source->Stop();
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(AudioHelperTest, LoopingObjectStaysAndAReplayCancelsTheEarlierEnd) {
    AudioHelper& helper = NewHelper();
    Ref<GameObject> object = helper.gameObject();
    helper.Play(Seconds(0.1f), false);
    // Replaces the one-shot before it ends; were its removal still pending, the object would
    // vanish within the 60 frames.
    helper.Play(Seconds(0.1f), true);
    Frames(60);
    EXPECT_TRUE(object);
    EXPECT_TRUE(helper.m_source->isPlaying());
}

TEST_F(AudioHelperTest, FindsTheSourceOnItsObjectWhenNotWired) {
    GameObject& object = scene().CreateGameObject("bare");
    // Added before the helper, which has already picked it up when AddComponent returns.
    AudioSource& source = object.AddComponent<AudioSource>();
    AudioHelper& helper = object.AddComponent<AudioHelper>();
    EXPECT_EQ(helper.m_source.get(), &source);
    helper.Play(Seconds(1), true);
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
