#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// What the fish and sword items of the shop share: the picture, the name, the lock and grey veil, the get
// button, the select button's two looks, the tap animation and the hint that fades in on a tap.
class ShopItem : public engine::Component {
public:
    static constexpr float TAP_SCALE = 0.95f;
    static constexpr float TAP_SECONDS = 0.2f;
    static constexpr float HINT_SECONDS = 0.5f;  // in, held, out
    static constexpr float NAME_SIZE = 36;
    // A name too long for one line of its text at NAME_SIZE takes two lines at this size.
    static constexpr float TWO_LINE_NAME_SIZE = 30;

    engine::Ref<engine::SkeletonGraphic> skeleton;  // set in the scene
    engine::Ref<engine::Text> nameText;             // set in the scene
    engine::Ref<engine::Text> unlockConditionText;  // set in the scene
    engine::Ref<engine::Image> buttonSelect;        // set in the scene
    engine::Ref<engine::GameObject> buttonGet;      // set in the scene; carries a Button
    engine::Ref<engine::GameObject> lockImage;      // set in the scene
    engine::Ref<engine::GameObject> grayImage;      // set in the scene
    engine::Ref<engine::Button> itemButton;         // set in the scene: the tap on the item
    engine::SpriteRef selectedSprite;
    engine::SpriteRef unselectSprite;
    int myType = 1;
    engine::TweenHandle scaleTween;
    bool myUnlocked = false;
    bool myGot = false;
    engine::Color unlockConditionTextColor{1, 1, 1, 0};
    engine::TweenHandle fadeTween;
    bool canTween = true;

    virtual void Init(int type, bool unlocked, bool got) = 0;
    // The tap: the click, the press animation, then choosing the item when owned, else its hint.
    void SelectOnClick();
    // Shows the item as chosen without a tap: no click, no save (the shop marks the current item this way
    // each time it fills its tabs).
    void MarkSelected();
    void Unselect();
    virtual void GetOnClick() = 0;
    void ShowUnlockCondition();
    bool selected() const { return isSelected; }
    // Shows `name` in the name text: on one line when it fits the text's width, else broken at the space
    // nearest its middle onto two smaller lines.
    void ShowName(const std::string& name);

protected:
    void Awake() override;
    // Lock, veil and get button from the two flags.
    void ShowFlags(bool unlocked, bool got);
    virtual void Choose() = 0;

    engine::Subscriptions subscriptions;

private:
    void ShowSelectSprite(const engine::SpriteRef& sprite);
    void PlayTap();

    bool isSelected = false;
};

}  // namespace game
