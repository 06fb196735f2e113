#pragma once

#include "engine/object/component.h"

namespace engine {

class RenderContext;

// Base of the components the render system draws. Each frame it walks the loaded scenes in hierarchy order
// and, on every active object, calls Render once on each enabled renderable whose role fits the place:
// World ones outside every canvas (only while a camera sees the world), Ui ones inside a canvas's subtree.
// A Canvas one opens such a subtree: on an object outside every canvas, its first Canvas renderable that is
// not being destroyed enters its space, when it is enabled, before anything of the object draws. A canvas
// inside another one is drawn as part of the outer one. Components that do not draw are not Renderables.
class Renderable : public Component {
public:
    enum class Role { World, Ui, Canvas };

protected:
    explicit Renderable(Role role) : role(role) {}

    Role drawRole() const { return role; }

    // Draws this frame's picture through `context` (a Canvas enters its space there instead).
    virtual void Render(RenderContext& context) = 0;

private:
    friend class RenderSystem;

    const Role role;
};

}  // namespace engine
