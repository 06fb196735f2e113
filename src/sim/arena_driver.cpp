/*
 * Finds the match screen and attaches the autopilot whenever their refs are empty, then hands the
 * screen to the end-chain taker on each update.
 */
#include "sim/arena_driver.h"

#include "engine/object/scene.h"
#include "scenes/arena_scene.h"
#include "sim/autopilot.h"
#include "ui/match/ingame_canvas.h"

namespace game {

using namespace engine;

bool ArenaDriver::Drives(Scene& scene) const { return scene.buildIndex() == ArenaScene::BUILD_INDEX; }

void ArenaDriver::Update(Scene& scene, CareerPlay&) {
    // Attaching adds a new component every time, so this check keeps a second autopilot off the
    // fish.
    if (!pilot)
        if (Autopilot* attached = Autopilot::AttachToPlayer(scene)) pilot = *attached;
    if (!hud)
        for (IngameCanvas* canvas : scene.FindObjectsOfType<IngameCanvas>()) hud = *canvas;
    if (hud) endChain.Update(*hud);
}

}  // namespace game
