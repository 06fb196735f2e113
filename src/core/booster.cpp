/*
 * Finds the fish at start and hands it to the subclass's Apply; a fish set earlier stays when the
 * object has none.
 */
#include "core/booster.h"

#include "core/fish.h"
#include "model/main_model.h"

namespace game {

void Booster::Start() {
    if (Fish* fish = GetComponent<Fish>()) SetFish(*fish);
    if (Fish* fish = myFish.get()) Apply(*fish);
}

void Booster::SetFish(Fish& fish) { myFish = fish; }

float Booster::BoosterValue(BoostType type) {
    const Infor* row = MainModel::boosterInforConfig.GetBoosterByType(type);
    return row ? row->boosterValue : 0;
}

}  // namespace game
