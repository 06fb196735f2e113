#include "art/skeleton_library.h"

#include <cstdio>
#include <functional>
#include <map>

#include "art/fish_skeleton_builder.h"
#include "art/prop_skeletons.h"
#include "art/sword_skeleton_builder.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data_registry.h"

namespace game {

using namespace engine;

namespace {
// Reads the art object `objectKey` of every row of a content table, keyed by the row's `idKey`. A damaged
// row, a missing id in 1..count or an unreadable table is reported on stderr; those ids get no entry, and the
// builders draw them plain, so every skin name still exists.
template <class Row>
std::map<int, Row> LoadLooks(const std::string& table, const std::string& arrayKey, const std::string& idKey,
                             const std::string& objectKey, int count,
                             const std::function<Row(const JsonReader&)>& parse) {
    std::map<int, Row> rows;
    try {
        nlohmann::json json = Resources::LoadJson(table);
        JsonReader root(table + ".json", json);
        for (const JsonReader& row : root.Array(arrayKey)) {
            try {
                rows[row.Int(idKey)] = parse(row.Object(objectKey));
            } catch (const ContentError& e) {
                std::fprintf(stderr, "%s; drawn plain\n", e.what());
            }
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "%s; every look drawn plain\n", e.what());
        return rows;
    }
    std::string missing;
    for (int id = 1; id <= count; ++id)
        if (!rows.count(id)) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    if (!missing.empty())
        std::fprintf(stderr, "%s.json: no %s for %s %s; drawn plain\n", table.c_str(), objectKey.c_str(),
                     idKey.c_str(), missing.c_str());
    return rows;
}

std::shared_ptr<const SkeletonData> BuildFish() {
    auto species = LoadLooks<FishSpecies>("Fish_Level_Config", "configs", "fishType", "species",
                                          FishSkeletonBuilder::FISH_SKIN_COUNT, &FishSpecies::FromJson);
    return FishSkeletonBuilder::Build(species, FishSpecies::ArenaBoss());
}

std::shared_ptr<const SkeletonData> BuildSword() {
    auto looks = LoadLooks<SwordLook>("Sword_Config", "swords", "swordType", "look",
                                      SwordSkeletonBuilder::SWORD_COUNT, &SwordLook::FromJson);
    return SwordSkeletonBuilder::Build(looks);
}
}  // namespace

void SkeletonLibrary::RegisterAll() {
    SkeletonDataRegistry::Register(FishSkeletonBuilder::SKELETON_NAME, BuildFish);
    SkeletonDataRegistry::Register(SwordSkeletonBuilder::SKELETON_NAME, BuildSword);
    SkeletonDataRegistry::Register(PropSkeletons::KEY, PropSkeletons::TreasureKey);
    SkeletonDataRegistry::Register(PropSkeletons::CAGE, PropSkeletons::Cage);
    SkeletonDataRegistry::Register(PropSkeletons::CAGED_BOSS, PropSkeletons::CagedBoss);
    SkeletonDataRegistry::Register(PropSkeletons::CHEST_BOX, PropSkeletons::ChestBox);
    SkeletonDataRegistry::Register(PropSkeletons::LOADING, PropSkeletons::Loading);
    SkeletonDataRegistry::Register(PropSkeletons::MERMAID, PropSkeletons::Mermaid);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& name) {
    if (!SkeletonDataRegistry::Has(FishSkeletonBuilder::SKELETON_NAME)) RegisterAll();
    return SkeletonDataRegistry::Get(name);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Fish() { return Get(FishSkeletonBuilder::SKELETON_NAME); }

std::shared_ptr<const SkeletonData> SkeletonLibrary::Sword() { return Get(SwordSkeletonBuilder::SKELETON_NAME); }

}  // namespace game
