#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

// Small builders shared by the game's skeletons, so each skeleton reads as its parts and motions.
class SkeletonParts {
public:
    // A picture part: drawing `path`, centred at `center` of the slot's bone, `size` units, tinted `color`.
    static void Region(engine::Skin& skin, int slot, const std::string& name, std::string path,
                       engine::Vector2 center, engine::Vector2 size, engine::Color color, float rotation = 0);
    static void Point(engine::Skin& skin, int slot, const std::string& name, engine::Vector2 position,
                      float rotation = 0);
    static void Box(engine::Skin& skin, int slot, const std::string& name,
                    std::vector<engine::Vector2> polygon);

    // A rotation that swings +amplitude, back, -amplitude and back, `cycles` times over `duration` seconds;
    // it ends where it began, so a looping animation closes.
    static void Wiggle(engine::Animation& animation, int bone, float duration, float amplitude,
                       int cycles = 1);
    // A rotation out to `amplitude` and back over `period` seconds.
    static void Flap(engine::Animation& animation, int bone, float period, float amplitude);
    // A translation out to `offset` and back over `period` seconds.
    static void Bob(engine::Animation& animation, int bone, float period, engine::Vector2 offset);
    // A slot fading from its colour to fully transparent between `from` and `to` seconds.
    static void FadeOut(engine::Animation& animation, int slot, engine::Color color, float from, float to);
};

}  // namespace game
