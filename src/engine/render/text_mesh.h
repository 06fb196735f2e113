#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/text_alignment.h"
#include "engine/render/text_outline.h"

namespace engine {

// A label in the world (a fish's name, the points a kill earned), drawn at its object's transform in the
// game's UI font. Lines are separated by '\n'; an empty text draws nothing.
class TextMesh : public Renderer {
public:
    std::string text;
    // Tint and opacity; alpha 0 is invisible.
    Color color = Color::white();
    // Height of one line in the object's local units.
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
    // Drawn level and unmirrored at its object's place and size, however the object is turned or flipped,
    // so a label on a turning fish stays readable.
    bool upright = false;
    // A dark rim so the label reads over bright water (none unless given a width, in local units).
    TextOutline outline;
    // The smallest line height on screen, in units of the UI canvas (0: none): when the camera zooms out,
    // the label keeps the size a UI text of that height has instead of shrinking with the world.
    float minCanvasSize = 0;

protected:
    void Render(RenderContext& context) override;
};

}  // namespace engine
