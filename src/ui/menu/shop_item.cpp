/*
 * Handles taps and looks common to shop items. A tap plays its sound and press animation, then an
 * owned item calls the derived class's Choose and marks itself, while any other fades in its hint.
 * That choice reads myGot, so a derived Init has to call ShowFlags. Tween handles are kept so a
 * new animation can stop the one before it.
 */
#include "ui/menu/shop_item.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/render/text_metrics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/game_constant.h"
#include "services/sound_manager.h"

namespace game {

using namespace engine;

namespace {

// Subtracts the smaller from the larger, because a negative size_t would wrap to a huge value.
size_t Distance(size_t a, size_t b) { return a > b ? a - b : b - a; }

}  // namespace

void ShopItem::Awake() {
    canTween = true;
    // White with zero alpha is the hint's resting state, from which each fade starts.
    unlockConditionTextColor = Color{1, 1, 1, 0};
    if (itemButton) subscriptions.Add(itemButton->onClick, [this] { SelectOnClick(); });
    if (buttonGet)
        if (auto* get = buttonGet->GetComponent<Button>())
            subscriptions.Add(get->onClick, [this] { GetOnClick(); });
}

// Locked shows lock and veil; unlocked but not owned shows lock and get button; unlocked and owned
// shows none of them.
void ShopItem::ShowFlags(bool unlocked, bool got) {
    myUnlocked = unlocked;
    myGot = got;
    if (lockImage) lockImage->SetActive(!(got && unlocked));
    if (grayImage) grayImage->SetActive(!unlocked && !got);
    if (buttonGet) buttonGet->SetActive(unlocked && !got);
}

void ShopItem::SelectOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_UI_CLICK);
    PlayTap();
    if (myGot) {
        // The tab clears the other items when its choose event arrives; this item puts on its own
        // mark.
        Choose();
        ShowSelectSprite(selectedSprite);
        isSelected = true;
        return;
    }
    ShowUnlockCondition();
}

void ShopItem::MarkSelected() {
    ShowSelectSprite(selectedSprite);
    isSelected = true;
}

void ShopItem::Unselect() {
    ShowSelectSprite(unselectSprite);
    isSelected = false;
}

void ShopItem::ShowSelectSprite(const SpriteRef& sprite) {
    if (!buttonSelect) return;
    buttonSelect->sprite = sprite;
    // Follows the sprite change, so the image takes the size of the new sprite and not the old
    // one.
    buttonSelect->SetNativeSize();
}

// 0.95 over 0.2 s, then back to 1 over 0.2 s, on real time; a new tap starts over from 1.
void ShopItem::PlayTap() {
    Transform& t = transform();
    t.SetLocalScale({1, 1, 1});
    scaleTween.Kill();
    scaleTween =
        Tween::Scale(t, Vector3{TAP_SCALE, TAP_SCALE, 1}, TAP_SECONDS)
            .SetUpdate(true)
            .SetLink(gameObject())
            .OnComplete([&t, this] {
                // The handle now refers to the way back, so a tap during it can stop this tween
                // too.
                scaleTween =
                    Tween::Scale(t, Vector3{1, 1, 1}, TAP_SECONDS).SetUpdate(true).SetLink(gameObject());
            });
}

// The hint fades in over 0.5 s, stays 0.5 s and fades out over 0.5 s; taps meanwhile are ignored.
void ShopItem::ShowUnlockCondition() {
    if (!canTween || !unlockConditionText) return;
    canTween = false;
    Text& hint = *unlockConditionText;
    hint.color = unlockConditionTextColor;
    fadeTween.Kill();
    auto alpha = [&hint] { return hint.color.a; };
    auto setAlpha = [&hint](float a) { hint.color.a = a; };
    Sequence fade = Tween::NewSequence();
    fade.Append(Tween::Fade(alpha, setAlpha, 1, HINT_SECONDS));
    // Fading from 1 to 1 changes nothing and serves as the pause, making 1.5 s in all.
    fade.Append(Tween::Fade(alpha, setAlpha, 1, HINT_SECONDS));
    fade.Append(Tween::Fade(alpha, setAlpha, 0, HINT_SECONDS));
    fadeTween = fade.SetUpdate(true).SetLink(gameObject()).OnComplete([this] { canTween = true; });
}

void ShopItem::ShowName(const std::string& name) {
    if (!nameText) return;
    Text& text = *nameText;
    const RectTransform* rect = text.rectTransform();
    // The width is measured at size 36; a text without a rect counts as wide enough.
    const bool fits = !rect || TextMetrics::Width(name, NAME_SIZE, text.font()) <= rect->rect().width;
    // For "Great White Shark" the middle is 8 and the spaces at 5 and 11 are equally near. The
    // strict comparison keeps the first, giving "Great" above "White Shark".
    const size_t middle = name.size() / 2;
    size_t space = std::string::npos;
    for (size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ' && (space == std::string::npos || Distance(i, middle) < Distance(space, middle)))
            space = i;
    text.fontSize = fits ? NAME_SIZE : TWO_LINE_NAME_SIZE;
    // A long name without a space stays on one line, at the smaller size.
    text.text =
        fits || space == std::string::npos ? name : name.substr(0, space) + "\n" + name.substr(space + 1);
}

}  // namespace game
