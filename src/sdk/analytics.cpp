/*
 * Hands each event to the shared EventLog, which drops it unless open.
 */
#include "sdk/analytics.h"

#include "sdk/event_log.h"

namespace sdk {

void Analytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    EventLog::Shared().Append(SINK, name, parameters);
}

}  // namespace sdk
