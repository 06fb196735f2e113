/*
 * Downloads one address per call with libcurl and hands back the body only for a completed
 * transfer with a 2xx status. Get builds a fresh handle each time and shares no state between
 * calls, apart from the process-wide set-up that Prepare must have done first.
 */
#include "sdk/http_fetch.h"

#include <curl/curl.h>

#include <memory>

namespace sdk {

namespace {

// libcurl hands over the body in pieces, so each is appended. Returning a count other than the
// bytes received would make libcurl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

}  // namespace

void HttpFetch::Prepare() {
    // The static initialiser runs on the first call only, which makes repeated calls harmless.
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

bool HttpFetch::IsUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

std::optional<std::string> HttpFetch::Get(const std::string& url) {
    if (!IsUrl(url)) return std::nullopt;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return std::nullopt;
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    // An HTTP error such as 404 still counts as a completed transfer here, so the status needs its
    // own check below.
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) return std::nullopt;
    return body;
}

}  // namespace sdk
