/*
 * Prepares the menu's content: a preview of the fish with its sword, and a coin offer for time
 * spent away. Start runs the offline check, which leaves the coins in MainModel::coinOffline and
 * opens a popup after a short delay. Each OnEnable starts ShowPreview, a coroutine that waits for
 * both skeletons, applies the saved skins and moves the sword to the fish's weapon point.
 */
#include "ui/menu/main_content.h"

#include <chrono>
#include <string>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/skeleton/point_attachment.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skin.h"
#include "engine/time/routine.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/offline_time.h"
#include "model/player_pref_controller.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float OFFLINE_POPUP_DELAY = 0.5f;
}  // namespace

void MainContent::Start() { CheckOfflineTime(); }

// The recorder starts with the first menu of every run, reward or not, so the next launch knows how long
// the app was away; an empty, unreadable or future moment pays nothing.
void MainContent::CheckOfflineTime() {
    // The flag is cleared at once, so coming back to the menu later in the run skips the check.
    if (!MainModel::justOpenApp) return;
    MainModel::justOpenApp = false;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(Platform::Now().time_since_epoch());
    const std::optional<std::int64_t> passed =
        OfflineTime::PassedSeconds(PlayerPrefController::GetLastOfflineTime(), now.count());
    // The comparison is strict: an absence of exactly FREE_SECONDS pays nothing.
    if (passed && *passed > OfflineTime::FREE_SECONDS) ShowOfflineReward(*passed);
    MainController::StartCheckOffline();
}

void MainContent::ShowOfflineReward(std::int64_t passedTime) {
    const int coins = OfflineTime::Coins(passedTime);
    if (coins <= 0) return;
    // The popup is opened with empty data, so the amount has to be in the model beforehand.
    MainModel::coinOffline = coins;
    StartCoroutine(DelayShowOfflineReward());
}

Routine MainContent::DelayShowOfflineReward() {
    co_await WaitForSeconds(OFFLINE_POPUP_DELAY);
    MainController::OpenPopup(PopupType::OfflineReward, {}, false);
}

void MainContent::OnEnable() {
    StartCoroutine(ShowPreview());
    AdsManager::ShowBanner();
}

// WEAPON_POINT names both the slot and the attachment in it. A missing slot or skin, or an
// attachment that is not a point, gives nullopt.
std::optional<Vector2> MainContent::WeaponPoint(Skeleton& fish, const std::string& skinName) {
    const int slot = fish.data().FindSlotIndex(WEAPON_POINT);
    auto skin = fish.data().FindSkin(skinName);
    auto attachment = skin && slot >= 0 ? skin->GetAttachment(slot, WEAPON_POINT) : nullptr;
    const auto* point = attachment ? attachment->As<PointAttachment>() : nullptr;
    if (!point) return std::nullopt;
    // The point is computed from its bone's world transform, which must be brought up to date
    // first.
    fish.UpdateWorldTransform();
    return point->ComputeWorldPosition(fish.slots()[static_cast<std::size_t>(slot)].bone());
}

Routine MainContent::ShowPreview() {
    // The skeletons may not be ready when the object is enabled, so this looks again every frame.
    while (!fishSkeleton || !swordSkeleton || !fishSkeleton->skeleton() || !swordSkeleton->skeleton())
        co_await NextFrame();
    const std::string fishSkin = std::to_string(PlayerPrefController::GetPlayerFishType());
    GameExtension::SetSkin(*fishSkeleton, fishSkin);
    // For sword type 2 the skin is WEAPON_HEADER followed by "2_1", while a fish skin is just its
    // number.
    GameExtension::SetSkin(
        *swordSkeleton,
        GameConstant::WEAPON_HEADER + std::to_string(PlayerPrefController::GetPlayerSwordType()) + "_1");
    // A fish skin without a weapon point puts the sword at (0, 0). The point is used unconverted
    // as the sword's local position, so it relies on the sword's parent sharing the fish's origin
    // and scale.
    const Vector2 point = WeaponPoint(*fishSkeleton->skeleton(), fishSkin).value_or(Vector2{});
    tempX = point.x;
    tempY = point.y;
    swordSkeleton->transform().SetLocalPosition({tempX, tempY, 0});
}

}  // namespace game
