#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/canvas.h"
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

void EventSystem::Search(GameObject& object, Canvas* canvas, Vector2 screen, Hit& best) {
    if (!object.activeSelf()) return;
    if (!canvas) {
        Canvas* found = object.GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) canvas = found;
    }
    if (canvas) {
        auto* stick = object.GetComponent<Joystick>();
        auto* button = object.GetComponent<PressButton>();
        bool takesStick = stick && stick->isActiveAndEnabled();
        bool takesButton = button && button->isActiveAndEnabled() && button->interactable;
        // Later in the hierarchy draws on top, so an equal canvas order replaces the earlier find.
        if ((takesStick || takesButton) && (!best.found || canvas->sortingOrder >= best.order) &&
            Contains(object, LocalPoint(*canvas, object, screen))) {
            best.found = true;
            best.order = canvas->sortingOrder;
            best.hold = Hold{0, canvas, takesStick ? stick : nullptr, takesStick ? nullptr : button};
        }
    }
    for (int i = 0; i < object.ChildObjectCount(); ++i) Search(object.ChildObject(i), canvas, screen, best);
}

bool EventSystem::PointerDown(int pointerId, Vector2 screen) {
    PointerUp(pointerId);  // a press never arrives twice without a lift in between; mend it if it does
    Hit best;
    ForEachRoot([&](GameObject& root) { Search(root, nullptr, screen, best); });
    if (!best.found) return false;
    Hold hold = best.hold;
    hold.pointer = pointerId;
    holds.push_back(hold);
    if (Joystick* stick = hold.stick.get())
        stick->PointerDown(LocalPoint(*hold.canvas, stick->gameObject(), screen));
    else if (PressButton* button = hold.button.get())
        button->Press();
    return true;
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    Hold* hold = Find(pointerId);
    if (!hold || !hold->stick || !hold->canvas) return;
    hold->stick->PointerDrag(LocalPoint(*hold->canvas, hold->stick->gameObject(), screen));
}

void EventSystem::PointerUp(int pointerId) {
    Hold* hold = Find(pointerId);
    if (!hold) return;
    Hold lifted = *hold;
    std::erase_if(holds, [pointerId](const Hold& h) { return h.pointer == pointerId; });
    if (Joystick* stick = lifted.stick.get()) stick->PointerUp();
    if (PressButton* button = lifted.button.get()) button->Release();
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

}  // namespace engine
