#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

// The loading screen (scene 0): keeps the screen awake, runs at the display's refresh rate, counts
// "0%".."100%" over `loadDuration` seconds while its fish swims across, and then opens the menu, or the arena
// while the tutorial is not done, on whichever of the count and the swim ends first. The model itself is
// loaded by the start-up before this scene opens, on the one path every program shares.
class LoadingScene : public engine::Component {
public:
    engine::Ref<engine::Image> myLoadingProcess;           // the bar's art; not driven here
    engine::Ref<engine::Text> myProcessText;               // set in the scene
    engine::Ref<engine::SkeletonGraphic> loadingSkeleton;  // may be missing
    float processValue = 0;
    float loadDuration = 3;
    int menuScene = 1;
    int tutorialScene = 3;

    // The progress as the text shows it: the whole percent of `value`, never above 100.
    static int Percent(float value);
    // Where the start-up goes next.
    int NextScene() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowProgress();
    void Finish();

    engine::Subscriptions subscriptions;
    bool finished = false;
};

}  // namespace game
