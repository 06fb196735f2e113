/*
 * Answers typed reads from two layers, the active JSON object first and the registered defaults
 * second, while a third set, the fetched values, waits for activation. Fetch loads the source on a
 * worker and posts the result to the main thread, which puts it in `shared`; Activate posts a step
 * that moves it into `active`. The worker uses its own copies and never touches the service's
 * members, so there is no lock. Call Activate from Fetch's completion or later: before that it
 * finds only what an earlier fetch left.
 */
#include "sdk/remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/time/main_thread_queue.h"
#include "sdk/http_fetch.h"

namespace sdk {

namespace {

using Json = nlohmann::json;

void Warn(const std::string& why) {
    std::fprintf(stderr, "remote configuration: %s; keeping the current values\n", why.c_str());
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The operator's values as one JSON object, or nullopt (with the reason on stderr unless the file is
// simply not there). Runs on the worker thread.
std::optional<Json> Download(const std::string& source) {
    bool url = HttpFetch::IsUrl(source);
    std::optional<std::string> text = url ? HttpFetch::Get(source) : ReadFile(source);
    if (!text) {
        // The address itself is not printed: an operator's address may carry a token.
        if (url) Warn("the configuration address did not answer");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the check below covers both bad syntax and a valid array or number.
    Json values = Json::parse(*text, nullptr, false);
    if (!values.is_object()) {
        Warn(url ? "the configuration address sent no JSON object" : source + " holds no JSON object");
        return std::nullopt;
    }
    return values;
}

// Converts without rounding or wrapping: a fraction such as 3.0 is not a JSON integer and gives
// nullopt.
std::optional<std::int64_t> AsInt64(const Json& value) {
    if (value.is_number_integer()) {
        // JSON integers above the signed range are held as unsigned; 9223372036854775808 would
        // turn negative in the conversion below, so it counts as missing.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX) return std::nullopt;
        return value.get<std::int64_t>();
    }
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "42" gives 42, while "42px" stops early and " 42" fails
    // at once, and out-of-range digits set the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// Numbers other than 0 and 1 are refused rather than read as true, so 2 falls back to the default.
// Text is compared without regard to case: "TRUE" is true, but "1" as text is not accepted.
std::optional<bool> AsBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer() && (value == 0 || value == 1)) return value == 1;
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::string source, std::filesystem::path activeFile)
    : source(std::move(source)), activeFile(std::move(activeFile)) {
    LoadActive();
}

// Joining is required, as destroying a joinable std::thread ends the process. A completion that
// the worker has already posted finds its weak pointer expired and does nothing.
RemoteConfigService::~RemoteConfigService() {
    if (worker.joinable()) worker.join();
}

void RemoteConfigService::SetDefaults(const std::vector<std::pair<std::string, Value>>& values) {
    defaults = values;
}

void RemoteConfigService::Fetch(std::function<void(bool)> done) {
    // A running std::thread must not be assigned over, so a second Fetch blocks its caller until
    // the first download has ended.
    if (worker.joinable()) worker.join();
    if (HttpFetch::IsUrl(source)) HttpFetch::Prepare();
    // The poster is obtained here, on the calling thread, and copied into the job, so the worker
    // has no need to look up the current queue.
    engine::MainThreadQueue::Poster poster = engine::MainThreadQueue::Current().poster();
    // A weak pointer lets the completion notice that the service is gone; a strong one would keep
    // `shared` alive and `done` would still be called.
    std::weak_ptr<Shared> target = shared;
    auto fetch = [poster, target, from = source, done = std::move(done)]() mutable {
        std::optional<Json> values = Download(from);
        poster.Post([target, values = std::move(values), done = std::move(done)]() mutable {
            std::shared_ptr<Shared> alive = target.lock();
            if (!alive) return;
            bool succeeded = values.has_value();
            if (succeeded) alive->fetched = std::move(values);
            if (done) done(succeeded);
        });
    };
#ifdef __EMSCRIPTEN__
    // The browser runs the game on one thread: the source (a file of the page's store) is read now, and the
    // result still arrives at the start of a later frame, as it does from the worker.
    fetch();
#else
    worker = std::thread(std::move(fetch));
#endif
}

void RemoteConfigService::Activate(std::function<void(bool)> done) {
    std::weak_ptr<Shared> target = shared;
    engine::MainThreadQueue::Post([this, target, done = std::move(done)] {
        std::shared_ptr<Shared> alive = target.lock();
        if (!alive) return;  // the service is gone, and `this` with it
        // Compared before the move below, which empties the fetched object. Fetching the same
        // values twice therefore reports false the second time and leaves the file alone.
        bool changed = alive->fetched.has_value() && *alive->fetched != active;
        if (alive->fetched) {
            active = std::move(*alive->fetched);
            // Moving out of the optional leaves it engaged, so without the reset the next Activate
            // would install the emptied value.
            alive->fetched.reset();
            if (changed) StoreActive();
        }
        if (done) done(changed);
    });
}

const Json* RemoteConfigService::Active(const std::string& key) const {
    auto found = active.find(key);
    return found == active.end() ? nullptr : &*found;
}

// Searches in order, so the first entry wins if a key was registered twice.
const RemoteConfigService::Value* RemoteConfigService::Default(const std::string& key) const {
    for (const auto& [name, value] : defaults)
        if (name == key) return &value;
    return nullptr;
}

// An active value that does not convert is treated like a missing one: "abc" from the operator
// still yields the registered integer. A default of another type is not converted and gives 0.
std::int64_t RemoteConfigService::GetInt64(const std::string& key) const {
    if (const Json* value = Active(key))
        if (auto number = AsInt64(*value)) return *number;
    const Value* fallback = Default(key);
    if (fallback && std::holds_alternative<std::int64_t>(*fallback)) return std::get<std::int64_t>(*fallback);
    return 0;
}

bool RemoteConfigService::GetBool(const std::string& key) const {
    if (const Json* value = Active(key))
        if (auto flag = AsBool(*value)) return *flag;
    const Value* fallback = Default(key);
    return fallback && std::holds_alternative<bool>(*fallback) && std::get<bool>(*fallback);
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    if (const Json* value = Active(key))
        if (auto text = AsString(*value)) return *text;
    const Value* fallback = Default(key);
    if (!fallback) return "";
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // Unlike the other two getters, a default of another type is converted here, written
            // as JSON like an active value: 5 becomes "5" and true becomes "true".
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return Json(value).dump();
        },
        *fallback);
}

// A missing or damaged file leaves `active` as the empty object, so reads go to the defaults until
// something is activated.
void RemoteConfigService::LoadActive() {
    if (activeFile.empty()) return;
    std::optional<std::string> text = ReadFile(activeFile);
    if (!text) return;
    Json values = Json::parse(*text, nullptr, false);
    if (values.is_object())
        active = std::move(values);
    else
        std::fprintf(stderr, "remote configuration: %s is damaged; using the built-in values\n",
                     activeFile.string().c_str());
}

// Written beside the old file and renamed over it, so a crash leaves the old values or the new, never half.
void RemoteConfigService::StoreActive() const {
    if (activeFile.empty()) return;
    std::error_code error;
    if (activeFile.has_parent_path()) std::filesystem::create_directories(activeFile.parent_path(), error);
    std::filesystem::path temp = activeFile;
    // The temporary file sits in the same folder so that the rename stays within one file system.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << active.dump(2) << '\n';
        // Flushing before the check brings out write errors, such as a full disk, that buffering
        // would hide until the file is closed. The inner block then closes the file before the
        // rename.
        out.flush();
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    // After any earlier error the rename is skipped, so the previous file stays in place.
    if (!error) std::filesystem::rename(temp, activeFile, error);
    if (error)
        std::fprintf(stderr, "remote configuration: cannot keep the values for the next launch in %s\n",
                     activeFile.string().c_str());
}

}  // namespace sdk
