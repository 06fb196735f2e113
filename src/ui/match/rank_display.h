#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}

namespace game {

// One row of the live leaderboard: a fish's name and its points.
class RankDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;   // set in the scene
    engine::Ref<engine::Text> pointText;  // set in the scene

    // The texts shown now; empty when a text is missing.
    const std::string& NameText() const;
    const std::string& PointText() const;

    // Shows `name` and `point` in decimal; a missing text is skipped.
    void UpdateContent(const std::string& name, int point);
};

}  // namespace game
