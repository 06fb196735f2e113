/*
 * Checks sound playback: which requests give a playing object, how the music and effect switches
 * set volumes, and when tracks, one-shots and clips go away. The tests reach one registered
 * manager through static calls, so it is created before the first request, except in the test of
 * its absence. Frames are stepped by hand to let time pass and removals happen. The first fixture
 * hands the manager finished clips; the later one hands it a worker, whose clips arrive during a
 * frame. Results are read from the AudioSource on the returned object.
 */
#include "services/sound_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/clip_worker.h"
#include "engine/object/scene.h"
#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"
#include "services/audio_helper.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameConstant;
using game::SoundManager;

namespace {

// The sample count is the length times the rate, cut to a whole number. Every sample is the same
// non-zero value, since only the name and the length matter to the tests.
AudioClipPtr Clip(const std::string& name, float seconds) {
    auto frames = static_cast<size_t>(seconds * AudioClip::DEFAULT_SAMPLE_RATE);
    return AudioClip::Create(name, std::vector<float>(frames, 0.25f));
}

// A manager over an empty profile, with short clips under the game's names.
class SoundManagerTest : public test::ModelTest {
protected:
    // Safe to call twice in a test, as the second call returns the registered manager. The lengths
    // matter, because tests count frames against the 0.25 s click and the 0.5 s boss sound.
    // AUDIO_MUSIC_MENU is left out, so a test that plays it must supply it.
    SoundManager& Manager() {
        return SoundManager::CreateIn(
            scene(),
            {Clip(GameConstant::AUDIO_MUSIC_INGAME, 2), Clip(GameConstant::AUDIO_MUSIC_BACKGROUND, 2),
             Clip(GameConstant::AUDIO_INGAME_COLLECT_ITEM, 0.2f), Clip(GameConstant::AUDIO_BOSS_APPEAR, 0.5f),
             Clip(GameConstant::AUDIO_UI_CLICK, 0.25f)});
    }
    // Dereferences the component without a check, so the object must exist and carry an
    // AudioSource. ClipOf also needs a clip to be set; for an object that may be silent, read
    // clip() itself.
    static AudioSource& SourceOf(GameObject* object) { return *object->GetComponent<AudioSource>(); }
    static std::string ClipOf(GameObject* object) { return SourceOf(object).clip()->name(); }
};

TEST_F(SoundManagerTest, FirstManagerRegistersSurvivesLoadsAndIsNeverReplaced) {
    SoundManager& first = Manager();
    EXPECT_EQ(SoundManager::s_api.get(), &first);
    // A scene load leaves the persistent scene in place, which is how the manager outlives the
    // scene it was created from.
    EXPECT_EQ(&first.gameObject().scene(), &SceneManager::persistentScene());
    EXPECT_EQ(&Manager(), &first) << "the factory hands back the registered manager";
    // AddComponent goes round the factory, so this does make a second manager, and the
    // registration has to hold against it.
    SoundManager& second = scene().CreateGameObject("another").AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::s_api.get(), &first);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(SoundManager::GetClip(GameConstant::AUDIO_UI_CLICK)->name(), GameConstant::AUDIO_UI_CLICK);
    EXPECT_FALSE(SoundManager::GetClip("ui_nothing"));
}

