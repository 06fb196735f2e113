/*
 * Routes pointer, wheel, stick and key input to the UI controls. A press finds the topmost object
 * under it, climbs to the control that owns it and stores both control and canvas in a Hold under
 * the pointer's id. Later moves and the lift act on that Hold, whatever lies under the pointer by
 * then. Its references are tested again at each use, since an object may be destroyed during a
 * press. Typing goes to the input field being edited, and navigation to the focus groups.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/mask.h"
#include "engine/ui/press_button.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {

// Takes a point in the object's own space, edges included: a rectangle with x = -50 and width 100
// accepts local x from -50 to 50. An object without a RectTransform is never hit.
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

// Goes from pixels to canvas units, then back through the canvas matrix to world space. At a scale
// of 2, pixel (200, 100) is canvas point (100, 50).
Vector2 EventSystem::WorldPoint(const Canvas& canvas, Vector2 screen) {
    return canvas.WorldToCanvasMatrix().inverse().MultiplyPoint(canvas.ScreenToCanvasPoint(screen));
}

Vector2 EventSystem::LocalPoint(const Canvas& canvas, const GameObject& object, Vector2 screen) {
    return object.transform().worldToLocalMatrix().MultiplyPoint(WorldPoint(canvas, screen));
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
    // Here a control counts even when it is switched off, so a press on it does not fall through
    // to what lies behind. ControlOf decides later whether it can respond.
    return object.GetComponent<Joystick>() || object.GetComponent<PressButton>() ||
           object.GetComponent<Button>() || object.GetComponent<ScrollRect>();
}

}  // namespace

// Walks depth first, a parent before its children, with `best` carried through the whole search.
// `canvas` stays null until an enabled Canvas is met; from there down that one serves the subtree,
// and nothing above it can be hit. An inactive object cuts off its whole subtree.
void EventSystem::Search(GameObject& object, Canvas* canvas, Vector2 screen, Hit& best) {
    if (!object.activeSelf()) return;
    if (!canvas) {
        Canvas* found = object.GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled()) canvas = found;
    }
    // Later in the hierarchy draws on top, so an equal canvas order replaces the earlier find.
    if (canvas && (!best.object || canvas->sortingOrder >= best.order) && StopsPointers(object) &&
        Over(*canvas, object, screen)) {
        // With finds of order 0, 5 and 0 in turn, the one of order 5 stays. The first find is
        // taken whatever its order, so negative orders work too.
        best.object = object;
        best.canvas = canvas;
        best.order = canvas->sortingOrder;
    }
    // A mask that is on hides its subtree from pointers outside its rectangle.
    if (const auto* mask = object.GetComponent<Mask>();
        canvas && mask && mask->isActiveAndEnabled() && !Over(*canvas, object, screen))
        return;
    for (int i = 0; i < object.ChildObjectCount(); ++i) Search(object.ChildObject(i), canvas, screen, best);
}

EventSystem::Hit EventSystem::TopAt(Vector2 screen) {
    Hit best;
    ForEachRoot([&](GameObject& root) { Search(root, nullptr, screen, best); });
    return best;
}

// Lists whose component is off are passed over. The nearest one that is on settles the search: if
// it is not active the result is null, and no outer list is tried.
ScrollRect* EventSystem::ScrollOf(Transform* from) {
    for (Transform* t = from; t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->enabled())
            return scroll->isActiveAndEnabled() ? scroll : nullptr;
    return nullptr;
}

// Climbs from the object hit, so a press on a label or picture inside a button reaches the button.
// The first control that is switched on ends the climb even if it can't respond now; the Hold then
// lacks that control, and the press is not handed to one further out.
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
        if (auto* field = at.GetComponent<InputField>(); field && field->enabled()) {
            if (field->CanClick()) hold.field = field;
            return hold;
        }
        // A button inside a list also lets the list be dragged, even while the button is locked.
        if (auto* button = at.GetComponent<Button>(); button && button->enabled()) {
            if (button->CanClick()) hold.clicker = button;
            // The search starts at the parent because the button's own object has been dealt with.
            // A locked button leaves `clicker` empty, yet the list around it can still be set.
            hold.scroll = ScrollOf(t->parent());
            return hold;
        }
        if (auto* scroll = at.GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
            if (scroll->isActiveAndEnabled()) hold.scroll = scroll;
            return hold;
        }
    }
    return {};
}

// Returns whether the press landed on the UI, which is also true when no control took it and no
// Hold was stored.
bool EventSystem::PointerDown(int pointerId, Vector2 screen) {
    PointerUp(pointerId);  // a press never arrives twice without a lift in between; mend it if it does
    Hit best = TopAt(screen);
    Hold hold = best.object ? ControlOf(*best.object) : Hold{};
    // A press anywhere but on the field being edited ends its edit.
    if (InputField* edited = InputField::Editing(); edited && edited != hold.field.get())
        edited->DeactivateInputField();
    // This comes after the edit has been ended, so a press on empty space closes the field too.
    if (!best.object) return false;
    if (!hold.stick && !hold.button && !hold.clicker && !hold.field && !hold.scroll)
        return true;  // stopped by a picture or a dead control
    hold.pointer = pointerId;
    hold.canvas = best.canvas;
    hold.start = hold.last = screen;
    // Stored before the control hears of the press, so code the control runs can already find this
    // pointer or release it. The calls below use the local copy, which stays valid if `holds`
    // changes meanwhile.
    holds.push_back(hold);
    if (ScrollRect* scroll = hold.scroll.get()) scroll->StopMovement();  // a touch catches a gliding list
    if (Joystick* stick = hold.stick.get())
        stick->PointerDown(LocalPoint(*hold.canvas, stick->gameObject(), screen));
    else if (PressButton* button = hold.button.get())
        button->Press();
    else if (Button* clicker = hold.clicker.get())
        clicker->PointerDown();
    else if (InputField* field = hold.field.get())
        field->PointerPress(WorldPoint(*hold.canvas, screen));
    return true;
}

void EventSystem::DragList(Hold& hold, Vector2 screen) {
    ScrollRect* scroll = hold.scroll.get();
    RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    if (!view || !hold.canvas) return;
    if (!hold.dragging) {
        // Measured in screen pixels in a straight line from where the press began, not along the
        // path. Up to this distance the press can still become a click.
        if (Vector2::Distance(screen, hold.start) <= DRAG_THRESHOLD) return;
        hold.dragging = true;
        // Once the list moves, the button is let go without a click, and clearing `clicker` keeps
        // the later lift from reaching it.
        if (Button* clicker = hold.clicker.get()) clicker->PointerUp(false);
        hold.clicker.reset();
        // The drag begins at the point of the press, not at the current one, so the distance used
        // up by the threshold is part of the first Drag.
        scroll->BeginDrag(LocalPoint(*hold.canvas, view->gameObject(), hold.start));
    }
    scroll->Drag(LocalPoint(*hold.canvas, view->gameObject(), screen));
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    Hold* hold = Find(pointerId);
    if (!hold) return;
    // PointerUp gets no position, so the last one recorded here decides whether the lift is over
    // the button.
    hold->last = screen;
    if (hold->stick && hold->canvas)
        hold->stick->PointerDrag(LocalPoint(*hold->canvas, hold->stick->gameObject(), screen));
    if (hold->field && hold->canvas) hold->field->PointerDrag(WorldPoint(*hold->canvas, screen));
    if (hold->scroll) DragList(*hold, screen);
}

void EventSystem::PointerUp(int pointerId) {
    Hold* hold = Find(pointerId);
    if (!hold) return;
    // Copied and removed before any control is called: a click listener may press or release
    // pointers, which would leave `hold` dangling. A second lift of the same id from such a
    // listener then finds nothing.
    Hold lifted = *hold;
    std::erase_if(holds, [pointerId](const Hold& h) { return h.pointer == pointerId; });
    if (Joystick* stick = lifted.stick.get()) stick->PointerUp();
    if (PressButton* button = lifted.button.get()) button->Release();
    // If the canvas has gone, the button is still released but does not click.
    if (Button* clicker = lifted.clicker.get())
        clicker->PointerUp(lifted.canvas && Over(*lifted.canvas, clicker->gameObject(), lifted.last));
    // EndDrag is sent only if the threshold was passed, so it pairs with an earlier BeginDrag.
    if (ScrollRect* scroll = lifted.scroll.get(); scroll && lifted.dragging) scroll->EndDrag();
}

// The wheel acts on the list around the topmost object under the pointer; false means that no list
// took it.
bool EventSystem::Scroll(Vector2 screen, Vector2 notches) {
    Hit hit = TopAt(screen);
    ScrollRect* scroll = hit.object ? ScrollOf(&hit.object->transform()) : nullptr;
    if (!scroll) return false;
    scroll->Scroll(notches);
    return true;
}

void EventSystem::ReleaseAll() {
    while (!holds.empty()) PointerUp(holds.back().pointer);
}

bool EventSystem::IsHeld(int pointerId) const {
    return std::any_of(holds.begin(), holds.end(),
                       [pointerId](const Hold& h) { return h.pointer == pointerId; });
}

// The pointer leads into `holds` and is valid only until an entry is added or removed.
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
    // Sticks hear only of changes, so calling this with the same direction again costs no walk
    // through the scenes.
    if (direction == stickInput) return;
    stickInput = direction;
    ForEachRoot([&](GameObject& root) {
        // A stick held by a pointer is skipped, so this input does not override the drag.
        for (Joystick* stick : root.GetComponentsInChildren<Joystick>())
            if (stick->isActiveAndEnabled() && !Held(*stick)) stick->SetInput(direction.x, direction.y);
    });
}

bool EventSystem::Navigate(Navigation navigation) { return FocusGroup::NavigateTop(navigation); }

// Returns the field's own answer, so a key it does not use is reported as unused, whereas
// TextInput reports true whenever a field is being edited.
bool EventSystem::KeyDown(KeyCode key, bool shift, bool control) {
    InputField* edited = InputField::Editing();
    return edited && edited->KeyDown(key, shift, control);
}

bool EventSystem::TextInput(std::string_view text) {
    InputField* edited = InputField::Editing();
    if (!edited) return false;
    edited->TypeText(text);
    return true;
}

}  // namespace engine
