/*
 * Turns the text map into string parameters, in the map's key order, and appends them to the
 * shared log.
 */
#include "sdk/attribution.h"

#include "sdk/event_log.h"

namespace sdk {

void Attribution::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    EventParameters parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    EventLog::Shared().Append(SINK, name, parameters);
}

}  // namespace sdk
