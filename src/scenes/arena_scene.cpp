/*
 * Assembles the playable arena and wires its parts together: physics, camera, scenery, match
 * manager, HUD and the player's fish. Register stores a builder for the scene, and Build does the
 * work when that scene is loaded. Physics layers come first, because the camera looks its layer up
 * by name; the player's fish comes last, because it needs the HUD's stick and the Fishes
 * container, and the cameras and mouse steering then need the fish. The scenery draws on the
 * match's random numbers, so the number and order of those draws matter.
 */
#include "scenes/arena_scene.h"

#include <string>

#include "art/sea_art.h"
#include "core/camera_controller.h"
#include "core/gameplay_manager.h"
#include "core/mouse_steering.h"
#include "core/object_jail.h"
#include "core/player.h"
#include "core/pointer_manager.h"
#include "engine/engine.h"
#include "engine/object/prefab.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "scenes/arena_hud.h"
#include "scenes/arena_layers.h"
#include "scenes/prefabs/background_decor_template.h"
#include "scenes/prefabs/cage_template.h"
#include "scenes/prefabs/fish_template.h"
#include "scenes/prefabs/mana_point_template.h"
#include "scenes/prefabs/meat_template.h"
#include "scenes/prefabs/prefab_parts.h"
#include "scenes/prefabs/shuriken_template.h"
#include "scenes/prefabs/treasure_key_template.h"

