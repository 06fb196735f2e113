#include "ui/menu/popup_rating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/small_popup_art.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "model/game_constant.h"
#include "scenes/rating_popup_builder.h"
#include "sdk/review_card.h"
#include "support/model_fixture.h"
#include "ui/menu/iar_manager.h"

using namespace engine;
using game::GameConstant;
using game::PopupType;

namespace {

// The rating popup as the menu builds it, on a headless screen whose network can be switched off; counts
// the menu's close requests.
class PopupRatingTest : public test::ModelTest {
protected:
    PopupRatingTest() {
        game::SmallPopupArt::Register();
        auto platform = std::make_unique<HeadlessPlatform>();
        screen = platform.get();
        Platform::Install(std::move(platform));
        subscriptions.Add(game::MainController::closePopupEvent, [this](PopupType t) {
            if (t == PopupType::RateUs) ++closes;
        });
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        root.AddComponent<Canvas>();
        auto& canvas = static_cast<RectTransform&>(root.transform());
        canvas.SetSizeDelta(Canvas::REFERENCE_RESOLUTION);
        popup = game::RatingPopupBuilder::Build(scene(), canvas).GetComponent<game::PopupRating>();
        popup->gameObject().SetActive(true);
        Frames(40);  // popped in
        EXPECT_TRUE(popup->activeSprite && popup->deactiveSprite);
    }
    ~PopupRatingTest() override { Platform::Reset(); }

    void Tap(int star) {
        popup->m_stars[static_cast<size_t>(star)]->gameObject().GetComponent<Button>()->Click();
    }
    int Lit() const {
        int lit = 0;
        for (const Ref<Image>& s : popup->m_stars) lit += s->sprite == popup->activeSprite ? 1 : 0;
        return lit;
    }
    static sdk::ReviewCard* Card() {
        auto cards = SceneManager::persistentScene().FindObjectsOfType<sdk::ReviewCard>();
        return cards.empty() ? nullptr : cards.front();
    }
    static bool Reviewed() { return PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_REVIEWED, 0) == 1; }

    HeadlessPlatform* screen = nullptr;
    game::PopupRating* popup = nullptr;
    Subscriptions subscriptions;
    int closes = 0;
};

struct StarCase {
    int index;
    bool reviewFlow;
};

// One to three stars close the popup half a second after the tap; four or five open the review flow while
// the panel shrinks away, and the popup closes when it has.
TEST_F(PopupRatingTest, LowStarsCloseAfterHalfASecondHighStarsOpenTheReview) {
    for (const StarCase c : std::vector<StarCase>{{0, false}, {2, false}, {3, true}, {4, true}}) {
        SCOPED_TRACE(c.index);
        closes = 0;
        popup->gameObject().SetActive(false);
        popup->gameObject().SetActive(true);
        Frames(40);
        EXPECT_EQ(Lit(), 0) << "every opening starts with the stars off";
        Tap(c.index);
        EXPECT_EQ(Lit(), c.index + 1);
        EXPECT_TRUE(Reviewed());
        Frames(27);
        EXPECT_EQ(closes, 0);
        Frames(6);
        if (!c.reviewFlow) {
            EXPECT_EQ(closes, 1);
            EXPECT_FALSE(sdk::ReviewCard::IsOpen());
            continue;
        }
        EXPECT_EQ(closes, 0) << "the panel shrinks first";
        Frames(2);
        EXPECT_TRUE(sdk::ReviewCard::IsOpen());
        Frames(30);
        EXPECT_EQ(closes, 1);
        EXPECT_FLOAT_EQ(popup->m_content1->transform().localScale().x, 0);
        Card()->Close();
        Frames(1);
    }
}

// A second tap starts the half second again; closing without a star does not mark the profile reviewed.
TEST_F(PopupRatingTest, ASecondTapRestartsTheCountdownAndClosingAloneIsNoReview) {
    Tap(1);
    Frames(20);
    Tap(2);
    Frames(20);
    EXPECT_EQ(closes, 0) << "0.66 s after the first tap, 0.33 s after the second";
    Frames(12);
    EXPECT_EQ(closes, 1);
    PlayerPrefs::DeleteKey(GameConstant::PLAYER_PREF_REVIEWED);
    popup->closeButton->Click();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(Reviewed());
}

// The review routine calls its completion once the flow has ended; offline it only logs the error's name.
TEST_F(PopupRatingTest, TheReviewCompletesWhenTheCardClosesAndOfflineOnlyLogs) {
    int completed = 0;
    game::IARManager& review = game::IARManager::Instance();
    review.InAppReviews([&] { ++completed; });
    Frames(3);
    sdk::ReviewCard* card = Card();
    ASSERT_NE(card, nullptr);
    card->TapStar(3);
    card->Close();
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(review.m_playReviewInfo, nullptr);

    screen->SetReachability(NetworkReachability::NotReachable);
    testing::internal::CaptureStderr();
    review.InAppReviews([&] { ++completed; });
    Frames(3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR] - NetworkError\n");
    EXPECT_FALSE(sdk::ReviewCard::IsOpen());
    EXPECT_EQ(completed, 1);
}

}  // namespace
