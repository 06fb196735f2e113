#pragma once

#include <string>
#include <vector>

namespace engine {
class JsonReader;
}

namespace game {

// The bot names of one region, comma separated.
struct NameByRegion {
    std::string region;
    std::string name;
};

// Bot names by region (content "Name_Manager").
class NameManager {
public:
    std::vector<NameByRegion> namesByRegion;

    static NameManager FromJson(const engine::JsonReader& root);

    // The names of the first row whose region matches exactly, split at every comma (pieces untrimmed,
    // empty ones kept); empty when no row matches or its names are blank.
    std::vector<std::string> GetAllNameByRegion(const std::string& region) const;
};

}  // namespace game
