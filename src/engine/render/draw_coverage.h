#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// How much of the screen a frame's triangles cover, counted in screens: 1 is every pixel drawn once, 3 is
// every pixel three times over on average. Each triangle counts the part of it inside the screen and inside
// its command's clip rectangle; text runs are not counted. Software rasterisers spend their time in
// proportion to this, so it is what a frame's drawing costs there. A measure for the benchmarks and tests,
// never for the frame itself.
class DrawCoverage {
public:
    struct Layer {
        int layer = 0;  // sorting layer index
        int order = 0;
        float screens = 0;
    };
    struct Pass {
        float screens = 0;
        // The pass's coverage by (sorting layer, order), in drawing order.
        std::vector<Layer> layers;
    };

    // The coverage of each pass of `list` on a `width` x `height` pixel target.
    static Pass Measure(const DrawList& list, DrawList::PassId pass, int width, int height);
    // Both passes together.
    static float Screens(const DrawList& list, int width, int height);
};

}  // namespace engine
