/*
 * Measures the title, widens the banner to hold it within the panel's limits, then shrinks the
 * font for what still does not fit.
 */
#include "ui/match/title_banner.h"

#include <algorithm>

#include "engine/object/rect_transform.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/text.h"

namespace game {

using namespace engine;

void TitleBanner::Fit() {
    auto* banner = dynamic_cast<RectTransform*>(&transform());
    auto* panel = banner ? dynamic_cast<RectTransform*>(banner->parent()) : nullptr;
    if (!panel || !title) return;
    const float panelWidth = panel->rect().width;
    const float widest = std::max(std::min(maxWidth, panelWidth - 2 * rim), 2 * padding);
    // Measured at titleSize, not at the current font size, so an earlier shrink does not affect
    // the next frame's result.
    const float titleWidth = TextMetrics::Width(title->text, titleSize, title->font());
    // On a panel 800 wide the banner spans 560 to 704: a title of 600 gets 664 at full size, one
    // of 800 gets 704 and a font of 72 * 640 / 800 = 57.6.
    const float width =
        std::min(widest, std::max(std::min(panelWidth * share, maxWidth), titleWidth + 2 * padding));
    if (banner->sizeDelta().x != width) banner->SetSizeDelta({width, banner->sizeDelta().y});
    const float room = width - 2 * padding;
    const float size =
        titleWidth > room ? std::max(smallestTitleSize, titleSize * room / titleWidth) : titleSize;
    if (title->fontSize != size) title->fontSize = size;
}

}  // namespace game
