/*
 * Runs an endless demo in which an object glides to a place and, if it has a death effect, gives
 * way to two bone halves that fly apart. Start caches the start place and the bone parts, shows
 * the body, then launches the Loop coroutine. Loop alternates the glide and the death phase, with
 * ActiveChild choosing which children show and PlayDeadEff animating the halves. Without an effect
 * only the glide and its waits remain.
 */
#include "modes/tutorial_object.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

namespace {

constexpr float FLY_SECONDS = 1.5f;
constexpr float SINK_FADE_SECONDS = 1;
constexpr float RISE = 300;
constexpr float SINK = 100;
constexpr float RISE_GROWTH = 3;

// Gives null for an unset parent, a missing child or a child that has no RectTransform, so callers
// need a single check.
RectTransform* ChildRect(const Ref<GameObject>& parent, const std::string& name) {
    Transform* child = parent ? parent->transform().Find(name) : nullptr;
    return child ? dynamic_cast<RectTransform*>(child) : nullptr;
}

// Puts a bone half back on the effect's centre, upright (flipped with its fish) and about to show.
void Reset(RectTransform& bone, float flip) {
    bone.SetLocalPosition({0, 0, 0});
    bone.SetLocalRotation(0);
    bone.SetLocalScale({1, flip, 1});
}

// Makes a bone half opaque at once, before it flies and fades.
void Show(Image& half) { half.color.a = 1; }

}  // namespace

void TutorialObject::Start() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    // Without a RectTransform the start place is zero; Loop makes the same cast and then skips the
    // glide.
    startPosition = rect ? rect->anchoredPosition() : Vector2{};
    if (RectTransform* up = ChildRect(deadEff, "bone-up")) {
        boneUp = *up;
        boneUpRenderer = up->gameObject().GetComponent<Image>();
    }
    if (RectTransform* down = ChildRect(deadEff, "bone-down")) {
        boneDown = *down;
        boneDownRenderer = down->gameObject().GetComponent<Image>();
    }
    if (deadEff) ActiveChild(true);
    StartCoroutine(Loop());
}

Routine TutorialObject::Loop() {
    while (true) {
        if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
            rect->SetAnchoredPosition(startPosition);
            Tween::AnchorMove(*rect, destination, moveTime).SetEase(ease);
        }
        // The wait matches the tween's duration, so the death plays at the destination.
        co_await WaitForSeconds(moveTime);
        if (deadEff) {
            ActiveChild(false);
            PlayDeadEff();
        }
        // With the default moveTime a round takes 2 + 1 = 3 seconds, so the sinking half's 1.5 + 1
        // = 2.5 seconds fit in before the next PlayDeadEff.
        co_await WaitForSeconds(HOLD_SECONDS);
        if (deadEff) ActiveChild(true);
    }
}

void TutorialObject::PlayDeadEff() {
    // Just the sign of the scale counts: a y scale of -0.5 gives flip -1, so the halves reset to
    // {1, -1, 1} and the rising one grows to {3, -3, 1}, still mirrored.
    const float flip = transform().localScale().y < 0 ? -1.0f : 1.0f;
    const Vector3 at = transform().position();
    if (boneUp && boneUpRenderer) {
        Show(*boneUpRenderer);
        Reset(*boneUp, flip);
        Tween::Move(*boneUp, {at.x, at.y + RISE, at.z}, FLY_SECONDS);
        RenderTweens::Fade(*boneUpRenderer, 0, FLY_SECONDS);
        Tween::Scale(*boneUp, Vector3{RISE_GROWTH, RISE_GROWTH * flip, 1}, FLY_SECONDS);
    }
    if (boneDown && boneDownRenderer) {
        Reset(*boneDown, flip);
        Show(*boneDownRenderer);
        Tween::Move(*boneDown, {at.x, at.y - SINK, at.z}, FLY_SECONDS);
        // The rising half fades while it flies; this one stays opaque until it has sunk, since the
        // delay equals its flight time.
        RenderTweens::Fade(*boneDownRenderer, 0, SINK_FADE_SECONDS).SetDelay(FLY_SECONDS);
    }
    Transform* hit = deadEff ? deadEff->transform().Find("Hit") : nullptr;
    if (ParticleSystem* burst = hit ? hit->gameObject().GetComponent<ParticleSystem>() : nullptr)
        burst->Play();
}

void TutorialObject::ActiveChild(bool toActive) {
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        const bool isDeadEff = deadEff && &child == deadEff.get();
        // With no effect set, isDeadEff is false for each child, so true shows them all and false
        // hides them all.
        child.SetActive(toActive ? !isDeadEff : isDeadEff);
    }
}

}  // namespace game
