#pragma once

#include "engine/object/component.h"

namespace sdk {

// Writes the shared event log's buffered lines when the app is paused, loses focus or ends (the scene
// kept across loads is torn down last), so a closed or killed game loses as few events as possible.
class EventLogFlusher : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
};

}  // namespace sdk
