/*
 * Collects events as lines of JSON in memory and appends them to a file in batches. Append drops
 * events while no file is open; otherwise it stamps and queues a line, and Flush writes the queue
 * once it reaches FLUSH_LINES, and also on Open, Close and destruction.
 */
#include "sdk/event_log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace sdk {

namespace {

nlohmann::json TypedValue(const EventParameter& parameter) {
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The type is written beside the value, so a reader can tell a double from an int64.
            const char* type = std::is_same_v<T, std::string> ? "string"
                               : std::is_same_v<T, double>    ? "double"
                                                              : "int64";
            return nlohmann::json{{"name", parameter.name}, {"type", type}, {"value", value}};
        },
        parameter.value);
}

double UnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

EventLog& EventLog::Shared() {
    static EventLog log;
    return log;
}

EventLog::~EventLog() { Flush(); }

void EventLog::Open(std::filesystem::path path) {
    // Waiting lines belong to the previous file, so they go out before the path changes.
    Flush();
    file = std::move(path);
    reportedFailure = false;
}

void EventLog::Close() {
    Flush();
    file.clear();
}

void EventLog::Append(const std::string& sink, const std::string& name, const EventParameters& parameters) {
    if (!IsOpen()) return;
    pending.push_back(Line(UnixSeconds(), sink, name, parameters));
    if (pending.size() >= FLUSH_LINES) Flush();
}

void EventLog::Flush() {
    if (pending.empty() || !IsOpen()) return;
    if (!Write() && !reportedFailure) {
        std::fprintf(stderr, "analytics: cannot write %s; events are dropped\n", file.string().c_str());
        reportedFailure = true;
    }
    // Cleared after a failed write too, so the queue cannot grow without end; the message appears
    // once per Open.
    pending.clear();
}

bool EventLog::Write() {
    std::error_code error;
    // The error is not examined: if the directory is missing, opening the stream fails and the
    // result below shows it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    for (const std::string& line : pending) out << line << '\n';
    // Flushed before the state is read, as a buffered write may fail only here.
    out.flush();
    return static_cast<bool>(out);
}

std::string EventLog::Line(double unixSeconds, const std::string& sink, const std::string& name,
                           const EventParameters& parameters) {
    nlohmann::json params = nlohmann::json::array();
    for (const EventParameter& parameter : parameters) params.push_back(TypedValue(parameter));
    nlohmann::json line{{"time", unixSeconds}, {"sink", sink}, {"name", name}, {"parameters", params}};
    // Replacement characters keep a line valid JSON whatever bytes an event name carries.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk
