#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Collider2D;
class SkeletonComponent;
}  // namespace engine

namespace game {

// Builds a sword's hit area from the bounding polygon "bounding_weapon" of the sword skin, on its own
// object (a child of the Weapon), kept on the sword's bone "bone" with its scale. Contacts of the hit area
// are handed to the Weapon above it.
class TestBoundingBox : public engine::Component {
public:
    static inline const std::string BOUNDING_WEAPON = "bounding_weapon";
    static inline const std::string BONE = "bone";

    engine::Ref<engine::SkeletonComponent> skeletonRenderer;  // found among the parents

    // Removes the current hit area at once and builds the one of `swordType` at `level` one frame or more
    // later, while this object is active (a request made while it is inactive is built once it is active).
    void SetupCollider(int swordType, int level);

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine BuildWhenReady();

    std::string pendingSkin;  // the skin whose hit area is still to be built; empty when none
    engine::Coroutine building;
};

}  // namespace game
