#pragma once

#include <emscripten/html5.h>

#include <memory>

namespace backends::web {

// The page's canvas (#canvas, laid out by the page to fill the window) and its WebGL context. The drawing
// buffer follows the canvas's CSS size at the device pixel ratio, so a phone's screen gets one buffer pixel
// per device pixel. Owns the context while it lives.
class WebCanvas {
public:
    static constexpr const char* SELECTOR = "#canvas";

    // Opens the WebGL context, or returns null with one stderr line when the browser gives none.
    static std::unique_ptr<WebCanvas> Open();
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Sizes the drawing buffer to the canvas's CSS size times the device pixel ratio (once a frame; only a
    // change touches the canvas).
    void FitToPage();
    int pixelWidth() const { return width; }
    int pixelHeight() const { return height; }
    // Buffer pixels per CSS pixel (the device pixel ratio when the buffer fits the page).
    double PixelsPerCssPixel() const { return ratio; }

private:
    explicit WebCanvas(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context(context) {}

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
    int width = 1;
    int height = 1;
    double ratio = 1;
};

}  // namespace backends::web
