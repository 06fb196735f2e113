#pragma once

#include <string>
#include <vector>

#include "art/sound/sound_recipe.h"
#include "engine/audio/audio_clip.h"

namespace game {

// Every clip the game plays, registered by name with engine::AudioClips: the effects and music are
// synthesised from their recipes, the announcer's lines are loaded from the content folder "audio".
class SoundLibrary {
public:
    // Synthesises and registers every effect and music clip, then loads the voice lines. A voice line whose
    // file is missing stays unregistered, and so silent (one stderr line names them); nothing throws.
    static void RegisterAll();
    // One recipe rendered to a mono clip scaled to the recipe's peak level.
    static engine::AudioClipPtr Render(const SoundRecipe& recipe);
    // The clip names that come from voice files.
    static const std::vector<std::string>& VoiceNames();
};

}  // namespace game
