/*
 * Runs the treasure chest. OnEnable deals one gift code per box and copies the prizes; a tap on a
 * box then draws a random code from the list, spends a key and opens the box with that gift. Key
 * changes come back through updateKeyTreasureEvent, which redraws the key icons and the two
 * buttons. A won fish or sword is placed in its box when openChestSkinEvent arrives.
 */
#include "ui/menu/popup_treasure.h"

#include <algorithm>
#include <string>

#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/menu/treasure_item.h"

namespace game {

using namespace engine;

namespace {
constexpr float POP_IN_SECONDS = 0.2f;
// Both ends can be drawn; the calls add 1 because Random::Range leaves out its upper bound.
constexpr int MIN_HEADS = 1, MAX_HEADS = 10;
constexpr int MIN_COINS = 50, MAX_COINS = 100;
constexpr Vector2 FISH_IN_BOX{0, 0};
// The sword hangs 80 units below the middle of the box.
constexpr Vector2 SWORD_IN_BOX{0, -80};
constexpr float FLOURISH_SECONDS = 0.4f;
}  // namespace

// Nine boxes give one fish, one sword and seven heads.
std::vector<int> PopupTreasure::GiftsFor(int boxes) {
    std::vector<int> codes{GIFT_FISH, GIFT_SWORD};
    while (static_cast<int>(codes.size()) < boxes) codes.push_back(GIFT_HEADS);
    // Cuts the list for a small chest: one box keeps only the fish, none leaves it empty. The max
    // stops a negative count from turning into a huge size_t.
    codes.resize(static_cast<size_t>(std::max(boxes, 0)));
    return codes;
}

void PopupTreasure::Awake() {
    subscriptions.Add(GameController::updateKeyTreasureEvent, [this](int) { OnUpdateKey(); });
    subscriptions.Add(GameController::openChestSkinEvent,
                      [this](bool isFish, TreasureItem& box) { OnOpenChestSkin(isFish, box); });
    if (backButton) subscriptions.Add(backButton->onClick, [this] { OnBackButtonClick(); });
    if (getKeyButton) subscriptions.Add(getKeyButton->onClick, [this] { GetKeyOnclick(); });
    for (const Ref<TreasureItem>& box : items)
        if (box && box->button) {
            Ref<TreasureItem> target = box;
            subscriptions.Add(box->button->onClick, [this, target] { ItemOnClick(target.get()); });
        }
}

void PopupTreasure::OnEnable() {
    // Must come before ResetUI, whose OnUpdateKey reads this list to decide whether a key ad may
    // be offered.
    gifts = GiftsFor(static_cast<int>(items.size()));
    transform().SetLocalScale({0, 0, 1});
    // Grows from nothing to full size in 0.2 s, on real time, so a paused game does not hold it
    // up.
    Tween::Scale(transform(), 1.0f, POP_IN_SECONDS).SetUpdate(true);
    // The popup keeps its own copies, so a later change in MainModel does not alter the chest
    // being opened.
    prizeFish = MainModel::fishTreasure;
    prizeSword = MainModel::swordTreasure;
    SetSkins();
    ResetUI();
    openTime = 0;
}

// The callbacks hold this popup while the controller's events are static, so they must go before
// the popup does.
void PopupTreasure::OnDestroy() { subscriptions.Clear(); }

void PopupTreasure::SetSkins() {
    if (prizeFish) {
        const std::string skin = std::to_string(ToInt(prizeFish->fishType));
        if (fishSkeleton) GameExtension::SetSkin(*fishSkeleton, skin);
        if (fishRewardSkeleton) GameExtension::SetSkin(*fishRewardSkeleton, skin);
    }
    if (prizeSword) {
        // Sword type 3 gives the skin "kiem_3_1". The displayed prize and the one that appears in
        // a box share it.
        const std::string skin = "kiem_" + std::to_string(ToInt(prizeSword->swordType)) + "_1";
        if (swordSkeleton) GameExtension::SetSkin(*swordSkeleton, skin);
        if (swordRewardSkeleton) GameExtension::SetSkin(*swordRewardSkeleton, skin);
    }
    // The reward skeletons and flourishes stay hidden until OnOpenChestSkin shows the one that was
    // won.
    for (const Ref<SkeletonGraphic>& prize : {fishRewardSkeleton, swordRewardSkeleton})
        if (prize) prize->gameObject().SetActive(false);
    for (const Ref<GameObject>& flourish : {fishClaimedAnim, swordClaimedAnim})
        if (flourish) flourish->SetActive(false);
}

void PopupTreasure::ResetUI() {
    canGetAds = true;
    if (backButton) backButton->gameObject().SetActive(false);
    OnUpdateKey();
    for (const Ref<TreasureItem>& box : items)
        if (box) box->Init();
}

// The way out shows once the keys are spent or every box is open, however many boxes the chest has.
void PopupTreasure::OnUpdateKey() {
    // With no gifts left a further key would open nothing, so the ad button goes away and
    // GetKeyOnclick ignores taps.
    canGetAds = !gifts.empty();
    const int held = MainModel::keyTreasure;
    const bool allOpen = openTime >= static_cast<int>(items.size());
    if (backButton) backButton->gameObject().SetActive(held <= 0 || allOpen);
    if (getKeyButton) getKeyButton->gameObject().SetActive(held <= 0 && canGetAds);
    // With two keys held, icons 0 and 1 show and the rest hide; keys beyond the number of icons
    // are not drawn.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->gameObject().SetActive(static_cast<int>(i) < held);
}

void PopupTreasure::ItemOnClick(TreasureItem* box) {
    if (!box) return;
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    // A tap without a key stops before the button is disabled, so the box can still be opened once
    // a key comes.
    if (MainModel::keyTreasure < 1 || gifts.empty()) return;
    if (box->button) {
        if (!box->button->interactable) return;  // a box opens once
        box->button->interactable = false;
    }
    const size_t drawn = static_cast<size_t>(Random::Range(0, static_cast<int>(gifts.size())));
    const int code = gifts[drawn];
    // Taking the code out of the list keeps the fish and the sword from being drawn twice in one
    // chest.
    gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(drawn));
    // The count and the list are brought up to date before the key is spent, so an OnUpdateKey set
    // off by the key change already sees this box as open.
    openTime += 1;
    GameController::UpdateKeyTreasure(-1);
    // A fish or sword code whose prize is missing falls through to heads, so the spent key still
    // gives something.
    if (code == GIFT_FISH && prizeFish)
        box->OpenSkin(true, ToInt(prizeFish->fishType));
    else if (code == GIFT_SWORD && prizeSword)
        box->OpenSkin(false, ToInt(prizeSword->swordType));
    else if (code == GIFT_COINS)
        OpenCoin(*box);
    else
        OpenHead(*box);
}

