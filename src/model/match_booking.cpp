/*
 * Adds the match's counts to the profile before running the unlock rule, so the rule judges the
 * new totals.
 */
#include "model/match_booking.h"

namespace game {

MainModel::UnlockResult MatchBooking::Book(int heads, int bossKills) {
    MainModel::AddTotalHead(heads);
    MainModel::AddTotalBossKilled(bossKills);
    return MainModel::ApplyUnlockRule();
}

MainModel::UnlockResult MatchBooking::BookDoubledHeads(int heads) {
    MainModel::AddTotalHead(heads);
    return MainModel::ApplyUnlockRule();
}

}  // namespace game
