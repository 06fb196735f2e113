/*
 * Turns a short text such as "fish:Swim_fast" into a labelled grid of pictures under a camera
 * fitted to it. The text is split into a subject and a detail, which become a list of items; the
 * list's length sets the grid's columns and rows, and camera, pictures and labels are all placed
 * from those same two numbers. Sprites are each scaled to fill their cell, while skins share one
 * scale. Problem checks a text without building anything, and Build does not call it.
 */
#include "scenes/gallery_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/skeleton_library.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/aabb.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/skeleton_picture_box.h"
#include "scenes/widget_gallery.h"

namespace game {

using namespace engine;

namespace {

constexpr float CELL = 100;       // world units per grid cell
constexpr float PICTURE = 0.72f;  // share of a cell the picture fills
constexpr float LABEL_SIZE = 7;
const std::string SPRITES = "sprites";
const std::string WIDGETS = "widgets";

// One cell of the grid. A set sprite marks a sprite item; skeleton items leave it null and are
// drawn by AddSkins instead.
struct Item {
    std::string label;
    SpriteRef sprite;      // a sprite item, or
    std::string skinName;  // a skin of `skeleton`
};

// The centre of cell `index` of a grid `columns` wide whose first row is at the top.
Vector2 CellCentre(int index, int columns, int rows) {
    // Offsets are taken from the grid's middle, so the grid is centred on the world's origin. With
    // 3 columns and 2 rows, index 0 lands at {-100, 50} and index 4 at {0, -50}.
    int column = index % columns;
    int row = index / columns;
    return {(column - (columns - 1) / 2.0f) * CELL, ((rows - 1) / 2.0f - row) * CELL};
}

void AddLabel(Scene& scene, const std::string& text, Vector2 cellCentre) {
    GameObject& label = scene.CreateGameObject("label");
    // Puts the label 43 units below the centre, 7 above the cell's lower edge. Pictures are at
    // most 72 high and raised by 5, so they end 31 below the centre and leave the label clear.
    label.transform().SetPosition({cellCentre.x, cellCentre.y - CELL * 0.43f, 0});
    TextMesh& mesh = label.AddComponent<TextMesh>();
    mesh.text = text;
    mesh.fontSize = LABEL_SIZE;
    mesh.sortingOrder = 10;
}

void AddSprite(Scene& scene, const SpriteRef& sprite, Vector2 centre) {
    GameObject& go = scene.CreateGameObject(sprite->name);
    // The small floor keeps the division below finite for a sprite without a size.
    float longest = std::max({sprite->size.x, sprite->size.y, 1e-3f});
    float scale = CELL * PICTURE / longest;
    // The object's position is where the sprite's pivot goes, so an off-centre pivot has to be
    // compensated. A 2 by 4 sprite with its pivot at {0.5, 0} gets scale 72 / 4 = 18 and an offset
    // of {0, -0.5 * 4 * 18} = {0, -36}, which centres the drawing in its cell.
    Vector2 offset = Vector2::Scale(sprite->pivot - Vector2{0.5f, 0.5f}, sprite->size) * scale;
    go.transform().SetPosition({centre.x + offset.x, centre.y + offset.y + CELL * 0.05f, 0});
    go.transform().SetLocalScale({scale, scale, 1});
    go.AddComponent<SpriteRenderer>().sprite = sprite;
}

// Every skin shown at one scale, so sizes compare; each centred in its cell.
void AddSkins(Scene& scene, const std::shared_ptr<const SkeletonData>& data, const std::vector<Item>& items,
              const std::string& animation, int columns, int rows) {
    // Holds one box per item in the same order, including invalid ones, because the second loop
    // looks them up by index.
    std::vector<Aabb> boxes;
    float longest = 1e-3f;
    for (const Item& item : items) {
        // A throwaway skeleton is measured in its setup pose, before any scene object exists,
        // since the common scale depends on the largest skin. An animation that reaches beyond the
        // setup pose can therefore leave its cell.
        Skeleton probe(data);
        probe.SetSkin(item.skinName);
        probe.SetSlotsToSetupPose();
        Aabb box = SkeletonPictureBox::Of(probe);
        boxes.push_back(box);
        if (box.valid()) longest = std::max({longest, box.max.x - box.min.x, box.max.y - box.min.y});
    }
    float scale = CELL * PICTURE / longest;
    for (size_t i = 0; i < items.size(); ++i) {
        Vector2 centre = CellCentre(static_cast<int>(i), columns, rows);
        // A skin with nothing to measure is placed by its own origin.
        Vector2 middle = boxes[i].valid() ? (boxes[i].min + boxes[i].max) * 0.5f : Vector2{};
        GameObject& go = scene.CreateGameObject(items[i].skinName);
        go.transform().SetPosition(
            {centre.x - middle.x * scale, centre.y - middle.y * scale + CELL * 0.05f, 0});
        go.transform().SetLocalScale({scale, scale, 1});
        SkeletonAnimation& skeleton = go.AddComponent<SkeletonAnimation>();
        skeleton.skeletonDataAsset = data;
        skeleton.initialSkinName = items[i].skinName;
        skeleton.startingAnimation = animation;
        skeleton.loop = true;
    }
}

std::vector<Item> SpriteItems(const std::string& prefix) {
    std::vector<Item> items;
    for (const std::string& name : SpriteArt::Names()) {
        // Keeps the names that start with the prefix; an empty prefix keeps them all.
        if (name.rfind(prefix, 0) != 0) continue;
        SpriteRef sprite = Resources::LoadSprite(name);
        // Skeleton parts have a drawing but no sprite of their own: show them in a square.
        items.push_back({name, sprite ? sprite : std::make_shared<const Sprite>(Sprite{name}), {}});
    }
    return items;
}

// "fish:Swim_fast" -> {"fish", "Swim_fast"}; "fish" -> {"fish", ""}.
std::pair<std::string, std::string> Split(const std::string& what) {
    // Only the first colon separates, so "a:b:c" gives "a" and "b:c". Without a colon, substr up
    // to npos returns the whole text.
    const auto colon = what.find(':');
    return {what.substr(0, colon), colon == std::string::npos ? "" : what.substr(colon + 1)};
}

void PlaceCamera(Scene& scene, int columns, int rows) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    // Set back from the pictures, which lie at z 0.
    go.transform().SetPosition({0, 0, -10});
    Camera& camera = go.AddComponent<Camera>();
    camera.backgroundColor = Color{0.16f, 0.4f, 0.58f, 1};
    // Fit the grid in a 16:9 view with a little margin.
    camera.orthographicSize = std::max(rows * CELL, columns * CELL * 9 / 16) * 0.52f;
}

}  // namespace

