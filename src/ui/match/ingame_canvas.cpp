#include "ui/match/ingame_canvas.h"

#include <algorithm>
#include <cstdio>

#include "core/fish.h"
#include "core/game_controller.h"
#include "core/main_controller.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "model/main_model.h"
#include "services/ads_manager.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

namespace {
// Where the flying key appears on the HUD root before it sets off.
constexpr Vector2 KEY_START{0, -250};
constexpr float KEY_FLIGHT_SECONDS = 1;
// One pulse of the boss warning: down to half alpha and back, half a second each way.
constexpr float PULSE_HALF_SECONDS = 0.5f;
constexpr int PULSES = 3;
}  // namespace

std::string IngameCanvas::FormatTime(int seconds) {
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
    return text;
}

void IngameCanvas::Awake() {
    MainModel::match.reviveCounter = 0;
    reviveTimer = 0;
    subscriptions.Add(GameController::updateManaEvent, [this](float f) { OnManaUpdate(f); });
    subscriptions.Add(GameController::updatePlayerKillEvent, [this](int kill) { OnUpdatePlayerKill(kill); });
    subscriptions.Add(GameController::updateSessionTimeEvent,
                      [this](int remain) { OnUpdateSessionTime(remain); });
    subscriptions.Add(GameController::bossComingEvent, [this] { OnBossComing(); });
    subscriptions.Add(GameController::displayTreasureKeyEvent, [this](bool before) { OnKeyDisplay(before); });
    subscriptions.Add(GameController::tutorialStepCompleteEvent,
                      [this](int step) { OnTutorialStepComplete(step); });
    subscriptions.Add(GameController::resumeEvent, [this] { OnResume(); });
    subscriptions.Add(GameController::playerDeadEvent, [this] { OnPlayerDead(); });
    subscriptions.Add(GameController::winEvent, [this] { OnWin(); });
    subscriptions.Add(GameController::hideAdsWithoutRewardEvent,
                      [this] { CheckGetBoss(GameConstant::INTER_LOSE); });
    subscriptions.Add(GameController::maskMoveCompleteEvent,
                      [this](bool isShow, const std::string& name) { OnMaskMoveComplete(isShow, name); });
    subscriptions.Add(GameController::interstitialHideEvent, [this] { OnAdDone(); });
    subscriptions.Add(GameController::noInterAdsEvent, [this] { OnAdDone(); });
    subscriptions.Add(GameController::closeTreasureEvent, [this] {
        if (popupLose) ShowHidePopup(*popupLose, true, true);
    });
    subscriptions.Add(GameController::closeBossCollectionEvent, [this] { OnCloseBossCollection(); });
    subscriptions.Add(GameController::reviveEvent, [this] { OnPlayerRevive(); });
    subscriptions.Add(GameController::fishDeadEvent, [this](Fish& fish) { OnFishDead(fish); });
}

void IngameCanvas::Start() {
    ShowHideTopDisplayObject(MainModel::tutorialDone);
    if (bossComingImage) bossComingImage->gameObject().SetActive(false);
    if (bossComingFrame) bossComingFrame->gameObject().SetActive(false);
    if (popupBackground) tempColor = popupBackground->color;
    if (pauseButton) subscriptions.Add(pauseButton->onClick, [this] { PauseOnClick(); });
    ShowStartBoost();
    AdsManager::ShowBanner();
    if (noInternetNotice) noInternetNotice->SetActive(false);
}

// Every frame: the connection guard; a pause key (Escape, P; the window turns a pad's Start into Escape)
// opens the pause while the match may be paused (once a popup is open its own keys take over); the pause
// button follows the player's fish back from a death.
void IngameCanvas::Update() {
    GuardConnection();
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P)) PauseIfPlaying();
    RefreshPauseButton();
}

bool IngameCanvas::PopupOpen() const { return popupBackground && popupBackground->gameObject().activeSelf(); }

// A pause belongs to a match being played: not once the player's fish is down (its revive offer or the end
// of the match comes next) and not once the match is ending.
bool IngameCanvas::MatchPausable() const { return !ending && !(downedPlayer && downedPlayer->IsDead()); }

bool IngameCanvas::MayPause() const { return popupPause && !PopupOpen() && MatchPausable(); }

void IngameCanvas::PauseIfPlaying() {
    if (MayPause()) PauseOnClick();
}

// Leaving the game's window (minimised, or another window in front) pauses the match, as a phone pauses an
// app the player left; silently, as nothing was pressed.
void IngameCanvas::OnWindowLeft() {
    if (MayPause()) ShowHidePopup(*popupPause, true, false);
}

void IngameCanvas::OnApplicationPause(bool paused) {
    if (paused) OnWindowLeft();
}

