#pragma once

#include <vector>

#include "engine/math/matrix2d.h"
#include "engine/physics/aabb.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace engine {

// What a Renderable draws with while the render system builds a frame: the painter, aimed at the pass,
// sort key and space the renderable asks for, the camera's view to cull against, the frame's counters and
// the screen the UI is fitted to, and the clips of the masks being drawn. Made afresh for every frame.
class RenderContext {
public:
    // A frame on a screen of that many pixels (at least 1 each) whose UI pass has `uiScale` screen pixels
    // per unit. `scratch` is lent for pictures made on the fly. Nothing is in view until SetWorldView.
    RenderContext(Painter& painter, Sprite& scratch, int screenWidth, int screenHeight, float uiScale);

    // The camera's view of the world (world units) and its screen pixels per world unit; set by the render
    // system when there is a world pass.
    void SetWorldView(const Aabb& view, float pixelsPerUnit);

    // --- The world pass.
    // True when `box` (world units) meets the camera's view; a box out of view counts as culled.
    bool InView(const Aabb& box);
    // Counts one thing drawn in the world: a renderer, or one particle.
    void CountDrawn() { ++drawn; }
    // The painter, aimed at the world pass under sorting layer index `layer` and `order`, drawing in the
    // space that `toWorld` takes to world units.
    Painter& BeginWorld(int layer, int order, const Matrix2D& toWorld);

    // --- The UI pass.
    int screenWidth() const { return width; }
    int screenHeight() const { return height; }
    // Screen pixels per unit of the UI pass.
    float uiScale() const { return uiPixelsPerUnit; }
    // Opens a canvas's space for its subtree: `toPass` takes its objects' world points into the UI
    // pass, and everything they draw sorts at `order`.
    void EnterCanvas(const Matrix2D& toPass, int order);
    // The painter, aimed at the UI pass at the entered canvas's order, drawing in the space that `toWorld`
    // takes to the canvas's world, cut to the innermost clip pushed.
    Painter& BeginUi(const Matrix2D& toWorld);
    // Cuts the UI drawn from now on to `rect` (local units of the space `toWorld` takes to the canvas's
    // world; an axis-aligned box around it when that space is turned), within every clip already pushed:
    // nested clips intersect. The render system pops it once the pushing object's subtree has drawn.
    void PushUiClip(const Rect& rect, const Matrix2D& toWorld);
    // How many clips are pushed, and popping back to such a count.
    int clipDepth() const { return static_cast<int>(clips.size()); }
    void PopClipsTo(int depth);

    // A sprite to fill in for a picture made on the fly (a skeleton region, a sliced image), so that no
    // steady frame allocates.
    Sprite& scratchSprite() const { return scratch; }

    int culledCount() const { return culled; }
    int drawnCount() const { return drawn; }

private:
    Painter& Begin(DrawList::PassId pass, int layer, int order, const Matrix2D& toPass, float pixelsPerUnit);

    Painter& painter;
    Sprite& scratch;
    int width;
    int height;
    float uiPixelsPerUnit;
    Aabb view;
    float worldPixelsPerUnit = 1;
    Matrix2D canvasToPass;
    int canvasOrder = 0;
    int culled = 0;
    int drawn = 0;
    // Pushed clips: indices of the UI pass's clip rectangles, innermost last.
    std::vector<int> clips;
};

}  // namespace engine
