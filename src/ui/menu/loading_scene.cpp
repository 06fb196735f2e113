/*
 * Drives the loading screen with a tween on processValue, the same number the text shows as a
 * percentage. Start sets up two independent endings, the tween's completion and the skeleton's
 * Complete event, and both call Finish. Without a skeleton the tween alone ends the screen.
 */
#include "ui/menu/loading_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "model/main_model.h"

namespace game {

using namespace engine;

namespace {
const std::string LOADING_ANIMATION = "animation";
}  // namespace

// Rounding down keeps 100 for a full value: 0.999 gives 99.
int LoadingScene::Percent(float value) {
    return static_cast<int>(std::floor(std::clamp(value, 0.0f, 1.0f) * 100));
}

int LoadingScene::NextScene() const { return MainModel::tutorialDone ? menuScene : tutorialScene; }

void LoadingScene::Start() {
    Platform::SetSleepTimeout(Platform::NEVER_SLEEP);
    Platform::SetTargetFrameRate(Platform::refreshRate());
    ShowProgress();
    // The tween's callbacks test this reference before each use, and the getter falls back to 1,
    // the tween's end value.
    Ref<LoadingScene> self = this;
    Tween::To([self] { return self ? self->processValue : 1.0f; },
              [self](float v) {
                  if (self) self->processValue = v;
              },
              1, loadDuration)
        .SetLink(gameObject())
        .OnUpdate([self] {
            if (self) self->ShowProgress();
        })
        .OnComplete([self] {
            if (self) self->Finish();
        });
    if (!loadingSkeleton || !loadingSkeleton->animationState()) return;
    loadingSkeleton->animationState()->SetAnimation(0, LOADING_ANIMATION, false);
    // The event belongs to the whole animation state, so the entry's name is checked before the
    // screen is ended.
    subscriptions.Add(loadingSkeleton->animationState()->Complete, [this](TrackEntry& entry) {
        if (entry.animationName() == LOADING_ANIMATION) Finish();
    });
}

void LoadingScene::OnDestroy() { subscriptions.Clear(); }

void LoadingScene::ShowProgress() {
    if (myProcessText) myProcessText->text = std::to_string(Percent(processValue)) + "%";
}

// Either ending opens the next scene; the later one finds the switch already asked for.
void LoadingScene::Finish() {
    if (finished) return;
    // Set before the load is requested, so a second ending returns early.
    finished = true;
    SceneManager::LoadScene(NextScene());
}

}  // namespace game
