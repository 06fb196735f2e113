/*
 * Flushes the shared event log on three engine callbacks: entering pause, losing focus and
 * destruction; resuming or regaining focus writes nothing.
 */
#include "sdk/event_log_flusher.h"

#include "sdk/event_log.h"

namespace sdk {

void EventLogFlusher::OnApplicationPause(bool paused) {
    if (paused) EventLog::Shared().Flush();
}

void EventLogFlusher::OnApplicationFocus(bool focused) {
    if (!focused) EventLog::Shared().Flush();
}

void EventLogFlusher::OnDestroy() { EventLog::Shared().Flush(); }

}  // namespace sdk
