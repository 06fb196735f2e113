#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/scene.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"
#include "support/arena_fixture.h"

namespace test {

// The match-ready arena scene plus a sound manager that knows the clips of a match (short silent ones),
// so a test can see which sounds the match started.
class MatchTest : public ArenaTest {
protected:
    MatchTest() {
        using K = game::GameConstant;
        InstallSilentSounds({K::AUDIO_MUSIC_INGAME, K::AUDIO_MUSIC_BACKGROUND, K::AUDIO_BOSS_APPEAR,
                             K::AUDIO_DOUBLE_KILL, K::AUDIO_TRIPLE_KILL, K::AUDIO_QUADRA_KILL,
                             K::AUDIO_PENTA_KILL, K::AUDIO_GODLIKE});
    }

    // The sound objects of the scene playing this clip, oldest first.
    std::vector<engine::AudioSource*> SoundsNamed(const std::string& clipName) {
        std::vector<engine::AudioSource*> found;
        for (engine::AudioSource* source : scene().FindObjectsOfType<engine::AudioSource>())
            if (source->clip() && source->clip()->name() == clipName) found.push_back(source);
        return found;
    }
    // The clip of the current music track, or "" without one.
    static std::string MusicClip() {
        auto* manager = game::SoundManager::s_api.get();
        if (!manager || !manager->m_music || !manager->m_music->clip()) return "";
        return manager->m_music->clip()->name();
    }
};

}  // namespace test
