/*
 * Derives a boss number from the item's place in the hierarchy, then uses it to choose the skin
 * and to look up ownership; a click is only tracked.
 */
#include "ui/match/collection_item.h"

#include <algorithm>
#include <string>

#include "engine/object/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/tracking_manager.h"

namespace game {

using namespace engine;

void CollectionItem::Awake() {
    if (button) subscriptions.Add(button->onClick, [this] { OnClick(); });
}

void CollectionItem::Init() {
    // The first sibling is boss 1, so reordering the siblings changes which boss each shows.
    mySkinIndex = transform().GetSiblingIndex() + 1;
    if (!itemSkeleton) return;
    GameExtension::SetSkin(*itemSkeleton, std::to_string(mySkinIndex));
    const auto& owned = MainModel::gotBosses;
    // Ownership is read only here, so Init must run again to show a boss won since.
    const bool got = std::find(owned.begin(), owned.end(), mySkinIndex) != owned.end();
    if (Skeleton* skeleton = itemSkeleton->skeleton())
        skeleton->color = got ? Color::white() : Color{0, 0, 0, 1};
}

void CollectionItem::OnClick() { TrackingManager::GirlOnClick(); }

}  // namespace game
