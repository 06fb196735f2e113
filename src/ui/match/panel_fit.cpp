#include "ui/match/panel_fit.h"

#include <algorithm>

#include "engine/object/rect_transform.h"

namespace game {

using namespace engine;

void PanelFit::LateUpdate() {
    auto* panel = dynamic_cast<RectTransform*>(&transform());
    auto* parent = panel ? dynamic_cast<RectTransform*>(panel->parent()) : nullptr;
    if (!parent) return;
    const Rect room = parent->rect();
    const bool tall = tallSize.x > 0 && tallSize.y > 0 && room.height > room.width;
    if (tall != laidOutTall) UseLayout(*panel, tall);
    const Vector2 size = panel->sizeDelta();
    if (size.x <= 0 || size.y <= 0) return;
    const float scale = std::min({1.0f, (room.width - 2 * margin) / size.x,
                                  (room.height - 2 * std::max(margin, bannerStrip)) / size.y});
    if (scale > 0 && panel->localScale().x != scale) panel->SetLocalScale({scale, scale, 1});
}

// The wide layout is the one the panel was built with; it is remembered the first time the tall one is used.
void PanelFit::UseLayout(RectTransform& panel, bool tall) {
    if (tall && widePositions.empty()) {
        wideSize = panel.sizeDelta();
        for (const Placement& p : tallPlacements)
            widePositions.push_back(p.piece ? p.piece->anchoredPosition() : Vector2{});
    }
    laidOutTall = tall;
    panel.SetSizeDelta(tall ? tallSize : wideSize);
    for (size_t i = 0; i < tallPlacements.size(); ++i)
        if (const Ref<RectTransform>& piece = tallPlacements[i].piece)
            piece->SetAnchoredPosition(tall ? tallPlacements[i].tall : widePositions[i]);
}

}  // namespace game
