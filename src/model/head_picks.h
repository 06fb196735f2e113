#pragma once

namespace game {

// The head track's standing offer kept with the profile: the next fish or sword, the one shown after it
// and the treasure chest's two prizes. Without it a restart of the game would draw a new offer (perhaps a
// sword needing far more heads) under the heads already counted toward the old one. The boss and level
// picks need no keeping: they are the first locked rows of their condition, drawn the same way again.
class HeadPicks {
public:
    HeadPicks() = delete;

    // Stores the picks in the settings store (flushed with the rest of the profile).
    static void Save();
    // Restores stored picks into the model (which has none yet). Picks naming a row the tables do not
    // have, or both a fish and a sword offer, are not used (one line on stderr): new ones are drawn.
    static void Load();
};

}  // namespace game
