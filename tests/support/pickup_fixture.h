#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/fish.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/scene.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"
#include "support/arena_fixture.h"

namespace test {

// The arena test scene plus a sound manager that knows the pickup sounds, and fish of skin 1 (a skin with
// no boost of its own) that start unshielded and stand still.
class PickupTest : public ArenaTest {
protected:
    PickupTest() {
        using K = game::GameConstant;
        InstallSilentSounds({K::AUDIO_INGAME_COLLECT_ITEM, K::AUDIO_COIN_CLAIM_RAIN});
    }

    static game::FishTemplateValues Unshielded(game::FishRole role) {
        game::FishTemplateValues values = Values(role);
        values.immortalTime = 0;
        return values;
    }
    // Started and with its hit areas in place (they are built from the art when the fish starts).
    game::Fish& StartedPlayer(engine::Vector3 at = {}) {
        PlayerProfile(1, 1);
        game::Fish& fish = Spawn(Unshielded(game::FishRole::Player), at);
        Frames(3);
        return fish;
    }
    game::Fish& StartedBot(engine::Vector3 at = {}, game::FishRole role = game::FishRole::Bot) {
        game::Fish& fish = SpawnBot(Identity(1, 1, "bot"), at, 0, Unshielded(role));
        HoldStill(fish);
        Frames(3);
        return fish;
    }
    game::Fish& Started(bool isPlayer, engine::Vector3 at = {}) {
        return isPlayer ? StartedPlayer(at) : StartedBot(at);
    }

    // How many sound objects of the scene play this clip.
    size_t SoundsNamed(const std::string& clipName) {
        size_t found = 0;
        for (engine::AudioSource* source : scene().FindObjectsOfType<engine::AudioSource>())
            if (source->clip() && source->clip()->name() == clipName) ++found;
        return found;
    }
};

}  // namespace test
