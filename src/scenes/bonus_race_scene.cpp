/*
 * Builds the bonus race scene in code from a BonusRaceValues: physics grid, camera with its
 * sliding backdrop, race manager, finish line, fish and canvas. Register hands the scene manager a
 * callback that runs Build on the scene it is given. The builders return references to what they
 * make, and Build passes these on, so an object has to exist before another can be linked to it.
 * The manager therefore comes before the fish and the canvas, and the camera, which is built
 * first, gets its target only once the fish is there.
 */
#include "scenes/bonus_race_scene.h"

#include <string>

#include "art/race_art.h"
#include "art/sea_art.h"
#include "art/skeleton_library.h"
#include "art/ui_palette.h"
#include "core/mouse_steering.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/fit_to_canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "modes/dynamic_background.h"
#include "modes/finish_line.h"
#include "modes/m_start_manager.h"
#include "modes/player_m_bonus.h"
#include "modes/race_camera.h"
#include "modes/race_score_display.h"
#include "scenes/arena_layers.h"
#include "scenes/arena_popups.h"
#include "scenes/arena_scene.h"
#include "scenes/popup_builder.h"
#include "scenes/prefabs/prefab_layer.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/race_reward_template.h"
#include "scenes/ui_builder.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
// The orders run from back to front: water, light shafts, decor, then the finish gate. The wide
// gaps leave room to slip in further layers.
constexpr int WATER_ORDER = -1000;
constexpr int LIGHT_ORDER = -900;
constexpr int DECOR_ORDER = -800;
constexpr int FINISH_ORDER = -10;
constexpr int DECOR_PER_TILE = 5;
constexpr float DECOR_SINK = 60;  // how deep decor sits in the sand
constexpr int RAYS_PER_TILE = 3;
// Measured from the bottom corner of the screen to the centre of the stick, not to its edge.
constexpr Vector2 CONTROL_INSET{260, 330};
constexpr float PULSE_SECONDS = 0.6f;
constexpr Vector2 HINT_SIZE{900, 110};
constexpr float MARGIN = 48;
constexpr int BOOSTER_SLOTS = 6;
// The width is 220 for the eaten counter plus one 76 step per booster slot: 220 + 76 * 6 = 676.
// BuildScore places its slots with the same two numbers, so they must change together.
constexpr Vector2 SCORE_SIZE{220 + 76 * BOOSTER_SLOTS, 80};
// The physics grid covers the whole course: from the groups' start far behind to well past the finish.
constexpr float COURSE_MARGIN = 4000;

