#include "engine/ui/focus_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

// Open groups, oldest first.
std::vector<Ref<FocusGroup>>& OpenGroups() {
    static std::vector<Ref<FocusGroup>> groups;
    return groups;
}

}  // namespace

FocusGroup* FocusGroup::Top() {
    auto& groups = OpenGroups();
    std::erase_if(groups, [](const Ref<FocusGroup>& g) { return !g; });
    return groups.empty() ? nullptr : groups.back().get();
}

bool FocusGroup::NavigateTop(Navigation navigation) {
    FocusGroup* top = Top();
    if (!top) return false;
    top->Navigate(navigation);
    return true;
}

// The buttons of a popup being opened wake with it, so the first focus is chosen once they are awake: at
// the group's first update, or at the first key, whichever comes first.
void FocusGroup::OnEnable() {
    if (FocusGroup* below = Top(); below && below->current) below->current->SetFocused(false);
    OpenGroups().emplace_back(this);
    choosing = true;
}

void FocusGroup::OnDisable() {
    if (current) current->SetFocused(false);
    std::erase_if(OpenGroups(), [this](const Ref<FocusGroup>& g) { return !g || g.get() == this; });
    if (FocusGroup* below = Top()) below->Focus(below->current ? below->current.get() : below->Step(0));
}

void FocusGroup::Update() {
    if (choosing) ChooseFirst();
}

void FocusGroup::ChooseFirst() {
    choosing = false;
    Focus(firstSelected && firstSelected->CanClick() ? firstSelected.get() : Step(0));
}

void FocusGroup::Focus(Button* button) {
    if (current.get() == button) {
        if (button) button->SetFocused(true);
        return;
    }
    if (current) current->SetFocused(false);
    current = button;
    if (!button) return;
    button->SetFocused(true);
    // The focus landing on an item of a scrolling list brings the item into view.
    auto* rect = dynamic_cast<RectTransform*>(&button->transform());
    if (auto* list = button->GetComponentInParent<ScrollRect>(); list && rect && list->isActiveAndEnabled())
        list->ScrollIntoView(*rect);
}

void FocusGroup::Navigate(Navigation navigation) {
    if (choosing) ChooseFirst();
    switch (navigation) {
        case Navigation::Next:
            Focus(Step(1));
            break;
        case Navigation::Previous:
            Focus(Step(-1));
            break;
        case Navigation::Up:
            Focus(Toward(0, 1));
            break;
        case Navigation::Down:
            Focus(Toward(0, -1));
            break;
        case Navigation::Left:
            Focus(Toward(-1, 0));
            break;
        case Navigation::Right:
            Focus(Toward(1, 0));
            break;
        case Navigation::Submit:
            if (current) current->Click();
            break;
        case Navigation::Cancel:
            backEvent.Raise();
            break;
    }
}

std::vector<Button*> FocusGroup::Buttons() const {
    std::vector<Button*> buttons;
    for (Button* b : gameObject().GetComponentsInChildren<Button>())
        if (b->CanClick()) buttons.push_back(b);
    return buttons;
}

// The button `by` places after the focused one, wrapping round; the first when none of them is focused.
Button* FocusGroup::Step(int by) const {
    auto buttons = Buttons();
    if (buttons.empty()) return nullptr;
    const int n = static_cast<int>(buttons.size());
    auto at = std::find(buttons.begin(), buttons.end(), current.get());
    if (at == buttons.end()) return buttons.front();
    const int index = static_cast<int>(at - buttons.begin());
    return buttons[static_cast<size_t>(((index + by) % n + n) % n)];
}

// Buttons within 45 degrees of the direction compete; the nearest wins, so rows and columns read naturally.
// At the edge the focus stays where it is.
Button* FocusGroup::Toward(float dx, float dy) const {
    if (!current) return Step(0);
    const Vector3 from = current->transform().position();
    Button* best = current.get();
    float bestDistance = std::numeric_limits<float>::max();
    for (Button* b : Buttons()) {
        if (b == current.get()) continue;
        const Vector3 to = b->transform().position();
        const float along = (to.x - from.x) * dx + (to.y - from.y) * dy;
        const float across = std::abs((to.x - from.x) * dy - (to.y - from.y) * dx);
        if (along <= 0 || across > along) continue;
        const float distance = along * along + across * across;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = b;
        }
    }
    return best;
}

}  // namespace engine
