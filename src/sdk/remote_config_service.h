#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// The remote-configuration service: registered defaults, a fetch of the operator's values (a JSON object
// of key -> number, boolean or text) from a file or an HTTP(S) address, activation of what was fetched and
// typed reads. The fetch runs on a worker thread; both completions run on the main thread through the
// running engine's main-thread queue, at the start of a later frame. Activated values are written to
// `activeFile` and read back when the next launch builds the service, so they hold until a newer fetch
// succeeds. A failed fetch changes nothing and says why in one stderr line (a missing file says nothing:
// it is the usual case). Destroying the service waits for a fetch under way (at most the HTTP timeout).
class RemoteConfigService {
public:
    using Value = std::variant<std::int64_t, bool, std::string>;

    // `source`: a file path, or an address HttpFetch accepts. `activeFile`: where activated values are kept
    // between launches; empty keeps them in memory only.
    RemoteConfigService(std::string source, std::filesystem::path activeFile);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void SetDefaults(const std::vector<std::pair<std::string, Value>>& defaults);
    // Always asks the source again (a cache expiry of zero). `done(succeeded)` runs on the main thread;
    // never after the service is gone.
    void Fetch(std::function<void(bool)> done);
    // Makes the last successful fetch the active values and stores them. `done(changed)` runs on the main
    // thread; changed is false when there was nothing new to activate.
    void Activate(std::function<void(bool)> done);

    // The active value of `key` read as each type, else the registered default, else 0 / false / "".
    // A value of another form counts as missing: an integer read takes a JSON integer or decimal text in
    // 64 bits; a boolean read takes true/false, "true"/"false" or 0/1; a text read takes text, or a number
    // or boolean written as JSON writes it.
    std::int64_t GetInt64(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::string GetString(const std::string& key) const;

private:
    struct Shared {
        std::optional<nlohmann::json> fetched;
    };
    const nlohmann::json* Active(const std::string& key) const;
    const Value* Default(const std::string& key) const;
    void LoadActive();
    void StoreActive() const;

    std::string source;
    std::filesystem::path activeFile;
    std::vector<std::pair<std::string, Value>> defaults;
    nlohmann::json active = nlohmann::json::object();
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::thread worker;
};

}  // namespace sdk
