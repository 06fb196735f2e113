/*
 * Changes skins on skeletal displays, tests whether a world point can be seen, and sets the insets
 * of UI rectangles. The four public skin methods all end in ApplySkin, which builds a new combined
 * skin instead of changing the shared ones in the skeleton's data, so two characters with the same
 * data can look different.
 */
#include "model/game_extension.h"

#include <cstdio>

#include "engine/object/rect_transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace game {

using namespace engine;

namespace {

void AddNamedSkin(const SkeletonComponent& component, Skin& target, const std::string& name) {
    if (auto skin = component.skeletonDataAsset->FindSkin(name)) {
        // Copies the entries of the found skin into the target, so calling this twice layers the
        // second skin over the first.
        target.AddSkin(*skin);
        return;
    }
    std::fprintf(stderr, "skin: '%s' is not a skin of skeleton '%s'\n", name.c_str(),
                 component.skeletonDataAsset->name().c_str());
}

void ApplySkin(SkeletonComponent& component, const std::string& mixName, const std::string& skinName,
               const std::string& crowd) {
    Skeleton* skeleton = component.skeleton();
    // A component that has no skeleton yet is left as it is, and the skin is not remembered for
    // later.
    if (!skeleton) return;
    Skin mixed(mixName);
    AddNamedSkin(component, mixed, skinName);
    // The crown goes in second so that it lies over the base skin.
    if (!crowd.empty()) AddNamedSkin(component, mixed, crowd);
    skeleton->SetSkin(std::move(mixed));
    // The order matters: the slots take their setup attachments from the new skin, and then the
    // animation is applied again, because the reset also wiped the attachments and colours it had
    // set.
    skeleton->SetSlotsToSetupPose();
    component.animationState()->Apply(*skeleton);
}

}  // namespace

void GameExtension::SetSkin(SkeletonAnimation& skeleton, const std::string& skinName) {
    ApplySkin(skeleton, "new-skin", skinName, "");
}

void GameExtension::SetSkin(SkeletonGraphic& skeleton, const std::string& skinName) {
    ApplySkin(skeleton, "new-skin", skinName, "");
}

void GameExtension::SetMixSkin(SkeletonAnimation& skeleton, const std::string& skinName,
                               const std::string& crowd) {
    ApplySkin(skeleton, "character-base", skinName, crowd);
}

void GameExtension::SetMixSkin(SkeletonGraphic& skeleton, const std::string& skinName,
                               const std::string& crowd) {
    ApplySkin(skeleton, "character-base", skinName, crowd);
}

bool GameExtension::PointInCameraView(Vector3 point) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vector3 viewport = camera->WorldToViewportPoint(point);
    Vector3 origin = camera->transform().position();
    Vector3 toPoint = point - origin;
    float distance = toPoint.magnitude();
    // A point at the camera itself has no direction. The zero vector avoids a division by zero.
    Vector3 direction = distance > 0.00001f ? toPoint / distance : Vector3{};
    bool unhidden = true;
    RaycastHit hit;
    // The ray runs 0.05 past the point so that a surface the point lies on is still hit. A hit
    // within 0.00001 units of the point (1e-10 squared) is that surface and does not hide it,
    // while one farther off does.
    if (Physics::Raycast(origin, direction, distance + 0.05f, hit))
        unhidden = (hit.point - point).sqrMagnitude() < 1e-10f;
    return unhidden && viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

void GameExtension::SetLeft(RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.offsetMin().y}); }
// Offsets are measured from the anchor towards positive x and y, so insets from the right and top
// change sign: a right inset of 20 is stored as -20.
void GameExtension::SetRight(RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.offsetMax().y}); }
void GameExtension::SetTop(RectTransform& rt, float top) { rt.SetOffsetMax({rt.offsetMax().x, -top}); }
void GameExtension::SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.offsetMin().x, bottom});
}

}  // namespace game
