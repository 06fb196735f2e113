/*
 * Supplies the shared building blocks from which scene builders compose their canvases. Nearly
 * everything passes through Rect, which creates the object, parents it and pins it to one point;
 * the other element functions add a component to that rectangle or restretch it. No state is kept
 * between calls: the scene holds the objects, and callers get references to adjust further.
 */
#include "scenes/ui_builder.h"

#include "art/ui_palette.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_particle_system.h"

namespace game {

using namespace engine;

RectTransform& UiBuilder::Canvas(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    // The engine:: prefix is needed because inside this class a bare Canvas names this function.
    go.AddComponent<engine::Canvas>();
    auto& canvas = static_cast<RectTransform&>(go.transform());
    canvas.SetSizeDelta(engine::Canvas::REFERENCE_RESOLUTION);
    // The root has no parent to be placed against. Pivoted at its centre, a 1920 x 1080 rectangle
    // at (960, 540) has its lower left corner on the origin.
    canvas.SetAnchoredPosition(engine::Canvas::REFERENCE_RESOLUTION * 0.5f);
    return canvas;
}

void UiBuilder::BackgroundCamera(Scene& scene, Color background) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    // Stands back from the z = 0 plane.
    go.transform().SetPosition({0, 0, -10});
    go.AddComponent<Camera>().backgroundColor = background;
}

// With both anchors on one point, the size delta is the element's real size. For example, anchor
// (0.5, 1) with position (0, -26) puts the top edge 26 units below the parent's top.
RectTransform& UiBuilder::Rect(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size) {
    // Asking for the Rect kind is what makes the downcast on the next line valid.
    GameObject& go = scene.CreateGameObject(name, GameObject::TransformKind::Rect);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetParent(&parent, false);
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& UiBuilder::Stretch(Scene& scene, const std::string& name, Transform& parent) {
    RectTransform& rt = Rect(scene, name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // With the anchors on opposite corners, the size delta becomes the difference from the
    // parent's size, so zero matches it and follows its resizing.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    return rt;
}

Text& UiBuilder::ShadowedLabel(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size, float fontSize, Text::Alignment alignment,
                               const std::string& text, Color color, bool bold) {
    constexpr Vector2 SHADOW_OFFSET{3, -3};
    constexpr Color SHADOW{0, 0.03f, 0.08f, 0.85f};
    // Created before the label, so it comes earlier among the parent's children and lies
    // underneath. Only the label is returned: changing its text later leaves the shadow with the
    // old words.
    Label(scene, name + "Shadow", parent, anchor, position + SHADOW_OFFSET, size, fontSize, alignment, SHADOW,
          bold)
        .text = text;
    Text& label = Label(scene, name, parent, anchor, position, size, fontSize, alignment, color, bold);
    label.text = text;
    return label;
}

// The text is left unset for the caller to fill in.
Text& UiBuilder::Label(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                       Vector2 position, Vector2 size, float fontSize, Text::Alignment alignment, Color color,
                       bool bold) {
    Text& text = Rect(scene, name, parent, anchor, position, size).gameObject().AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = color;
    text.bold = bold;
    return text;
}

Image& UiBuilder::Picture(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                          Vector2 position, Vector2 size, const std::string& spriteName, Image::Type type) {
    return Picture(Rect(scene, name, parent, anchor, position, size), spriteName, type);
}

// Adds a new Image on each call, so use it once per rectangle. The rectangle keeps its own size
// whatever the sprite's.
Image& UiBuilder::Picture(RectTransform& rect, const std::string& spriteName, Image::Type type) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.sprite = Resources::LoadSprite(spriteName);
    image.type = type;
    return image;
}

// A spark flies `reach` units in its life and shrinks to a third of its size as it fades.
UiParticleSystem& UiBuilder::Sparkles(Scene& scene, const std::string& name, Transform& parent, float reach,
                                      bool looping) {
    constexpr float LIFETIME = 0.8f;
    GameObject& holder = Rect(scene, name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0}).gameObject();
    UiParticleSystem& sparks = holder.AddComponent<UiParticleSystem>();
    // Nothing shows until the caller plays it. The settings below are defaults a caller may
    // override through the returned reference, as the tutorial does with useUnscaledTime.
    sparks.playOnAwake = false;
    sparks.useUnscaledTime = true;
    sparks.simulationSpace = ParticleSystem::SimulationSpace::Local;
    sparks.loop = looping;
    // A single burst throws 18 sparks and emits no more; they live 0.8 seconds, so they outlast
    // the 0.3 second duration.
    sparks.duration = looping ? 1.0f : 0.3f;
    sparks.burstCount = looping ? 28 : 18;
    sparks.rateOverTime = looping ? 10 : 0;
    sparks.startLifetime = LIFETIME;
    // Speed is derived so the flight covers `reach`: 170 units in 0.8 seconds gives 212.5 units a
    // second. Changing LIFETIME therefore alters the pace, not the distance.
    sparks.startSpeed = reach / LIFETIME;
    sparks.startSize = reach * 0.35f;
    sparks.shapeRadius = reach * 0.15f;
    sparks.startColor = UiPalette::GOLD;
    sparks.endSize = 0.35f;
    sparks.sprite = Resources::LoadSprite("spark");
    return sparks;
}

}  // namespace game
