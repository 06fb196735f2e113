/*
 * Feeds kill-series lengths to the game controller and checks what the display makes of each: the
 * banner shown, the announcer clip and the godlike event. The fixture builds the banners and
 * counts the event, and its helpers read the result back from the scene. A table covers single
 * reports, each in a fresh scene. Separate tests cover what depends on earlier reports or on a
 * shorter banner list.
 */
#include "ui/match/multiple_kill_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "engine/render/clip_animation.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "support/match_fixture.h"

using namespace engine;
using game::GameConstant;
using game::GameController;
using game::MainModel;

namespace {

// The five banners of the HUD, each with a short pop that only the display starts; the announcer lines
// are the model's, as loaded at start-up.
class MultipleKillDisplayTest : public test::MatchTest {
protected:
    MultipleKillDisplayTest() {
        GameObject& root = scene().CreateGameObject("multi-kill");
        display = &root.AddComponent<game::MultipleKillDisplay>();
        for (const char* name : {"double", "triple", "quadra", "penta", "godlike"}) {
            GameObject& banner = scene().CreateGameObject(name);
            banner.transform().SetParent(&root.transform());
            auto& pop = banner.AddComponent<ClipAnimation>();
            pop.playAutomatically = false;
            pop.AddClip(AnimationClip("pop", 1.0f));
            banner.SetActive(false);
            display->multiText.emplace_back(banner);
            banners.push_back(&banner);
        }
        godlikes = GameController::godlikeEvent.Add([this] { ++godlikeCount; });
    }

    // Index of the one banner shown, or none.
    std::optional<size_t> ShownBanner() const {
        // Scans the whole list instead of stopping at the first hit, so a banner left on beside
        // the new one fails the test. That check does not abort, and the later index is then
        // returned.
        std::optional<size_t> shown;
        for (size_t i = 0; i < banners.size(); ++i)
            if (banners[i]->activeSelf()) {
                EXPECT_FALSE(shown) << "two banners shown";
                shown = i;
            }
        return shown;
    }
    ClipAnimation& Pop(size_t index) const { return *banners[index]->GetComponent<ClipAnimation>(); }
    // Clip names of every announcer line present in the scene.
    std::vector<std::string> AnnouncerLines() {
        std::vector<std::string> lines;
        for (const std::string& name : MainModel::multiKillSounds)
            for (AudioSource* source : SoundsNamed(name)) {
                EXPECT_FALSE(source->loop()) << name;
                lines.push_back(name);
            }
        return lines;
    }

    game::MultipleKillDisplay* display = nullptr;
    // Keeps all five banners even when a test shortens the display's own list, so one shown past
    // the cut would still be found.
    std::vector<GameObject*> banners;
    int godlikeCount = 0;
    // Declared after the counter, so it is destroyed before the counter its handler increments.
    Connection godlikes;
};

struct SeriesCase {
    int kills;
    // Empty means no banner, which differs from 0, the first banner.
    std::optional<size_t> banner;
    int godlikes;
    std::vector<std::string> voice;
};

class MultipleKillSeriesTest : public MultipleKillDisplayTest,
                               public testing::WithParamInterface<SeriesCase> {};

TEST_P(MultipleKillSeriesTest, BannerVoiceAndGodlikeFollowTheSeriesLength) {
    const SeriesCase& c = GetParam();
    Frames(1);
    GameController::ShowKillEff(c.kills);
    EXPECT_EQ(ShownBanner(), c.banner);
    if (c.banner) {
        EXPECT_TRUE(Pop(*c.banner).isPlaying());
    }
    EXPECT_EQ(godlikeCount, c.godlikes);
    EXPECT_EQ(AnnouncerLines(), c.voice);
}

// The banner index is the series length minus two, held at the last banner: 4 kills give 2, 6 give
// 4, and 40 would give 38 but stay at 4. Reaching that last banner also raises the godlike event.
INSTANTIATE_TEST_SUITE_P(Series, MultipleKillSeriesTest,
                         testing::Values(SeriesCase{1, std::nullopt, 0, {}},
                                         SeriesCase{0, std::nullopt, 0, {}},
                                         SeriesCase{2, 0, 0, {GameConstant::AUDIO_DOUBLE_KILL}},
                                         SeriesCase{4, 2, 0, {GameConstant::AUDIO_QUADRA_KILL}},
                                         SeriesCase{5, 3, 0, {GameConstant::AUDIO_PENTA_KILL}},
                                         SeriesCase{6, 4, 1, {GameConstant::AUDIO_GODLIKE}},
                                         SeriesCase{7, 4, 1, {GameConstant::AUDIO_GODLIKE}},
                                         SeriesCase{40, 4, 1, {GameConstant::AUDIO_GODLIKE}}));

TEST_F(MultipleKillDisplayTest, EveryKillPastTheFifthIsGodlikeAgain) {
    Frames(1);
    // No frame runs between the reports, so all six voice sources are still in the scene when they
    // are counted.
    for (int kills = 1; kills <= 7; ++kills) GameController::ShowKillEff(kills);
    EXPECT_EQ(ShownBanner(), 4u);
    EXPECT_EQ(godlikeCount, 2) << "the sixth and the seventh kill";
    EXPECT_EQ(AnnouncerLines(),
              (std::vector<std::string>{GameConstant::AUDIO_DOUBLE_KILL, GameConstant::AUDIO_TRIPLE_KILL,
                                        GameConstant::AUDIO_QUADRA_KILL, GameConstant::AUDIO_PENTA_KILL,
                                        GameConstant::AUDIO_GODLIKE, GameConstant::AUDIO_GODLIKE}));
}

TEST_F(MultipleKillDisplayTest, ABannerStaysUntilReplacedAndRestartsWhenShownAgain) {
    Frames(1);
    GameController::ShowKillEff(2);
    Frames(30);
    EXPECT_EQ(ShownBanner(), 0u);
    // Half the one-second pop has played by now. The time must be clearly above zero here, or the
    // zero at the end would not prove a restart.
    EXPECT_GT(Pop(0).time(), 0.4f);

    GameController::ShowKillEff(1);
    EXPECT_EQ(ShownBanner(), 0u) << "a single kill leaves the banner alone";
    GameController::ShowKillEff(2);
    EXPECT_EQ(ShownBanner(), 0u);
    EXPECT_TRUE(Pop(0).isPlaying());
    EXPECT_FLOAT_EQ(Pop(0).time(), 0) << "the same banner starts its pop again";
}

TEST_F(MultipleKillDisplayTest, AShorterBannerListCapsTheSeriesAtItsLastBanner) {
    // With two banners, 3 kills give index 1, already the last, so godlike fires early. The voice
    // still follows the index and stays the triple-kill line.
    display->multiText.resize(2);
    Frames(1);
    GameController::ShowKillEff(3);
    EXPECT_EQ(ShownBanner(), 1u);
    EXPECT_EQ(godlikeCount, 1);
    EXPECT_EQ(AnnouncerLines(), std::vector<std::string>{GameConstant::AUDIO_TRIPLE_KILL});
}

}  // namespace
