#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace backends::sdl {

// How the game's window opens.
struct WindowSettings {
    std::string title = "Reefblade";
    int width = 1600;  // in screen points; high-DPI displays give more pixels
    int height = 900;
    bool fullscreen = false;
    // Waits for the display's refresh when presenting; benchmarks and screenshots turn it off.
    bool vsync = true;
};

// The resizable, high-DPI aware game window and its SDL renderer (accelerated when the system has one,
// software otherwise). Owns SDL's video subsystem while it lives.
class SdlWindow {
public:
    // Opens the window, or returns null with one stderr line saying why (no display, no renderer).
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return sdlWindow; }
    SDL_Renderer* renderer() const { return sdlRenderer; }

    // The drawable area in pixels (may be 0 while minimised).
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels per window point along x and y (mouse positions come in points); 1 when unknown.
    float PixelsPerPointX() const;
    float PixelsPerPointY() const;
    // False while minimised or too small to hold a pixel: nothing should be drawn then.
    bool drawable() const;
    // The display's refresh rate in Hz (60 when the system does not say).
    int RefreshRate() const;

    bool fullscreen() const;
    // Between desktop fullscreen and the window (F11).
    void ToggleFullscreen();

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : sdlWindow(window), sdlRenderer(renderer) {}

    SDL_Window* sdlWindow;
    SDL_Renderer* sdlRenderer;
};

}  // namespace backends::sdl