// Never calls Manager(), so s_api is empty and each static call has to cope with that: requests
// return null and both switches read as off.
TEST_F(SoundManagerTest, WithoutAManagerEveryOperationDoesNothing) {
    EXPECT_FALSE(SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK));
    EXPECT_FALSE(SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true));
    SoundManager::StopMusic();
    SoundManager::StopSound(GameConstant::AUDIO_UI_CLICK);
    // Asks for the mute to be saved, so the missing key below proves that nothing reaches the
    // profile without a manager.
    SoundManager::MuteSound(true, true);
    SoundManager::MuteMusic(true, true);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FALSE(SoundManager::GetClip(GameConstant::AUDIO_UI_CLICK));
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConstant::PLAYER_PREF_SOUND));
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SoundManagerTest, OneMusicTrackAtATimeUntilStopMusic) {
    Manager();
    GameObject* ingame = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    GameObject* background = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BACKGROUND, true, true);
    ASSERT_TRUE(ingame);
    EXPECT_EQ(background, ingame) << "the request during a track returns that track";
    EXPECT_EQ(ClipOf(ingame), GameConstant::AUDIO_MUSIC_INGAME);
    EXPECT_TRUE(SourceOf(ingame).isPlaying());
    EXPECT_TRUE(SourceOf(ingame).loop());
    EXPECT_EQ(&ingame->scene(), &SceneManager::GetActiveScene());

    // A Ref reads false once its object is destroyed, which the raw pointer cannot tell; after the
    // frame below, the raw pointer may only be compared, not followed.
    Ref<GameObject> old = ingame;
    SoundManager::StopMusic();
    GameObject* next = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BACKGROUND, true, true);
    ASSERT_TRUE(next);
    EXPECT_NE(next, ingame);
    EXPECT_EQ(ClipOf(next), GameConstant::AUDIO_MUSIC_BACKGROUND);
    Frames(1);
    EXPECT_FALSE(old) << "the stopped track is gone";
    EXPECT_EQ(SoundManager::s_api->m_music.get(), next->GetComponent<AudioSource>());
}

// The track sits in the active scene and goes with it, while the manager stays. StopMusic is never
// called here, so a destroyed track must count as no track, or the next request would be refused.
TEST_F(SoundManagerTest, LoadingAnotherSceneEndsTheTrackButNotTheManager) {
    SceneManager::Register(1, "menu", [](Scene&) {});
    Manager();
    Ref<GameObject> track = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    SceneManager::LoadScene(1);
    // The load takes effect by the end of this frame, so the old track is checked only afterwards.
    Frames(1);
    EXPECT_FALSE(track);
    ASSERT_TRUE(SoundManager::s_api);
    GameObject* next = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BACKGROUND, true, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(ClipOf(next), GameConstant::AUDIO_MUSIC_BACKGROUND);
}

// One pair of identical requests. The game time between them is framesApart / 60 * timeScale, so 6
// frames at scale 0.1 are 0.01 s.
struct ThrottleCase {
    const char* what;
    std::string clip;
    bool loop;
    int framesApart;  // at 60 frames per second
    float timeScale;
    bool secondPlays;
};
// GoogleTest finds this overload by the argument's type and prints the description in place of the
// raw bytes.
void PrintTo(const ThrottleCase& c, std::ostream* os) { *os << c.what; }

class SoundManagerThrottleTest : public SoundManagerTest,
                                 public ::testing::WithParamInterface<ThrottleCase> {};

// The cases place the limit above 0.05 s and no higher than about 0.1 s. The collect clip lasts
// 0.2 s, so a repeat may start while the first copy is still playing.
TEST_P(SoundManagerThrottleTest, RepeatsWithinTheIntervalOfGameTimeAreDropped) {
    const ThrottleCase& c = GetParam();
    Manager();
    // Set before the first request, so the whole gap runs at the case's scale.
    Time::SetTimeScale(c.timeScale);
    EXPECT_TRUE(SoundManager::PlaySound(c.clip, c.loop));
    Frames(c.framesApart);
    // A dropped request shows as a null result.
    EXPECT_EQ(SoundManager::PlaySound(c.clip, c.loop) != nullptr, c.secondPlays) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundManagerThrottleTest,
    ::testing::Values(
        ThrottleCase{"0.05 s apart", GameConstant::AUDIO_INGAME_COLLECT_ITEM, false, 3, 1, false},
        ThrottleCase{"0.1 s apart", GameConstant::AUDIO_INGAME_COLLECT_ITEM, false, 6, 1, true},
        ThrottleCase{"0.1 s of real time is 0.01 s of slowed game time",
                     GameConstant::AUDIO_INGAME_COLLECT_ITEM, false, 6, 0.1f, false},
        ThrottleCase{"same frame", GameConstant::AUDIO_INGAME_COLLECT_ITEM, false, 0, 1, false},
        ThrottleCase{"looping requests are not throttled", GameConstant::AUDIO_INGAME_COLLECT_ITEM, true, 0,
                     1, true},
        ThrottleCase{"other effects are not throttled", GameConstant::AUDIO_UI_CLICK, false, 0, 1, true}));

