/*
 * Drives the settings popup through its real builder and checks what a player's presses leave
 * behind in the widgets, the saved preferences and the game's static state. Each test puts the
 * starting state in place first, then opens the popup, clicks its buttons directly and compares
 * the result. Saved keys and the static model and sound flags are what one opening shares with the
 * next, so the order of setup, opening and clicks matters.
 */
#include "ui/menu/popup_setting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "scenes/setting_popup_builder.h"
#include "services/sound_manager.h"
#include "support/model_fixture.h"
#include "ui/menu/toggle_button.h"

using namespace engine;
using game::GameConstant;
using game::MainModel;
using game::PopupType;
using game::ToggleButton;
using game::ToggleSettingType;

namespace {

// The settings popup as the menu builds it, on a canvas of the reference size.
class PopupSettingTest : public test::ModelTest {
protected:
    // Every call adds a new canvas and popup to the same scene, so a test may open twice to look
    // at a fresh popup. State that the popup should show at opening must be set before the call.
    GameObject& Open() {
        GameObject& root = scene().CreateGameObject("Canvas", GameObject::TransformKind::Rect);
        root.AddComponent<Canvas>();
        auto& canvas = static_cast<RectTransform&>(root.transform());
        canvas.SetSizeDelta(Canvas::REFERENCE_RESOLUTION);
        GameObject& popup = game::SettingPopupBuilder::Build(scene(), canvas);
        popup.SetActive(true);
        Frames(1);
        return popup;
    }
    // The search stays under the given popup, so with two popups in the scene each one yields its
    // own switches. A missing type throws, because a reference cannot stand for "not found".
    static ToggleButton& ToggleOf(GameObject& popup, ToggleSettingType type) {
        for (ToggleButton* t : popup.GetComponentsInChildren<ToggleButton>(true))
            if (t->settingType == type) return *t;
        throw std::runtime_error("no toggle of that type");
    }
    static bool ShowsOn(const ToggleButton& t) { return t.onState->activeSelf(); }
};

struct SwitchCase {
    ToggleSettingType type;
    std::string key;
};

// Each switch reads its own key (missing reads as on, a stored 0 as off), and a press flips it and saves it.
TEST_F(PopupSettingTest, EverySwitchShowsAndFlipsItsOwnSavedKey) {
    const std::vector<SwitchCase> cases{{ToggleSettingType::Music, "music"},
                                        {ToggleSettingType::Sound, "sound"},
                                        {ToggleSettingType::Haptic, "haptic"},
                                        {ToggleSettingType::Dynamic_Rush, "dynamic-rush"},
                                        {ToggleSettingType::Dynamic_Controller, "dynamic-controller"}};
    // Stored before the popup opens; the other four keys stay absent, which covers the default.
    PlayerPrefs::SetInt("haptic", 0);
    GameObject& popup = Open();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.key);
        ToggleButton& toggle = ToggleOf(popup, c.type);
        // Only haptic starts off, so its two presses save 1 then 0, while the other switches save
        // 0 then 1.
        const bool before = c.key != "haptic";
        EXPECT_EQ(toggle.keyPlayerPref, c.key);
        EXPECT_EQ(ShowsOn(toggle), before);
        toggle.button->Click();
        EXPECT_EQ(ShowsOn(toggle), !before);
        // The fallback of -1 keeps a key that was never written apart from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), before ? 0 : 1);
        toggle.button->Click();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), before ? 1 : 0);
    }
}

// Turning music off silences it at once and is what the next start shows; sound likewise for effects.
TEST_F(PopupSettingTest, MusicAndSoundSwitchesMuteAtOnceAndAreKeptForTheNextStart) {
    game::SoundManager::CreateIn(scene(), {});
    // Music has to be on here, or finding it off after the click would prove nothing.
    ASSERT_TRUE(game::SoundManager::IsMusicOn());
    GameObject& popup = Open();
    ToggleOf(popup, ToggleSettingType::Music).button->Click();
    ToggleOf(popup, ToggleSettingType::Sound).button->Click();
    EXPECT_FALSE(game::SoundManager::IsMusicOn());
    EXPECT_FALSE(game::SoundManager::IsSoundOn());
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_MUSIC, -1), 0);

    GameObject& again = Open();
    EXPECT_FALSE(ShowsOn(ToggleOf(again, ToggleSettingType::Music)));
    EXPECT_FALSE(ShowsOn(ToggleOf(again, ToggleSettingType::Sound)));
    // Haptic was not pressed, so it shows that the two clicks left other switches alone.
    EXPECT_TRUE(ShowsOn(ToggleOf(again, ToggleSettingType::Haptic)));
}

// The icons show the side each control takes in the match; swapping twice leaves no key behind.
TEST_F(PopupSettingTest, SwapTradesTheIconsAndSwappingBackDeletesTheKey) {
    // Set on the model directly, without a saved key, so the first icon positions come from this
    // flag.
    MainModel::swapController = true;
    GameObject& popup = Open();
    auto& setting = *popup.GetComponent<game::PopupSetting>();
    EXPECT_FLOAT_EQ(setting.iconJoystick->anchoredPosition().x, 250);
    EXPECT_FLOAT_EQ(setting.iconSpeed->anchoredPosition().x, -250);
    setting.swapButton->Click();
    EXPECT_FALSE(MainModel::swapController);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConstant::PLAYER_PREF_SWAP_CONTROLLER));
    EXPECT_FLOAT_EQ(setting.iconJoystick->anchoredPosition().x, -250);
    setting.swapButton->Click();
    EXPECT_TRUE(MainModel::swapController);
    EXPECT_EQ(PlayerPrefs::GetInt(GameConstant::PLAYER_PREF_SWAP_CONTROLLER, 0), 1);
    // Three presses from swapped go to normal, swapped, normal, so the key is written again before
    // its final removal.
    setting.swapButton->Click();
    setting.swapButton->Click();
    setting.swapButton->Click();
    EXPECT_FALSE(PlayerPrefs::HasKey(GameConstant::PLAYER_PREF_SWAP_CONTROLLER));
    EXPECT_FLOAT_EQ(setting.iconSpeed->anchoredPosition().x, 250);
}

// OK and the popup's back key both ask the menu to close the settings.
TEST_F(PopupSettingTest, ConfirmAndBackCloseTheSettings) {
    std::vector<PopupType> closed;
    // Declared after the vector that its handler captures by reference, so it is destroyed first.
    Subscriptions subscriptions;
    subscriptions.Add(game::MainController::closePopupEvent, [&](PopupType t) { closed.push_back(t); });
    GameObject& popup = Open();
    popup.GetComponent<game::PopupSetting>()->confirmButton->Click();
    popup.GetComponent<FocusGroup>()->backEvent.Raise();
    // Comparing the whole list also fails on a doubled request or one for another popup.
    EXPECT_EQ(closed, (std::vector<PopupType>{PopupType::Setting, PopupType::Setting}));
}

}  // namespace
