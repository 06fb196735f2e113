#pragma once

#include "engine/engine_subsystem.h"

namespace engine {

// Whether the frames of the running engine are ever drawn (Engine::drawing). The simulator draws none:
// components may then skip work whose only use is the picture (a particle's drift, colour and size, the
// pose of bones nothing follows), while everything else they do, and so everything the game can observe,
// stays as it would be.
class FrameDrawing : public EngineSubsystem<FrameDrawing> {
public:
    bool drawsFrames = true;

    // The running engine's drawsFrames; true while no engine runs.
    static bool FramesDrawn() { return !HasCurrent() || Current().drawsFrames; }
};

}  // namespace engine
