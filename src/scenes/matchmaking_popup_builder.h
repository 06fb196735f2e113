#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

// Builds the matchmaking lobby on a menu canvas: the "MATCHING" panel with ten player cards on its left and
// the leaderboard beside them.
class MatchmakingPopupBuilder {
public:
    MatchmakingPopupBuilder() = delete;

    // The popup's root, built inactive; opening it (SetActive(true)) starts the search.
    static engine::GameObject& Build(engine::Scene& scene, engine::RectTransform& canvas);
};

}  // namespace game