// One tile of the backdrop: the water with decor resting on its sand and light shafts from its surface,
// all children of the tile, so they slide with it. Decor and shafts keep clear of the tile's edges, so two
// tiles side by side never cut one in half.
Transform& BackdropTile(Scene& scene, GameObject& holder, float x, const std::string& name) {
    // Both tiles come from this one function and differ only in name and x, so they look identical
    // and one can take the other's place unnoticed.
    GameObject& tile = PrefabParts::Child(scene, holder, name, {x, 0});
    SpriteRenderer& water = tile.AddComponent<SpriteRenderer>();
    water.sprite = Resources::LoadSprite(RaceArt::WATER);
    water.sortingOrder = WATER_ORDER;
    const float width = RaceArt::WATER_SIZE.x;
    for (int i = 0; i < DECOR_PER_TILE; ++i) {
        // Splits the width into equal slots and takes the middle of each. With five pieces they
        // stand at -0.4, -0.2, 0, 0.2 and 0.4 of the width, which leaves a tenth of it free at
        // either edge.
        const float across = -width / 2 + width * (static_cast<float>(i) + 0.5f) / DECOR_PER_TILE;
        // The scale cycles through 0.5, 0.6 and 0.7 to break up the row.
        const float scale = 0.5f + 0.1f * static_cast<float>(i % 3);
        // The pictures are numbered from 1 and start over when there are fewer of them than pieces
        // on a tile.
        SpriteRef sprite =
            Resources::LoadSprite(SeaArt::DECOR_PREFIX + std::to_string(1 + i % SeaArt::DECOR_COUNT));
        // Half the scaled height lifts the centre so that the bottom edge ends up DECOR_SINK below
        // the sand line, whatever the picture's size. A picture 200 high at scale 0.5 gives 50, so
        // its centre is 10 below the line and its bottom 60 below. A sprite that did not load
        // counts as having no height. The size must be read before the sprite is moved into the
        // renderer.
        const float half = sprite ? sprite->size.y * scale / 2 : 0;
        GameObject& decor =
            PrefabParts::Child(scene, tile, "decor", {across, RaceArt::SAND_Y + half - DECOR_SINK}, scale);
        SpriteRenderer& picture = decor.AddComponent<SpriteRenderer>();
        picture.sprite = std::move(sprite);
        picture.sortingOrder = DECOR_ORDER;
    }
    for (int i = 0; i < RAYS_PER_TILE; ++i) {
        // The same slot middles as for the decor: three shafts stand at minus a third, zero and
        // plus a third of the width.
        const float across = -width / 2 + width * (static_cast<float>(i) + 0.5f) / RAYS_PER_TILE;
        GameObject& ray = PrefabParts::Child(scene, tile, "light", {across, RaceArt::SURFACE_Y + 700}, 0.8f);
        // The shafts lean by -14, -8 and -2 degrees, so they fan out instead of running parallel.
        ray.transform().SetLocalRotation(-14.0f + 6.0f * static_cast<float>(i));
        SpriteRenderer& light = ray.AddComponent<SpriteRenderer>();
        light.sprite = Resources::LoadSprite(SeaArt::LIGHT_RAY);
        light.color = Color{1, 1, 1, 0.5f};
        light.sortingOrder = LIGHT_ORDER;
    }
    return tile.transform();
}

// The camera that follows the race fish, carrying the sliding backdrop with it.
Camera& BuildCamera(Scene& scene, const BonusRaceValues& values) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    // The camera starts ahead of the fish by the same lead the rig is given below, so the opening
    // view already has the fish in its racing position.
    go.transform().SetPosition({values.fishStart.x + values.cameraLead, 0, -10});
    Camera& camera = go.AddComponent<Camera>();
    camera.orthographicSize = values.cameraHalfHeight;
    camera.backgroundColor = SeaArt::EDGE_COLOR;
    RaceCamera& rig = go.AddComponent<RaceCamera>();
    rig.lead = values.cameraLead;
    // The same half height as the camera's orthographicSize. If one is changed alone, the rig
    // works with a view other than the one drawn.
    rig.halfHeight = values.cameraHalfHeight;
    rig.halfWidth = values.cameraHalfWidth;
    GameObject& backdrop = PrefabParts::Child(scene, go, "DynamicBackground", {0, 0});
    // Cancels the camera's own z: -10 + 10 puts the backdrop at world depth 0, level with the fish
    // and the finish line.
    backdrop.transform().SetLocalPosition({0, 0, 10});
    DynamicBackground& sliding = backdrop.AddComponent<DynamicBackground>();
    sliding.firstBackground = BackdropTile(scene, backdrop, 0, "first");
    // Exactly one width to the right, so the tiles meet edge to edge: the first covers -W/2 to W/2
    // and the second W/2 to 3W/2.
    sliding.secondBackground = BackdropTile(scene, backdrop, RaceArt::WATER_SIZE.x, "second");
    sliding.speed = values.backgroundSpeed;
    return camera;
}

