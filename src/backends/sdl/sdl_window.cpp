/*
 * Opens an SDL window with a renderer and reports its size, scale and refresh rate. Open takes the
 * video subsystem, then the window, then the renderer; a step that fails gives back what the
 * earlier ones took, and the destructor releases the finished set in reverse order. Sizes, scales
 * and the fullscreen state are asked of SDL on each call and not cached, so they follow a resize
 * or a change of display.
 */
#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>

namespace backends::sdl {

namespace {

constexpr int FALLBACK_REFRESH_RATE = 60;

// Index -1 lets SDL pick the first driver that meets the flags. The software fallback does not
// request vsync, so presenting may not wait there even when the settings ask for it.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window: no display (%s)\n", SDL_GetError());
        return nullptr;
    }
    // Smooth scaling for the glyph atlas; the shapes are geometry and need none.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        std::fprintf(stderr, "window: cannot open a window (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = CreateRenderer(window, settings.vsync);
    if (!renderer) {
        std::fprintf(stderr, "window: no renderer (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL's default draw mode is no blending, which would write translucent shapes as if they were
    // opaque.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::pixelWidth() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0) return 0;
    return w;
}

int SdlWindow::pixelHeight() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0) return 0;
    return h;
}

// A window 1600 points wide with 3200 pixels of output gives 2. A size of 0 on either side gives
// 1, so callers never get a zero scale.
float SdlWindow::PixelsPerPointX() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &points, &h);
    return points > 0 && pixelWidth() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(points)
                                          : 1.0f;
}

float SdlWindow::PixelsPerPointY() const {
    int w = 0, points = 0;
    SDL_GetWindowSize(sdlWindow, &w, &points);
    return points > 0 && pixelHeight() > 0 ? static_cast<float>(pixelHeight()) / static_cast<float>(points)
                                           : 1.0f;
}

bool SdlWindow::drawable() const {
    if (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MINIMIZED) return false;
    return pixelWidth() >= 1 && pixelHeight() >= 1;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(sdlWindow);
    // SDL reports a rate of 0 when it is unspecified, so that falls back just like a failed query.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return FALLBACK_REFRESH_RATE;
    return mode.refresh_rate;
}

// The desktop fullscreen flag contains this bit, so one test covers both kinds of fullscreen.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(sdlWindow, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "window: cannot switch fullscreen (%s)\n", SDL_GetError());
}

}  // namespace backends::sdl
