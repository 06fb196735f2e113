#include "scenes/arena_scene.h"

#include <string>

#include "core/camera_controller.h"
#include "core/game_constant.h"
#include "core/gameplay_manager.h"
#include "core/input_controller.h"
#include "core/object_jail.h"
#include "core/player.h"
#include "core/pointer_manager.h"
#include "engine/engine.h"
#include "engine/object/prefab.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/clip_animation.h"
#include "engine/render/follow_camera.h"
#include "engine/time/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "engine/ui/text.h"
#include "scenes/arena_layers.h"
#include "scenes/prefabs/background_decor_template.h"
#include "scenes/prefabs/cage_template.h"
#include "scenes/prefabs/fish_template.h"
#include "scenes/prefabs/mana_point_template.h"
#include "scenes/prefabs/meat_template.h"
#include "scenes/prefabs/shuriken_template.h"
#include "scenes/prefabs/treasure_key_template.h"
#include "ui/match/multiple_kill_display.h"
#include "ui/match/rank_display.h"
#include "ui/match/rank_display_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector2 CANVAS_SIZE{1920, 1080};

GameObject& Child(Scene& scene, const char* name, Transform& parent) {
    GameObject& go = scene.CreateGameObject(name);
    go.transform().SetParent(&parent, false);
    return go;
}

