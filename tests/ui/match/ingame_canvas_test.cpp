#include "ui/match/ingame_canvas.h"

#include <gtest/gtest.h>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/start_boost_config.h"
#include "scenes/ui_builder.h"
#include "services/sound_manager.h"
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
        Image& pauseIcon =
            UiBuilder::Picture(scene(), "PauseButton", canvas, {0.5f, 1}, {300, -72}, {110, 110}, "");
        hud->pauseButton = pauseIcon.gameObject().AddComponent<Button>();
        hud->topDisplayObjects.emplace_back(pauseIcon.gameObject());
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

    // The player's fish of the match, dead or back (a bare fish: only its state is read).
    game::Fish& PlayerFish() {
        if (!player) {
            GameObject& go = scene().CreateGameObject("Player");
            go.SetActive(false);
            player = &go.AddComponent<game::Fish>();
            player->isPlayer = true;
        }
        return *player;
    }
    void PlayerDies() {
        PlayerFish().isDead = true;
        GameController::FishDead(PlayerFish());
    }
    bool PauseButtonShown() const { return hud->pauseButton->gameObject().activeSelf(); }

    game::Fish* player = nullptr;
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

// Any other popup replaces the pause; popups that end the match darken the screen fully, but for the freed
// boss's offer.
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
    GameObject& offer = scene().CreateGameObject("BossOffer", GameObject::TransformKind::Rect);
    hud->popupGetBoss = offer;
    hud->ShowHidePopup(offer, true, true);
    EXPECT_FLOAT_EQ(hud->popupBackground->color.a, 0.5f) << "the freed boss's offer dims by half";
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

// Leaving the window during play (minimised, or focus lost to another window) pauses the match as the pause
// button does; not while another popup is up, once the player's fish is down, or once the match is ending.
TEST_F(IngameCanvasTest, LeavingTheWindowPausesAMatchBeingPlayed) {
    enum class Before { Nothing, ReviveOffer, PlayerDown, MatchOver };
    const struct {
        const char* name;
        Before before;
        bool minimised;  // else focus lost
        bool paused;
    } cases[] = {
        {"focus lost", Before::Nothing, false, true},
        {"minimised", Before::Nothing, true, true},
        {"revive offer up", Before::ReviveOffer, true, false},
        {"player down", Before::PlayerDown, false, false},
        {"match over", Before::MatchOver, true, false},
    };
    for (const auto& c : cases) {
        Reset();
        PlayerFish().isDead = false;
        if (c.before == Before::ReviveOffer) GameController::PlayerDead();
        if (c.before == Before::PlayerDown) PlayerDies();
        if (c.before == Before::MatchOver) GameController::Win();
        if (c.minimised)
            eng->ApplicationPause(true);
        else
            eng->ApplicationFocus(false);
        Frames(1);
        EXPECT_EQ(pause->activeSelf(), c.paused) << c.name;
        if (c.before == Before::ReviveOffer) {
            EXPECT_TRUE(revive->activeSelf()) << "the offer stays";
        }
        eng->ApplicationPause(false);
        eng->ApplicationFocus(true);
    }
}

// While the window is minimised the match stands still behind its pause: the clock's seconds do not pass.
TEST_F(IngameCanvasTest, TheMatchClockStandsStillWhileTheWindowIsMinimised) {
    const double before = Time::time();
    eng->ApplicationPause(true);
    Frames(180);
    EXPECT_DOUBLE_EQ(Time::time(), before);
    EXPECT_TRUE(pause->activeSelf());
    eng->ApplicationPause(false);
    Frames(60);
    EXPECT_NEAR(Time::time(), before + 1, 1e-3);
}

// The pause button goes with the player's fish (its offer or the end comes next) and with the end of the
// match, and a resume's "show the HUD again" does not bring it back early; it returns with the fish.
TEST_F(IngameCanvasTest, ThePauseButtonIsGoneWhileThePlayerIsDownAndOnceTheMatchIsOver) {
    PlayerFish().isDead = false;
    ASSERT_TRUE(PauseButtonShown());
    hud->PauseOnClick();
    PlayerDies();
    GameController::Resume();  // Continue pressed during the death's slow motion
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(hud->sessionTimerText->gameObject().activeSelf());
    EXPECT_FALSE(PauseButtonShown());
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_FALSE(pause->activeSelf()) << "Escape follows the button";
    GameController::PlayerDead();
    GameController::Revive();
    EXPECT_FALSE(PauseButtonShown()) << "the revived fish is not back yet";
    PlayerFish().isDead = false;
    Frames(1);
    EXPECT_TRUE(PauseButtonShown());
    GameController::Win();
    Frames(1);
    EXPECT_FALSE(PauseButtonShown());
}

