/*
 * Assembles the offline reward popup from the shared panel, label, picture and button helpers,
 * then hands the pieces that change or react at run time to PopupOfflineReward through its fields.
 * PopupOfflineReward sits on the covering root and PanelFit on the panel inside it. Build returns
 * the root, still inactive as Panel left it.
 */
#include "scenes/offline_reward_popup_builder.h"

#include "art/ui_palette.h"
#include "core/coin_particle.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/text.h"
#include "scenes/popup_builder.h"
#include "scenes/prefabs/coin_particle_template.h"
#include "scenes/ui_builder.h"
#include "ui/match/panel_fit.h"
#include "ui/menu/popup_offline_reward.h"

namespace game {

using namespace engine;
using Align = Text::Alignment;
using Kind = PopupBuilder::Kind;

namespace {
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 COIN_SIZE{120, 120};
}  // namespace

GameObject& OfflineRewardPopupBuilder::Build(Scene& scene, RectTransform& canvas) {
    RectTransform& panel =
        PopupBuilder::Panel(scene, "PopupOfflineReward", canvas, {1100, 700}, "Welcome back!");
    panel.gameObject().AddComponent<PanelFit>();  // shrinks to fit an upright phone
    GameObject& root = panel.parent()->gameObject();
    PopupOfflineReward& popup = root.AddComponent<PopupOfflineReward>();
    UiBuilder::Label(scene, "Away", panel, CENTRE, {0, 170}, {980, 100}, 36, Align::MiddleCenter,
                     UiPalette::TEXT)
        .text = "Your fish kept hunting while you were away";
    // The coin spans x -190 to -70 and the amount's box, 320 wide around 90, starts at -70, so the
    // left-aligned number begins right at the coin's edge.
    UiBuilder::Picture(scene, "Coin", panel, CENTRE, {-130, 20}, COIN_SIZE, "coin").raycastTarget = false;
    popup.coinText = UiBuilder::Label(scene, "Coins", panel, CENTRE, {90, 20}, {320, 110}, 64,
                                      Align::MiddleLeft, UiPalette::GOLD, true);
    popup.claimBtt =
        PopupBuilder::TextButton(scene, "Claim", panel, "Claim", Kind::Secondary, BOTTOM, {-230, 110});
    popup.x2Btt = PopupBuilder::TextButton(scene, "ClaimX2", panel, "Claim x2", Kind::Primary, BOTTOM,
                                           {230, 110}, true);
    // The prefab is run at once with default values. Its object gets no parent here, so it is not
    // a child of the popup and does not follow the root's active state.
    popup.coinEffect = *CoinParticleTemplate({})(scene).GetComponent<CoinParticle>();
    root.GetComponent<FocusGroup>()->firstSelected = popup.x2Btt;
    return root;
}

}  // namespace game
