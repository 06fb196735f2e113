#pragma once

#include "engine/math/vector.h"
#include "engine/render/painter.h"

namespace game {

// The iron cage the captives wait in, in four parts drawn into their boxes (0, 0)-(box), y up. The frame's
// box is the whole cage; the door's box spans the frame's barred front between its base and its band, its
// hinge on the left; the padlock hangs on the door's latch.
class CageArt {
public:
    // The far side, seen behind the captive: thinner, darker bars and the dome's back ribs on a dim shade.
    static void BackBars(engine::Painter& painter, engine::Vector2 box);
    // The base, the corner posts, the band and the dome with its ring on top.
    static void Frame(engine::Painter& painter, engine::Vector2 box);
    // The barred door with its rails and hinges.
    static void Door(engine::Painter& painter, engine::Vector2 box);
    // A gold padlock with an iron shackle and a keyhole.
    static void Padlock(engine::Painter& painter, engine::Vector2 box);
};

}  // namespace game