PlayerMBonus& BuildFish(Scene& scene, const BonusRaceValues& values) {
    // The collider sits on the root and the art on a child, so the two can be tuned apart.
    // fishScale resizes both, while artScale changes only the picture: a fishScale of 0.5 with an
    // artScale of 2 draws the art at its natural size around a halved box.
    GameObject& root = scene.CreateGameObject("race-fish");
    root.SetTag(GameConstant::TAG_PLAYER);
    root.SetLayer(PrefabLayer::Named(GameConstant::LAYER_FISH));
    root.transform().SetPosition({values.fishStart.x, values.fishStart.y, 0});
    root.transform().SetLocalScale({values.fishScale, values.fishScale, 1});
    PlayerMBonus& fish = root.AddComponent<PlayerMBonus>();
    fish.movementSpeed = values.movementSpeed;
    fish.rotationSpeed = values.rotationSpeed;
    fish.limitY = values.limitY;
    BoxCollider2D& box = root.AddComponent<BoxCollider2D>();
    box.size = values.fishBox;
    box.offset = values.fishBoxOffset;
    fish.myCollider = box;
    GameObject& body = PrefabParts::Child(scene, root, "body", {}, values.artScale);
    SkeletonAnimation& bodySkeleton = body.AddComponent<SkeletonAnimation>();
    bodySkeleton.skeletonDataAsset = SkeletonLibrary::Fish();
    bodySkeleton.startingAnimation = "Swim_fast";
    bodySkeleton.loop = true;
    // A child of the body, not of the root, so the sword takes on artScale and stays in proportion
    // to the fish.
    SkeletonAnimation& sword = PrefabParts::Child(scene, body, "weapon").AddComponent<SkeletonAnimation>();
    sword.skeletonDataAsset = SkeletonLibrary::Sword();
    fish.myBodySkeleton = bodySkeleton;
    fish.mySwordSkeleton = sword;
    return fish;
}

void BuildFinishLine(Scene& scene, const BonusRaceValues& values) {
    GameObject& line = scene.CreateGameObject("FinishLine");
    line.SetLayer(PrefabLayer::Named(GameConstant::LAYER_PICKUP));
    line.transform().SetPosition({values.finishX, 0, 0});
    SpriteRenderer& gate = line.AddComponent<SpriteRenderer>();
    gate.sprite = Resources::LoadSprite(RaceArt::FINISH_LINE);
    gate.sortingOrder = FINISH_ORDER;
    BoxCollider2D& touch = line.AddComponent<BoxCollider2D>();
    // The touch box is full height but only 30% of the gate's width, centred on it. A fish
    // therefore has to swim 35% of the width into the picture before it touches the line.
    touch.size = {RaceArt::FINISH_SIZE.x * 0.3f, RaceArt::FINISH_SIZE.y};
    line.AddComponent<FinishLine>().myCollider = touch;
    // Placed 150 above the limitY that the fish is also given, so the label moves along when the
    // swimming range is changed.
    TextMesh& label =
        PrefabParts::Child(scene, line, "label", {0, values.limitY + 150}).AddComponent<TextMesh>();
    label.text = "FINISH";
    label.fontSize = 110;
    label.color = UiPalette::GOLD;
    label.outline.width = 8;
    label.sortingOrder = FINISH_ORDER + 1;
}

Joystick& BuildStick(Scene& scene, RectTransform& canvas) {
    // Read once while the scene is built. A change to the setting shows only when the scene is
    // built again.
    const bool right = MainModel::swapController;
    // The inset is mirrored for the right side: anchor 0 with x +260 on the left, anchor 1 with x
    // -260 on the right.
    RectTransform& stick =
        UiBuilder::Rect(scene, "Joystick", canvas, {right ? 1.0f : 0.0f, 0},
                        {right ? -CONTROL_INSET.x : CONTROL_INSET.x, CONTROL_INSET.y}, {320, 320});
    // With a centred pivot the inset points at the middle of the stick. At a size of 320 that
    // leaves 260 - 160 = 100 free at the side and 330 - 160 = 170 below.
    stick.SetPivot(CENTRE);
    UiBuilder::Picture(stick, "stick_base");
    Joystick& joystick = stick.gameObject().AddComponent<Joystick>();
    joystick.handleRange = 0.7f;
    joystick.handle =
        UiBuilder::Picture(scene, "Handle", stick, CENTRE, {0, 0}, {140, 140}, "stick_knob").rectTransform();
    return joystick;
}

