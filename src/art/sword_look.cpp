/*
 * Reads a sword's look from its JSON object and tells how wide its blade kind is. Both jobs share
 * the BLADES table: FromJson finds a row by its name and keeps only the enum value, and
 * WidthFactor finds the row again by that value, so "needle" in the content ends up as a width of
 * 0.65.
 */
#include "art/sword_look.h"

#include <array>
#include <string>

#include "art/art_color.h"
#include "art/content_kind.h"
#include "engine/resources/json_reader.h"

namespace game {

using namespace engine;

namespace {
struct BladeKind {
    const char* name;
    SwordLook::Blade blade;
    float width;
};

// A new blade kind needs a row here, or content cannot name it and its width falls back to 1.
constexpr std::array<BladeKind, 8> BLADES{{
    {"straight", SwordLook::Blade::Straight, 1.0f},
    {"needle", SwordLook::Blade::Needle, 0.65f},
    {"serrated", SwordLook::Blade::Serrated, 1.15f},
    {"trident", SwordLook::Blade::Trident, 1.8f},
    {"curved", SwordLook::Blade::Curved, 1.25f},
    {"broad", SwordLook::Blade::Broad, 1.6f},
    {"wavy", SwordLook::Blade::Wavy, 1.15f},
    {"crystal", SwordLook::Blade::Crystal, 1.3f},
}};

// The bar must stay first: FromJson takes the front row when "guard" is left out.
constexpr std::array<ContentKind::Named<SwordLook::Guard>, 5> GUARDS{{
    {"bar", SwordLook::Guard::Bar},
    {"disc", SwordLook::Guard::Disc},
    {"shell", SwordLook::Guard::Shell},
    {"fins", SwordLook::Guard::Fins},
    {"claws", SwordLook::Guard::Claws},
}};
}  // namespace

SwordLook SwordLook::FromJson(const JsonReader& look) {
    SwordLook s;
    s.blade = ContentKind::Find(look, "blade", BLADES, "kind").blade;
    s.guard =
        look.Has("guard") ? ContentKind::Find(look, "guard", GUARDS, "guard").kind : GUARDS.front().kind;
    s.colorBlade = ArtColor::Read(look, "colorBlade");
    s.colorEdge = ArtColor::Read(look, "colorEdge");
    s.colorHilt = ArtColor::Read(look, "colorHilt");
    s.length = look.Float("length");
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too; 0.2
    // and 3 themselves pass.
    if (!(s.length >= 0.2f && s.length <= 3.0f)) look.Fail("length", "expected 0.2 .. 3");
    return s;
}

float SwordLook::WidthFactor() const {
    for (const BladeKind& k : BLADES)
        if (k.blade == blade) return k.width;
    // Reached only by a blade value without a row in BLADES.
    return 1;
}

}  // namespace game
