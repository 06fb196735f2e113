/*
 * Presents a match's unlocked skins and swords one after another and hands them over when the ads
 * event arrives. Show stores the reward numbers, builds toShowList from the non-zero ones, dresses
 * the skeletons and starts the coroutine that pops the frames in, while LateUpdate keeps them
 * lined up. toShowList is the state they share: the layout, the presentation and the grant in
 * OnAdsDone all read it, so the rewards granted are those listed by the latest Show.
 */
#include "ui/match/popup_unlock_skin.h"

#include <string>

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/game_extension.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

namespace {
// Longer than FRAME_IN_SECONDS, so each frame has settled before the next one starts: three frames
// start at 0, 1 and 2 seconds and are full size at 0.5, 1.5 and 2.5.
constexpr float FRAME_GAP_SECONDS = 1;
constexpr float FRAME_IN_SECONDS = 0.5f;
constexpr float LIGHT_TURN_SECONDS = 2;
constexpr float HIDE_SECONDS = 0.5f;
// Behind every other child of the results.
constexpr int BEHIND = 0;

Text* FrameText(GameObject& frame) {
    Transform* text = frame.transform().Find("text");
    return text ? text->gameObject().GetComponent<Text>() : nullptr;
}

// The passive boost a fish skin grants, as the shop describes it; empty for a row without one.
std::string BoostDescription(int fishType) {
    // Two lookups: the fish's row gives its booster type, and that type gives the description. A
    // miss in either yields an empty text.
    const FishConfig* row = MainModel::fishLevelConfig.GetConfigByInt(fishType);
    if (!row) return "";
    const Infor* boost = MainModel::boosterInforConfig.GetBoosterByType(row->boosterType);
    return boost ? boost->description : "";
}
}  // namespace

// The popup's focus group takes the keys only while it shows.
void PopupUnlockSkin::SetFocus(bool on) {
    if (FocusGroup* focus = GetComponent<FocusGroup>()) focus->SetEnabled(on);
}

void PopupUnlockSkin::Awake() {
    // The popup exists from the start of the scene but waits unseen, so it must not hold the keys
    // until Show.
    SetFocus(false);
    subscriptions.Add(MainController::adsDoneEvent, [this] { OnAdsDone(); });
    if (getSkinButton) subscriptions.Add(getSkinButton->onClick, [this] { GetSkinOnClick(); });
}

void PopupUnlockSkin::OnDestroy() { subscriptions.Clear(); }

// Every frame, so the frames follow the window's shape while they show.
void PopupUnlockSkin::LateUpdate() { PlaceFrames(); }

void PopupUnlockSkin::PlaceFrames() {
    // The middle index may be a half: three frames give 1 and steps of -1, 0, 1, so x is -450, 0,
    // 450 with the default gap; two give 0.5 and x of -225 and 225.
    const float middle = static_cast<float>(toShowList.size()) / 2 - 0.5f;
    for (size_t i = 0; i < toShowList.size(); ++i) {
        auto* rect = toShowList[i] ? dynamic_cast<RectTransform*>(&toShowList[i]->transform()) : nullptr;
        auto* panel = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
        // A frame skipped here still counts in the list's size, so its place stays empty and the
        // others do not close up.
        if (!panel) continue;
        const float step = static_cast<float>(i) - middle;
        const bool tall = panel->rect().height > panel->rect().width;
        // The minus gives earlier frames the larger y: three frames on a tall panel stand at 610,
        // 70 and -470 with the defaults.
        rect->SetAnchoredPosition(tall ? tallFramesAt + Vector2{0, -step * tallFrameGap}
                                       : framesAt + Vector2{step * frameGap, 0});
    }
}

void PopupUnlockSkin::Show(int product, int head, int boss, int level) {
    // Hide leaves the popup at scale 0, so a new showing has to restore it.
    transform().SetLocalScale({1, 1, 1});
    SetFocus(true);
    if (getSkinButton) getSkinButton->interactable = true;
    randProduct = product;
    rewardType = head;
    rewardBossType = boss;
    rewarLevelType = level;
    toShowList.clear();
    if (rewardType != 0 && headFishFrame) toShowList.push_back(headFishFrame);
    if (rewardBossType != 0 && bossFishFrame) toShowList.push_back(bossFishFrame);
    if (rewarLevelType != 0 && levelFishFrame) toShowList.push_back(levelFishFrame);
    // PresentFrames activates all the listed frames together; at scale 0 each stays unseen until
    // its own turn to grow.
    for (const Ref<GameObject>& frame : {headFishFrame, bossFishFrame, levelFishFrame})
        if (frame) frame->transform().SetLocalScale({0, 0, 1});
    SetSkins();
    // An earlier showing may still be waiting between two frames, and two runs at once would
    // present frames twice.
    StopCoroutine(presenting);
    presenting = StartCoroutine(PresentFrames());
}

