/*
 * Drives the popup manager by opening and closing popups through MainController instead of calling
 * the manager itself. Each test then reads the popup's active flag, the dimmer's alpha and raycast
 * flag, the size of myPrev, or how often the main panel was asked to return. The fixture assigns
 * the popups and runs one frame before a test makes its first request.
 */
#include "ui/menu/popup_manager.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/main_controller.h"
#include "engine/object/event.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "support/model_fixture.h"

using namespace engine;
using game::MainController;
using game::PopupType;

namespace {

// A manager with its dimmer and three of its six popups (shop, settings, collection), as a menu without
// the others has it.
class PopupManagerTest : public test::ModelTest {
protected:
    PopupManagerTest() {
        GameObject& go = scene().CreateGameObject("PopupManager", GameObject::TransformKind::Rect);
        dimmer = &go.AddComponent<Image>();
        // Starting fully clear means that an alpha of 0.7 can only come from opening a popup.
        dimmer->color = Color{0, 0, 0, 0};
        manager = &go.AddComponent<game::PopupManager>();
        manager->myShop = Popup("Shop");
        manager->mySetting = Popup("Setting");
        manager->myCollection = Popup("Collection");
        subscriptions.Add(MainController::showMainUIEvent, [this] { ++mainShown; });
        Frames(1);
    }

    GameObject& Popup(const char* name) {
        GameObject& popup = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        // Popups start inactive, so an active one has been shown by the manager.
        popup.SetActive(false);
        return popup;
    }
    static void Open(PopupType type) { MainController::OpenPopup(type, std::any(), true); }
    static void Close(PopupType type) { MainController::ClosePopup(type); }
    // Dereferences the lookup unchecked, so pass only the three types the constructor assigns.
    GameObject& Of(PopupType type) { return *manager->PopupOf(type); }

    Image* dimmer = nullptr;
    game::PopupManager* manager = nullptr;
    int mainShown = 0;
    Subscriptions subscriptions;
};

TEST_F(PopupManagerTest, OpeningDimsTheMenuAndClosingClearsIt) {
    Open(PopupType::Shop);
    EXPECT_TRUE(Of(PopupType::Shop).activeSelf());
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.7f);
    EXPECT_TRUE(dimmer->raycastTarget) << "a dim layer keeps taps off the menu";
    ASSERT_EQ(manager->myPrev.size(), 1u);

    Close(PopupType::Shop);
    EXPECT_FALSE(Of(PopupType::Shop).activeSelf());
    EXPECT_FLOAT_EQ(dimmer->color.a, 0);
    EXPECT_FALSE(dimmer->raycastTarget) << "a clear dimmer lets taps reach the menu";
    EXPECT_TRUE(manager->myPrev.empty());
    EXPECT_EQ(mainShown, 1);
}

// A double tap opens the popup once, so one close brings the menu's panel back.
TEST_F(PopupManagerTest, OpeningAnOpenPopupAgainIsIgnored) {
    Open(PopupType::Setting);
    // If this second request added another entry to myPrev, the single close below would leave one
    // behind and mainShown would stay 0.
    Open(PopupType::Setting);
    EXPECT_EQ(manager->myPrev.size(), 1u);
    Close(PopupType::Setting);
    EXPECT_EQ(mainShown, 1);
}

// The panel returns only when the last popup has closed; the dimmer goes with any close.
TEST_F(PopupManagerTest, ThePanelReturnsAfterTheLastPopupCloses) {
    Open(PopupType::Shop);
    Open(PopupType::Setting);
    ASSERT_EQ(manager->myPrev.size(), 2u);
    Close(PopupType::Setting);
    EXPECT_EQ(mainShown, 0);
    EXPECT_FLOAT_EQ(dimmer->color.a, 0);
    EXPECT_TRUE(Of(PopupType::Shop).activeSelf());
    Close(PopupType::Shop);
    EXPECT_EQ(mainShown, 1);
}

// Nothing was opened, so the alpha is raised by hand to give the close something to clear. The
// panel event must still fire although myPrev is empty.
TEST_F(PopupManagerTest, ClosingAPopupNeverOpenedClearsTheDimmerAndShowsThePanel) {
    dimmer->color.a = 0.7f;
    Close(PopupType::Collection);
    EXPECT_FLOAT_EQ(dimmer->color.a, 0);
    EXPECT_EQ(mainShown, 1);
}

TEST_F(PopupManagerTest, TypesWithoutAPopupAreIgnored) {
    // None of these has a popup assigned in the fixture, and 42 is cast from a bare number.
    // Closing them must not raise the panel event, unlike closing Collection above, which has a
    // popup.
    for (PopupType type : {PopupType::None, PopupType::RateUs, PopupType::MatchMaking,
                           PopupType::OfflineReward, static_cast<PopupType>(42)}) {
        Open(type);
        EXPECT_TRUE(manager->myPrev.empty()) << static_cast<int>(type);
        EXPECT_FLOAT_EQ(dimmer->color.a, 0) << static_cast<int>(type);
        Close(type);
        EXPECT_EQ(mainShown, 0) << static_cast<int>(type);
    }
}

// The settings pop in from nothing over scaleTime with an overshoot; the full-screen popups simply appear.
TEST_F(PopupManagerTest, OnlyTheSmallPopupsScaleIn) {
    Open(PopupType::Setting);
    Open(PopupType::Shop);
    // No frame has run since the opens, so these are the scales that opening itself sets.
    EXPECT_FLOAT_EQ(Of(PopupType::Setting).transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(Of(PopupType::Shop).transform().localScale().x, 1);
    // Durations become frames at 60 a second. Were scaleTime 0.5, this would run 18 frames and the
    // later wait 15, or 33 in all against the 30 the animation needs, so the second check falls
    // after its end.
    Frames(static_cast<int>(manager->scaleTime * 0.6f * 60));
    EXPECT_GT(Of(PopupType::Setting).transform().localScale().x, 1) << "out-back overshoots";
    Frames(static_cast<int>(manager->scaleTime * 0.5f * 60));
    EXPECT_FLOAT_EQ(Of(PopupType::Setting).transform().localScale().x, 1);

    Open(PopupType::Collection);
    Close(PopupType::Setting);
    Open(PopupType::Setting);
    // Three frames, a twentieth of a second, are meant to leave the scaling unfinished. The check
    // follows the close with no frame between, so closing itself must restore full size.
    Frames(3);
    Close(PopupType::Setting);
    EXPECT_FLOAT_EQ(Of(PopupType::Setting).transform().localScale().x, 1)
        << "a popup closed mid-way is whole again";
}

}  // namespace
