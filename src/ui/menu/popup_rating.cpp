/*
 * Turns a tap on a star into a painted rating, a saved review flag and, after a short pause,
 * either a close or the review flow. Each opening clears the stars and pops the panel in, so an
 * earlier rating isn't shown again. All ways out go through MainController::ClosePopup instead of
 * hiding the object directly, which keeps the popup manager's list right.
 */
#include "ui/menu/popup_rating.h"

#include "core/main_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "model/game_constant.h"
#include "model/player_pref_controller.h"
#include "services/sound_manager.h"
#include "ui/match/popup_motion.h"
#include "ui/menu/iar_manager.h"

namespace game {

using namespace engine;

namespace {
constexpr float NEXT_ACTION_DELAY = 0.5f;
// Compared with a zero-based index: the third star is index 2 and just closes, the fourth is index
// 3 and goes on to the review.
constexpr int FIRST_REVIEWED_STAR = 3;  // four stars or more lead to the review flow
}  // namespace

// Each star's button taps its own index; close (and the popup's back key) leaves without a rating.
void PopupRating::Awake() {
    // The index is captured by value, so each button keeps its own. Empty slots and stars without
    // a Button are passed over but still count, which keeps the indices in line with `m_stars`.
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (Image* star = m_stars[i].get())
            if (auto* button = star->gameObject().GetComponent<Button>())
                subscriptions.Add(button->onClick, [this, i] { StarOnclick(static_cast<int>(i)); });
    if (closeButton) subscriptions.Add(closeButton->onClick, [this] { CloseOnclick(); });
    if (auto* focus = gameObject().GetComponent<FocusGroup>())
        subscriptions.Add(focus->backEvent, [this] { CloseOnclick(); });
}

void PopupRating::OnEnable() { Init(); }

void PopupRating::Init() {
    // Without a panel the whole reset is skipped, the stars' sprites included.
    if (!m_content1) return;
    m_content1->SetActive(true);
    for (const Ref<Image>& star : m_stars)
        if (star) star->sprite = deactiveSprite;
    PopupMotion::PopIn(m_content1->transform());
}

void PopupRating::StarOnclick(int starIndex) {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    StopAllCoroutines();  // a second tap starts the countdown again
    ActiveStar(starIndex);
}

void PopupRating::ActiveStar(int index) {
    // Saved at the tap and not after the pause, so closing the popup in between doesn't lose it.
    PlayerPrefController::SetReviewComplete();
    PlayerPrefs::Save();
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (m_stars[i]) m_stars[i]->sprite = static_cast<int>(i) <= index ? activeSprite : deactiveSprite;
    // StarOnclick has stopped any earlier countdown, so tapping the second star and then quickly
    // the fifth acts on index 4 only.
    StartCoroutine(DelayNextAction(index));
}

Routine PopupRating::DelayNextAction(int index) {
    co_await WaitForSeconds(NEXT_ACTION_DELAY);
    if (index < FIRST_REVIEWED_STAR)
        MainController::ClosePopup(PopupType::RateUs);
    else
        ShowIAR();
}

void PopupRating::ShowIAR() {
    IARManager& review = IARManager::Instance();
    // The manager is a shared instance, so a callback left on it by an earlier use is dropped
    // before the review starts.
    review.m_onComplete = nullptr;
    review.StartReview();
    if (!m_content1) {
        MainController::ClosePopup(PopupType::RateUs);
        return;
    }
    Transform& panel = m_content1->transform();
    // Back to full size first, in case the opening motion has left the panel partly scaled.
    panel.SetLocalScale({1, 1, 1});
    // The close waits for the end of the motion, as closing at once would hide the panel before it
    // could be seen shrinking.
    PopupMotion::PopOut(panel, [] { MainController::ClosePopup(PopupType::RateUs); });
}

void PopupRating::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    MainController::ClosePopup(PopupType::RateUs);
}

}  // namespace game