TEST_F(SoundManagerTest, WithSoundOffEffectsStartSilentAndTurningItOnRaisesThemAll) {
    // Stored before the manager exists, so the state it reports next can only come from the
    // profile.
    PlayerPrefs::SetInt(GameConstant::PLAYER_PREF_SOUND, 0);
    Manager();
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_TRUE(SoundManager::IsMusicOn());
    GameObject* click = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    GameObject* warning = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_APPEAR, true);
    GameObject* music = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    EXPECT_EQ(SourceOf(click).volume(), 0.0f);
    EXPECT_EQ(SourceOf(warning).volume(), 0.0f);
    EXPECT_EQ(SourceOf(music).volume(), 1.0f) << "music has its own switch";
    EXPECT_TRUE(SourceOf(click).isPlaying()) << "muted effects still play out";

    // Counted just before the switch, so that earlier writes do not matter.
    const int writes = store->writeCount();
    // The first argument is the mute state and the second asks for saving: this turns sound on and
    // stores it.
    SoundManager::MuteSound(false, true);
    EXPECT_EQ(SourceOf(click).volume(), 1.0f);
    EXPECT_EQ(SourceOf(warning).volume(), 1.0f);
    EXPECT_TRUE(SoundManager::IsSoundOn());
    EXPECT_EQ(store->writeCount(), writes + 1) << "the switch is flushed";
    EXPECT_EQ(std::get<int>(store->stored().at(GameConstant::PLAYER_PREF_SOUND)), 1);
    // The music switch is in the store too, although this test only changed the sound switch.
    EXPECT_EQ(std::get<int>(store->stored().at(GameConstant::PLAYER_PREF_MUSIC)), 1);
}

TEST_F(SoundManagerTest, UnsavedMuteHoldsUntilUnmuteRestoresTheStoredSwitches) {
    Manager();
    GameObject* music = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    const int writes = store->writeCount();

    // Mutes for now only: the volume and IsMusicOn change, but the stored value stays 1.
    SoundManager::MuteMusic(true, false);
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_EQ(SourceOf(music).volume(), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_MUSIC, 1), 1) << "not stored";
    EXPECT_EQ(store->writeCount(), writes);

    SoundManager::MuteMusic(false, false);
    EXPECT_TRUE(SoundManager::IsMusicOn()) << "restored from the store";
    EXPECT_EQ(SourceOf(music).volume(), 1.0f);

    // This mute is saved, so 0 is now the value that a later reload finds.
    SoundManager::MuteMusic(true, true);
    EXPECT_EQ(SourceOf(music).volume(), 0.0f);
    EXPECT_EQ(std::get<int>(store->stored().at(GameConstant::PLAYER_PREF_MUSIC)), 0);
    SoundManager::MuteSound(false, false);  // an unsaved unmute reloads both switches
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
}

// Stopping an effect by name sets its volume to 0 and does not destroy it. Sources with other
// clips, here the music, keep theirs.
TEST_F(SoundManagerTest, StopSoundSilencesEveryCopyOfThatClipAndKeepsThem) {
    Manager();
    Ref<GameObject> warning = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_APPEAR, true);
    Ref<GameObject> again = SoundManager::PlaySound(GameConstant::AUDIO_BOSS_APPEAR, true);
    GameObject* music = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    SoundManager::StopSound(GameConstant::AUDIO_BOSS_APPEAR);
    EXPECT_EQ(SourceOf(warning.get()).volume(), 0.0f);
    EXPECT_EQ(SourceOf(again.get()).volume(), 0.0f);
    EXPECT_EQ(SourceOf(music).volume(), 1.0f);
    // Two seconds at 60 frames per second, four times the 0.5 s clip, so a one-shot would have
    // removed itself by now.
    Frames(120);
    EXPECT_TRUE(warning) << "a looping copy lives until its scene ends";
    EXPECT_TRUE(again);
}

