#include "core/dead_bone.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace game {

namespace {

constexpr float SHOW_SECONDS = 0.01f;
constexpr float DRIFT_SECONDS = 1.5f;

// Tweens the world y of `t` to `endY`, leaving x and z alone.
TweenHandle MoveY(Transform& t, float endY, float duration) {
    Vector3 start = t.position();
    return Tween::Move(t, {start.x, endY, start.z}, duration);
}

}  // namespace

void DeadBone::Start() {
    if (boneUpRenderer) PlayUpperHalf(*boneUpRenderer);
    if (boneDownRenderer) PlayLowerHalf(*boneDownRenderer);
}

// Swells and floats up while it fades; the fade-out waits for the fade-in, so it always starts opaque.
void DeadBone::PlayUpperHalf(SpriteRenderer& bone) {
    Transform& t = bone.transform();
    RenderTweens::Fade(bone, 1, SHOW_SECONDS);
    t.SetLocalPosition({0, 0, 0});
    Tween::Scale(t, Vector3{2.5f, 2.5f, 1}, 1);
    MoveY(t, t.position().y + 300, DRIFT_SECONDS);
    RenderTweens::Fade(bone, 0, DRIFT_SECONDS).SetDelay(SHOW_SECONDS);
}

// Sinks, then fades; the whole effect ends with it.
void DeadBone::PlayLowerHalf(SpriteRenderer& bone) {
    Transform& t = bone.transform();
    t.SetLocalPosition({0, 0, 0});
    RenderTweens::Fade(bone, 1, SHOW_SECONDS);
    t.SetLocalScale({1, 1, 1});
    Ref<SpriteRenderer> fading = bone;
    MoveY(t, t.position().y - 100, DRIFT_SECONDS).OnComplete([this, fading] {
        if (!fading) return;
        RenderTweens::Fade(*fading, 0, 1).SetLink(gameObject()).OnComplete([this] { Destroy(gameObject()); });
    });
}

}  // namespace game
