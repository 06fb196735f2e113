#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine_subsystem.h"
#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/physics/broad_phase_grid.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/contact_table.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_counters.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_buffer.h"

namespace engine {

class GameObject;
class Transform;

// The 2D trigger world of the running engine (Engine::physics): every enabled collider on an active
// object, the moving bodies, the layer names and the layer collision matrix. Once a frame, after the
// routines and tweens, Step moves the bodies, finds the overlapping collider pairs and reports the
// contacts that began and ended. Colliders of one GameObject, or of one physics group
// (GameObject::SetPhysicsGroup), never touch each other.
class PhysicsWorld : public EngineSubsystem<PhysicsWorld> {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Layers layers;
    // Acceleration in world units per second², scaled by each body's gravityScale.
    Vector2 gravity{0, -9.81f};

    // Stops (or restores) contacts between layers a and b; all layers touch until told otherwise.
    void IgnoreLayerCollision(int a, int b, bool ignore = true) { matrix.IgnoreLayerCollision(a, b, ignore); }
    bool GetIgnoreLayerCollision(int a, int b) const { return matrix.GetIgnoreLayerCollision(a, b); }
    // Lays the broad-phase grid over [min, max] with square cells (512 units over the arena by default).
    // Only speed depends on it: colliders outside the area still meet. Refused as BroadPhaseGrid::Configure.
    bool ConfigureGrid(Vector2 min, Vector2 max, float cellSize) {
        return grid.Configure(min, max, cellSize);
    }

    // One step of `dt` scaled seconds: bodies move, then every pair that stopped overlapping hears
    // OnTriggerExit2D and every pair that started hears OnTriggerEnter2D, each list in the order of the
    // colliders' creation. Callbacks may destroy, disable, add or move anything; what they change counts
    // from the next step, and a pair whose collider was switched off before its turn is not announced.
    void Step(float dt);

    // The colliders on `layerMask` whose shape (as of the last step) overlaps the circle, in creation
    // order. Colliders switched on since the last step are not seen yet. The pointers are for this call.
    std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius,
                                           LayerMask layerMask = LayerMask::Everything()) const;
    // True while the two colliders are in an announced contact.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    const PhysicsCounters& counters() const { return stats; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Proxy {
        Collider2D* collider = nullptr;  // null for a free slot
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        std::uint64_t id = 0;
        int layer = 0;
        bool synced = false;               // snapshots[slot] holds its shape as of the last step
        std::vector<std::uint32_t> links;  // the records (in `contacts`) of the contacts it is in
        // What the kept world shape was built from: a shape none of these changed for is not rebuilt.
        bool shapeKept = false;
        std::uint32_t transformChanges = 0;
        std::uint32_t shapeRevision = 0;
        Vector2 offset;
        Vector2 size;  // Collider2D::ShapeSize
    };
    // What the pair search reads for each slot, kept apart from the rest so that it stays dense. Each
    // slot holds its own corners, so a shape whose inputs did not change is kept as it is.
    // A polygon's corners are mapped only when an exact test first needs them (`mapped`), through the
    // matrix of the step; until then `shape` has the box of ShapeBuffer::BoundSet and no parts.
    struct Snapshot {
        std::uint64_t group = 0;  // the object's physics group as of the last step
        WorldShape shape;
        ShapeBuffer buffer;
        Matrix2D matrix;
        bool mapped = true;
    };
    // A pair of colliders in contact, the lower creation id first.
    struct Contact {
        std::uint64_t idA = 0, idB = 0;
        std::uint32_t slotA = 0, slotB = 0;
        std::uint32_t linkA = 0, linkB = 0;  // where the record stands in each slot's link list
        std::uint32_t seen = 0;              // the last step that found the pair overlapping
        bool announced = false;              // OnTriggerEnter2D has gone out

        bool operator<(const Contact& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    struct Event {
        Ref<Collider2D> a, b;
    };
    struct SlotPair {
        std::uint32_t a = 0, b = 0;
    };

    void Register(Collider2D& collider);
    // Ends the collider's contacts, telling both sides at once, and takes it out of the world.
    void Unregister(Collider2D& collider);
    // Takes the collider out without telling anyone (it is being freed).
    void Forget(Collider2D& collider);
    // Frees the collider's slot and contacts; returns its announced contacts in creation order.
    std::vector<Event> Release(Collider2D& collider);
    // Empties a slot, keeping the capacity of its link list.
    static void Reset(Proxy& proxy);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);

    void IntegrateBodies(float dt);
    void SyncShapes();
    // Maps the collider's shape into its slot, unless the kept one was built from the same inputs.
    void SyncShape(Proxy& proxy, Snapshot& snapshot);
    // The slot's shape with its corners mapped, as of the last step.
    const Snapshot& Mapped(std::uint32_t slot) const;
    // The exact test of two slots' shapes. A polygon whose box lies within a circle overlaps it, and one
    // whose box the circle does not reach misses it, without having its corners mapped: a sensing circle
    // usually holds the bodies it sees whole, or only grazes the box around them.
    bool Overlap(std::uint32_t a, std::uint32_t b) const;
    static bool CircleHoldsPolygon(const WorldShape& circle, const WorldShape& polygon);
    static bool CircleMissesPolygon(const WorldShape& circle, const WorldShape& polygon);
    void FindOverlaps();
    void EndParted();
    void BeginFresh();
    void Dispatch();
    Contact MakeContact(std::uint32_t slotA, std::uint32_t slotB) const;
    // The record index of the pair of slots, or NONE.
    std::uint32_t FindContact(std::uint32_t slotA, std::uint32_t slotB) const;
    std::uint32_t FindContact(const Collider2D& a, const Collider2D& b) const;
    void AddContact(const Contact& c);
    void RemoveContact(std::uint32_t index);
    // Takes entry `at` out of the slot's link list, moving its last entry into the gap.
    void Unlink(std::uint32_t slot, std::uint32_t at);
    Event EventOf(const Contact& c) const;
    // Tells every behaviour of a's object about b, then every behaviour of b's object about a.
    static void Notify(const Event& e, bool enter);
    static void NotifyObject(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter);

    static constexpr std::uint32_t NONE = ContactTable::NONE;

    std::vector<Proxy> proxies;
    mutable std::vector<Snapshot> snapshots;  // by slot, like proxies; mapped on demand, even by queries
    std::vector<std::uint32_t> freeSlots;
    std::vector<Rigidbody2D*> bodies;
    BroadPhaseGrid grid;
    CollisionMatrix matrix;
    std::vector<GridItem> items;
    std::vector<Contact> contacts;      // unordered; both colliders of each are registered
    ContactTable contactOfPair;         // the record of each pair in `contacts`
    std::vector<SlotPair> overlapping;  // pairs found overlapping this step, before their lookup
    std::vector<Contact> fresh;         // pairs found overlapping this step that were not in contact
    std::vector<Contact> parted;        // contacts whose pair no longer overlaps
    std::vector<Event> exits;
    std::vector<Event> enters;
    std::uint32_t stepCount = 0;
    PhysicsCounters stats;
    bool stepping = false;
};

}  // namespace engine
