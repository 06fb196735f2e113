/*
 * Paints an input field's edit marks as plain rectangles. Each render asks the field for its caret
 * and anchor offsets and turns them into x positions on the text's line, keeping no state between
 * frames.
 */
#include "engine/ui/input_field_caret.h"

#include <algorithm>

#include "engine/object/rect_transform.h"
#include "engine/render/painter.h"
#include "engine/render/render_context.h"
#include "engine/ui/input_field.h"

namespace engine {

void InputFieldCaret::Render(RenderContext& context) {
    InputField* edited = field.get();
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!edited || !rect || !edited->isFocused()) return;
    const Rect line = edited->LineBox();
    // LineBox and CaretX answer in the text component's local space, so this matrix fits them only
    // while both components share one object.
    Painter& painter = context.BeginUi(rect->localToWorldMatrix());
    // The anchor may lie on either side of the caret: caret 5 and anchor 2 still give the span 2
    // to 5.
    const std::size_t from = std::min(edited->caretPosition(), edited->selectionAnchor());
    const std::size_t to = std::max(edited->caretPosition(), edited->selectionAnchor());
    if (to > from) {
        const float x0 = edited->CaretX(from), x1 = edited->CaretX(to);
        painter.FillRect({x0, line.y, x1 - x0, line.height}, edited->selectionColor);
    }
    if (edited->caretVisible()) {
        const float x = edited->CaretX(edited->caretPosition());
        painter.FillRect({x - edited->caretWidth / 2, line.y, edited->caretWidth, line.height},
                         edited->caretColor);
    }
}

}  // namespace engine
