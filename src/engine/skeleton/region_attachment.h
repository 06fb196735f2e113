#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/skeleton/attachment.h"

namespace engine {

// A picture on a bone: the drawing named `path` (supplied by whoever draws skins), centred at `offset` in
// the bone's space, turned by `rotation` degrees, scaled, `width` x `height` units, multiplied by `color`.
// The skeleton only carries this description; the renderer draws it.
class RegionAttachment : public Attachment {
public:
    static constexpr Type TYPE = Type::Region;
    explicit RegionAttachment(std::string name) : Attachment(std::move(name)) {}
    Type type() const override { return TYPE; }

    std::string path;
    Vector2 offset;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float width = 1;
    float height = 1;
    Color color;

    // Takes the picture's box, (0, 0) to (width, height), into the bone's space: centred at `offset`, turned,
    // scaled.
    Matrix2D boxMatrix() const {
        return Matrix2D::TRS(offset, rotation, {scaleX, scaleY}) *
               Matrix2D::TRS({-width / 2, -height / 2}, 0, Vector2::one());
    }
};

}  // namespace engine
