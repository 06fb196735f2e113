/*
 * Puts a skeleton graphic on its own scaled rectangle under a UI parent; the fish and sword
 * variants only choose the data, the first skin and, for the fish, a looping animation.
 */
#include "scenes/skeleton_picture.h"

#include "art/skeleton_library.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "scenes/ui_builder.h"

namespace game {

using namespace engine;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 FRAME{200, 200};
}  // namespace

SkeletonGraphic& SkeletonPicture::Of(Scene& scene, RectTransform& parent,
                                     std::shared_ptr<const SkeletonData> data, const std::string& skin,
                                     Vector2 position, float scale) {
    RectTransform& rect = UiBuilder::Rect(scene, "Skeleton", parent, CENTRE, position, FRAME);
    // Scaling works about the pivot, so a central one keeps the skeleton on `position` at any
    // scale.
    rect.SetPivot(CENTRE);
    // The scale enlarges the frame too: at 0.5 the 200 unit frame covers 100 units of the parent.
    rect.SetLocalScale({scale, scale, 1});
    SkeletonGraphic& graphic = rect.gameObject().AddComponent<SkeletonGraphic>();
    graphic.skeletonDataAsset = std::move(data);
    graphic.initialSkinName = skin;
    graphic.unscaledTime = true;
    return graphic;
}

SkeletonGraphic& SkeletonPicture::Fish(Scene& scene, RectTransform& parent, Vector2 position, float scale) {
    SkeletonGraphic& fish = Of(scene, parent, SkeletonLibrary::Fish(), "1", position, scale);
    fish.startingAnimation = "Swim";
    fish.loop = true;
    return fish;
}

// Sets no starting animation, unlike Fish; a caller that wants motion sets it on the returned
// graphic.
SkeletonGraphic& SkeletonPicture::Sword(Scene& scene, RectTransform& parent, Vector2 position, float scale) {
    return Of(scene, parent, SkeletonLibrary::Sword(), "kiem_1_1", position, scale);
}

}  // namespace game
