/*
 * Maps sprite names to drawing functions and runs the matching one when a sprite is painted.
 * Register fills the map, and Paint looks the name up under a saved painter state. A name without
 * a drawing goes into a second set, is reported on stderr, and in debug builds gets an outline.
 * Both containers are function-local statics, built on first use and shared by the whole process.
 */
#include "engine/render/sprite_art.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

namespace {

// Heterogeneous lookup, so a name seen as a string_view is found without building a string.
std::map<std::string, SpriteArt::Drawing, std::less<>>& Drawings() {
    static std::map<std::string, SpriteArt::Drawing, std::less<>> drawings;
    return drawings;
}

std::set<std::string, std::less<>>& Missing() {
    static std::set<std::string, std::less<>> missing;
    return missing;
}

// The outline a missing drawing leaves in debug builds: two pixels wide, just inside the box.
void PaintPlaceholder([[maybe_unused]] Painter& painter, [[maybe_unused]] const Sprite& sprite) {
#ifndef NDEBUG
    float width = 2 * painter.PixelSize();
    // Capped at half the sprite's size so the stroked rectangle never gets a negative width or
    // height.
    float inset = std::min({width / 2, sprite.size.x / 2, sprite.size.y / 2});
    painter.StrokeRect({inset, inset, sprite.size.x - 2 * inset, sprite.size.y - 2 * inset}, width,
                       SpriteArt::PLACEHOLDER_COLOR);
#endif
}

void PaintMissing(Painter& painter, const Sprite& sprite) {
    // Insertion succeeds only for a new name, so a sprite missing in every frame is reported once
    // until Clear.
    if (Missing().insert(sprite.name).second)
        std::fprintf(stderr, "art: no drawing for '%s'\n", sprite.name.c_str());
    PaintPlaceholder(painter, sprite);
}

}  // namespace

void SpriteArt::Register(std::string name, Drawing drawing) {
    // An empty drawing removes the entry, so every stored function can be called without a check.
    if (drawing)
        Drawings()[std::move(name)] = std::move(drawing);
    else
        Drawings().erase(name);
}

bool SpriteArt::Has(std::string_view name) { return Drawings().find(name) != Drawings().end(); }

std::vector<std::string> SpriteArt::Names() {
    std::vector<std::string> names;
    names.reserve(Drawings().size());
    for (const auto& [name, drawing] : Drawings()) names.push_back(name);
    return names;
}

const std::set<std::string, std::less<>>& SpriteArt::Unpainted() { return Missing(); }

void SpriteArt::Clear() {
    Drawings().clear();
    Missing().clear();
}

void SpriteArt::Paint(Painter& painter, const Sprite& sprite, Color tint) {
    auto found = Drawings().find(std::string_view(sprite.name));
    // Save and Restore confine the tint, and painter state the drawing changes, to this sprite.
    painter.Save();
    painter.MultiplyTint(tint);
    if (found != Drawings().end())
        found->second(painter, sprite, tint);
    else
        PaintMissing(painter, sprite);
    painter.Restore();
}

}  // namespace engine
