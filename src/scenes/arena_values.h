#pragma once

#include <vector>

#include "model/game_types.h"
#include "scenes/prefabs/cage_template.h"
#include "scenes/prefabs/fish_template.h"
#include "scenes/prefabs/mana_point_template.h"
#include "scenes/prefabs/meat_template.h"
#include "scenes/prefabs/shuriken_template.h"
#include "scenes/prefabs/treasure_key_template.h"

namespace engine {
class JsonReader;
}

namespace game {

// Every scene value of the arena, read from content/scenes/arena.json so the match can be tuned without a
// rebuild. Each struct's own defaults (the components' plain defaults) apply where the file leaves a value
// out.
struct ArenaValues {
    ArenaValues();

    struct Match {
        int sessionTime = 90;
        int fakePlayerAmount = 9;
        int bossSessionTimeCondition = 15;
        float spawnBossDuration = 15;
        float treasureKeyStartY = -3500;
        int bossPointCondition = 800;
    } match;
    struct View {
        float startSize = 1400;
        engine::Vector2 damping{0.15f, 0.15f};
    } view;
    FishTemplateValues player;
    FishTemplateValues bot;
    FishTemplateValues boss;
    std::vector<FishType> bossTypes{FishType::Fish_1};  // one boss template per entry
    ManaPointValues manaPoint;
    MeatValues meat;
    TreasureKeyValues key;
    CageValues cage;
    ShurikenValues shuriken;
    int decorCount = 14;
    float physicsCellSize = 1024;  // broad-phase cell, world units

    // Reads the file; a missing or malformed file is reported on stderr once and the values the game
    // shipped with (built in from that file) are used; so is each count or size out of its span.
    static ArenaValues Load();
    // The shipped values, as built into the game.
    static ArenaValues BuiltIn();
    // Reads from a parsed document over `base` (throws engine::ContentError naming the field). A count or
    // size outside its sane span is reported on stderr and keeps the value of `base`.
    static ArenaValues FromJson(const engine::JsonReader& root, ArenaValues base = ArenaValues());
};

}  // namespace game
