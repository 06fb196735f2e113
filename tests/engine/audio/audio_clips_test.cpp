/*
 * Exercises the static clip registry, which is filled one clip at a time through Register or from
 * a folder through LoadDirectory, and read back by name. Loaded files are named after their file
 * name without the extension, and a bad file costs one entry, not the whole load.
 */
#include "engine/audio/audio_clips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/wav_test_files.h"
#include "support/sample_check.h"

using namespace engine;

namespace {

class AudioClipsTest : public ::testing::Test {
protected:
    // The registry outlives each test object, so without this a test would start with the clips of
    // the one before.
    ~AudioClipsTest() override { AudioClips::Clear(); }
};

TEST_F(AudioClipsTest, FindsClipsByNameAndReplacesByName) {
    AudioClips::Register(AudioClip::Create("ui_click", {0.1f}));
    AudioClips::Register(AudioClip::Create("boss_appear", {0.2f}));
    AudioClips::Register(nullptr);
    AudioClips::Register(AudioClip::Create("ui_click", {0.3f}));
    ASSERT_TRUE(AudioClips::Has("ui_click"));
    test::ExpectSamples(AudioClips::Get("ui_click")->samples(), {0.3f});
    EXPECT_FALSE(AudioClips::Get("music_menu"));
    std::vector<std::string> names;
    for (const AudioClipPtr& c : AudioClips::All()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"boss_appear", "ui_click"}));
    AudioClips::Clear();
    EXPECT_TRUE(AudioClips::All().empty());
}

TEST_F(AudioClipsTest, LoadsTheWavFilesOfAFolderAndSkipsBadOnes) {
    test::TempDir dir;
    auto good = test::WavBytes::Riff().Fmt(1, 1, 22050, 16).Data(2).U16(16384).bytes;
    dir.Write("announcer_godlike.wav", good);
    dir.Write("broken.wav", {'R', 'I', 'F', 'F'});
    // Holds valid WAV bytes, so the extension alone keeps it out.
    dir.Write("notes.txt", good);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AudioClips::LoadDirectory(dir.path), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken.wav"), std::string::npos);
    EXPECT_TRUE(AudioClips::Has("announcer_godlike"));
    EXPECT_FALSE(AudioClips::Has("notes"));

    testing::internal::CaptureStderr();
    EXPECT_EQ(AudioClips::LoadDirectory(dir.path / "absent"), 0);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