// The 0.25 s click lasts 15 frames at 60 per second: after 10 it is still there, after 20 it is
// gone.
TEST_F(SoundManagerTest, OneShotRemovesItselfWhenItHasPlayed) {
    Manager();
    Ref<GameObject> click = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);  // 0.25 s
    Frames(10);
    EXPECT_TRUE(click);
    Frames(10);
    EXPECT_FALSE(click);
    // Called for its side effect: going through the effect sources drops the entries whose objects
    // are gone.
    SoundManager::MuteSound(true, false);
    EXPECT_TRUE(SoundManager::s_api->m_sounds.empty()) << "gone sources are pruned";
}

TEST_F(SoundManagerTest, MissingClipGivesASilentObjectAndAOneShotGoesAtOnce) {
    Manager();
    Ref<GameObject> once = SoundManager::PlaySound("ui_nothing");
    // A looping object has no end of play to remove it, so it stays even without a clip.
    Ref<GameObject> looping = SoundManager::PlaySound("ui_nothing_loop", true);
    ASSERT_TRUE(once);
    ASSERT_TRUE(looping);
    EXPECT_FALSE(SourceOf(once.get()).isPlaying());
    EXPECT_FALSE(SourceOf(looping.get()).clip());
    Frames(1);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
}

TEST_F(SoundManagerTest, EmptyTemplateFallsBackToTheDefaultAndABrokenOnePlaysNothing) {
    SoundManager& manager = Manager();
    // With no template set, the manager builds its default object, which carries the AudioHelper
    // that playing needs.
    manager.m_audioPrefab = nullptr;
    GameObject* click = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->GetComponent<game::AudioHelper>());
    EXPECT_TRUE(SourceOf(click).isPlaying());

    // This template returns an object without an AudioHelper, so the copy is made but cannot play.
    manager.m_audioPrefab = [](Scene& s) -> GameObject& { return s.CreateGameObject("mute box"); };
    testing::internal::CaptureStderr();
    // Asked for as a loop, so the object's removal below cannot be put down to a one-shot ending.
    EXPECT_FALSE(SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK, true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("AudioHelper"), std::string::npos);
    Frames(1);
    EXPECT_FALSE(scene().Find("mute box")) << "a copy that cannot play is not left behind";
}

// A manager whose clips come from a worker: the click at once, the music when a track asks for it.
class LateClipsTest : public SoundManagerTest {
protected:
    // The click is requested at once, while the menu music is only defined, so its maker runs when
    // a track first needs it. The manager gets an empty clip list, which leaves the worker as its
    // only source.
    LateClipsTest() {
        worker = std::make_shared<ClipWorker>();
        worker->Define(GameConstant::AUDIO_UI_CLICK,
                       [] { return Clip(GameConstant::AUDIO_UI_CLICK, 0.25f); });
        worker->Define(GameConstant::AUDIO_MUSIC_MENU, [this] {
            ++menuMade;
            return Clip(GameConstant::AUDIO_MUSIC_MENU, 2);
        });
        worker->Request(GameConstant::AUDIO_UI_CLICK);
        SoundManager::CreateIn(scene(), {}, worker);
    }
    // The makers count into this fixture, which goes before the manager lets the worker go.
    ~LateClipsTest() override { worker->WaitIdle(); }
    // Lets the worker finish what it was asked, then runs a frame, which hands the clips over.
    void Deliver() {
        // The order matters: a frame run before the worker is idle could pass without the clip,
        // and the tests would depend on timing.
        worker->WaitIdle();
        Frames(1);
    }

    std::shared_ptr<ClipWorker> worker;
    // Atomic because a maker may run on the worker's thread while the test reads the count.
    std::atomic<int> menuMade = 0;
};

