#pragma once

#include "engine/render/renderable.h"

namespace engine {

class RectTransform;

// Cuts everything drawn below its object to the object's rectangle: the window of a scrolling list. Masks
// inside masks show only what lies inside all of them. Pointers follow the cut too: a press outside the
// rectangle never reaches what the mask holds.
class Mask : public Renderable {
public:
    Mask() : Renderable(Role::Ui) {}

    // The rectangle that cuts; null when the object was not made as a UI object.
    RectTransform* rectTransform() const;

protected:
    void Render(RenderContext& context) override;
};

}  // namespace engine
