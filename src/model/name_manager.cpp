/*
 * Builds the region table in JSON row order and looks names up by a linear scan.
 */
#include "model/name_manager.h"

#include "engine/resources/json_reader.h"
#include "model/text_list.h"

namespace game {

using namespace engine;

NameManager NameManager::FromJson(const JsonReader& root) {
    NameManager table;
    for (const JsonReader& row : root.Array("namesByRegion"))
        table.namesByRegion.push_back({row.String("region"), row.String("name")});
    return table;
}

std::vector<std::string> NameManager::GetAllNameByRegion(const std::string& region) const {
    // The first match ends the search, so a later row for the same region is not read.
    for (const NameByRegion& row : namesByRegion)
        if (row.region == region) return TextList::SplitUnlessBlank(row.name);
    return {};
}

}  // namespace game
