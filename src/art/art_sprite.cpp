/*
 * Files a picture's size and pivot with Resources, then hands its drawing to SpriteArt under the
 * same name.
 */
#include "art/art_sprite.h"

#include "engine/resources/resources.h"

namespace game {

using namespace engine;

void ArtSprite::Add(const std::string& name, Vector2 size, SpriteArt::Drawing drawing, Vector2 pivot,
                    const std::string& folder) {
    Resources::RegisterSprite(folder, Sprite{name, size, pivot});
    SpriteArt::Register(name, std::move(drawing));
}

}  // namespace game
