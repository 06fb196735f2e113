// What the page may ask the running game about its screen, for scripts that drive the page (the browser
// test): where a control is. Read-only: nothing here changes the game.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"

namespace {

// The first active UI object of that name: over every scene's UI first (the kept scene holds the
// full-screen ads and notices), then in the loaded scene.
engine::RectTransform* FindControl(const std::string& name) {
    for (engine::Scene* scene :
         {&engine::SceneManager::persistentScene(), &engine::SceneManager::GetActiveScene()})
        if (engine::GameObject* object = scene->Find(name))
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform())) return rect;
    return nullptr;
}

}  // namespace

// Writes the control's box in CSS pixels of the page (left, top, width, height) to `box` and returns 1;
// 0 when no active control has that name or it is on no canvas.
extern "C" EMSCRIPTEN_KEEPALIVE int reefblade_web_locate(const char* name, float* box, float cssPerPixel) {
    engine::RectTransform* rect = name ? FindControl(name) : nullptr;
    engine::Canvas* canvas = rect ? engine::Canvas::FittedAbove(*rect) : nullptr;
    if (!canvas) return 0;
    const engine::Rect local = rect->rect();
    const engine::Matrix2D toScreen = canvas->WorldToCanvasMatrix() * rect->localToWorldMatrix();
    const engine::Vector2 a = toScreen.MultiplyPoint(local.min()) * canvas->scaleFactor();
    const engine::Vector2 b = toScreen.MultiplyPoint(local.max()) * canvas->scaleFactor();
    const auto height = static_cast<float>(engine::Platform::screenHeight());
    box[0] = std::min(a.x, b.x) * cssPerPixel;
    box[1] = (height - std::max(a.y, b.y)) * cssPerPixel;
    box[2] = std::abs(b.x - a.x) * cssPerPixel;
    box[3] = std::abs(b.y - a.y) * cssPerPixel;
    return 1;
}

// Writes the world position (x, y) of the first active object of that name in the loaded scene to
// `position` and returns 1; 0 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int reefblade_web_world_position(const char* name, float* position) {
    engine::GameObject* object = name ? engine::SceneManager::GetActiveScene().Find(name) : nullptr;
    if (!object) return 0;
    const engine::Vector3 at = object->transform().position();
    position[0] = at.x;
    position[1] = at.y;
    return 1;
}
