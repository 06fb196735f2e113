#pragma once

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/canvas.h"
#include "model/main_model.h"
#include "support/engine_fixture.h"
#include "support/game_boot.h"

namespace test {

// The game booted headless on a first-run profile, on an empty stage scene with a UI canvas, where a
// test builds a menu popup with the game's own builder. The model's switches a test may change are put
// back afterwards.
class MenuPopupTest : public EngineTest {
protected:
    static constexpr int STAGE = 40;

    MenuPopupTest() {
        game::GameStart::Boot(HeadlessStart(21));
        engine::SceneManager::Register(STAGE, "Stage", [](engine::Scene&) {});
        eng->sceneManager.LoadSceneNow(STAGE);
        engine::GameObject& root =
            scene().CreateGameObject("Canvas", engine::GameObject::TransformKind::Rect);
        root.AddComponent<engine::Canvas>();
        canvas = static_cast<engine::RectTransform*>(&root.transform());
        canvas->SetSizeDelta(engine::Canvas::REFERENCE_RESOLUTION);
        canvas->SetAnchoredPosition(engine::Canvas::REFERENCE_RESOLUTION * 0.5f);
    }
    ~MenuPopupTest() override {
        game::MainModel::aspectRatio = aspect;
        game::MainModel::playTime = playTime;
        game::MainModel::minigameDuration = minigameDuration;
        game::MainModel::hasAds = hasAds;
        game::MainModel::fakePlayers.clear();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::RectTransform* canvas = nullptr;

private:
    float aspect = game::MainModel::aspectRatio;
    int playTime = game::MainModel::playTime;
    std::int64_t minigameDuration = game::MainModel::minigameDuration;
    bool hasAds = game::MainModel::hasAds;
};

}  // namespace test
