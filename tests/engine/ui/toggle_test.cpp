#include "engine/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/focus_group.h"
#include "engine/ui/toggle_group.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Three toggles side by side at canvas (400, 500), (800, 500) and (1200, 500), each 200 x 100 with a
// checkmark child, and a log of every change they report ("0+" is the first turning on).
class ToggleTest : public test::UiTest {
protected:
    ToggleTest() {
        for (int i = 0; i < 3; ++i) {
            GameObject& go = Control({400.0f + 400.0f * static_cast<float>(i), 500}, {200, 100});
            Toggle& t = go.AddComponent<Toggle>();
            t.graphic = Control(go, {100, 50}, {60, 60}, "Checkmark");
            toggles.push_back(&t);
            subscriptions.Add(t.onValueChanged,
                              [this, i](bool on) { log += std::to_string(i) + (on ? "+" : "-"); });
        }
    }
    ToggleGroup& Group(bool allowSwitchOff) {
        auto& group = canvasRoot->AddComponent<ToggleGroup>();
        group.allowSwitchOff = allowSwitchOff;
        for (Toggle* t : toggles) t->group = group;
        return group;
    }
    std::string States() const {
        std::string s;
        for (const Toggle* t : toggles) s += t->isOn ? '1' : '0';
        return s;
    }
    bool CheckmarkShown(int i) const { return toggles[static_cast<size_t>(i)]->graphic->activeSelf(); }
    Vector2 Centre(int i) const { return {400.0f + 400.0f * static_cast<float>(i), 500}; }

    std::vector<Toggle*> toggles;
    std::string log;
    Subscriptions subscriptions;
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckmarkWhileOn) {
    Frames(1);
    EXPECT_FALSE(CheckmarkShown(0));
    Tap(Centre(0));
    EXPECT_EQ(States(), "100");
    EXPECT_TRUE(CheckmarkShown(0));
    Tap(Centre(0));
    EXPECT_EQ(States(), "000");
    EXPECT_FALSE(CheckmarkShown(0));
    EXPECT_EQ(log, "0+0-");
}

// A press that slides off the toggle before lifting is no click; a locked toggle ignores clicks but
// scripts can still set it.
TEST_F(ToggleTest, OnlyACompleteClickOnAnInteractableToggleFlipsIt) {
    events.PointerDown(1, Pixel(Centre(1)));
    events.PointerMove(1, Pixel({800, 900}));
    events.PointerUp(1);
    toggles[2]->interactable = false;
    Tap(Centre(2));
    EXPECT_EQ(States(), "000");
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), "001");
}

TEST_F(ToggleTest, SettingWithoutNotifyChangesTheValueSilently) {
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), "010");
    EXPECT_TRUE(CheckmarkShown(1));
    toggles[1]->SetIsOn(true);  // no change, nothing to report
    EXPECT_EQ(log, "");
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(log, "1-");
}

// The focused toggle of an open popup flips on Submit (Enter, Space, A), like a focused button clicks.
TEST_F(ToggleTest, TheFocusedToggleFlipsOnSubmit) {
    canvasRoot->AddComponent<FocusGroup>().firstSelected = toggles[1];
    Frames(1);
    ASSERT_EQ(FocusGroup::Top()->focused(), toggles[1]);
    EXPECT_TRUE(events.Navigate(Navigation::Submit));
    EXPECT_EQ(States(), "010");
    events.Navigate(Navigation::Right);
    events.Navigate(Navigation::Submit);
    EXPECT_EQ(States(), "011");
}

// In a group, each step is a script call (index, value) or a click (index, click); the log lists what
// the toggles reported, the turned-off one always before the turned-on one.
struct GroupCase {
    const char* name;
    bool allowSwitchOff;
    std::vector<std::pair<int, int>> steps;  // value 0 / 1 by script, 2 a click
    const char* states;
    const char* log;
};

class ToggleGroupTest : public ToggleTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ToggleGroupTest, KeepsAtMostOneOn) {
    const GroupCase& c = GetParam();
    Group(c.allowSwitchOff);
    toggles[0]->SetIsOnWithoutNotify(true);
    Frames(1);
    log.clear();
    for (auto [index, value] : c.steps) {
        if (value == 2)
            Tap(Centre(index));
        else
            toggles[static_cast<size_t>(index)]->SetIsOn(value == 1);
    }
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(log, c.log);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(CheckmarkShown(i), c.states[i] == '1') << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ToggleGroupTest, ::testing::Values(
    GroupCase{"ClickAnother", false, {{1, 2}}, "010", "0-1+"},
    GroupCase{"ScriptAnother", false, {{2, 1}}, "001", "0-2+"},
    GroupCase{"ClickTheOneOnStaysOn", false, {{0, 2}}, "100", ""},
    GroupCase{"ScriptOffTheOneOnIsRefused", false, {{0, 0}}, "100", ""},
    GroupCase{"SwitchOffAllowed", true, {{0, 2}}, "000", "0-"},
    GroupCase{"SwitchOffThenOn", true, {{0, 0}, {2, 2}, {1, 1}}, "010", "0-2+2-1+"},
    GroupCase{"TheLastOneOnCannotBeTurnedOff", false, {{1, 1}, {1, 0}}, "010", "0-1+"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The group mends its starting state: with none on one is lit (and says so), with several on only the
// first stays on.
TEST_F(ToggleTest, TheGroupStartsWithExactlyOneOn) {
    Group(false);
    Frames(1);
    EXPECT_EQ(States(), "100");
    EXPECT_EQ(log, "0+");
}

TEST_F(ToggleTest, AGroupStartedWithSeveralOnKeepsTheFirst) {
    toggles[1]->isOn = true;
    toggles[2]->isOn = true;
    Group(false);
    Frames(1);
    EXPECT_EQ(States(), "010");
    EXPECT_FALSE(CheckmarkShown(2));
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffMayStartWithNoneOn) {
    Group(true);
    Frames(1);
    EXPECT_EQ(States(), "000");
}

// A toggle that leaves the group is on its own again.
TEST_F(ToggleTest, LeavingTheGroupEndsTheExclusivity) {
    Group(false);
    Frames(1);
    toggles[2]->group = nullptr;
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), "101");
}

}  // namespace
