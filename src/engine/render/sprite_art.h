#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace engine {

// The drawings behind sprite names: the game's art registers a function per name, and everything that
// shows a picture by name (SpriteRenderer, UI Image, a skeleton's region attachments, particles) draws it
// through Paint. A drawing draws its sprite into the box (0, 0)-(sprite.size) of the painter's space, y up;
// the caller has already placed, turned, scaled and mirrored that box. The painter multiplies every colour
// by `tint` already; the drawing gets `tint` only to make choices from it (skip a highlight when faded).
// The registry belongs to the process (like Input); register at start-up, on the main thread.
class SpriteArt {
public:
    using Drawing = std::function<void(Painter& painter, const Sprite& sprite, Color tint)>;

    // Adds or replaces the drawing of `name`; an empty drawing removes it.
    static void Register(std::string name, Drawing drawing);
    static bool Has(std::string_view name);
    // Every registered name, in name order (galleries and checks over the whole art).
    static std::vector<std::string> Names();
    // Names painted since start-up (or the last Clear) that had no drawing; the first time a name is
    // missing, one line on stderr says so.
    static const std::set<std::string, std::less<>>& Unpainted();
    // Forgets every drawing and every missing name (tests).
    static void Clear();

    // Draws `sprite` with its registered drawing, tinted. An unregistered name draws a magenta outline of
    // the box in debug builds, so a missing drawing shows; nothing in release builds.
    static void Paint(Painter& painter, const Sprite& sprite, Color tint);

    static constexpr Color PLACEHOLDER_COLOR{1, 0, 1, 1};
};

}  // namespace engine
