/*
 * Checks that the overlay root is made once per engine, sorts above 100 and lives in the
 * persistent scene, so that loading another scene leaves it in place.
 */
#include "engine/ui/overlay_canvas.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class OverlayCanvasTest : public test::EngineTest {};

// One overlay, drawn above the scenes' canvases, survives scene loads; the next engine makes its own.
TEST_F(OverlayCanvasTest, OneCanvasAboveEverySceneThatOutlivesSceneLoads) {
    GameObject& root = OverlayCanvas::Root();
    EXPECT_EQ(&OverlayCanvas::Root(), &root);
    ASSERT_NE(root.GetComponent<Canvas>(), nullptr);
    EXPECT_GT(root.GetComponent<Canvas>()->sortingOrder, 100);
    SceneManager::Register(4, "Next", [](Scene&) {});
    eng->sceneManager.LoadSceneNow(4);
    EXPECT_EQ(&OverlayCanvas::Root(), &root);
    EXPECT_EQ(&root.scene(), &SceneManager::persistentScene());
    // The old engine is destroyed before the next is built, so the two never overlap. The last
    // check asks for the root again instead of using `root`.
    eng.reset();
    eng = std::make_unique<Engine>();
    EXPECT_EQ(&OverlayCanvas::Root().scene(), &SceneManager::persistentScene());
}

}  // namespace
