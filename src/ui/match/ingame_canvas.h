#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Fish;

// The match's screen: session timer, kill counter, mana bar, start-boost countdown, the boss warning (which
// lets the boss in when it ends) and the flight of a picked-up treasure key into the key row. It talks to
// the match only through the hub. Every reference is set in the scene and may be missing.
class IngameCanvas : public engine::Component {
public:
    engine::Ref<engine::Text> sessionTimerText;
    engine::Ref<engine::Text> killCounterText;
    engine::Ref<engine::Text> startBoostTimerText;
    engine::Ref<engine::Image> manaProcess;
    // The start-boost countdown group; child 1 holds the boost's icon.
    engine::Ref<engine::GameObject> startBoostTimer;
    // What hides while a popup is open; element 0 is the group whose child 0 the tutorial reveals later.
    std::vector<engine::Ref<engine::GameObject>> topDisplayObjects;
    engine::Ref<engine::Image> bossComingImage;
    engine::Ref<engine::Image> bossComingFrame;
    // The key icon that flies into the key row, and the row's three slots.
    engine::Ref<engine::RectTransform> keyMove;
    std::array<engine::Ref<engine::RectTransform>, 3> keys;
    // The dimming layer behind every popup, and the popups of a match.
    engine::Ref<engine::Image> popupBackground;
    engine::Ref<engine::GameObject> popupRevive;
    engine::Ref<engine::GameObject> popupPause;
    engine::Ref<engine::Button> pauseButton;
    // The end of a match: the results, the treasure chest and the freed
    // boss's offer; the chest and the offer may be missing, and their steps are then skipped.
    engine::Ref<engine::GameObject> popupLose;
    engine::Ref<engine::GameObject> popupTreasure;
    engine::Ref<engine::GameObject> popupGetBoss;
    // The no-connection notice; it blocks the match while shown.
    engine::Ref<engine::GameObject> noInternetNotice;
    // Seconds played in this match.
    int reviveTimer = 0;

    // Whole seconds as two-digit minutes, a colon and two-digit seconds ("01:30"); negatives show 00:00.
    static std::string FormatTime(int seconds);
    // Shows or hides every object of topDisplayObjects.
    void ShowHideTopDisplayObject(bool toShow);
    // Presents or removes one popup over the dimmed match (with `stopGame` the match's fish go first); the
    // pause popup never stays under another one, and the HUD hides while a popup is up.
    void ShowHidePopup(engine::GameObject& popup, bool toShow, bool stopGame);
    // The pause button (and Escape or P while no popup is open).
    void PauseOnClick();
    // The pause keys (Escape): the pause button's press, while the match is being played and no popup is up.
    void PauseIfPlaying();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnResume();
    void OnPlayerDead();
    void OnWin();
    // Whether this death may still be revived: the revive rule over the match's time and revives used.
    bool ReviveOffered() const;
    // The end of a match, in order: the freed boss's offer, the mask, the interstitial, the end popup.
    void CheckGetBoss(const std::string& interAdsName);
    void OnMaskMoveComplete(bool isShow, const std::string& adsName);
    void OnAdDone();
    void ShowEndgamePopup();
    void OnCloseBossCollection();
    void OnPlayerRevive();
    bool PopupOpen() const;
    // The player's fish is alive (or not yet known dead) and the end of the match has not begun.
    bool MatchPausable() const;
    bool MayPause() const;
    void OnWindowLeft();
    void OnFishDead(Fish& fish);
    void RefreshPauseButton();
    bool TopObjectShows(const engine::GameObject& object) const;
    void HideTopObjects();
    void RestoreTopObjects(bool withBoost);
    void OnManaUpdate(float fraction);
    void OnUpdatePlayerKill(int kill);
    void OnUpdateSessionTime(int remainTime);
    void OnBossComing();
    void OnKeyDisplay(bool beforeAddKey);
    void OnTutorialStepComplete(int stepCompleted);
    void ShowStartBoost();
    engine::Routine ShowBoostCountdown(float remaining);
    // The countdown done: its text slides out, then the group shrinks away and hides.
    void HideBoostCountdown();
    // Three pulses of `image` (alpha 0.5 and back, 1 s each); `done` runs after the last.
    void PulseThreeTimes(engine::Image& image, std::function<void()> done);
    void FlyKey(engine::RectTransform& key);
    // While the game may pause for a lost connection (showNoInternet): stands the match still behind the
    // notice while the device has no network, and gives it back its speed when the network returns.
    void GuardConnection();

    // The match is frozen by the guard; it then held this time scale.
    bool frozenOffline = false;
    float scaleBeforeFreeze = 1;

    engine::Subscriptions subscriptions;
    engine::Color tempColor{0, 0, 0, 1};  // the dimmer's colour as built; its alpha is set per popup
    bool boostShowing = false;            // the start-boost countdown is on screen
    bool ending = false;                  // the end-of-match chain has begun
    bool awaitingAd = false;              // the mask is closed; the interstitial (or its absence) is awaited
    bool bossOfferOpen = false;           // the freed boss's offer is up; its close goes on with the end
    bool topShown = false;                // the top objects are meant to show (no popup, not the tutorial)
    engine::Ref<Fish> downedPlayer;       // the player's fish, once it has died in this match
    // What of topDisplayObjects showed when the popups now open came up, and whether the HUD was meant to.
    bool hiddenByPopup = false;
    bool topShownBefore = false;
    std::vector<bool> shownBefore;
};

}  // namespace game
