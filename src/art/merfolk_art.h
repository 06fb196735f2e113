#pragma once

#include "art/merfolk_look.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/render/painter.h"

namespace game {

// The parts of a merfolk character (the captives, the tutorial's mermaid), each drawn into its part's box
// (0, 0)-(box), y up, in the look's colours, outlined. The parts line up when the tail's top slips under
// the torso's hips, the head sits on the torso's neck and the hair boxes are told where the face is.
class MerfolkArt {
public:
    // The tail from the waist (top of the box) down to its fluke (bottom), scaled.
    static void Tail(engine::Painter& painter, engine::Vector2 box, const MerfolkLook& look);
    // Hips in the tail's colour, waist, chest with its top, shoulders and neck (top of the box).
    static void Torso(engine::Painter& painter, engine::Vector2 box, const MerfolkLook& look);
    // The face filling the box: fin ears, eyes, brows, blush and a smile.
    static void Head(engine::Painter& painter, engine::Vector2 box, const MerfolkLook& look);
    // The hair behind the head and shoulders; `face` is the head's box in this box's units.
    static void HairBack(engine::Painter& painter, engine::Vector2 box, const engine::Rect& face,
                         const MerfolkLook& look);
    // The fringe and locks over the face's top and sides, with a clip; `face` as for HairBack.
    static void HairFront(engine::Painter& painter, engine::Vector2 box, const engine::Rect& face,
                          const MerfolkLook& look);
    // An arm held out from the shoulder, the hand at the right end (or the left, when `handLeft`).
    static void Arm(engine::Painter& painter, engine::Vector2 box, bool handLeft, const MerfolkLook& look);
};

}  // namespace game
