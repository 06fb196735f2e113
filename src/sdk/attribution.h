#pragma once

#include <map>
#include <string>

namespace sdk {

// The install-attribution service: named events with a text map, appended to the shared event log under
// the sink "attribution" (each value as a string parameter).
class Attribution {
public:
    Attribution() = delete;

    static constexpr const char* SINK = "attribution";

    static void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values = {});
};

}  // namespace sdk
