#pragma once

#include <optional>
#include <string>

namespace sdk {

// Plain HTTP(S) downloads for the SDK stand-ins. Blocking: call it off the main thread.
class HttpFetch {
public:
    HttpFetch() = delete;

    static constexpr long TIMEOUT_SECONDS = 5;

    // True for the addresses Get accepts: "http://..." or "https://...".
    static bool IsUrl(const std::string& text);
    // The body of a 2xx answer, or nullopt on any failure (no route, refused, timed out after
    // TIMEOUT_SECONDS, another status). Redirects are followed only to HTTP(S) addresses.
    static std::optional<std::string> Get(const std::string& url);
};

}  // namespace sdk
