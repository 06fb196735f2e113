#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/object/game_object.h"
#include "engine/object/lifecycle.h"
#include "engine/object/transform.h"
#include "engine/physics/shape_overlap.h"

namespace engine {

PhysicsWorld::~PhysicsWorld() {
    for (Proxy& p : proxies)
        if (p.collider) p.collider->world = nullptr;
    for (Rigidbody2D* b : bodies) b->world = nullptr;
}

// ---- membership ----

void PhysicsWorld::Reset(Proxy& proxy) {
    std::vector<std::uint32_t> links = std::move(proxy.links);
    links.clear();
    proxy = Proxy{};
    proxy.links = std::move(links);
}

void PhysicsWorld::Register(Collider2D& collider) {
    if (collider.world) return;
    std::uint32_t slot;
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(proxies.size());
        proxies.emplace_back();
        snapshots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    Proxy& p = proxies[slot];
    Reset(p);
    p.collider = &collider;
    p.object = &collider.gameObject();
    p.transform = &collider.transform();
    p.id = collider.GetInstanceID();
    p.layer = collider.gameObject().layer();
    collider.world = this;
    collider.slot = slot;
    ++stats.colliders;
}

std::vector<PhysicsWorld::Event> PhysicsWorld::Release(Collider2D& collider) {
    Proxy& p = proxies[collider.slot];
    std::vector<Contact> ended;
    while (!p.links.empty()) {
        std::uint32_t k = p.links.back();
        if (contacts[k].announced) ended.push_back(contacts[k]);
        RemoveContact(k);
    }
    std::sort(ended.begin(), ended.end());
    std::vector<Event> events;
    for (const Contact& c : ended) events.push_back(EventOf(c));
    Reset(p);
    freeSlots.push_back(collider.slot);
    collider.world = nullptr;
    --stats.colliders;
    stats.contacts = static_cast<int>(contacts.size());
    return events;
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    if (collider.world != this) return;
    for (const Event& e : Release(collider)) Notify(e, false);
}

void PhysicsWorld::Forget(Collider2D& collider) {
    if (collider.world == this) Release(collider);
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    if (body.world) return;
    body.world = this;
    bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    if (body.world != this) return;
    body.world = nullptr;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &body), bodies.end());
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
    if (stepping) {
        std::fprintf(stderr, "physics: a step was asked for from inside a trigger callback; ignored\n");
        return;
    }
    stepping = true;
    struct EndOfStep {
        bool& flag;
        ~EndOfStep() { flag = false; }
    } endOfStep{stepping};
    if (!(dt >= 0 && std::isfinite(dt))) dt = 0;
    ++stepCount;
    IntegrateBodies(dt);
    SyncShapes();
    FindOverlaps();
    EndParted();
    BeginFresh();
    Dispatch();
    stats.contacts = static_cast<int>(contacts.size());
}

void PhysicsWorld::IntegrateBodies(float dt) {
    // Integration calls no game code, so the list cannot change meanwhile.
    for (Rigidbody2D* b : bodies) b->Integrate(dt, gravity);
    stats.bodies = static_cast<int>(bodies.size());
}

void PhysicsWorld::SyncShapes() {
    items.clear();
    for (std::uint32_t s = 0; s < proxies.size(); ++s) {
        Proxy& p = proxies[s];
        if (!p.collider) continue;
        p.layer = p.object->layer();
        p.synced = true;
        Snapshot& snap = snapshots[s];
        snap.group = p.object->physicsGroup();
        SyncShape(p, snap);
        // A layer outside 0..31 touches nothing, like an empty shape.
        if (snap.shape.empty() || !Layers::IsValid(p.layer)) continue;
        items.push_back(
            {snap.shape.box, s, static_cast<std::uint32_t>(p.layer), matrix.CollidesWith(p.layer)});
    }
    grid.Build(items);
}

void PhysicsWorld::SyncShape(Proxy& p, Snapshot& snap) {
    const Matrix2D& m = p.transform->localToWorldMatrix();  // refreshed first, so its count is current
    const Collider2D& c = *p.collider;
    const Vector2 size = c.ShapeSize();
    if (p.shapeKept && p.transformChanges == p.transform->changeCount() &&
        p.shapeRevision == c.shapeRevision && p.offset == c.offset && p.size == size)
        return;
    if (std::optional<WorldShape> bound = c.BoundWorldShape(m)) {
        snap.shape = *bound;
        snap.matrix = m;
        snap.mapped = false;
    } else {
        snap.buffer.Clear();
        snap.shape = c.BuildWorldShape(m, snap.buffer);
        snap.mapped = true;
    }
    p.shapeKept = true;
    p.size = size;
    p.transformChanges = p.transform->changeCount();
    p.shapeRevision = c.shapeRevision;
    p.offset = c.offset;
}

