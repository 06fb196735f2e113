#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"

namespace test {

// A headless screen of `pixels` (width by height) for as long as this object lives; then the default again.
class ScreenShape {
public:
    explicit ScreenShape(engine::Vector2 pixels) {
        auto screen = std::make_unique<engine::HeadlessPlatform>();
        screen->SetScreenSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        engine::Platform::Install(std::move(screen));
    }
    ~ScreenShape() { engine::Platform::Reset(); }
    ScreenShape(const ScreenShape&) = delete;
    ScreenShape& operator=(const ScreenShape&) = delete;
};

}  // namespace test
