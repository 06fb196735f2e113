/*
 * Plays out the results of a finished match and books them into the profile. Awake copies the old
 * totals and targets, Start runs SetupSkeleton, and one frame later OnInterstitialHide starts the
 * tracks and then books the match. TrackOf gives the head, boss and level tracks one common shape,
 * so the same counter and icon code drives them all. The counters and bars move the popup's own
 * copies, while the reward fields hold what the booking returned. Each finished counter reports to
 * OnCounterDone, and the last one may open the unlock popup. A doubled pass repeats this for the
 * head track alone, starting from where the first pass left it.
 */
#include "ui/match/popup_lose.h"

#include <algorithm>
#include <cmath>

#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "model/match_booking.h"
#include "model/player_pref_controller.h"
#include "model/progress_track.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"
#include "ui/match/popup_unlock_skin.h"

namespace game {

using namespace engine;

namespace {
constexpr float COUNTER_SECONDS = 2;
// Half a second longer than COUNTER_SECONDS, so when the level track runs, its counter is the last
// to finish and the one that can open the unlock popup.
constexpr float LEVEL_COUNTER_SECONDS = 2.5f;
constexpr float ICON_FLIGHT_SECONDS = 1;
constexpr float ICON_FADE_SECONDS = 1;
// Shorter than the flight, so several icons are in the air at once: a second icon leaves at 0.2 s
// while the first lands at 1 s.
constexpr float ICON_GAP_SECONDS = 0.2f;
constexpr float ICON_LANDED_SCALE = 3;
// The wait comes before each key, the first included, so three keys light at 0.7, 1.4 and 2.1 s.
constexpr float KEY_GAP_SECONDS = 0.7f;
constexpr float KEY_DIM_ALPHA = 0.4f;
constexpr float KEY_POP_SCALE = 1.35f;
constexpr float KEY_POP_SECONDS = 0.35f;
constexpr float NEXT_SKIN_SECONDS = 1;

// The label format of all three tracks: 12 of 50 gives "12/50".
std::string Progress(int current, int target) {
    return std::to_string(current) + "/" + std::to_string(target);
}

// Changes only the alpha and leaves the skeleton's other colour channels alone. A missing display,
// or one without a skeleton yet, is skipped.
void Tint(const Ref<SkeletonGraphic>& display, float alpha) {
    if (!display) return;
    if (Skeleton* skeleton = display->skeleton()) skeleton->color.a = alpha;
}

void SetActive(const Ref<SkeletonGraphic>& display, bool active) {
    if (display) display->gameObject().SetActive(active);
}
}  // namespace

// The one sum used for the head track, the first booking and the doubling, so the animation and
// the profile agree: 7 kills and 3 chest heads make 10.
int PopupLose::MatchHeads() { return MainModel::match.killInSession + MainModel::match.chestHeads; }

// The first showing sets everything up from the profile as it was before this match.
void PopupLose::Awake() {
    // These two events do not belong to this popup and can fire when it is not waiting for them,
    // so the state is checked in the handlers, not here.
    subscriptions.Add(MainController::adsDoneEvent, [this] { OnGetSkin(); });
    subscriptions.Add(GameController::x2HeadEvent, [this] { OnX2Head(); });
    SubscribeButtons();
    MainModel::gotBoost.clear();
    MainModel::playerMBonusScale = 0;
    MainModel::playTime += 1;
    // 0 puts the head track on fish, 1 on swords. Swords come up only when no next fish is left,
    // and the choice then holds for the whole life of the popup.
    randProduct = MainModel::nextFish ? 0 : 1;
    // Copies taken before BookFirstPass changes the profile; the counters start from them. With 8
    // matches counted, tempLevelPlayed is 7 and the level track runs from 7 to 8.
    tempHead = MainModel::totalHead;
    tempBossKilled = MainModel::totalBossKilled;
    tempLevelPlayed = MainModel::totalLevelPlayed - 1;  // the fish counted this match as it started
    // With neither a next fish nor a next sword the target stays 0, which later keeps
    // OnCounterDone from offering double heads.
    if (randProduct == 0)
        targetHeadAmount = MainModel::nextFish->headToUnlock;
    else if (MainModel::nextSword)
        targetHeadAmount = MainModel::nextSword->headToUnlock;
    if (MainModel::nextBossFish) targetBossAmount = MainModel::nextBossFish->headToUnlock;
    if (MainModel::nextLevelFish) targetLevelAmount = MainModel::nextLevelFish->headToUnlock;
    if (processBossSkin) processBossSkin->SetActive(MainModel::nextBossFish.has_value());
    if (processLevelSkin) processLevelSkin->SetActive(MainModel::nextLevelFish.has_value());
    playerFishType = PlayerPrefController::GetPlayerFishType();
    if (girlPointer) Destroy(*girlPointer);
}

// Called once, from Awake, so each handler is connected once. Missing buttons are skipped, which
// lets a scene leave some of them out.
void PopupLose::SubscribeButtons() {
    if (retryButton) subscriptions.Add(retryButton->onClick, [this] { RetryOnClick(); });
    if (homeButton) subscriptions.Add(homeButton->onClick, [this] { HomeOnClick(); });
    if (shopButton) subscriptions.Add(shopButton->onClick, [this] { ShopOnClick(); });
    if (x2Button) subscriptions.Add(x2Button->onClick, [this] { X2OnClick(); });
    if (popupGetSkinContainer && popupGetSkinContainer->closeButton)
        subscriptions.Add(popupGetSkinContainer->closeButton->onClick,
                          [this] { ClosePopupGetSkinOnClick(); });
    // Escape (or B) backs out: of the unlock popup to the results, of the results to the menu.
    if (popupGetSkinContainer)
        if (auto* focus = popupGetSkinContainer->GetComponent<FocusGroup>())
            subscriptions.Add(focus->backEvent, [this] { ClosePopupGetSkinOnClick(); });
    // This group sits on the popup itself, the one above on the unlock popup, so the same back
    // press means something different in each.
    if (auto* focus = GetComponent<FocusGroup>())
        subscriptions.Add(focus->backEvent, [this] { HomeOnClick(); });
}

void PopupLose::Start() {
    // The routine ends in the booking, so two of them running at once would book the match twice.
    StopCoroutine(setupSkeletonRoutine);
    setupSkeletonRoutine = StartCoroutine(SetupSkeleton());
}

// The handlers capture this popup, and some of the events outlive it; without the clearing they
// would call into a destroyed object.
void PopupLose::OnDestroy() { subscriptions.Clear(); }

// The displays show the player's fish and what each track leads to; the second-next head reward waits
// invisible until the next one is won.
Routine PopupLose::SetupSkeleton() {
    if (playerSkeleton) GameExtension::SetSkin(*playerSkeleton, std::to_string(playerFishType));
    // Follows the same choice as randProduct in Awake: fish first, swords only without a next
    // fish.
    if (MainModel::nextFish) {
        if (nextFishSkeleton)
            GameExtension::SetSkin(*nextFishSkeleton, std::to_string(ToInt(MainModel::nextFish->fishType)));
        if (nextTwoFishSkeleton && MainModel::nextTwoFish)
            GameExtension::SetSkin(*nextTwoFishSkeleton,
                                   std::to_string(ToInt(MainModel::nextTwoFish->fishType)));
    } else if (MainModel::nextSword) {
        // Builds the skin name from the sword type's number: type 3 gives "kiem_3_1".
        auto sword = [](const Sword& s) { return "kiem_" + std::to_string(ToInt(s.swordType)) + "_1"; };
        if (nextSwordSkeleton) GameExtension::SetSkin(*nextSwordSkeleton, sword(*MainModel::nextSword));
        if (nextTwoSwordSkeleton && MainModel::nextTwoSword)
            GameExtension::SetSkin(*nextTwoSwordSkeleton, sword(*MainModel::nextTwoSword));
    }
    // Unlike the head displays, the boss and level ones are switched by their own reward, because
    // those tracks can run out separately.
    SetActive(nextBossFishSkeleton, MainModel::nextBossFish.has_value());
    if (nextBossFishSkeleton && MainModel::nextBossFish)
        GameExtension::SetSkin(*nextBossFishSkeleton,
                               std::to_string(ToInt(MainModel::nextBossFish->fishType)));
    SetActive(nextLevelFishSkeleton, MainModel::nextLevelFish.has_value());
    if (nextLevelFishSkeleton && MainModel::nextLevelFish)
        GameExtension::SetSkin(*nextLevelFishSkeleton,
                               std::to_string(ToInt(MainModel::nextLevelFish->fishType)));
    // Only the pair that randProduct chose stays active; the other pair is switched off even if it
    // was left on in the scene.
    SetActive(nextFishSkeleton, randProduct == 0);
    SetActive(nextTwoFishSkeleton, randProduct == 0);
    SetActive(nextSwordSkeleton, randProduct == 1);
    SetActive(nextTwoSwordSkeleton, randProduct == 1);
    // The alpha kept here is also where the fade in ShowNextSkin starts, so the field and the two
    // displays must agree at 0.
    newSkinColor = Color{1, 1, 1, 0};
    Tint(nextTwoFishSkeleton, newSkinColor.a);
    Tint(nextTwoSwordSkeleton, newSkinColor.a);
    // The rest waits a frame, so skins and visibility are settled before the tracks move. The code
    // above reads the next rewards before the booking can change them.
    co_await NextFrame();
    OnInterstitialHide();
}

// Called by SetupSkeleton, and meant to run once per match, since it counts the win and books the
// profile. The tracks are started before the booking and need the values copied in Awake.
void PopupLose::OnInterstitialHide() {
    const bool win = MainModel::match.isWin;
    if (resultImage) {
        // The native size is taken from the sprite, so the sprite has to be set first.
        resultImage->sprite = resultSprites[win ? 0 : 1];
        resultImage->SetNativeSize();
    }
    if (retryLabel) retryLabel->text = win ? "New Game" : "Retry";
    // RetryOnClick reads this to choose where the menu opens.
    MainModel::lastGameWin = win;
    if (win) {
        // The model and the stored count get the same new value: 4 stored wins become 5 in both. A
        // loss leaves them as they are.
        const int wins = PlayerPrefController::GetWinTime();
        MainModel::winCounter = wins + 1;
        PlayerPrefController::SetWinTime(wins + 1);
        GameController::UpdateMapProcess();
    }
    ShowTexts();
    StartCoroutine(ShowKeys());
    // Stays hidden until OnCounterDone finds that the head track finished without an unlock.
    if (x2Button) x2Button->gameObject().SetActive(false);
    if (popupGetSkinContainer) popupGetSkinContainer->transform().SetSiblingIndex(0);
    const int heads = MatchHeads();
    const int bossKills = MainModel::match.bossKilledInSession;
    // What the track still needs before this match's heads are added: a target of 50 with 20
    // collected leaves 30.
    headLack = targetHeadAmount - tempHead;
    ShowUnlockEff(ConditionType::Head, heads, ProgressTrack::Icons(heads, tempHead, targetHeadAmount));
    // Tested before the booking, so the track runs toward the same reward whose target Awake
    // copied.
    if (MainModel::nextBossFish)
        ShowUnlockEff(ConditionType::Boss, bossKills,
                      ProgressTrack::Icons(bossKills, tempBossKilled, targetBossAmount));
    // A match is one step on the level track, whatever its outcome.
    if (MainModel::nextLevelFish)
        ShowUnlockEff(ConditionType::Level, 1, ProgressTrack::Icons(1, tempLevelPlayed, targetLevelAmount));
    // Has to happen before the first counter ends, 2 s from now, because OnCounterDone reads the
    // reward fields filled here.
    BookFirstPass();
}

// "Kill" counts the match's kills alone; heads from the chest show on the head track only.
void PopupLose::ShowTexts() {
    // The three progress labels start at the old totals; the counter tweens rewrite them from
    // there.
    if (highestRankText)
        highestRankText->text = "Highest rank: " + std::to_string(MainModel::match.highestRank);
    if (killedText) killedText->text = "Kill: " + std::to_string(MainModel::match.killInSession);
    if (unlockSkinText) unlockSkinText->text = Progress(tempHead, targetHeadAmount);
    if (unlockSkinBossText) unlockSkinBossText->text = Progress(tempBossKilled, targetBossAmount);
    if (unlockSkinLevelText) unlockSkinLevelText->text = Progress(tempLevelPlayed, targetLevelAmount);
}

// The profile is final at once; the animations only show it.
void PopupLose::BookFirstPass() {
    // The reward fields hold a type number, and 0 means that the track unlocked nothing.
    const MainModel::UnlockResult result =
        MatchBooking::Book(MatchHeads(), MainModel::match.bossKilledInSession);
    rewardType = result.headReward;
    rewardBossType = result.bossFish;
    rewarLevelType = result.levelFish;
}

// Holds raw pointers to scene objects, so a Track is for use at once and not to be kept across a
// wait. The counter and the routine point to members of this popup, so writing through them
// changes its state.
PopupLose::Track PopupLose::TrackOf(ConditionType kind) {
    switch (kind) {
        case ConditionType::Boss:
            return {unlockBossProcessImage.get(),
                    unlockSkinBossText.get(),
                    bossIcon.get(),
                    iconBossDestination.get(),
                    bossIconStartPos,
                    bossIconBend,
                    &tempBossKilled,
                    targetBossAmount,
                    COUNTER_SECONDS,
                    &createBossRoutine};
        case ConditionType::Level:
            return {unlockLevelProcessImage.get(),
                    unlockSkinLevelText.get(),
                    levelIcon.get(),
                    iconLevelDestination.get(),
                    levelIconStartPos,
                    levelIconBend,
                    &tempLevelPlayed,
                    targetLevelAmount,
                    LEVEL_COUNTER_SECONDS,
                    &createLevelRoutine};
        case ConditionType::Head:
        default:
            return {unlockProcessImage.get(), unlockSkinText.get(), headIcon.get(), iconHeadDestination.get(),
                    headIconStartPos,         headIconBend,         &tempHead,      targetHeadAmount,
                    COUNTER_SECONDS,          &createHeadRoutine};
    }
}

// The bar fills and the counter counts from where the track stands toward `gain` more (held at the
// target), while `amount` icons fly into the track.
void PopupLose::ShowUnlockEff(ConditionType kind, int gain, int amount) {
    const Track track = TrackOf(kind);
    // Read from the live counter and not from the profile, so a doubled pass goes on from where
    // the first one stopped.
    const int start = *track.counter;
    const int end = ProgressTrack::CounterEnd(start, gain, track.target);
    if (track.bar) {
        // The callbacks run on later frames and hold a Ref instead of the raw pointer, so they can
        // tell when the bar is gone.
        Ref<Image> bar = *track.bar;
        bar->SetFillAmount(ProgressTrack::Fill(start, track.target));
        Tween::Fill([bar] { return bar ? bar->fillAmount() : 0.0f; },
                    [bar](float v) {
                        if (bar) bar->SetFillAmount(v);
                    },
                    ProgressTrack::Fill(end, track.target), COUNTER_SECONDS)
            .SetUpdate(true)
            .SetLink(gameObject());
    }
    // Counted up once for each counter tween and down once in OnCounterDone. The tween is made
    // even without a label or a bar, since its completion is what hands over the unlock.
    ++countersRunning;
    int* counter = track.counter;
    const int target = track.target;
    Ref<Text> text = track.text ? Ref<Text>(*track.text) : Ref<Text>();
    // Moves the member itself, rounded to whole steps, so 12.6 shows as 13. The link to this game
    // object matters because the callbacks hold a plain pointer into the popup.
    Tween::To([counter] { return static_cast<float>(*counter); },
              [counter, text, target](float v) {
                  *counter = static_cast<int>(std::lround(v));
                  if (text) text->text = Progress(*counter, target);
              },
              static_cast<float>(end), track.seconds)
        .SetUpdate(true)
        .SetLink(gameObject())
        .OnComplete([this, kind] { OnCounterDone(kind); });
    // Each track has its own routine, so a doubled pass replaces only head icons still waiting to
    // launch; those already flying carry on.
    StopCoroutine(*track.iconRoutine);
    *track.iconRoutine = StartCoroutine(CreateIcons(kind, amount));
}

// Runs once per finished counter: notes the unlock, offers double heads if the head track fell
// short, then checks whether this was the last counter.
void PopupLose::OnCounterDone(ConditionType kind) {
    --countersRunning;
    // Each kind looks only at its own reward field, as filled by the latest booking.
    const bool unlocked = kind == ConditionType::Head   ? rewardType != 0
                          : kind == ConditionType::Boss ? rewardBossType != 0
                                                        : rewarLevelType != 0;
    // Keeps each kind in the list at most once, though the head counter can finish twice.
    if (unlocked && std::find(unlockSkins.begin(), unlockSkins.end(), kind) == unlockSkins.end())
        unlockSkins.push_back(kind);
    if (kind == ConditionType::Level) levelFishTweenDone = true;
    // Double heads are offered once, and only when the first pass left the head reward locked.
    // With 12 heads the label reads "+12" and the button appears; with 0 heads the button stays
    // hidden.
    if (kind == ConditionType::Head && !unlocked && !x2Head && targetHeadAmount > 0) {
        x2Head = true;
        if (bonusHeadText) bonusHeadText->text = "+" + std::to_string(MatchHeads());
        if (x2Button) x2Button->gameObject().SetActive(MatchHeads() > 0);
    }
    // Comes last, so that an unlock found by the final counter is already in the list.
    OpenUnlockPopupWhenDone();
}

// Once every counter of the pass has finished, what the pass unlocked is handed over: the first pass opens
// the popup from its last counter (the level counter when it runs, else the head or boss counter), the
// doubled pass only when it unlocked the head reward itself.
void PopupLose::OpenUnlockPopupWhenDone() {
    // With all three tracks running, head and boss end at 2 s and leave one counter; the level
    // counter brings it to 0 at 2.5 s and gets past this line.
    if (countersRunning > 0 || unlockPopupOpened) return;
    // After doubling, unlockSkins can still list a boss or level skin that was already presented,
    // so only the new head reward counts.
    const bool anything = watchAdsX2 ? rewardType != 0 : !unlockSkins.empty();
    if (anything) ShowHidePopupGetSkin(true);
}

Routine PopupLose::CreateIcons(ConditionType kind, int amount) {
    for (int i = 0; i < amount; ++i) {
        // Looked up again after each wait, because the pointers of an earlier round may no longer
        // be valid.
        const Track track = TrackOf(kind);
        LaunchIcon(track, kind == ConditionType::Head);
        co_await WaitForSecondsRealtime(ICON_GAP_SECONDS);
    }
}

// A copy of the track's icon flies along a curve into the track, then swells and fades away.
void PopupLose::LaunchIcon(const Track& track, bool withSound) {
    // A track without a template or a landing place flies no icons, but its counter still runs.
    if (!track.icon || !track.destination) return;
    Image& source = *track.icon;
    auto* parent = source.transform().parent();
    GameObject& copy = gameObject().scene().CreateGameObject(source.gameObject().name() + "Copy",
                                                             GameObject::TransformKind::Rect);
    auto& rect = static_cast<RectTransform&>(copy.transform());
    // The copy takes the template's parent, anchors, pivot and size, so the start and bend points
    // mean the same place for both.
    rect.SetParent(parent, false);
    const RectTransform& from = *source.rectTransform();
    rect.SetAnchorMin(from.anchorMin());
    rect.SetAnchorMax(from.anchorMax());
    rect.SetPivot(from.pivot());
    rect.SetSizeDelta(from.sizeDelta());
    rect.SetAnchoredPosition(track.start);
    Image& image = copy.AddComponent<Image>();
    image.sprite = source.sprite;
    image.color = source.color;
    // The copies cross the results and must not catch presses meant for the buttons.
    image.raycastTarget = false;
    if (withSound) SoundManager::PlaySound(GameConstant::AUDIO_INGAME_COLLECT_ITEM);
    // The destination may sit in another group than the icons: its place is taken in the icons' parent
    // (whose pivot their anchors sit on, so a local point there is an anchored position).
    const Vector3 landing = parent->InverseTransformPoint(track.destination->position());
    // Flight, swelling and fading end on later frames, and each callback checks this Ref before
    // touching the copy.
    Ref<GameObject> icon = copy;
    Tween::AnchorPath(rect, {track.start, track.bend, {landing.x, landing.y}}, ICON_FLIGHT_SECONDS)
        .SetEase(Ease::InCubic)
        .SetUpdate(true)
        .OnComplete([icon] {
            if (!icon) return;
            // Swelling and fading last equally long, so the copy is destroyed at three times its
            // size and fully transparent.
            Tween::Scale(icon->transform(), Vector3{ICON_LANDED_SCALE, ICON_LANDED_SCALE, 1},
                         ICON_FADE_SECONDS)
                .SetUpdate(true);
            if (Image* picture = icon->GetComponent<Image>())
                RenderTweens::Fade(*picture, 0, ICON_FADE_SECONDS).SetUpdate(true).OnComplete([icon] {
                    if (icon) Destroy(*icon);
                });
        });
}

// The keys light up one by one: held keys bright with a little pop, the others dimmed.
Routine PopupLose::ShowKeys() {
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        // Waited out even for a missing key, so the remaining keys keep their rhythm.
        co_await WaitForSecondsRealtime(KEY_GAP_SECONDS);
        const Ref<Image>& key = keys[static_cast<size_t>(i)];
        if (!key) continue;
        // Keys are filled from the left: with 2 held, keys 0 and 1 turn bright and key 2 is dimmed
        // to 0.4.
        const bool held = i < MainModel::keyTreasure;
        key->color = Color{1, 1, 1, held ? 1.0f : KEY_DIM_ALPHA};
        if (!held) continue;
        // The key jumps to its larger size first, so the tween only has to settle it back to 1.
        key->transform().SetLocalScale({KEY_POP_SCALE, KEY_POP_SCALE, 1});
        Tween::Scale(key->transform(), 1.0f, KEY_POP_SECONDS).SetEase(Ease::OutBack).SetUpdate(true);
    }
}

