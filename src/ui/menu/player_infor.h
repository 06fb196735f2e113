#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "model/fake_player.h"
#include "model/fish_level_config.h"
#include "model/sword_config.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// One card of the matchmaking lobby: a loading look (dots for the name, a placeholder for the fish) until
// its own delay has passed, then the fish, the name and the flag of the player or of a generated opponent.
class PlayerInfor : public engine::Component {
public:
    static inline const std::string LOADING_NAME = "...........";
    static inline const std::string FLAG_CHILD = "flag-image";
    static inline const std::string FRAME_CHILD = "infor-frame";

    engine::Ref<engine::SkeletonGraphic> skeleton;    // set in the scene
    engine::Ref<engine::Text> nameText;               // set in the scene
    engine::Ref<engine::GameObject> randomFishImage;  // set in the scene
    engine::SpriteRef loadedFrameSprite;
    int myType = 1;
    int mySwordType = 1;
    FishLevelConfig fishLevelConfig;
    SwordConfig swordConfig;
    FakePlayer me;
    engine::Ref<engine::Image> flagImage;
    std::string regionName;
    engine::Ref<engine::Image> infoFrame;

    // Shows the loading look and starts the card's own search.
    void InitPlayer(bool isRealPlayer, const FishLevelConfig& fishes, const SwordConfig& swords);

protected:
    void Awake() override;

private:
    engine::Routine ShowPlayerInfor(bool isRealPlayer);
    void LoadFishIcon(bool isRealPlayer);
    void LoadSword(bool isRealPlayer);
    void LoadFlag(bool isRealPlayer);
    engine::Image* ChildImage(const std::string& name) const;

    std::string shownName;  // the name on the card, which the opponent's record keeps
};

}  // namespace game
