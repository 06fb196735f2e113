#include "sdk/overlay_ui.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"

namespace sdk {

using namespace engine;

namespace {
RectTransform& Child(GameObject& parent, const std::string& name) {
    GameObject& go = parent.scene().CreateGameObject(name, GameObject::TransformKind::Rect);
    go.transform().SetParent(&parent.transform(), false);
    return static_cast<RectTransform&>(go.transform());
}
}  // namespace

RectTransform& OverlayUi::Rect(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                               Vector2 size) {
    RectTransform& rect = Child(parent, name);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& OverlayUi::Stretch(GameObject& parent, const std::string& name) {
    RectTransform& rect = Child(parent, name);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

}  // namespace sdk
