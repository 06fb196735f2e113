/*
 * Builds the small UI pieces that the SDK's overlay screens are put together from. Rect and
 * Stretch both create a child through Child and differ in how they anchor it; Label and Button
 * place themselves with Rect around the parent's middle and add their components on top. Nothing
 * is kept here: the caller gets a reference to an object that belongs to the parent's scene.
 */
#include "sdk/overlay_ui.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sdk {

using namespace engine;

namespace {
// The cast holds because the object is created with the Rect transform kind.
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
    // Anchors on opposite corners with zero offsets make the child follow the parent's size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return rect;
}

Text& OverlayUi::Label(GameObject& parent, const char* name, Vector2 at, Vector2 size,
                       const std::string& text, float fontSize, bool bold, Color color) {
    Text& label = Rect(parent, name, {0.5f, 0.5f}, at, size).gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.color = color;
    return label;
}

Button& OverlayUi::Button(GameObject& parent, const char* name, Vector2 at, Vector2 size,
                          const std::string& text, Color face, Color ink) {
    // The rim sticks out this far on each side: a 300 by 110 button gets a 316 by 126 rim.
    constexpr float RIM = 8;
    RectTransform& rect = Rect(parent, name, {0.5f, 0.5f}, at, size);
    RectTransform& rim =
        Rect(rect.gameObject(), "Focus", {0.5f, 0.5f}, {0, 0}, size + Vector2{2 * RIM, 2 * RIM});
    Image& rimImage = rim.gameObject().AddComponent<Image>();
    rimImage.color = Color{1.0f, 0.8f, 0.25f, 0.6f};
    // The rim is decoration and must not catch presses, least of all in the strip outside the
    // button's face.
    rimImage.raycastTarget = false;
    rim.gameObject().SetActive(false);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = face;
    Label(rect.gameObject(), "Label", {0, 0}, size - Vector2{20, 20}, text, 44, true, ink);
    // Inside this struct plain Button names the method, so the component type needs its namespace.
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = image;
    button.focusMark = rim.gameObject();
    return button;
}

}  // namespace sdk
