#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/body_bounding_box.h"
#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/weapon.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "model/main_model.h"
#include "model/player_pref_controller.h"
#include "scenes/arena_layers.h"
#include "scenes/prefabs/fish_template.h"
#include "services/sound_manager.h"
#include "support/model_fixture.h"

namespace test {

// A match-ready scene: the shipped content tables loaded into a clean model, the arena's physics layers
// and collision pairs, a main camera at the arena's centre, and fish built from the real fish templates.
// The tutorial counts as done (the player's fish is shown) but the first move is not made, so the player's
// fish does not swim on its own; bots take their identities in the order they were spawned.
class ArenaTest : public ModelTest {
protected:
    static constexpr float CAMERA_SIZE = 1400;

    ArenaTest() {
        game::MainModel::LoadConfig(engine::Resources::LoadText("Fake_Name.json").value_or("{}"));
        game::MainModel::tutorialDone = true;
        game::MainModel::fakePlayers.clear();
        NameArenaLayers();
        engine::GameObject& view = scene().CreateGameObject("Main Camera");
        view.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        view.transform().SetPosition({0, 0, -10});
        camera = &view.AddComponent<engine::Camera>();
        camera->orthographicSize = CAMERA_SIZE;
        camera->SetAspect(16.0f / 9.0f);
    }

    // A sound manager knowing these clips (short and silent), so a test can see which sounds were started.
    void InstallSilentSounds(std::initializer_list<std::string> names) {
        std::vector<engine::AudioClipPtr> clips;
        for (const std::string& name : names)
            clips.push_back(engine::AudioClip::Create(name, std::vector<float>(4410, 0.0f)));
        game::SoundManager::CreateIn(scene(), std::move(clips));
    }

    // The arena's layers; only the pairs the arena lets touch may collide.
    void NameArenaLayers() { game::ArenaLayers::Configure(eng->physics); }
    static int Layer(const std::string& name) { return engine::LayerMask::NameToLayer(name); }

    // A stand-in for the meat template: an object named "meat" whose box trigger starts switched off, on
    // the layer "Default" so nothing eats it.
    static engine::Prefab MeatStandIn() {
        return [](engine::Scene& s) -> engine::GameObject& {
            engine::GameObject& piece = s.CreateGameObject("meat");
            piece.AddComponent<engine::BoxCollider2D>().SetEnabled(false);
            return piece;
        };
    }

    // Template values of a role: the template's own, dropping stand-in meat, and standing still (no base
    // speed, no turning) unless a test says otherwise.
    static game::FishTemplateValues Values(game::FishRole role) {
        game::FishTemplateValues values;
        values.role = role;
        values.meatPrefab = MeatStandIn();
        values.baseMovementSpeed = 0;
        values.rotationSpeed = 0;
        return values;
    }

    // The profile the player's fish reads when it starts.
    static void PlayerProfile(int fishType, int swordType, const std::string& name = "hero") {
        game::PlayerPrefController::SetPlayerFishType(fishType);
        game::PlayerPrefController::SetPlayerSwordType(swordType);
        game::PlayerPrefController::SetUserName(name);
    }

    // A fish from the template at `at`, turned by `rotation` degrees; it starts in the next frame.
    game::Fish& Spawn(const game::FishTemplateValues& values, engine::Vector3 at = {}, float rotation = 0) {
        engine::GameObject& root = engine::Instantiate(game::FishTemplate(values), at, rotation);
        return *root.GetComponent<game::Fish>();
    }
    // A bot that takes `identity` when it starts (identities go to bots in the order they were spawned).
    game::Fish& SpawnBot(const game::FakePlayer& identity, engine::Vector3 at = {}, float rotation = 0,
                         game::FishTemplateValues values = Values(game::FishRole::Bot)) {
        game::MainModel::fakePlayers.push_back(identity);
        return Spawn(values, at, rotation);
    }
    static game::FakePlayer Identity(int fishType, int swordType, const std::string& name) {
        game::FakePlayer identity;
        identity.fakePlayerName = name;
        identity.fakePlayerFishType = fishType;
        identity.fakePlayerSwordType = swordType;
        identity.fakePlayerRegion = "Norway";
        return identity;
    }
    // Keeps a bot where it is and facing as it was spawned: its steering never runs.
    static void HoldStill(game::Fish& bot) {
        if (auto* ai = bot.GetComponent<game::EnemyAI>()) ai->SetEnabled(false);
    }

    // The sword's current hit area and the body's, or null while they are being built.
    static engine::Collider2D* SwordOf(const game::Fish& fish) {
        return fish.myWeapon ? fish.myWeapon->GetComponentInChildren<engine::Collider2D>(true) : nullptr;
    }
    static engine::Collider2D* BodyOf(const game::Fish& fish) {
        return fish.bodyBoundingBox ? fish.bodyBoundingBox->GetComponent<engine::Collider2D>() : nullptr;
    }
    bool Touching(const engine::Collider2D* a, const engine::Collider2D* b) const {
        return a && b && eng->physics.IsTouching(*a, *b);
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::Camera* camera = nullptr;
};

}  // namespace test
