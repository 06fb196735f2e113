#pragma once

#include "engine/math/color.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Image;
class SpriteRenderer;
class TextMesh;

// Tweens of what renderers show, started like the Tween helpers: from the value found when the tween
// starts to the one given, linked to the renderer's object (see TweenHandle::SetLink) and blind to the
// renderer once it is destroyed.
class RenderTweens {
public:
    // The colour's alpha, held in [0, 1]; red, green and blue are kept.
    static TweenHandle Fade(SpriteRenderer& target, float endAlpha, float duration);
    static TweenHandle Fade(TextMesh& target, float endAlpha, float duration);
    static TweenHandle Fade(Image& target, float endAlpha, float duration);
    // The whole colour, alpha included.
    static TweenHandle ToColor(SpriteRenderer& target, Color endValue, float duration);
    static TweenHandle ToColor(TextMesh& target, Color endValue, float duration);
};

}  // namespace engine
