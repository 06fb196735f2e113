#include "engine/ui/overlay_canvas.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/scene_manager.h"
#include "engine/ui/canvas.h"

namespace engine {

GameObject& OverlayCanvas::Root() {
    static Ref<GameObject> root;  // gone with the engine that made it; the next engine makes its own
    if (!root) {
        GameObject& made =
            SceneManager::persistentScene().CreateGameObject("Overlay", GameObject::TransformKind::Rect);
        made.AddComponent<Canvas>().sortingOrder = SORTING_ORDER;
        root = made;
    }
    return *root;
}

}  // namespace engine
