#include "sim/autopilot.h"

#include <cmath>
#include <limits>

#include "core/exp_object.h"
#include "core/fish.h"
#include "core/input_controller.h"
#include "core/key_treasure.h"
#include "core/mana.h"
#include "core/object_jail.h"
#include "core/player.h"
#include "core/test_bounding_box.h"
#include "engine/math/mathf.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/time/time.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "sim/revive_taker.h"

namespace game {

using namespace engine;

namespace {
constexpr float HUNT_RANGE = 2600;   // prey farther than this is not worth the chase
constexpr float BOOST_RANGE = 1100;  // close enough to sprint in for the kill
constexpr float DANGER_RANGE = 900;  // a bigger sword this near is a threat
constexpr float BOSS_DANGER_RANGE = 1600;
constexpr float WALL_MARGIN = 500;
constexpr double SHIELD_ENDING = 0.75;  // seconds before immortality ends that count as unshielded

Vector2 PositionOf(const Component& c) { return c.transform().position().xy(); }

bool Alive(const Fish& f) { return f.gameObject().activeInHierarchy() && !f.isDead; }
}  // namespace

namespace {
template <class T>
void Collect(GameObject& object, std::vector<Ref<T>>& into) {
    if (T* c = object.GetComponent<T>()) into.emplace_back(c);
}
}  // namespace

// One walk over the arena: only the objects whose tag or layer can hold what a person looks for are asked
// for their components (asking every object for four kinds of component cost more than the whole step).
void Autopilot::Survey() {
    fishes.clear();
    pickups.clear();
    keys.clear();
    cages.clear();
    const int pickup = LayerMask::NameToLayer(GameConstant::LAYER_PICKUP);
    const int key = LayerMask::NameToLayer(GameConstant::LAYER_KEY);
    const int cage = LayerMask::NameToLayer(GameConstant::LAYER_CAGE);
    SceneManager::GetActiveScene().ForEachObject([&](GameObject& o) {
        if (o.CompareTag(GameConstant::TAG_PLAYER) || o.CompareTag(GameConstant::TAG_ENEMY))
            Collect(o, fishes);
        else if (o.layer() == pickup)
            Collect(o, pickups);
        else if (o.layer() == key)
            Collect(o, keys);
        else if (o.layer() == cage)
            Collect(o, cages);
    });
}

void Autopilot::Update() {
    if (!fish || !joystick) return;
    untilSurvey -= Time::deltaTime();
    if (untilSurvey <= 0) {
        untilSurvey = surveyInterval;
        Survey();
    }
    safe = SafeForNow(*fish);
    untilDecision -= Time::deltaTime();
    if (untilDecision > 0) return;
    untilDecision = decisionInterval;
    if (fish->isDead) {
        Apply({{0, 0}, false});
        return;
    }
    Apply(Decide(*fish));
}

// A person counts the seconds of the start and respawn shields: the last moments are spent as if unshielded.
bool Autopilot::SafeForNow(const Fish& me) {
    bool immortal = me.IsImmortal();
    if (immortal && !wasImmortal) immortalSince = Time::time();
    wasImmortal = immortal;
    return immortal && Time::time() - immortalSince < me.immortalTime - SHIELD_ENDING;
}

Autopilot::Decision Autopilot::Decide(const Fish& me) const {
    Vector2 at = PositionOf(me);
    Vector2 walls = AwayFromWalls(at);
    float mana = me.myMana ? me.myMana->GetFraction() : 0;

    Vector2 threat = safe ? Vector2{} : Threat(me, at);
    if (threat.sqrMagnitude() > 0) return {(threat.normalized() + walls).normalized(), mana > 0.15f};

    float preyDistance = 0;
    if (const Component* prey = BestPrey(me, at, preyDistance)) {
        Vector2 to = PositionOf(*prey) - at;
        return {(to.normalized() + walls * 0.5f).normalized(), preyDistance < BOOST_RANGE && mana > 0.3f};
    }
    Vector2 goal;
    if (NearestObjective(at, goal)) return {((goal - at).normalized() + walls * 0.5f).normalized(), false};
    return {walls.sqrMagnitude() > 0 ? walls.normalized() : Vector2{1, 0.1f}, false};
}

namespace {
// Where a fish heads: bots and the player turn their whole body toward where they swim.
Vector2 Heading(const Fish& f) {
    float r = f.transform().rotation() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// How far ahead of a fish's centre its sword reaches, in world units (the body and blade grow with the
// fish's scale and the sword's level).
float Reach(const Fish& f) { return std::fabs(f.transform().localScale().x) * (2.0f + 0.45f * f.level); }

// How far from a fish's centre its blade's hit area reaches (its far corner), in world units; the estimate
// above while the blade is being built.
float BladeReach(const Fish& f) {
    if (const TestBoundingBox* hitArea = f.myWeaponBoundingBox.get())
        if (const auto* blade = hitArea->GetComponent<PolygonCollider2D>();
            blade && blade->isActiveAndEnabled()) {
            Rect box = blade->bounds();
            Vector2 near = PositionOf(f) - box.center();
            Vector2 far{std::fabs(near.x) + box.width / 2, std::fabs(near.y) + box.height / 2};
            if (box.width > 0 && box.height > 0) return far.magnitude();
        }
    return Reach(f);
}

// True when `f`'s sword points at `at` and could get there soon.
bool Menaces(const Fish& f, Vector2 at) {
    Vector2 to = at - PositionOf(f);
    float d = to.magnitude();
    float facing = d > 1 ? Vector2::Dot(Heading(f), to / d) : 1;
    float reach = BladeReach(f);
    return facing > 0.35f && d < reach + 600 * facing;
}
}  // namespace

Vector2 Autopilot::Threat(const Fish& me, Vector2 at) const {
    Vector2 push;
    for (const Ref<Fish>& ref : fishes) {
        Fish* other = ref.get();
        if (!other || other == &me || !Alive(*other)) continue;
        Vector2 away = at - PositionOf(*other);
        float d = away.magnitude();
        bool boss = other->IsBoss() && d < BOSS_DANGER_RANGE;
        bool bigger = (other->level > me.level || Reach(*other) > Reach(me) * 1.15f) &&
                      d < Reach(*other) + DANGER_RANGE;
        if (!boss && !bigger && !Menaces(*other, at)) continue;
        // Step out of the line of its sword, and away.
        Vector2 heading = Heading(*other);
        Vector2 side{-heading.y, heading.x};
        if (Vector2::Dot(side, away) < 0) side = -side;
        push += (away.normalized() + side) * (1 + 1000 / (d + 100));
    }
    return push;
}

const Component* Autopilot::BestPrey(const Fish& me, Vector2 at, float& distance) const {
    const Component* best = nullptr;
    float bestScore = 0;
    for (const Ref<Fish>& ref : fishes) {
        Fish* other = ref.get();
        if (!other || other == &me || !Alive(*other) || other->IsImmortal()) continue;
        if (other->IsBoss() ? me.level < 2 : Reach(*other) > Reach(me)) continue;
        float d = Vector2::Distance(at, PositionOf(*other));
        if (d > HUNT_RANGE) continue;
        // A fish of the same sword that faces this one is a duel, not prey.
        if (Reach(*other) > Reach(me) * 0.8f && Menaces(*other, at)) continue;
        float score = (other->IsBoss() ? 3.0f : 1.0f) / (d + 200);
        if (score > bestScore) {
            bestScore = score;
            best = other;
            distance = d;
        }
    }
    return best;
}

bool Autopilot::NearestObjective(Vector2 at, Vector2& goal) const {
    float best = std::numeric_limits<float>::max();
    auto consider = [&](const Component& c, float weight) {
        if (!c.gameObject().activeInHierarchy()) return;
        Vector2 p = PositionOf(c);
        float d = Vector2::Distance(at, p) * weight;
        if (d < best) {
            best = d;
            goal = p;
        }
    };
    // Keys and the cage are worth a detour: they count as nearer than they are.
    for (const Ref<KeyTreasure>& key : keys)
        if (key) consider(*key, 0.35f);
    if (MainModel::match.bossJustGet <= 0)  // not freed yet
        for (const Ref<ObjectJail>& cage : cages)
            if (cage) consider(*cage, 0.5f);
    for (const Ref<ExpObject>& pickup : pickups)
        if (pickup) consider(*pickup, pickup->isMeat ? 0.6f : 1.0f);
    // The floor is out of the player's reach; aim for a point above the cage.
    goal.y = std::max(goal.y, -2850.0f);
    return best < std::numeric_limits<float>::max();
}

Vector2 Autopilot::AwayFromWalls(Vector2 at) {
    Vector2 v;
    if (at.x > GameConstant::X_BORDER - WALL_MARGIN) v.x -= 1;
    if (at.x < -GameConstant::X_BORDER + WALL_MARGIN) v.x += 1;
    if (at.y > GameConstant::Y_BORDER - WALL_MARGIN) v.y -= 1;
    if (at.y < -2900 + WALL_MARGIN) v.y += 1;
    return v;
}

void Autopilot::Apply(const Decision& d) {
    joystick->SetInput(d.direction.x, d.direction.y);
    if (!boostButton) return;
    if (d.boost && !boostButton->isPressed()) boostButton->Press();
    if (!d.boost && boostButton->isPressed()) boostButton->Release();
}

Fish* Autopilot::PlayerFish(Scene& scene) {
    for (Player* p : scene.FindObjectsOfType<Player>())
        if (Fish* f = p->GetComponent<Fish>()) return f;
    return nullptr;
}

Autopilot* Autopilot::AttachToPlayer(Scene& scene) {
    Fish* player = PlayerFish(scene);
    if (!player) return nullptr;
    Autopilot& pilot = player->gameObject().AddComponent<Autopilot>();
    pilot.fish = *player;
    for (InputController* input : scene.FindObjectsOfType<InputController>()) {
        if (input->joystick) pilot.joystick = input->joystick->GetComponent<Joystick>();
        if (input->slideButton) pilot.boostButton = input->slideButton->GetComponent<PressButton>();
    }
    ReviveTaker::AttachTo(player->gameObject(), scene);
    return &pilot;
}

}  // namespace game
