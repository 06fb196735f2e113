#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/matrix2d.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/physics/shape_buffer.h"

namespace engine {

class PhysicsWorld;

// Base of the 2D trigger shapes. While the collider is enabled and its object active in the hierarchy it
// takes part in every physics step: when it starts or stops overlapping another collider, every
// behaviour of both objects hears OnTriggerEnter2D / OnTriggerExit2D with the other collider (disabled
// behaviours too; only destroyed ones are skipped). The shape follows the object's full transform
// (position, rotation, non-uniform and negative scale) and may be changed at any time; the change
// counts from the next step.
// Switching it off (disabling it, deactivating or destroying its object) ends its contacts at once: both
// objects hear OnTriggerExit2D during that call, the switched-off side included, so no contact is ever
// left without its end. Switched on again, it begins its contacts afresh in the next step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Shift of the shape from the object's origin, in the object's local units.
    Vector2 offset;

    // Every collider is a trigger: contacts are reported, never resolved by pushing bodies apart.
    bool isTrigger() const { return true; }
    // The world-space box around the shape under the current transform; an empty Rect for an empty shape.
    Rect bounds() const;

protected:
    Collider2D() = default;
    // Appends the shape, mapped by the object's local-to-world matrix, to `buffer` and returns it.
    virtual WorldShape BuildWorldShape(const Matrix2D& localToWorld, ShapeBuffer& buffer) const = 0;
    // The plain field a shape is built from (a circle's radius, a box's size). The world shape is kept
    // from one step to the next while it, the transform, `offset` and `shapeRevision` stay the same.
    virtual Vector2 ShapeSize() const { return {}; }
    // For a shape whose corners are worth mapping only when an exact test needs them: the shape
    // BuildWorldShape would return, without its parts and with a box that may be larger (see
    // ShapeBuffer::BoundSet). Empty (no promise) for the other shapes.
    virtual std::optional<WorldShape> BoundWorldShape(const Matrix2D& /*localToWorld*/) const {
        return std::nullopt;
    }
    // Moved by a shape built from more than its ShapeSize each time its local outline changes.
    std::uint32_t shapeRevision = 0;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world = nullptr;  // set while registered
    std::uint32_t slot = 0;
};

}  // namespace engine
