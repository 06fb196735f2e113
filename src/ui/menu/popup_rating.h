#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// Asks for a star rating after a few wins. A star marks the profile as reviewed; one to three stars close
// the popup after half a second, four or five start the platform's review flow as the panel shrinks away.
class PopupRating : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_content1;       // the panel; set in the scene
    std::vector<engine::Ref<engine::Image>> m_stars;  // index 0 first; set in the scene
    engine::SpriteRef activeSprite;                   // set in the scene
    engine::SpriteRef deactiveSprite;                 // set in the scene
    engine::Ref<engine::Button> closeButton;          // set in the scene

    void StarOnclick(int starIndex);
    void CloseOnclick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Init();
    void ActiveStar(int index);
    engine::Routine DelayNextAction(int index);
    void ShowIAR();

    engine::Subscriptions subscriptions;
};

}  // namespace game