// Checks go from the fixed words to the skeletons, so "sprites" is taken as the sprite list before
// any skeleton is looked up. "widgets" must match the whole text; "widgets:x" is treated as a
// skeleton's name.
std::string GalleryScene::Problem(const std::string& what) {
    const auto [subject, detail] = Split(what);
    if (what == WIDGETS) return "";
    if (subject == SPRITES)
        return SpriteItems(detail).empty() ? "no drawing's name starts with '" + detail + "'" : "";
    // The name is confirmed here first, so the lookups below only ask the library for skeletons it
    // lists.
    const auto skeletons = SkeletonLibrary::Names();
    if (std::find(skeletons.begin(), skeletons.end(), subject) == skeletons.end())
        return "no skeleton '" + subject + "'";
    if (detail.empty() || SkeletonLibrary::Get(subject)->FindAnimation(detail)) return "";
    std::string known;
    for (const Animation& animation : SkeletonLibrary::Get(subject)->animations())
        known += (known.empty() ? "" : ", ") + animation.name();
    return "skeleton '" + subject + "' has no animation '" + detail + "' (it has: " + known + ")";
}

void GalleryScene::Register(std::string what) {
    // The text is captured by value because the scene may be built long after this call has
    // returned.
    SceneManager::Register(BUILD_INDEX, "Gallery", [what](Scene& scene) { Build(scene, what); });
}

void GalleryScene::Build(Scene& scene, const std::string& what) {
    if (what == WIDGETS) {
        // The widgets get the view of a single cell: max(100, 56.25) * 0.52 = 52 units of half
        // height.
        PlaceCamera(scene, 1, 1);
        WidgetGallery::Build(scene);
        return;
    }
    auto [subject, detail] = Split(what);
    std::vector<Item> items;
    // Stays null for sprites, which is what later skips AddSkins.
    std::shared_ptr<const SkeletonData> data;
    if (subject == SPRITES) {
        items = SpriteItems(detail);
    } else if ((data = SkeletonLibrary::Get(subject))) {
        for (const auto& skin : data->skins()) items.push_back({skin->name(), nullptr, skin->name()});
        // With no animation named, the skeleton's first one plays; if it has none, the name stays
        // empty.
        if (detail.empty() && !data->animations().empty()) detail = data->animations().front().name();
    }
    if (items.empty()) std::fprintf(stderr, "gallery: nothing to show for '%s'\n", what.c_str());
    // An empty list counts as one item, so the grid and the camera's view never shrink to zero.
    int count = std::max(1, static_cast<int>(items.size()));
    // Columns are chosen for a grid shaped roughly like a 16:9 screen. Eight items give sqrt(14.2)
    // = 3.77, so 4 columns and 2 rows; the camera then takes max(200, 225) * 0.52 = 117 as its
    // half height, showing 416 by 234 units around a 400 by 200 grid.
    int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 16.0 / 9.0))));
    int rows = (count + columns - 1) / columns;
    PlaceCamera(scene, columns, rows);
    if (data) AddSkins(scene, data, items, detail, columns, rows);
    // Labels are added for both kinds of item; the sprite test keeps skins, already drawn above,
    // from being handled as sprites.
    for (size_t i = 0; i < items.size(); ++i) {
        Vector2 centre = CellCentre(static_cast<int>(i), columns, rows);
        if (items[i].sprite) AddSprite(scene, items[i].sprite, centre);
        AddLabel(scene, items[i].label, centre);
    }
}

}  // namespace game
