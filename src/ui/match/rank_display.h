#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Text;
}

namespace game {

// One row of the live leaderboard: a fish's name and its points, and for the player's own row under the
// board also its rank (the board's rows carry fixed rank numbers).
class RankDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;   // set in the scene
    engine::Ref<engine::Text> pointText;  // set in the scene
    engine::Ref<engine::Text> rankText;   // optional

    // The texts shown now; empty when a text is missing.
    const std::string& NameText() const;
    const std::string& PointText() const;
    const std::string& RankText() const;

    // Shows `name` and `point` in decimal; a missing text is skipped.
    void UpdateContent(const std::string& name, int point);
    // Shows `rank` in decimal when the row has a rank text.
    void UpdateRank(int rank);
};

}  // namespace game
