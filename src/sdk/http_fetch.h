#pragma once

#include <optional>
#include <string>

namespace sdk {

// Plain HTTP(S) downloads for the SDK stand-ins. Blocking: call it off the main thread.
class HttpFetch {
public:
    HttpFetch() = delete;

    static constexpr long TIMEOUT_SECONDS = 5;

    // The transfer library's process-wide set-up; call it on the main thread before the first Get (it is
    // not safe to run beside other threads). Later calls do nothing.
    static void Prepare();
    // True for the addresses Get accepts: "http://..." or "https://...".
    static bool IsUrl(const std::string& text);
    // Needs Prepare. The body of a 2xx answer, or nullopt on any failure (no route, refused, timed out after
    // TIMEOUT_SECONDS, another status). Redirects are followed only to HTTP(S) addresses.
    static std::optional<std::string> Get(const std::string& url);
};

}  // namespace sdk
