#include "ui/match/popup_revive.h"

#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/sound_manager.h"
#include "support/arena_fixture.h"

using namespace engine;
using game::GameController;
using game::MainModel;
using K = game::GameConstant;

namespace {

class PopupReviveTest : public test::ArenaTest {
protected:
    PopupReviveTest() {
        // Silent clips long enough to outlast the test, so every tick stays countable.
        std::vector<AudioClipPtr> clips;
        for (const std::string& name : {K::AUDIO_REVIVE_COUNTDOWN, K::AUDIO_UI_CLICK})
            clips.push_back(AudioClip::Create(name, std::vector<float>(44100 * 30, 0.0f)));
        game::SoundManager::CreateIn(scene(), std::move(clips));
        GameObject& go = scene().CreateGameObject("PopupRevive", GameObject::TransformKind::Rect);
        go.SetActive(false);
        popup = &go.AddComponent<game::PopupRevive>();
        popup->timerText = go.AddComponent<Text>();
        GameObject& ring = scene().CreateGameObject("Ring", GameObject::TransformKind::Rect);
        ring.transform().SetParent(&go.transform(), false);
        Image& fill = ring.AddComponent<Image>();
        fill.type = Image::Type::Filled;
        popup->countdownImage = fill;
        subscriptions.Add(GameController::playerDeadEvent, [this] {
            ++deaths;
            finalAtDeath = MainModel::match.noRevive;
        });
        subscriptions.Add(GameController::reviveEvent, [this] { ++revives; });
    }

    int Ticks() {
        int n = 0;
        for (AudioSource* s : scene().FindObjectsOfType<AudioSource>())
            if (s->clip() && s->clip()->name() == K::AUDIO_REVIVE_COUNTDOWN) ++n;
        return n;
    }
    void Open() {
        popup->gameObject().SetActive(true);
        Frames(1);
    }

    game::PopupRevive* popup = nullptr;
    int deaths = 0, revives = 0;
    bool finalAtDeath = false;
    Subscriptions subscriptions;
};

// Five seconds: the count shows 5 down to 1, a tick each second, the last as the offer runs out; then the
// death is final, raised once, and the popup closes.
TEST_F(PopupReviveTest, TheOfferRunsOutAfterItsSecondsAndTheDeathIsFinal) {
    ASSERT_EQ(MainModel::reviveTime, 5);
    Open();
    EXPECT_EQ(popup->timerText->text, "5");
    Seconds(2.05f);
    EXPECT_EQ(popup->timerText->text, "3");
    EXPECT_EQ(Ticks(), 2);
    EXPECT_NEAR(popup->countdownImage->fillAmount(), 0.6f, 0.02f) << "the ring drains with the count";
    Seconds(3);
    EXPECT_EQ(Ticks(), 5);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(finalAtDeath);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    Seconds(2);
    EXPECT_EQ(deaths, 1);
}

// With ads switched off the revive is granted at once; the countdown stops with it.
TEST_F(PopupReviveTest, ReviveWithoutAdsIsImmediateAndStopsTheCount) {
    MainModel::hasAds = false;
    Open();
    Seconds(2.05f);
    popup->ReviveOnClick();
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    Seconds(5);
    EXPECT_EQ(Ticks(), 2) << "no tick after the button";
    EXPECT_EQ(deaths, 0);
    MainModel::hasAds = true;
}

// No ad to show: the death becomes final at once.
TEST_F(PopupReviveTest, WithoutAnAdToShowTheDeathIsFinal) {
    Open();
    popup->ReviveOnClick();
    EXPECT_EQ(revives, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(finalAtDeath);
}

// A second death in the match gets a whole new offer.
TEST_F(PopupReviveTest, EveryOpeningStartsAFreshOffer) {
    Open();
    Seconds(3.05f);
    popup->gameObject().SetActive(false);
    MainModel::match.noRevive = true;
    Open();
    EXPECT_EQ(popup->remainingTime, 5);
    EXPECT_FALSE(MainModel::match.noRevive);
    EXPECT_NEAR(popup->countdownImage->fillAmount(), 1, 0.02f);
}

}  // namespace