// A UI rectangle under `parent`, anchored at `anchor` (fractions of the parent) with its pivot there too.
RectTransform& UiRect(Scene& scene, const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& go = scene.CreateGameObject(name, GameObject::TransformKind::Rect);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.SetParent(&parent, false);
    rt.SetAnchorMin(anchor);
    rt.SetAnchorMax(anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

Text& UiText(Scene& scene, const char* name, Transform& parent, Vector2 anchor, Vector2 position, float size,
             Text::Alignment alignment) {
    RectTransform& rt = UiRect(scene, name, parent, anchor, position, {360, size * 1.4f});
    Text& text = rt.gameObject().AddComponent<Text>();
    text.fontSize = size;
    text.alignment = alignment;
    return text;
}

struct CameraRig {
    Ref<Camera> camera;
    Ref<FollowCamera> follow;
    Ref<CameraController> controller;
};

CameraRig BuildCamera(Scene& scene, const ArenaValues& values, Transform& tutorialSpot) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    go.SetLayer(LayerMask::NameToLayer(GameConstant::LAYER_CAMERA_BOUNDS));
    go.transform().SetPosition({0, 0, -10});
    CameraRig rig;
    rig.camera = go.AddComponent<Camera>();
    rig.camera->orthographicSize = values.view.startSize;
    FollowCamera& follow = go.AddComponent<FollowCamera>();
    follow.lensOrthographicSize = values.view.startSize;
    follow.damping = values.view.damping;
    rig.follow = follow;
    go.AddComponent<BoxCollider2D>();
    CameraController& controller = go.AddComponent<CameraController>();
    controller.vmCam = follow;
    controller.objectTutorial = tutorialSpot;
    rig.controller = controller;
    return rig;
}

Ref<ObjectJail> BuildCage(const ArenaValues& values) {
    GameObject& cage = Instantiate(CageTemplate(values.cage), Vector3{0, GameplayManager::GIRL_Y, 0});
    cage.SetActive(false);  // placed and shown by the match manager
    return cage.GetComponent<ObjectJail>();
}

// A camera over the canvas (canvas units are its world units), for turning screen points into UI places.
Ref<Camera> BuildUiCamera(Scene& scene) {
    GameObject& go = scene.CreateGameObject("UI Camera");
    go.transform().SetPosition({CANVAS_SIZE.x / 2, CANVAS_SIZE.y / 2, -10});
    Camera& camera = go.AddComponent<Camera>();
    camera.orthographicSize = CANVAS_SIZE.y / 2;
    camera.SetEnabled(false);  // it draws nothing; the canvas is drawn in screen space
    return camera;
}

// The UI canvas: board, banners, pointer and controls.
struct Hud {
    Ref<PointerManager> pointer;
    Ref<Joystick> joystick;
};

void BuildBoard(Scene& scene, RectTransform& canvas, int fishCount, int bossPointCondition) {
    RectTransform& board = UiRect(scene, "Ranking", canvas, {1, 1}, {-24, -24}, {380, 420});
    RankDisplayManager& manager = board.gameObject().AddComponent<RankDisplayManager>();
    manager.bossPointCondition = bossPointCondition;
    int rows = std::min(5, std::max(fishCount, 1));
    for (int i = 0; i < rows; ++i) {
        RectTransform& row = UiRect(scene, "Row", board, {0, 1}, {0, -i * 56.0f}, {380, 52});
        RankDisplay& display = row.gameObject().AddComponent<RankDisplay>();
        display.nameText = UiText(scene, "Name", row, {0, 0.5f}, {16, 0}, 30, Text::Alignment::MiddleLeft);
        display.pointText = UiText(scene, "Point", row, {1, 0.5f}, {-16, 0}, 30, Text::Alignment::MiddleRight);
        manager.rankDisplays.push_back(display);
    }
}

void BuildKillBanners(Scene& scene, RectTransform& canvas) {
    RectTransform& root = UiRect(scene, "MultiKill", canvas, {0.5f, 0.75f}, {0, 0}, {900, 160});
    MultipleKillDisplay& display = root.gameObject().AddComponent<MultipleKillDisplay>();
    for (const char* label : {"DOUBLE KILL", "TRIPLE KILL", "QUADRA KILL", "PENTA KILL", "GODLIKE"}) {
        Text& text = UiText(scene, label, root, {0.5f, 0.5f}, {0, 0}, 86, Text::Alignment::MiddleCenter);
        text.text = label;
        GameObject& banner = text.gameObject();
        ClipAnimation& pop = banner.AddComponent<ClipAnimation>();
        pop.AddClip(AnimationClip("pop", 1.2f, AnimationClip::WrapMode::Once)
                        .LocalScale({{0, {0.4f, 0.4f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.3f, {1, 1, 1}}, {1.2f, {1, 1, 1}}}));
        banner.SetActive(false);
        display.multiText.emplace_back(banner);
    }
}

Hud BuildHud(Scene& scene, const ArenaValues& values) {
    GameObject& canvasObject = scene.CreateGameObject("Canvas", GameObject::TransformKind::Rect);
    canvasObject.AddComponent<Canvas>();
    auto& canvas = static_cast<RectTransform&>(canvasObject.transform());
    canvas.SetSizeDelta(CANVAS_SIZE);
    canvas.SetAnchoredPosition(CANVAS_SIZE * 0.5f);
    Hud hud;
    BuildBoard(scene, canvas, values.match.fakePlayerAmount + 1, values.match.bossPointCondition);
    BuildKillBanners(scene, canvas);

    RectTransform& pointer = UiRect(scene, "Pointer", canvas, {0, 0}, {0, 0}, CANVAS_SIZE);
    RectTransform& arrow = UiRect(scene, "arrow", pointer, {0, 0}, {0, 0}, {96, 96});
    arrow.gameObject().SetActive(false);
    hud.pointer = pointer.gameObject().AddComponent<PointerManager>();

    RectTransform& controls = UiRect(scene, "Controls", canvas, {0, 0}, {0, 0}, CANVAS_SIZE);
    RectTransform& left = UiRect(scene, "LeftControllerPos", controls, {0, 0}, {300, 300}, {0, 0});
    RectTransform& right = UiRect(scene, "RightControllerPos", controls, {1, 0}, {-300, 300}, {0, 0});
    RectTransform& stick = UiRect(scene, "Joystick", controls, {0, 0}, {0, 0}, {320, 320});
    hud.joystick = stick.gameObject().AddComponent<Joystick>();
    RectTransform& button = UiRect(scene, "SpeedButton", controls, {0, 0}, {0, 0}, {220, 220});
    button.gameObject().AddComponent<PressButton>();
    InputController& input = controls.gameObject().AddComponent<InputController>();
    input.leftControllerPos = left;
    input.rightControllerPos = right;
    input.joystick = stick;
    input.slideButton = button;
    return hud;
}

void BuildDecor(const ArenaValues& values) {
    for (int i = 0; i < values.decorCount; ++i) {
        BackgroundDecorValues decor;
        float x = Random::Range(-6800.0f, 6800.0f);
        decor.targetXPos = x + Random::Range(-900.0f, 900.0f);
        decor.spriteName = "decor_" + std::to_string(1 + i % 4);
        decor.scale = Random::Range(0.8f, 1.6f);
        Instantiate(BackgroundDecorTemplate(decor), Vector3{x, Random::Range(-3300.0f, 3300.0f), 0});
    }
}

}  // namespace

void ArenaScene::Register(ArenaValues values) {
    SceneManager::Register(BUILD_INDEX, "Arena", [values](Scene& scene) { Build(scene, values); });
}

void ArenaScene::Build(Scene& scene, const ArenaValues& values) {
    PhysicsWorld& physics = Engine::Current().physics;
    ArenaLayers::Configure(physics);
    physics.ConfigureGrid({-GameConstant::X_BORDER, -GameConstant::Y_BORDER}, {GameConstant::X_BORDER, GameConstant::Y_BORDER},
                          values.physicsCellSize);
    GameObject& tutorialSpot = scene.CreateGameObject("TutorialSpot");
    CameraRig rig = BuildCamera(scene, values, tutorialSpot.transform());
    BuildDecor(values);

    GameObject& managerObject = scene.CreateGameObject("GameplayManager");
    GameplayManager& manager = managerObject.AddComponent<GameplayManager>();
    GameObject& fishes = scene.CreateGameObject("Fishes");
    GameObject& fishLayer = Child(scene, "FishLayer", fishes.transform());
    GameObject& keyStart = scene.CreateGameObject("TreasureKeyStart");
    keyStart.transform().SetPosition({0, values.match.treasureKeyStartY, 0});

    FishTemplateValues botValues = values.bot;
    botValues.meatPrefab = MeatTemplate(values.meat);
    botValues.shurikenPrefab = ShurikenTemplate(values.shuriken);
    FishTemplateValues playerValues = values.player;
    playerValues.meatPrefab = botValues.meatPrefab;
    playerValues.shurikenPrefab = botValues.shurikenPrefab;
    manager.enemyPrefab = FishTemplate(botValues);
    for (FishType type : values.bossTypes) {
        FishTemplateValues bossValues = values.boss;
        bossValues.myType = type;
        bossValues.meatPrefab = botValues.meatPrefab;
        manager.bossPrefabs.push_back(BossTemplate(bossValues));
    }
    manager.treasureKeyPrefab = TreasureKeyTemplate(values.key);
    manager.pointPrefabs = ManaPointTemplate(values.manaPoint);
    manager.treasureKeyStartPos = keyStart.transform();
    manager.fishContainer = fishes;
    manager.objectFishLayer = fishLayer.transform();
    manager.fakePlayerAmount = values.match.fakePlayerAmount;
    manager.bossSessionTimeCondition = values.match.bossSessionTimeCondition;
    manager.spawnBossDuration = values.match.spawnBossDuration;
    manager.sessionTime = values.match.sessionTime;
    manager.objectJail = BuildCage(values);

    Hud hud = BuildHud(scene, values);
    manager.pointerManager = hud.pointer;
    hud.pointer->uiCamera = BuildUiCamera(scene);

    GameObject& playerFish = Instantiate(FishTemplate(playerValues), Vector3{0, 0, 0}, 0, &fishes.transform());
    Player* player = playerFish.GetComponent<Player>();
    player->joystick = hud.joystick;
    manager.player = player;
    rig.follow->follow = playerFish.transform();
    rig.controller->player = playerFish.transform();
}

}  // namespace game
