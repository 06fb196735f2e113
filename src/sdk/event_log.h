#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/event_parameter.h"

namespace sdk {

// The file every event sink appends to: one JSON object per line with the time, the sink, the event's
// name and its parameters with their types. Lines are buffered and written by Flush (on pause, focus loss
// and exit, and whenever the buffer fills); a failed write is reported once on stderr and the lines are
// dropped, so logging never stops the game. One shared log per process; closed until Open names a file.
class EventLog {
public:
    // The file name inside the data directory.
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Buffered lines that trigger a write on their own.
    static constexpr std::size_t FLUSH_LINES = 64;

    static EventLog& Shared();

    ~EventLog();

    // Flushes what the old file had pending and appends from now on to `path` (parent folders created).
    void Open(std::filesystem::path path);
    // Flushes, then drops every later event.
    void Close();
    bool IsOpen() const { return !file.empty(); }

    // Buffers one event line; nothing while closed.
    void Append(const std::string& sink, const std::string& name, const EventParameters& parameters);
    // Appends the buffered lines to the file.
    void Flush();

    // One event as its line (without the newline), for the sinks' tests and this log.
    static std::string Line(double unixSeconds, const std::string& sink, const std::string& name,
                            const EventParameters& parameters);

private:
    EventLog() = default;
    bool Write();

    std::filesystem::path file;
    std::vector<std::string> pending;
    bool reportedFailure = false;
};

}  // namespace sdk
