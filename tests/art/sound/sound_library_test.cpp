/*
 * Registers the game's full set of sounds and checks each named clip against what its kind
 * demands: level, length, and a smooth seam where it loops. The clips live in the global
 * AudioClips registry, which the fixture fills on demand and shares between tests. Voice lines
 * come from files in the content folder, so two tests look at those files and at what happens when
 * the folder has none.
 */
#include "art/sound/sound_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/resources/resources.h"
#include "model/game_constant.h"

using namespace engine;
using game::GameConstant;
using game::SoundLibrary;

namespace {

namespace fs = std::filesystem;

// Chooses which level and length limits a clip is held to.
enum class Kind { Effect, Loop, Ambience, Jingle, Voice };

struct Named {
    std::string name;
    Kind kind;
};

const std::vector<Named>& EveryName() {
    static const std::vector<Named> names{
        {GameConstant::AUDIO_MUSIC_MENU, Kind::Loop},
        {GameConstant::AUDIO_MUSIC_INGAME, Kind::Loop},
        {GameConstant::AUDIO_MUSIC_BACKGROUND, Kind::Ambience},
        {GameConstant::AUDIO_MUSIC_BONUS_MODE, Kind::Loop},
        {GameConstant::AUDIO_MUSIC_WIN, Kind::Jingle},
        {GameConstant::AUDIO_MUSIC_LOSE, Kind::Jingle},
        {GameConstant::AUDIO_UI_CLICK, Kind::Effect},
        {GameConstant::AUDIO_UI_START, Kind::Effect},
        {GameConstant::AUDIO_UI_CLAIM, Kind::Effect},
        {GameConstant::AUDIO_UI_UNLOCKED_POPUP, Kind::Effect},
        {GameConstant::AUDIO_COIN_CLAIM_RAIN, Kind::Effect},
        {GameConstant::AUDIO_INGAME_CLASH_1, Kind::Effect},
        {GameConstant::AUDIO_INGAME_BEING_HIT, Kind::Effect},
        {GameConstant::AUDIO_INGAME_COLLECT_ITEM, Kind::Effect},
        {GameConstant::AUDIO_INGAME_BIGGER, Kind::Effect},
        {GameConstant::AUDIO_BOSS_APPEAR, Kind::Effect},
        {GameConstant::AUDIO_BOSS_KILL_2, Kind::Effect},
        {GameConstant::AUDIO_REVIVE_COUNTDOWN, Kind::Effect},
        {GameConstant::AUDIO_BOOSTER_COLLECT, Kind::Effect},
        {GameConstant::AUDIO_INGAME_CLASH, Kind::Effect},
        {GameConstant::AUDIO_SPEED_BOOST, Kind::Effect},
        {GameConstant::AUDIO_UI_CONFIRM, Kind::Effect},
        {GameConstant::AUDIO_COLLECT_HEAD, Kind::Effect},
        {GameConstant::AUDIO_UI_TOP1, Kind::Effect},
        {GameConstant::AUDIO_DOUBLE_KILL, Kind::Voice},
        {GameConstant::AUDIO_TRIPLE_KILL, Kind::Voice},
        {GameConstant::AUDIO_QUADRA_KILL, Kind::Voice},
        {GameConstant::AUDIO_PENTA_KILL, Kind::Voice},
        {GameConstant::AUDIO_GODLIKE, Kind::Voice},
    };
    return names;
}

// Full scale is 0 dB, so a peak of 0.5 gives about -6. A silent clip gives minus infinity, which
// falls outside every range tested here.
float PeakDb(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    return 20 * std::log10(peak);
}

float Rms(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples()) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples().size())));
}

// Synthesis is the slow part of these tests, so the clips are registered once and kept while they are
// complete; a test that clears them leaves the next one to register again.
class SoundLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AudioClips::Clear(); }
    static void TearDownTestSuite() { AudioClips::Clear(); }

    static AudioClipPtr Clip(const std::string& name) {
        // One effect and one voice line stand in for the whole set. If either is missing,
        // everything is registered again, so a test works alone or after one that emptied the
        // registry.
        if (!AudioClips::Has(GameConstant::AUDIO_UI_CLICK) || !AudioClips::Has(GameConstant::AUDIO_GODLIKE))
            SoundLibrary::RegisterAll();
        return AudioClips::Get(name);
    }
};

TEST_F(SoundLibraryTest, EveryNamedClipIsRegisteredAndAudibleWithoutComplaint) {
    // Starting from an empty registry makes every clip found below the work of this one call,
    // whose complaints are being captured.
    AudioClips::Clear();
    testing::internal::CaptureStderr();
    SoundLibrary::RegisterAll();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const Named& named : EveryName()) {
        SCOPED_TRACE(named.name);
        AudioClipPtr clip = Clip(named.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->frames(), 0);
        EXPECT_GT(Rms(*clip), 0.01f);
        // Stops at the first bad sample, as a broken clip could otherwise report hundreds of
        // thousands of failures.
        for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1);
    }
}