TEST_F(LateClipsTest, AnEffectBeforeItsClipIsSilentAndTheClipIsKeptOnceItComes) {
    Ref<GameObject> early = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    ASSERT_TRUE(early);
    // Holds even if the worker has already finished, because clips are handed over in a frame and
    // none has run yet.
    EXPECT_FALSE(SourceOf(early.get()).isPlaying()) << "never waits for the worker";
    Deliver();
    EXPECT_FALSE(early) << "the early request is not played late";
    GameObject* click = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    ASSERT_TRUE(click);
    EXPECT_TRUE(SourceOf(click).isPlaying());
    // Half a second, twice the click's length, so the one-shot is over and the clip is checked
    // with no copy playing.
    Frames(30);
    EXPECT_TRUE(SoundManager::GetClip(GameConstant::AUDIO_UI_CLICK)) << "an effect's clip stays";
}

TEST_F(LateClipsTest, ATrackBeforeItsClipStartsLoopingWhenTheClipArrives) {
    // Gets the click out of the way, so the menu music is the only clip still to come.
    Deliver();
    Ref<GameObject> track = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true);
    ASSERT_TRUE(track);
    EXPECT_FALSE(SourceOf(track.get()).isPlaying());
    // A track still waiting for its clip already holds the music slot, so asking again returns it
    // and starts no second one.
    EXPECT_EQ(SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true), track.get());
    Deliver();
    ASSERT_TRUE(track);
    EXPECT_EQ(ClipOf(track.get()), GameConstant::AUDIO_MUSIC_MENU);
    EXPECT_TRUE(SourceOf(track.get()).isPlaying());
    EXPECT_TRUE(SourceOf(track.get()).loop());
    EXPECT_EQ(menuMade, 1) << "asked for once however often the track is asked for";
}

TEST_F(LateClipsTest, AMusicClipLivesWhileItsTrackPlaysAndIsMadeAgainForTheNextOne) {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true);
    Deliver();
    EXPECT_TRUE(SoundManager::GetClip(GameConstant::AUDIO_MUSIC_MENU));
    SoundManager::StopMusic();
    Frames(1);
    EXPECT_FALSE(SoundManager::GetClip(GameConstant::AUDIO_MUSIC_MENU)) << "its memory went with the track";
    Ref<GameObject> again = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true);
    Deliver();
    ASSERT_TRUE(again);
    EXPECT_TRUE(SourceOf(again.get()).isPlaying());
    // One make for each track, because the clip was dropped in between.
    EXPECT_EQ(menuMade, 2);
}

TEST_F(LateClipsTest, AClipArrivingAfterItsTrackStoppedPlaysNothingAndIsNotKept) {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_MENU, true, true);
    SoundManager::StopMusic();
    // Started before the menu clip arrives, so a clipless track is in the music slot at that
    // moment and must not be given the wrong music.
    Ref<GameObject> other = SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    Deliver();
    ASSERT_TRUE(other);
    EXPECT_FALSE(SourceOf(other.get()).isPlaying()) << "no clip and no maker: a silent track";
    EXPECT_FALSE(SoundManager::GetClip(GameConstant::AUDIO_MUSIC_MENU));
    // The request had already gone to the worker, so the clip is still made once and then dropped
    // on arrival.
    EXPECT_EQ(menuMade, 1);
}

// The fixture requested the click for effects before this track asked for it. The track shares
// that request but does not own the clip, so stopping it must not release the clip as it does for
// the menu music.
TEST_F(LateClipsTest, ATrackOfAClipAlreadyOnItsWayWaitsForItAndTheClipIsKept) {
    Ref<GameObject> track = SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK, true, true);
    Deliver();
    ASSERT_TRUE(track);
    EXPECT_TRUE(SourceOf(track.get()).isPlaying()) << "the click was being made for the effects";
    SoundManager::StopMusic();
    Frames(1);
    EXPECT_TRUE(SoundManager::GetClip(GameConstant::AUDIO_UI_CLICK)) << "it stays for the effects";
}

}  // namespace
