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

// The notice over an empty scene, as the end of a match opens it; "the next match" is a registered empty
// scene, so a restart shows as a scene change.
class MatchOverNoticeTest : public test::ModelTest {
protected:
    MatchOverNoticeTest() {
        SceneManager::Register(NEXT_SCENE, "Next", [](Scene&) {});
        holder = &scene().CreateGameObject("MatchOver");
        holder->SetActive(false);
        notice = &holder->AddComponent<game::MatchOverNotice>();
        notice->resultText = holder->AddComponent<Text>();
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

    GameObject* holder = nullptr;
    game::MatchOverNotice* notice = nullptr;
};

TEST_F(MatchOverNoticeTest, WaitsHiddenForTheEndOfTheMatch) {
    EXPECT_FALSE(notice->shown());
    Press();
    EXPECT_FALSE(Restarted());
}

// It names the outcome the match booked: a win, or the best rank reached.
TEST_F(MatchOverNoticeTest, NamesTheOutcome) {
    const struct {
        bool win;
        int bestRank;
        const char* says;
    } cases[] = {{true, 1, "You won!"}, {false, 3, "Best rank: #3"}, {false, 1, "Best rank: #1"}};
    for (const auto& c : cases) {
        MainModel::match.isWin = c.win;
        MainModel::match.highestRank = c.bestRank;
        holder->SetActive(true);
        EXPECT_TRUE(notice->shown());
        EXPECT_NE(notice->resultText->text.find(c.says), std::string::npos) << notice->resultText->text;
        holder->SetActive(false);
    }
}

TEST_F(MatchOverNoticeTest, AKeyStartsTheNextMatchOnlyAfterAMoment) {
    holder->SetActive(true);
    Press();
    EXPECT_FALSE(Restarted()) << "a key held from play must not restart at once";
    Frames(60);
    Press();
    EXPECT_TRUE(Restarted());
}

}  // namespace
