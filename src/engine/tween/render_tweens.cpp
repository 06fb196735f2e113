/*
 * Adapts the public colour field of sprites, texts and images to the getter and setter pairs that
 * Tween works with. Each call wraps the renderer in a ColorAccess, hands copies of it to Tween and
 * links the resulting tween to the renderer's game object.
 */
#include "engine/tween/render_tweens.h"

#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace engine {

namespace {

// The renderer's colour as a getter and a setter that do nothing once it is gone.
template <class R>
struct ColorAccess {
    // A Ref rather than a plain reference, because the tween's functions can outlive the renderer.
    Ref<R> target;
    Color Get() const { return target ? target->color : Color{}; }
    void Set(Color value) const {
        if (target) target->color = value;
    }
};

template <class R>
TweenHandle FadeOf(R& target, float endAlpha, float duration) {
    // Both lambdas copy `access`, so nothing points back into this call once it returns. Their
    // Color types select the overload of Tween::Fade that replaces just the alpha.
    ColorAccess<R> access{Ref<R>(target)};
    return Tween::Fade([access] { return access.Get(); }, [access](Color c) { access.Set(c); }, endAlpha,
                       duration)
        .SetLink(target.gameObject());
}

template <class R>
TweenHandle ColorOf(R& target, Color endValue, float duration) {
    // Unlike FadeOf, this path adds no clamp, so an overshooting ease can push channels past the
    // end colour.
    ColorAccess<R> access{Ref<R>(target)};
    return Tween::To([access] { return access.Get(); }, [access](Color c) { access.Set(c); }, endValue,
                     duration)
        .SetLink(target.gameObject());
}

}  // namespace

TweenHandle RenderTweens::Fade(SpriteRenderer& target, float endAlpha, float duration) {
    return FadeOf(target, endAlpha, duration);
}

TweenHandle RenderTweens::Fade(TextMesh& target, float endAlpha, float duration) {
    return FadeOf(target, endAlpha, duration);
}

TweenHandle RenderTweens::Fade(Image& target, float endAlpha, float duration) {
    return FadeOf(target, endAlpha, duration);
}

TweenHandle RenderTweens::ToColor(SpriteRenderer& target, Color endValue, float duration) {
    return ColorOf(target, endValue, duration);
}

TweenHandle RenderTweens::ToColor(TextMesh& target, Color endValue, float duration) {
    return ColorOf(target, endValue, duration);
}

}  // namespace engine
