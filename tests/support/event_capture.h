#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/event_log.h"

namespace test {

// A scratch directory of its own for one test, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : dir(std::filesystem::temp_directory_path() /
              ("reefblade-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ScratchDir() { std::filesystem::remove_all(dir); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return dir / name; }
    const std::filesystem::path& path() const { return dir; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path dir;
};

// The shared event log pointed at a scratch file for one test and closed afterwards; Events() flushes it and
// reads every line back, each parsed as JSON (a line that does not parse reads as a discarded value).
class EventCapture {
public:
    EventCapture() : scratch("events") { sdk::EventLog::Shared().Open(file()); }
    ~EventCapture() { sdk::EventLog::Shared().Close(); }

    std::filesystem::path file() const { return scratch / sdk::EventLog::FILE_NAME; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(file());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::vector<nlohmann::json> Events() const {
        sdk::EventLog::Shared().Flush();
        std::vector<nlohmann::json> events;
        for (const std::string& line : Lines()) events.push_back(nlohmann::json::parse(line, nullptr, false));
        return events;
    }

    // The names of the events of one sink, in order.
    std::vector<std::string> Names(const std::string& sink) const {
        std::vector<std::string> names;
        for (const nlohmann::json& event : Events())
            if (event.value("sink", "") == sink) names.push_back(event.value("name", ""));
        return names;
    }

private:
    ScratchDir scratch;
};

}  // namespace test
