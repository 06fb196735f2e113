/*
 * Counts real seconds while a focus group is on top and no ad shows, then submits its focused
 * button, moving the focus at most one step first.
 */
#include "sim/popup_presser.h"

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "sdk/ad_network.h"

namespace game {

using namespace engine;

void PopupPresser::Update() {
    FocusGroup* top = FocusGroup::Top();
    const sdk::AdNetwork* ads = sdk::AdNetwork::instance();
    if (!top || (ads && ads->showing())) {
        waited = 0;
        return;
    }
    waited += Time::unscaledDeltaTime();
    if (waited < reactionSeconds) return;
    waited = 0;
    if (const Button* focused = top->focused(); !focused || !focused->CanClick() || focused == pressed.get())
        top->Navigate(Navigation::Next);
    // Noted before Submit, since the press itself may move the focus.
    pressed = top->focused();
    top->Navigate(Navigation::Submit);
}

}  // namespace game
