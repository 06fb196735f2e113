// HttpFetch in the browser build. The page runs the game on one thread and a blocking download would freeze
// it, so no address is fetched: the remote configuration there reads its file from the page's store, and an
// address given anyway fails as an unreachable source does (the current values stay).
#include "sdk/http_fetch.h"

namespace sdk {

void HttpFetch::Prepare() {}

bool HttpFetch::IsUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

std::optional<std::string> HttpFetch::Get(const std::string&) { return std::nullopt; }

}  // namespace sdk
