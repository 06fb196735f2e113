/*
 * Turns one content row into a FishSpecies and also holds the fixed look of the arena boss.
 * FromJson starts from the struct's defaults and overwrites them field by field, matching the
 * body, pattern and fin words against the name tables. Required fields go straight to a reader,
 * while the optional features are looked up with Has first, so a row may leave them out. A value
 * that cannot be used ends the read with an error on its key, so no half-read species comes back.
 */
#include "art/fish_species.h"

#include <array>

#include "art/art_color.h"
#include "art/content_kind.h"
#include "engine/resources/json_reader.h"

namespace game {

using namespace engine;

namespace {
// An absent key means false, but a key that is there must still hold a boolean.
bool ReadFeature(const JsonReader& row, const std::string& key) { return row.Has(key) && row.Bool(key); }

float ReadProportion(const JsonReader& row, const std::string& key) {
    float v = row.Float(key);
    // The test is a negated range, so a NaN, which fails both comparisons, is turned away too; 0.2
    // and 3 themselves pass.
    if (!(v >= 0.2f && v <= 3.0f)) row.Fail(key, "expected 0.2 .. 3");
    return v;
}

constexpr std::array<ContentKind::Named<FishSpecies::Body>, 7> BODIES{{
    {"torpedo", FishSpecies::Body::Torpedo},
    {"long", FishSpecies::Body::Long},
    {"flat", FishSpecies::Body::Flat},
    {"angular", FishSpecies::Body::Angular},
    {"round", FishSpecies::Body::Round},
    {"eel", FishSpecies::Body::Eel},
    {"spiky", FishSpecies::Body::Spiky},
}};

constexpr std::array<ContentKind::Named<FishSpecies::Pattern>, 7> PATTERNS{{
    {"gradient", FishSpecies::Pattern::Gradient},
    {"stripes", FishSpecies::Pattern::Stripes},
    {"bands", FishSpecies::Pattern::Bands},
    {"spots", FishSpecies::Pattern::Spots},
    {"dots", FishSpecies::Pattern::Dots},
    {"chevrons", FishSpecies::Pattern::Chevrons},
    {"scales", FishSpecies::Pattern::Scales},
}};

constexpr std::array<ContentKind::Named<FishSpecies::Fin>, 5> FINS{{
    {"small", FishSpecies::Fin::Small},
    {"sail", FishSpecies::Fin::Sail},
    {"ribbon", FishSpecies::Fin::Ribbon},
    {"fan", FishSpecies::Fin::Fan},
    {"spike", FishSpecies::Fin::Spike},
}};
}  // namespace

FishSpecies FishSpecies::FromJson(const JsonReader& species) {
    FishSpecies s;
    s.body = ContentKind::Find(species, "body", BODIES, "kind").kind;
    s.length = ReadProportion(species, "length");
    s.height = ReadProportion(species, "height");
    s.colorTop = ArtColor::Read(species, "colorTop");
    s.colorBelly = ArtColor::Read(species, "colorBelly");
    s.colorFin = ArtColor::Read(species, "colorFin");
    s.pattern = ContentKind::Find(species, "pattern", PATTERNS, "kind").kind;
    s.patternColor = ArtColor::Read(species, "patternColor");
    s.fin = ContentKind::Find(species, "fin", FINS, "kind").kind;
    s.teeth = ReadFeature(species, "teeth");
    s.scar = ReadFeature(species, "scar");
    s.brow = ReadFeature(species, "brow");
    // Without the key the glow keeps its default, the clear colour that stands for no glow.
    if (species.Has("eyeGlow")) s.eyeGlow = ArtColor::Read(species, "eyeGlow");
    return s;
}

FishSpecies FishSpecies::ArenaBoss() {
    FishSpecies s;
    s.body = Body::Spiky;
    s.length = 1.8f;
    s.height = 0.85f;
    s.colorTop = {0.16f, 0.1f, 0.24f, 1};
    s.colorBelly = {0.55f, 0.2f, 0.25f, 1};
    s.colorFin = {0.75f, 0.12f, 0.12f, 1};
    s.pattern = Pattern::Bands;
    s.patternColor = {0.66f, 0.08f, 0.16f, 1};
    s.fin = Fin::Spike;
    s.teeth = true;
    s.scar = true;
    s.brow = true;
    s.eyeGlow = {1.0f, 0.5f, 0.08f, 1};
    return s;
}

}  // namespace game
