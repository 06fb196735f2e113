#pragma once

#include <string>

#include "engine/math/color.h"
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
};

}  // namespace engine
