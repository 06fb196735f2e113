#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Scene;
}

namespace game {

class PopupRevive;

// Takes the revive offer as a person who wants to play on does: a moment after the offer opens it presses
// the offer's own revive button, so whatever that button leads to (a revive at once, the rewarded ad, or a
// final death when no ad can be shown) is what the match meets.
class ReviveTaker : public engine::Component {
public:
    engine::Ref<PopupRevive> offer;
    // Seconds of game time from the offer opening to the press: the time a person takes to read it.
    float reactionSeconds = 0.8f;

    // Puts a taker for the revive offer of `scene` on `holder`; null when the scene has no revive offer.
    static ReviveTaker* AttachTo(engine::GameObject& holder, engine::Scene& scene);

protected:
    void Update() override;

private:
    float shownFor = 0;  // game seconds the offer has been open; 0 while it is closed
};

}  // namespace game
