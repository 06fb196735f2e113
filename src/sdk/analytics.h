#pragma once

#include <string>

#include "sdk/event_parameter.h"

namespace sdk {

// The analytics service: named events with typed parameters, appended to the shared event log under the
// sink "analytics". Nothing is read back and nothing here can fail the caller.
class Analytics {
public:
    Analytics() = delete;

    static constexpr const char* SINK = "analytics";

    static void LogEvent(const std::string& name, const EventParameters& parameters = {});
};

}  // namespace sdk
