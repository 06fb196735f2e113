#pragma once

#include <memory>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/engine_fixture.h"

namespace test {

// A canvas on a 960 x 540 headless screen, so one screen pixel is two canvas units, and the event system
// that the window would feed. Controls are placed by their centre in canvas units from the lower-left.
class UiTest : public EngineTest {
protected:
    UiTest() {
        auto screen = std::make_unique<engine::HeadlessPlatform>();
        screen->SetScreenSize(960, 540);
        engine::Platform::Install(std::move(screen));
        canvasRoot = &scene().CreateGameObject("Canvas", engine::GameObject::TransformKind::Rect);
        canvasRoot->AddComponent<engine::Canvas>();
    }
    ~UiTest() override { engine::Platform::Reset(); }

    engine::GameObject& Control(engine::GameObject& parent, engine::Vector2 centre, engine::Vector2 size,
                                const char* name = "control") {
        engine::GameObject& go = scene().CreateGameObject(name, engine::GameObject::TransformKind::Rect);
        go.transform().SetParent(&parent.transform(), false);
        auto& rect = static_cast<engine::RectTransform&>(go.transform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(centre);
        return go;
    }
    engine::GameObject& Control(engine::Vector2 centre, engine::Vector2 size, const char* name = "control") {
        return Control(*canvasRoot, centre, size, name);
    }
    // Screen pixels of a canvas point.
    static engine::Vector2 Pixel(engine::Vector2 canvasPoint) { return canvasPoint * 0.5f; }
    // A press and a lift at one canvas point.
    void Tap(engine::Vector2 canvasPoint, int pointer = engine::EventSystem::MOUSE_POINTER) {
        events.PointerDown(pointer, Pixel(canvasPoint));
        events.PointerUp(pointer);
    }

    engine::EventSystem events;
    engine::GameObject* canvasRoot = nullptr;
};

}  // namespace test
