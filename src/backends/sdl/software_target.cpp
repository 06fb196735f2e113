/*
 * Draws a draw list into an SDL surface in memory and returns its pixels. Create pairs the surface
 * with a software renderer that writes into it; Render then draws and reads back through one
 * drawer bound to that renderer.
 */
#include "backends/sdl/software_target.h"

#include <cstdio>

namespace backends::sdl {

std::unique_ptr<SoftwareTarget> SoftwareTarget::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "picture: cannot draw %dx%d in memory (%s)\n", width, height, SDL_GetError());
        // Reached with or without a surface; SDL_FreeSurface ignores null.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Translucent art blends over what is below, as on the window's renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SoftwareTarget>(new SoftwareTarget(surface, renderer));
}

SoftwareTarget::SoftwareTarget(SDL_Surface* target, SDL_Renderer* renderer)
    : surface(target), softwareRenderer(renderer), drawer(renderer) {}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(softwareRenderer);
    SDL_FreeSurface(surface);
}

std::vector<Uint32> SoftwareTarget::Render(const engine::DrawList& list, SDL_Color background) {
    drawer.Draw(list, surface->w, surface->h, background);
    return drawer.ReadPixels();
}

}  // namespace backends::sdl
