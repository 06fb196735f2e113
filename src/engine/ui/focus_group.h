#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/ui/navigation.h"

namespace engine {

class Button;

// Marks a popup (or any panel) whose buttons take the keyboard and gamepad focus while it is open. The
// group switched on last is on top and alone takes navigation; closing it hands the focus back to the one
// below. Opening a group focuses `firstSelected` (else its first clickable button). Escape and B raise
// `backEvent`, when something listens: the popup's back action.
class FocusGroup : public Component {
public:
    Ref<Button> firstSelected;
    Event<> backEvent;

    // The open group on top, or null when none is open (the keys then belong to the game).
    static FocusGroup* Top();
    // Acts on the top group; false when no group is open.
    static bool NavigateTop(Navigation navigation);

    void Navigate(Navigation navigation);
    Button* focused() const { return current.get(); }
    // Moves the focus to `button` (null: none), scrolling it into view when it is inside a scrolling list.
    void Focus(Button* button);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The group's clickable buttons, in hierarchy order.
    std::vector<Button*> Buttons() const;
    Button* Step(int by) const;
    // The nearest clickable button lying in `direction` from the focused one.
    Button* Toward(float dx, float dy) const;

    void ChooseFirst();

    Ref<Button> current;
    bool choosing = false;  // opened; the first focus is still to be chosen
};

}  // namespace engine