// The start screen, gone with the tap: the race's title over the sea, and tap anywhere (or press the
// button, Enter or Space) to start: the whole screen is the button, with the orange one in the middle for
// the keys and the eye.
GameObject& BuildTapToPlay(Scene& scene, RectTransform& canvas, MStartManager& manager) {
    // Everything on the start screen hangs under this root, and the root is what the manager
    // receives as buttonPlay, so switching off this one object takes away tint, title, button and
    // hint together.
    RectTransform& root = UiBuilder::Stretch(scene, "ButtonPlay", canvas);
    Image& catcher = root.gameObject().AddComponent<Image>();
    // A faint dark tint: the sea stays visible behind the title.
    catcher.color = Color{0, 0.03f, 0.08f, 0.25f};
    Button& anywhere = root.gameObject().AddComponent<Button>();
    anywhere.pressedScale = 1;  // the whole screen stays still under the finger
    // The keys' and the pad's focus goes to the orange button alone.
    RectTransform& prompt = UiBuilder::Stretch(scene, "Prompt", root);
    UiBuilder::ShadowedLabel(scene, "Title", prompt, CENTRE, {0, 300}, {1400, 130}, 100, Align::MiddleCenter,
                             "BONUS RACE", UiPalette::GOLD, true);
    Button& play = PopupBuilder::TextButton(scene, "Play", prompt, "TAP TO PLAY", PopupBuilder::Kind::Primary,
                                            CENTRE, {0, -170});
    // The button swells by 8% over PULSE_SECONDS and shrinks back over the same time, so a full
    // beat takes 1.2 seconds. It repeats without end.
    Tween::Scale(play.transform(), 1.08f, PULSE_SECONDS)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true);
    RectTransform& hint = UiBuilder::Rect(scene, "Hint", prompt, CENTRE, {0, -330}, HINT_SIZE);
    hint.SetPivot(CENTRE);
    hint.gameObject().AddComponent<FitToCanvas>();
    UiBuilder::ShadowedLabel(scene, "Text", hint, CENTRE, {0, 0}, HINT_SIZE, 40, Align::MiddleCenter,
                             "Eat the fish to grow,\ngrab the boosters for your next match", Color::white(),
                             false);
    // The manager gets both buttons, since the orange one lies on top of the full-screen one and a
    // press on it has to count as well.
    manager.tabButtons = {anywhere, play};
    prompt.gameObject().AddComponent<FocusGroup>().firstSelected = play;
    return root.gameObject();
}

// The score in the top left corner: the rewards eaten on a HUD panel, and the boosters held beside it.
void BuildScore(Scene& scene, RectTransform& canvas, MStartManager& manager) {
    // Anchored to the top left corner with y pointing up, hence the negative margin to move down
    // into the screen.
    RectTransform& group = UiBuilder::Rect(scene, "RaceScore", canvas, {0, 1}, {MARGIN, -MARGIN}, SCORE_SIZE);
    RaceScoreDisplay& score = group.gameObject().AddComponent<RaceScoreDisplay>();
    score.race = manager;
    RectTransform& eaten = UiBuilder::Rect(scene, "Eaten", group, {0, 1}, {0, 0}, {200, 80});
    UiBuilder::Picture(eaten, "hud_panel", Image::Type::Sliced);
    UiBuilder::Picture(scene, "Icon", eaten, {0, 0.5f}, {14, 0}, {60, 60}, "icon_fish_shop");
    score.eatenText = UiBuilder::Label(scene, "Count", eaten, {1, 0.5f}, {-18, 0}, {110, 60}, 46,
                                       Align::MiddleRight, Color::white(), true);
    // All the slots are made up front and hidden; the display holds them in order from left to
    // right. They are 68 wide at a step of 76, which leaves a gap of 8, and the last one starts at
    // 220 + 76 * 5 = 600. They only show something, so they take no pointer input.
    for (int i = 0; i < BOOSTER_SLOTS; ++i) {
        Image& slot = UiBuilder::Picture(scene, "Booster", group, {0, 1},
                                         {220 + 76.0f * static_cast<float>(i), -6}, {68, 68}, "");
        slot.raycastTarget = false;
        slot.gameObject().SetActive(false);
        score.boosterSlots.emplace_back(slot);
    }
    // Sprites keep the index of their entry in BOOSTER_ICONS. The display's boosterSprites must
    // have room for as many entries as that list.
    for (size_t i = 0; i < RaceArt::BOOSTER_ICONS.size(); ++i)
        score.boosterSprites[i] = Resources::LoadSprite(RaceArt::BOOSTER_ICONS[i]);
}

