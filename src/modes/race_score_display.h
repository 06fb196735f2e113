#pragma once

#include <array>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class MStartManager;

// The race's score in the corner: how many rewards the fish has eaten, and the boosters it holds for the
// next match, one icon each in the order they were taken (as many as there are slots). It follows the
// count at the end of every frame in which it changed (a booster is held only after its reward is counted).
class RaceScoreDisplay : public engine::Component {
public:
    engine::Ref<MStartManager> race;                       // scene
    engine::Ref<engine::Text> eatenText;                   // scene
    std::vector<engine::Ref<engine::Image>> boosterSlots;  // scene, hidden until filled
    std::array<engine::SpriteRef, 3> boosterSprites;       // by BoosterType

    void Refresh();

protected:
    void LateUpdate() override;

private:
    int shownEaten = -1;
    size_t shownBoosters = 0;
};

}  // namespace game
