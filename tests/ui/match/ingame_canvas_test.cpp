#include "ui/match/ingame_canvas.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/input/input.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "model/main_model.h"
#include "model/start_boost_config.h"
#include "scenes/ui_builder.h"
#include "support/model_fixture.h"

using namespace engine;
using game::GameController;
using game::IngameCanvas;
using game::MainModel;
using game::UiBuilder;

namespace {

TEST(IngameCanvasFormatTest, WritesMinutesAndSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{90, "01:30"}, {0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {-5, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(IngameCanvas::FormatTime(c.seconds), c.shown) << c.seconds;
}

// A HUD with every piece the canvas drives, laid out as the arena lays it out (key slots in a row that covers
// its holder, the flying key on the canvas).
class IngameCanvasTest : public test::ModelTest {
protected:
    IngameCanvasTest() {
        MainModel::tutorialDone = true;
        // The mask closes at once and says so, as the real one does a second later.
        subscriptions.Add(game::MainController::showMaskEvent, [this](bool close, const std::string& name) {
            if (!close) return;
            placements.push_back(name);
            GameController::MaskMoveComplete(true, name);
        });
        subscriptions.Add(GameController::spawnBossEvent, [this] { ++bossSpawns; });
        subscriptions.Add(GameController::keyMoveCompleteEvent, [this] { ++keyArrivals; });
        Build();
    }
    void SetUp() override { Frames(1); }

    // A new match's HUD: the last one gone, the match state fresh.
    void Reset() {
        Destroy(*canvasRoot);
        Frames(1);
        MainModel::match = {};
        placements.clear();
        Build();
        Frames(1);
    }

    void Build() {
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvasRoot = &root;
        root.AddComponent<Canvas>();
        auto& canvas = static_cast<RectTransform&>(root.transform());
        canvas.SetSizeDelta(Canvas::REFERENCE_RESOLUTION);
        hud = &root.AddComponent<IngameCanvas>();
        hud->sessionTimerText = UiBuilder::Label(scene(), "Time", canvas, {0.5f, 1}, {}, {200, 60}, 40,
                                                 Text::Alignment::MiddleCenter);
        hud->killCounterText = UiBuilder::Label(scene(), "Kills", canvas, {0, 1}, {}, {200, 60}, 40,
                                                Text::Alignment::MiddleCenter);
        hud->manaProcess =
            UiBuilder::Picture(scene(), "Mana", canvas, {0, 1}, {0, -80}, {400, 40}, "", Image::Type::Filled);
        hud->bossComingImage = UiBuilder::Picture(scene(), "Boss", canvas, {0.5f, 0.6f}, {}, {700, 100}, "");
        hud->bossComingFrame = UiBuilder::Picture(UiBuilder::Stretch(scene(), "Frame", canvas), "");
        RectTransform& holder = UiBuilder::Rect(scene(), "Holder", canvas, {0.5f, 1}, {0, -120}, {300, 90});
        RectTransform& row = UiBuilder::Stretch(scene(), "Keys", holder);
        for (int i = 0; i < 3; ++i)
            hud->keys[static_cast<size_t>(i)] =
                UiBuilder::Rect(scene(), "Slot", row, {0.5f, 0.5f}, {(i - 1) * 90.0f, 0}, {70, 70});
        keyMove = &UiBuilder::Rect(scene(), "KeyMove", canvas, {0.5f, 0.5f}, {}, {60, 60});
        keyMove->gameObject().SetActive(false);
        hud->keyMove = *keyMove;
        hud->topDisplayObjects.emplace_back(hud->sessionTimerText->gameObject());
        RectTransform& boost = UiBuilder::Rect(scene(), "StartBoost", canvas, {0, 1}, {0, -200}, {220, 70});
        hud->startBoostTimerText = UiBuilder::Label(scene(), "Time", boost, {1, 0.5f}, {}, {120, 60}, 40,
                                                    Text::Alignment::MiddleRight);
        UiBuilder::Picture(scene(), "Icon", boost, {0, 0.5f}, {}, {60, 60}, "");
        hud->startBoostTimer = boost.gameObject();
        hud->topDisplayObjects.emplace_back(boost.gameObject());
        Image& dimmer = UiBuilder::Picture(UiBuilder::Stretch(scene(), "PopupBackground", canvas), "");
        dimmer.color = Color{0, 0, 0, 0.7f};
        dimmer.gameObject().SetActive(false);
        hud->popupBackground = dimmer;
        for (GameObject** popup : {&pause, &revive}) {
            *popup = &UiBuilder::Stretch(scene(), "Popup", canvas).gameObject();
            (*popup)->SetActive(false);
        }
        hud->popupPause = *pause;
        hud->popupRevive = *revive;
        for (GameObject** popup : {&lose, &treasure}) {
            *popup = &UiBuilder::Stretch(scene(), "EndPopup", canvas).gameObject();
            (*popup)->SetActive(false);
        }
        hud->popupLose = *lose;
        hud->popupTreasure = *treasure;
    }

    GameObject* canvasRoot = nullptr;
    IngameCanvas* hud = nullptr;
    RectTransform* keyMove = nullptr;
    GameObject* pause = nullptr;
    GameObject* revive = nullptr;
    GameObject* lose = nullptr;
    GameObject* treasure = nullptr;
    std::vector<std::string> placements;  // the interstitial placements the closing mask carried
    int bossSpawns = 0;
    int keyArrivals = 0;
    Subscriptions subscriptions;
};

TEST_F(IngameCanvasTest, ShowsTheClockKillsAndManaTheMatchReports) {
    MainModel::sessionTime = 90;
    GameController::UpdateSessionTime(75);
    GameController::UpdatePlayerKill(4);
    GameController::UpdateMana(0.25f);
    EXPECT_EQ(hud->sessionTimerText->text, "01:15");
    EXPECT_EQ(hud->reviveTimer, 15);
    EXPECT_EQ(hud->killCounterText->text, "4");
    EXPECT_FLOAT_EQ(hud->manaProcess->fillAmount(), 0.25f);
}

TEST_F(IngameCanvasTest, TheBossComesInWhenTheThreePulsesOfTheWarningEnd) {
    EXPECT_FALSE(hud->bossComingImage->gameObject().activeSelf());
    GameController::BossComing();
    EXPECT_TRUE(hud->bossComingImage->gameObject().activeSelf());
    EXPECT_TRUE(hud->bossComingFrame->gameObject().activeSelf());
    Frames(170);  // 2.83 s
    EXPECT_EQ(bossSpawns, 0);
    EXPECT_LT(hud->bossComingFrame->color.a, 1.0f);  // pulsing
    Frames(15);
    EXPECT_EQ(bossSpawns, 1);
    EXPECT_FALSE(hud->bossComingImage->gameObject().activeSelf());
    EXPECT_FALSE(hud->bossComingFrame->gameObject().activeSelf());
}

TEST_F(IngameCanvasTest, WithoutTheWarningTheBossStillComes) {
    hud->bossComingFrame = Ref<Image>();
    GameController::BossComing();
    EXPECT_EQ(bossSpawns, 1);
}

// The key breaks (first event: nothing flies), is counted, then flies from below the screen's centre into
// the slot of the new count and reports its arrival once.
TEST_F(IngameCanvasTest, TheCountedKeyFliesIntoItsSlot) {
    GameController::DisplayTreasureKey(true);
    EXPECT_FALSE(keyMove->gameObject().activeSelf());
    MainModel::keyTreasure = 2;
    GameController::DisplayTreasureKey(false);
    EXPECT_TRUE(keyMove->gameObject().activeSelf());
    Vector3 start = keyMove->position();
    Frames(30);
    EXPECT_EQ(keyArrivals, 0);
    EXPECT_NE(keyMove->position().y, start.y);
    Frames(35);
    EXPECT_EQ(keyArrivals, 1);
    EXPECT_FALSE(keyMove->gameObject().activeSelf());
    EXPECT_NEAR(keyMove->position().x, hud->keys[1]->position().x, 0.5f);
    EXPECT_NEAR(keyMove->position().y, hud->keys[1]->position().y, 0.5f);
}

TEST_F(IngameCanvasTest, WithoutTheFlyingKeyNoArrivalIsReported) {
    hud->keyMove = Ref<RectTransform>();
    MainModel::keyTreasure = 1;
    GameController::DisplayTreasureKey(false);
    Frames(90);
    EXPECT_EQ(keyArrivals, 0);
}

TEST_F(IngameCanvasTest, StartBoostCountdownIsHiddenWithoutBoosts) {
    EXPECT_FALSE(hud->startBoostTimer->activeSelf());
}

// A match started with a boost counts its time down in whole seconds, then slides and shrinks it away.
class IngameCanvasBoostTest : public IngameCanvasTest {
protected:
    void SetUp() override {
        MainModel::LoadConfig("{}");
        MainModel::gotBoost = {game::BoosterType::Shield};
        Frames(1);
    }
};

TEST_F(IngameCanvasBoostTest, CountsTheBoostDownAndPutsItAway) {
    const game::StartBoost* row =
        MainModel::startBoostConfig.GetBoostByType(ToInt(game::BoosterType::Shield));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(hud->startBoostTimer->activeSelf());
    EXPECT_EQ(hud->startBoostTimerText->text, IngameCanvas::FormatTime(static_cast<int>(row->impactTime)));
    Frames(62);
    EXPECT_EQ(hud->startBoostTimerText->text,
              IngameCanvas::FormatTime(static_cast<int>(row->impactTime) - 1));
    Frames(static_cast<int>(row->impactTime * 60));
    EXPECT_EQ(hud->startBoostTimerText->text, "00:00");
    Frames(150);
    EXPECT_FALSE(hud->startBoostTimer->activeSelf());
}

// Each pause key pauses: the HUD hides behind a half-dark layer while the match runs on; resuming brings the
// HUD back, but not a start-boost panel that has nothing to count. Other keys do not pause.
TEST_F(IngameCanvasTest, PausingDimsTheMatchAndResumingBringsTheHudBack) {
    const struct {
        KeyCode key;
        bool pauses;
    } cases[] = {{KeyCode::Escape, true}, {KeyCode::P, true}, {KeyCode::O, false}, {KeyCode::Space, false}};
    for (const auto& c : cases) {
        const int key = static_cast<int>(c.key);
        Input::SetKey(c.key, true);
        Frames(1);
        Input::SetKey(c.key, false);
        Frames(1);
        ASSERT_EQ(pause->activeSelf(), c.pauses) << key;
        if (!c.pauses) continue;
        EXPECT_TRUE(hud->popupBackground->gameObject().activeSelf()) << key;
        EXPECT_FLOAT_EQ(hud->popupBackground->color.a, 0.5f);
        EXPECT_FALSE(hud->sessionTimerText->gameObject().activeSelf());
        GameController::Resume();
        EXPECT_FALSE(pause->activeSelf());
        EXPECT_FALSE(hud->popupBackground->gameObject().activeSelf());
        EXPECT_TRUE(hud->sessionTimerText->gameObject().activeSelf());
        EXPECT_FALSE(hud->startBoostTimer->activeSelf()) << "no start boost: no empty panel";
    }
}

// Any other popup replaces the pause; popups that end the match darken the screen fully.
TEST_F(IngameCanvasTest, AnotherPopupReplacesThePause) {
    hud->PauseOnClick();
    hud->ShowHidePopup(*revive, true, false);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(revive->activeSelf());
    EXPECT_FLOAT_EQ(hud->popupBackground->color.a, 0.5f);
    GameObject& results = scene().CreateGameObject("Results", GameObject::TransformKind::Rect);
    int stops = 0;
    subscriptions.Add(GameController::stopGameEvent, [&] { ++stops; });
    hud->ShowHidePopup(results, true, true);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(hud->popupBackground->color.a, 1);
}

// The end of a match: the mask closes with the placement the outcome names, no interstitial is ready, so
// the end popup comes up at once. Only first place surviving the clock wins.
TEST_F(IngameCanvasTest, TheEndOfAMatchClosesTheMaskWithItsPlacementThenShowsTheEndPopup) {
    const struct {
        bool clockRanOut;
        int bestRank;
        const char* placement;
        bool win;
    } cases[] = {
        {true, 1, "inter-win", true}, {true, 2, "inter-lose", false}, {false, 1, "inter-lose", false}};
    for (const auto& c : cases) {
        Reset();
        Connection board =
            GameController::updateHighestRankEvent.Add([&] { MainModel::match.highestRank = c.bestRank; });
        MainModel::match.noRevive = true;  // a death ends the match
        if (c.clockRanOut)
            GameController::Win();
        else
            GameController::PlayerDead();
        EXPECT_EQ(placements, std::vector<std::string>{c.placement});
        EXPECT_EQ(MainModel::match.isWin, c.win) << c.placement;
        EXPECT_TRUE(lose->activeSelf()) << c.placement;
        EXPECT_FALSE(revive->activeSelf());
    }
}

// With three keys the chest comes first; the results follow when it closes.
TEST_F(IngameCanvasTest, WithThreeKeysTheChestComesBeforeTheResults) {
    MainModel::keyTreasure = 3;
    GameController::Win();
    EXPECT_TRUE(treasure->activeSelf());
    EXPECT_FALSE(lose->activeSelf());
    GameController::CloseTreasure();
    EXPECT_TRUE(lose->activeSelf());
    MainModel::keyTreasure = 0;
}

// A death is offered a revive by the rule: within the first REVIVE_UNLIMITED_BEFORE seconds while fewer
// than NUMBER_REVIVE revives were used, later only when none was.
TEST_F(IngameCanvasTest, TheReviveRuleCountsTimeAndRevivesUsed) {
    const struct {
        std::int64_t limit, count;
        std::vector<std::pair<int, bool>> deaths;  // seconds played, revive offered (and taken)
    } cases[] = {
        {0, 1, {{5, true}, {20, false}}},
        {30, 3, {{10, true}, {20, true}, {25, true}, {28, false}}},
        {30, 3, {{40, true}, {45, false}}},
    };
    for (const auto& c : cases) {
        Reset();
        MainModel::reviveUnlimitTime = c.limit;
        MainModel::maxReviveTime = c.count;
        MainModel::sessionTime = 90;
        for (auto [second, offered] : c.deaths) {
            GameController::UpdateSessionTime(90 - second);
            GameController::PlayerDead();
            EXPECT_EQ(revive->activeSelf(), offered) << "death at " << second << " s";
            if (!offered) break;
            revive->SetActive(false);
            GameController::Revive();
        }
        EXPECT_EQ(placements.size(), 1u) << "the last death ends the match";
    }
    MainModel::reviveUnlimitTime = 0;
    MainModel::maxReviveTime = 1;
}

// An interstitial closing during play (not the end of a match) brings up no end popup.
TEST_F(IngameCanvasTest, AnAdClosingDuringPlayEndsNothing) {
    GameController::InterstialHide();
    GameController::NoInterAds();
    EXPECT_FALSE(lose->activeSelf());
    EXPECT_TRUE(placements.empty());
}

// The clock running out while a revive offer counts ends the match: the offer is withdrawn.
TEST_F(IngameCanvasTest, TheEndOfTheClockWithdrawsARunningReviveOffer) {
    GameController::PlayerDead();
    ASSERT_TRUE(revive->activeSelf());
    GameController::Win();
    EXPECT_FALSE(revive->activeSelf());
    EXPECT_TRUE(lose->activeSelf());
}

}  // namespace
