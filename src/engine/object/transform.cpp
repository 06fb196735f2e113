/*
 * Keeps local values as the source of truth and derives world values from them on demand. Setters
 * store a local value and mark the transform and its descendants dirty; the first world read
 * afterwards recomputes through the parent chain, and the inverse matrix waits until it is asked
 * for. World setters convert into the parent's space and go through the local ones. Parent
 * pointers and child lists mirror each other, so hierarchy edits must change both sides.
 */
#include "engine/object/transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"

namespace engine {

namespace {

// Bit for bit, so that -0 written over +0 (or one NaN over another) still counts as a change.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

}  // namespace

// A value written again unchanged (a follower or a pull that stands still) leaves the world values and
// everything cached from them (a collider's world shape) as they are.
void Transform::SetLocalPosition(Vector3 value) {
    AssignLocalPosition(value);
    // Runs even when the value was unchanged, because the early return is inside
    // AssignLocalPosition.
    OnLocalPositionAssigned();
}

void Transform::AssignLocalPosition(Vector3 value) {
    if (SameBits(value, localPos)) return;
    localPos = value;
    MarkDirty();
}

// Under an unrotated parent at (10, 0, 2) with scale 2, world (14, 0, 5) becomes local (2, 0, 3):
// x and y go through the inverse matrix, z is only subtracted.
void Transform::SetPosition(Vector3 value) {
    if (!parentTransform) return SetLocalPosition(value);
    Vector2 local = parentTransform->worldToLocalMatrix().MultiplyPoint(value.xy());
    SetLocalPosition({local.x, local.y, value.z - parentTransform->position().z});
}

void Transform::SetLocalRotation(float degrees) {
    if (SameBits(degrees, localRot)) return;
    localRot = degrees;
    MarkDirty();
}

void Transform::SetRotation(float degrees) {
    // Angles are not wrapped: 90 under a parent at 30 stores 60, and 10 under a parent at 350
    // stores -340.
    SetLocalRotation(degrees - (parentTransform ? parentTransform->rotation() : 0));
}

void Transform::SetLocalScale(Vector3 value) {
    if (SameBits(value, localScl)) return;
    localScl = value;
    MarkDirty();
}

// Walks the whole chain on each call, as this value is not cached. A local (1, -1, 1) under a
// parent of (2, 2, 1) gives (2, -2, 1).
Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (Transform* p = parentTransform; p; p = p->parentTransform)
        s = {s.x * p->localScl.x, s.y * p->localScl.y, s.z * p->localScl.z};
    return s;
}

// Built from the angle alone, so a negative scale does not flip the axis. At 90 degrees right is
// (0, 1) and up is (-1, 0).
Vector2 Transform::right() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vector2 Transform::up() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

const Matrix2D& Transform::worldToLocalMatrix() const {
    // Must come before the test below, since a recompute is what marks the inverse stale.
    Refresh();
    if (inverseStale) {
        worldInverse = world.inverse();
        inverseStale = false;
    }
    return worldInverse;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Also refreshes worldZ, which the next line reads directly.
    Vector2 p = localToWorldMatrix().MultiplyPoint(local.xy());
    return {p.x, p.y, worldZ + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Vector2 p = worldToLocalMatrix().MultiplyPoint(worldPoint.xy());
    return {p.x, p.y, worldPoint.z - worldZ};
}

// Asking the parent for its world values refreshes it first, so the recursion climbs to the
// nearest clean ancestor. The caches are mutable, which lets const readers trigger this.
void Transform::Recompute() const {
    turned.Turn(localRot);
    Matrix2D local = Matrix2D::TRS(localPos.xy(), turned.cos(), turned.sin(), {localScl.x, localScl.y});
    if (parentTransform) {
        world = parentTransform->localToWorldMatrix() * local;
        worldZ = parentTransform->position().z + localPos.z;
        worldRot = parentTransform->rotation() + localRot;
    } else {
        world = local;
        worldZ = localPos.z;
        worldRot = localRot;
    }
    dirty = false;
    inverseStale = true;
}

// A clean transform has clean ancestors (Refresh cleans the chain from the top), so every change above a
// clean transform reaches it here and moves its counter.
void Transform::MarkDirty() {
    if (dirty) return;  // descendants were marked (and counted) when this one was
    dirty = true;
    // Counts passes from clean to dirty, not writes: three changes with no world read between them
    // add one.
    ++changes;
    for (Transform* c : children) c->MarkDirty();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    for (Transform* p = newParent; p; p = p->parentTransform)
        if (p == this) return;  // a transform can never become its own ancestor
    // World values are taken while the old parent is still linked; after Detach they would come
    // out relative to the new chain.
    Vector3 worldPos = position();
    float worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Detach();
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    dirty = false;
    // The new parent alone changes the world values, so this is needed even if the local values
    // stay the same.
    MarkDirty();
    gameObject().HierarchyChanged();
    if (newParent && &newParent->gameObject().scene() != &gameObject().scene())
        gameObject().MoveToScene(newParent->gameObject().scene());
    if (worldPositionStays) {
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A parent scale within 1e-6 of zero cannot be divided out, so the world scale is stored
        // as the local one. Otherwise a world scale of 6 under a parent of 2 stores 3.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        localScl = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        SetRotation(worldRotation);
        SetPosition(worldPos);
    }
    OnParentChanged();
}

// Only unlinks the two sides; marking the cached world values dirty is left to the caller, as
// SetParent does.
void Transform::Detach() {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
}

// Each name is matched among direct children only. For "arm/hand", every child named "arm" is
// tried in order until one holds a "hand", so a duplicate name does not end the search early.
Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    auto& s = parentTransform->children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& s = parentTransform->children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the index counts positions among the other siblings: in A, B, C,
    // moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count still includes this transform, so it is one too high; the clamp in SetSiblingIndex
    // brings it to the end.
    if (parentTransform) SetSiblingIndex(static_cast<int>(parentTransform->children.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

}  // namespace engine
