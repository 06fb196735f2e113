/*
 * Refreshes the boss items each time the popup opens and points out one of them: the boss just won
 * in the arena scene, elsewhere the newest one owned. The scene test made in OnEnable also decides
 * how CloseOnClick leaves, so both paths rest on isIngame.
 */
#include "ui/match/popup_boss_collection.h"

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "model/main_model.h"
#include "ui/match/boss_collection.h"
#include "ui/match/collection_item.h"
#include "ui/match/popup_motion.h"

namespace game {

using namespace engine;

// Escape (or B) closes the collection as its button does.
void PopupBossCollection::Awake() {
    if (closeButton) subscriptions.Add(closeButton->onClick, [this] { CloseOnClick(); });
    if (auto* focus = GetComponent<FocusGroup>())
        subscriptions.Add(focus->backEvent, [this] { CloseOnClick(); });
}

// All the collection's bosses fit on one screen, so the boss just won needs no scrolling into view.
void PopupBossCollection::OnEnable() {
    isIngame = SceneManager::GetActiveScene().buildIndex() == BossCollection::ARENA_SCENE;
    // The same popup can open again, so what the last close changed is undone here: the flag, the
    // button and the scale that PopOut shrinks.
    closing = false;
    if (closeButton) closeButton->interactable = true;
    transform().SetLocalScale({1, 1, 1});
    for (const Ref<CollectionItem>& item : items)
        if (item) item->Init();
    if (isIngame)
        PlayClaimEffect();
    else
        MarkNewest();
}

void PopupBossCollection::MarkNewest() {
    if (!newMark) return;
    // Boss numbers start at 1 and items at 0: a last entry of 3 marks items[2]. An empty list
    // gives -1, which hides the mark.
    const int index = MainModel::gotBosses.empty() ? -1 : MainModel::gotBosses.back() - 1;
    const bool shown =
        index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<size_t>(index)];
    newMark->SetActive(shown);
    if (!shown) return;
    // As a child of the item, the mark lands on the item's own origin with local position zero.
    newMark->transform().SetParent(&items[static_cast<size_t>(index)]->transform(), false);
    newMark->transform().SetLocalPosition({0, 0, 0});
}

void PopupBossCollection::PlayClaimEffect() {
    // A bossJustGet of 0 gives -1, and no effect plays.
    const int index = MainModel::match.bossJustGet - 1;
    if (!claimEff || index < 0 || index >= static_cast<int>(items.size()) ||
        !items[static_cast<size_t>(index)])
        return;
    GameObject& effect = claimEff->gameObject();
    effect.SetActive(true);
    effect.transform().SetParent(&items[static_cast<size_t>(index)]->transform(), false);
    effect.transform().SetLocalPosition({0, 0, 0});
    claimEff->Play();
}

// Closes once: a second press while it shrinks away would end the match a second time.
void PopupBossCollection::CloseOnClick() {
    if (closing) return;
    closing = true;
    if (closeButton) closeButton->interactable = false;
    if (!isIngame) {
        MainController::ClosePopup(PopupType::Collection);
        return;
    }
    // The hub hears of the close from PopOut's callback, not at the press, so the end of the match
    // goes on from there.
    PopupMotion::PopOut(transform(), [] { GameController::CloseBossCollection(); });
}

}  // namespace game
