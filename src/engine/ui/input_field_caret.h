#pragma once

#include "engine/object/ref.h"
#include "engine/render/renderable.h"

namespace engine {

class InputField;

// Draws an input field's selection (lit over the text) and its blinking caret while the field is being
// edited. The field puts one on its text's object, so they sit on the text's line and move with it.
class InputFieldCaret : public Renderable {
public:
    InputFieldCaret() : Renderable(Role::Ui) {}

    Ref<InputField> field;

protected:
    void Render(RenderContext& context) override;
};

}  // namespace engine
