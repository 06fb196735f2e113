#pragma once

#include <string>

#include "core/enemy_ai.h"
#include "core/fish.h"
#include "core/player.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/ui/joystick.h"
#include "scenes/prefabs/fish_template.h"
#include "support/arena_fixture.h"

namespace test {

// The arena's fish for steering tests: the player's fish on a joystick, bots that steer and sense, and
// "prey" bots that do neither (so that only the bot under test draws random numbers). Every fish here is
// mortal from its first frame, and bots wear skin 1, whose skin boost leaves their speed alone.
class SteeringTest : public ArenaTest {
protected:
    static game::FishTemplateValues Mortal(game::FishRole role, float speed) {
        game::FishTemplateValues values = Values(role);
        values.baseMovementSpeed = speed;
        values.immortalTime = 0;
        return values;
    }

    // The player's fish at `at`, steered by `stick`.
    game::Player& SpawnPlayer(engine::Vector3 at = {}, float speed = 0, float rotationSpeed = 3) {
        game::FishTemplateValues values = Mortal(game::FishRole::Player, speed);
        values.rotationSpeed = rotationSpeed;
        game::Player& player = *Spawn(values, at).GetComponent<game::Player>();
        player.joystick = &stick;
        return player;
    }

    // A bot that steers at `speed` and senses fish around it.
    game::EnemyAI& SpawnSteeringBot(engine::Vector3 at = {}, float speed = 0) {
        return *SpawnBot(Identity(1, 2, "bot"), at, 0, Mortal(game::FishRole::Bot, speed))
                    .GetComponent<game::EnemyAI>();
    }

    // A bot (or a boss) that stands still and senses nothing.
    game::Fish& SpawnPrey(engine::Vector3 at, bool boss = false) {
        game::FishTemplateValues values = Mortal(boss ? game::FishRole::Boss : game::FishRole::Bot, 0);
        game::Fish& prey = boss ? Spawn(values, at) : SpawnBot(Identity(1, 3, "prey"), at, 0, values);
        HoldStill(prey);
        prey.transform().Find("observer")->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
        return prey;
    }

    static engine::Vector3 Position(const engine::Component& c) { return c.transform().position(); }

    engine::Joystick& stick = scene().CreateGameObject("joystick").AddComponent<engine::Joystick>();
};

}  // namespace test
