/*
 * Picks a random sprite at start; with no sprites, child or renderer the look stays as it was.
 */
#include "core/meat.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"

using namespace engine;

namespace game {

void Meat::Start() {
    if (sprites.empty() || transform().childCount() == 0) return;
    auto* look = transform().GetChild(0).GetComponent<SpriteRenderer>();
    if (!look) return;
    // The upper bound is excluded: three sprites give 0 to 2.
    look->sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace game
