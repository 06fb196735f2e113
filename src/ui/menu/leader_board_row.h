#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One visible row of the leaderboard; the board moves it to whichever rank scrolls into its place.
class LeaderBoardRow : public engine::Component {
public:
    engine::Ref<engine::Text> rankText;     // set in the scene
    engine::Ref<engine::Text> nameText;     // set in the scene
    engine::Ref<engine::Text> pointText;    // set in the scene
    engine::Ref<engine::Image> background;  // may be missing
    engine::SpriteRef playerSprite;         // the background of the player's row
    engine::SpriteRef otherSprite;          // the background of every other row
    int rank = 0;

    void Show(int rowRank, const std::string& name, int points, bool isPlayer);
};

}  // namespace game
