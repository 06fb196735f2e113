/*
 * Writes the six picks of the head track to the settings store as one list of type numbers and
 * turns them back into full rows at start-up. Storing types rather than rows means that names,
 * pictures and targets come from the current content tables, so these must be loaded before Load
 * runs. Load takes the list as a whole or not at all.
 */
#include "model/head_picks.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "model/text_list.h"

namespace game {

using engine::PlayerPrefs;
using K = GameConstant;

namespace {
// The stored order: the fish picks, then the sword picks; 0 where a pick is none.
constexpr size_t PICKS = 6;

// An empty pick becomes 0, which is free to mean "none" because the fish and sword types start at
// 1.
int TypeOf(const std::optional<FishConfig>& row) { return row ? ToInt(row->fishType) : 0; }
int TypeOf(const std::optional<Sword>& row) { return row ? ToInt(row->swordType) : 0; }

// The row of a stored type: none for 0; false when no row has it.
bool FishRow(int type, std::optional<FishConfig>& row) {
    // A 0 leaves the pick untouched rather than clearing it, so the picks must already be empty
    // when Load is called.
    if (type == 0) return true;
    const FishConfig* found = MainModel::fishLevelConfig.GetConfigByInt(type);
    if (found) row = *found;
    return found != nullptr;
}

bool SwordRow(int type, std::optional<Sword>& row) {
    if (type == 0) return true;
    const Sword* found = MainModel::swordConfig.GetConfigByType(static_cast<SwordType>(type));
    if (found) row = *found;
    return found != nullptr;
}
}  // namespace

void HeadPicks::Save() {
    using M = MainModel;
    PlayerPrefs::SetString(
        K::PLAYER_PREF_HEAD_PICKS,
        TextList::EncodeInts({TypeOf(M::nextFish), TypeOf(M::nextTwoFish), TypeOf(M::fishTreasure),
                              TypeOf(M::nextSword), TypeOf(M::nextTwoSword), TypeOf(M::swordTreasure)}));
}

void HeadPicks::Load() {
    using M = MainModel;
    if (!PlayerPrefs::HasKey(K::PLAYER_PREF_HEAD_PICKS)) return;
    const std::vector<int> types = TextList::DecodeInts(PlayerPrefs::GetString(K::PLAYER_PREF_HEAD_PICKS));
    // The head track offers a fish or a sword, never both, so a list with entries 0 and 3 both set
    // is refused. The size test comes first, which keeps the indexing within the list.
    bool good = types.size() == PICKS && !(types[0] != 0 && types[3] != 0);
    // The rows go straight into the model and the chain stops at the first unknown type, so
    // earlier picks may already be set by then. ClearPicks below takes them out again.
    good = good && FishRow(types[0], M::nextFish) && FishRow(types[1], M::nextTwoFish) &&
           FishRow(types[2], M::fishTreasure) && SwordRow(types[3], M::nextSword) &&
           SwordRow(types[4], M::nextTwoSword) && SwordRow(types[5], M::swordTreasure);
    if (good) return;
    M::ClearPicks();
    std::fprintf(stderr, "profile: %s does not name the content's rows; a new offer is drawn\n",
                 K::PLAYER_PREF_HEAD_PICKS.c_str());
}

}  // namespace game
