#pragma once

#include <any>
#include <string>

#include "engine/object/event.h"
#include "model/game_types.h"

namespace engine {
class Transform;
}

namespace game {

// The menu hub: popups, shop choices, coins, offline reward. Same raise rules as GameController.
class MainController {
public:
    MainController() = delete;

    template <class... Args>
    using Event = engine::Event<Args...>;

    static inline Event<> loadPlayerInforCompleteEvent;
    static inline Event<int> getFishEvent;
    static inline Event<int, engine::Transform&> chooseFishEvent;
    static inline Event<int> getSwordEvent;
    static inline Event<int, engine::Transform&> chooseSwordEvent;
    static inline Event<PopupType, const std::any&, bool> openPopupEvent;
    static inline Event<PopupType> closePopupEvent;
    static inline Event<> showMainUIEvent;
    static inline Event<bool, const std::string&> showMaskEvent;
    static inline Event<int> getBoosterEvent;
    static inline Event<int> updateCoinEvent;
    static inline Event<> coinParticleCompleteEvent;
    static inline Event<> startCheckOfflineEvent;
    static inline Event<> adsDoneEvent;

    static void LoadPlayerInforComplete();
    // Makes the fish available (once) and owned (again, repeats allowed), saves, raises getFishEvent.
    static void GetFish(int fishType);
    // Makes the sword available (once) and owned, saves, raises getSwordEvent.
    static void GetSword(int swordType);
    // Selects the fish, raises chooseFishEvent, then saves.
    static void ChooseFish(int fishType, engine::Transform& target);
    static void ChooseSword(int swordType, engine::Transform& target);
    static void OpenPopup(PopupType type, const std::any& data, bool hideMainContent);
    static void ClosePopup(PopupType type);
    static void ShowMainUI();
    static void ShowHideMask(bool close, const std::string& placement);
    static void GetBooster(int index);
    // Adds the coin delta (negative to spend), saves, then raises updateCoinEvent.
    static void UpdateCoin(int value);
    static void CoinParticleComplete();
    static void StartCheckOffline();
    static void AdsGetAllSkinDone();
    // GetFish then UpdateCoin(-price).
    static void BuyFish(int fishTypeInt, int price);
};

}  // namespace game
