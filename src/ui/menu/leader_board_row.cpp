/*
 * Fills one row's texts and background, and keeps the rank so that the board can tell when a
 * refill is needed.
 */
#include "ui/menu/leader_board_row.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void LeaderBoardRow::Show(int rowRank, const std::string& name, int points, bool isPlayer) {
    rank = rowRank;
    if (rankText) rankText->text = std::to_string(rowRank);
    if (nameText) nameText->text = name;
    if (pointText) pointText->text = std::to_string(points);
    if (background) background->sprite = isPlayer ? playerSprite : otherSprite;
}

}  // namespace game
