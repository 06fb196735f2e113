#pragma once

#include <functional>

namespace sdk {

// The social network's app-event service: initialised once per process, asynchronously (the completion
// arrives on the main thread at the start of the next frame), then told of each app activation, which it
// appends to the shared event log under the sink "social". An activation before initialisation is
// ignored, as the real service does.
class SocialSdk {
public:
    SocialSdk() = delete;

    static constexpr const char* SINK = "social";
    static constexpr const char* ACTIVATE_APP = "activate_app";

    static bool IsInitialized();
    // Starts initialising; `done` runs on the main thread once it has finished. A second call while it is
    // under way only adds its `done`. Needs a running engine.
    static void Init(std::function<void()> done);
    static void ActivateApp();
    // Back to not initialised, for tests.
    static void Reset();
};

}  // namespace sdk
