#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;
class RenderContext;
class Renderable;

// Turns the loaded scenes (the kept-across-loads scene, then the active one) into a frame's DrawList: it
// walks them in hierarchy order and lets every Renderable on the way draw itself (Renderable says which
// draws where). World pass: through Camera::main() (none: no world pass); world renderables leave out what
// the camera's view rectangle does not meet and sort by sorting layer (SortingLayers), sorting order, then
// hierarchy. UI pass: every canvas subtree (canvases by sortingOrder, then hierarchy; inside one, hierarchy
// order). Only the window build calls this (Engine::render), so headless runs never pay for drawing.
class RenderSystem {
public:
    RenderSystem() : painter(list) {}

    // Rebuilds and sorts the draw list for the platform's screen; it stays valid until the next Build.
    const DrawList& Build();
    const DrawList& drawList() const { return list; }

    // World renderers (particles one by one) left out by culling, and drawn, in the last Build.
    int culledCount() const { return culled; }
    int drawnCount() const { return drawn; }

private:
    // Opens the world pass through the main camera; false when there is none.
    bool BeginWorld(RenderContext& context);
    void Visit(RenderContext& context, GameObject& object, bool inCanvas);
    // Enters the canvas among the visited object's renderables, if it has one and it is enabled.
    bool EnterCanvas(RenderContext& context);

    DrawList list;
    Painter painter;
    Sprite scratch;                        // lent to every frame's context, so no steady frame allocates
    std::vector<Renderable*> renderables;  // of the object being visited
    bool worldVisible = false;
    int culled = 0;
    int drawn = 0;
};

}  // namespace engine
