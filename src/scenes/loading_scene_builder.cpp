/*
 * Assembles the loading screen in code and wires it to the component that runs it. The backdrop
 * and labels go on a canvas, followed by a scaled skeleton graphic; a separate object then
 * receives the LoadingScene component with its duration, the two scene indices, the skeleton and
 * the progress label. The skeleton and the label both take their height from the same track value,
 * so they move together.
 */
#include "scenes/loading_scene_builder.h"

#include "art/prop_skeletons.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "scenes/arena_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_builder.h"
#include "ui/menu/loading_scene.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Color DEEP_WATER{0.01f, 0.09f, 0.2f, 1};
constexpr Color SOFT_TEXT{0.8f, 0.92f, 1.0f, 1};
constexpr float TRACK_WIDTH = 90;  // the loading skeleton's track, in its own units
}  // namespace

void LoadingSceneBuilder::Register(LoadingValues values) {
    // The values are captured by copy, because the callback outlives this call and its parameter.
    SceneManager::Register(BUILD_INDEX, "Loading", [values](Scene& scene) { Build(scene, values); });
}

void LoadingSceneBuilder::Build(Scene& scene, const LoadingValues& values) {
    UiBuilder::BackgroundCamera(scene, DEEP_WATER);
    RectTransform& canvas = UiBuilder::Canvas(scene);
    Image& sea = UiBuilder::Picture(UiBuilder::Stretch(scene, "Sea", canvas), "menu_sea");
    sea.raycastTarget = false;
    UiBuilder::ShadowedLabel(scene, "Title", canvas, CENTRE, {0, 170}, {1400, 200}, 150, Align::MiddleCenter,
                             "REEFBLADE", UiPalette::GOLD, true);
    UiBuilder::ShadowedLabel(scene, "Tagline", canvas, CENTRE, {0, 50}, {1400, 60}, 40, Align::MiddleCenter,
                             "Sharpen your sword, rule the reef", SOFT_TEXT, false);

    RectTransform& fish = UiBuilder::Rect(scene, "LoadingFish", canvas, CENTRE, {0, values.trackY},
                                          {TRACK_WIDTH * values.fishScale, 120});
    fish.SetLocalScale({values.fishScale, values.fishScale, 1});
    // Replaces the size given at creation: the local scale multiplies the rect, so its size is now
    // in skeleton units. With the default scale of 9, a width of 90 covers 810 canvas units.
    fish.SetSizeDelta({TRACK_WIDTH, 20});
    SkeletonGraphic& skeleton = fish.gameObject().AddComponent<SkeletonGraphic>();
    skeleton.skeletonDataAsset = SkeletonLibrary::Get(PropSkeletons::LOADING);

    GameObject& holder = scene.CreateGameObject("LoadingScene");
    LoadingScene& loading = holder.AddComponent<LoadingScene>();
    loading.loadDuration = values.loadDuration;
    loading.menuScene = MenuScene::BUILD_INDEX;
    loading.tutorialScene = ArenaScene::BUILD_INDEX;
    loading.loadingSkeleton = skeleton;
    // Hangs 130 units under the track; with the default trackY of -140 the label sits at -270.
    loading.myProcessText = UiBuilder::Label(scene, "Progress", canvas, CENTRE, {0, values.trackY - 130},
                                             {400, 80}, 64, Align::MiddleCenter, Color::white(), true);
}

}  // namespace game