TEST_F(SoundLibraryTest, EffectsPeakWellBelowFullScaleAndMusicSitsUnderThem) {
    for (const Named& named : EveryName()) {
        SCOPED_TRACE(named.name);
        const float peak = PeakDb(*Clip(named.name));
        switch (named.kind) {
            case Kind::Effect:
                // Effects share one level, about half of full scale. Loops and ambience must stay
                // at least 5.5 dB lower than that, at roughly an eighth to a quarter of full
                // scale, so that effects are heard over them.
                EXPECT_NEAR(peak, -6, 0.5f);
                break;
            case Kind::Loop:
            case Kind::Ambience:
                EXPECT_LE(peak, -11.5f);
                EXPECT_GE(peak, -18);
                break;
            case Kind::Jingle:
            case Kind::Voice:
                EXPECT_LE(peak, -2.5f);
                EXPECT_GE(peak, -10);
                break;
        }
    }
}

TEST_F(SoundLibraryTest, LoopsLastLongEnoughAndJoinWithoutAJump) {
    for (const Named& named : EveryName()) {
        // The boss sound counts as an effect for level and length, but its seam is checked like a
        // loop's; only the length limits for loops are skipped for it.
        if (named.kind != Kind::Loop && named.kind != Kind::Ambience &&
            named.name != GameConstant::AUDIO_BOSS_APPEAR)
            continue;
        SCOPED_TRACE(named.name);
        AudioClipPtr clip = Clip(named.name);
        if (named.name != GameConstant::AUDIO_BOSS_APPEAR) {
            EXPECT_GT(clip->length(), 8);
            EXPECT_LE(clip->length(), 16.01f);
        }
        // The step from the last sample back to the first is no bigger than an ordinary step inside the clip.
        const std::vector<float>& s = clip->samples();
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        // The 99th percentile stands for an ordinary step, so a few sharp drum attacks cannot
        // raise the limit and hide a click at the seam. nth_element puts that one value in its
        // place without sorting the hundreds of thousands of others. The floor of 1e-3 keeps very
        // smooth clips from failing over a step too small to hear.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::fabs(s.back() - s.front()), std::max(steps[steps.size() * 99 / 100], 1e-3f));
    }
    // The ambience plays under the arena loop from the same moment, so the two must stay in step.
    EXPECT_EQ(Clip(GameConstant::AUDIO_MUSIC_BACKGROUND)->frames(),
              Clip(GameConstant::AUDIO_MUSIC_INGAME)->frames());
}

TEST_F(SoundLibraryTest, JinglesAndEffectsAreShort) {
    for (const Named& named : EveryName()) {
        SCOPED_TRACE(named.name);
        const float length = Clip(named.name)->length();
        if (named.kind == Kind::Jingle) {
            EXPECT_GE(length, 2);
            EXPECT_LE(length, 3);
        } else if (named.kind == Kind::Effect || named.kind == Kind::Voice) {
            EXPECT_LE(length, 3.1f);
        }
    }
    EXPECT_LT(Clip(GameConstant::AUDIO_UI_CLICK)->length(), 0.15f);
    EXPECT_LT(Clip(GameConstant::AUDIO_INGAME_COLLECT_ITEM)->length(),
              0.6f);  // it may start ten times a second
}

TEST_F(SoundLibraryTest, VoiceLinesAreSmallFilesInTheContentFolder) {
    const fs::path folder = Resources::ContentDirectory() / "audio";
    for (const std::string& name : SoundLibrary::VoiceNames()) {
        SCOPED_TRACE(name);
        const fs::path file = folder / (name + ".wav");
        ASSERT_TRUE(fs::exists(file));
        // A 16-bit mono line of just under 2 s takes about 88 kB at 22050 Hz and fits. At 44100 Hz
        // the limit is reached after about 1.16 s, so longer lines need the lower rate.
        EXPECT_LT(fs::file_size(file), 100u * 1024);
        AudioClipPtr clip = Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->sampleRate() == 22050 || clip->sampleRate() == 44100);
        EXPECT_GT(clip->length(), 0.3f);
        EXPECT_LT(clip->length(), 2);
    }
}

TEST_F(SoundLibraryTest, WithoutTheVoiceFolderTheLinesStaySilentAndOneLineSaysWhich) {
    const fs::path previous = Resources::ContentDirectory();
    const fs::path empty = fs::temp_directory_path() / "reefblade_sound_library_test";
    fs::create_directories(empty);
    // The content directory is global state. It is pointed at an empty folder only while
    // registering, and put back before the first check so that later tests find the real files
    // again.
    Resources::SetContentDirectory(empty);
    // Without this, voice lines registered by an earlier test would still be found below.
    AudioClips::Clear();
    testing::internal::CaptureStderr();
    SoundLibrary::RegisterAll();
    const std::string err = testing::internal::GetCapturedStderr();
    Resources::SetContentDirectory(previous);
    fs::remove_all(empty);

    // One line break means one message for all the missing lines; the loop below then looks for
    // each name in it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    for (const std::string& name : SoundLibrary::VoiceNames()) {
        EXPECT_FALSE(AudioClips::Has(name)) << name;
        EXPECT_NE(err.find(name), std::string::npos) << name;
    }
    // Synthesised clips do not depend on the folder, so they must still be registered.
    EXPECT_TRUE(AudioClips::Has(GameConstant::AUDIO_MUSIC_MENU));
    AudioClips::Clear();
}

}  // namespace
