#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/fish_species.h"
#include "art/sword_look.h"
#include "engine/skeleton/skeleton_data.h"

namespace game {

// Every skeleton of the game, registered by name with engine::SkeletonDataRegistry so scenes and templates
// fetch them like any other content: "fish", "sword" (looks read from the content tables' "species" and
// "look" objects), and the props "key", "cage", "caged_boss", "chest_box", "loading", "mermaid".
class SkeletonLibrary {
public:
    // Registers every factory (again after the registry was cleared); the data is built on first use, from
    // the looks in the content tables as they are then.
    static void RegisterAll();
    // The same with looks already read (the art library reads the tables once for skeletons and drawings).
    static void RegisterAll(std::map<int, FishSpecies> species, std::map<int, SwordLook> looks);

    // The names of every skeleton it registers, fish and sword first.
    static std::vector<std::string> Names();

    // The data by name, registering first when needed; null (one stderr line) for an unknown name.
    static std::shared_ptr<const engine::SkeletonData> Get(const std::string& name);
    static std::shared_ptr<const engine::SkeletonData> Fish();
    static std::shared_ptr<const engine::SkeletonData> Sword();
};

}  // namespace game
