#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// One box of the treasure chest: a closed lid that plays "idle" until a key opens it, then "open", after
// which its content shows: a prize (the fish or sword, presented by the chest), heads or coins.
class TreasureItem : public engine::Component {
public:
    engine::Ref<engine::Image> giftIcon;
    engine::SpriteRef headSprite;
    engine::SpriteRef coinSprite;
    // The lid (the child "cover") and the content (the child "item"); set in the scene.
    engine::Ref<engine::SkeletonGraphic> cover;
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> button;

    bool isSkin = false;
    bool isFish = false;
    int skinType = -1;
    bool isCoin = false;
    int amount = 0;

    // Closed again: the lid shows and idles, the content hides, the box can be tapped.
    void Init();
    // The box holds the prize fish (`fish`) or sword of `type`, granted at once.
    void OpenSkin(bool fish, int type);
    // The box holds `amount` heads or coins.
    void Open(int amount, bool isCoin);
    // The box has been opened (its lid's "open" has played to its end).
    bool opened() const { return contentShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnComplete(const std::string& animationName);
    void PlayOpen();

    bool contentShown = false;
    engine::Subscriptions subscriptions;
};

}  // namespace game
