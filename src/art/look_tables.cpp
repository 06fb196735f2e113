#include "art/look_tables.h"

#include <cstdio>
#include <functional>
#include <string>

#include "art/fish_skeleton_builder.h"
#include "art/sword_skeleton_builder.h"
#include "engine/resources/json_reader.h"
#include "engine/resources/resources.h"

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

}  // namespace

std::map<int, FishSpecies> LookTables::Fish() {
    return LoadLooks<FishSpecies>("Fish_Level_Config", "configs", "fishType", "species",
                                  FishSkeletonBuilder::FISH_SKIN_COUNT, &FishSpecies::FromJson);
}

std::map<int, SwordLook> LookTables::Swords() {
    return LoadLooks<SwordLook>("Sword_Config", "swords", "swordType", "look",
                                SwordSkeletonBuilder::SWORD_COUNT, &SwordLook::FromJson);
}

}  // namespace game
