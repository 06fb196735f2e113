/*
 * Checks keyboard navigation in popups: which button has the focus, how keys move it, and which
 * popup receives them. Keys go in through EventSystem::Navigate, which answers whether a popup
 * took them; the tests then read the group's focused button, the rims and the recorded clicks. The
 * fixture leaves its popup hidden, so a test must activate it before the keys have a target.
 */
#include "engine/ui/focus_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// A popup of four buttons laid out as
//     [Shop]  [Play]
//     [Back]  [Settings]
// each counting its clicks, and a focus rim object per button.
class FocusGroupTest : public test::EngineTest {
protected:
    FocusGroupTest() {
        canvas = &scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        canvas->AddComponent<Canvas>();
        popup = &MakeRect(*canvas, "Popup", {0, 0});
        // Hidden before the group is added, so the group first becomes active when a test shows
        // the popup.
        popup->SetActive(false);
        group = &popup->AddComponent<FocusGroup>();
        // Canvas y grows upward, so 640 is the upper row. The creation order is also the order in
        // which Next walks: Shop, Play, Back, Settings.
        shop = &MakeButton("Shop", {760, 640});
        play = &MakeButton("Play", {1160, 640});
        back = &MakeButton("Back", {760, 440});
        settings = &MakeButton("Settings", {1160, 440});
        group->firstSelected = play;
    }

    GameObject& MakeRect(GameObject& parent, const std::string& name, Vector2 at) {
        GameObject& go = scene().CreateGameObject(name, GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent.transform(), false);
        auto& rect = static_cast<RectTransform&>(go.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({200, 100});
        rect.SetAnchoredPosition(at);
        return go;
    }
    Button& MakeButton(const std::string& name, Vector2 at) {
        GameObject& go = MakeRect(*popup, name, at);
        Button& button = go.AddComponent<Button>();
        GameObject& rim = MakeRect(go, name + "Rim", {});
        // Off from the start, so a rim found active later was switched on by the focus.
        rim.SetActive(false);
        button.focusMark = rim;
        // The name is captured by value, since the callback outlives the reference passed in here.
        connections.push_back(button.onClick.Add([this, name] { clicked.push_back(name); }));
        return button;
    }
    // Without a focused button this gives an empty name instead of following a null pointer.
    std::string Focused() const { return group->focused() ? group->focused()->gameObject().name() : ""; }

    EventSystem events;
    GameObject* canvas = nullptr;
    GameObject* popup = nullptr;
    FocusGroup* group = nullptr;
    Button *shop = nullptr, *play = nullptr, *back = nullptr, *settings = nullptr;
    std::vector<std::string> clicked;
    // Declared after clicked and so destroyed before it, as the callbacks write to that list.
    std::vector<Connection> connections;
};

TEST_F(FocusGroupTest, WithoutAnOpenPopupTheKeysBelongToTheGame) {
    // False means that no popup took the key and the game may use it.
    EXPECT_FALSE(events.Navigate(Navigation::Submit));
    EXPECT_FALSE(events.Navigate(Navigation::Cancel));
    EXPECT_TRUE(clicked.empty());
}

// By the first frame it is shown.
TEST_F(FocusGroupTest, OpeningFocusesThePrimaryButtonAndShowsItsRim) {
    popup->SetActive(true);
    Frames(1);
    EXPECT_EQ(Focused(), "Play");
    EXPECT_TRUE(play->focusMark->activeSelf());
    EXPECT_FALSE(shop->focusMark->activeSelf());
    EXPECT_TRUE(events.Navigate(Navigation::Submit));
    EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
}

TEST_F(FocusGroupTest, TheFocusMovesByTabAndByDirection) {
    // No frame runs in this test, so the first Next, from Play to Back, also shows that the
    // starting focus does not wait for one.
    popup->SetActive(true);
    const struct {
        Navigation key;
        const char* focused;
    } steps[] = {
        {Navigation::Next, "Back"},         {Navigation::Next, "Settings"}, {Navigation::Next, "Shop"},
        {Navigation::Previous, "Settings"}, {Navigation::Up, "Play"},       {Navigation::Left, "Shop"},
        {Navigation::Left, "Shop"},         {Navigation::Down, "Back"},     {Navigation::Right, "Settings"},
    };
    // The steps build on each other. Next wraps from Settings to Shop and Previous wraps back
    // again, while Left on Shop stays put because directions do not wrap.
    for (const auto& step : steps) {
        events.Navigate(step.key);
        EXPECT_EQ(Focused(), step.focused) << static_cast<int>(step.key);
    }
    EXPECT_TRUE(settings->focusMark->activeSelf());
    EXPECT_FALSE(play->focusMark->activeSelf()) << "one rim at a time";
}

TEST_F(FocusGroupTest, DisabledButtonsAreSkippedAndCancelIsTheBackAction) {
    popup->SetActive(true);
    back->interactable = false;
    events.Navigate(Navigation::Next);
    // From Play the next button would be Back; being disabled, it is passed over.
    EXPECT_EQ(Focused(), "Settings");
    int backs = 0;
    Connection onBack = group->backEvent.Add([&] { ++backs; });
    // Cancel raises the group's backEvent and does not depend on the button named Back, which is
    // disabled here.
    EXPECT_TRUE(events.Navigate(Navigation::Cancel));
    EXPECT_EQ(backs, 1);
}

// A second popup over the first takes the keys; closing it gives them back where they were.
TEST_F(FocusGroupTest, ThePopupOnTopTakesTheKeysUntilItCloses) {
    popup->SetActive(true);
    events.Navigate(Navigation::Next);  // Back
    GameObject& confirm = MakeRect(*canvas, "Confirm", {960, 540});
    confirm.SetActive(false);
    FocusGroup& top = confirm.AddComponent<FocusGroup>();
    // The button sits on the group's own object and firstSelected stays unset, yet Submit must
    // still reach it.
    Button& yes = confirm.AddComponent<Button>();
    int yeses = 0;
    Connection onYes = yes.onClick.Add([&] { ++yeses; });
    confirm.SetActive(true);
    EXPECT_EQ(FocusGroup::Top(), &top);
    events.Navigate(Navigation::Submit);
    EXPECT_EQ(yeses, 1);
    EXPECT_TRUE(clicked.empty());
    confirm.SetActive(false);
    EXPECT_EQ(FocusGroup::Top(), group);
    // The lower popup resumes at Back, where Next had left it, and does not start over at its
    // firstSelected, Play.
    EXPECT_EQ(Focused(), "Back");
}

}  // namespace
