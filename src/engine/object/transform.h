#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/cached_turn.h"
#include "engine/math/matrix2d.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

// Position, z-rotation (degrees) and scale of an object relative to its parent, and the hierarchy.
// A negative y scale is how a fish faces left. World values are derived through the parent chain and
// cached until something above changes.
class Transform : public Component {
public:
    Transform() : Component(OutsideFrameLoop{}) {}

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value);
    // World position; z is carried through the chain unscaled.
    Vector3 position() const {
        Refresh();
        return {world.tx, world.ty, worldZ};
    }
    void SetPosition(Vector3 value);

    // Local z-rotation in degrees.
    float localRotation() const { return localRot; }
    void SetLocalRotation(float degrees);
    // World z-rotation in degrees: the sum of the chain's local rotations (scale does not enter).
    float rotation() const {
        Refresh();
        return worldRot;
    }
    void SetRotation(float degrees);
    Vector3 localEulerAngles() const { return {0, 0, localRot}; }
    Vector3 eulerAngles() const { return {0, 0, rotation()}; }

    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value);
    // Product of the chain's scales (exact for the game's unskewed hierarchies).
    Vector3 lossyScale() const;

    // Local x and y axes in world space, unit length.
    Vector2 right() const;
    Vector2 up() const;

    const Matrix2D& localToWorldMatrix() const {
        Refresh();
        return world;
    }
    // Grows each time the world matrix may have changed (this transform or one above it was changed), so
    // a cache of something derived from it (a collider's world shape) knows when to rebuild.
    std::uint32_t changeCount() const { return changes; }
    // The inverse of localToWorldMatrix, kept beside it until the world matrix changes (children placed in
    // world space each frame under a parent that stays put invert it once, not once per child).
    const Matrix2D& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const { return parentTransform; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(static_cast<size_t>(index)); }
    // A descendant by name, or by a path of names joined by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;
    Transform& root();

protected:
    // Hook for RectTransform, which derives its local position from its anchors.
    virtual void OnParentChanged() {}
    virtual void OnLocalPositionAssigned() {}
    void AssignLocalPosition(Vector3 value);

private:
    friend class GameObject;
    friend class Scene;

    void MarkDirty();
    void Detach();

    Vector3 localPos;
    float localRot = 0;
    Vector3 localScl = Vector3::one();
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;

    mutable Matrix2D world;
    mutable float worldZ = 0;
    mutable float worldRot = 0;
    mutable Matrix2D worldInverse;
    mutable bool dirty = true;
    mutable bool inverseStale = true;
    std::uint32_t changes = 0;
    mutable CachedTurn turned;  // of the local rotation
    // The world values are read far more often than they change: the clean case stays inline at every
    // reader, the work sits out of line.
    void Refresh() const {
        if (dirty) Recompute();
    }
    void Recompute() const;
};

}  // namespace engine
