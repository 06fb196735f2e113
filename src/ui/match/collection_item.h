#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class SkeletonGraphic;
}  // namespace engine

namespace game {

// One boss of the collection: boss type = its place among its siblings + 1, shown lit when owned and as a
// black silhouette when not.
class CollectionItem : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> itemSkeleton;  // set in the scene
    engine::Ref<engine::Button> button;                 // may be missing
    int mySkinIndex = 0;

    void Init();
    void OnClick();

protected:
    void Awake() override;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace game
