#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PlayerInfor;

// The matchmaking lobby: a short search that fills ten cards (the player at a random place, nine generated
// opponents recorded for the match) under a "MATCHING" title with cycling dots, then loads the match.
class PopupMatchmaking : public engine::Component {
public:
    static inline const std::string LOADING_TEXT = "MATCHING";
    static constexpr int CARD_COUNT = 10;
    static constexpr float DOT_SECONDS = 0.3f;
    // The card area's bottom inset on a 4:3-like screen, where the cards would otherwise meet the banner.
    static constexpr float NARROW_BOTTOM_INSET = 250;
    static constexpr int BONUS_RACE_SCENE = 2;
    static constexpr int ARENA_SCENE = 3;

    std::vector<engine::Ref<PlayerInfor>> players;  // set in the scene: at least CARD_COUNT
    engine::Ref<engine::RectTransform> playerContainer;
    engine::Ref<engine::Text> titleText;
    int loadedPlayerCount = 0;
    std::string loading;

    void OnPlayerLoaded();
    // The bonus race once enough matches were played since the last one, else the arena; asynchronously.
    void LoadNextScene();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FakeProcessLoading();
    void FitToScreen();

    engine::Subscriptions subscriptions;
};

}  // namespace game
