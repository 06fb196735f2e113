#include "scenes/ui_builder.h"

#include "art/ui_palette.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_particle_system.h"

namespace game {

using namespace engine;

RectTransform& UiBuilder::Rect(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size) {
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
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    return rt;
}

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
    sparks.playOnAwake = false;
    sparks.useUnscaledTime = true;
    sparks.simulationSpace = ParticleSystem::SimulationSpace::Local;
    sparks.loop = looping;
    sparks.duration = looping ? 1.0f : 0.3f;
    sparks.burstCount = looping ? 28 : 18;
    sparks.rateOverTime = looping ? 10 : 0;
    sparks.startLifetime = LIFETIME;
    sparks.startSpeed = reach / LIFETIME;
    sparks.startSize = reach * 0.35f;
    sparks.shapeRadius = reach * 0.15f;
    sparks.startColor = UiPalette::GOLD;
    sparks.endSize = 0.35f;
    sparks.sprite = Resources::LoadSprite("spark");
    return sparks;
}

}  // namespace game
