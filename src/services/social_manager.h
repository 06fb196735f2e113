#pragma once

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Scene;
}

namespace game {

// Starts the social network's SDK and reports every app activation to it: when it wakes and whenever the
// app comes back to the foreground. One shared instance survives scene changes; a second one stays idle.
class SocialManager : public engine::Component {
public:
    static inline engine::Ref<SocialManager> s_api;

    // Builds the manager in `scene` unless one is registered already, which is returned instead.
    static SocialManager& CreateIn(engine::Scene& scene);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsShared() const { return s_api.get() == this; }
    static void ReportActivation();
};

}  // namespace game