// The ad's reward (or the button with ads off): the match's heads once more, on top of the first pass.
void PopupLose::OnX2Head() {
    // Doubles at most once, and only after OnCounterDone made the offer. By then the head counter
    // has stopped, so tempHead is a settled starting point.
    if (watchAdsX2 || !x2Head) return;
    watchAdsX2 = true;
    const int heads = MatchHeads();
    // Worked out again from the moved counter: with a target of 50, a first pass from 10 to 25
    // leaves 25.
    headLack = targetHeadAmount - tempHead;
    const MainModel::UnlockResult result = MatchBooking::BookDoubledHeads(heads);
    rewardType = result.headReward;
    rewardBossType = 0;  // shown by the first pass already
    rewarLevelType = 0;
    // Lets the popup open a second time if it already opened for a boss or level skin.
    unlockPopupOpened = false;
    ShowUnlockEff(ConditionType::Head, heads, ProgressTrack::Icons(heads, tempHead, targetHeadAmount));
}

void PopupLose::X2OnClick() {
    // Hidden before anything else, so a second press cannot ask for a second reward.
    if (x2Button) x2Button->gameObject().SetActive(false);
    if (MainModel::hasAds)
        AdsManager::ShowVideoReward(GameConstant::REWARD_X2_HEAD);
    else
        GameController::X2Head();
}