void IngameCanvas::OnApplicationFocus(bool focused) {
    if (!focused) OnWindowLeft();
}

void IngameCanvas::OnFishDead(Fish& fish) {
    if (!fish.isPlayer) return;
    downedPlayer = fish;
    RefreshPauseButton();
}

// While the HUD's top objects show, the pause button shows exactly when the match may be paused.
void IngameCanvas::RefreshPauseButton() {
    if (!pauseButton || !topShown) return;
    GameObject& button = pauseButton->gameObject();
    if (button.activeSelf() != MatchPausable()) button.SetActive(MatchPausable());
}

void IngameCanvas::ShowHidePopup(GameObject& popup, bool toShow, bool stopGame) {
    if (toShow && stopGame) GameController::StopGame();
    if (popupPause && &popup != popupPause.get()) popupPause->SetActive(false);
    popup.SetActive(toShow);
    if (toShow)
        HideTopObjects();
    else
        RestoreTopObjects(true);
    if (!popupBackground) return;
    popupBackground->gameObject().SetActive(toShow);
    const bool light =
        &popup == popupRevive.get() || &popup == popupPause.get() || &popup == popupGetBoss.get();
    tempColor.a = light ? 0.5f : 1.0f;
    popupBackground->color = tempColor;
}

void IngameCanvas::PauseOnClick() {
    if (!popupPause) return;
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    ShowHidePopup(*popupPause, true, false);
}

void IngameCanvas::OnResume() {
    if (popupPause) ShowHidePopup(*popupPause, false, false);
}

void IngameCanvas::OnPlayerDead() {
    SoundManager::StopMusic();
    GameController::UpdateHighestRank();
    if (popupRevive && ReviveOffered())
        ShowHidePopup(*popupRevive, true, false);
    else
        CheckGetBoss(GameConstant::INTER_LOSE);
}

// Within the first reviveUnlimitTime seconds up to maxReviveTime revives; later only a first one.
bool IngameCanvas::ReviveOffered() const {
    if (MainModel::match.noRevive) return false;
    const int used = MainModel::match.reviveCounter;
    if (reviveTimer <= MainModel::reviveUnlimitTime) return used < MainModel::maxReviveTime;
    return used == 0;
}

// Only first place wins; surviving the clock lower down is a loss.
void IngameCanvas::OnWin() {
    GameController::UpdateHighestRank();
    MainModel::match.isWin = MainModel::match.highestRank == 1;
    SoundManager::StopMusic();
    CheckGetBoss(MainModel::match.isWin ? GameConstant::INTER_WIN : GameConstant::INTER_LOSE);
}

// Runs once a match: the chain's later events (a second death, a late ad close) find it under way.
// The end of the match also withdraws a revive offer still counting (the clock ran out during it).
// The in-match music stops here whatever ended the match (a revive ad closed unpaid restarted nothing).
void IngameCanvas::CheckGetBoss(const std::string& interAdsName) {
    if (ending) return;
    ending = true;
    SoundManager::StopMusic();
    RefreshPauseButton();
    if (popupRevive) popupRevive->SetActive(false);
    if (MainModel::match.bossJustGet > 0 && popupGetBoss) {
        bossOfferOpen = true;
        ShowHidePopup(*popupGetBoss, true, true);
        return;
    }
    MainController::ShowHideMask(true, interAdsName);
}

// The offer's views close once: a second close (a double press) would close the mask and show the
// interstitial and the end popup twice.
void IngameCanvas::OnCloseBossCollection() {
    if (!bossOfferOpen) return;
    bossOfferOpen = false;
    if (popupGetBoss) popupGetBoss->SetActive(false);
    MainController::ShowHideMask(true,
                                 MainModel::match.isWin ? GameConstant::INTER_WIN : GameConstant::INTER_LOSE);
}

void IngameCanvas::OnMaskMoveComplete(bool isShow, const std::string& adsName) {
    if (!isShow || !ending) return;
    if (!MainModel::hasAds) {
        ShowEndgamePopup();
        return;
    }
    awaitingAd = true;
    AdsManager::ShowInterstitial(adsName, [] { GameController::NoInterAds(); });
}

// An interstitial closing outside the end of a match (a developer's ad, an app-open ad) ends nothing.
void IngameCanvas::OnAdDone() {
    if (!awaitingAd) return;
    awaitingAd = false;
    ShowEndgamePopup();
}

void IngameCanvas::ShowEndgamePopup() {
    SoundManager::PlaySound(MainModel::match.isWin ? GameConstant::AUDIO_MUSIC_WIN
                                                   : GameConstant::AUDIO_MUSIC_LOSE);
    GameObject* end = MainModel::keyTreasure >= 3 && popupTreasure ? popupTreasure.get() : popupLose.get();
    if (end) ShowHidePopup(*end, true, true);
    MainController::ShowHideMask(false, "");
}

