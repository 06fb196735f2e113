/*
 * Runs one full-screen ad from opening to closing. Open fills in the card's fields, builds its
 * widgets and activates it; Update then counts real time, pays a rewarded ad, reveals the close
 * button and rewrites the countdown. Close hands the format and info back to the network, which
 * resumes the game and raises the closed event.
 */
#include "sdk/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay_canvas.h"
#include "engine/ui/text.h"
#include "sdk/ad_network.h"
#include "sdk/overlay_ui.h"

namespace sdk {

using namespace engine;

namespace {

constexpr Color COVER{0.02f, 0.03f, 0.06f, 0.94f};
constexpr Color CARD{0.93f, 0.94f, 0.96f, 1};
constexpr Color INK{0.1f, 0.12f, 0.16f, 1};
constexpr Color ACCENT{0.16f, 0.48f, 0.86f, 1};

}  // namespace

AdCard& AdCard::Open(AdNetwork& network, AdFormat format, AdInfo info) {
    GameObject& go = OverlayUi::Stretch(OverlayCanvas::Root(), "Ad").gameObject();
    go.SetActive(false);  // the close button and the focus come up together once it is built
    AdCard& card = go.AddComponent<AdCard>();
    card.network = network;
    card.adFormat = format;
    card.info = std::move(info);
    const AdSettings& s = network.settings();
    // Every format but Rewarded takes the interstitial length.
    card.length = format == AdFormat::Rewarded ? s.rewardedSeconds : s.interstitialSeconds;
    // Never later than the end of the countdown: with a length of 5, a setting of 3 stays 3 and a
    // setting of 10 becomes 5.
    card.closableAfter = std::min(s.closableAfter, card.length);
    card.Build();
    go.SetActive(true);
    return card;
}

void AdCard::Build() {
    GameObject& go = gameObject();
    go.AddComponent<Image>().color = COVER;  // takes every press: nothing of the game is touched behind it
    RectTransform& panel = OverlayUi::Rect(go, "Card", {0.5f, 0.5f}, {0, 0}, {900, 560});
    panel.gameObject().AddComponent<Image>().color = CARD;
    OverlayUi::Label(panel.gameObject(), "Sponsored", {0, 210}, {800, 80}, "Sponsored", 56, true, INK);
    OverlayUi::Label(
        panel.gameObject(), "Body", {0, 70}, {800, 120},
        adFormat == AdFormat::Rewarded ? "Watch to the end for your reward" : "A word from our sponsor", 36,
        false, INK);
    countdown = OverlayUi::Label(panel.gameObject(), "Countdown", {0, -40}, {800, 60}, "", 36, false, INK);
    Button& button = OverlayUi::Button(panel.gameObject(), "Close", {0, -190}, {320, 110}, "Close", ACCENT,
                                       Color::white());
    subscriptions.Add(button.onClick, [this] { Close(); });
    closeButton = button;
    button.gameObject().SetActive(closableAfter <= 0);
    FocusGroup& focus = go.AddComponent<FocusGroup>();
    focus.firstSelected = button;
    subscriptions.Add(focus.backEvent, [this] { Close(); });
}

void AdCard::Update() {
    if (!network) return;
    // Unscaled, because AdNetwork::Show suspends the game's time while the card is up.
    shown += Time::unscaledDeltaTime();
    // `paid` keeps the reward to one per card, as `shown` stays past `length` on every later
    // frame.
    if (adFormat == AdFormat::Rewarded && !paid && shown >= length) {
        paid = true;
        network->events(adFormat).rewardReceived.Raise(info);
    }
    if (closeButton && !closeButton->gameObject().activeSelf() && closable())
        closeButton->gameObject().SetActive(true);
    if (!countdown) return;
    // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the time is up.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, length - shown)));
    if (adFormat == AdFormat::Rewarded)
        countdown->text = paid ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
    else
        countdown->text = left > 0 ? "Ends in " + std::to_string(left) + " s" : "";
}

void AdCard::Close() {
    // The back event can arrive before the button shows, so the time is checked here too.
    if (!closable() || !network) return;
    // Kept in a local because the reference is cleared before the network is told.
    AdNetwork* owner = network.get();
    network = nullptr;  // closes once
    Destroy(gameObject());
    owner->OnCardClosed(adFormat, info);
}

}  // namespace sdk
