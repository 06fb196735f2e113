/*
 * Builds a scene from a square camera, a background tile and a fish holding a sword, tilted and
 * scaled to fit that tile. The fish step first poses temporary skeletons to measure the joint box
 * of body and sword, then creates scene objects from the same data and skins. One mount point
 * serves both passes, so the drawn sword sits where it was measured. Registration only hands over
 * a callback that runs the three placing steps.
 */
#include "scenes/icon_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/icon_art.h"
#include "art/skeleton_library.h"
#include "engine/math/mathf.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "model/game_constant.h"
#include "model/game_types.h"
#include "scenes/skeleton_picture_box.h"

namespace game {

using namespace engine;

namespace {

const std::string WEAPON_POINT = "weapon";
constexpr float TILT = 30;    // degrees the fish is turned up from swimming level
constexpr float FILL = 0.9f;  // share of the tile's side the tilted fish and sword span

std::string StarterSkin() { return std::to_string(ToInt(FishType::Fish_1)); }
std::string StarterSword() {
    return GameConstant::WEAPON_HEADER + std::to_string(ToInt(SwordType::Sword_1)) + "_1";
}

// A skeleton of `data` in its setup pose with `skin` on.
Skeleton Posed(const std::shared_ptr<const SkeletonData>& data, const std::string& skin) {
    // The skin goes on before the slots are reset, so the setup pose is taken with that skin in
    // place. World transforms come last because SwordMount reads a bone's world position from the
    // result.
    Skeleton skeleton(data);
    skeleton.SetSkin(skin);
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
    return skeleton;
}

// Where the body carries its sword, in body units: the skin's weapon point, as the match mounts it.
Vector2 SwordMount(Skeleton& body) {
    // The same name identifies both the slot and the attachment inside it. A negative index means
    // there is no such slot and is tested before the index is used; a missing slot, skin or point
    // gives a zero mount, which leaves the sword at the body's origin.
    int slot = body.data().FindSlotIndex(WEAPON_POINT);
    auto skin = body.data().FindSkin(StarterSkin());
    auto attachment = skin && slot >= 0 ? skin->GetAttachment(slot, WEAPON_POINT) : nullptr;
    const auto* point = attachment ? attachment->As<PointAttachment>() : nullptr;
    return point ? point->ComputeWorldPosition(body.slots()[static_cast<size_t>(slot)].bone()) : Vector2{};
}

void PlaceCamera(Scene& scene) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    go.transform().SetPosition({0, 0, -10});
    Camera& camera = go.AddComponent<Camera>();
    camera.backgroundColor = Color{0, 0, 0, 0};  // outside the rounded corners the icon is see-through
    // Half the tile's side, together with the aspect of 1 below, makes the view a square the size
    // of the tile.
    camera.orthographicSize = IconArt::TILE_SIZE / 2;
    camera.SetAspect(1);
}

void PlaceTile(Scene& scene) {
    GameObject& go = scene.CreateGameObject("tile");
    go.AddComponent<SpriteRenderer>().sprite = Resources::LoadSprite(IconArt::TILE);
}

SkeletonAnimation& AddSkeleton(Scene& scene, GameObject& parent, const std::string& name,
                               std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    GameObject& go = scene.CreateGameObject(name);
    go.transform().SetParent(&parent.transform(), false);
    SkeletonAnimation& skeleton = go.AddComponent<SkeletonAnimation>();
    skeleton.skeletonDataAsset = std::move(data);
    skeleton.initialSkinName = skin;
    return skeleton;
}

// Body and sword under one parent, scaled so together they span FILL of the tile, centred, then tilted.
void PlaceFish(Scene& scene) {
    Skeleton body = Posed(SkeletonLibrary::Fish(), StarterSkin());
    Skeleton sword = Posed(SkeletonLibrary::Sword(), StarterSword());
    const Vector2 mount = SwordMount(body);
    Aabb box = SkeletonPictureBox::Of(body);
    Aabb blade = SkeletonPictureBox::Of(sword);
    // The sword is measured around its own origin, so its corners are moved by the mount before
    // joining the body's box. Two opposite corners are enough because the move involves no
    // rotation.
    if (blade.valid()) {
        box.Include(blade.min + mount);
        box.Include(blade.max + mount);
    }
    const Vector2 size = box.valid() ? box.max - box.min : Vector2{1, 1};
    const float cos = std::cos(TILT * Mathf::Deg2Rad), sin = std::sin(TILT * Mathf::Deg2Rad);
    // Width and height of the upright box around the tilted one; the larger must fit the tile. At
    // 30 degrees a 2 by 1 box becomes about 2.23 wide and 1.87 high, so the span is 2.23.
    const float span = std::max(size.x * cos + size.y * sin, size.x * sin + size.y * cos);
    const float scale = IconArt::TILE_SIZE * FILL / std::max(span, 1e-3f);
    const Vector2 middle = box.valid() ? (box.min + box.max) * 0.5f : Vector2{};

    GameObject& fish = scene.CreateGameObject("fish");
    fish.transform().SetLocalRotation(TILT);
    fish.transform().SetLocalScale({scale, scale, 1});
    GameObject& art = scene.CreateGameObject("art");
    art.transform().SetParent(&fish.transform(), false);
    // Moves the box's middle onto the parent's origin, so the tilt and scale above turn and grow
    // the pair around its centre. The offset is in unscaled body units, as the parent applies the
    // scale.
    art.transform().SetLocalPosition({-middle.x, -middle.y, 0});
    AddSkeleton(scene, art, "body", SkeletonLibrary::Fish(), StarterSkin());
    AddSkeleton(scene, art, "weapon", SkeletonLibrary::Sword(), StarterSword())
        .transform()
        .SetLocalPosition({mount.x, mount.y, 0});
}

}  // namespace

void IconScene::Register() {
    SceneManager::Register(BUILD_INDEX, "Icon", [](Scene& scene) { Build(scene); });
}

void IconScene::Build(Scene& scene) {
    PlaceCamera(scene);
    PlaceTile(scene);
    PlaceFish(scene);
}

}  // namespace game
