#pragma once

#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/time/routine.h"

namespace engine {
class Scene;
}

namespace game {

// Records the last moment the app ran ("last-offline-time", seconds since the epoch), so the next launch
// can pay for the time away. Started once per run by the menu's offline check; writes the moment every
// frame and flushes it when the app is paused, loses focus or ends. Kept across scenes.
class TimerManager : public engine::Component {
public:
    // Makes the one recorder of the run in `persistent` (the kept scene); a second call returns the first.
    static TimerManager& CreateIn(engine::Scene& persistent);

    bool recording() const { return started; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnStartCheckOffline();
    engine::Routine Record();
    void Flush();

    bool started = false;
    engine::Subscriptions subscriptions;
};

}  // namespace game
