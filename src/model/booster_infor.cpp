/*
 * Turns the "boosters" array of the content into rows in file order and finds a row by its type
 * with a scan from the front.
 */
#include "model/booster_infor.h"

#include "engine/resources/json_reader.h"

namespace game {

using namespace engine;

BoosterInfor BoosterInfor::FromJson(const JsonReader& root) {
    BoosterInfor table;
    for (const JsonReader& row : root.Array("boosters"))
        table.boosters.push_back({static_cast<BoostType>(row.Int("boosterType")), row.String("description"),
                                  row.Float("boosterValue"), row.StringOr("boosterObject", "")});
    return table;
}

// The pointer leads into this table's own vector, so it holds until boosters is changed or
// destroyed.
const Infor* BoosterInfor::GetBoosterByType(BoostType type) const {
    for (const Infor& i : boosters)
        if (i.boosterType == type) return &i;
    return boosters.empty() ? nullptr : &boosters.front();
}

}  // namespace game
