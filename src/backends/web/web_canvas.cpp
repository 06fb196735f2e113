/*
 * Creates the WebGL context on the page's canvas and keeps the drawing buffer matched to the
 * canvas's size on screen. Open fits the buffer once before returning, so the first frame already
 * has its size; later calls to FitToPage pick up changes.
 */
#include "backends/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace backends::web {

std::unique_ptr<WebCanvas> WebCanvas::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // The sea covers every pixel: an opaque buffer, no depth or stencil, no antialiasing pass (the art's
    // edges are its own).
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(SELECTOR, &attributes);
    if (context <= 0) {
        std::fprintf(stderr, "window: the browser gives no WebGL context (%d)\n", static_cast<int>(context));
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    auto canvas = std::unique_ptr<WebCanvas>(new WebCanvas(context));
    canvas->FitToPage();
    return canvas;
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context); }

void WebCanvas::FitToPage() {
    double cssWidth = 0, cssHeight = 0;
    // On failure the last size and ratio stay in force.
    if (emscripten_get_element_css_size(SELECTOR, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const double pixelRatio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
    // At a ratio of 3, 390 CSS pixels become 1170. A collapsed canvas still gets one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio)));
    ratio = pixelRatio;
    // Setting a canvas's size clears it even when the size is the same, so unchanged sizes stop
    // here.
    if (w == width && h == height) return;
    width = w;
    height = h;
    emscripten_set_canvas_element_size(SELECTOR, width, height);
}

}  // namespace backends::web