namespace game {

using namespace engine;

namespace {

constexpr Vector2 CANVAS_SIZE = Canvas::REFERENCE_RESOLUTION;

// The camera's parts that Build needs after BuildCamera returns: the camera carries the bubbles,
// and the other two get the player's fish once it exists.
struct CameraRig {
    Ref<Camera> camera;
    Ref<FollowCamera> follow;
    Ref<CameraController> controller;
};

CameraRig BuildCamera(Scene& scene, const ArenaValues& values, Transform& tutorialSpot) {
    GameObject& go = scene.CreateGameObject("Main Camera");
    go.SetTag(Camera::MAIN_CAMERA_TAG);
    // The name resolves only after ArenaLayers::Configure has run, so Build configures physics
    // before the camera.
    go.SetLayer(LayerMask::NameToLayer(GameConstant::LAYER_CAMERA_BOUNDS));
    go.transform().SetPosition({0, 0, -10});
    CameraRig rig;
    rig.camera = go.AddComponent<Camera>();
    rig.camera->orthographicSize = values.view.startSize;
    rig.camera->backgroundColor = SeaArt::EDGE_COLOR;  // the water past the arena's edges
    FollowCamera& follow = go.AddComponent<FollowCamera>();
    // The camera and the follow lens start from the same size; with different values they would
    // disagree on the zoom as the match opens.
    follow.lensOrthographicSize = values.view.startSize;
    follow.damping = values.view.damping;
    rig.follow = follow;
    // Stands for the camera's view in physics. On the camera bounds layer it can touch just the
    // cage layer.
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
    // An orthographic size is half the height of the view: 1080 / 2 = 540. Centred on (960, 540),
    // the view covers exactly 0 to 1080 in height, so one canvas unit is one world unit.
    camera.orthographicSize = CANVAS_SIZE.y / 2;
    camera.SetEnabled(false);  // it draws nothing; the canvas is drawn in screen space
    return camera;
}

// Lower orders draw first, so the sea lies behind the light shafts and the shafts behind the
// bubbles.
constexpr int SEA_ORDER = -1000;
constexpr int LIGHT_ORDER = -90;
constexpr int BUBBLE_ORDER = -80;
constexpr int LIGHT_RAYS = 8;

// The water behind everything: the sea over the whole arena, and light shafts swaying down from the
// surface, each on its own slow beat.
void BuildSea(Scene& scene) {
    GameObject& sea = scene.CreateGameObject("Sea");
    SpriteRenderer& water = sea.AddComponent<SpriteRenderer>();
    water.sprite = Resources::LoadSprite("sea");
    water.sortingOrder = SEA_ORDER;
    for (int i = 0; i < LIGHT_RAYS; ++i) {
        GameObject& ray = scene.CreateGameObject("LightRay");
        // Cuts the arena's width into eight equal strips and takes the middle of strip i: ray 0
        // lies at -7/8 of X_BORDER and ray 7 at +7/8. The random shift of up to 400 then breaks
        // the even spacing.
        float x = -GameConstant::X_BORDER + (i + 0.5f) * (2 * GameConstant::X_BORDER / LIGHT_RAYS);
        ray.transform().SetPosition({x + Random::Range(-400.0f, 400.0f), GameConstant::Y_BORDER + 300, 0});
        // Each draw moves the random sequence on, so adding, dropping or reordering one changes
        // the later draws too, down to the decor's places.
        float lean = Random::Range(-22.0f, -10.0f);
        ray.transform().SetLocalRotation(lean);
        float width = Random::Range(0.7f, 1.5f);
        ray.transform().SetLocalScale({width, Random::Range(1.0f, 1.6f), 1});
        SpriteRenderer& light = ray.AddComponent<SpriteRenderer>();
        light.sprite = Resources::LoadSprite("light_ray");
        light.color = Color{1, 1, 1, Random::Range(0.35f, 0.7f)};
        light.sortingOrder = LIGHT_ORDER;
        // The end angle is the lean plus 6 to 10 degrees: a ray leaning -16 with a swing of 8
        // moves between -16 and -8, taking 5 to 9 seconds each way. The loop count of -1 repeats
        // it without end.
        TweenHandle sway =
            Tween::Rotate(ray.transform(), lean + Random::Range(6.0f, 10.0f), Random::Range(5.0f, 9.0f))
                .SetEase(Ease::InOutQuad)
                .SetLoops(-1, LoopType::Yoyo);
        // Only the picture ever sees a ray sway. The sway is made all the same, so that its swing and beat
        // take the match's random numbers they take in a drawn match.
        if (!FrameDrawing::FramesDrawn()) sway.Kill();
    }
}

// Bubbles rising through whatever the camera sees, born around it and left behind as it moves.
void AddAmbientBubbles(GameObject& camera) {
    GameObject& go = camera.scene().CreateGameObject("AmbientBubbles");
    go.transform().SetParent(&camera.transform(), false);
    // The camera sits at z -10, so a local z of 10 puts the emitter at world z 0. It lies 600
    // below the middle of the view.
    go.transform().SetLocalPosition({0, -600, 10});
    ParticleSystem& bubbles = go.AddComponent<ParticleSystem>();
    // Seven births a second, each living 7 seconds, keep about 7 * 7 = 49 bubbles alive once the
    // system has run for a lifetime.
    bubbles.rateOverTime = 7;
    bubbles.startLifetime = 7;
    bubbles.startSpeed = 60;
    bubbles.startSize = 22;
    bubbles.shapeRadius = 2600;
    bubbles.shapeArc = 40;
    bubbles.acceleration = {0, 40};
    bubbles.startColor = Color{0.85f, 0.95f, 1, 0.6f};
    // Ends at zero alpha, so a bubble fades out instead of vanishing while still visible.
    bubbles.endColor = Color{1, 1, 1, 0};
    bubbles.endSize = 1.4f;
    bubbles.sprite = Resources::LoadSprite("bubble");
    bubbles.sortingOrder = BUBBLE_ORDER;
    go.transform().SetLocalRotation(90);  // births head upward
}

void BuildDecor(const ArenaValues& values) {
    for (int i = 0; i < values.decorCount; ++i) {
        BackgroundDecorValues decor;
        float x = Random::Range(-6800.0f, 6800.0f);
        // The target lies within 900 units either side of the piece's own x, so it can be beyond
        // the range of starting places: 6800 + 900 = 7700 at most.
        decor.targetXPos = x + Random::Range(-900.0f, 900.0f);
        // Cycles through four pictures, decor_1 to decor_4: i = 3 gives decor_4 and i = 4 starts
        // again at decor_1.
        decor.spriteName = "decor_" + std::to_string(1 + i % 4);
        decor.scale = Random::Range(0.8f, 1.6f);
        Instantiate(BackgroundDecorTemplate(decor), Vector3{x, Random::Range(-3300.0f, 3300.0f), 0});
    }
}

}  // namespace

void ArenaScene::Register(ArenaValues values) {
    // The lambda holds its own copy of the values, so the scene can be built long after Register
    // has returned, and more than once with the same settings.
    SceneManager::Register(BUILD_INDEX, "Arena", [values](Scene& scene) { Build(scene, values); });
}

void ArenaScene::Build(Scene& scene, const ArenaValues& values) {
    // Every bot takes (and removes) an identity when it starts, so each match needs its own line-up: the one
    // the lobby showed, else (the simulator, a restart, a scene opened directly) a new one.
    MainModel::CompleteLineUp(values.match.fakePlayerAmount);
    PhysicsWorld& physics = Engine::Current().physics;
    ArenaLayers::Configure(physics);
    // The grid spans the arena from border to border, centred on the origin.
    physics.ConfigureGrid({-GameConstant::X_BORDER, -GameConstant::Y_BORDER},
                          {GameConstant::X_BORDER, GameConstant::Y_BORDER}, values.physicsCellSize);
    GameObject& tutorialSpot = scene.CreateGameObject("TutorialSpot");
    CameraRig rig = BuildCamera(scene, values, tutorialSpot.transform());
    AddAmbientBubbles(rig.camera->gameObject());
    BuildSea(scene);
    BuildDecor(values);

    GameObject& managerObject = scene.CreateGameObject("GameplayManager");
    // The manager's fields are filled in over the rest of Build, ending with the player.
    GameplayManager& manager = managerObject.AddComponent<GameplayManager>();
    GameObject& fishes = scene.CreateGameObject("Fishes");
    GameObject& fishLayer = PrefabParts::Child(scene, fishes, "FishLayer");
    GameObject& keyStart = scene.CreateGameObject("TreasureKeyStart");
    keyStart.transform().SetPosition({0, values.match.treasureKeyStartY, 0});

    // Works on copies, because `values` is const and the prefabs are made here. Bots and the
    // player share one meat and one shuriken prefab rather than having a set each.
    FishTemplateValues botValues = values.bot;
    botValues.meatPrefab = MeatTemplate(values.meat);
    botValues.shurikenPrefab = ShurikenTemplate(values.shuriken);
    FishTemplateValues playerValues = values.player;
    playerValues.meatPrefab = botValues.meatPrefab;
    playerValues.shurikenPrefab = botValues.shurikenPrefab;
    manager.enemyPrefab = FishTemplate(botValues);
    // Makes one prefab for each entry of bossTypes, in that order. A boss takes the shared meat
    // prefab, while its shuriken prefab stays as `values.boss` has it.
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

    // Built before the player's fish, which needs the stick. The returned parts are the links
    // between the HUD and the world.
    ArenaHud::Parts hud = ArenaHud::Build(scene, values);
    manager.pointerManager = hud.pointer;
    hud.pointer->uiCamera = BuildUiCamera(scene);

    // The fish starts at the arena's centre as a direct child of Fishes, not of FishLayer.
    GameObject& playerFish =
        Instantiate(FishTemplate(playerValues), Vector3{0, 0, 0}, 0, &fishes.transform());
    // Relies on the player's template values making a fish with a Player component; the result is
    // used without a check.
    Player* player = playerFish.GetComponent<Player>();
    player->joystick = hud.joystick;
    hud.mouseSteering->fish = playerFish.transform();
    manager.player = player;
    // The follow camera moves with the fish, and the controller gets the same transform; neither
    // can be wired before the fish is instantiated.
    rig.follow->follow = playerFish.transform();
    rig.controller->player = playerFish.transform();
}

}  // namespace game