const PhysicsWorld::Snapshot& PhysicsWorld::Mapped(std::uint32_t slot) const {
    Snapshot& snap = snapshots[slot];
    if (!snap.mapped) {
        snap.buffer.Clear();
        snap.shape = proxies[slot].collider->BuildWorldShape(snap.matrix, snap.buffer);
        snap.mapped = true;
    }
    return snap;
}

bool PhysicsWorld::CircleHoldsPolygon(const WorldShape& circle, const WorldShape& polygon) {
    return circle.kind == WorldShape::Kind::Circle && polygon.kind == WorldShape::Kind::Polygon &&
           !circle.empty() && !polygon.empty() &&
           ShapeOverlap::CircleHoldsBox(circle.center, circle.radius, polygon.box);
}

bool PhysicsWorld::CircleMissesPolygon(const WorldShape& circle, const WorldShape& polygon) {
    return circle.kind == WorldShape::Kind::Circle && polygon.kind == WorldShape::Kind::Polygon &&
           !circle.empty() && !polygon.empty() &&
           !ShapeOverlap::CircleReachesBox(circle.center, circle.radius, polygon.box);
}

// The polygon's box here may be the larger one of an unmapped shape; it holds the mapped box, so a circle
// holding it holds the mapped one too, and the full test would answer yes at its first shortcut.
// Likewise a circle that does not reach that box misses every part within it, as the full test finds at its
// first check, so a body at the edge of a sensing circle is not mapped just to be turned down.
bool PhysicsWorld::Overlap(std::uint32_t a, std::uint32_t b) const {
    const WorldShape& shapeA = snapshots[a].shape;
    const WorldShape& shapeB = snapshots[b].shape;
    if (CircleHoldsPolygon(shapeA, shapeB) || CircleHoldsPolygon(shapeB, shapeA)) return true;
    if (CircleMissesPolygon(shapeA, shapeB) || CircleMissesPolygon(shapeB, shapeA)) return false;
    const Snapshot& sa = Mapped(a);
    const Snapshot& sb = Mapped(b);
    return ShapeOverlap::Shapes(sa.shape, sa.buffer, sb.shape, sb.buffer);
}

// Marks the contacts that still overlap as seen in this step and gathers the pairs that are new. The
// overlapping pairs are gathered first and looked up afterwards, a few pairs ahead of each lookup asking
// for its table entry: in a crowd the table outgrows the caches, and the lookups then wait on memory
// together instead of one after another. Neither list depends on the order of the lookups.
void PhysicsWorld::FindOverlaps() {
    fresh.clear();
    overlapping.clear();
    int tested = 0;
    stats.candidatePairs = grid.ForEachPair([&](std::uint32_t a, std::uint32_t b) {
        if (snapshots[a].group == snapshots[b].group) return;
        ++tested;
        if (Overlap(a, b)) overlapping.push_back({a, b});
    });
    stats.pairsTested = tested;
    constexpr size_t AHEAD = 8;
    const size_t n = overlapping.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + AHEAD < n) contactOfPair.Prefetch(overlapping[i + AHEAD].a, overlapping[i + AHEAD].b);
        const SlotPair pair = overlapping[i];
        std::uint32_t k = FindContact(pair.a, pair.b);
        if (k != NONE)
            contacts[k].seen = stepCount;
        else
            fresh.push_back(MakeContact(pair.a, pair.b));
    }
}

// Contacts not seen in this step have parted: they leave the set before any callback runs.
void PhysicsWorld::EndParted() {
    parted.clear();
    exits.clear();
    for (std::uint32_t k = 0; k < contacts.size();) {
        if (contacts[k].seen == stepCount) {
            ++k;
            continue;
        }
        parted.push_back(contacts[k]);
        RemoveContact(k);  // the last record moves into k
    }
    std::sort(parted.begin(), parted.end());
    for (const Contact& c : parted) exits.push_back(EventOf(c));
}

void PhysicsWorld::BeginFresh() {
    enters.clear();
    std::sort(fresh.begin(), fresh.end());
    for (Contact& c : fresh) {
        c.seen = stepCount;
        AddContact(c);
        enters.push_back(EventOf(c));
    }
}

void PhysicsWorld::Dispatch() {
    stats.ended = static_cast<int>(exits.size());
    for (const Event& e : exits) Notify(e, false);
    int began = 0;
    for (const Event& e : enters) {
        if (!e.a || !e.b) continue;
        // Gone when one of the two was switched off by an earlier callback of this step.
        std::uint32_t k = FindContact(*e.a, *e.b);
        if (k == NONE || contacts[k].announced) continue;
        contacts[k].announced = true;
        ++began;
        Notify(e, true);
    }
    stats.began = began;
    exits.clear();
    enters.clear();
}

