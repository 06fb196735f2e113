#include "art/fish_species.h"

#include <array>
#include <utility>

#include "art/art_color.h"
#include "engine/resources/json_reader.h"

namespace game {

using namespace engine;

namespace {
template <class E, size_t N>
E ReadKind(const JsonReader& row, const std::string& key, const std::array<std::pair<const char*, E>, N>& kinds) {
    std::string text = row.String(key);
    for (const auto& [name, kind] : kinds)
        if (text == name) return kind;
    row.Fail(key, "unknown kind \"" + text + "\"");
}

float ReadProportion(const JsonReader& row, const std::string& key) {
    float v = row.Float(key);
    if (!(v >= 0.2f && v <= 3.0f)) row.Fail(key, "expected 0.2 .. 3");
    return v;
}

constexpr std::array<std::pair<const char*, FishSpecies::Body>, 7> BODIES{{
    {"torpedo", FishSpecies::Body::Torpedo},
    {"long", FishSpecies::Body::Long},
    {"flat", FishSpecies::Body::Flat},
    {"angular", FishSpecies::Body::Angular},
    {"round", FishSpecies::Body::Round},
    {"eel", FishSpecies::Body::Eel},
    {"spiky", FishSpecies::Body::Spiky},
}};

constexpr std::array<std::pair<const char*, FishSpecies::Fin>, 5> FINS{{
    {"small", FishSpecies::Fin::Small},
    {"sail", FishSpecies::Fin::Sail},
    {"ribbon", FishSpecies::Fin::Ribbon},
    {"fan", FishSpecies::Fin::Fan},
    {"spike", FishSpecies::Fin::Spike},
}};
}  // namespace

FishSpecies FishSpecies::FromJson(const JsonReader& species) {
    FishSpecies s;
    s.body = ReadKind(species, "body", BODIES);
    s.length = ReadProportion(species, "length");
    s.height = ReadProportion(species, "height");
    s.colorTop = ArtColor::Read(species, "colorTop");
    s.colorBelly = ArtColor::Read(species, "colorBelly");
    s.colorFin = ArtColor::Read(species, "colorFin");
    s.pattern = species.String("pattern");
    s.patternColor = ArtColor::Read(species, "patternColor");
    s.fin = ReadKind(species, "fin", FINS);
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
    s.pattern = "bands";
    s.patternColor = {0.95f, 0.35f, 0.1f, 1};
    s.fin = Fin::Spike;
    return s;
}

}  // namespace game
