#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/press_button.h"

namespace engine {

namespace {

bool Contains(const GameObject& object, Vector2 local) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    if (!rect) return false;
    Rect r = rect->rect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

template <class F>
void ForEachRoot(F&& f) {
    SceneManager::Current().ForEachScene([&f](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) f(*root);
    });
}

}  // namespace

Vector2 EventSystem::LocalPoint(const Canvas& canvas, const GameObject& object, Vector2 screen) {
    Vector2 world = canvas.WorldToCanvasMatrix().inverse().MultiplyPoint(canvas.ScreenToCanvasPoint(screen));
    return object.transform().worldToLocalMatrix().MultiplyPoint(world);
}

bool EventSystem::Over(const Canvas& canvas, const GameObject& object, Vector2 screen) {
    return Contains(object, LocalPoint(canvas, object, screen));
}

namespace {

// Whether a press on this object stops here: a raycast-target picture, or a control.
bool StopsPointers(const GameObject& object) {
    if (const auto* image = object.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->raycastTarget)
        return true;
    return object.GetComponent<Joystick>() || object.GetComponent<PressButton>() ||
           object.GetComponent<Button>();
}

}  // namespace

void EventSystem::Search(GameObject& object, Canvas* canvas, Vector2 screen, Hit& best) {
    if (!object.activeSelf()) return;
    if (!canvas) {
        Canvas* found = object.GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) canvas = found;
    }
    // Later in the hierarchy draws on top, so an equal canvas order replaces the earlier find.
    if (canvas && (!best.object || canvas->sortingOrder >= best.order) && StopsPointers(object) &&
        Over(*canvas, object, screen)) {
        best.object = object;
        best.canvas = canvas;
        best.order = canvas->sortingOrder;
    }
    for (int i = 0; i < object.ChildObjectCount(); ++i) Search(object.ChildObject(i), canvas, screen, best);
}

EventSystem::Hold EventSystem::ControlOf(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        GameObject& at = t->gameObject();
        Hold hold;
        if (auto* stick = at.GetComponent<Joystick>(); stick && stick->enabled()) {
            if (stick->isActiveAndEnabled()) hold.stick = stick;
            return hold;
        }
        if (auto* button = at.GetComponent<PressButton>(); button && button->enabled()) {
            if (button->isActiveAndEnabled() && button->interactable) hold.button = button;
            return hold;
        }
        if (auto* button = at.GetComponent<Button>(); button && button->enabled()) {
            if (button->CanClick()) hold.clicker = button;
            return hold;
        }
    }
    return {};
}

EventSystem::Hit EventSystem::TopAt(Vector2 screen) {
    Hit best;
    ForEachRoot([&](GameObject& root) { Search(root, nullptr, screen, best); });
    return best;
}

bool EventSystem::Covers(Vector2 screen) { return static_cast<bool>(TopAt(screen).object); }

bool EventSystem::PointerDown(int pointerId, Vector2 screen) {
    PointerUp(pointerId);  // a press never arrives twice without a lift in between; mend it if it does
    Hit best = TopAt(screen);
    if (!best.object) return false;
    Hold hold = ControlOf(*best.object);
    if (!hold.stick && !hold.button && !hold.clicker) return true;  // stopped by a picture or a dead control
    hold.pointer = pointerId;
    hold.canvas = best.canvas;
    hold.last = screen;
    holds.push_back(hold);
    if (Joystick* stick = hold.stick.get())
        stick->PointerDown(LocalPoint(*hold.canvas, stick->gameObject(), screen));
    else if (PressButton* button = hold.button.get())
        button->Press();
    else
        hold.clicker->PointerDown();
    return true;
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    Hold* hold = Find(pointerId);
    if (!hold) return;
    hold->last = screen;
    if (hold->stick && hold->canvas)
        hold->stick->PointerDrag(LocalPoint(*hold->canvas, hold->stick->gameObject(), screen));
}

void EventSystem::PointerUp(int pointerId) {
    Hold* hold = Find(pointerId);
    if (!hold) return;
    Hold lifted = *hold;
    std::erase_if(holds, [pointerId](const Hold& h) { return h.pointer == pointerId; });
    if (Joystick* stick = lifted.stick.get()) stick->PointerUp();
    if (PressButton* button = lifted.button.get()) button->Release();
    if (Button* clicker = lifted.clicker.get())
        clicker->PointerUp(lifted.canvas && Over(*lifted.canvas, clicker->gameObject(), lifted.last));
}

void EventSystem::ReleaseAll() {
    while (!holds.empty()) PointerUp(holds.back().pointer);
}

bool EventSystem::IsHeld(int pointerId) const {
    return std::any_of(holds.begin(), holds.end(),
                       [pointerId](const Hold& h) { return h.pointer == pointerId; });
}

EventSystem::Hold* EventSystem::Find(int pointerId) {
    auto found = std::find_if(holds.begin(), holds.end(),
                              [pointerId](const Hold& h) { return h.pointer == pointerId; });
    return found == holds.end() ? nullptr : &*found;
}

bool EventSystem::Held(const Joystick& stick) const {
    return std::any_of(holds.begin(), holds.end(),
                       [&stick](const Hold& h) { return h.stick.get() == &stick; });
}

void EventSystem::SetStickInput(Vector2 direction) {
    if (direction == stickInput) return;
    stickInput = direction;
    ForEachRoot([&](GameObject& root) {
        for (Joystick* stick : root.GetComponentsInChildren<Joystick>())
            if (stick->isActiveAndEnabled() && !Held(*stick)) stick->SetInput(direction.x, direction.y);
    });
}

bool EventSystem::Navigate(Navigation navigation) { return FocusGroup::NavigateTop(navigation); }

}  // namespace engine