// Ends in the same closing path as the close button.
void PopupLose::OnGetSkin() { ShowHidePopupGetSkin(false); }

void PopupLose::ClosePopupGetSkinOnClick() { ShowHidePopupGetSkin(false); }

// Opening brings the unlock popup to the front and hides the objects in tempName; closing brings
// them back and moves the head track on if its reward was won. Without an unlock popup both do
// nothing.
void PopupLose::ShowHidePopupGetSkin(bool toShow) {
    if (!popupGetSkinContainer) return;
    if (toShow) {
        // Set on opening, so a later call to OpenUnlockPopupWhenDone cannot open it again in the
        // same pass.
        unlockPopupOpened = true;
        levelFishTweenDone = true;
        popupGetSkinContainer->transform().SetAsLastSibling();
        for (const Ref<GameObject>& object : tempName)
            if (object) object->SetActive(false);
        popupGetSkinContainer->Show(randProduct, rewardType, rewardBossType, rewarLevelType);
        return;
    }
    for (const Ref<GameObject>& object : tempName)
        if (object) object->SetActive(true);
    popupGetSkinContainer->Hide();
    // Only a head reward has a successor waiting on screen; after a boss or level skin the
    // displays stay as they are.
    if (std::find(unlockSkins.begin(), unlockSkins.end(), ConditionType::Head) != unlockSkins.end())
        ShowNextSkin();
}

