#include "ui/match/panel_fit.h"

#include "engine/object/rect_transform.h"

namespace game {

using namespace engine;

// The layout is chosen as the popup opens too, so that what lays itself out by the panel's size (its title
// banner) finds the right one in the popup's first frame.
void PanelFit::OnEnable() { ChooseLayout(); }

void PanelFit::LateUpdate() {
    ChooseLayout();
    FitToCanvas::LateUpdate();
}

void PanelFit::ChooseLayout() {
    auto* panel = dynamic_cast<RectTransform*>(&transform());
    RectTransform* parent = Room();
    if (!panel || !parent) return;
    const Rect room = parent->rect();
    const bool tall = tallSize.x > 0 && tallSize.y > 0 && room.height > room.width;
    if (tall != laidOutTall) UseLayout(*panel, tall);
}

// The wide layout is the one the panel was built with; it is remembered the first time the tall one is used.
void PanelFit::UseLayout(RectTransform& panel, bool tall) {
    if (tall && widePieces.empty()) {
        wideSize = panel.sizeDelta();
        for (const Placement& p : tallPlacements)
            widePieces.push_back(p.piece ? Wide{p.piece->anchoredPosition(), p.piece->sizeDelta()} : Wide{});
    }
    laidOutTall = tall;
    panel.SetSizeDelta(tall ? tallSize : wideSize);
    for (size_t i = 0; i < tallPlacements.size(); ++i) {
        const Placement& p = tallPlacements[i];
        if (!p.piece) continue;
        p.piece->SetAnchoredPosition(tall ? p.tall : widePieces[i].position);
        if (p.tallSize.x > 0 && p.tallSize.y > 0)
            p.piece->SetSizeDelta(tall ? p.tallSize : widePieces[i].size);
    }
}

}  // namespace game
