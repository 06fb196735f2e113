#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "model/main_model.h"
#include "modes/finish_line.h"
#include "modes/m_start_manager.h"
#include "modes/player_m_bonus.h"
#include "scenes/arena_scene.h"
#include "scenes/bonus_race_scene.h"
#include "scenes/menu_scene.h"
#include "support/canvas_rects.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"
#include "ui/match/mask_shark.h"
#include "ui/menu/main_canvas.h"

using namespace engine;
using game::MainModel;

namespace {

struct Arrival {
    const char* name;
    bool viaRace;  // the lobby leads to the bonus race, which leads to the arena
};

// Play pressed in the menu, the lobby filling, and (when asked for) the bonus race crossing its finish line:
// the match the game arrives at.
class MatchArrivalTest : public test::EngineTest, public testing::WithParamInterface<Arrival> {
protected:
    MatchArrivalTest() {
        game::GameStart::Boot(test::HeadlessStart(31));
        MainModel::minigameDuration = GetParam().viaRace ? 0 : minigameDuration;
        eng->sceneManager.LoadSceneNow(game::MenuScene::BUILD_INDEX);
        Frames(2);
    }
    ~MatchArrivalTest() override {
        MainModel::minigameDuration = minigameDuration;
        MainModel::playTime = 0;
        MainModel::playerMBonusScale = 0;
        MainModel::gotBoost.clear();
    }

    template <class T>
    T* Find() {
        auto found = scene().FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool WaitForScene(int buildIndex, int seconds) {
        for (int frame = 0; frame < seconds * 60 && scene().buildIndex() != buildIndex; ++frame) Frames(1);
        return scene().buildIndex() == buildIndex;
    }
    // Taps to race and puts the race fish just before the finish line.
    void RaceToTheFinish() {
        Frames(2);
        Find<game::MStartManager>()->OnTabClick();
        Frames(1);
        Transform& fish = Find<game::PlayerMBonus>()->transform();
        fish.SetPosition({Find<game::FinishLine>()->transform().position().x - 150, 0, 0});
    }

    std::int64_t minigameDuration = MainModel::minigameDuration;
};

// The match opens under the jaws: they cover the screen on its first frame and open over it, reporting
// their opening once; whether the lobby led straight to the arena or through the bonus race.
TEST_P(MatchArrivalTest, TheJawsOpenOnceOverTheNewMatch) {
    Find<game::MainCanvas>()->playButton->Click();
    if (GetParam().viaRace) {
        ASSERT_TRUE(WaitForScene(game::BonusRaceScene::BUILD_INDEX, 20));
        RaceToTheFinish();
    }
    ASSERT_TRUE(WaitForScene(game::ArenaScene::BUILD_INDEX, 20));
    std::vector<std::pair<bool, std::string>> reports;
    Subscriptions subscriptions;
    subscriptions.Add(game::GameController::maskMoveCompleteEvent,
                      [&](bool closed, const std::string& name) { reports.emplace_back(closed, name); });
    Frames(1);
    game::MaskShark* mask = Find<game::MaskShark>();
    ASSERT_NE(mask, nullptr);
    const Rect screen = test::WholeCanvas(*mask->topImgae);
    const Rect top = test::CanvasRect(*mask->topImgae);
    const Rect bottom = test::CanvasRect(*mask->bottomImage);
    EXPECT_TRUE(test::Inside(screen, test::Union(top, bottom)))
        << "the jaws " << top << " and " << bottom << " cover the screen " << screen;
    Seconds(1.2f);
    EXPECT_EQ(reports, (std::vector<std::pair<bool, std::string>>{{false, ""}})) << "opened, once";
    for (const Rect& jaw : {test::CanvasRect(*mask->topImgae), test::CanvasRect(*mask->bottomImage)})
        EXPECT_FALSE(test::Overlap(jaw, screen)) << "the jaw " << jaw << " is off the screen " << screen;
    Seconds(3);
    EXPECT_EQ(reports.size(), 1u) << "and never again while the match plays";
}

INSTANTIATE_TEST_SUITE_P(Paths, MatchArrivalTest,
                         testing::Values(Arrival{"FromTheLobby", false}, Arrival{"FromTheBonusRace", true}),
                         [](const testing::TestParamInfo<Arrival>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
