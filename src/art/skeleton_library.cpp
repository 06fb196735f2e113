/*
 * Connects skeleton names to the functions that build them, through SkeletonDataRegistry. Both
 * RegisterAll overloads end in RegisterFactories and differ only in where the fish and sword looks
 * come from. Lookups go through Get, which registers on demand, so callers need no set-up call
 * unless they want to supply their own looks.
 */
#include "art/skeleton_library.h"

#include "art/fish_skeleton_builder.h"
#include "art/look_tables.h"
#include "art/prop_skeletons.h"
#include "art/sword_skeleton_builder.h"
#include "engine/skeleton/skeleton_data_registry.h"

namespace game {

using namespace engine;

namespace {
struct Prop {
    const std::string& name;
    std::shared_ptr<const SkeletonData> (*build)();
};
// Both registration and Names walk this table, so a new row reaches both. Rows refer to their name
// strings without copying them, so those strings must outlive the table.
const Prop PROPS[] = {{PropSkeletons::KEY, PropSkeletons::TreasureKey},
                      {PropSkeletons::CAGE, PropSkeletons::Cage},
                      {PropSkeletons::CAGED_BOSS, PropSkeletons::CagedBoss},
                      {PropSkeletons::CHEST_BOX, PropSkeletons::ChestBox},
                      {PropSkeletons::LOADING, PropSkeletons::Loading},
                      {PropSkeletons::MERMAID, PropSkeletons::Mermaid}};

// The fish and sword skeletons from these factories, and every prop skeleton.
void RegisterFactories(SkeletonDataRegistry::Factory fish, SkeletonDataRegistry::Factory sword) {
    SkeletonDataRegistry::Register(FishSkeletonBuilder::SKELETON_NAME, std::move(fish));
    SkeletonDataRegistry::Register(SwordSkeletonBuilder::SKELETON_NAME, std::move(sword));
    for (const Prop& prop : PROPS) SkeletonDataRegistry::Register(prop.name, prop.build);
}
}  // namespace

std::vector<std::string> SkeletonLibrary::Names() {
    std::vector<std::string> names{FishSkeletonBuilder::SKELETON_NAME, SwordSkeletonBuilder::SKELETON_NAME};
    for (const Prop& prop : PROPS) names.push_back(prop.name);
    return names;
}

void SkeletonLibrary::RegisterAll() {
    // These lambdas capture nothing: the look tables are read when a factory runs, not when it is
    // registered.
    RegisterFactories([] { return FishSkeletonBuilder::Build(LookTables::Fish(), FishSpecies::ArenaBoss()); },
                      [] { return SwordSkeletonBuilder::Build(LookTables::Swords()); });
}

void SkeletonLibrary::RegisterAll(std::map<int, FishSpecies> species, std::map<int, SwordLook> looks) {
    // Here the maps move into the lambdas, so later changes to the look tables don't reach these
    // factories.
    RegisterFactories(
        [species = std::move(species)] {
            return FishSkeletonBuilder::Build(species, FishSpecies::ArenaBoss());
        },
        [looks = std::move(looks)] { return SwordSkeletonBuilder::Build(looks); });
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& name) {
    // The fish entry stands for the whole set. If looks were supplied through the other overload,
    // it is already present and they stay in use; after the registry is cleared, this falls back
    // to the look tables.
    if (!SkeletonDataRegistry::Has(FishSkeletonBuilder::SKELETON_NAME)) RegisterAll();
    return SkeletonDataRegistry::Get(name);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Fish() {
    return Get(FishSkeletonBuilder::SKELETON_NAME);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Sword() {
    return Get(SwordSkeletonBuilder::SKELETON_NAME);
}

}  // namespace game