// ---- contact records ----

PhysicsWorld::Contact PhysicsWorld::MakeContact(std::uint32_t slotA, std::uint32_t slotB) const {
    if (proxies[slotB].id < proxies[slotA].id) std::swap(slotA, slotB);
    Contact c;
    c.idA = proxies[slotA].id;
    c.idB = proxies[slotB].id;
    c.slotA = slotA;
    c.slotB = slotB;
    return c;
}

std::uint32_t PhysicsWorld::FindContact(std::uint32_t slotA, std::uint32_t slotB) const {
    return contactOfPair.Find(slotA, slotB);
}

std::uint32_t PhysicsWorld::FindContact(const Collider2D& a, const Collider2D& b) const {
    if (a.world != this || b.world != this || &a == &b) return NONE;
    return FindContact(a.slot, b.slot);
}

void PhysicsWorld::AddContact(const Contact& c) {
    auto k = static_cast<std::uint32_t>(contacts.size());
    Contact& added = contacts.emplace_back(c);
    auto& linksA = proxies[c.slotA].links;
    auto& linksB = proxies[c.slotB].links;
    added.linkA = static_cast<std::uint32_t>(linksA.size());
    added.linkB = static_cast<std::uint32_t>(linksB.size());
    linksA.push_back(k);
    linksB.push_back(k);
    contactOfPair.Set(c.slotA, c.slotB, k);
}

// The last record moves into the freed place; its two link entries and its table entry follow it.
void PhysicsWorld::RemoveContact(std::uint32_t index) {
    const Contact gone = contacts[index];
    contactOfPair.Erase(gone.slotA, gone.slotB);
    Unlink(gone.slotA, gone.linkA);
    Unlink(gone.slotB, gone.linkB);
    auto last = static_cast<std::uint32_t>(contacts.size() - 1);
    if (index != last) {
        const Contact& moved = contacts[index] = contacts[last];
        proxies[moved.slotA].links[moved.linkA] = index;
        proxies[moved.slotB].links[moved.linkB] = index;
        contactOfPair.Set(moved.slotA, moved.slotB, index);
    }
    contacts.pop_back();
}

void PhysicsWorld::Unlink(std::uint32_t slot, std::uint32_t at) {
    auto& links = proxies[slot].links;
    std::uint32_t moved = links.back();
    links.pop_back();
    if (at == links.size()) return;
    links[at] = moved;
    Contact& c = contacts[moved];
    (c.slotA == slot ? c.linkA : c.linkB) = at;
}

PhysicsWorld::Event PhysicsWorld::EventOf(const Contact& c) const {
    return {Ref<Collider2D>(proxies[c.slotA].collider), Ref<Collider2D>(proxies[c.slotB].collider)};
}

// ---- callbacks ----

void PhysicsWorld::Notify(const Event& e, bool enter) {
    NotifyObject(e.a, e.b, enter);
    NotifyObject(e.b, e.a, enter);
}

void PhysicsWorld::NotifyObject(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    if (!self || !other) return;
    // A collider lives exactly as long as its object, so a live `self` means a live object. Only the
    // behaviours with a hook of their own are visited. Components added by a callback did not exist when
    // the contact changed: they are not told.
    const GameObject& object = self->gameObject();
    const std::uint8_t hook = enter ? Lifecycle::TRIGGER_ENTER : Lifecycle::TRIGGER_EXIT;
    const size_t count = object.contactHandlers().size();
    for (size_t i = 0; i < count; ++i) {
        if (!self || !other || i >= object.contactHandlers().size()) return;
        const GameObject::ContactHandler h = object.contactHandlers()[i];
        if (!(h.hooks & hook) || Lifecycle::IsDestroyed(*h.component)) continue;
        if (enter)
            Lifecycle::TriggerEnter(*h.component, *other);
        else
            Lifecycle::TriggerExit(*h.component, *other);
    }
}

// ---- queries ----

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 point, float radius, LayerMask layerMask) const {
    std::vector<Collider2D*> found;
    WorldShape probe = ShapeBuffer::Circle(point, radius);
    grid.Query(probe.box, [&](std::uint32_t slot) {
        const Proxy& p = proxies[slot];
        if (!p.collider || !p.synced || !layerMask.Contains(p.layer)) return;
        const Snapshot& snap = Mapped(slot);
        if (ShapeOverlap::Shapes(probe, snap.buffer, snap.shape, snap.buffer)) found.push_back(p.collider);
    });
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    std::uint32_t k = FindContact(a, b);
    return k != NONE && contacts[k].announced;
}

}  // namespace engine
