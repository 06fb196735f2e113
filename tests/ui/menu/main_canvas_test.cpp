#include "ui/menu/main_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/input_field.h"
#include "model/game_constant.h"
#include "model/player_pref_controller.h"
#include "support/menu_fixture.h"
#include "ui/menu/popup_manager.h"
#include "ui/menu/popup_shop.h"

using namespace engine;
using game::MainModel;
using game::PopupType;

namespace {

class MainCanvasTest : public test::MenuTest {
protected:
    ~MainCanvasTest() override { Platform::SetOffline(false); }
    game::MainCanvas& menu() { return Only<game::MainCanvas>(); }
};

// A match may ask the menu to reopen the shop or the lobby; the collection and nothing are not reopened, the
// request is used up either way, and the rating prompt waits for another return.
TEST_F(MainCanvasTest, TheMenuReopensThePopupTheMatchAskedFor) {
    struct Case {
        PopupType target;
        bool reopened;
    };
    const std::vector<Case> cases{{PopupType::Shop, true},
                                  {PopupType::MatchMaking, true},
                                  {PopupType::Collection, false},
                                  {PopupType::None, false}};
    for (const Case& c : cases) {
        MainModel::winShowRating = -1;  // never due: only the request can open a popup
        MainModel::targetPopup = c.target;
        LoadMenu();
        EXPECT_TRUE(requests.empty()) << "not before the menu's first frame";
        Frames(2);
        ASSERT_EQ(requests.size(), c.reopened ? 1u : 0u) << static_cast<int>(c.target);
        if (c.reopened) {
            EXPECT_EQ(requests.front().type, c.target);
            EXPECT_TRUE(requests.front().hideMainContent);
        }
        EXPECT_EQ(MainModel::targetPopup, PopupType::None);
    }
}

TEST_F(MainCanvasTest, ARequestedPopupSkipsTheRatingPrompt) {
    MainModel::winShowRating = game::PlayerPrefController::GetWinTime();
    MainModel::targetPopup = PopupType::Collection;
    LoadMenu();
    Frames(60);
    EXPECT_TRUE(requests.empty());
}

// The prompt comes half a second into the menu while the saved wins equal the operator's number exactly
// (compared as 64-bit numbers) and the player has not rated.
TEST_F(MainCanvasTest, TheRatingPromptComesAtTheWinsTheOperatorSet) {
    struct Case {
        std::int64_t winShowRating;
        int savedWins;
        bool reviewed;
        bool prompted;
    };
    // clang-format off
    const std::vector<Case> cases{
        {2, 2, false, true},
        {2, 3, false, false},
        {2, 1, false, false},
        {2, 2, true, false},
        {(std::int64_t{1} << 32) + 2, 2, false, false},  // equal in the low 32 bits only
        {0, 0, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        MainModel::winShowRating = c.winShowRating;
        game::PlayerPrefController::SetWinTime(c.savedWins);
        MainModel::reviewed = c.reviewed;
        LoadMenu();
        Frames(25);
        EXPECT_TRUE(requests.empty()) << "not before half a second";
        Frames(10);
        ASSERT_EQ(requests.size(), c.prompted ? 1u : 0u) << c.winShowRating << " vs " << c.savedWins;
        if (c.prompted) {
            EXPECT_EQ(requests.front().type, PopupType::RateUs);
            EXPECT_FALSE(requests.front().hideMainContent);
        }
    }
    MainModel::reviewed = false;
}

TEST_F(MainCanvasTest, PlaySavesTheNameAndOpensTheLobby) {
    struct Case {
        std::string typed;
        std::string saved;
    };
    const std::vector<Case> cases{{"", "player_2898"},
                                  {"   ", "player_2898"},
                                  {"  Reef Rider ", "Reef Rider"},
                                  {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
                                  {"Marlin", "Marlin"}};
    for (const Case& c : cases) {
        LoadMenu();
        Frames(1);
        requests.clear();
        InputField& field = *menu().inputField;
        field.ActivateInputField();
        field.KeyDown(KeyCode::A, false, true);  // the saved name, selected and erased
        field.KeyDown(KeyCode::Backspace, false, false);
        field.TypeText(c.typed);
        field.DeactivateInputField();
        menu().playButton->Click();
        EXPECT_EQ(game::PlayerPrefController::GetUserName(), c.saved);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests.front().type, PopupType::MatchMaking);
        EXPECT_TRUE(requests.front().hideMainContent);
        LoadMenu();
        EXPECT_EQ(menu().inputField->text, c.saved) << "the menu shows the saved name";
    }
}

// The fish and sword buttons open the shop on their own page, over the hidden panel.
TEST_F(MainCanvasTest, TheShopButtonsOpenTheirPage) {
    struct Case {
        bool fishButton;
        bool fishTab;
    };
    for (const Case& c : std::vector<Case>{{true, true}, {false, false}, {true, true}}) {
        LoadMenu();
        Frames(1);
        requests.clear();
        game::PopupShop::openFishTab = !c.fishTab;
        (c.fishButton ? menu().fishShopButton : menu().swordShopButton)->Click();
        EXPECT_EQ(game::PopupShop::openFishTab, c.fishTab);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests.front().type, PopupType::Shop);
        EXPECT_TRUE(menu().popupManager->PopupOf(PopupType::Shop)->activeSelf());
        EXPECT_FALSE(menu().mainPanel->activeSelf());
    }
    game::PopupShop::openFishTab = true;
}

// The keyboard and the pad start on Play: Enter (A) plays.
TEST_F(MainCanvasTest, PlayHasTheFocusOnEntering) {
    LoadMenu();
    Frames(2);
    ASSERT_NE(FocusGroup::Top(), nullptr);
    EXPECT_EQ(FocusGroup::Top()->focused(), menu().playButton.get());
    requests.clear();
    FocusGroup::NavigateTop(Navigation::Submit);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().type, PopupType::MatchMaking);
}

// The panel hides for a full-screen popup the menu has and comes back when it closes; a request for a popup
// this menu does not have leaves the panel in place.
TEST_F(MainCanvasTest, ThePanelHidesOnlyForAPopupThatOpens) {
    LoadMenu();
    Frames(1);
    GameObject& panel = *menu().mainPanel;
    menu().collectionButton->Click();
    EXPECT_FALSE(panel.activeSelf());
    game::MainController::ClosePopup(PopupType::Collection);
    EXPECT_TRUE(panel.activeSelf());
    game::MainController::OpenPopup(static_cast<PopupType>(42), std::any(), true);
    EXPECT_TRUE(panel.activeSelf());
}

// Offline, the menu stands still behind the notice and goes on when the network returns; with the notice
// switched off the menu never touches the clock.
TEST_F(MainCanvasTest, TheConnectionLockHoldsTheMenu) {
    MainModel::showNoInternet = true;
    LoadMenu();
    Frames(1);
    GameObject& notice = *menu().noInternetNotice;
    Platform::SetOffline(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(notice.activeSelf());
    Platform::SetOffline(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(notice.activeSelf());

    MainModel::showNoInternet = false;
    Time::SetTimeScale(0.5f);
    Platform::SetOffline(true);
    Frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(notice.activeSelf());
    Platform::SetOffline(false);
    Frames(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
