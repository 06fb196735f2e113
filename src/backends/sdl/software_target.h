#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "backends/sdl/sdl_renderer.h"
#include "engine/render/draw_list.h"

namespace backends::sdl {

// A picture in memory drawn by SDL's software renderer: no window, no display and no video subsystem, so
// build tools can draw the game's art (the icon) on any machine.
class SoftwareTarget {
public:
    // A `width` x `height` target, or null with one stderr line when SDL cannot make one.
    static std::unique_ptr<SoftwareTarget> Create(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Clears to `background` and draws `list` over it; returns the picture as premultiplied 0xAARRGGBB
    // pixels, row by row from the top (drawing over a see-through background leaves colours multiplied by
    // their coverage).
    std::vector<Uint32> Render(const engine::DrawList& list, SDL_Color background);

    int width() const { return surface->w; }
    int height() const { return surface->h; }

private:
    SoftwareTarget(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface;
    SDL_Renderer* softwareRenderer;
    SdlRenderer drawer;
};

}  // namespace backends::sdl
