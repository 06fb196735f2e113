#pragma once

#include "art/picture_mesh.h"

namespace game {

// The background decorations that drift behind the fish, each a small scene on its own patch of sand with
// a soft shadow, toned down (a little grey and sea-blue) so it reads as farther away than the fish.
class DecorArt {
public:
    // A sea fan of branching coral on a stone.
    static PictureMesh CoralFan();
    // A cluster of kelp stalks with leaf blades, rooted between stones.
    static PictureMesh KelpCluster();
    // A boulder with three sea anemones on it.
    static PictureMesh AnemoneRock();
    // A sand mound with a scallop, a spiral shell, a starfish and pebbles.
    static PictureMesh ShellBed();
};

}  // namespace game
