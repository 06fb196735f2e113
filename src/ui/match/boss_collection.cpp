/*
 * Keeps one of two views active: enabling picks it by the active scene's build index, and
 * ShowCollection later switches to the collection; a view left unset is skipped.
 */
#include "ui/match/boss_collection.h"

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"

namespace game {

using namespace engine;

void BossCollection::OnEnable() {
    const bool arena = SceneManager::GetActiveScene().buildIndex() == ARENA_SCENE;
    if (popupGetBoss) popupGetBoss->SetActive(arena);
    if (collection) collection->SetActive(!arena);
}

void BossCollection::ShowCollection() {
    if (popupGetBoss) popupGetBoss->SetActive(false);
    if (collection) collection->SetActive(true);
}

}  // namespace game