// The in-match music comes back with the fish (and only then: an offer refused or lapsed stays silent).
// The start-boost countdown keeps its own state, and the pause button waits for the fish to be back.
void IngameCanvas::OnPlayerRevive() {
    MainModel::match.reviveCounter += 1;
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_INGAME, true, true);
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_BACKGROUND, true, true);
    if (popupBackground) popupBackground->gameObject().SetActive(false);
    RestoreTopObjects(false);
}

// The freeze is held every frame (the death slow motion ends on real time and would otherwise restart the
// clock); on the way back the match gets the speed it should have now (the slow motion may have ended
// meanwhile), unless it already stood still when the network went (the end of a match). Remote values that
// switch the notice off while it shows release the match at once.
void IngameCanvas::GuardConnection() {
    bool hold = MainModel::showNoInternet && !Platform::online();
    if (hold) {
        if (!frozenOffline) scaleBeforeFreeze = Time::timeScale();
        frozenOffline = true;
        Time::SetTimeScale(0);
    } else if (frozenOffline) {
        frozenOffline = false;
        Time::SetTimeScale(scaleBeforeFreeze == 0 ? 0 : MainModel::match.currentTimeScale);
    }
    if (noInternetNotice && noInternetNotice->activeSelf() != hold) noInternetNotice->SetActive(hold);
}

void IngameCanvas::OnDestroy() { subscriptions.Clear(); }

// The first popup over the HUD remembers what showed (a revive offer replacing the pause keeps the pause's
// memory), so closing it brings back exactly that: a HUD the tutorial still hides stays hidden.
void IngameCanvas::HideTopObjects() {
    if (!hiddenByPopup) {
        hiddenByPopup = true;
        topShownBefore = topShown;
        shownBefore.clear();
        for (const Ref<GameObject>& object : topDisplayObjects)
            shownBefore.push_back(object && object->activeSelf());
    }
    ShowHideTopDisplayObject(false);
}

// What showed before the popup, less what has no business showing now (a start boost that finished, or
// any boost after a revive; the pause button while the fish is down). Without a memory, the whole HUD.
void IngameCanvas::RestoreTopObjects(bool withBoost) {
    if (!hiddenByPopup) {
        ShowHideTopDisplayObject(true);
        return;
    }
    hiddenByPopup = false;
    topShown = topShownBefore;
    for (size_t i = 0; i < topDisplayObjects.size() && i < shownBefore.size(); ++i) {
        GameObject* object = topDisplayObjects[i].get();
        if (!object) continue;
        const bool boost = object == startBoostTimer.get();
        object->SetActive(shownBefore[i] && (withBoost || !boost) && TopObjectShows(*object));
    }
}

void IngameCanvas::ShowHideTopDisplayObject(bool toShow) {
    topShown = toShow;
    for (const Ref<GameObject>& object : topDisplayObjects)
        if (object) object->SetActive(toShow && TopObjectShows(*object));
}

// The start-boost countdown comes back only while it is counting (a finished or absent boost would show as
// an empty panel when a popup closes), and the pause button only while the match may be paused.
bool IngameCanvas::TopObjectShows(const GameObject& object) const {
    if (&object == startBoostTimer.get()) return boostShowing;
    if (pauseButton && &object == &pauseButton->gameObject()) return MatchPausable();
    return true;
}

void IngameCanvas::OnManaUpdate(float fraction) {
    if (manaProcess) manaProcess->SetFillAmount(fraction);
}

void IngameCanvas::OnUpdatePlayerKill(int kill) {
    if (killCounterText) killCounterText->text = std::to_string(kill);
}

void IngameCanvas::OnUpdateSessionTime(int remainTime) {
    reviveTimer = MainModel::sessionTime - remainTime;
    if (sessionTimerText) sessionTimerText->text = FormatTime(remainTime);
}

void IngameCanvas::PulseThreeTimes(Image& image, std::function<void()> done) {
    image.gameObject().SetActive(true);
    Tween::NewSequence()
        .Append(RenderTweens::Fade(image, 0.5f, PULSE_HALF_SECONDS))
        .Append(RenderTweens::Fade(image, 1, PULSE_HALF_SECONDS))
        .SetLoops(PULSES, LoopType::Restart)
        .SetLink(image.gameObject())
        .OnComplete(std::move(done));
}