// Heads from the chest are booked with the match's heads by the results; the match's kills stay its own.
void PopupTreasure::OpenHead(TreasureItem& box) {
    // Range(1, 11) gives 1 to 10 heads.
    const int heads = Random::Range(MIN_HEADS, MAX_HEADS + 1);
    MainModel::match.chestHeads += heads;
    box.Open(heads, false);
}

void PopupTreasure::OpenCoin(TreasureItem& box) { box.Open(Random::Range(MIN_COINS, MAX_COINS + 1), true); }

void PopupTreasure::GetKeyOnclick() {
    if (!canGetAds) return;
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    // No key is added here; the request only names the reward to be given for the ad.
    AdsManager::ShowVideoReward(GameConstant::REWARD_GET_KEY_TREASURE);
}

void PopupTreasure::OnBackButtonClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    gameObject().SetActive(false);
    // Set before CloseTreasure, so whatever that call runs can already read it.
    MainModel::match.fromTreasure = true;
    GameController::CloseTreasure();
}

// The won prize appears inside its box with the claim sound and a flourish.
void PopupTreasure::OnOpenChestSkin(bool isFish, TreasureItem& box) {
    const Ref<SkeletonGraphic>& prize = isFish ? fishRewardSkeleton : swordRewardSkeleton;
    if (!prize || !prize->rectTransform()) return;
    prize->gameObject().SetActive(true);
    RectTransform& rect = *prize->rectTransform();
    rect.SetParent(&box.transform(), false);
    // With both anchors at the middle of the box, the position below is an offset from its centre.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition(isFish ? FISH_IN_BOX : SWORD_IN_BOX);
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLAIM);
    Claimed(isFish ? fishClaimedAnim.get() : swordClaimedAnim.get());
}

void PopupTreasure::Claimed(GameObject* flourish) {
    if (!flourish) return;
    flourish->SetActive(true);
    flourish->transform().SetLocalScale({0.2f, 0.2f, 1});
    // OutBack overshoots full size before settling on it, so the flourish springs out from a fifth
    // of its size.
    Tween::Scale(flourish->transform(), 1.0f, FLOURISH_SECONDS).SetEase(Ease::OutBack).SetUpdate(true);
}

}  // namespace game
