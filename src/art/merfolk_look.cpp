/*
 * Holds the colours, hair styles and tail lengths of the merfolk in two function-local tables,
 * built on first call and handed out by const reference, so a caller may keep the reference while
 * the program runs. The rows are plain aggregates, so their values must stay in the order the
 * struct declares them: tail, skin, hair, accent, eyes, style, tail length.
 */
#include "art/merfolk_look.h"

namespace game {

// A captive's place in the array is its skin number less one: skin "3" reads captives[2], the row
// with TwinTails and a tail of 7.5. Moving rows would swap the skins' looks.
const std::array<MerfolkLook, MerfolkLook::CAPTIVE_COUNT>& MerfolkLook::Captives() {
    using Hair = MerfolkLook::Hair;
    static const std::array<MerfolkLook, CAPTIVE_COUNT> captives{{
        {{0.1f, 0.7f, 0.6f, 1},
         {1.0f, 0.85f, 0.72f, 1},
         {0.9f, 0.25f, 0.2f, 1},
         {0.98f, 0.62f, 0.7f, 1},
         {0.15f, 0.45f, 0.4f, 1},
         Hair::Wavy,
         7},
        {{0.55f, 0.3f, 0.8f, 1},
         {0.95f, 0.78f, 0.65f, 1},
         {0.98f, 0.86f, 0.45f, 1},
         {0.45f, 0.85f, 0.95f, 1},
         {0.35f, 0.22f, 0.55f, 1},
         Hair::Bun,
         8},
        {{0.95f, 0.45f, 0.6f, 1},
         {0.75f, 0.55f, 0.42f, 1},
         {0.15f, 0.1f, 0.1f, 1},
         {1.0f, 0.85f, 0.35f, 1},
         {0.3f, 0.18f, 0.12f, 1},
         Hair::TwinTails,
         7.5f},
        {{0.2f, 0.45f, 0.9f, 1},
         {1.0f, 0.88f, 0.8f, 1},
         {0.6f, 0.85f, 1.0f, 1},
         {0.95f, 0.95f, 1.0f, 1},
         {0.2f, 0.35f, 0.75f, 1},
         Hair::Straight,
         9},
        {{0.95f, 0.65f, 0.15f, 1},
         {0.6f, 0.42f, 0.3f, 1},
         {0.35f, 0.2f, 0.5f, 1},
         {0.3f, 0.85f, 0.7f, 1},
         {0.25f, 0.15f, 0.1f, 1},
         Hair::Curly,
         8.5f},
        {{0.2f, 0.2f, 0.28f, 1},
         {0.85f, 0.9f, 0.95f, 1},
         {0.85f, 0.85f, 0.9f, 1},
         {0.75f, 0.3f, 0.85f, 1},
         {0.5f, 0.2f, 0.6f, 1},
         Hair::Bob,
         10},
    }};
    return captives;
}

const MerfolkLook& MerfolkLook::Mermaid() {
    static const MerfolkLook mermaid{{0.1f, 0.75f, 0.65f, 1},
                                     {1.0f, 0.86f, 0.74f, 1},
                                     {0.95f, 0.35f, 0.3f, 1},
                                     {1.0f, 0.75f, 0.3f, 1},
                                     {0.12f, 0.5f, 0.45f, 1},
                                     Hair::Wavy,
                                     7};
    return mermaid;
}

}  // namespace game
