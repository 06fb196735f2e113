/*
 * Turns a stored timestamp into seconds away, and those seconds into coins.
 */
#include "model/offline_time.h"

#include <charconv>
#include <limits>

namespace game {

std::string OfflineTime::Format(std::int64_t epochSeconds) { return std::to_string(epochSeconds); }

std::optional<std::int64_t> OfflineTime::PassedSeconds(const std::string& stored, std::int64_t now) {
    std::int64_t then = 0;
    const char* end = stored.data() + stored.size();
    auto [stop, error] = std::from_chars(stored.data(), end, then);
    // The stop check rejects trailing characters: "120s" parses as 120 but stops at the s.
    if (stored.empty() || error != std::errc() || stop != end || then > now) return std::nullopt;
    return now - then;
}

int OfflineTime::Coins(std::int64_t passedSeconds) {
    const std::int64_t beyond = passedSeconds - FREE_SECONDS;
    // 3659 seconds leave 59 beyond the free hour and earn 0; 7265 leave 3665 and earn 61.
    if (beyond < SECONDS_PER_COIN) return 0;
    const std::int64_t coins = beyond / SECONDS_PER_COIN;
    // Compared in 64 bits, before the cast could lose the value.
    return coins > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(coins);
}

}  // namespace game