// The banner and its frame pulse together; the boss comes in when the frame's pulses end, 3 s later.
void IngameCanvas::OnBossComing() {
    if (bossComingImage) {
        Ref<Image> image = bossComingImage;
        PulseThreeTimes(*bossComingImage, [image] {
            if (image) image->gameObject().SetActive(false);
        });
    }
    if (!bossComingFrame) {
        GameController::SpawnBoss();  // no banner to wait for: the boss still comes
        return;
    }
    Ref<Image> frame = bossComingFrame;
    PulseThreeTimes(*bossComingFrame, [frame] {
        GameController::SpawnBoss();
        if (frame) frame->gameObject().SetActive(false);
    });
}

void IngameCanvas::OnKeyDisplay(bool beforeAddKey) {
    if (beforeAddKey || !keyMove) return;
    FlyKey(*keyMove);
}

void IngameCanvas::FlyKey(RectTransform& key) {
    int slot = std::clamp(MainModel::keyTreasure, 1, static_cast<int>(keys.size())) - 1;
    Transform* row = keys[0] ? keys[0]->parent() : nullptr;
    Transform* flightSpace = row ? row->parent() : nullptr;
    if (!flightSpace || !keys[static_cast<size_t>(slot)]) return;
    key.gameObject().SetActive(true);
    key.SetParent(&transform(), false);
    key.SetAnchoredPosition(KEY_START);
    key.SetParent(flightSpace, true);
    Vector2 from = key.anchoredPosition();
    Vector2 to = keys[static_cast<size_t>(slot)]->anchoredPosition();
    // A small dip backwards before the flight.
    Vector2 dip{from.x < to.x ? from.x - 10 : from.x + 10, from.y - 10};
    Ref<RectTransform> flying = key;
    Tween::AnchorPath(key, {dip, to}, KEY_FLIGHT_SECONDS).SetEase(Ease::InCubic).OnComplete([flying] {
        if (flying) flying->gameObject().SetActive(false);
        GameController::MoveKeyComplete();
    });
}

void IngameCanvas::OnTutorialStepComplete(int stepCompleted) {
    GameObject* first = topDisplayObjects.empty() ? nullptr : topDisplayObjects[0].get();
    Transform* firstChild =
        first && first->transform().childCount() > 0 ? &first->transform().GetChild(0) : nullptr;
    switch (stepCompleted) {
        case 0:
            if (first) first->SetActive(true);
            if (firstChild) firstChild->gameObject().SetActive(false);
            break;
        case 2:
            if (firstChild) firstChild->gameObject().SetActive(true);
            break;
        case 6:
            ShowHideTopDisplayObject(true);
            if (startBoostTimer) startBoostTimer->SetActive(false);
            break;
        default:
            break;
    }
}

void IngameCanvas::ShowStartBoost() {
    if (!startBoostTimer) return;
    const StartBoost* boost = nullptr;
    if (!MainModel::gotBoost.empty()) {
        int pick = Random::Range(0, static_cast<int>(MainModel::gotBoost.size()));
        boost =
            MainModel::startBoostConfig.GetBoostByType(ToInt(MainModel::gotBoost[static_cast<size_t>(pick)]));
    }
    // No start boost (or no row for it): nothing counts down.
    boostShowing = boost != nullptr;
    startBoostTimer->SetActive(boostShowing);
    if (!boost) return;
    Transform& group = startBoostTimer->transform();
    if (group.childCount() > 1)
        if (auto* icon = group.GetChild(1).gameObject().GetComponent<Image>()) {
            icon->sprite = boost->icon;
            icon->SetNativeSize();
            icon->transform().SetLocalScale({0.6f, 0.6f, 1});
        }
    StartCoroutine(ShowBoostCountdown(boost->impactTime));
}

Routine IngameCanvas::ShowBoostCountdown(float remaining) {
    while (true) {
        if (startBoostTimerText) startBoostTimerText->text = FormatTime(static_cast<int>(remaining));
        if (remaining <= 0) break;
        co_await WaitForSeconds(1);
        remaining -= 1;
    }
    HideBoostCountdown();
}

void IngameCanvas::HideBoostCountdown() {
    Ref<GameObject> group = startBoostTimer;
    auto shrink = [group, hud = Ref<IngameCanvas>(this)] {
        if (!group) return;
        Tween::Scale(group->transform(), 0, 0.5f)
            .SetDelay(0.5f)
            .SetEase(Ease::InBack)
            .OnComplete([group, hud] {
                if (hud) hud->boostShowing = false;
                if (group) group->SetActive(false);
            });
    };
    auto* text = startBoostTimerText ? startBoostTimerText->GetComponent<RectTransform>() : nullptr;
    if (!text) {
        shrink();
        return;
    }
    Vector2 end{-150, text->anchoredPosition().y};
    Tween::AnchorMove(*text, end, 0.5f).SetDelay(0.5f).OnComplete(shrink);
}

}  // namespace game
