/*
 * Maps a touched collider to the fish it belongs to, testing the layer first so that colliders on
 * other layers skip the component search.
 */
#include "core/fish_contact.h"

#include "core/fish.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "model/game_constant.h"

using namespace engine;

namespace game {

Fish* FishContact::BodyOwner(const Collider2D& other) {
    const GameObject& body = other.gameObject();
    if (body.layer() != LayerMask::NameToLayer(GameConstant::LAYER_FISH)) return nullptr;
    return body.CachedComponentAbove<Fish>();
}

}  // namespace game
