/*
 * Maps a template name from the content to a booster component added to the fish's object. Attach
 * looks the name up in a fixed table, runs the stored adder and labels the new component with its
 * boost type. The boost itself is applied later, when the component starts.
 */
#include "core/booster_factory.h"

#include <cstdio>
#include <functional>
#include <map>

#include "core/bonus_kill.h"
#include "core/bonus_shield.h"
#include "core/eat_more_mana.h"
#include "core/free_revive.h"
#include "core/more_base_mana.h"
#include "core/move_fast.h"
#include "core/shield_time.h"
#include "core/shuriken.h"
#include "core/unlimit_mana.h"
#include "engine/object/game_object.h"

using namespace engine;

namespace game {

namespace {

// A booster template: the class to add and the boost it stands for.
struct BoosterTemplate {
    BoostType type;
    std::function<Booster&(GameObject&)> add;
};

// Wraps the class T in a lambda, so that adders for different booster classes share one signature
// and fit in one map.
template <class T>
BoosterTemplate TemplateOf(BoostType type) {
    return {type, [](GameObject& object) -> Booster& { return object.AddComponent<T>(); }};
}

// Booster templates by the name the content gives them.
const std::map<std::string, BoosterTemplate>& Templates() {
    // Built on the first call and shared afterwards. A new booster class can be attached only once
    // it has a row here, under exactly the content's spelling, case included.
    static const std::map<std::string, BoosterTemplate> templates{
        {"MoveFast", TemplateOf<MoveFast>(BoostType::MoveFast)},
        {"UnlimitMana", TemplateOf<UnlimitMana>(BoostType::InfinityMana)},
        {"EatMoreMana", TemplateOf<EatMoreMana>(BoostType::EatMoreMana)},
        {"BonusKill", TemplateOf<BonusKill>(BoostType::BonusKill)},
        {"ShieldTime", TemplateOf<ShieldTime>(BoostType::ShieldTime)},
        {"BonusShield", TemplateOf<BonusShield>(BoostType::BonusShield)},
        {"MoreBaseMana", TemplateOf<MoreBaseMana>(BoostType::MoreBaseMana)},
        {"Shuriken", TemplateOf<Shuriken>(BoostType::Shuriken)},
        {"FreeRevive", TemplateOf<FreeRevive>(BoostType::FreeRevive)},
    };
    return templates;
}

}  // namespace

Booster* BoosterFactory::Attach(const std::string& templateName, GameObject& fishObject) {
    if (templateName.empty()) return nullptr;
    auto found = Templates().find(templateName);
    if (found == Templates().end()) {
        std::fprintf(stderr, "booster: no booster template named \"%s\"; the fish gets no boost\n",
                     templateName.c_str());
        return nullptr;
    }
    Booster& booster = found->second.add(fishObject);
    // A label only: BonusKill and EatMoreMana, for example, name their own type when they read
    // their value.
    booster.boostType = ToInt(found->second.type);
    return &booster;
}

}  // namespace game
