#include "ui/match/panel_fit.h"

#include <algorithm>

#include "engine/object/rect_transform.h"

namespace game {

using namespace engine;

void PanelFit::LateUpdate() {
    auto* panel = dynamic_cast<RectTransform*>(&transform());
    auto* parent = panel ? dynamic_cast<RectTransform*>(panel->parent()) : nullptr;
    if (!parent) return;
    const Vector2 size = panel->sizeDelta();
    const Rect room = parent->rect();
    if (size.x <= 0 || size.y <= 0) return;
    const float scale = std::min({1.0f, (room.width - 2 * margin) / size.x,
                                  (room.height - 2 * std::max(margin, bannerStrip)) / size.y});
    if (scale > 0 && panel->localScale().x != scale) panel->SetLocalScale({scale, scale, 1});
}

}  // namespace game
