/*
 * Takes one chest box from closed to opened. Both ways of opening record what the box holds and
 * then play the lid; the end of that animation, or the lack of one, leads to a single handler that
 * hides the lid, shows the content and pays coins or hands a prize to the game controller.
 * Resetting makes the box ready for another round.
 */
#include "ui/menu/treasure_item.h"

#include <string>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

namespace {
const std::string IDLE = "idle";
const std::string OPEN = "open";
}  // namespace

void TreasureItem::Awake() {
    if (!cover) return;
    if (AnimationState* state = cover->animationState())
        subscriptions.Add(state->Complete, [this](TrackEntry& entry) { OnComplete(entry.animationName()); });
}

void TreasureItem::OnDestroy() { subscriptions.Clear(); }

void TreasureItem::Init() {
    isSkin = false;
    // Clearing this lets the next "open" completion be handled; while it is true the handler
    // returns early.
    contentShown = false;
    if (cover) {
        cover->gameObject().SetActive(true);
        if (AnimationState* state = cover->animationState()) state->SetAnimation(0, IDLE, true);
    }
    if (item) item->SetActive(false);
    if (button) button->interactable = true;
}

void TreasureItem::OpenSkin(bool fish, int type) {
    if (amountText) amountText->text.clear();
    skinType = type;
    isSkin = true;
    isFish = fish;
    // The grant comes before the lid moves, so it does not wait for the animation to end.
    if (fish)
        MainController::GetFish(type);
    else
        MainController::GetSword(type);
    PlayOpen();
}

void TreasureItem::Open(int value, bool coin) {
    isSkin = false;
    isCoin = coin;
    amount = value;
    // A value of 5 reads "+5"; zero or less leaves the label blank.
    if (amountText) amountText->text = value > 0 ? "+" + std::to_string(value) : "";
    PlayOpen();
}

void TreasureItem::PlayOpen() {
    if (cover)
        if (AnimationState* state = cover->animationState()) {
            state->SetAnimation(0, OPEN, false);
            return;
        }
    OnComplete(OPEN);  // no lid to animate: the content shows at once
}

// Coins are paid as the content shows; heads were counted when the box was tapped; a prize is presented
// by the chest.
void TreasureItem::OnComplete(const std::string& animationName) {
    // Completions of "idle" are ignored, and a repeated "open" must not pay the coins again.
    if (animationName != OPEN || contentShown) return;
    contentShown = true;
    if (cover) cover->gameObject().SetActive(false);
    if (item) item->SetActive(true);
    if (giftIcon) {
        giftIcon->gameObject().SetActive(!isSkin);
        giftIcon->sprite = isCoin ? coinSprite : headSprite;
    }
    if (isSkin)
        GameController::OpenChestSkin(isFish, *this);
    else if (isCoin)
        MainController::UpdateCoin(amount);
}

}  // namespace game
