/*
 * Reads the arena's tunable values from JSON by laying whatever keys a document has over a
 * complete base set, so a partial file still yields a full ArenaValues. Load first builds the
 * built-in values, uses them as the base for the content file, then filters the boss types against
 * the fish table. A number outside its span costs only that one value, while a ContentError
 * discards the whole file in favour of the built-in set. The built-in set has the constructor's
 * plain defaults behind it in turn.
 */
#include "scenes/arena_values.h"

#include <cstdio>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/content_error.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "model/main_model.h"
#include "scenes/built_in_arena.h"

namespace game {

using namespace engine;

namespace {

// Reads the key when present, leaving the default otherwise.
void Read(const JsonReader& r, const char* key, float& v) {
    if (r.Has(key)) v = r.Float(key);
}
void Read(const JsonReader& r, const char* key, int& v) {
    if (r.Has(key)) v = r.Int(key);
}
void Read(const JsonReader& r, const char* key, bool& v) {
    if (r.Has(key)) v = r.Bool(key);
}
void Read(const JsonReader& r, const char* key, Vector2& v) {
    if (r.Has(key)) v = r.Vector(key);
}

// The sane span of a count or a size. A count or size from the file sizes memory and the camera, so a
// value outside its span is reported and the value already held (the shipped one) is kept.
struct Span {
    // Both ends are allowed. They are doubles so that one Span can check int and float fields
    // alike without rounding them.
    double low, high;
};

template <class T>
void Read(const JsonReader& r, const char* key, T& v, Span span) {
    // The value is read into a copy so that v stays untouched until the check passes. For
    // sessionTime with a base of 90 and a span of 1 to 3600, a file value of 5000 is reported and
    // 90 stays. A key that is absent leaves the copy equal to v.
    T read = v;
    Read(r, key, read);
    // The test asks whether the value is inside, not whether it is outside, so a NaN fails both
    // comparisons and is turned down too.
    if (read >= span.low && read <= span.high) {
        v = read;
        return;
    }
    std::fprintf(stderr, "content: %s: %g is outside %g..%g; the shipped value %g is used\n",
                 r.Where(key).c_str(), static_cast<double>(read), span.low, span.high,
                 static_cast<double>(v));
}

// The low end is above zero, so neither a zero nor a negative scale gets through.
constexpr Span SCALE{1e-3, 1e4};
constexpr std::size_t MAX_BOSS_TYPES = 64;  // one template each

// Boss types the fish table has no row for would swim without hit areas: they are dropped (one line), and
// the shipped types stand in when none is left. An empty table (already reported) checks nothing.
void KeepKnownBossTypes(std::vector<FishType>& types, const std::vector<FishType>& shipped) {
    if (MainModel::fishLevelConfig.configs.empty()) return;
    // The order of the types that remain is kept, and so are repeats, as each entry stands for a
    // template of its own.
    auto dropped = std::erase_if(
        types, [](FishType t) { return MainModel::fishLevelConfig.GetConfigByType(t) == nullptr; });
    if (dropped == 0) return;
    std::fprintf(stderr, "content: scenes/arena.json: boss.types: dropped %zu types no fish has\n", dropped);
    if (types.empty()) types = shipped;
}
constexpr Span RADIUS{1e-3, 1e5};

// Shared by the player, bot and boss sections, so all three accept the same keys. The role is not
// among them: it comes from the constructor and travels along with the base. Fields passed without
// a Span take the number as the file gives it.
void ReadFish(const JsonReader& r, FishTemplateValues& f) {
    Read(r, "baseScale", f.baseScale, SCALE);
    Read(r, "artScale", f.artScale, SCALE);
    Read(r, "baseMovementSpeed", f.baseMovementSpeed);
    Read(r, "reduceManaSpeed", f.reduceManaSpeed);
    Read(r, "delaySpawnTime", f.delaySpawnTime);
    Read(r, "immortalTime", f.immortalTime);
    Read(r, "earnManaRatio", f.earnManaRatio);
    Read(r, "maxMana", f.maxMana, Span{1, 1e6});
    Read(r, "multiKillDuration", f.multiKillDuration);
    Read(r, "rotationSpeed", f.rotationSpeed);
    Read(r, "canChangeActionRatio", f.canChangeActionRatio);
    Read(r, "canSpeedUpRatio", f.canSpeedUpRatio);
    Read(r, "observerRadius", f.observerRadius, Span{0, 1e3});
    Read(r, "magnetLifeTime", f.magnetLifeTime);
    Read(r, "namePosition", f.namePosition);
    Read(r, "nameFontSize", f.nameFontSize, Span{1e-3, 100});
    Read(r, "trailPosition", f.trailPosition);
    Read(r, "bubblePosition", f.bubblePosition);
}

}  // namespace

ArenaValues::ArenaValues() {
    // The three templates share one struct and differ here only in role. No JSON key sets it, so
    // without these lines a template would keep the struct's default role.
    player.role = FishRole::Player;
    bot.role = FishRole::Bot;
    boss.role = FishRole::Boss;
}

// Runs `read` on the object under `key` when the file has one.
template <class F>
void Section(const JsonReader& root, const char* key, F&& read) {
    // Without the section the callback does not run, so every field it would set keeps its base
    // value and demands such as the boss type list do not apply.
    if (root.Has(key)) read(root.Object(key));
}

ArenaValues ArenaValues::FromJson(const JsonReader& root, ArenaValues base) {
    root.ExpectObject();
    // Work happens on a local object that is returned only at the end, so when a bad field throws,
    // the caller never receives a half-read set.
    ArenaValues v = std::move(base);
    Section(root, "match", [&](const JsonReader& m) {
        Read(m, "sessionTime", v.match.sessionTime, Span{1, 3600});
        Read(m, "fakePlayerAmount", v.match.fakePlayerAmount, Span{0, 64});
        Read(m, "bossSessionTimeCondition", v.match.bossSessionTimeCondition);
        Read(m, "spawnBossDuration", v.match.spawnBossDuration);
        Read(m, "treasureKeyStartY", v.match.treasureKeyStartY);
        Read(m, "bossPointCondition", v.match.bossPointCondition);
    });
    Section(root, "view", [&](const JsonReader& c) {
        Read(c, "startSize", v.view.startSize, Span{1, 1e5});
        Read(c, "damping", v.view.damping);
    });
    Section(root, "player", [&](const JsonReader& f) { ReadFish(f, v.player); });
    Section(root, "bot", [&](const JsonReader& f) { ReadFish(f, v.bot); });
    Section(root, "boss", [&](const JsonReader& b) {
        ReadFish(b, v.boss);
        // The file's list replaces the base list instead of adding to it: a base of one type and a
        // file with two gives two types, not three.
        v.bossTypes.clear();
        std::vector<JsonReader> types = b.Array("types");
        // A boss section has to bring its own types, even if it only means to change a speed. The
        // message spells out the limit, so it must change together with MAX_BOSS_TYPES.
        if (types.empty() || types.size() > MAX_BOSS_TYPES) b.Fail("types", "expected 1 to 64 fish types");
        for (const JsonReader& t : types) {
            // A whole number written as 2.0 is parsed as a float and is refused here as well.
            if (!t.json().is_number_integer()) b.Fail("types", "expected fish types (integers)");
            // The cast accepts integers that match no fish. Load sorts those out afterwards
            // through KeepKnownBossTypes; a direct caller of FromJson gets them unfiltered.
            v.bossTypes.push_back(static_cast<FishType>(t.json().get<int>()));
        }
    });
    Section(root, "manaPoint", [&](const JsonReader& p) {
        Read(p, "myValue", v.manaPoint.myValue);
        Read(p, "radius", v.manaPoint.radius, RADIUS);
        Read(p, "movementSpeed", v.manaPoint.movementSpeed);
    });
    Section(root, "meat", [&](const JsonReader& p) {
        Read(p, "myValue", v.meat.myValue);
        Read(p, "movementSpeed", v.meat.movementSpeed);
    });
    Section(root, "key", [&](const JsonReader& k) {
        Read(k, "radius", v.key.radius, RADIUS);
        Read(k, "scale", v.key.scale, SCALE);
    });
    Section(root, "cage", [&](const JsonReader& c) {
        Read(c, "scale", v.cage.scale, SCALE);
        Read(c, "colliderSize", v.cage.colliderSize);
        Read(c, "withArrow", v.cage.withArrow);
    });
    Section(root, "shuriken", [&](const JsonReader& st) {
        Read(st, "radius", v.shuriken.radius, RADIUS);
        Read(st, "mass", v.shuriken.mass, Span{1e-6, 1e6});
    });
    Read(root, "decorCount", v.decorCount, Span{0, 1000});
    Read(root, "physicsCellSize", v.physicsCellSize, Span{16, 1e6});
    return v;
}

ArenaValues ArenaValues::Load() {
    try {
        // Made before the file is read because it serves twice: as the base under the file's keys,
        // and as the replacement list if no boss type survives the filter.
        const ArenaValues shipped = BuiltIn();
        ArenaValues v =
            FromJson(JsonReader("scenes/arena.json", Resources::LoadJson("scenes/arena")), shipped);
        KeepKnownBossTypes(v.bossTypes, shipped.bossTypes);
        return v;
    } catch (const ContentError& e) {
        std::fprintf(stderr, "content: %s (the arena plays with the values it shipped with)\n", e.what());
        return BuiltIn();
    }
}

// The shipped file is tested to load, so its built-in copy does too; the plain defaults stand behind it
// all the same.
ArenaValues ArenaValues::BuiltIn() {
    try {
        // No base is passed, so keys the built-in text leaves out fall to the plain defaults.
        return FromJson(JsonReader("built-in arena values", nlohmann::json::parse(BUILT_IN_ARENA_JSON)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content: built-in arena values: %s (the arena uses plain defaults)\n",
                     e.what());
        return ArenaValues();
    }
}

}  // namespace game
