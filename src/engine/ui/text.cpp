/*
 * Draws a label by handing its string, rectangle and style to the painter as one text box. The
 * single alignment value is split into a horizontal and a vertical half on each render, so a
 * changed field shows at the next draw.
 */
#include "engine/ui/text.h"

#include "engine/object/rect_transform.h"
#include "engine/render/painter.h"
#include "engine/render/render_context.h"

namespace engine {

// Sorts the nine alignments by column: UpperRight gives Right here and Top in verticalAlignment.
TextAlignment Text::horizontalAlignment() const {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::MiddleLeft:
        case Text::Alignment::LowerLeft:
            return TextAlignment::Left;
        case Text::Alignment::UpperRight:
        case Text::Alignment::MiddleRight:
        case Text::Alignment::LowerRight:
            return TextAlignment::Right;
        default:
            // The three centre-column values land here, as would a value outside the enum.
            return TextAlignment::Center;
    }
}

TextRun::Vertical Text::verticalAlignment() const {
    switch (alignment) {
        case Text::Alignment::UpperLeft:
        case Text::Alignment::UpperCenter:
        case Text::Alignment::UpperRight:
            return TextRun::Vertical::Top;
        case Text::Alignment::LowerLeft:
        case Text::Alignment::LowerCenter:
        case Text::Alignment::LowerRight:
            return TextRun::Vertical::Bottom;
        default:
            return TextRun::Vertical::Middle;
    }
}

RectTransform* Text::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void Text::Render(RenderContext& context) {
    RectTransform* rect = rectTransform();
    // Without a rectangle, characters or a positive alpha, it returns before BeginUi is called.
    if (!rect || text.empty() || color.a <= 0) return;
    context.BeginUi(rect->localToWorldMatrix())
        .TextBox(text, rect->rect(), fontSize, color, horizontalAlignment(), verticalAlignment(), font());
}

}  // namespace engine
