/*
 * Each update polls F9 and, on a press, requests an interstitial as "dev".
 */
#include "app/dev_keys.h"

#include "engine/input/input.h"
#include "services/ads_manager.h"

namespace game {

using namespace engine;

void DevKeys::Update() {
    if (Input::GetKeyDown(KeyCode::F9)) AdsManager::ShowInterstitial("dev");
}

}  // namespace game
