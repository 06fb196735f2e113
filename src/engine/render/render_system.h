#pragma once

#include <string_view>

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Image;
class ParticleSystem;
class SkeletonComponent;
class SpriteRenderer;
class Text;
class TextMesh;

// Turns the loaded scenes (the kept-across-loads scene, then the active one) into a frame's DrawList.
// World pass: through Camera::main() (none: no world pass), every enabled SpriteRenderer, TextMesh,
// ParticleSystem and SkeletonAnimation on an active object whose box meets the camera's view rectangle,
// sorted by sorting layer (SortingLayers), sorting order, then hierarchy (skeletons sort as "Default", 0).
// UI pass: every Canvas subtree (canvases by sortingOrder, then hierarchy; inside one, hierarchy order):
// Image, Text and SkeletonGraphic. Only the window build calls this (Engine::render), so headless runs
// never pay for drawing.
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
    void BeginWorld();
    void Visit(GameObject& object, Canvas* canvas);
    void EnterCanvas(Canvas& canvas);
    void EmitWorld(Component& component);
    void EmitUi(Component& component);

    void EmitSprite(SpriteRenderer& renderer);
    void EmitTextMesh(TextMesh& mesh);
    void EmitParticles(ParticleSystem& system);
    // `toPass` takes the skeleton's object space to its pass: the world one (culled against the view) or
    // the UI one.
    void EmitSkeleton(SkeletonComponent& skeleton, const Matrix2D& toPass, bool world);
    void EmitImage(Image& image);
    void EmitText(Text& text);

    // Draws a named picture stretched over `box` of the painter's current space.
    void PaintInBox(const Sprite& sprite, const Rect& box, Color tint);
    bool InView(const Aabb& box);
    void Begin(DrawList::PassId pass, int layer, int order, const Matrix2D& toPass, float pixelsPerUnit);

    DrawList list;
    Painter painter;
    Sprite regionSprite;  // reused for skeleton regions and sliced images, so no steady frame allocates
    bool worldVisible = false;
    Aabb view;
    float worldPixelsPerUnit = 1;
    // The UI pass's space: canvas units of the reference design at this screen's scale.
    float uiScale = 1;
    Matrix2D canvasToPass;
    int canvasOrder = 0;
    int screenWidth = 1;
    int screenHeight = 1;
    int culled = 0;
    int drawn = 0;
};

}  // namespace engine