// The head frame holds both a fish and a sword, and randProduct picks between them. A head reward
// of 3 selects the skin "kiem_3_1" on the sword, or "3" on the fish. The description is hidden for
// a sword, since the boost text is looked up by fish type.
void PopupUnlockSkin::SetSkins() {
    const bool sword = randProduct == 1;
    if (rewardType != 0 && sword && weaponSkeleton)
        GameExtension::SetSkin(*weaponSkeleton, "kiem_" + std::to_string(rewardType) + "_1");
    if (rewardType != 0 && !sword && headFishSkeleton)
        GameExtension::SetSkin(*headFishSkeleton, std::to_string(rewardType));
    if (rewardBossType != 0 && bossFishSkeleton)
        GameExtension::SetSkin(*bossFishSkeleton, std::to_string(rewardBossType));
    if (rewarLevelType != 0 && levelFishSkeleton)
        GameExtension::SetSkin(*levelFishSkeleton, std::to_string(rewarLevelType));
    if (headFishSkeleton) headFishSkeleton->gameObject().SetActive(!sword);
    if (weaponSkeleton) weaponSkeleton->gameObject().SetActive(sword);
    if (headFishFrame)
        if (Transform* text = headFishFrame->transform().Find("text")) text->gameObject().SetActive(!sword);
}

// One frame a second, in real time.
Routine PopupUnlockSkin::PresentFrames() {
    for (const Ref<GameObject>& frame : {headFishFrame, bossFishFrame, levelFishFrame}) {
        if (!frame) continue;
        bool listed = false;
        for (const Ref<GameObject>& shown : toShowList) listed = listed || shown == frame;
        frame->SetActive(listed);
    }
    // Places the frames now that the list is new, so the first one does not start growing from an
    // old position.
    PlaceFrames();
    // The loop is suspended between frames, and a copy keeps its iteration valid if toShowList
    // changes in the meantime.
    const std::vector<Ref<GameObject>> frames = toShowList;
    for (const Ref<GameObject>& frame : frames) {
        if (!frame) continue;
        if (frame == headFishFrame) PresentFrame(*frame, rewardType, randProduct == 0);
        if (frame == bossFishFrame) PresentFrame(*frame, rewardBossType, true);
        if (frame == levelFishFrame) PresentFrame(*frame, rewarLevelType, true);
        co_await WaitForSecondsRealtime(FRAME_GAP_SECONDS);
    }
}

// The frame grows in with an overshoot, its light turns for ever (the turn of an earlier showing is killed
// first, so two never stack), and its text names the skin's boost.
void PopupUnlockSkin::PresentFrame(GameObject& frame, int type, bool describe) {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_UNLOCKED_POPUP);
    Tween::Scale(frame.transform(), 1.0f, FRAME_IN_SECONDS).SetEase(Ease::OutBack).SetUpdate(true);
    // The slot follows the frame, not its place in toShowList: a boss frame shown alone is first
    // in the list but still uses slot 1, so its earlier light tween is found and killed.
    const size_t slot = &frame == headFishFrame.get() ? 0 : &frame == bossFishFrame.get() ? 1 : 2;
    if (Transform* light = frame.transform().Find("light")) {
        lightTweens[slot].Kill();
        // A killed turn can stop at any angle. Starting from 0 makes each loop a whole turn, whose
        // end at 360 looks the same as its restart.
        light->SetLocalRotation(0);
        lightTweens[slot] = Tween::Rotate(*light, 360, LIGHT_TURN_SECONDS)
                                .SetEase(Ease::Linear)
                                .SetLoops(-1, LoopType::Restart)
                                .SetUpdate(true);
    }
    if (Text* text = FrameText(frame); text && describe) text->text = BoostDescription(type);
}

void PopupUnlockSkin::Hide() {
    // Given up before the shrink starts, so the popup does not hold the keys during that half
    // second.
    SetFocus(false);
    transform().SetLocalScale({1, 1, 1});
    // The move to the back waits for the end of the shrink; done earlier, the popup would drop
    // behind the results while still visible.
    Tween::Scale(transform(), 0.0f, HIDE_SECONDS).SetEase(Ease::InBack).SetUpdate(true).OnComplete([this] {
        transform().SetSiblingIndex(BEHIND);
    });
}

// Without ads the reward is granted at once, by the same path as a watched ad. An ad that is not ready
// leaves the button off until the popup shows again; the results' close button still leads on.
void PopupUnlockSkin::GetSkinOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    // Switched off before the ad or the grant begins, so a second press cannot ask for the same
    // reward again.
    if (getSkinButton) getSkinButton->interactable = false;
    if (MainModel::hasAds)
        AdsManager::ShowVideoReward(GameConstant::REWARD_GET_ALL_SKIN);
    else
        MainController::AdsGetAllSkinDone();
}

// Goes by the listed frames, so a reward type of 0 is never granted, and before the first Show the
// empty list grants nothing.
void PopupUnlockSkin::OnAdsDone() {
    for (const Ref<GameObject>& frame : toShowList) {
        if (frame == headFishFrame) {
            if (randProduct == 1)
                MainController::GetSword(rewardType);
            else
                MainController::GetFish(rewardType);
        }
        if (frame == bossFishFrame) MainController::GetFish(rewardBossType);
        if (frame == levelFishFrame) MainController::GetFish(rewarLevelType);
    }
}

}  // namespace game
