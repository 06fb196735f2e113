/*
 * Follows the race fish horizontally after each frame's movement and refits the view to the
 * screen's aspect, which is read anew each time.
 */
#include "modes/race_camera.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

namespace game {

using namespace engine;

float RaceCamera::SizeFor(float aspect, float halfHeight, float halfWidth) {
    if (aspect <= 0) return halfHeight;
    // The view's half-width is size x aspect: at aspect 2 the height decides (800 against 600), at
    // aspect 1 the width (1200).
    return std::max(halfHeight, halfWidth / aspect);
}

void RaceCamera::Start() {
    camera = GetComponent<Camera>();
    LateUpdate();
}

void RaceCamera::LateUpdate() {
    if (camera) camera->orthographicSize = SizeFor(camera->aspect(), halfHeight, halfWidth);
    if (!target) return;
    const Vector3 p = transform().position();
    transform().SetPosition({target->position().x + lead, 0, p.z});
}

}  // namespace game
