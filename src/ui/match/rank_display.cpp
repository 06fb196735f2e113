/*
 * Reads and writes the texts of one leaderboard row, passing over those that are not set.
 */
#include "ui/match/rank_display.h"

#include "engine/ui/text.h"

using namespace engine;

namespace game {

namespace {

const std::string& Read(const Ref<Text>& text) {
    // The getters return a reference, so the fallback has to outlive the call; a plain local
    // string would leave the caller with a dangling one.
    static const std::string none;
    return text ? text->text : none;
}

}  // namespace

const std::string& RankDisplay::NameText() const { return Read(nameText); }
const std::string& RankDisplay::PointText() const { return Read(pointText); }
const std::string& RankDisplay::RankText() const { return Read(rankText); }

void RankDisplay::UpdateContent(const std::string& name, int point) {
    if (nameText) nameText->text = name;
    if (pointText) pointText->text = std::to_string(point);
}

void RankDisplay::UpdateRank(int rank) {
    if (rankText) rankText->text = std::to_string(rank);
}

}  // namespace game
