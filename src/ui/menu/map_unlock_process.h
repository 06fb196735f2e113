#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The menu's count of wins toward the new map: two fill bars (done and still to go), "wins/needed", and a
// button that answers once enough wins are in. The results screen announces a won match in the arena,
// where this widget is not, so it also books the unlock when it wakes in the menu with the wins already in.
class MapUnlockProcess : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 1.5f;

    engine::Ref<engine::Image> topProcess;     // what is still to go
    engine::Ref<engine::Image> bottomProcess;  // what is done
    engine::Ref<engine::Text> processText;
    engine::Ref<engine::Button> getButton;

    // 1: the share of the wins reached; any other value: the share still to go. Clamped to [0, 1]; with
    // no wins needed the map counts as reached.
    static float GetFraction(int dir);
    void OnUpdateProcess();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool Reached();
    void ShowCount();
    void BookUnlock();

    engine::Subscriptions subscriptions;
};

}  // namespace game
