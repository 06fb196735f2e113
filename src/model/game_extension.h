#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
class RectTransform;
}  // namespace engine

namespace game {

// Skin and view helpers shared by the arena, the menus and the bonus race. Stateless.
class GameExtension {
public:
    GameExtension() = delete;

    // Puts the named skin on the skeleton as a fresh skin "new-skin", resets the slots to the setup pose
    // and applies the current animation so the change shows this frame. An unknown name is a content
    // error: reported on stderr, the skeleton then shows only what its default skin holds.
    static void SetSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName);
    static void SetSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName);
    // As SetSkin, into a fresh skin "character-base", layering the skin `crowd` (a crown) over it when
    // `crowd` is not empty.
    static void SetMixSkin(engine::SkeletonAnimation& skeleton, const std::string& skinName,
                           const std::string& crowd);
    static void SetMixSkin(engine::SkeletonGraphic& skeleton, const std::string& skinName,
                           const std::string& crowd);

    // True when the point is inside the main camera's view (strictly), in front of it, and not hidden
    // from it; false when there is no main camera.
    static bool PointInCameraView(engine::Vector3 point);
    // 0 < a < 1.
    static bool Is01(float a) { return a > 0 && a < 1; }

    // Insets of a UI rectangle from its anchors.
    static void SetLeft(engine::RectTransform& rt, float left);
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetTop(engine::RectTransform& rt, float top);
    static void SetBottom(engine::RectTransform& rt, float bottom);
};

}  // namespace game