// The in-match music comes back with a revive, and only then: an offer that lapses or is refused, or a
// revive ad closed before it paid, ends the match as a loss and leaves its end silent.
class IngameCanvasMusicTest : public IngameCanvasTest {
protected:
    IngameCanvasMusicTest() {
        std::vector<AudioClipPtr> clips;
        for (const std::string& name : {K::AUDIO_MUSIC_INGAME, K::AUDIO_MUSIC_BACKGROUND, K::AUDIO_UI_CLICK})
            clips.push_back(AudioClip::Create(name, std::vector<float>(44100 * 30, 0.0f)));
        game::SoundManager::CreateIn(scene(), std::move(clips));
    }
    bool MusicPlaying() {
        for (AudioSource* s : scene().FindObjectsOfType<AudioSource>())
            if (s->clip() && s->clip()->name() == K::AUDIO_MUSIC_INGAME && s->isPlaying()) return true;
        return false;
    }
    using K = game::GameConstant;
};

TEST_F(IngameCanvasMusicTest, TheMusicComesBackOnlyWithARevive) {
    enum class Outcome { Revived, Lapsed, AdClosedUnpaid };
    const struct {
        const char* name;
        Outcome outcome;
        bool music;
        std::vector<std::string> placements;  // a final death ends the match as a loss
    } cases[] = {
        {"revived", Outcome::Revived, true, {}},
        {"lapsed or refused", Outcome::Lapsed, false, {"inter-lose"}},
        {"revive ad closed unpaid", Outcome::AdClosedUnpaid, false, {"inter-lose"}},
    };
    for (const auto& c : cases) {
        Reset();
        game::SoundManager::PlaySound(K::AUDIO_MUSIC_INGAME, true, true);
        GameController::PlayerDead();
        Frames(1);
        ASSERT_FALSE(MusicPlaying()) << "the death stops the music";
        ASSERT_TRUE(revive->activeSelf());
        revive->SetActive(false);
        if (c.outcome == Outcome::Revived) GameController::Revive();
        if (c.outcome == Outcome::Lapsed) {
            MainModel::match.noRevive = true;
            GameController::PlayerDead();
        }
        if (c.outcome == Outcome::AdClosedUnpaid) {
            game::SoundManager::PlaySound(K::AUDIO_MUSIC_INGAME, true, true);  // left playing by the ad
            GameController::CloseAdsWithoutReward();
        }
        Frames(1);
        EXPECT_EQ(MusicPlaying(), c.music) << c.name;
        EXPECT_EQ(placements, c.placements) << c.name;
        game::SoundManager::StopMusic();
        Frames(1);
    }
}

// Pausing and resuming brings back exactly the top objects that showed before: a start boost still
// counting comes back, one that has finished does not, and what the tutorial still hides stays hidden.
TEST_F(IngameCanvasBoostTest, PauseAndResumeRestoreExactlyTheObjectsThatWereVisible) {
    auto visible = [this] {
        std::vector<bool> shown;
        for (const Ref<GameObject>& object : hud->topDisplayObjects) shown.push_back(object->activeSelf());
        return shown;
    };
    auto pauseAndResume = [this] {
        hud->PauseOnClick();
        for (const Ref<GameObject>& object : hud->topDisplayObjects) EXPECT_FALSE(object->activeSelf());
        GameController::Resume();
    };
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "tutorial done" : "in the tutorial");
        MainModel::tutorialDone = tutorialDone;
        Reset();
        const std::vector<bool> counting = visible();
        ASSERT_TRUE(hud->startBoostTimer->activeSelf());
        ASSERT_EQ(hud->sessionTimerText->gameObject().activeSelf(), tutorialDone);
        pauseAndResume();
        EXPECT_EQ(visible(), counting) << "while the boost counts";
        Frames(60 * 30);
        const std::vector<bool> finished = visible();
        ASSERT_FALSE(hud->startBoostTimer->activeSelf());
        pauseAndResume();
        EXPECT_EQ(visible(), finished) << "once the boost is over";
    }
}

}  // namespace
