#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/draw_pass.h"

namespace engine {

// What a frame draws, independent of any backend: a world pass seen through the main camera, then a UI pass
// in canvas units. Emitters pick a pass, a sort key (sorting layer index, order), optionally a clip
// rectangle and a texture, then append vertices and triangles or text runs; consecutive triangles with the
// same state join one command. Sort() then orders each pass for drawing. Clear() keeps every buffer's
// capacity, so a steady frame allocates nothing.
class DrawList {
public:
    enum class PassId { World, Ui };

    // Empties both passes and resets the emission state (world pass, key (0, 0), no clip, no texture).
    void Clear();

    DrawPass& pass(PassId id) { return passes[Slot(id)]; }
    const DrawPass& pass(PassId id) const { return passes[Slot(id)]; }

    // Switches a pass on with its space-to-viewport matrix and makes it the target of what follows.
    void BeginPass(PassId id, const Matrix2D& viewProjection);
    // Makes a pass the target without changing its matrix or switching it on.
    void SetTarget(PassId id) { target = id; }
    PassId targetPass() const { return target; }

    // The sort key of what follows: sorting layer index, then order (higher draws on top).
    void SetSortKey(int layer, int order);
    // Cuts what follows to an axis-aligned rectangle of the target pass's space, until ClearClip.
    void SetClip(const Rect& rect);
    void ClearClip() { clip = DrawCommand::NO_CLIP; }
    // Cuts what follows to a clip rectangle the target pass already holds (an index SetClip made), or to
    // none with DrawCommand::NO_CLIP.
    void UseClip(int index) { clip = index; }
    int currentClip() const { return clip; }
    // Backend texture the following triangles sample (DrawCommand::NO_TEXTURE for flat colour).
    void SetTexture(int texture) { textureId = texture; }

    // Appends a vertex to the target pass; returns its index for AddTriangle.
    std::uint32_t AddVertex(Vector2 position, Color color, Vector2 uv = {});
    // Appends a triangle of vertices of the target pass, as given (no winding fix-up here).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends a text run to the target pass: `layout` with its text fields filled from `text`. Empty texts
    // and fully transparent ones are dropped.
    void AddText(std::string_view text, const TextRun& layout);

    // Orders each pass's commands by layer, then order, then emission; allocation-free.
    void Sort();

    std::size_t triangleCount() const;
    std::size_t textRunCount() const;

private:
    static std::size_t Slot(PassId id) { return id == PassId::World ? 0 : 1; }
    DrawPass& current() { return passes[Slot(target)]; }
    // A command of the target pass with the current state, appended unless it would equal the last one.
    DrawCommand& MeshCommand();
    DrawCommand& NewCommand(DrawCommand::Kind kind);

    std::array<DrawPass, 2> passes;
    PassId target = PassId::World;
    int layer = 0;
    int order = 0;
    int clip = DrawCommand::NO_CLIP;
    int textureId = DrawCommand::NO_TEXTURE;
};

}  // namespace engine
