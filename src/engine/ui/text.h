#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderable.h"
#include "engine/render/text_alignment.h"
#include "engine/render/text_run.h"

namespace engine {

class RectTransform;

// A label of the UI canvas (a board row, a timer, a counter), laid out inside its object's RectTransform
// in the game's UI font. Lines are separated by '\n'; an empty text shows nothing.
class Text : public Renderable {
public:
    // Where the lines sit inside the rectangle.
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    // Tint and opacity; alpha 0 is invisible.
    Color color = Color::white();
    // Height of one line in canvas units (the 1920 x 1080 reference).
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    // The bold face of the UI font (headings, counters).
    bool bold = false;

    Text() : Renderable(Role::Ui) {}

    // The rectangle the text is laid out in; null when the object was not made as a UI object.
    RectTransform* rectTransform() const;
    // The alignment's two halves, as the draw list lays the lines out; and the face `bold` picks.
    TextAlignment horizontalAlignment() const;
    TextRun::Vertical verticalAlignment() const;
    int font() const { return bold ? TextRun::FONT_BOLD : TextRun::FONT_REGULAR; }

protected:
    void Render(RenderContext& context) override;
};

}  // namespace engine
