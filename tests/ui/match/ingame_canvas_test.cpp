#include "ui/match/ingame_canvas.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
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
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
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
        subscriptions.Add(GameController::spawnBossEvent, [this] { ++bossSpawns; });
        subscriptions.Add(GameController::keyMoveCompleteEvent, [this] { ++keyArrivals; });
    }
    void SetUp() override { Frames(1); }

    IngameCanvas* hud = nullptr;
    RectTransform* keyMove = nullptr;
    GameObject* pause = nullptr;
    GameObject* revive = nullptr;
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

// Escape pauses: the HUD hides behind a half-dark layer while the match runs on; resuming brings the HUD
// back, but not a start-boost panel that has nothing to count.
TEST_F(IngameCanvasTest, PausingDimsTheMatchAndResumingBringsTheHudBack) {
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    Input::SetKey(KeyCode::Escape, false);
    ASSERT_TRUE(pause->activeSelf());
    EXPECT_TRUE(hud->popupBackground->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hud->popupBackground->color.a, 0.5f);
    EXPECT_FALSE(hud->sessionTimerText->gameObject().activeSelf());
    GameController::Resume();
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(hud->popupBackground->gameObject().activeSelf());
    EXPECT_TRUE(hud->sessionTimerText->gameObject().activeSelf());
    EXPECT_FALSE(hud->startBoostTimer->activeSelf()) << "no start boost: no empty panel";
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

}  // namespace
