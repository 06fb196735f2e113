#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "art/sound/sound_recipe.h"
#include "engine/audio/audio_clip.h"

namespace engine {
class ClipWorker;
}

namespace game {

// Every clip the game plays, registered by name with engine::AudioClips: the effects and music are
// synthesised from their recipes, the announcer's lines are loaded from the content folder "audio".
class SoundLibrary {
public:
    // Synthesises and registers every effect and music clip, then loads the voice lines (all of it on the
    // calling thread).
    static void RegisterAll();
    // Loads and registers the voice lines. A voice line whose file is missing stays unregistered, and so
    // silent (one stderr line names them); nothing throws.
    static void LoadVoices();
    // Defines every effect and music clip on `worker` and asks at once for all but the music loops: each
    // loop holds over a megabyte and only one plays at a time, so a loop is made when its track first plays.
    static void DefineOn(engine::ClipWorker& worker);
    // One recipe rendered to a mono clip scaled to the recipe's peak level (`knownPeak`: as
    // ClipRenderer::Render).
    static engine::AudioClipPtr Render(const SoundRecipe& recipe, std::atomic<float>* knownPeak = nullptr);
    // The clip names that come from voice files.
    static const std::vector<std::string>& VoiceNames();
};

}  // namespace game
