#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The end of a match while the game has no results screens: when the timer runs out or the player's fish
// dies, the best rank is booked, the win or lose jingle plays and a panel says "Match over" with the
// outcome; from `restartDelay` real seconds later any key, click or touch starts a new match.
class MatchOverNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  // hidden until the match ends
    engine::Ref<engine::Text> resultText;
    int restartScene = 3;
    // Keeps a key held during play from starting the next match at once.
    float restartDelay = 1;

    bool shown() const { return shownAt >= 0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool survived);
    static bool AnyPress();

    float shownAt = -1;
    engine::Subscriptions subscriptions;
};

}  // namespace game
