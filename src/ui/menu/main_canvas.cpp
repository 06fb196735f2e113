#include "ui/menu/main_canvas.h"

#include <cstdint>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "model/user_name.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/menu/popup_manager.h"
#include "ui/menu/popup_shop.h"

namespace game {

using namespace engine;
using K = GameConstant;

namespace {
void OnClick(Subscriptions& subscriptions, const Ref<Button>& button, std::function<void()> action) {
    if (button) subscriptions.Add(button->onClick, std::move(action));
}
}  // namespace

void MainCanvas::Awake() {
    OnClick(buttons, playButton, [this] { OnPlayButtonClick(); });
    OnClick(buttons, fishShopButton, [this] { ShowFishShop(); });
    OnClick(buttons, swordShopButton, [this] { ShowSwordShop(); });
    OnClick(buttons, collectionButton, [this] { ShowCollection(); });
    OnClick(buttons, settingButton, [this] { SettingOnClick(); });
}

void MainCanvas::Start() {
    playerFish = PlayerPrefController::GetPlayerFishType();
    SoundManager::PlaySound(K::AUDIO_MUSIC_MENU, true, true);
    if (myShop) myShop->InitShopItem();
    AdsManager::ShowBanner();
    subscriptions.Add(MainController::showMainUIEvent, [this] { OnShowMainUI(); });
    subscriptions.Add(MainController::openPopupEvent, [this](PopupType type, const std::any& data,
                                                             bool hide) { OnOpenPopup(type, data, hide); });
}

void MainCanvas::OnEnable() {
    if (inputField) inputField->SetTextWithoutNotify(PlayerPrefController::GetUserName());
    StartCoroutine(EnterMenu());
}

void MainCanvas::OnDestroy() {
    subscriptions.Clear();
    buttons.Clear();
}

void MainCanvas::Update() { GuardConnection(); }

bool MainCanvas::RatingDue() {
    return MainModel::winShowRating == static_cast<std::int64_t>(PlayerPrefController::GetWinTime()) &&
           !MainModel::reviewed;
}

// The popup a match asked for comes back after one frame (the menu is built by then); the collection is
// not one a match reopens. Otherwise the rating prompt may come.
Routine MainCanvas::EnterMenu() {
    if (MainModel::targetPopup != PopupType::None) {
        co_await NextFrame();
        const PopupType target = MainModel::targetPopup;
        MainModel::targetPopup = PopupType::None;
        if (target == PopupType::Shop || target == PopupType::MatchMaking)
            MainController::OpenPopup(target, std::any(), true);
        co_return;
    }
    if (!RatingDue()) co_return;
    co_await WaitForSeconds(RATING_DELAY);
    MainController::OpenPopup(PopupType::RateUs, std::any(), false);
}

// The menu holds the clock only while the operator wants the notice; otherwise it never touches it.
void MainCanvas::GuardConnection() {
    if (!MainModel::showNoInternet) return;
    const bool offline = !Platform::online();
    Time::SetTimeScale(offline ? 0.0f : 1.0f);
    if (noInternetNotice && noInternetNotice->activeSelf() != offline) noInternetNotice->SetActive(offline);
}

// A blank name plays as the stand-in name; the cleaned name is saved at once.
void MainCanvas::OnPlayButtonClick() {
    SoundManager::PlaySound(K::AUDIO_UI_START);
    PlayerPrefController::SetUserName(UserName::Clean(inputField ? inputField->text : std::string()));
    PlayerPrefs::Save();
    MainController::OpenPopup(PopupType::MatchMaking, std::any(), true);
}

void MainCanvas::ShowFishShop() {
    PopupShop::openFishTab = true;
    MainController::OpenPopup(PopupType::Shop, std::any(), true);
}

void MainCanvas::ShowSwordShop() {
    PopupShop::openFishTab = false;
    MainController::OpenPopup(PopupType::Shop, std::any(), true);
}

void MainCanvas::ShowCollection() {
    SoundManager::PlaySound(K::AUDIO_UI_CLICK);
    MainController::OpenPopup(PopupType::Collection, std::any(), true);
}

void MainCanvas::SettingOnClick() {
    SoundManager::PlaySound(K::AUDIO_UI_CLICK);
    MainController::OpenPopup(PopupType::Setting, std::any(), false);
}

void MainCanvas::OnShowMainUI() {
    if (mainPanel) mainPanel->SetActive(true);
}

// A request the manager ignores (no such popup in this menu) leaves the panel as it is, so the menu is
// never left without its panel and without a popup.
void MainCanvas::OnOpenPopup(PopupType type, const std::any&, bool hideMainContent) {
    if (!mainPanel || !popupManager || !popupManager->PopupOf(type)) return;
    mainPanel->SetActive(!hideMainContent);
}

}  // namespace game
