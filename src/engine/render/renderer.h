#pragma once

#include <string>

#include "engine/render/renderable.h"

namespace engine {

// Base of the components that put something on screen in the world (sprites, text labels, particles).
// The draw list orders them by sorting layer, then `sortingOrder` (higher draws on top), then hierarchy.
// A renderer draws only while it is enabled and its object is active in the hierarchy, outside every canvas.
class Renderer : public Renderable {
public:
    // Name of the sorting layer; layers are ordered by the scene, "Default" is always there.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    Renderer() : Renderable(Role::World) {}
    // A renderer kind that draws inside a canvas instead (UI particles).
    explicit Renderer(Role role) : Renderable(role) {}
};

}  // namespace engine