void BuildCanvas(Scene& scene, MStartManager& manager, PlayerMBonus& fish) {
    // The parts are added in the order score, stick, start screen, mask. Keep it, so that the
    // start screen can cover the stick and the mask can cover everything.
    RectTransform& canvas = UiBuilder::Canvas(scene);
    BuildScore(scene, canvas, manager);
    Joystick& joystick = BuildStick(scene, canvas);
    // The fish and the mouse steering hold the same joystick, so touch and mouse reach the fish
    // through one control.
    fish.joystick = joystick;
    MouseSteering& mouse = canvas.gameObject().AddComponent<MouseSteering>();
    mouse.joystick = joystick;
    mouse.fish = fish.transform();
    manager.buttonPlay = BuildTapToPlay(scene, canvas, manager);
    ArenaPopups::BuildMask(scene, canvas, false);  // open from the start: the race begins in view
}

}  // namespace

void BonusRaceScene::Register(BonusRaceValues values) {
    // The lambda keeps its own copy of the values, because it runs long after this call has
    // returned, and every build of the scene starts from that same copy.
    SceneManager::Register(BUILD_INDEX, "BonusRace", [values](Scene& scene) { Build(scene, values); });
}

void BonusRaceScene::Build(Scene& scene, const BonusRaceValues& values) {
    PhysicsWorld& physics = Engine::Current().physics;
    ArenaLayers::Configure(physics);
    // The horizontal ends follow the course: the left one lies 4000 before LATER_GROUP_X, the
    // right one 4000 past finishX + DRIFT_END_X. Moving the finish in the values moves the grid's
    // end with it. Vertically it spans exactly the height of the water picture.
    physics.ConfigureGrid(
        {MStartManager::LATER_GROUP_X - COURSE_MARGIN, -RaceArt::WATER_SIZE.y / 2},
        {values.finishX + MStartManager::DRIFT_END_X + COURSE_MARGIN, RaceArt::WATER_SIZE.y / 2}, 1000);
    Camera& camera = BuildCamera(scene, values);
    GameObject& managerObject = scene.CreateGameObject("MStartManager");
    MStartManager& manager = managerObject.AddComponent<MStartManager>();
    manager.arenaScene = ArenaScene::BUILD_INDEX;
    manager.objectLayer90 = scene.CreateGameObject("ObjectLayer90").transform();
    const RaceRewardValues rewardValues{values.rewardRadius, values.rewardArtScale};
    // One template per group, in the order of the values. Nothing is placed on the course here;
    // the manager only receives the templates.
    for (const std::vector<RaceRewardSpot>& group : values.groups)
        manager.rewardPrefabs.push_back(RaceRewardGroupTemplate(group, rewardValues));
    BuildFinishLine(scene, values);
    PlayerMBonus& fish = BuildFish(scene, values);
    fish.mStartManager = manager;
    // The camera was built before there was a fish to follow, so its target is filled in here. The
    // lookup relies on BuildCamera having put a RaceCamera on the same object.
    camera.GetComponent<RaceCamera>()->target = fish.transform();
    BuildCanvas(scene, manager, fish);
}

}  // namespace game
