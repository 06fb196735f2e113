#include "ui/match/match_over_notice.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "model/main_model.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;

namespace {

constexpr int NEXT_SCENE = 7;

// The notice over an empty scene; "the next match" is a registered empty scene, so a restart shows as a
// scene change.
class MatchOverNoticeTest : public test::ModelTest {
protected:
    MatchOverNoticeTest() {
        SceneManager::Register(NEXT_SCENE, "Next", [](Scene&) {});
        GameObject& holder = scene().CreateGameObject("MatchOver");
        notice = &holder.AddComponent<game::MatchOverNotice>();
        panel = &scene().CreateGameObject("Panel");
        panel->transform().SetParent(&holder.transform());
        notice->panel = *panel;
        notice->resultText = panel->AddComponent<Text>();
        notice->restartScene = NEXT_SCENE;
        Frames(1);
    }
    ~MatchOverNoticeTest() override { Input::ResetInputAxes(); }

    void Press() {
        Input::SetKey(KeyCode::Space, true);
        Frames(1);
        Input::SetKey(KeyCode::Space, false);
        Frames(1);
    }
    bool Restarted() { return SceneManager::GetActiveScene().buildIndex() == NEXT_SCENE; }

    game::MatchOverNotice* notice = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(MatchOverNoticeTest, StaysHiddenDuringTheMatch) {
    EXPECT_FALSE(panel->activeSelf());
    Press();
    EXPECT_FALSE(Restarted());
}

// Only first place wins, and only when the clock ran out with the player alive. The best rank is what the
// board books when the notice asks for it.
TEST_F(MatchOverNoticeTest, NamesTheOutcome) {
    const struct {
        bool survived;
        int bestRank;
        bool win;
        const char* says;
    } cases[] = {
        {true, 1, true, "You won!"}, {true, 3, false, "Best rank: #3"}, {false, 1, false, "Best rank: #1"}};
    for (const auto& c : cases) {
        // A fresh notice per case; the earlier ones have shown already and ignore later ends.
        GameObject& holder = scene().CreateGameObject("MatchOver");
        auto& fresh = holder.AddComponent<game::MatchOverNotice>();
        fresh.resultText = holder.AddComponent<Text>();
        Frames(1);
        Connection board =
            GameController::updateHighestRankEvent.Add([&] { MainModel::match.highestRank = c.bestRank; });
        if (c.survived)
            GameController::Win();
        else
            GameController::PlayerDead();
        EXPECT_TRUE(fresh.shown());
        EXPECT_EQ(MainModel::match.isWin, c.win) << c.says;
        EXPECT_NE(fresh.resultText->text.find(c.says), std::string::npos) << fresh.resultText->text;
    }
}

TEST_F(MatchOverNoticeTest, AKeyStartsTheNextMatchOnlyAfterAMoment) {
    GameController::PlayerDead();
    Press();
    EXPECT_FALSE(Restarted()) << "a key held from play must not restart at once";
    EXPECT_EQ(Time::timeScale(), 0) << "the ended match stands still";
    Frames(60);
    Press();
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Time::timeScale(), 1) << "the next match runs at full speed";
}

}  // namespace