// The head track moves on: the second-next reward fades in where the next one stood, its counter at 0.
void PopupLose::ShowNextSkin() {
    const bool fish = randProduct == 0;
    const Ref<SkeletonGraphic> next = fish ? nextFishSkeleton : nextSwordSkeleton;
    const Ref<SkeletonGraphic> nextTwo = fish ? nextTwoFishSkeleton : nextTwoSwordSkeleton;
    // The display is already transparent from SetupSkeleton, so switching it on shows nothing
    // until the fade begins.
    SetActive(nextTwo, true);
    const int target = fish ? (MainModel::nextTwoFish ? MainModel::nextTwoFish->headToUnlock : 0)
                            : (MainModel::nextTwoSword ? MainModel::nextTwoSword->headToUnlock : 0);
    tempHead = 0;
    targetHeadAmount = target;
    if (unlockProcessImage) unlockProcessImage->SetFillAmount(0);
    if (unlockSkinText) unlockSkinText->text = "0/" + std::to_string(target);
    // One alpha drives both displays: at 0.3 the new reward shows at 0.3 and the old one at 0.7.
    Tween::To([this] { return newSkinColor.a; },
              [this, next, nextTwo](float a) {
                  newSkinColor.a = a;
                  Tint(nextTwo, a);
                  Tint(next, 1 - a);
              },
              1.0f, NEXT_SKIN_SECONDS)
        .SetUpdate(true)
        .SetLink(gameObject());
    // The distance is measured between the two fish displays even when swords are showing, so
    // without both of them the fade runs but nothing slides.
    if (!nextFishSkeleton || !nextTwoFishSkeleton) return;
    const float shift = nextTwoFishSkeleton->rectTransform()->anchoredPosition().x -
                        nextFishSkeleton->rectTransform()->anchoredPosition().x;
    // The whole row moves by the same distance: with the displays at x 100 and 300 the shift is
    // 200, and the second one ends at 100, where the first stood.
    for (const Ref<SkeletonGraphic>& display :
         {nextFishSkeleton, nextTwoFishSkeleton, nextSwordSkeleton, nextTwoSwordSkeleton}) {
        if (!display || !display->rectTransform()) continue;
        RectTransform& rect = *display->rectTransform();
        Tween::AnchorMove(rect, rect.anchoredPosition() - Vector2{shift, 0}, NEXT_SKIN_SECONDS)
            .SetUpdate(true);
    }
}

// The popup to open is written to the model before the scene loads, so the choice is in place when
// the menu starts.
void PopupLose::LeaveFor(PopupType popup) {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    MainModel::targetPopup = popup;
    SceneManager::LoadScene(menuScene);
}

void PopupLose::RetryOnClick() {
    // Matches the button's label: "Retry" after a loss goes on to matchmaking, "New Game" after a
    // win opens the menu with no popup.
    LeaveFor(MainModel::lastGameWin ? PopupType::None : PopupType::MatchMaking);
}

void PopupLose::HomeOnClick() { LeaveFor(PopupType::None); }

void PopupLose::ShopOnClick() { LeaveFor(PopupType::Shop); }

}  // namespace game
